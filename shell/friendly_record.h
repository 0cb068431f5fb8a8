#pragma once
// amistoso_: a booked friendly, a row of the World's `amistosos`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A booked friendly (fields and size given; offsets by natural alignment).
struct amistoso_ {
    int32_t time1;    // 0: home club, -1 after a cancellation
    int32_t time2;    // 4: away club
    uint8_t feito;    // 8: taken into its day's matches
    uint8_t zero[7];  // 9
    data_ data;       // 16: date of the friendly
};
static_assert(sizeof(amistoso_) == 24 && std::is_trivially_copyable_v<amistoso_>);
static_assert(offsetof(amistoso_, feito) == 8 && offsetof(amistoso_, data) == 16);

}  // namespace vz
