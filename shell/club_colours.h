#pragma once
// The club-colours dialog's rule: a human manager gives the club on screen
// two new colours (main and secondary). They become part of the club record,
// and so of the saved career; the club's data file is not touched.
#include <cstdint>

namespace vz {

struct World;

// Stores both colours when either differs from the club's; false (nothing
// changed, the screen needs no refresh) when both are the club's already or
// the row is not a club.
bool mudacorestime(World& w, int time, int32_t principal, int32_t secundaria);

}  // namespace vz
