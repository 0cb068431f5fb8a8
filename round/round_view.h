#pragma once
// What the round's rules ask of the round screen. The round driver (the game
// core) plays the day and tells the screen what to show through this small
// interface; the screen draws from the World (jogosrodada, lancesrodada and
// the round's captions in w.rodadaatual) and owns its timer, its waits and
// its sounds. VisaoNula, the view of a headless run, shows nothing and never
// waits.
#include <string_view>
#include <vector>

namespace vz {

struct World;

// The kicks of a shoot-out, in order, for the shoot-out screen to play.
struct cobranca_ {
    int lado;     // 1 the tie's first club, 2 the second
    int batedor;  // player row
    bool gol;
};
struct disputa_ {
    int time1 = -1, time2 = -1;  // first and second club of the tie
    int jogo = 0;                // today's slot in which the first club plays, 0 none
    std::vector<cobranca_> cobrancas;
    int gols1 = 0, gols2 = 0;
    int vencedor = 0;  // 1 or 2
};

// Where the round stands after a step of the driver.
enum class PassoRodada {
    relogio = 1,  // a batch is on the clock: the screen runs ticks (relogio)
    novatela,     // the next state championship opens on a new round screen
    fim,          // the round is over: the day's report opens
};

class VisaoRodada {
public:
    virtual ~VisaoRodada() = default;
    // The rows, scores, captions or the period label changed (a set-up, a
    // tick, the end of a batch): the screen redraws from the World.
    virtual void atualiza(World&) {}
    // One event of lancesrodada is shown in its match row.
    virtual void mostralance(World&, int /*evento*/) {}
    // Half time (tick 92): every row's event is cleared.
    virtual void intervalo(World&) {}
    // A sound by its alias ("gol", "goladv", "fimjogo", "intervalo", "expulsao").
    virtual void som(World&, std::string_view /*alias*/) {}
    // The screen repaints and waits so many milliseconds.
    virtual void pausa(World&, int /*ms*/) {}
    // The clock: the screen arms its single-shot timer to run the next tick
    // (relogio) after `ms`, or stops it.
    virtual void ligarelogio(World&, int /*ms*/) {}
    virtual void pararelogio(World&) {}
    // The live-match screen, modal, on match slot `jogo` for side `lado`.
    // When it closes the screen calls religarelogio (round_driver.h), which
    // restarts the clock only between ticks.
    virtual void partidaaovivo(World&, int /*jogo*/, int /*lado*/) {}
    // The shoot-out screen plays the kicks already decided, modally.
    virtual void disputapenaltis(World&, const disputa_&) {}
};

// The view of a headless run: shows nothing, never waits.
class VisaoNula : public VisaoRodada {};

}  // namespace vz
