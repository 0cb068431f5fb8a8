#pragma once
// The round driver: a day's matches from set-up to the point where the day's
// report opens. The round screen follows it step by step (criarodada, then
// one relogio per clock tick); a headless run calls jogarodada, which plays
// the whole round at once with no waits.
//
// Batches the screen shows are played through the clock path (190 calls of
// relogio, with the view); batches nobody watches through the quiet loop
// (simularodada). Both end in fimrodada (round/round_day.h), which passes on
// to the next batch, the next state or the day's close.
//
// The clock never runs a tick inside another: relogio refuses to start while
// a tick runs, and a dialog that closes during a tick (religarelogio) leaves
// the re-arming to the tick's own end.
#include <string>
#include <vector>

#include "round/round_view.h"

namespace vz {

struct World;

// ----------------------------------------------------------- the entry point

// Plays the whole round of the current day (w.geral.tipo): every batch or
// state, shown ones through the clock with the view, quiet ones at once,
// until the day's report would open. Lineups must already be set (the
// humans' and escalacoesia). Returns the number of matches played.
int jogarodada(World& w, VisaoRodada& v);
int jogarodada(World& w);  // with the null view

// ------------------------------------------------------ the round screen --

// Creation of the round screen: resets the round's state and sets up the day
// by competition kind (quiet batches are played at once).
PassoRodada criarodada(World& w, VisaoRodada& v);
// One clock tick of the shown batch; after tick 190 the batch ends.
PassoRodada relogio(World& w, VisaoRodada& v);
// The batch loop of kinds 1, 2, 4 and 6.
void jogabloco(World& w, VisaoRodada& v);
void proximobloco(World& w, VisaoRodada& v);
// Quiet batch: set-up, kick-off, 190 ticks, end of the batch.
void simularodada(World& w, VisaoRodada& v);
void simulaestadual(World& w, VisaoRodada& v);
void fimestadual(World& w, VisaoRodada& v);
void fimamistosos(World& w, VisaoRodada& v);
// The round is over: the day's report opens.
void fecharodada(World& w, VisaoRodada& v);
void addpenaltis(World& w, int jogo);

// Events shown on the rows: sounds, the row's text, and the live-match screen
// for a human club's player sent off.
void mostralance(World& w, VisaoRodada& v, int evento);
// The row's formatted text of an event (markup of the round screen).
std::string textolance(const World& w, int evento);
// A match row clicked, or Enter: the live-match screen for that slot.
void abrejogo(World& w, VisaoRodada& v, int jogo);

// The round screen's keys: Enter or Space open the live-match screen on the
// first match with a human club; F1 .. F6 choose the clock's speed (3000,
// 2000, 600, 300, 100 and 50 ms). After any key the clock runs at the chosen
// speed from the next tick, in place of fast mode's 1 ms or the speed of a
// batch without humans.
enum class TeclaRodada { enter, espaco, f1, f2, f3, f4, f5, f6, outra };
void teclarodada(World& w, VisaoRodada& v, TeclaRodada tecla);

// The clock. ligarelogio starts it (set-ups, the end of a tick); paralogio
// stops it; religarelogio is what a closing dialog calls: it restarts the
// clock between ticks and does nothing while a tick runs.
void ligarelogio(World& w, VisaoRodada& v);
void paralogio(World& w, VisaoRodada& v);
void religarelogio(World& w, VisaoRodada& v);

// The batch and the state the day's round begins with, as the day loop sets
// them before it opens the round screen: batch 1 for the continental kinds
// (4, 6), else 0; for a state day the first active state with a human club,
// else state 0 or, when state 0 has no groups, 25, 18 or 10 (the first of
// them that is active), else the first active state.
void primeirolote(World& w);

// Gives every human club that plays today a computer lineup and tactics (the
// headless answer to the lineup screen); then escalacoesia gives the others.
void escalacoesautomaticas(World& w);

// ----------------------------------------------------------- shoot-outs --

// The takers of a club that orders nobody itself: its players on the pitch by
// slot position code from 25 down to 1, slot order within a code.
std::vector<int> batedorescomputador(const World& w, int time);
// The kicks of a shoot-out (five each, then sudden death), with its result
// written back by the current kind: today's slot, the tie's fixture, or the
// knockout slot `indicedisputa`.
disputa_ disputapenaltis(World& w, int indicedisputa, int time1, int time2,
                         const std::vector<int>& batedores1, const std::vector<int>& batedores2);
// A level knockout tie: with a human club the human orders his takers and the
// shoot-out is played; with none, and the option to show shoot-outs on (for
// the ties of kinds 2, 4, 6 and 10 only in a batch with display), the
// shoot-out is played too. Returns the winner 1 or 2, or 0 when the caller's
// quick shoot-out decides.
int disputacomtela(World& w, VisaoRodada& v, int indicedisputa, int time1, int time2);
// The engine test form's shoot-out between two clubs, whatever the option:
// a human club orders its takers first; the result is written to today's
// slot only (no fixture, no knockout slot).
disputa_ disputateste(World& w, int time1, int time2);

}  // namespace vz
