#pragma once
// What the national-team tournament screens show, as plain functions: the
// tournament screen's header (TForm75: the host, the year, the next match's
// phase), and the groups and bracket view (TForm78: each group's table in
// the order that decides qualification, its six matches with their venues
// and scores, the knockout matches with their placeholders, venues and
// scores). The screens draw; every rule is here.
#include <array>
#include <string>
#include <vector>

#include "season/views/standings_view.h"

namespace vz {

struct World;

// The tournament the views show: the day's kind during a tournament, else
// the year's (7, 8 or 9; another value when the year has none).
int tipotorneio(const World& w);
// "Copa do Mundo", "Copa América" or "Eurocopa" (kinds 7, 8, 9).
std::string nometorneio(int tipo);
// The host country id of the tournament of the current kind (-1 none).
int sedetorneio(const World& w);
// The host line: the host country's name, a blank and the year.
std::string textosede(const World& w);
// The phase line of national team `selecao`'s next match: "Grupo C - 2ª
// rodada", "Oitavas de Final", ..., "Final" or "Decisão 3º lugar".
std::string textofasetorneio(const World& w, int selecao);

// Groups of the tournament: 8 (World Cup), 3 (Copa América), 4 (Eurocopa).
int gruposdotorneio(int tipo);
// "A".."H".
std::string letragrupo(int grupo);
// The group shown when the view opens: the group of the national team on
// screen while the groups are played, else group 1.
int grupoinicialtorneio(const World& w);

// The order the group view shows: more points, then better goal difference,
// then more goals for, then more wins. It may differ from the order in which
// the group's first two qualify (points, wins, goal difference, goals for).
int comparagruposelecao(const timesort_& a, const timesort_& b);
// Group g's table in that order, with the shared ranks; its first two rows in
// the qualification colour.
std::vector<LinhaTabela> tabelagruposelecao(const World& w, int grupo);

// A match of the view.
struct JogoTorneio {
    int time1 = -1, time2 = -1;  // -1: the placeholder stays
    std::string local;           // the venue
    int sumula = -1;             // the stored report, -1 until played
    std::string placar = "x";    // "2x1" once the report exists
};
// The six matches of group g: rounds 1..3, two matches each, in the
// pairing table's order, at the venues where the round plays them.
std::array<JogoTorneio, 6> jogosgruposelecao(const World& w, int grupo);

// The knockout matches by their number on the view, 1..16: the World Cup's
// round of 16 (1..8), quarter-finals (9..12), semi-finals (13, 14), final
// (15) and third place (16) in the slots of the same numbers; the Copa
// América's and the Eurocopa's quarter-finals (9..12), semi-finals (13, 14),
// final (15) and third place (16) in slots 1..8.
struct ChaveTorneio {
    std::array<JogoTorneio, 17> jogos{};
    // Texts of the empty places ("1º Grupo A ", "Vencedor jogo 1 ", ...),
    // left and right, and the match numbers shown.
    std::array<std::string, 17> rotulo1{}, rotulo2{}, numero{};
    bool oitavas = true;  // the round of 16 exists (World Cup)
};
ChaveTorneio chavetorneio(const World& w);

}  // namespace vz
