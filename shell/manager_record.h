#pragma once
// tecnico_: a manager, human or computer, a row of the World's `tecnicos`.
// Saved with the career byte for byte: the layout has no implicit padding, and the
// asserts below pin its size and every offset.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A manager, human or computer (table `tecnicos`). 128 bytes.
struct tecnico_ {
    FixedString<25> nome;     // 0
    uint8_t reservado26[2];   // 26
    int32_t time;             // 28: current club row, -1 none
    int32_t timeanterior;     // 32: previous club row, -1 none
    int32_t divisaooferta;    // 36: division whose clubs make him offers (0 = lowest)
    int32_t pontos;           // 40: ranking points, national list
    int32_t pontosint;        // 44: ranking points, international list
    uint8_t novo;             // 48: new human manager
    uint8_t humano;           // 49
    uint8_t afastado;         // 50: a human removed from the game (kept for the archives)
    uint8_t reservado51;      // 51
    int32_t carencia;         // 52: rounds of grace (5 when he takes a club)
    uint8_t naselecao;        // 56: also coaches a national team
    uint8_t reservado57[3];   // 57
    int32_t pais;             // 60: country id
    uint8_t empregado;        // 64: has a club
    uint8_t reservado65[3];   // 65
    int32_t conquistas[7];    // 68: titles per kind 0..6
    uint8_t reservado96[12];  // 96
    int32_t conquistasdiv2;   // 108
    int32_t conquistasdiv3;   // 112
    int32_t conquistasdiv4;   // 116
    int32_t reservado;        // 120: 0 at creation
    uint8_t reservado124[4];  // 124
};
static_assert(std::is_trivially_copyable_v<tecnico_> && std::is_standard_layout_v<tecnico_>);
static_assert(sizeof(tecnico_) == 128);
static_assert(offsetof(tecnico_, nome) == 0);
static_assert(offsetof(tecnico_, reservado26) == 26);
static_assert(offsetof(tecnico_, time) == 28);
static_assert(offsetof(tecnico_, timeanterior) == 32);
static_assert(offsetof(tecnico_, divisaooferta) == 36);
static_assert(offsetof(tecnico_, pontos) == 40);
static_assert(offsetof(tecnico_, pontosint) == 44);
static_assert(offsetof(tecnico_, novo) == 48);
static_assert(offsetof(tecnico_, humano) == 49);
static_assert(offsetof(tecnico_, afastado) == 50);
static_assert(offsetof(tecnico_, reservado51) == 51);
static_assert(offsetof(tecnico_, carencia) == 52);
static_assert(offsetof(tecnico_, naselecao) == 56);
static_assert(offsetof(tecnico_, reservado57) == 57);
static_assert(offsetof(tecnico_, pais) == 60);
static_assert(offsetof(tecnico_, empregado) == 64);
static_assert(offsetof(tecnico_, reservado65) == 65);
static_assert(offsetof(tecnico_, conquistas) == 68);
static_assert(offsetof(tecnico_, reservado96) == 96);
static_assert(offsetof(tecnico_, conquistasdiv2) == 108);
static_assert(offsetof(tecnico_, conquistasdiv3) == 112);
static_assert(offsetof(tecnico_, conquistasdiv4) == 116);
static_assert(offsetof(tecnico_, reservado) == 120);
static_assert(offsetof(tecnico_, reservado124) == 124);

}  // namespace vz
