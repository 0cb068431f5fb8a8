#pragma once
// The players' life: growth up to 31 and decline from 32 after every league
// and state-championship round, the division caps on strength, retirement
// with a youth player from the club's juniors in his place, and the death of
// an old player of a human club before a league round.
//
// Growth and decline go through the accumulator `evolucao`, so `forca` moves
// one point at a time; the fractions carry from round to round, from season
// to season and across the change from growth to decline.
#include <string_view>

namespace vz {

struct World;

// One development step for every player of the clubs in play, after a
// national-league round (clubs with a division) or a state-championship
// round (every club); nothing on other kinds.
void evoluijogadores(World& w);
// The close of a day's matches with that step: evoluijogadores, then every
// player in play loses the day's `jogou` mark (those who played read it
// first).
void evoluiefechadia(World& w);
// Growth step of one player (31 or younger).
void evoluijogador(World& w, int jogador);
// Decline step of one player (32 or older).
void envelhece(World& w, int jogador);
// False while the player's division caps his strength (division 2 above 80,
// 3 above 60, 4 above 40, regional above 30).
bool limiteforca(const World& w, int jogador);

// The player leaves his club (club -1) and a youth player generated from him
// takes his place there; returns the new player's row. `nome` (UTF-8, at
// most 20 characters kept) names the youngster, empty keeps the old name;
// `posicao` -1 keeps the old position and characteristics, 0..4 sets a new
// position with characteristics drawn for it. The club's squad counts and
// wage bill are recounted, unless `recontar` is false: a caller that retires
// many players recounts once after the last.
int substitutoaposentado(World& w, int jogador, std::string_view nome, int posicao,
                         bool recontar = true);

// The retirement dialog's "Aposentar": a player of 32 or more retires and a
// junior named `nome` is promoted at `posicao` (his own position keeps his
// characteristics). Returns the new row, or -1 when nothing was done (an
// empty name, a player under 32 or without a club).
int aposentajogador(World& w, int jogador, std::string_view nome, int posicao);

// Before a league round, the first player of the club aged 53 or more for
// whom a draw on 3 gives 1, or older than 60, dies: he leaves the club, and
// the club loses 5 league points. Returns his row, 0 when nobody died.
int falecimento(World& w, int time);

}  // namespace vz
