#pragma once
// pais_: a country whose leagues are played, a row of the World's `paises`.
// Saved with the career byte for byte: packed, every offset checked below.
#include <cstddef>
#include <cstdint>

namespace vz {

#pragma pack(push, 1)

// pais_: a country whose leagues are played.
struct pais_ {
    int32_t divisoes[4][20];  // club rows of divisions 1..4; a division of 10 uses 10 slots
    int32_t pais;             // country id
    int32_t numdivisoes;
    int32_t timesdopais;
    uint8_t comhumano;
    uint8_t reservado1[3];
    int32_t classificacaofinal[4][20];  // each division's table in standing order
    uint8_t mostrarjogos;
    uint8_t reservado2[3];
};
static_assert(sizeof(pais_) == 660);
static_assert(offsetof(pais_, divisoes) == 0);
static_assert(offsetof(pais_, pais) == 320);
static_assert(offsetof(pais_, numdivisoes) == 324);
static_assert(offsetof(pais_, timesdopais) == 328);
static_assert(offsetof(pais_, comhumano) == 332);
static_assert(offsetof(pais_, reservado1) == 333);
static_assert(offsetof(pais_, classificacaofinal) == 336);
static_assert(offsetof(pais_, mostrarjogos) == 656);
static_assert(offsetof(pais_, reservado2) == 657);

#pragma pack(pop)

}  // namespace vz
