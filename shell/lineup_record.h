#pragma once
// escalacao_: a club's lineup for the day, a row of the World's `escalacoes`
// (not saved). Packed, every offset checked below.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

#pragma pack(push, 1)

// One club's lineup for the day (table `escalacoes`, not saved).
struct escalacao_ {
    int32_t titulares[11];    // player of slots 1..11 (index 0..10); <= 0 empty; slot 11 is the
                              // goalkeeper's
    int32_t reservados[5];    // cleared when a computer lineup is built; read by nothing
    int32_t reservas[7];      // bench: 0 empty, -1 place used by a substitution
    int32_t posicoes[11];     // position code 1..25 of each slot
    int32_t zonasataque[12];  // attack value of zones 1..12
    int32_t zonasdefesa[12];  // defence value of zones 1..12
    int32_t defesa;           // goalkeeping value
    int32_t forca;            // overall strength: sum of zonasataque
    int32_t forcadefesa;      // sum of zonasdefesa
    uint8_t irregular;        // the lineup breaks a shape rule (never cleared while the row lives)
    uint8_t semleitura;       // a computer lineup whose strengths are still unread (no match today)
    uint8_t reservado2[2];
};
static_assert(std::is_trivially_copyable_v<escalacao_>);
static_assert(sizeof(escalacao_) == 248);
static_assert(offsetof(escalacao_, titulares) == 0);
static_assert(offsetof(escalacao_, reservados) == 44);
static_assert(offsetof(escalacao_, reservas) == 64);
static_assert(offsetof(escalacao_, posicoes) == 92);
static_assert(offsetof(escalacao_, zonasataque) == 136);
static_assert(offsetof(escalacao_, zonasdefesa) == 184);
static_assert(offsetof(escalacao_, defesa) == 232);
static_assert(offsetof(escalacao_, forca) == 236);
static_assert(offsetof(escalacao_, forcadefesa) == 240);
static_assert(offsetof(escalacao_, irregular) == 244);
static_assert(offsetof(escalacao_, semleitura) == 245);

#pragma pack(pop)

}  // namespace vz
