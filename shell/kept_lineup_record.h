#pragma once
// escalacaoguardada_: a club's kept lineup, a row of the World's
// `escalacoessalvas`. Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A club's kept lineup (at most one row per club).
struct escalacaoguardada_ {
    int32_t time;               // 0
    int32_t codigosvaga[11];    // 4: position codes of slots 1..11
    int32_t jogadoresvaga[18];  // 48: players of slots 1..18 (0 or less: empty)
};
static_assert(sizeof(escalacaoguardada_) == 120 &&
              std::is_trivially_copyable_v<escalacaoguardada_>);
static_assert(offsetof(escalacaoguardada_, jogadoresvaga) == 48);
using escalacaosalva_ = escalacaoguardada_;  // the lineup screen's name for it

}  // namespace vz
