#pragma once
// The engine's own helpers of the lineup strengths.
#include <cstdint>

namespace vz {

// The bits set in x, counted by halves, nibbles and bytes (the library's
// count is a call into the runtime on the processors the game builds for).
inline int contabits(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

struct World;

// Only the irregular flag of forcasetores for the lineup as it is now (the
// zone values are left as they were): for a lineup that goes through a step
// of a change and is computed whole once the change is done, so that the
// flag still records every shape the lineup passed through.
void marcasetores(World& w, int linha);

}  // namespace vz
