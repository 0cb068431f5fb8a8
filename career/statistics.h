#pragma once
// Season statistics of players and managers. The match engine records every
// player event through addestatjogador (its statistics hook, installed by
// instalaservicoscarreira); the round's results and the competition ends
// record the managers' games, wins, defeats, ranking points and titles
// through addestattecnico. A red card also decides the suspension and an
// injury its length and the strength the player loses. premiaartilheiro
// turns a finished competition's goal counts into its archived top scorer
// and pays the prize.
#include <cstddef>
#include <string_view>

namespace vz {

struct World;
struct jogojogador_;

// One player event in a competition: "j" a game played, "gol" a goal, "ca"
// a yellow card, "cv" a red card, "ct" an injury; any other code records
// nothing. `time` is the club the event counts for. The signature is the
// match engine's hook's.
void addestatjogador(World& w, int jogador, int time, int campeonato, const char* codigo);

// The games of `n` players in competition `campeonato`, in order: the same
// as addestatjogador(w, jogador, time, campeonato, "j") for each in turn
// (the match engine's hook for a match's games).
void addjogosjogadores(World& w, const jogojogador_* jogos, size_t n, int campeonato);

// The goals kept in rodadaatual's `golsadiados` while a batch played
// (`adiagols`), counted in the goals' season statistics in the order scored,
// then forgotten (the match engine's hook for a batch's end).
void contagolsadiados(World& w);

// One manager event at a club this season: "j" a match, "v" a win, "d" a
// defeat, "tit" or "t" a title, "pr" ranking points (`valor`, also added to
// the manager's national points and, outside the state championships, to
// his international points). The first event of a season at a club only
// creates his row, with one game. Manager -1 records nothing.
void addestattecnico(World& w, int tecnico, int time, int valor, std::string_view codigo);

// The top scorer of the competition indicecompeticao(tipo, pais, divisao,
// estado, variante): most goals, then fewer games. He is archived and his
// club paid: league 1 500 000 (and the player becomes an idol), national
// cup 1 000 000, state championship 500 000. No goal, no top scorer.
void premiaartilheiro(World& w, int tipo, int pais, int divisao, int estado, int variante);
// The top scorer's prize his club is paid, by competition kind: 1 500 000
// for a league division, 1 000 000 for a national cup, 500 000 for a state
// championship, nothing for the others.
int32_t premioartilheiro(int tipo);

// Whether the indexes of the season statistics and of the season rows of the
// history, brought up to date, find the first row of every key of their
// tables and hold no other row: what a search through each table from the
// top finds, and that each owner's keys kept as found last are first rows of
// their keys. The world is not changed (the check runs on copies of them).
bool estatisticasindexadas(const World& w);

}  // namespace vz
