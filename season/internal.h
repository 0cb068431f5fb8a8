#pragma once
// Small helpers shared by the season's draws (not part of the interface).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz::temporada_interno {

// A draw of n: 0 .. n - 1 from the career's generator (0 when n <= 0).
inline int32_t sorteio(World& w, int32_t n) { return w.rng.Random(n); }

// Shuffle: visit every position from first to last and swap it with a position
// drawn from the whole array.
template <typename T>
void embaralha(World& w, T* a, int n) {
    for (int i = 0; i < n; ++i) {
        const int j = sorteio(w, n);
        std::swap(a[i], a[j]);
    }
}

// Sorts rows ascending by cmp (negative, 0 or positive) with the game's one
// record sort (not stable: callers put a random key last).
template <typename T, typename A, typename Cmp>
void ordenalinhas(std::vector<T, A>& v, Cmp cmp) {
    if (v.size() > 1) ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, cmp);
}

// The date of the current calendar day (0 outside the calendar).
double datahoje(const World& w);

inline bool linhavalida(const World& w, int32_t time) {
    return time >= 0 && time < static_cast<int32_t>(w.times.size());
}

}  // namespace vz::temporada_interno
