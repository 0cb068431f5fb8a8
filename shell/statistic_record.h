#pragma once
// estatistica_: a player's goals or games in one competition, a row of the
// World's `estatgols` and `estatjogos`. Saved with the career as raw bytes; its offsets follow
// natural alignment (int32 on 4 bytes, doubles on 8, the record rounded up to its largest member),
// and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// Goals (`estatgols`) or games (`estatjogos`) of a player in one competition.
struct estatistica_ {
    int32_t jogador;     // 0
    int32_t total;       // 4
    int32_t campeonato;  // 8: competition index
    int32_t time;        // 12: club when the first goal or game was recorded
};
static_assert(sizeof(estatistica_) == 16 && std::is_trivially_copyable_v<estatistica_>);
static_assert(offsetof(estatistica_, campeonato) == 8 && offsetof(estatistica_, time) == 12);

}  // namespace vz
