#pragma once
// The engine test form's work (a developer's screen, hidden behind a key of
// the lineup screen): the quick-result model, the zone resolution and the
// whole play-by-play engine run many times on two of the day's lineup rows,
// with their totals as markup text, and the quick model's percentage tables.
//
// Everything here changes the World it is given (lineup rows, players, the
// day's matches and events, the engine trace): the form gives it a copy of
// the career, never the career itself. A lineup row that does not exist is
// refused, never read.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/lineup_record.h"
#include "shell/player_record.h"

namespace vz {

struct World;
struct jogos;

// One entry per lineup row of the day: the name of the club of the row's
// first slot player ("" when the slot is empty).
std::vector<std::string> entradasteste(const World& w);
// Whether both rows exist (the same row may play both sides).
bool linhasteste(const World& w, int linha1, int linha2);

// The two rows and their players as they were, to put back.
struct LinhasGuardadas {
    int linha1 = -1, linha2 = -1;
    escalacao_ escalacao1{}, escalacao2{};
    std::vector<std::pair<int, jogador_>> jogadores;
};
LinhasGuardadas guardalinhas(const World& w, int linha1, int linha2);
// "res": the rows and every player of them as they were kept.
void restauralinhas(World& w, const LinhasGuardadas& g);

// "Button1": 100 matches of 182 steps of the zone resolution alone between
// rows 0 (home) and 1 (away): every match's score, and the totals with the
// counts of each step result.
struct ResultadoResolucao {
    std::string partidas;  // "2x1<br>" a match
    std::string totais;
};
ResultadoResolucao testeresolucao(World& w);
// "Button2": how many of 100 draws of 10000 fall below 2000.
int testesorteio(World& w);
// "show rating": both rows' strengths, their difference and formations, on
// one line.
std::string mostrarating(const World& w, int linha1, int linha2);
// "run": `vezes` quick results of the rows (restored before each): the rows'
// strengths and difference, every score with its goal ticks, and the counts.
struct ResultadoRapido {
    std::string rating;    // as "show rating"
    std::string placares;  // every score and its ticks
    std::string contagem;  // wins, draws and the largest scores
};
ResultadoRapido testerapido(World& w, int linha1, int linha2, int vezes);

// "nsr": `vezes` whole matches of the play-by-play engine between the rows
// in slot 1 (the rows restored after each); `semtela` runs them without any
// dialog. Sets the engine trace on (the World's flag): the caller clears it.
// `aovivo`, when given, sees slot 1 after every step of every match.
struct ResultadoMotor {
    std::string placar;       // the last match's score
    std::string contagem;     // wins, draws and the largest scores
    std::string lado[2];      // each side's totals of every match
    std::string percentuais;  // the shares of wins and draws
    // The engine's traces as they stand: every event and every step of the
    // runs so far (they only grow).
    std::string lances;
    std::string passos;
};
ResultadoMotor testemotorcompleto(World& w, int linha1, int linha2, int vezes, bool semtela,
                                  const std::function<void(const jogos&)>& aovivo = {});
// A match's score ("2 x 1") and a side's statistics as they stand (side 1
// or 2), for the running match.
std::string placarteste(const jogos& s);
std::string estatisticasteste(const jogos& s, int lado);

// The two-slot day of the form: slot 1 holds the two clubs (`time1` at
// home) with the rows given (-1: the clubs' own) and 3 substitutions each.
void preparajogoteste(World& w, int time1, int time2, int linha1, int linha2);
// The club of a row's goalkeeper (slot 11), -1 none.
int timedogoleiro(const World& w, int linha);

// "tabela", "tabela neutro", "tabela peso maior campo": the quick model's
// percentages for every difference -30..30, one line each:
// "a home draw away <br>".
enum class TabelaTeste { casa, neutro, casamatamata };
std::string tabelapercentuais(TabelaTeste t);

}  // namespace vz
