#pragma once
// atuacao_ and atuacaoreserva_: a player's match row and a substitution,
// rows of the World's `atuacoes` and `atuacoesreservas`. Saved with the career byte for byte:
// packed, every offset checked below.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

#pragma pack(push, 1)

// A starter's (or replacing substitute's) match row (table `atuacoes`, saved).
struct atuacao_ {
    int32_t sumula;  // report index
    int32_t jogador;
    int32_t posicao;  // the slot's position code
    float nota;       // rating 0..10 in half points
    uint8_t emcampo;  // on the pitch at the end (false when sent off)
    uint8_t reservado[3];
    int32_t time;       // the club of his side
    int32_t grau;       // 0 no card, 1 yellow, 2 red, 3 second yellow
    int32_t contusoes;  // injuries he suffered
};
static_assert(std::is_trivially_copyable_v<atuacao_>);
static_assert(sizeof(atuacao_) == 32);
static_assert(offsetof(atuacao_, sumula) == 0);
static_assert(offsetof(atuacao_, jogador) == 4);
static_assert(offsetof(atuacao_, posicao) == 8);
static_assert(offsetof(atuacao_, nota) == 12);
static_assert(offsetof(atuacao_, emcampo) == 16);
static_assert(offsetof(atuacao_, time) == 20);
static_assert(offsetof(atuacao_, grau) == 24);
static_assert(offsetof(atuacao_, contusoes) == 28);

// One substitution of a match (table `atuacoesreservas`, saved).
struct atuacaoreserva_ {
    int32_t saiu;    // player taken off
    int32_t entrou;  // player coming on
    int32_t tick;
    float nota;  // rating of the player taken off
    int32_t sumula;
    int32_t time;       // the event's club
    int32_t grau;       // card grade of the player taken off
    int32_t contusoes;  // injuries of the player taken off
};
static_assert(std::is_trivially_copyable_v<atuacaoreserva_>);
static_assert(sizeof(atuacaoreserva_) == 32);
static_assert(offsetof(atuacaoreserva_, saiu) == 0);
static_assert(offsetof(atuacaoreserva_, entrou) == 4);
static_assert(offsetof(atuacaoreserva_, tick) == 8);
static_assert(offsetof(atuacaoreserva_, nota) == 12);
static_assert(offsetof(atuacaoreserva_, sumula) == 16);
static_assert(offsetof(atuacaoreserva_, time) == 20);
static_assert(offsetof(atuacaoreserva_, grau) == 24);
static_assert(offsetof(atuacaoreserva_, contusoes) == 28);

#pragma pack(pop)

}  // namespace vz
