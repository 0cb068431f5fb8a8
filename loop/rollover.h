#pragma once
// The season rollover: the final tables become next season's divisions
// (promotion, relegation and two entrants from outside the leagues in every
// country), the season's counters and lists are reset, players are revalued,
// paid, aged and retired (computer clubs' veterans make way for youth
// players), the computer clubs trade, the state championships get their new
// levels, the year's national-team tournament is drawn, and the new calendar,
// fixtures and draws are built before the clubs get their money.
//
// It runs once per season, when the season summary is created; the current
// day is still the old one (the new season starts with iniciatemporada).
namespace vz {

struct World;

void novatemporada(World& w);

// Promotion, relegation and the two entrants of one country (its row in
// w.paises); the new divisions replace the final tables.
void sobedesce(World& w, int linhapais);
// The state championships' levels for the new season: each level's last and
// the winner of the level below (or the first club waiting) change places,
// the rows are stirred, and every club is told its row.
void montaestaduais(World& w);
// The clubs' money for the new season: computer clubs start from a base by
// division, human clubs receive their sponsorship.
void premiostemporada(World& w);

// Retirement of a computer club's player at his new age (after the
// birthday) and position: true when he retires. Draws Random(100) below 49.
bool aposentaveterano(World& w, int idade, int posicao);

}  // namespace vz
