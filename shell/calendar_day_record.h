#pragma once
// diacalendario_: a day of the season, a row of the World's `calendario`
// (not saved).
#include <cstddef>
#include <cstdint>

#include "shell/basic_types.h"

namespace vz {

// diacalendario_: a day of the season (table `calendario` [1..366], not saved).
// Laid out with natural alignment: the date sits on an 8-byte boundary.
struct diacalendario_ {
    int32_t dia;  // the day's number, equal to its index
    int32_t reservado1;
    data_ data;    // 1 January of the season's year plus dia - 1
    int32_t tipo;  // competition kind, -1 free, -2 kept, 1001 tournament eve
    int32_t reservado2;
};
static_assert(sizeof(diacalendario_) == 24);
static_assert(offsetof(diacalendario_, dia) == 0);
static_assert(offsetof(diacalendario_, data) == 8);
static_assert(offsetof(diacalendario_, tipo) == 16);

}  // namespace vz
