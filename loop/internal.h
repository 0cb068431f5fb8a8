#pragma once
// Small helpers of the career loop's sources (the day loop, the phase ends,
// the rollover, the state finals, the season summary and the main screen's
// rules); not a public header.
#include <algorithm>
#include <cstdint>

#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/manager_record.h"
#include "shell/world.h"

namespace vz::jogo_interno {

// The date of the current calendar day (0 outside the calendar).
double hoje(const World& w);

inline time_* clube(World& w, int t) {
    return w.timeValido(t) ? &w.times[static_cast<size_t>(t)] : nullptr;
}
inline const time_* clube(const World& w, int t) {
    return w.timeValido(t) ? &w.times[static_cast<size_t>(t)] : nullptr;
}
inline tecnico_* tecnico(World& w, int t) {
    return w.tecnicoValido(t) ? &w.tecnicos[static_cast<size_t>(t)] : nullptr;
}

// The manager of a club, -1 when none (or no club).
inline int tecnicodotime(const World& w, int t) {
    const time_* c = clube(w, t);
    return c ? c->tecnico : -1;
}

// Human slots 1..numhumanos (at most 6).
inline int numhumanos(const World& w) { return std::clamp<int>(w.geral.numhumanos, 0, 6); }

// Prize money: whole units into the club's cash (moeda) and its season's
// prize line; a row without a finance row only gets the cash. The screens
// hear of a human club's new cash.
void premia(World& w, int time, int64_t valor);

}  // namespace vz::jogo_interno
