#pragma once
// temporadatecnico_: a manager's season row, the World's `historicotecnicos`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A manager's season row, key (manager, season, club).
struct temporadatecnico_ {
    int32_t tecnico;    // 0
    int32_t jogos;      // 4
    int32_t vitorias;   // 8
    int32_t derrotas;   // 12
    int32_t pontos;     // 16: ranking points earned
    int32_t titulos;    // 20
    int32_t time;       // 24
    int32_t temporada;  // 28
};
static_assert(sizeof(temporadatecnico_) == 32 && std::is_trivially_copyable_v<temporadatecnico_>);
static_assert(offsetof(temporadatecnico_, time) == 24 &&
              offsetof(temporadatecnico_, temporada) == 28);

}  // namespace vz
