#pragma once
// The scripted generator: a seed whose next draws are the values a test asks
// for, so that a rule's random branches can be walked one by one.
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "shell/random.h"

namespace vzt {

// The inverse of the generator's multiplier modulo 2^32.
inline uint32_t inversomultiplicador() {
    uint32_t x = 134775813u;  // odd: Newton's iteration converges
    for (int i = 0; i < 5; ++i) x *= 2u - 134775813u * x;
    return x;
}

// A seed whose next draws Random(n_i) give v_i, in order.
inline uint32_t sementepara(const std::vector<std::pair<int, int>>& sorteios) {
    if (sorteios.empty()) return 0;
    const auto [n0, v0] = sorteios[0];
    const uint64_t de = (static_cast<uint64_t>(v0) << 32) / n0 + 1;
    const uint64_t ate = (static_cast<uint64_t>(v0 + 1) << 32) / n0 + 1;
    const uint32_t inv = inversomultiplicador();
    for (uint64_t s = de - 1; s < ate && s <= 0xFFFFFFFFull; ++s) {
        vz::Gerador g;
        g.randseed = static_cast<uint32_t>((static_cast<uint32_t>(s) - 1u) * inv);
        bool ok = true;
        for (const auto& [n, v] : sorteios) {
            if (g.Random(n) != v) {
                ok = false;
                break;
            }
        }
        if (ok) return static_cast<uint32_t>((static_cast<uint32_t>(s) - 1u) * inv);
    }
    throw std::runtime_error("no seed gives these draws");
}

}  // namespace vzt
