#pragma once
// Records of the match day: lineups, the matches of the day, match events and players' match rows.
//
// Placeholders of the right size: each record is replaced by its real
// fields (same size, same bytes) by the code that first needs them.
#include <cstdint>
#include <type_traits>

namespace vz {

struct escalacao_ {
    uint8_t bytes[248];
};
static_assert(sizeof(escalacao_) == 248 && std::is_trivially_copyable_v<escalacao_>);

struct jogos {
    uint8_t bytes[432];
};
static_assert(sizeof(jogos) == 432 && std::is_trivially_copyable_v<jogos>);

struct lance_ {
    uint8_t bytes[24];
};
static_assert(sizeof(lance_) == 24 && std::is_trivially_copyable_v<lance_>);

struct atuacao_ {
    uint8_t bytes[32];
};
static_assert(sizeof(atuacao_) == 32 && std::is_trivially_copyable_v<atuacao_>);

struct atuacaoreserva_ {
    uint8_t bytes[32];
};
static_assert(sizeof(atuacaoreserva_) == 32 && std::is_trivially_copyable_v<atuacaoreserva_>);

}  // namespace vz
