#pragma once
// jogadoravenda_: a transfer-listed player, a row of the World's
// `jogadoresavenda` (never saved; rebuilt after a load).
#include <cstdint>
#include <type_traits>

namespace vz {

// A transfer-listed player (never saved; rebuilt after a load).
struct jogadoravenda_ {
    int32_t jogador;  // 0
    int32_t time;     // 4
    int32_t avenda;   // 8: always 1
};
static_assert(sizeof(jogadoravenda_) == 12 && std::is_trivially_copyable_v<jogadoravenda_>);

}  // namespace vz
