#pragma once
// classificados_: a country's clubs for the continental cups, a row of the
// World's `classificados` (not saved). Packed.
#include <cstddef>
#include <cstdint>

namespace vz {

#pragma pack(push, 1)

// classificados_: a country's clubs for the continental cups in order of
// precedence (entry 0 = place 1); -1 where there is none. Not saved.
struct classificados_ {
    int32_t times[10];
    int32_t reservado;
};
static_assert(sizeof(classificados_) == 44);
static_assert(offsetof(classificados_, times) == 0);

#pragma pack(pop)

}  // namespace vz
