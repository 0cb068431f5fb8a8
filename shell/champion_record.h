#pragma once
// campeao_: a champion by kind, a row of the World's `campeoes`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// Champions by kind.
struct campeao_ {
    int32_t temporada;  // 0
    int32_t tipo;       // 4: competition kind
    int32_t time;       // 8: club row (country id for kinds 7..9)
    int32_t tecnico;    // 12
    int32_t divisao;    // 16: division (kind 1), state (kind 3), else -1
    int32_t colocacao;  // 20: 1 or 2
    int32_t pais;       // 24: country, or continental block for kinds 4 and 6
};
static_assert(sizeof(campeao_) == 28 && std::is_trivially_copyable_v<campeao_>);
static_assert(offsetof(campeao_, divisao) == 16 && offsetof(campeao_, pais) == 24);

}  // namespace vz
