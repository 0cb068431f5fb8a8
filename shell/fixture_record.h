#pragma once
// partida_: a fixture of the season, a row of the World's `partidas`.
// Saved with the career byte for byte: packed, every offset checked below.
#include <cstddef>
#include <cstdint>

#include "shell/basic_types.h"

namespace vz {

#pragma pack(push, 1)

// partida_: one fixture of the season (table `partidas`). The two legs of a tie
// are consecutive records, first leg first.
struct partida_ {
    int32_t time1;  // home club of this leg; -1 until drawn
    int32_t time2;  // away club; -1 until drawn
    int32_t gols1;
    int32_t gols2;
    int32_t golspenaltis[2];  // shoot-out goals of the tie's first and second club
    int32_t tipo;             // competition kind
    int32_t rodada;           // round, phase or leg within the competition
    int32_t turno;            // leg; national cup: the tie's index in its phase; -1 super cup
    int32_t numconfronto;     // national cup: tie number counting down from 31; else -1
    int32_t reservado1;
    uint8_t jogado;  // played
    uint8_t reservado2[3];
    data_ data;       // match date
    int32_t lote;     // instance: country row, state, continental block or super-cup key
    int32_t renda;    // gate receipts
    int32_t publico;  // attendance
    int32_t reservado3;
};
static_assert(sizeof(partida_) == 72);
static_assert(offsetof(partida_, time1) == 0);
static_assert(offsetof(partida_, time2) == 4);
static_assert(offsetof(partida_, gols1) == 8);
static_assert(offsetof(partida_, gols2) == 12);
static_assert(offsetof(partida_, golspenaltis) == 16);
static_assert(offsetof(partida_, tipo) == 24);
static_assert(offsetof(partida_, rodada) == 28);
static_assert(offsetof(partida_, turno) == 32);
static_assert(offsetof(partida_, numconfronto) == 36);
static_assert(offsetof(partida_, reservado1) == 40);
static_assert(offsetof(partida_, jogado) == 44);
static_assert(offsetof(partida_, reservado2) == 45);
static_assert(offsetof(partida_, data) == 48);
static_assert(offsetof(partida_, lote) == 56);
static_assert(offsetof(partida_, renda) == 60);
static_assert(offsetof(partida_, publico) == 64);
static_assert(offsetof(partida_, reservado3) == 68);

#pragma pack(pop)

}  // namespace vz
