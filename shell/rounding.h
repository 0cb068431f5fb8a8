#pragma once
// arredonda: the game's rounding to the nearest integer; a value exactly
// midway goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Every rule that "rounds" uses it.
#include <cmath>
#include <cstdint>

namespace vz {

inline int64_t arredonda(double x) {
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5) return static_cast<int64_t>(f) + 1;
    if (d < 0.5) return static_cast<int64_t>(f);
    const auto i = static_cast<int64_t>(f);
    return (i % 2 == 0) ? i : i + 1;
}

// num / den rounded to the nearest integer, halves to the even neighbour,
// computed exactly in integers (den > 0): what arredonda gives for the
// quotient taken in extended precision.
inline int64_t divarredonda(int64_t num, int64_t den) {
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) {  // floor division
        r += den;
        q -= 1;
    }
    const int64_t dobro = 2 * r;
    if (dobro > den || (dobro == den && (q & 1))) q += 1;
    return q;
}

}  // namespace vz
