#pragma once
// estadoeconomia_: the club economy's working state, the World's `economia`
// (never saved).
#include <cstdint>

namespace vz {

// Working state of the club economy (never saved).
struct estadoeconomia_ {
    // One-shot: the next transfer withholds no termination fine from a human
    // seller (set before a human's sale to a computer club; every transfer
    // clears it).
    bool semmulta = false;
};

}  // namespace vz
