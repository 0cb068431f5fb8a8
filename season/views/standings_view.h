#pragma once
// What the standings screen (TForm36) shows, as plain functions: the tables
// of a country's national divisions (in the order the day report keeps), the
// groups of a state championship and of a continental club cup (sorted by the
// standings order), the rank texts with their shared places, the zone colour
// of every row and the screen's choices at opening. The national-team
// tournament groups (TForm78) use the rank texts too. The screen draws the
// tables; every rule is here.
#include <array>
#include <string>
#include <vector>

#include "loop/phase_ends.h"

namespace vz {

struct World;

// Zone colours of a standings row: entries of coreszona.
enum ZonaTabela : int {
    kZonaNormal = 0,
    kZonaContinental1 = 1,  // a first continental cup place
    kZonaContinental2 = 2,  // a second continental cup place
    kZonaAcesso = 3,        // promotion, or qualification from a group
    kZonaRebaixamento = 4,  // relegation, or last of a state group
};

// One row of a table as the screens show it.
struct LinhaTabela {
    int time = -1;        // club row; -1 an empty slot (its row stays blank)
    std::string posicao;  // rank text: "1º", "2º", ... or "" (shares the place above)
    timesort_ numeros;    // PG, J, V, E, D, GP, GC, SG
    int cor = kZonaNormal;
};

// Rank texts of rows in standing order: "1º" first, then each row's place
// and "º", except a row level with the row above on points, goal
// difference, goals for and wins, which shows nothing: a block of tied rows
// shows the place of its first row once.
std::vector<std::string> textosposicao(const std::vector<timesort_>& linhas);
// The rows of clubs already in standing order, numbered and ranked.
std::vector<LinhaTabela> linhastabela(const std::vector<timesort_>& linhas);

// ---------------------------------------------------------------- national --

// Rows of a national division: 20 in league format 2, 10 in format 4.
int timespordivisao(const World& w);
// The country row the standings, scorers and cup screens open on: the row of
// the country of the human club on turn (of Brazil when there is no club on
// turn), else row 0.
int linhapaisinicial(const World& w);

// Zone colours of the four national divisions of a country row, [d - 1][row - 1]:
// the base colours of the format (promotion and relegation places), the
// relegation places by the number of divisions, and, for a country of Europe
// or South America, the continental places: the first division's first rows
// by the first cup's places less one, the rows after them by the second
// cup's (down to row 8 at most), and the rows of the national cup's winner
// and of this season's continental champion, which each take a place more
// where they stand among those rows.
std::array<std::array<int, 20>, 4> coresnacionais(const World& w, int linhapais);

struct TabelasNacionais {
    int pais = -1;        // country id
    int numdivisoes = 0;  // divisions played
    int linhas = 20;      // rows per division
    std::string titulo;   // "Campeonato " + the country's adjective
    // Divisions 1..4; only divisions 1..numdivisoes have clubs.
    std::array<std::vector<LinhaTabela>, 4> divisoes;
    // League format 2: the links "Ver 2ª divisão" .. "Ver 4ª divisão" shown,
    // and whether "Ver 4ª divisão" can be clicked (Brazil's fourth division
    // is regional while the state championships are played).
    bool ver[3] = {false, false, false};
    bool ver4ativo = true;
};
TabelasNacionais tabelasnacionais(const World& w, int linhapais);
// Whether division d (1..4) is shown when the country's tables open (in
// format 2 divisions 2..4 share one place: division 2 is shown first).
bool divisaovisivel(const World& w, int numdivisoes, int d);

// ------------------------------------------------------------------ states --

// The states whose championship is played, in state order.
std::vector<int> estadosativos(const World& w);
// The state the standings screen opens on: the state of the human club on
// turn when its championship is played, else the last state that has one
// (-1 when none has).
int estadoinicialclassificacao(const World& w);
// Group g (1..numgrupos) of a state, sorted, with the fixed colours (level 1:
// two finalists; the lower levels: one goes up; the last goes down).
std::vector<LinhaTabela> tabelaestadual(const World& w, int estado, int grupo);
// The state's caption: "Campeonato " + its adjective.
std::string tituloestadual(int estado);

// ------------------------------------------------------------- continental --

// Group table of a continental cup in geral.gruposcont: kind 4 or 6, block
// 1 South America or 2 Europe.
int tabelagruposcont(int tipo, int bloco);
// Group g (1..8) sorted, the first two coloured as qualifiers.
std::vector<LinhaTabela> tabelacontinental(const World& w, int tipo, int bloco, int grupo);
// "Libertadores", "Liga dos Campeões da Europa", "Copa Sul-Americana" or
// "Liga Europa"; in the first season, before any draw, with
// " (grupos ainda não sorteados)".
std::string titulocontinental(const World& w, int tipo, int bloco);
// The groups exist: every season but the first.
bool gruposcontinentaissorteados(const World& w);

// ------------------------------------------------------------- the screen --

struct AberturaClassificacao {
    int tipo = 1;               // the kind shown first: 1, 3, 4 or 6
    bool estadual = false;      // "Estadual"
    bool continental1 = false;  // "Libertadores", "Liga Campeões"
    bool continental2 = false;  // "Sul-Americana", "Liga Europa"
};
// The competition buttons and the kind shown first: the day's kind when it
// is a league, state or continental group day whose panel exists, else the
// league.
AberturaClassificacao aberturaclassificacao(const World& w);

}  // namespace vz
