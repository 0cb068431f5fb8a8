#pragma once
// After a day's matches: the tables of the competitions played are sorted and
// every club's position stored; a phase that has just ended draws its
// consequences (league titles, prizes, archives and ranking points; the
// knockout pairs after the continental and World Cup groups; the state finals
// after the state groups), and the boards react to the day's results.
//
// fimcampeonato and fechagruposcopa run when the day's report is created
// (criarelatorio); the continental groups and the state phases are closed by
// the day loop.
#include <cstdint>
#include <vector>

namespace vz {

struct World;

// A standings row (built, sorted and dropped within one call).
struct timesort_ {
    int32_t time = -1;
    int32_t pontos = 0;
    int32_t jogos = 0;
    int32_t vitorias = 0;
    int32_t empates = 0;  // jogos - vitorias - derrotas
    int32_t derrotas = 0;
    int32_t golspro = 0;
    int32_t golscontra = 0;
    int32_t saldo = 0;  // golspro - golscontra
};

// The row of club `time` from its statistics of kind `tipo` (0..9).
timesort_ linhatabela(const World& w, int time, int tipo);
// Standings order: more points, then more wins, then better goal difference,
// then more goals for; rows equal on all four compare equal (no head-to-head,
// no goals against) and stay where the record sort leaves them.
int comparaclassificacao(const timesort_& a, const timesort_& b);
// The rows of the clubs (empty slots, -1, are left out), sorted.
std::vector<timesort_> tabela(const World& w, const int32_t* times, int n, int tipo);

// The boards' and fans' reaction to every fixture of kind `tipo` played on
// the day of the round just played (w.rodadaatual.diarodada).
void reacaodiretoria(World& w, int tipo);

// National leagues after a league day: tables sorted into `classificacaofinal`
// and `classificacao[1]`; once the league is over (ligaencerrada) titles,
// prizes, managers' titles and points, placement points, placings and top
// scorers; then the boards.
void fimcampeonato(World& w);
// The prize fimcampeonato pays a division's champion (colocacao 1) or
// runner-up (2); 0 outside divisions 1 to 4.
int64_t premioliga(const World& w, int divisao, int colocacao);
// Continental groups after a day of kind 4 or 6: tables while the groups are
// played; on the day they end, qualifiers into the round of 16 and the
// eliminated clubs out.
void fechagruposcontinental(World& w, int tipo);
// World Cup groups: tables, and when they end the round of 16.
void fechagruposcopa(World& w);
// State championships after a state day: tables; when the groups end,
// placings, candidates of the regional division and the level-1 finals.
void fimfaseestadual(World& w);

// What the day's report does when it is created, by the kind just played:
// the league end after a league day, the World Cup groups after a World Cup
// day.
void criarelatorio(World& w);

}  // namespace vz
