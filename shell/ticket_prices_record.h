#pragma once
// precoingresso_: the reference ticket prices of the World's `precoingresso`,
// saved with the career as its 80 bytes.
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// Reference ticket prices by economy class 0..4 (0 = no division) and stadium
// sector 1..4 (geral, arquibancada, cadeiras, camarotes). 80 bytes, saved.
using precoingresso_ = IndexedArray<IndexedArray<int32_t, 1, 4>, 0, 4>;
static_assert(sizeof(precoingresso_) == 80 && std::is_trivially_copyable_v<precoingresso_>);

}  // namespace vz
