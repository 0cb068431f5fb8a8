#pragma once
// The day's report screen's rules (TForm67) as plain functions: which part of
// the day is listed first (a country, a continental cup, a state), the rows
// of the results grid with their header rows, the caption, and every text of
// a match's details: crowd, income, possession, score and shoot-out,
// statistics, tactics, both lineups with their substitutions and ratings,
// and the goals and cards. Everything is read from the season's archives
// (reports, events, match rows) that the end of the round wrote.
#include <string>
#include <vector>

namespace vz {

struct World;
struct atuacao_;

// What the screen lists first, and which lists it offers.
struct GrupoRelatorio {
    bool paises = false;   // the country list is shown (kinds 1, 2 with several countries)
    bool copas = false;    // the continental cup list (kinds 4, 6)
    bool estados = false;  // the state list (kind 3)
    int grupo = 0;         // the selected group: a country row, a cup 1..2, or a state
    // The cup list's two entries.
    std::string copa1, copa2;
    // The state list: the states whose championship is played this season.
    std::vector<int> listaestados;
};
GrupoRelatorio gruporelatorio(const World& w);
// "Classificação" is offered except for friendlies, the national cup, the
// club world cup and the super cup.
bool temclassificacao(int tipo);

// A row of the results grid: a report (its index, clubs and score) or a
// header (sumula -1, the header's text).
struct LinhaResultado {
    int sumula = -1;
    std::string cabecalho;
    int time1 = -1, time2 = -1;
    std::string placar;  // "2 x 1" is shown as three cells: gols1, "x", gols2
    int gols1 = 0, gols2 = 0;
};
// Today's reports of the day's kind in the selected group (or state), in
// archive order, with the header rows of divisions and groups.
std::vector<LinhaResultado> resultadosdia(const World& w, int grupo);
// The report of the first match row (row 0, or row 1 when row 0 is a header);
// -1 when the grid is empty.
int primeirapartida(const std::vector<LinhaResultado>& linhas);
// The caption over the grid for the selected group (the country, the cup or
// the state whose results are listed).
std::string legendarelatorio(const World& w, int grupo);

// A rating as the report shows it: "7", "6,5" (with the decimal separator of
// the program's number format, which the screen gives), or "s/n" when there
// is none.
std::string textonota(float nota, char separador);

// The details of one match (report r), all texts UTF-8; markup where the
// controls render markup.
struct DetalhePartida {
    int time1 = -1, time2 = -1;
    std::string estadio;
    bool mostrapublico = true;  // no crowd or income in the club world cup and tournaments
    std::string publico, dicapublico, renda;
    std::string posse1, posse2;  // "63%"
    std::string placar;          // "2 x 1"
    std::string penaltis;        // "(P:4x3)" or empty
    int finalizacoes[2] = {}, roubadas[2] = {}, passeserrados[2] = {}, faltas[2] = {};
    std::string estilo[2], ataque[2], marcacao[2];
    std::string escalacao[2];  // the lineup panels (markup)
    std::string gols;          // the goals panel (markup)
    std::string cartoes[2];    // the card panels (markup)
};
DetalhePartida mostrapartida(const World& w, int sumula, char separador);
// The line block of a slot of the lineup: the player who started there in
// bold with his rating, then every substitution of the slot in the order it
// was made, each with the icon, the player who came on, the minute he came
// on and his rating.
std::string addnaescalacao(const World& w, int sumula, const atuacao_& a, char separador);

}  // namespace vz
