#pragma once
// emprestimo_: a loan of a player, a row of the World's `emprestimos`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A loan of a player; `jogador` is -1 once it has ended.
struct emprestimo_ {
    int32_t jogador;   // 0
    uint8_t zero1[4];  // 4
    data_ fim;         // 8: end date
    int32_t dono;      // 16: owning club
    uint8_t zero2[4];  // 20
};
static_assert(sizeof(emprestimo_) == 24 && std::is_trivially_copyable_v<emprestimo_>);
static_assert(offsetof(emprestimo_, fim) == 8 && offsetof(emprestimo_, dono) == 16);

}  // namespace vz
