#pragma once
// Set-up of the Brazilian state championships at a new game.
namespace vz {

struct World;

// Counts each state's Brazilian clubs, decides its levels (groups of six) and
// deals the clubs into them by strength.
void sorteiaestaduais(World& w);
// At least 32 clubs of the played levels of the active states have no
// national division.
bool temtimesestaduais(const World& w);

}  // namespace vz
