// Golden values of the generator computed independently (Python) from the
// rule seed := seed * 134775813 + 1 mod 2^32, Random(n) = (n * seed) >> 32.
#include <gtest/gtest.h>

#include "shell/random.h"

using namespace vz;

TEST(Gerador, SeedSequenceFromZero) {
    Gerador g;
    g.randseed = 0;
    const uint32_t expected[] = {1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
    for (uint32_t e : expected) EXPECT_EQ(g.proximo(), e);
}

TEST(Gerador, DrawsAreTheHighWordOfTheProduct) {
    Gerador g;
    g.randseed = 12345;
    const int32_t expected[] = {38, 28, 7, 55, 63, 34};
    for (int32_t e : expected) EXPECT_EQ(g.Random(100), e);

    g.randseed = 0xFFFFFFFFu;
    EXPECT_EQ(g.Random(10), 9);
    EXPECT_EQ(g.Random(1000), 201);
    EXPECT_EQ(g.Random(2147483647), 1115652048);
    EXPECT_EQ(g.Random(7), 0);
}

TEST(Gerador, NonPositiveRangeGivesZeroButStillDraws) {
    Gerador a, b;
    a.randseed = b.randseed = 99;
    EXPECT_EQ(a.Random(0), 0);
    EXPECT_EQ(a.Random(-5), 0);
    b.proximo();
    b.proximo();
    EXPECT_EQ(a.randseed, b.randseed);
}

TEST(Gerador, RealDrawAndRange) {
    Gerador g;
    g.randseed = 0;
    EXPECT_DOUBLE_EQ(g.Random(), 1.0 / 4294967296.0);
    g.randseed = 12345;
    EXPECT_EQ(g.RandomRange(10, 110), 48);
    g.randseed = 12345;
    EXPECT_EQ(g.RandomRange(110, 10), 48);
}

namespace {
struct Fixed final : ReseedPolicy {
    bool novaSemente(uint32_t& s) override {
        s = 777;
        return true;
    }
};
}  // namespace

TEST(Gerador, RandomizeFollowsTheProcessPolicy) {
    Gerador g;
    g.randseed = 5;
    g.Randomize();  // default policy: never re-seed
    EXPECT_EQ(g.randseed, 5u);
    Fixed fixed;
    setReseedPolicy(&fixed);
    g.Randomize();
    EXPECT_EQ(g.randseed, 777u);
    setReseedPolicy(nullptr);
    g.randseed = 6;
    g.Randomize();
    EXPECT_EQ(g.randseed, 6u);
}

TEST(Gerador, AdvancingSkipsThatManyDraws) {
    // A million steps from seed 0, computed independently (Python).
    Gerador g;
    g.randseed = 0;
    g.avanca(1000000);
    EXPECT_EQ(g.randseed, 2930247104u);
    // Any count, from any seed, lands where that many proximo() land.
    for (const uint32_t semente : {0u, 1u, 12345u, 0xFFFFFFFFu})
        for (const uint64_t passos : {0u, 1u, 2u, 3u, 7u, 64u, 1000u, 4097u}) {
            Gerador a, b;
            a.randseed = b.randseed = semente;
            a.avanca(passos);
            for (uint64_t i = 0; i < passos; ++i) b.proximo();
            EXPECT_EQ(a.randseed, b.randseed) << semente << " " << passos;
        }
    // The period is 2^32: that many steps come back to the start.
    g.randseed = 99;
    g.avanca(uint64_t{1} << 32);
    EXPECT_EQ(g.randseed, 99u);
}
