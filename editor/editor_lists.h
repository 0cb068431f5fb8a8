#pragma once
// What the editor's main screen shows: the club list, the national-team
// list, the squad list of a club or national team, the details panel, the
// characteristic texts, and the country-and-level order of the club list.
// Every value read from a file is checked before it indexes a name table:
// a country, nationality, state, position, reputation or characteristic out
// of range shows as no name (and no flag, index -1), never as a stray read.
// Texts are UTF-8, ready for a grid cell; a screen that puts one into markup
// escapes it first.
#include <string>
#include <vector>

#include "editor/editor_data.h"

namespace vz::editor {

// A club or a national team whose squad the screen shows.
struct Elenco {
    bool selecao = false;
    int indice = -1;  // club row, or country id
};
inline Elenco elencoclube(int clube) { return {false, clube}; }
inline Elenco elencoselecao(int pais) { return {true, pais}; }
// The squad now on the main screen.
inline Elenco elencoatual(const Editor& ed) {
    return ed.modoselecoes ? elencoselecao(ed.selecaoeditada) : elencoclube(ed.timeeditado);
}
bool elencoexiste(const Editor& ed, Elenco e);
// Slots of that kind of squad: 25 for a club, 28 for a national team.
int slotsde(Elenco e);

// A row of the club list.
struct LinhaClube {
    int id = -1;  // row of arqtimes
    std::string clube;
    int bandeira = -1;  // flag index (country id), -1 when the country has none
    std::string paisnome;
    int nivel = 0;
    bool valido = false;  // drawn in black; an unplayable club in red
};
LinhaClube linhaclube(const Editor& ed, int clube);
// The listed clubs in table order.
std::vector<LinhaClube> linhasclubes(const Editor& ed);
// The given club rows ordered by country id ascending, then level
// descending, then short name ascending in byte order.
std::vector<int> sortbypaisnivel(const Editor& ed, const std::vector<int>& ids);

// A row of the national-team list.
struct LinhaSelecao {
    int id = -1;  // country id
    std::string nome;
    int nivel = 0;
};
LinhaSelecao linhaselecao(const Editor& ed, int pais);
std::vector<LinhaSelecao> linhasselecoes(const Editor& ed);

// A row of the squad list.
struct LinhaJogador {
    int slot = 0;  // 1..25 or 1..28
    bool titular = false;
    bool idolo = false;
    std::string nome;
    int posicao = 0;
    std::string posicaonome;
    int bandeira = -1;  // flag index, -1 when the country has none
    std::string paisnome;
    int idade = 0;
    std::string carac;
    std::string lado;  // "E" or "D"
};
// The squad in list order: goalkeepers first, then full-backs, centre-backs,
// midfielders and forwards, each group in slot order. A club lists every
// slot that is not "nomeø" (a name read empty shows as an empty row); a
// national team only the slots that hold players. Slots whose position is
// not 0..4 are not listed.
std::vector<LinhaJogador> listaelenco(const Editor& ed, Elenco e);
int contatitulares(const std::vector<LinhaJogador>& linhas);
// "Total:" + n + " jogadores".
std::string textototal(int jogadores);

// The details panel of a club.
struct PainelClube {
    std::string nomecurto, nome, reputacao, estadio, tecnico, nivel;
    int bandeira = -1;
    std::string paisnome;
    bool mostraestado = false;  // a Brazilian club with a state 0..26
    int estado = -1;
    std::string siglaestado;
    int cor1 = 0, cor2 = 0;
    std::string escudo, camisa;  // picture paths, "" for none
};
PainelClube painelclube(const Editor& ed, int clube);

// The details panel of a national team.
struct PainelSelecao {
    std::string nome, tecnico, nivel;
    int cor1 = 0, cor2 = 0;
    std::string simbolo, camisa;
};
PainelSelecao painelselecao(const Editor& ed, int pais);

}  // namespace vz::editor
