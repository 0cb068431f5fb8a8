#pragma once
// The mark of a computer lineup's candidate: half his strength plus that half
// scaled by his energy (per cent), each rounded to the nearest whole number
// with halves to the even neighbour, as the extended arithmetic rounds them.
#include <array>
#include <cstdint>

#include "shell/rounding.h"

namespace vz {

// n / 2 rounded, halves to the even neighbour: the floor of the half (an
// arithmetic shift) plus one when the half is exact and the floor is odd.
inline int32_t metadearredondada(int32_t n) {
    const int32_t q = n >> 1;
    return q + (n & q & 1);
}

// n / 100 rounded, halves to the even neighbour, for the products of a half
// strength and an energy that a squad has (0 .. kCentesimosTabela - 1).
inline constexpr int kCentesimosTabela = 8192;
inline constexpr std::array<int8_t, kCentesimosTabela> kCentesimos = [] {
    std::array<int8_t, kCentesimosTabela> t{};
    for (int n = 0; n < kCentesimosTabela; ++n) {
        int q = n / 100;
        const int dobro = 2 * (n % 100);
        if (dobro > 100 || (dobro == 100 && (q & 1))) q += 1;
        t[static_cast<size_t>(n)] = static_cast<int8_t>(q);
    }
    return t;
}();

inline int32_t centesimosarredondados(int64_t n) {
    return n >= 0 && n < kCentesimosTabela ? kCentesimos[static_cast<size_t>(n)]
                                           : static_cast<int32_t>(divarredonda(n, 100));
}

inline int32_t notacandidato(int32_t forca, int32_t energia) {
    const int32_t metade = metadearredondada(forca);
    return metade + centesimosarredondados(static_cast<int64_t>(metade) * energia);
}

}  // namespace vz
