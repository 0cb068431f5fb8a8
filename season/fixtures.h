#pragma once
// The season's fixture list (`partidas`): appending, searching and generating
// every competition's fixtures with dates taken from the calendar.
#include <cstdint>
#include <vector>

namespace vz {

struct World;

// Sets the list's length to n and fills record n (1-based, the last one).
void gravajogo(World& w, int n, int time1, int time2, int rodada, int tipo, int lote, int turno,
               int numconfronto);
void addjogo(World& w, int time1, int time2, int rodada, int tipo, int lote, int turno,
             int numconfronto, double data);
// First record matching lote, tipo and rodada; -1 when none.
int32_t achajogo(const World& w, int lote, int tipo, int rodada);
// First record dated `data` that has the club on either side; -1 when none.
int32_t achajogodia(const World& w, int time, double data);
// The records dated `data`, ascending (kept by an index of the list, valid
// until the list changes).
const std::vector<int32_t>& partidasnadata(const World& w, double data);

// The dates of every calendar day booked for the kind, in day order.
std::vector<double> datastipo(const World& w, int tipo);

// Number of national-cup entrants of a country row (32 or 16).
int entrantescopa(const World& w, int linhapais);

// Builds the fixtures of one competition instance: arg is the country row for
// kinds 1 and 2, the state index for kind 3, ignored for kinds 4 and 6.
void geratabela(World& w, int tipo, int arg);
// League fixtures of the country's fourth division of 20 clubs.
void geraquartadivisao(World& w, int linhapais);

}  // namespace vz
