#pragma once
// colocacaoestadual_: a candidate for the regional division, a row of the
// World's `colocacoesestaduais`. Saved with the career as raw bytes; its offsets follow natural
// alignment (int32 on 4 bytes, doubles on 8, the record rounded up to its largest member), and the
// asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A candidate for Brazil's regional division, appended when a state's
// group stage ends: {club, state, place, level, points, goals for, human}.
struct colocacaoestadual_ {
    int32_t time;     // 0
    int32_t estado;   // 4
    int32_t posicao;  // 8: place in its group (1, 2 for the finalists)
    int32_t grupo;    // 12: group level
    int32_t pontos;   // 16
    int32_t golspro;  // 20
    uint8_t humano;   // 24
    uint8_t reservado[3];
};
static_assert(sizeof(colocacaoestadual_) == 28 && std::is_trivially_copyable_v<colocacaoestadual_>);
static_assert(offsetof(colocacaoestadual_, golspro) == 20 &&
              offsetof(colocacaoestadual_, humano) == 24);

}  // namespace vz
