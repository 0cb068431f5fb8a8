#pragma once
// Set-up of the season's national-team tournament (World Cup, Copa América,
// Eurocopa): groups, tiers and host; and the strength of players read from the
// national-team files.
#include <cstdint>

namespace vz {

struct World;

void sorteiacopaamerica(World& w);
void sorteiaeurocopa(World& w);
// The common reset and host, then the World Cup draw.
void preparacopadomundo(World& w);
void sorteiacopadomundo(World& w);
// Sets `sede` for the World Cup and returns the host's country id (-1 when the
// edition is beyond the host rule); `listada` tells whether the host has a
// national team in play.
int32_t sedecopadomundo(World& w, bool& listada);
// After the set-up of tournament `tipo` (7, 8, 9): a tournament whose groups
// miss a national team (its file is gone) cannot be played: it is switched
// off and the user told; one whose draw switched it off (silently) stays so.
// True when it can be played. At a new game the calendar and the competition list must then be
// rebuilt; at the rollover they are built after it.
bool verificatorneio(World& w, int tipo);
// Club row of the national team of a country; -1 when there is none.
int32_t selecaodotime(const World& w, int pais);
// The country a national-team row stands for (its own country id when it
// has no `selecoes` row); -1 for a row that is not a club.
int paisdaselecao(const World& w, int time);
// Strength of a national-team player of the given file level.
int32_t forcagerada(World& w, int jogador, int nivel);

// The fixed lists of the unit, by country id.
extern const int32_t kListasCopaAmerica[5][12];
extern const int32_t kPotesEurocopa[3][8];
extern const int32_t kSorteioMundialFixo[8][4];

}  // namespace vz
