#pragma once
// Records of club life: mailbox, friendlies, call-ups, stadium works, loans,
// kept lineups, invitations and the working rows of the round's manager
// changes and of the transfer list. The first seven are saved with the career
// as raw bytes.
//
// Where a record is given only as its fields in order and its size, the
// offsets follow natural alignment (int32 on 4 bytes, doubles on 8, bytes
// anywhere, the record rounded up to its largest member), which gives
// exactly the stated size; the asserts below pin them.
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

// A booked friendly (fields and size given; offsets by natural alignment).
struct amistoso_ {
    int32_t time1;    // 0: home club, -1 after a cancellation
    int32_t time2;    // 4: away club
    uint8_t feito;    // 8: taken into its day's matches
    uint8_t zero[7];  // 9
    data_ data;       // 16: date of the friendly
};
static_assert(sizeof(amistoso_) == 24 && std::is_trivially_copyable_v<amistoso_>);
static_assert(offsetof(amistoso_, feito) == 8 && offsetof(amistoso_, data) == 16);

// A called-up player and the club he returns to.
struct convocado_ {
    int32_t jogador;     // 0
    int32_t timeorigem;  // 4
};
static_assert(sizeof(convocado_) == 8 && std::is_trivially_copyable_v<convocado_>);

// Stadium works under way (fields and size given; offsets by natural alignment).
struct obra_ {
    int32_t time;         // 0: club that builds
    uint8_t zero1[4];     // 4
    data_ fim;            // 8: day the works are complete
    int32_t assentos[4];  // 16: seats added to sectors 1..4
    uint8_t pendente;     // 32: seats not yet added to the stadium
    uint8_t zero2[7];     // 33
};
static_assert(sizeof(obra_) == 40 && std::is_trivially_copyable_v<obra_>);
static_assert(offsetof(obra_, fim) == 8 && offsetof(obra_, assentos) == 16 &&
              offsetof(obra_, pendente) == 32);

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

// A club's kept lineup (at most one row per club).
struct escalacaoguardada_ {
    int32_t time;               // 0
    int32_t codigosvaga[11];    // 4: position codes of slots 1..11
    int32_t jogadoresvaga[18];  // 48: players of slots 1..18 (0 or less: empty)
};
static_assert(sizeof(escalacaoguardada_) == 120 &&
              std::is_trivially_copyable_v<escalacaoguardada_>);
static_assert(offsetof(escalacaoguardada_, jogadoresvaga) == 48);
using escalacaosalva_ = escalacaoguardada_;  // the lineup screen's name for it

// A pending re-invitation of a dismissed human manager.
struct convite_ {
    int32_t tecnico;  // 0
    int32_t time;     // 4: the club he left
};
static_assert(sizeof(convite_) == 8 && std::is_trivially_copyable_v<convite_>);

// One manager change of the current round (never saved).
struct demissaorodada_ {
    int32_t time;           // 0
    int32_t tecnicoantigo;  // 4
    int32_t tecniconovo;    // 8
    int32_t motivo;         // 12: 0 swap, 1..4 the reason shown
};
static_assert(sizeof(demissaorodada_) == 16 && std::is_trivially_copyable_v<demissaorodada_>);
using demitido_ = demissaorodada_;  // the board review's name for it

// Working state of the club economy (never saved).
struct estadoeconomia_ {
    // One-shot: the next transfer withholds no termination fine from a human
    // seller (set before a human's sale to a computer club; every transfer
    // clears it).
    bool semmulta = false;
};

// A transfer-listed player (never saved; rebuilt after a load).
struct jogadoravenda_ {
    int32_t jogador;  // 0
    int32_t time;     // 4
    int32_t avenda;   // 8: always 1
};
static_assert(sizeof(jogadoravenda_) == 12 && std::is_trivially_copyable_v<jogadoravenda_>);

}  // namespace vz
