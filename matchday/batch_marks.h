#pragma once
// The batch driver's test of the goals scheduled for a slot's tick, shared
// by the driver and the engine's quiet ticks.
#include <cstddef>
#include <cstdint>

#include "shell/world.h"

namespace vz {

// Whether marcagols would find nothing to play for the slot on that tick (no
// goal scheduled since its last look, none of the slot's on the tick).
inline bool semgolnotick(const World& w, int tick, int jogo) {
    const auto& r = w.rodadaatual;
    if (r.golsindexados != r.golsagendados.size()) return false;
    if (jogo < 0 || static_cast<size_t>(jogo) >= r.golsporjogo.size()) return true;
    return tick >= 0 && tick < 192 &&
           !((r.tiquesgol[static_cast<size_t>(jogo)][static_cast<size_t>(tick) / 64] >>
              (tick % 64)) &
             1u);
}

// Whether the scheduled goals of the slot are played on the tick: they are
// the score unless a lineup is irregular; then the engine's own goals count
// instead, with display or without. Most ticks have none to play.
inline bool jogaagendados(const World& w, int tick, int jogo) {
    if (semgolnotick(w, tick, jogo)) return false;
    const jogos& s = w.jogosrodada[static_cast<size_t>(jogo)];
    auto irregular = [&](int linha) {
        return linha >= 0 && linha < static_cast<int>(w.escalacoes.size()) &&
               w.escalacoes[static_cast<size_t>(linha)].irregular;
    };
    return !irregular(s.escalacao1) && !irregular(s.escalacao2);
}

}  // namespace vz
