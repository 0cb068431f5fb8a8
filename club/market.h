#pragma once
// The computer clubs' transfer market. At every season change one market
// round (`transferenciasia`): clubs, strongest reputation first, buy the
// players other clubs can spare that fit their level, continent and needs,
// then a second pass fills the positions still below a minimum. During the
// season the day loop tries a few random sales (`transferenciaaleatoria`).
// Human clubs never buy or sell here; every deal is a `transferejogador` at
// the player's value, with no cash test.

namespace vz {

struct World;

// One market round among the computer clubs (after the new season's values
// and salaries are set).
void transferenciasia(World& w);

// One random in-season transfer between two computer clubs of similar
// reputation; finding no pair is not an error. The search starts at the
// first club of country id `pais`, or with -1 of a country drawn from the
// country table (club 0 with fewer than two countries).
void transferenciaaleatoria(World& w, int pais = -1);

// First position 0..4 where the club has fewer players than the market's
// minimum (2, 3, 3, 5, 3), else -1.
int posicaocarente(const World& w, int time);
// First position where the club has more players than the maximum of its
// reputation, else -1.
int posicaoexcedente(const World& w, int time);

}  // namespace vz
