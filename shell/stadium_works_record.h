#pragma once
// obra_: stadium works under way, a row of the World's `obras`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// Stadium works under way (fields and size given; offsets by natural alignment).
struct obra_ {
    int32_t time;         // 0: club that builds
    uint8_t zero1[4];     // 4
    data_ fim;            // 8: day the works are complete
    int32_t assentos[4];  // 16: seats added to sectors 1..4
    uint8_t pendente;     // 32: seats not yet added to the stadium
    uint8_t zero2[7];     // 33
};
static_assert(sizeof(obra_) == 40 && std::is_trivially_copyable_v<obra_>);
static_assert(offsetof(obra_, fim) == 8 && offsetof(obra_, assentos) == 16 &&
              offsetof(obra_, pendente) == 32);

}  // namespace vz
