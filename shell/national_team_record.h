#pragma once
// selecao_: a national team in play, a row of the World's `selecoes`.
// Saved with the career byte for byte: the layout has no implicit padding, and the
// asserts below pin its size and every offset.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A national team in play (table `selecoes`). 48 bytes. It and its club row
// point at each other: selecao_.time is the club row, and that club row's
// `estado` holds this row's index.
struct selecao_ {
    int32_t pais;             // 0: country id (= number of its file)
    int32_t continente;       // 4: continent code 0..5
    FixedString<30> tecnico;  // 8: coach name
    uint8_t reservado39[1];   // 39
    int32_t nivel;            // 40
    int32_t time;             // 44: club row that plays as this team
};
static_assert(std::is_trivially_copyable_v<selecao_> && std::is_standard_layout_v<selecao_>);
static_assert(sizeof(selecao_) == 48);
static_assert(offsetof(selecao_, pais) == 0);
static_assert(offsetof(selecao_, continente) == 4);
static_assert(offsetof(selecao_, tecnico) == 8);
static_assert(offsetof(selecao_, reservado39) == 39);
static_assert(offsetof(selecao_, nivel) == 40);
static_assert(offsetof(selecao_, time) == 44);

}  // namespace vz
