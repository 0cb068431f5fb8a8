#pragma once
// Small helpers shared by the season's draws (not part of the interface).
#include <algorithm>
#include <cstring>
#include <cstdint>
#include <vector>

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

// Row of `paises` of a country id (first match), -1 when none.
inline int linhadopais(const World& w, int pais)
{
    for (size_t i = 0; i < w.paises.size(); ++i)
        if (w.paises[i].pais == pais) return static_cast<int>(i);
    return -1;
}

// Continent code of a country id: 0 Europe, 1 South America, 2 Africa, 3 Asia,
// 4 North and Central America, 5 Oceania.
int continentede(int pais);
// Places of a country in a continental club cup (kind 4 or 6; block 1 South
// America, 2 Europe).
int vagasde(int pais, int tipo, int bloco);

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
