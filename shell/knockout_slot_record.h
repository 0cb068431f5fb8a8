#pragma once
// chave_: a knockout slot, a row of the World's `chavesselecoes` and
// `chavesmundial`. Saved with the career byte for byte: packed, every offset checked below.
#include <cstddef>
#include <cstdint>

#include "shell/basic_types.h"

namespace vz {

#pragma pack(push, 1)

// chave_: a knockout slot of the club world cup or of a national-team tournament.
struct chave_ {
    int32_t time1;
    int32_t time2;
    int32_t gols1;
    int32_t gols2;
    uint8_t reservado1[8];
    int32_t vencedor;           // side that went through
    FixedString<17> resultado;  // "2x1", with ";P:4x3" appended after a shoot-out
    uint8_t reservado2[2];
};
static_assert(sizeof(chave_) == 48);
static_assert(offsetof(chave_, time1) == 0);
static_assert(offsetof(chave_, time2) == 4);
static_assert(offsetof(chave_, gols1) == 8);
static_assert(offsetof(chave_, gols2) == 12);
static_assert(offsetof(chave_, reservado1) == 16);
static_assert(offsetof(chave_, vencedor) == 24);
static_assert(offsetof(chave_, resultado) == 28);
static_assert(offsetof(chave_, reservado2) == 46);

#pragma pack(pop)

}  // namespace vz
