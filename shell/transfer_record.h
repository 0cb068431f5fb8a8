#pragma once
// transferencia_: a row of the transfer log, the World's
// `historicotransferencias`. Saved with the career as raw bytes; its offsets follow natural
// alignment (int32 on 4 bytes, doubles on 8, the record rounded up to its largest member), and the
// asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// The transfer log.
struct transferencia_ {
    int32_t jogador;   // 0
    uint8_t zero1[4];  // 4
    data_ data;        // 8: date of the move
    int32_t de;        // 16: club left
    int32_t para;      // 20: club joined
    int32_t valor;     // 24: fee in whole units, 0 for a loan move
    uint8_t zero2[4];  // 28
};
static_assert(sizeof(transferencia_) == 32 && std::is_trivially_copyable_v<transferencia_>);
static_assert(offsetof(transferencia_, data) == 8 && offsetof(transferencia_, de) == 16);
static_assert(offsetof(transferencia_, para) == 20 && offsetof(transferencia_, valor) == 24);

}  // namespace vz
