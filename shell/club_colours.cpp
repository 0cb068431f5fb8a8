/*
 * Writes a colour pair into a club's row, checking the row number first because it then indexes
 * the table directly.
 */
#include "shell/club_colours.h"

#include "shell/club_record.h"
#include "shell/world.h"

namespace vz {

bool mudacorestime(World& w, int time, int32_t principal, int32_t secundaria) {
    if (!w.timeValido(time)) return false;
    time_& t = w.times[size_t(time)];
    if (t.cores[0] == principal && t.cores[1] == secundaria) return false;
    t.cores[0] = principal;
    t.cores[1] = secundaria;
    return true;
}

}  // namespace vz
