#pragma once
// Small helpers shared by the season's draws (not part of the interface).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "shell/world.h"

namespace vz::temporada_interno {

// A draw of n: 0 .. n - 1 from the career's generator (0 when n <= 0).
inline int32_t sorteio(World& w, int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(w.rng.random(n)); }

// Shuffle: visit every position from first to last and swap it with a position
// drawn from the whole array.
template <typename T>
void embaralha(World& w, T* a, int n)
{
    for (int i = 0; i < n; ++i) {
        const int j = sorteio(w, n);
        std::swap(a[i], a[j]);
    }
}

// Sorts rows ascending by cmp (negative, 0 or positive), with the game's one
// record sort: quicksort with median of three and insertion sort for ranges of
// at most 8 rows. Not stable: rows that compare equal keep no particular order,
// so callers put a random key last in their comparison.
template <typename T, typename Cmp>
void ordenalinhas(std::vector<T>& v, Cmp cmp)
{
    if (v.size() < 2) return;
    struct Faixa {
        int lo, hi;
    };
    std::vector<Faixa> pilha;
    int lo = 0, hi = static_cast<int>(v.size()) - 1;
    for (;;) {
        while (lo < hi) {
            if (hi - lo <= 7) {
                for (int a = lo + 1; a <= hi; ++a) {
                    T buf = v[a];
                    int g = a;
                    while (g > lo && cmp(v[g - 1], buf) > 0) {
                        v[g] = v[g - 1];
                        --g;
                    }
                    v[g] = buf;
                }
                break;
            }
            const int meio = lo + (hi - lo) / 2;
            if (cmp(v[lo], v[meio]) > 0) std::swap(v[lo], v[meio]);
            if (cmp(v[meio], v[hi]) > 0) std::swap(v[meio], v[hi]);
            if (cmp(v[lo], v[meio]) > 0) std::swap(v[lo], v[meio]);
            const T pivo = v[meio];
            int i = lo - 1, j = hi + 1;
            int c;
            for (;;) {
                do ++i; while (cmp(v[i], pivo) < 0);
                do --j; while (cmp(pivo, v[j]) < 0);
                if (i >= j) {
                    c = j;
                    break;
                }
                std::swap(v[i], v[j]);
            }
            if (c - lo <= hi - c) {
                pilha.push_back({c + 1, hi});
                hi = c;
            } else {
                pilha.push_back({lo, c});
                lo = c + 1;
            }
        }
        if (pilha.empty()) break;
        lo = pilha.back().lo;
        hi = pilha.back().hi;
        pilha.pop_back();
    }
}

inline bool linhavalida(const World& w, int32_t time)
{
    return time >= 0 && time < static_cast<int32_t>(w.times.size());
}

}  // namespace vz::temporada_interno
