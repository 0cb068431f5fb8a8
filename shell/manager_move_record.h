#pragma once
// trocatecnico_: a row of the manager-move log, the World's `trocastecnicos`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// The manager-move log.
struct trocatecnico_ {
    int32_t tecnico;    // 0
    int32_t temporada;  // 4
    int32_t time;       // 8
};
static_assert(sizeof(trocatecnico_) == 12 && std::is_trivially_copyable_v<trocatecnico_>);
static_assert(offsetof(trocatecnico_, time) == 8);

}  // namespace vz
