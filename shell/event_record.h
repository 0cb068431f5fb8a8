#pragma once
// lance_: a match event, a row of the World's `lancesrodada` and `lances`.
// Saved with the career byte for byte: packed, every offset checked below.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

#pragma pack(push, 1)

// A match event (tables `lancesrodada` and `lances`, saved in `lances`).
// tipo: 4 goal, 8 own goal, 13 card, 14 free-kick goal, 15 penalty goal,
// 16 missed penalty, 18 injury, 19 substitution, 20 substitution after injury.
struct lance_ {
    int32_t tipo;
    int32_t time;  // the club the event counts for
    int32_t jogador;
    int32_t detalhe;  // card kind / replacement / player coming on, or -1
    int32_t tick;     // the match's engine tick when added
    int32_t jogo;     // jogosrodada slot (today) or sumulas index (archive)
};
static_assert(std::is_trivially_copyable_v<lance_>);
static_assert(sizeof(lance_) == 24);
static_assert(offsetof(lance_, tipo) == 0);
static_assert(offsetof(lance_, time) == 4);
static_assert(offsetof(lance_, jogador) == 8);
static_assert(offsetof(lance_, detalhe) == 12);
static_assert(offsetof(lance_, tick) == 16);
static_assert(offsetof(lance_, jogo) == 20);

#pragma pack(pop)

}  // namespace vz
