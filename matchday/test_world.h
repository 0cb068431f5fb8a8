#pragma once
// A small generated world for the engine harness, the benchmarks and the
// tests: computer clubs of chosen strengths with complete squads, all in one
// league division, and a helper that plays one batch of matches between them.
#include <cstdint>
#include <vector>

namespace vz {

struct World;

// Builds clubs 0..n-1 (n = forcas.size()) with 22 players each whose
// strengths lie around forcas[club]; the generator gets the seed.
void criamundoteste(World& w, const std::vector<int>& forcas, uint32_t semente);
// Rests every player (energy 100, no cards or suspensions), gives every club
// its computer lineup, pairs club 2k (home) with 2k+1 and plays the batch
// without display.
void jogarodadateste(World& w);
// The same set-up without playing: the batch is ready for kick-off.
void preparabatchteste(World& w);

}  // namespace vz
