/*
 * Checks arredonda against a table of exact ties and near-ties of both signs.
 */
#include <gtest/gtest.h>

#include "shell/rounding.h"

using namespace vz;

TEST(Arredonda, HalvesGoToTheEvenNeighbour) {
    // The last input, 1e10 + 0.5, is exact in a double, so it is a true tie, and its result needs
    // more than 32 bits.
    const struct {
        double x;
        int64_t r;
    } cases[] = {{2.5, 2},    {3.5, 4},
                 {0.5, 0},    {1.5, 2},
                 {-0.5, 0},   {-1.5, -2},
                 {-2.5, -2},  {2.4999, 2},
                 {2.5001, 3}, {-2.6, -3},
                 {0.0, 0},    {7.0, 7},
                 {45.5, 46},  {1e10 + 0.5, 10000000000}};
    for (const auto& c : cases) EXPECT_EQ(arredonda(c.x), c.r) << c.x;
}
