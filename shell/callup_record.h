#pragma once
// convocado_: a called-up player, a row of the World's `convocados`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstdint>
#include <type_traits>

namespace vz {

// A called-up player and the club he returns to.
struct convocado_ {
    int32_t jogador;     // 0
    int32_t timeorigem;  // 4
};
static_assert(sizeof(convocado_) == 8 && std::is_trivially_copyable_v<convocado_>);

}  // namespace vz
