#pragma once
// The season calendar: 366 numbered days, each booked for one competition kind.
// It is rebuilt from the season index and the competition switches, never saved.
#include <cstdint>

#include "shell/dates.h"

namespace vz {

struct World;

// Special values of a calendar day's kind besides the competition kinds 0..10.
inline constexpr int32_t kDiaLivre = -1;      // free day
inline constexpr int32_t kDiaReservado = -2;  // kept for a competition switched off
inline constexpr int32_t kDiaVespera = 1001;  // eve of the national-team tournament

void iniciacalendario(World& w);
void montacalendario(World& w);
// Books the kind on the next free day of the weekday (1 = Sunday) at or after
// the last used day; returns the day or -1 when none is left.
int marcadia(World& w, int diasemana, int tipo);
void proximodia(World& w);

bool anocopadomundo(const World& w);
bool anocopaamerica(const World& w);
bool anoeurocopa(const World& w);
// The national-team tournament kind of the season (7, 8 or 9) when its year has
// come and it is switched on, else -2.
int32_t torneiodoano(const World& w);

int32_t amistososhoje(const World& w);
bool amistososdia(const World& w, int d);
bool amistosohumano(const World& w, int d);
bool temamistoso(const World& w, int d, int time);
void cancelaamistosos(World& w, int time);

}  // namespace vz
