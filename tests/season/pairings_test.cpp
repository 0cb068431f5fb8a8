/*
 * Checks the four fixed pairing tables, for 20, 10, 6 and 4 clubs, which turn round, leg and match
 * into a home and an away place. One test proves the round-robin rules for each table by gathering
 * pairs in sets. The others compare chosen rows literally, since a table could keep those rules
 * and still list its matches in another order. The last test covers legs other than 1 and
 * arguments outside the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "season/pairings.h"

using vz::Confronto;

namespace {

using Tabela = Confronto (*)(int, int, int);

struct Caso {
    const char* nome;
    Tabela f;
    int clubes;
};

const Caso kTabelas[] = {
    {"20", vz::confrontos20, 20},
    {"10", vz::confrontos10, 10},
    {"6", vz::confrontos6, 6},
    {"4", vz::confrontos4, 4},
};

TEST(Pairings, EachClubOncePerRoundEachPairOncePerLegSecondLegSwapped) {
    for (const Caso& c : kTabelas) {
        SCOPED_TRACE(c.nome);
        const int n = c.clubes;
        std::set<std::pair<int, int>> pares;   // unordered pairs of leg 1
        std::set<std::pair<int, int>> mandos;  // ordered (home, away) over both legs
        // With n clubs, n even, a leg takes n - 1 rounds of n / 2 matches: 19 rounds of 10 for 20
        // clubs.
        for (int r = 1; r <= n - 1; ++r) {
            std::set<int> vistos;
            for (int m = 1; m <= n / 2; ++m) {
                const Confronto a = c.f(r, 1, m);
                const Confronto b = c.f(r, 2, m);
                ASSERT_GE(a.casa, 1);
                ASSERT_LE(a.casa, n);
                ASSERT_GE(a.fora, 1);
                ASSERT_LE(a.fora, n);
                EXPECT_NE(a.casa, a.fora);
                // insert reports false for a value already in the set, so a club drawn twice in
                // one round fails at the match that repeats it.
                EXPECT_TRUE(vistos.insert(a.casa).second);
                EXPECT_TRUE(vistos.insert(a.fora).second);
                // The second leg keeps round and match number and only swaps home and away.
                EXPECT_EQ(b, (Confronto{a.fora, a.casa}));
                // Sorting the two places makes 3-8 and 8-3 the same entry, so a pair that meets
                // twice within leg 1 is caught even with home and away reversed.
                EXPECT_TRUE(
                    pares.insert({std::min(a.casa, a.fora), std::max(a.casa, a.fora)}).second);
                EXPECT_TRUE(mandos.insert({a.casa, a.fora}).second);
                EXPECT_TRUE(mandos.insert({b.casa, b.fora}).second);
            }
            EXPECT_EQ(static_cast<int>(vistos.size()), n);
        }
        // The inserts rule out repeats and these totals rule out gaps. For 20 clubs there are 190
        // pairs, each played both ways, which gives 380 ordered ones.
        EXPECT_EQ(static_cast<int>(pares.size()), n * (n - 1) / 2);
        EXPECT_EQ(static_cast<int>(mandos.size()), n * (n - 1));
    }
}

// Collects one first-leg round in match order. The vector comparison then checks the order of
// matches and the home side as well as who meets whom.
std::vector<Confronto> rodada(Tabela f, int n, int r) {
    std::vector<Confronto> v;
    for (int m = 1; m <= n / 2; ++m) v.push_back(f(r, 1, m));
    return v;
}

TEST(Pairings, CheckRows) {
    using V = std::vector<Confronto>;
    // The 6-club table in full.
    const V seis[5] = {
        {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
        {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}},
    };
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(rodada(vz::confrontos6, 6, r), seis[r - 1]) << "round " << r;

    // The rows for 10 and 20 clubs follow the pattern of the 6-club table, with sums that repeat
    // every 9 or 19. Round 2 for 10 clubs has 7 + 5 = 12 and 1 + 2 = 3.
    EXPECT_EQ(rodada(vz::confrontos10, 10, 1), (V{{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}));
    EXPECT_EQ(rodada(vz::confrontos10, 10, 2), (V{{10, 6}, {7, 5}, {8, 4}, {9, 3}, {1, 2}}));
    EXPECT_EQ(rodada(vz::confrontos10, 10, 9), (V{{5, 10}, {6, 4}, {7, 3}, {8, 2}, {9, 1}}));

    EXPECT_EQ(rodada(vz::confrontos20, 20, 1), (V{{1, 20},
                                                  {2, 19},
                                                  {3, 18},
                                                  {4, 17},
                                                  {5, 16},
                                                  {6, 15},
                                                  {7, 14},
                                                  {8, 13},
                                                  {9, 12},
                                                  {10, 11}}));
    EXPECT_EQ(rodada(vz::confrontos20, 20, 2), (V{{20, 11},
                                                  {12, 10},
                                                  {13, 9},
                                                  {14, 8},
                                                  {15, 7},
                                                  {16, 6},
                                                  {17, 5},
                                                  {18, 4},
                                                  {19, 3},
                                                  {1, 2}}));
    EXPECT_EQ(rodada(vz::confrontos20, 20, 19), (V{{10, 20},
                                                   {11, 9},
                                                   {12, 8},
                                                   {13, 7},
                                                   {14, 6},
                                                   {15, 5},
                                                   {16, 4},
                                                   {17, 3},
                                                   {18, 2},
                                                   {19, 1}}));

    // The 4-club table has its own order: round 1 is 1-2 and 3-4, not first against last.
    const V quatro[3] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {2, 3}}};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(rodada(vz::confrontos4, 4, r), quatro[r - 1]);
}

TEST(Pairings, LegsAndEdgeArguments) {
    EXPECT_EQ(vz::confrontos4(3, 1, 1), (Confronto{4, 1}));
    EXPECT_EQ(vz::confrontos4(3, 2, 1), (Confronto{1, 4}));
    EXPECT_EQ(vz::confrontos20(2, 1, 10), (Confronto{1, 2}));
    EXPECT_EQ(vz::confrontos20(2, 2, 10), (Confronto{2, 1}));
    EXPECT_EQ(vz::confrontos6(5, 1, 3), (Confronto{5, 1}));
    // Any leg other than 1 swaps.
    EXPECT_EQ(vz::confrontos6(5, 0, 3), (Confronto{1, 5}));
    // Leg 7 counts as a swap too: match 2 of round 1 is 3-4 and comes back as 4-3.
    EXPECT_EQ(vz::confrontos4(1, 7, 2), (Confronto{4, 3}));
    // Out of range: no pair.
    EXPECT_EQ(vz::confrontos20(20, 1, 1), (Confronto{0, 0}));
    EXPECT_EQ(vz::confrontos4(1, 1, 3), (Confronto{0, 0}));
    EXPECT_EQ(vz::confrontos10(0, 1, 1), (Confronto{0, 0}));
}

}  // namespace
