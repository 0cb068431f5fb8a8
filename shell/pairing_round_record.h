#pragma once
// rodadas: a round of a pairing table, a working row of the fixture draws.
#include <cstddef>
#include <cstdint>

namespace vz {

// rodadas: one round of a pairing table (up to ten pairs of positions). A
// working row only.
struct rodadas {
    int32_t jogos[10][2];
    int32_t reservado[3];
};
static_assert(sizeof(rodadas) == 92);
static_assert(offsetof(rodadas, jogos) == 0);

}  // namespace vz
