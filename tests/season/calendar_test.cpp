/*
 * Checks the season calendar, the 366 day records that hold a date and a kind code for each day.
 * Most tests take a world for a season and a league format from the shared helpers, switch the
 * competitions on, run iniciacalendario and then read the kinds back, by count or by date. Seasons
 * map to years as 2010 plus the season number. A kind of -1 means nothing is booked, while -2
 * marks a day held for a competition that does not take place. The last test works on top of a
 * built calendar: it adds friendlies, moves the current day forward and cancels them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/friendly_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

// Counts the days of each kind over the 366 records. The tests read the result with [], so a kind
// that never occurs reads as 0 and can be compared like the others.
std::map<int, int> contagem(const vz::World& w) {
    std::map<int, int> c;
    for (int i = 1; i <= 366; ++i) ++c[w.calendario[i].tipo];
    return c;
}

// The last day with something booked, or 0 for an empty calendar. Reserved days (-2) count as
// booked here, so a limit on this value also holds for competitions that are off.
int ultimomarcado(const vz::World& w) {
    int u = 0;
    for (int i = 1; i <= 366; ++i)
        if (w.calendario[i].tipo != -1) u = i;
    return u;
}

// Dates are day counts in a double with day 0 at 30 December 1899, so 1 January 1900 is 2.
// Weekdays run from 1 for Sunday to 7 for Saturday, and the later tests rely on that numbering.
TEST(Calendar, DatesAndWeekdays) {
    EXPECT_EQ(vz::codificadata(1899, 12, 30), 0.0);
    EXPECT_EQ(vz::codificadata(1900, 1, 1), 2.0);
    EXPECT_EQ(vz::codificadata(2014, 6, 26),
              41816.0);  // independent: Excel/Delphi serial of 26 June 2014
    EXPECT_EQ(vz::diadasemana(vz::codificadata(2014, 6, 26)), 5);  // Thursday
    EXPECT_EQ(vz::diadasemana(vz::codificadata(2011, 1, 1)), 7);   // Saturday
    EXPECT_EQ(vz::diadasemana(vz::codificadata(2012, 1, 1)), 1);   // Sunday
    int a, m, d;
    vz::decodificadata(vz::codificadata(2016, 2, 29), a, m, d);
    // Packs the three parts into one number, 2016 * 10000 + 2 * 100 + 29, so one comparison covers
    // year, month and a leap day.
    EXPECT_EQ(a * 10000 + m * 100 + d, 20160229);
}

// Days per kind against the table of the season plan, for both league formats,
// over eight consecutive seasons (all four tournament years, first seasons too).
TEST(Calendar, DaysPerKindBothFormats) {
    for (int formato : {2, 4}) {
        for (int temporada = 1; temporada <= 8; ++temporada) {
            SCOPED_TRACE(testing::Message() << "format " << formato << " season " << temporada);
            auto w = vzt::mundo(temporada, formato);
            vzt::ligatudo(*w);
            vz::iniciacalendario(*w);
            auto c = contagem(*w);
            const int ano = 2010 + temporada;
            // The tournament follows from the year modulo 4. Season 1 is 2011, remainder 3, kind
            // 8; season 2 is 2012, remainder 0, kind 9; season 4 is 2014, remainder 2, kind 7.
            // Season 3 is 2013, remainder 1, with no tournament.
            const int torneio = ano % 4 == 2 ? 7 : ano % 4 == 3 ? 8 : ano % 4 == 0 ? 9 : -2;
            const bool copa = torneio == 7;
            const bool cont = temporada >= 2;
            const bool recopa = temporada >= 3;

            EXPECT_EQ(c[1], formato == 2 ? 38 : 18);
            EXPECT_EQ(c[2], 10);
            EXPECT_EQ(c[3], 12);
            EXPECT_EQ(c[4], cont ? 14 : 0);
            EXPECT_EQ(c[6], cont ? 14 : 0);
            EXPECT_EQ(c[5], cont ? 3 : 0);
            EXPECT_EQ(c[10], recopa ? 2 : 0);
            EXPECT_EQ(c[7], copa ? 7 : 0);
            EXPECT_EQ(c[8], torneio == 8 ? 6 : 0);
            EXPECT_EQ(c[9], torneio == 9 ? 6 : 0);
            EXPECT_EQ(c[1001], torneio > 0 ? 1 : 0);
            // The World Cup needs seven days where the other two tournaments need six, and the
            // extra day comes out of the friendly days: 10 instead of 11, or 25 instead of 26.
            EXPECT_EQ(c[0], formato == 2 ? (copa ? 10 : 11) : (copa ? 25 : 26));
            // Days held but not played. Season 1 has neither continental cups nor super cup, which
            // gives 31 + 2 = 33; season 2 lacks just the super cup, 2; season 3 lacks just a
            // tournament, 6; season 4 has none.
            const int reservados =
                (cont ? 0 : 14 + 14 + 3) + (recopa ? 0 : 2) + (torneio > 0 ? 0 : 6);
            EXPECT_EQ(c[-2], reservados);
            EXPECT_LE(ultimomarcado(*w), 354);
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(w->calendario[i].tipo, -1);

            // The super cup is played on Tuesdays (divisions of 20) or Wednesdays.
            for (int i = 1; i <= 366; ++i) {
                const auto& d = w->calendario[i];
                EXPECT_EQ(d.dia, i);
                if (d.tipo == 10) {
                    EXPECT_EQ(vz::diadasemana(d.data), formato == 2 ? 3 : 4);
                }
                if (d.tipo == 1001) {
                    EXPECT_EQ(vz::diadasemana(d.data), 5);
                }
            }
        }
    }
}

TEST(Calendar, WorldCupYearWorkedDates) {
    auto w = vzt::mundo(4, 2);  // 2014
    vzt::ligatudo(*w);
    vz::iniciacalendario(*w);
    // Day 177 is 26 June in a common year: 151 days up to the end of May, plus 26. The tournament
    // then opens on the Sunday three days later.
    EXPECT_EQ(w->calendario[177].tipo, 1001);
    EXPECT_EQ(w->calendario[177].data, vz::codificadata(2014, 6, 26));
    std::vector<double> copa;
    for (int i = 1; i <= 366; ++i)
        if (w->calendario[i].tipo == 7) copa.push_back(w->calendario[i].data);
    ASSERT_EQ(copa.size(), 7u);
    EXPECT_EQ(copa.front(), vz::codificadata(2014, 6, 29));
    EXPECT_EQ(copa.back(), vz::codificadata(2014, 7, 20));
    // Day 366 of a 365-day year is 1 January of the next year.
    EXPECT_EQ(w->calendario[366].data, vz::codificadata(2015, 1, 1));
    // The club world cup: Wednesday, Thursday, Sunday at the end of the season.
    std::vector<int> mundial;
    for (int i = 1; i <= 366; ++i)
        if (w->calendario[i].tipo == 5) mundial.push_back(vz::diadasemana(w->calendario[i].data));
    // The scan runs in calendar order, so the vector fixes the order of the three weekdays as well
    // as their number.
    EXPECT_EQ(mundial, (std::vector<int>{4, 5, 1}));
}

TEST(Calendar, SaturdayNewYearFirstBookingIsDayNine) {
    auto w = vzt::mundo(1, 2);  // 1 January 2011 is a Saturday
    vzt::ligatudo(*w);
    vz::iniciacalendario(*w);
    // The first Sunday of this year is already day 2, yet it stays free: booking starts a week
    // later, on day 9.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w->calendario[i].tipo, -1) << i;
    EXPECT_EQ(w->calendario[9].tipo, 0);
    EXPECT_EQ(vz::diadasemana(w->calendario[9].data), 1);
}

TEST(Calendar, SwitchedOffKindsKeepTheWeekdayPattern) {
    auto tudo = vzt::mundo(6, 4);
    vzt::ligatudo(*tudo);
    vz::iniciacalendario(*tudo);
    auto nada = vzt::mundo(6, 4);
    vz::iniciacalendario(*nada);
    for (int i = 1; i <= 366; ++i) {
        const int a = tudo->calendario[i].tipo, b = nada->calendario[i].tipo;
        // Kinds 0 and 1 do not depend on the switches, so both calendars must agree on them day by
        // day. Any other kind has to leave -2 behind instead of an empty day, or the days after it
        // would shift.
        if (a == 0 || a == 1 || a == -1) {
            EXPECT_EQ(a, b) << i;
        } else if (a == 1001) {
            EXPECT_EQ(b, -1) << i;  // no eve without a tournament
        } else {
            EXPECT_EQ(b, -2) << i;
        }
    }
    // Another format value books nothing.
    auto outro = vzt::mundo(6, 3);
    vz::iniciacalendario(*outro);
    EXPECT_EQ(contagem(*outro)[-1], 366);
}

TEST(Calendar, TournamentYears) {
    auto w = vzt::mundo(1, 2);
    EXPECT_TRUE(vz::anocopaamerica(*w));
    // The year is worked out from the season number at each call: changing temporada is enough,
    // without building a calendar.
    w->geral.temporada = 4;
    EXPECT_TRUE(vz::anocopadomundo(*w));
    w->geral.temporada = 6;
    EXPECT_TRUE(vz::anoeurocopa(*w));
    w->geral.temporada = 3;  // 2013
    EXPECT_FALSE(vz::anocopadomundo(*w) || vz::anocopaamerica(*w) || vz::anoeurocopa(*w));
}

TEST(Calendar, NextMatchDayAndFriendlies) {
    auto w = vzt::mundo(2, 2);
    vzt::ligatudo(*w);
    vz::iniciacalendario(*w);
    w->times.resize(4);
    w->times[3].humano = 1;
    // Friendly days: the first two Sundays (the very first bookings).
    int primeiro = 0, segundo = 0;
    // The conditional picks the variable to assign: the first friendly day fills primeiro, the
    // next one segundo, and a nonzero segundo ends the loop.
    for (int i = 1; i <= 366 && !segundo; ++i)
        if (w->calendario[i].tipo == 0) (primeiro ? segundo : primeiro) = i;
    ASSERT_TRUE(primeiro && segundo);
    const double d1 = w->calendario[primeiro].data, d2 = w->calendario[segundo].data;
    w->amistosos.push_back(vzt::amistoso(0, 1, true, d1));   // played: the day is passed over
    w->amistosos.push_back(vzt::amistoso(2, 3, false, d2));  // unplayed, with a human club
    w->amistosos.push_back(vzt::amistoso(0, 2, false, d2));

    w->geral.dia = 1;
    // Starting from day 1, the first friendly day has just a played match and is skipped, so the
    // current day lands on the second one. Played friendlies do not count in the day's queries
    // below either.
    vz::proximodia(*w);
    EXPECT_EQ(w->geral.dia, segundo);
    EXPECT_EQ(vz::amistososhoje(*w), 2);
    EXPECT_FALSE(vz::amistososdia(*w, primeiro));
    EXPECT_TRUE(vz::amistosohumano(*w, segundo));
    EXPECT_TRUE(vz::temamistoso(*w, segundo, 0));
    EXPECT_FALSE(vz::temamistoso(*w, primeiro, 0));

    // Club 0 has one unplayed friendly, against club 2, so the match between 2 and 3 remains.
    // Cancelling for club 3 then empties the day.
    vz::cancelaamistosos(*w, 0);
    EXPECT_EQ(vz::amistososhoje(*w), 1);
    EXPECT_FALSE(vz::temamistoso(*w, segundo, 0));
    vz::cancelaamistosos(*w, 3);
    EXPECT_FALSE(vz::amistososdia(*w, segundo));
    // The played friendly of club 0 is untouched.
    const vz::amistoso_ jogado = vzt::amistoso(0, 1, true, d1);
    // Compares the whole record byte by byte, and at index 0: cancelling must neither alter a
    // played friendly nor move it.
    EXPECT_EQ(std::memcmp(&jogado, &w->amistosos[0], sizeof jogado), 0);

    // Past the last booked day the current day lands on 366, then stays.
    w->geral.dia = ultimomarcado(*w);
    vz::proximodia(*w);
    EXPECT_EQ(w->geral.dia, 366);
    vz::proximodia(*w);
    EXPECT_EQ(w->geral.dia, 366);
}

}  // namespace
