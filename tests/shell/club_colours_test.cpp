// The club-colours rule: both colours are stored when either changed; nothing
// happens (and the screen is not refreshed) when both are the club's.
#include <gtest/gtest.h>

#include "shell/club_colours.h"
#include "shell/club_record.h"
#include "shell/world.h"

namespace vz {

TEST(ClubColours, StoresBothWhenEitherChangesAndNothingOtherwise) {
    World w;
    w.times.resize(2);
    w.times[1].cores[0] = 0x0000FF;
    w.times[1].cores[1] = 0xFFFFFF;
    struct Caso {
        int time;
        int32_t principal, secundaria;
        bool muda;
        int32_t fica0, fica1;
    } casos[] = {
        {1, 0x0000FF, 0xFFFFFF, false, 0x0000FF, 0xFFFFFF},  // the club's own colours
        {1, 0x0000FF, 0x000000, true, 0x0000FF, 0x000000},   // only the secondary
        {1, 0x00FF00, 0x000000, true, 0x00FF00, 0x000000},   // only the main one
        {2, 1, 2, false, 0x00FF00, 0x000000},                // not a club row
        {-1, 1, 2, false, 0x00FF00, 0x000000},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(mudacorestime(w, c.time, c.principal, c.secundaria), c.muda) << c.time;
        EXPECT_EQ(w.times[1].cores[0], c.fica0);
        EXPECT_EQ(w.times[1].cores[1], c.fica1);
    }
}

}  // namespace vz
