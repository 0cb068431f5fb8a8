#pragma once
// The players in play: the rows of `jogadores` that the day's work reads
// (World::emjogo). A loop over the players that skips those without a club
// or a national team walks this list instead of the whole table, which keeps
// every retired and dead player's row for the archives.
#include <cstdint>
#include <vector>

namespace vz {

struct World;

// The rows of the players in play, ascending: those appended since the last
// use are added, and the list is made again after a retirement, a death or
// a load. Only a player who leaves the game for good leaves it, so a loop may
// skip every row not in it when it acts only on players with a club or a
// national team (club -1 is the only club of a row outside it).
const std::vector<int32_t>& jogadoresemjogo(World& w);
// The same list for a reader that changes nothing in the career: the list is
// a cache of the table (never saved), brought up to date as it is read.
const std::vector<int32_t>& jogadoresemjogo(const World& w);

// A player left the game for good (retired or died): his row leaves the list
// at its next use.
void saiudojogo(World& w);

}  // namespace vz
