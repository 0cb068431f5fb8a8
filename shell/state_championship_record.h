#pragma once
// estadual_: a Brazilian state championship, a row of the World's `estaduais`.
// Saved with the career byte for byte: packed, every offset checked below.
#include <cstddef>
#include <cstdint>

namespace vz {

#pragma pack(push, 1)

// estadual_: one of the 27 Brazilian state championships.
struct estadual_ {
    int32_t grupos[5][6];  // row r (level r + 1) of six club rows; -1 empty
    int32_t numgrupos;     // levels played, 0..4; 0 = no championship
    int32_t golsfinal[4];  // final: winner, runner-up goals in leg 1, then leg 2
    int32_t finalistas[2];
    uint8_t comhumano;
    uint8_t ativo;
    uint8_t encerrado;  // the state's round of the day has been played
    uint8_t reservado;
};
static_assert(sizeof(estadual_) == 152);
static_assert(offsetof(estadual_, grupos) == 0);
static_assert(offsetof(estadual_, numgrupos) == 120);
static_assert(offsetof(estadual_, golsfinal) == 124);
static_assert(offsetof(estadual_, finalistas) == 140);
static_assert(offsetof(estadual_, comhumano) == 148);
static_assert(offsetof(estadual_, ativo) == 149);
static_assert(offsetof(estadual_, encerrado) == 150);
static_assert(offsetof(estadual_, reservado) == 151);

#pragma pack(pop)

}  // namespace vz
