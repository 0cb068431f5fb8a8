#pragma once
// colocacao_: a club's season placing, a row of the World's `colocacoes`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// Season placing of a club.
struct colocacao_ {
    int32_t time;       // 0
    int32_t temporada;  // 4
    int32_t tipo;       // 8
    int32_t colocacao;  // 12: placing code by kind
    int32_t divisao;    // 16: division (kind 1), state level (kind 3)
};
static_assert(sizeof(colocacao_) == 20 && std::is_trivially_copyable_v<colocacao_>);
static_assert(offsetof(colocacao_, colocacao) == 12 && offsetof(colocacao_, divisao) == 16);

}  // namespace vz
