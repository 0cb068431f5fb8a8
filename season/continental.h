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

// The places of a country's qualifier list (1-based) that the draws put into
// the first and the second continental cup, each cup's switch aside. With
// `campeaoanterior` the South American draw has found last season's
// first-cup champion, who takes the third Ecuadorian place of the first cup.
// `curinga`: place 1 of the country may be a European wildcard, which the
// draw decides. Countries outside the draws' lists get nothing.
struct VagasSorteio {
    std::vector<int> primeira, segunda;
    bool curinga = false;
};
VagasSorteio vagassorteio(int pais, bool campeaoanterior);

// The country lists of the draws, in row order.
extern const int32_t kPaisesSulAmerica[11];
extern const int32_t kPaisesEuropa[27];

}  // namespace vz
