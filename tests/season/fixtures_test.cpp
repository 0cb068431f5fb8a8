/*
 * Checks the fixture generators and the searches over the list they fill, on small worlds built
 * for each test. A test sets the season and format, prepares the calendar, adds countries, groups
 * or clubs, runs a generator and then reads the world's partidas by position. The order of that
 * list is therefore part of what is checked, not just its contents. Expected dates come from
 * datastipo and expected league pairs from the pairing tables, so the tests tie calendar, pairings
 * and fixtures together. One long test compares the searches with plain scans after each change to
 * the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/pairings.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

TEST(Fixtures, LeagueOfThreeDivisionsOfTwenty) {
    auto w = vzt::mundo(2, 2);
    vzt::ligatudo(*w);
    vz::iniciacalendario(*w);
    const int linha = vzt::novopais(*w, 29, 3, 20);
    vz::geratabela(*w, 1, linha);
    // 2 legs x 19 rounds x 3 divisions x 10 matches = 1140, while the divisions share the same 38
    // days.
    ASSERT_EQ(w->partidas.size(), 1140u);
    const auto d = vz::datastipo(*w, 1);
    ASSERT_EQ(d.size(), 38u);
    // The index i runs on through all four loops, so the nesting itself states the required order:
    // leg, round, division, match. Leg 1, round 1, division 2, match 1 must therefore be record
    // 10.
    size_t i = 0;
    for (int turno = 1; turno <= 2; ++turno)
        for (int r = 1; r <= 19; ++r)
            for (int div = 1; div <= 3; ++div)
                for (int m = 1; m <= 10; ++m, ++i) {
                    const vz::partida_& p = w->partidas[i];
                    const vz::Confronto c = vz::confrontos20(r, turno, m);
                    // Pairing tables count places from 1 and the club arrays from 0, hence the - 1
                    // on division and place.
                    ASSERT_EQ(p.time1, w->paises[0].divisoes[div - 1][c.casa - 1]);
                    ASSERT_EQ(p.time2, w->paises[0].divisoes[div - 1][c.fora - 1]);
                    ASSERT_EQ(p.rodada, r);
                    ASSERT_EQ(p.turno, turno);
                    ASSERT_EQ(p.tipo, 1);
                    ASSERT_EQ(p.lote, linha);
                    ASSERT_EQ(p.numconfronto, -1);
                    // The second leg takes up the days where the first ends: round 1 of leg 2
                    // falls on d[19], and round 19 on d[37], the last one.
                    ASSERT_EQ(p.data, d[static_cast<size_t>(turno == 1 ? r - 1 : 19 + r - 1)]);
                    ASSERT_EQ(p.jogado, 0);
                }
}

TEST(Fixtures, LeagueOfDivisionsOfTen) {
    auto w = vzt::mundo(1, 4);
    vz::iniciacalendario(*w);
    vzt::novopais(*w, 65, 4, 10);
    vz::geratabela(*w, 1, 0);
    // Ten clubs need 9 rounds of 5 matches, so two legs in four divisions make 360 records. The
    // last record closes leg 2, which must land on the last league day.
    EXPECT_EQ(w->partidas.size(), 2u * 9 * 4 * 5);
    const auto d = vz::datastipo(*w, 1);
    EXPECT_EQ(w->partidas.back().data, d.back());
    EXPECT_EQ(w->partidas.back().turno, 2);
    EXPECT_EQ(w->partidas.back().rodada, 9);
}

TEST(Fixtures, NationalCupSizesNumbersAndDates) {
    // Each case gives format, number of divisions and the cup size they must lead to. Division
    // size follows the format, 20 clubs in format 2 and 10 in format 4, so 2/1 and 4/2 both reach
    // a 16-club cup.
    struct Caso {
        int formato, divisoes, entrantes;
    };
    for (const Caso c :
         {Caso{2, 1, 16}, Caso{2, 2, 32}, Caso{4, 2, 16}, Caso{4, 3, 32}, Caso{4, 4, 32}}) {
        SCOPED_TRACE(testing::Message() << c.formato << "/" << c.divisoes);
        auto w = vzt::mundo(1, c.formato);
        vzt::ligatudo(*w);
        vz::iniciacalendario(*w);
        const int linha = vzt::novopais(*w, 3, c.divisoes, c.formato == 2 ? 20 : 10);
        EXPECT_EQ(vz::entrantescopa(*w, linha), c.entrantes);
        vz::geratabela(*w, 2, linha);
        const auto d = vz::datastipo(*w, 2);
        // A knockout drops one club per tie, so 32 entrants need 31 ties and 62 records, and 16
        // entrants need 15 ties and 30 records.
        const int ties = c.entrantes - 1;
        ASSERT_EQ(static_cast<int>(w->partidas.size()), 2 * ties);
        // A 16-club cup skips round 1 and starts in round 2, so both sizes end in round 5 and the
        // final keeps the same dates.
        const int primeira = c.entrantes == 32 ? 1 : 2;
        EXPECT_EQ(vz::achajogo(*w, linha, 2, 1) >= 0, c.entrantes == 32);
        const vz::partida_& p0 = w->partidas[0];
        EXPECT_EQ(p0.rodada, primeira);
        EXPECT_EQ(p0.numconfronto, 31);
        // Each round owns two days. Round 1 uses d[0] and d[1], round 2 uses d[2] and d[3], and
        // the final in round 5 uses d[8] and d[9].
        EXPECT_EQ(p0.data, d[static_cast<size_t>(2 * (primeira - 1))]);
        EXPECT_EQ(w->partidas[1].data, d[static_cast<size_t>(2 * (primeira - 1) + 1)]);
        const vz::partida_& fim = w->partidas.back();
        EXPECT_EQ(fim.rodada, 5);
        EXPECT_EQ(fim.turno, 1);
        // Tie numbers count down from 31 whatever the size. After 31 ties the final is number 1;
        // after 15 ties it is 31 - 14 = 17.
        EXPECT_EQ(fim.numconfronto, c.entrantes == 32 ? 1 : 17);
        EXPECT_EQ(fim.data, d[9]);
        // The two legs of a tie sit side by side, so the loop steps by two. They share tie number
        // and turno, unlike league records, where turno tells the legs apart. The open place, -1,
        // is at home in the first record and away in the second.
        for (size_t i = 0; i < w->partidas.size(); i += 2) {
            const auto& a = w->partidas[i];
            const auto& b = w->partidas[i + 1];
            EXPECT_EQ(a.time1, -1);
            EXPECT_EQ(b.time2, -1);
            EXPECT_EQ(a.numconfronto, b.numconfronto);
            EXPECT_EQ(a.turno, b.turno);
            EXPECT_EQ(a.numconfronto, 31 - static_cast<int>(i / 2));
        }
    }
}

TEST(Fixtures, StateWithThreeGroups) {
    auto w = vzt::mundo(1, 2);
    vzt::ligatudo(*w);
    vz::iniciacalendario(*w);
    vz::estadual_& e = w->estaduais[25];
    e.numgrupos = 3;
    // Six distinct clubs in each of three groups let the checks below tell from a club alone which
    // group and place it came from.
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 6; ++k) e.grupos[g][k] = vzt::novotime(*w, 29, 10, 25);
    vz::geratabela(*w, 3, 25);
    // 2 legs x 5 rounds x 3 groups x 3 matches = 90. Groups alternate within a round, so record 3
    // already belongs to the second group.
    ASSERT_EQ(w->partidas.size(), 90u);
    const auto d = vz::datastipo(*w, 3);
    ASSERT_EQ(d.size(), 12u);
    EXPECT_EQ(w->partidas[0].time1, e.grupos[0][0]);
    EXPECT_EQ(w->partidas[0].time2, e.grupos[0][5]);
    EXPECT_EQ(w->partidas[0].lote, 25);
    EXPECT_EQ(w->partidas[3].time1, e.grupos[1][0]);  // group 2, match 1
    EXPECT_EQ(w->partidas.back().data, d[9]);         // only the first ten days are used
    EXPECT_EQ(w->partidas.back().turno, 2);
}

TEST(Fixtures, ContinentalGroupsThenKnockouts) {
    auto w = vzt::mundo(2, 2);
    vzt::ligatudo(*w);
    vz::iniciacalendario(*w);
    // Each place gets a number that spells out its block, group and seat: 1000 is block 1, group
    // 0, seat 0. No clubs with these numbers are created here; the generator only has to carry
    // them into the records.
    for (int b = 0; b < 4; ++b)
        for (int g = 0; g < 8; ++g)
            for (int s = 0; s < 4; ++s) w->geral.gruposcont[b][g][s] = 1000 * b + 10 * g + s;
    vz::geratabela(*w, 4, -1);
    vz::geratabela(*w, 6, -1);
    // For each kind, the group stage has 2 blocks x 8 groups x 2 matches x 6 days = 192 records,
    // and the knockouts have 2 blocks x 15 ties x 2 legs = 60.
    ASSERT_EQ(w->partidas.size(), 2u * (192 + 60));
    const auto d = vz::datastipo(*w, 4);
    // Six group days plus two for each of the four knockout rounds.
    ASSERT_EQ(d.size(), 14u);
    // Kind 4, block 1, group 1, leg 1, round 1, match 1: places (1, 2).
    EXPECT_EQ(w->partidas[0].time1, 0);
    EXPECT_EQ(w->partidas[0].time2, 1);
    EXPECT_EQ(w->partidas[0].data, d[0]);
    // Block 2 group stage uses the European first-cup table.
    EXPECT_EQ(w->partidas[96].lote, 2);
    EXPECT_EQ(w->partidas[96].time1, 1000);
    // Knockouts: 2 x 15 ties per block, rounds 4..7 on days 7..14.
    const auto& k0 = w->partidas[192];
    EXPECT_EQ(k0.rodada, 4);
    EXPECT_EQ(k0.time1, -1);
    EXPECT_EQ(k0.data, d[6]);
    EXPECT_EQ(w->partidas[251].rodada, 7);
    EXPECT_EQ(w->partidas[251].turno, 2);
    EXPECT_EQ(w->partidas[251].data, d[13]);
    // The second cup follows with its own tables.
    EXPECT_EQ(w->partidas[252].tipo, 6);
    EXPECT_EQ(w->partidas[252].time1, 2000);
    // The search returns the first record that fits, here the opening knockout of the second cup,
    // past the 252 records of the first cup and its own 192 group matches. A round that does not
    // exist gives -1.
    EXPECT_EQ(vz::achajogo(*w, 1, 6, 4), 252 + 192);
    EXPECT_EQ(vz::achajogo(*w, 1, 4, 8), -1);
}

TEST(Fixtures, AppendAndSearch) {
    auto w = vzt::mundo(1, 2);
    vz::addjogo(*w, 3, 4, 1, 0, -1, -1, -1, 100.0);
    // gravajogo takes a position counted from 1, so position 2 writes index 1 and here lengthens
    // the list by one. It takes no date, and the record ends up with 0.0.
    vz::gravajogo(*w, 2, 5, 6, 2, 1, 0, 1, -1);
    ASSERT_EQ(w->partidas.size(), 2u);
    EXPECT_EQ(w->partidas[1].data, 0.0);
    EXPECT_EQ(vz::achajogodia(*w, 4, 100.0), 0);
    // Club 5 does have a fixture, but on date 0.0, so a search for day 100.0 must miss it.
    EXPECT_EQ(vz::achajogodia(*w, 5, 100.0), -1);
    EXPECT_EQ(vz::achajogo(*w, 0, 1, 2), 1);
    EXPECT_EQ(vz::achajogo(*w, 0, 1, 3), -1);
}

// The searches answer from an index of the list: after every change the list
// goes through in play (fixtures appended on the days already booked and on
// new ones, a record written over, the list emptied for a new season, a date
// that is no number) they answer as a look through the whole list does.
TEST(Fixtures, SearchesFollowTheListThroughEveryChange) {
    auto w = vzt::mundo(1, 2);
    // NaN equals nothing, itself included, so no day search may return a fixture dated this way,
    // while a search by round still has to find it.
    const double semdata = std::nan("");
    // The steps run in order on one world and each builds on the list left by the one before, so
    // moving a step changes what the later ones test.
    struct Passo {
        const char* oque;
        std::function<void(vz::World&)> faz;
    };
    const Passo passos[] = {
        {"first fixture", [](vz::World& x) { vz::addjogo(x, 1, 2, 1, 1, 0, 1, -1, 10.0); }},
        {"same round, another day",
         [](vz::World& x) { vz::addjogo(x, 3, 4, 1, 1, 0, 1, -1, 12.0); }},
        {"next round, a booked day",
         [](vz::World& x) { vz::addjogo(x, 5, 6, 2, 1, 0, 1, -1, 10.0); }},
        {"an earlier day, another kind",
         [](vz::World& x) { vz::addjogo(x, 2, 5, 1, 3, 4, 1, -1, 8.0); }},
        {"the last record written over",
         [](vz::World& x) {
             // With positions counted from 1, size() names the last record. Replacing it must also
             // remove its old day, 8.0, from the answers.
             vz::gravajogo(x, static_cast<int>(x.partidas.size()), 7, 8, 3, 2, 1, 1, -1);
         }},
        {"the list cut short", [](vz::World& x) { vz::gravajogo(x, 2, 6, 1, 2, 1, 0, 1, -1); }},
        {"appended after it", [](vz::World& x) { vz::addjogo(x, 1, 2, 1, 1, 0, 1, -1, 10.0); }},
        {"a new season's list",
         [](vz::World& x) {
             x.partidas.clear();
             x.geral.temporada += 1;
             // k % 2 gives three fixtures each to rounds 1 and 2, so the round search has to
             // choose the earliest of several equal candidates.
             for (int k = 0; k < 6; ++k) vz::addjogo(x, k, k + 1, 1 + k % 2, 2, 0, 1, -1, 20.0 + k);
         }},
        {"a date that is no number",
         [&](vz::World& x) { vz::addjogo(x, 9, 3, 5, 4, 1, 1, -1, semdata); }},
    };
    // The reference for achajogo: a full scan that returns the lowest index, or -1 when nothing
    // fits.
    auto primeira = [&](int lote, int tipo, int rodada) {
        for (size_t i = 0; i < w->partidas.size(); ++i) {
            const vz::partida_& p = w->partidas[i];
            if (p.lote == lote && p.tipo == tipo && p.rodada == rodada) return int32_t(i);
        }
        return int32_t{-1};
    };
    auto datadas = [&](double d) {
        std::vector<int32_t> v;
        for (size_t i = 0; i < w->partidas.size(); ++i)
            if (w->partidas[i].data == d) v.push_back(int32_t(i));
        return v;
    };
    // The reference for achajogodia: among the day's fixtures in list order, the first with the
    // club on either side.
    auto dodia = [&](int time, double d) {
        for (const int32_t i : datadas(d))
            if (w->partidas[size_t(i)].time1 == time || w->partidas[size_t(i)].time2 == time)
                return i;
        return int32_t{-1};
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.oque);
        passo.faz(*w);
        // The ranges cover every kind, lot and round used by the steps, plus many combinations
        // with no fixture, so wrong hits show up as well as missed ones.
        for (int tipo = 0; tipo <= 4; ++tipo)
            for (int lote = -1; lote <= 4; ++lote)
                for (int rodada = 0; rodada <= 5; ++rodada)
                    ASSERT_EQ(vz::achajogo(*w, lote, tipo, rodada), primeira(lote, tipo, rodada))
                        << tipo << " " << lote << " " << rodada;
        // 0.0 catches records written without a date, 99.0 is never booked, and days from earlier
        // steps must stop answering once their fixtures are gone.
        for (const double d : {0.0, 8.0, 10.0, 12.0, 20.0, 23.0, 25.0, 99.0, semdata}) {
            EXPECT_EQ(vz::partidasnadata(*w, d), datadas(d)) << d;
            for (int time = 0; time <= 9; ++time)
                EXPECT_EQ(vz::achajogodia(*w, time, d), dodia(time, d)) << time << " " << d;
        }
    }
}

}  // namespace

namespace {

TEST(Fixtures, FourthDivisionOfTwenty) {
    auto w = vzt::mundo(2, 2);
    vz::iniciacalendario(*w);
    const int linha = vzt::novopais(*w, 29, 4, 20);
    // Only the fourth division's matches are generated, 2 x 19 x 10 = 380, even though the country
    // has four divisions. They use the ordinary league days.
    vz::geraquartadivisao(*w, linha);
    ASSERT_EQ(w->partidas.size(), 380u);
    const auto d = vz::datastipo(*w, 1);
    const auto& p = w->partidas[190];  // leg 2, round 1, match 1
    EXPECT_EQ(p.turno, 2);
    EXPECT_EQ(p.rodada, 1);
    // Round 1 opens with places 1 and 20; the second leg swaps them, so place 20, index 19, is at
    // home.
    EXPECT_EQ(p.time1, w->paises[0].divisoes[3][19]);
    EXPECT_EQ(p.time2, w->paises[0].divisoes[3][0]);
    EXPECT_EQ(p.data, d[19]);
}

}  // namespace
