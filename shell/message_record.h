#pragma once
// mensagem_: a mailbox message, a row of the World's `mensagens`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A mailbox message.
struct mensagem_ {
    int32_t time;           // 0: recipient club, -1 when detached
    uint8_t zero1[4];       // 4
    data_ data;             // 8: date filed
    int32_t texto;          // 16: body number 1..74
    int32_t remetente;      // 20: sender 1..5
    int32_t assunto;        // 24: subject number 1..19
    int32_t jogador;        // 28
    int32_t jogador2;       // 32: second player, or a club
    int32_t valor;          // 36: whole money units
    uint8_t lida;           // 40: read
    uint8_t multapendente;  // 41: the fine question is still open
    uint8_t zero2[6];       // 42
};
static_assert(sizeof(mensagem_) == 48 && std::is_trivially_copyable_v<mensagem_>);
static_assert(offsetof(mensagem_, data) == 8 && offsetof(mensagem_, texto) == 16);
static_assert(offsetof(mensagem_, valor) == 36 && offsetof(mensagem_, lida) == 40);
static_assert(offsetof(mensagem_, multapendente) == 41);

}  // namespace vz
