#pragma once
// The batch driver's test of the goals scheduled for a slot's tick, shared
// by the driver and the engine's quiet ticks.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

// Catches the schedule's index by slot (golsporjogo, tiquesgol) up with the
// goals scheduled since the last look, as marcagols does first.
void indexagols(estadorodada_& r);

// Whether marcagols would find nothing to play for the slot on that tick (no
// goal scheduled since its last look, none of the slot's on the tick).
inline bool semgolnotick(const World& w, int tick, int jogo) {
    const auto& r = *w.rodadaatual;
    if (r.golsindexados != r.golsagendados.size()) return false;
    if (jogo < 0 || static_cast<size_t>(jogo) >= r.golsporjogo.size()) return true;
    return tick >= 0 && tick < 192 &&
           !((r.tiquesgol[static_cast<size_t>(jogo)][static_cast<size_t>(tick) / 64] >>
              (tick % 64)) &
             1u);
}

// Whether neither lineup of the slot is irregular.
inline bool escalacoesregulares(const World& w, int jogo) {
    const jogos& s = w.jogosrodada[static_cast<size_t>(jogo)];
    auto irregular = [&](int linha) {
        return linha >= 0 && linha < static_cast<int>(w.escalacoes.size()) &&
               w.escalacoes[static_cast<size_t>(linha)].irregular;
    };
    return !irregular(s.escalacao1) && !irregular(s.escalacao2);
}
// Whether the scheduled goals of the slot are played on the tick. On the
// clock with display they are the score unless a lineup is irregular: then
// the engine's own goals count instead. A batch played without display
// (`semtela`) plays them whatever its lineups, beside the engine's own. Most
// ticks have none to play.
inline bool jogaagendados(const World& w, int tick, int jogo, bool semtela = false) {
    if (semgolnotick(w, tick, jogo)) return false;
    return semtela || escalacoesregulares(w, jogo);
}

// The slots 1 .. n (below 64) with a goal of the schedule on the tick, as
// bits, once the index is caught up: a tick of a batch asks each slot's bit
// instead of its schedule. A tick outside the clock's marks every slot (the
// list decides).
inline uint64_t slotscomgol(estadorodada_& r, int tick, int n) {
    indexagols(r);
    if (tick < 0 || tick >= 192) return ~uint64_t{0};
    const size_t fim =
        std::min<size_t>(r.tiquesgol.size(), static_cast<size_t>(std::clamp(n, 0, 63)) + 1);
    const std::array<uint64_t, 3>* t = r.tiquesgol.data();
    const size_t palavra = static_cast<size_t>(tick) / 64;
    const int desloc = tick % 64;
    // From the last slot down, each bit shifted in below the ones before
    // (one shift by the tick's place per slot).
    uint64_t bits = 0;
    for (size_t j = fim; j-- > 1;) bits = (bits << 1) | ((t[j][palavra] >> desloc) & 1u);
    return bits << 1;
}

// The same for every tick 0 .. 191 at once ([tick]), for a batch played in
// one loop: valid while nothing is scheduled (golsindexados stays the
// schedule's size).
struct golsportick_ {
    std::array<uint64_t, 192> slots{};
};
inline void montagolsportick(estadorodada_& r, golsportick_& g) {
    indexagols(r);
    g.slots.fill(0);
    const size_t fim = std::min<size_t>(r.tiquesgol.size(), 64);
    for (size_t j = 1; j < fim; ++j) {
        for (size_t palavra = 0; palavra < 3; ++palavra) {
            for (uint64_t b = r.tiquesgol[j][palavra]; b != 0; b &= b - 1)
                g.slots[palavra * 64 + static_cast<size_t>(std::countr_zero(b))] |= uint64_t{1}
                                                                                    << j;
        }
    }
}

// jogaagendados for slot `jogo` of a tick whose slots with a goal are `comgol`
// (slotscomgol): the schedule cannot change during the tick.
inline bool jogaagendados(const World& w, int tick, int jogo, uint64_t comgol, bool semtela) {
    if (jogo < 1 || jogo >= 64) return jogaagendados(w, tick, jogo, semtela);
    return ((comgol >> jogo) & 1u) && (semtela || escalacoesregulares(w, jogo));
}

}  // namespace vz
