#pragma once
// The value types shared by every record.
#include <cstdint>

#include "shell/fixed_string.h"
#include "shell/indexed_array.h"

namespace vz {

// Money inside club and player records: the amount times 10 000 (four implied
// decimals). Offers, finance lines and log entries elsewhere are whole units
// in int32.
using moeda = int64_t;
inline constexpr int64_t kMoedaEscala = 10000;

// Whole money units to moeda, and moeda to whole units (cut towards zero).
constexpr moeda paraMoeda(int64_t unidades) { return unidades * kMoedaEscala; }
constexpr int64_t unidadesMoeda(moeda m) { return m / kMoedaEscala; }

// Dates: days since 30 December 1899, whole days for calendar dates.
using data_ = double;

// The competition kind, `tipocampeonato`: 0 friendly, 1 national league,
// 2 national cup, 3 state championship, 4 first continental cup, 5 club world
// cup, 6 second continental cup, 7 World Cup, 8 Copa América, 9 Euro,
// 10 super cup. It indexes the per-kind arrays of the player and club records.
inline constexpr int kNumTiposCampeonato = 11;

// "None" in every row-index field.
inline constexpr int kNenhum = -1;

// Brazil's country id (`pais`): its clubs play the state championships and
// the regional fourth division, its referees are the domestic ones.
inline constexpr int kPaisBrasil = 29;

// The Brazilian states (`estado`), 0..26.
inline constexpr int kUltimoEstado = 26;

}  // namespace vz
