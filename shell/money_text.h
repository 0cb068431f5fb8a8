#pragma once
// Texts of money and numbers shown on every screen (UTF-8). Money is in
// whole units here (divide moeda by 10 000 first).
#include <cstdint>
#include <string>

namespace vz {

// Money in short words: "0 mil", "12 mil", "1 milhão 234 mil",
// "2 milhões " (a round million keeps the blank before the cut "000 mil").
std::string formatadinheiro(int32_t valor);
// Money in thousands: "10 k", "1 234 k"; below 10 000, negatives and values
// of a billion and more give the plain digits.
std::string formatadinheirok(int32_t valor);
// The number with a blank between groups of three digits ("1 234 567",
// "-1 234"), the pattern "# ### ### ##0". Screens show money as "$" + this.
std::string formatanumero(int32_t valor);
// The number with blanks between groups of three, built by ranges: values
// from -999 to -1 and beyond 99 999 999 (or below -9 999 999) give the plain
// digits.
std::string formatamilhar(int32_t valor);
// Match minute of a tick of the round clock: ticks 1..92 are the first half,
// from 93 the second; tick 1 shows 1, otherwise half the tick within its half,
// rounded half to even.
int32_t minutojogo(int32_t tick);

}  // namespace vz
