#pragma once
// The champions history of a competition, a manager's trophy gallery and a
// player's matches of the season, as markup and rows for their screens.
#include <functional>
#include <string>
#include <vector>

#include "shell/basic_types.h"

namespace vz {

struct World;

// --- champions history ----------------------------------------------------------

// An entry of the competition menu: kind, value (the country row for kinds
// 1 and 2, 29 or 3 for the South American or European edition of kinds 4,
// 6 and 10, else -1) and extra (the division for kind 1, else -1).
struct opcaocampeao_ {
    std::string nome;
    int tipo = 0;
    int valor = -1;
    int extra = -1;
};
// The menu for the selected country row: its divisions, the cup, the state
// championships, the continental cups, the club world cup and the
// national-team tournaments the game plays.
std::vector<opcaocampeao_> opcoescampeoes(const World& w, int linhapais);
// The entry selected after the menu is rebuilt: "Copa" again when the kind
// shown before was the national cup, else the first.
int opcaoselecionada(const std::vector<opcaocampeao_>& opcoes, int tipoanterior);
// The country row the screen opens on: the human club's country (Brazil
// without one), row 0 when it plays no league.
int linhapaiscampeoes(const World& w);
// The states whose championship is played, in state order.
std::vector<int> estadoscampeoes(const World& w);

// The champions of a competition, newest first, one markup line per title:
// year, champion, runner-up, the season's top scorer and the champion's
// manager. `miniescudo` gives a club's small badge reference ("idx:n", or ""
// without one); it is asked once per club shown, in line order.
std::string campeoes(const World& w, int tipo, int valor, int extra,
                     const std::function<std::string(int time)>& miniescudo);
// The same for a national-team tournament (kinds 7, 8, 9), with the flags
// ("idx:" + country id) in place of badges.
std::string campeoesselecoes(const World& w, int tipo);

// --- a manager's trophy gallery -------------------------------------------------

struct LinhaGaleria {
    bool cabecalho = false;  // a competition's header row (bold on orange)
    std::string ano;         // "" on a header
    std::string clube;       // the competition's name on a header, else the club's
    int time = -1;           // the club (for its small badge), -1 on a header
    int pais = -2;           // the club's country id (its flag), -2 on a header
};
// The manager's titles grouped by competition (in competition order), each
// group in title order; nothing for a row that is no manager (-1).
std::vector<LinhaGaleria> galeriatrofeus(const World& w, int tecnico);

// --- a player's matches ---------------------------------------------------------

// `<P align="center"><SHAD>` + the position's letter + " - " + the name + ...
std::string titulojogador(const World& w, int jogador);
struct LinhaJogoJogador {
    int sumula = -1;   // the stored report (gxid)
    data_ data = 0;    // gxdata
    std::string jogo;  // "Alvorada 2 x 1 Barreiro"
    float nota = 0;    // the rating of that appearance
};
// Every match of the season he played, once, newest first: the matches he
// finished and those he was taken off in.
std::vector<LinhaJogoJogador> jogosdojogador(const World& w, int jogador);

}  // namespace vz
