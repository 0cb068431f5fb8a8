#pragma once
// sumula_: a stored match report, a row of the World's `sumulas`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A stored match report (600 bytes; bytes not listed stay zero).
struct sumula_ {
    int32_t time1;             // 0: home club row
    int32_t time2;             // 4: away club row
    int32_t gols1;             // 8
    int32_t gols2;             // 12
    int32_t renda;             // 16: gate receipts, whole units
    int32_t publico;           // 20: total attendance
    int32_t setores[4];        // 24: geral, arquibancada, cadeiras, camarotes
    uint8_t zero1[8];          // 40
    int32_t tipo;              // 48: competition kind
    int32_t rodada;            // 52
    int32_t turno;             // 56
    int32_t grupo;             // 60: state, country row or continental block
    data_ data;                // 64: date of the match day
    uint8_t penaltis;          // 72: decided on penalties
    uint8_t zero2[3];          // 73
    int32_t golspenaltis[2];   // 76: shoot-out goals of the tie's first and second club
    int32_t jogadores1[11];    // 84: home players on the pitch at the end
    int32_t jogadores2[11];    // 128
    uint8_t zero3[176];        // 172
    int32_t posicoes1[11];     // 348: position codes of the home players
    int32_t posicoes2[11];     // 392
    uint8_t zero4[88];         // 436
    int32_t estatisticas1[6];  // 524: possession, balls won, shots, wrong passes, fouls, completed
                               // passes
    int32_t estatisticas2[6];  // 548
    int32_t estilos[2];        // 572
    int32_t ataques[2];        // 580
    int32_t marcacoes[2];      // 588
    uint8_t zero5[4];          // 596
};
static_assert(sizeof(sumula_) == 600 && std::is_trivially_copyable_v<sumula_>);
static_assert(offsetof(sumula_, tipo) == 48 && offsetof(sumula_, data) == 64);
static_assert(offsetof(sumula_, penaltis) == 72 && offsetof(sumula_, golspenaltis) == 76);
static_assert(offsetof(sumula_, jogadores1) == 84 && offsetof(sumula_, jogadores2) == 128);
static_assert(offsetof(sumula_, posicoes1) == 348 && offsetof(sumula_, posicoes2) == 392);
static_assert(offsetof(sumula_, estatisticas1) == 524 && offsetof(sumula_, estatisticas2) == 548);
static_assert(offsetof(sumula_, estilos) == 572 && offsetof(sumula_, ataques) == 580);
static_assert(offsetof(sumula_, marcacoes) == 588);

}  // namespace vz
