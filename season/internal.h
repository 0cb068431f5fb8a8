#pragma once
// Small helpers shared by the season's draws (not part of the interface).
#include <algorithm>
#include <cstring>
#include <cstdint>
#include <vector>

#include "shell/lookups.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz::temporada_interno {

// A draw of n: 0 .. n - 1 from the career's generator (0 when n <= 0).
inline int32_t sorteio(World& w, int32_t n) { return w.rng.Random(n); }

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

// Sorts rows ascending by cmp (negative, 0 or positive) with the game's one
// record sort (not stable: callers put a random key last).
template <typename T, typename Cmp>
void ordenalinhas(std::vector<T>& v, Cmp cmp)
{
    if (v.size() > 1) ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, cmp);
}

// The fields of a booked friendly that the season reads and writes. The
// friendly record belongs to the club-life records; until its fields are
// declared there, they are read at their places in its 24 bytes (time1 at 0,
// time2 at 4, feito at 8, data at 16).
struct Amistoso {
    template <typename A>
    static int32_t time1(const A& a) {
        if constexpr (requires { a.time1; }) return a.time1; else return le<int32_t>(a, 0);
    }
    template <typename A>
    static int32_t time2(const A& a) {
        if constexpr (requires { a.time2; }) return a.time2; else return le<int32_t>(a, 4);
    }
    template <typename A>
    static bool feito(const A& a) {
        if constexpr (requires { a.feito; }) return a.feito != 0; else return le<uint8_t>(a, 8) != 0;
    }
    template <typename A>
    static double data(const A& a) {
        if constexpr (requires { a.data; }) return a.data; else return le<double>(a, 16);
    }
    template <typename A>
    static void cancela(A& a) {
        if constexpr (requires { a.feito; }) {
            a.feito = 1;
            a.time1 = -1;
            a.time2 = -1;
        } else {
            const uint8_t um = 1;
            const int32_t nenhum = -1;
            std::memcpy(reinterpret_cast<uint8_t*>(&a) + 8, &um, 1);
            std::memcpy(reinterpret_cast<uint8_t*>(&a) + 0, &nenhum, 4);
            std::memcpy(reinterpret_cast<uint8_t*>(&a) + 4, &nenhum, 4);
        }
    }

private:
    template <typename T, typename A>
    static T le(const A& a, size_t pos) {
        T v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(&a) + pos, sizeof(T));
        return v;
    }
};

// The date of the current calendar day (0 outside the calendar).
inline double datahoje(const World& w)
{
    const int d = w.geral.dia;
    return (d >= 1 && d <= 366) ? w.calendario[d].data : 0.0;
}

inline bool linhavalida(const World& w, int32_t time)
{
    return time >= 0 && time < static_cast<int32_t>(w.times.size());
}

}  // namespace vz::temporada_interno
