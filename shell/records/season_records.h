#pragma once
// Records of the season: fixtures, knockout slots, state championships, countries, continental qualifiers, calendar days and pairing rounds.
//
// Placeholders of the right size: each record is replaced by its real
// fields (same size, same bytes) by the code that first needs them.
#include <cstdint>
#include <type_traits>

namespace vz {

struct partida_ {
    uint8_t bytes[72];
};
static_assert(sizeof(partida_) == 72 && std::is_trivially_copyable_v<partida_>);

struct chave_ {
    uint8_t bytes[48];
};
static_assert(sizeof(chave_) == 48 && std::is_trivially_copyable_v<chave_>);

struct estadual_ {
    uint8_t bytes[152];
};
static_assert(sizeof(estadual_) == 152 && std::is_trivially_copyable_v<estadual_>);

struct pais_ {
    uint8_t bytes[660];
};
static_assert(sizeof(pais_) == 660 && std::is_trivially_copyable_v<pais_>);

struct classificados_ {
    uint8_t bytes[44];
};
static_assert(sizeof(classificados_) == 44 && std::is_trivially_copyable_v<classificados_>);

struct diacalendario_ {
    uint8_t bytes[24];
};
static_assert(sizeof(diacalendario_) == 24 && std::is_trivially_copyable_v<diacalendario_>);

struct rodadas {
    uint8_t bytes[92];
};
static_assert(sizeof(rodadas) == 92 && std::is_trivially_copyable_v<rodadas>);

}  // namespace vz
