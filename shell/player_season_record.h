#pragma once
// temporadajogador_: a player's season row, the World's `historicojogadores`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A player's season row, key (player, season, club).
struct temporadajogador_ {
    int32_t jogador;    // 0
    int32_t gols;       // 4
    int32_t amarelos;   // 8
    int32_t vermelhos;  // 12
    int32_t jogos;      // 16
    int32_t contusoes;  // 20
    int32_t temporada;  // 24
    int32_t time;       // 28
};
static_assert(sizeof(temporadajogador_) == 32 && std::is_trivially_copyable_v<temporadajogador_>);
static_assert(offsetof(temporadajogador_, temporada) == 24 &&
              offsetof(temporadajogador_, time) == 28);

}  // namespace vz
