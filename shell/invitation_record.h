#pragma once
// convite_: a pending re-invitation, a row of the World's `convites`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstdint>
#include <type_traits>

namespace vz {

// A pending re-invitation of a dismissed human manager.
struct convite_ {
    int32_t tecnico;  // 0
    int32_t time;     // 4: the club he left
};
static_assert(sizeof(convite_) == 8 && std::is_trivially_copyable_v<convite_>);

}  // namespace vz
