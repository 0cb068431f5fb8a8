#pragma once
// What the fixtures screen (TForm63) shows, as plain functions: the rounds
// of a view (a country's league, a state championship, the group phase of a
// continental cup), the entry of the round list that stands for the
// competition's current round, and the rows of one round with its results,
// crowds, gates and the division or group headers. The screen draws the grid;
// every rule is here.
#include <string>
#include <vector>

namespace vz {

struct World;

// A view of the screen: kind 1 (key: country row), 3 (key: state) or 4 and 6
// (key: continental block, 1 South America, 2 Europe).
struct VisaoJogos {
    int tipo = 1;
    int chave = 0;
};

// Rounds of one turn of a view: 19 or 9 for the league (format 2 or 4), 5
// for a state championship, 3 for a continental group phase.
int rodadasporturno(const World& w, int tipo);
// The round list: R rounds of turn 1, then R of turn 2; entry i stands for
// round (i mod R) + 1 of turn (i div R) + 1 and reads "1ª rodada-1º turno".
std::vector<std::string> entradasrodadas(const World& w, int tipo);
struct RodadaTurno {
    int rodada = 1;
    int turno = 1;
};
RodadaTurno rodadadaentrada(const World& w, int tipo, int entrada);
// The caption under the grid: "1ª rodada - 2º turno".
std::string legendarodada(int rodada, int turno);

// The view's current round: the entry selected when the view opens (always
// an entry of the list), and for a continental cup whether its group phase
// is over ("Tabela 2ª fase" shown; the last group round is listed).
struct RodadaAtual {
    int entrada = 0;
    bool segundafase = false;
};
RodadaAtual rodadaatual(const World& w, int tipo);
// The entry before or after `entrada` ("<" and ">"); the same entry at the
// ends of the list.
int entradaanterior(int entrada);
int proximaentrada(const World& w, int tipo, int entrada);

// One row of the grid.
struct LinhaJogo {
    bool cabecalho = false;  // a division or group header: only `texto`
    std::string texto;       // the header's text
    int time1 = -1, time2 = -1;
    std::string placar;   // "2 x 1" when played, else "x"
    std::string publico;  // formatanumero(publico) when played
    std::string renda;    // formatadinheiro(renda) when played
    int partida = -1;     // the fixture when played (its report opens), -1 not played, -2 header
};
// The fixtures of a round of the view in fixture-list order, then the
// headers ("1ª divisão" .. "4ª divisão", "Grupo 1" .. "Grupo 8") inserted
// where each division or group begins: the first always at row 0, every
// other only where the grid already holds a row.
std::vector<LinhaJogo> jogosdarodada(const World& w, const VisaoJogos& v, int rodada, int turno);

// The report of a played fixture (the grid's double click): -1 for a header,
// an unplayed match or a match without a stored report.
int sumuladalinha(const World& w, const LinhaJogo& l);

// The opening of the screen.
struct AberturaJogos {
    int linhapais = 0;          // the country row first shown (Brazil's when it plays)
    int estado = -1;            // the state first shown
    bool estadual = false;      // "Estadual"
    bool continental1 = false;  // "Libertadores", "Liga Campeões"
    bool continental2 = false;  // "Sul-Americana", "Copa UEFA"
    int tipo = 1;               // 3 on a state championship day, else 1
};
AberturaJogos aberturajogos(const World& w);

}  // namespace vz
