#pragma once
// demissaorodada_: a manager change of the current round, a row of the
// World's `demissoesrodada` (never saved).
#include <cstdint>
#include <type_traits>

namespace vz {

// One manager change of the current round (never saved).
struct demissaorodada_ {
    int32_t time;           // 0
    int32_t tecnicoantigo;  // 4
    int32_t tecniconovo;    // 8
    int32_t motivo;         // 12: 0 swap, 1..4 the reason shown
};
static_assert(sizeof(demissaorodada_) == 16 && std::is_trivially_copyable_v<demissaorodada_>);
using demitido_ = demissaorodada_;  // the board review's name for it

}  // namespace vz
