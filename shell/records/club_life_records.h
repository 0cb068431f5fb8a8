#pragma once
// Records of club life: mailbox, friendlies, call-ups, stadium works, loans, kept lineups, invitations and the working rows of the round's manager changes and of the transfer list.
//
// Placeholders of the right size: each record is replaced by its real
// fields (same size, same bytes) by the code that first needs them.
#include <cstdint>
#include <type_traits>

namespace vz {

struct mensagem_ {
    uint8_t bytes[48];
};
static_assert(sizeof(mensagem_) == 48 && std::is_trivially_copyable_v<mensagem_>);

struct amistoso_ {
    uint8_t bytes[24];
};
static_assert(sizeof(amistoso_) == 24 && std::is_trivially_copyable_v<amistoso_>);

struct convocado_ {
    uint8_t bytes[8];
};
static_assert(sizeof(convocado_) == 8 && std::is_trivially_copyable_v<convocado_>);

struct obra_ {
    uint8_t bytes[40];
};
static_assert(sizeof(obra_) == 40 && std::is_trivially_copyable_v<obra_>);

struct emprestimo_ {
    uint8_t bytes[24];
};
static_assert(sizeof(emprestimo_) == 24 && std::is_trivially_copyable_v<emprestimo_>);

struct escalacaoguardada_ {
    uint8_t bytes[120];
};
static_assert(sizeof(escalacaoguardada_) == 120 && std::is_trivially_copyable_v<escalacaoguardada_>);

struct convite_ {
    uint8_t bytes[8];
};
static_assert(sizeof(convite_) == 8 && std::is_trivially_copyable_v<convite_>);

struct demissaorodada_ {
    uint8_t bytes[16];
};
static_assert(sizeof(demissaorodada_) == 16 && std::is_trivially_copyable_v<demissaorodada_>);

struct jogadoravenda_ {
    uint8_t bytes[12];
};
static_assert(sizeof(jogadoravenda_) == 12 && std::is_trivially_copyable_v<jogadoravenda_>);

}  // namespace vz
