#pragma once
// resultado_: a row of the results archive, the World's `resultados`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A row of the results archive (every match of kinds 0..6 and 10 ever played).
struct resultado_ {
    int32_t time1;      // 0
    int32_t time2;      // 4
    int32_t gols1;      // 8
    int32_t gols2;      // 12
    int32_t temporada;  // 16
    int32_t tipo;       // 20
};
static_assert(sizeof(resultado_) == 24 && std::is_trivially_copyable_v<resultado_>);
static_assert(offsetof(resultado_, temporada) == 16 && offsetof(resultado_, tipo) == 20);

}  // namespace vz
