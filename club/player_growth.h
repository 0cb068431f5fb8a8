#pragma once
// The day's growth of a young player before it joins his accumulator
// (evoluijogadores): every value the single-precision sums can give is
// worked out once, so that a player's growth is read from a table instead of
// a division and a chain of conversions. Not a public header.
namespace vz::crescimento_interno {

// The divisors of the growth: row (states on and format 2, states on and
// format 4, states off and format 2, states off and format 4) times 3 plus
// the club's column (computer club of level 21 or more, of level 19..20,
// any other club).
inline constexpr int kNumDivisores = 12;
inline constexpr int kDivisores[kNumDivisores] = {35, 37, 43, 22, 24, 25, 28, 30, 35, 15, 18, 20};

// The band of the strength's discount: 0 for 71..100, 1 for 51..70, 2 for
// 41..50, 3 for 30..40, 4 for any other strength.
int faixacrescimento(int forca);

// The growth of a day from the table: numerator 0..11 (by age and club
// level), row of kDivisores, played today, top morale, strength.
float crescimentodia(int numerador, int linhadivisor, bool jogou, bool moralalta, int forca);

}  // namespace vz::crescimento_interno
