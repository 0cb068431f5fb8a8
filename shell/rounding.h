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

}  // namespace vz
