#pragma once
// The season summary (TForm26): its creation runs the rollover and then
// shows the champions, runners-up and top scorers of the season just ended
// with the prize money each place was paid; its continue button starts the
// new season (dismissals of humans left without a division, re-invitations,
// the pre-season friendlies, the first day) and says which screen follows.
#include <string>
#include <vector>

#include "loop/day_loop.h"

namespace vz {

struct World;

// One row of a summary grid: the picture code (0 header, 1 champion, 2
// runner-up, 5 top scorer), the club whose small badge is shown (-1 none)
// and the text (UTF-8, plain text).
struct LinhaResumo {
    int imagem = 0;
    int time = -1;
    std::string texto;
};

struct ResumoTemporada {
    int temporadaencerrada = 0;  // the season just ended
    bool mostrapaises = false;   // more than one country: the country combo is shown
    int linhapais = 0;           // the country row selected
    bool internacional = false;  // the international grid is shown
};

// TForm26.FormCreate: remembers the season, resets the tournament flags,
// runs the rollover and says what the screen shows.
ResumoTemporada criaresumotemporada(World& w);
// The national grid for a country row: each division's champion, runner-up
// and top scorer, and the national cup's.
std::vector<LinhaResumo> campeoesnacionais(const World& w, int linhapais, int temporada);
// The international grid: club world cup, continental cups and super cups.
std::vector<LinhaResumo> campeoesinternacionais(const World& w, int temporada);
// The prize text of a division's champion (colocacao 1) or runner-up (2):
// the money the league end pays.
std::string premiodivisao(const World& w, int divisao, int colocacao);

// TForm26.Timer1Timer in fast mode: true when the summary goes on by itself;
// from season index 51 fast mode ends instead and the summary waits.
bool continuaresumo(World& w);

// TForm26.bt3Click: the new season starts; returns the first screen.
ProximaTela iniciatemporada(World& w);

}  // namespace vz
