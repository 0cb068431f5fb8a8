// The road of a career between two main screens. The day loop (the turn
// controller) says which screen comes next; the screens that are not built
// yet - the lineup screen, the round screen, the day's report, the auction,
// the national-team tournament screens and the season summary - are passed
// with the answers the game gives without a display, as the headless career
// does, until a main screen is due.
#pragma once
#include <functional>

#include "loop/day_loop.h"

namespace vz {

class TForm13;

// The match day's screens, once installed (matchday/screens): the lineup
// screen opened by the main screen's play button (its commit calls the main
// screen's proximotecnico), the round screen (which goes on through the
// day's report and the day loop by itself) and the season summary. Without
// them the road passes those screens as the headless career does. The club
// screens add the day's auction (its lots and the lot player, -1 for the
// auction's choice; it opens the day's main screen at its end) and the
// friendlies screen of a human club in pre-season mode.
struct TelasPartida {
    std::function<void(TForm13& principal)> escalacao;
    std::function<void()> rodada;
    std::function<void()> resumo;
    std::function<void(int lotes, int jogador)> leilao;
    std::function<void(int time)> amistosos;
};
TelasPartida& telaspartida();

// Goes on from the screen the day loop named until a main screen opens, or
// the tournament screen (TForm75, when it is registered), which goes on from
// there itself after the last human national team's lineup.
void seguecarreira(const ProximaTela& proxima);
// The round of today and the day loop after it, then on to the next main
// screen (the main screen's hand-over after its last human).
void jogadia();
// Rounds played since the program started (the tour counts its days).
int diasjogados();

}  // namespace vz
