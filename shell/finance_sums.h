#pragma once
// Sums into the saved 32-bit money fields (a finance line, a log entry).
#include <cstdint>

namespace vz {

// The whole units a 32-bit money field of the game holds: a sum into one
// stops at its ends instead of overflowing. No season of any club comes near
// them, so only a career loaded with a line at its end ever meets one.
inline constexpr int64_t kDinheiro32 = INT32_MAX;
constexpr int32_t limita32(int64_t v) {
    return static_cast<int32_t>(v > kDinheiro32    ? kDinheiro32
                                : v < -kDinheiro32 ? -kDinheiro32
                                                   : v);
}
constexpr void somalimitada(int32_t& campo, int64_t valor) {
    campo = limita32(static_cast<int64_t>(campo) + valor);
}

}  // namespace vz
