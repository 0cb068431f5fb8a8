#pragma once
// The national cup draw: chooses a country's first-phase entrants and writes
// them into its first-phase ties.
namespace vz {

struct World;

void sorteiacopanacional(World& w, int linhapais);

}  // namespace vz
