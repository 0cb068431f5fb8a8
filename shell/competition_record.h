#pragma once
// campeonato_: an entry of the competition list, the World's `campeonatos`.
// Saved with the career byte for byte: the layout has no implicit padding, and the
// asserts below pin its size and every offset.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// An entry of the competition list (table `campeonatos`; entry 0 is the
// friendly {0, -1, -1}). 12 bytes. `pais`: country id for kinds 1 and 2,
// state id 0..26 for kind 3, else -1. `divisao`: division 1..4 for kind 1,
// level 1.. for kind 3, continent for kinds 4, 6 and 10 (0 Europe,
// 1 South America), else -1.
struct campeonato_ {
    int32_t tipo;     // 0
    int32_t pais;     // 4
    int32_t divisao;  // 8

    friend bool operator==(const campeonato_&, const campeonato_&) = default;
};
static_assert(std::is_trivially_copyable_v<campeonato_> && std::is_standard_layout_v<campeonato_>);
static_assert(sizeof(campeonato_) == 12);
static_assert(offsetof(campeonato_, tipo) == 0);
static_assert(offsetof(campeonato_, pais) == 4);
static_assert(offsetof(campeonato_, divisao) == 8);

}  // namespace vz
