#pragma once
// Continental group draws (two cups per continent) and the super cup.
#include <vector>

#include "season/placement.h"

namespace vz {

struct World;

// Draws both South American cups (and resets the continental flags and counters).
void sorteiasulamericana(World& w);
// Draws both European cups; always runs right after the South American draw.
void sorteiaeuropa(World& w);
// Removes the club from a draw row: the entries after it move up one place and
// the last becomes -1.
void tiraclassificado(LinhasSorteio& linhas, int linha, int time);
// Appends the super-cup fixtures of both continents.
void jogosrecopa(World& w);

// The country lists of the draws, in row order.
extern const int32_t kPaisesSulAmerica[11];
extern const int32_t kPaisesEuropa[27];

}  // namespace vz
