/*
 * Runs the varzelan-lab calendar command through the shared lab helper and checks its exit status
 * and printed lines. A good call prints one line per day with day number, date and kind, and the
 * optional legend goes in front of them. A bad call must fail and leave no lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/lab.h"

namespace {

// The lines varzelan-lab calendar prints, and its exit status.
std::vector<std::string> roda(const std::string& args, int& status) {
    const vzt::SaidaLab s = vzt::lab("calendar " + args);
    status = s.status;
    return vzt::linhas(s.saida);
}

TEST(LabCalendar, PrintsEveryDayWithDateAndKind) {
    int status = -1;
    const auto l = roda("--season 4 --format 2", status);
    ASSERT_EQ(status, 0);
    // The list covers 366 days whatever the year. 2014 has 365, so the last line is already the
    // first of January 2015.
    ASSERT_EQ(l.size(), 366u);
    EXPECT_EQ(l[0], "1 01/01/2014 -1");
    // Lines count from 0 and days from 1, so day 177 is l[176].
    EXPECT_EQ(l[176], "177 26/06/2014 1001");
    EXPECT_EQ(l[179], "180 29/06/2014 7");
    EXPECT_EQ(l[365], "366 01/01/2015 -1");
    // Season 1 is 2011 and season 4 is 2014, so the year is 2010 plus the season.
    const auto primeira = roda("--season 1 --format 4", status);
    ASSERT_EQ(primeira.size(), 366u);
    EXPECT_EQ(primeira[8], "9 09/01/2011 0");
}

// --legend puts one line before the days that names every day code.
TEST(LabCalendar, TheLegendExplainsTheDayCodesOnOneLine) {
    int status = -1;
    const auto l = roda("--season 4 --format 2 --legend", status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(l.size(), 367u);
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(l[0].rfind("# kind: -1 free day, -2 kept for a competition that is off, 1001 eve", 0),
              0u);
    // The leading space makes each code stand alone: a label printed after 11 would not pass for
    // code 1.
    for (const char* k :
         {" 0 friendly", " 1 national league", " 2 national cup", " 3 state championship",
          " 4 first continental cup", " 5 club world cup", " 6 second continental cup",
          " 7 World Cup", " 8 Copa América", " 9 Euro", " 10 super cup"})
        EXPECT_NE(l[0].find(k), std::string::npos) << k;
    EXPECT_EQ(l[1], "1 01/01/2014 -1");
    EXPECT_EQ(l[366], "366 01/01/2015 -1");
}

TEST(LabCalendar, RejectsBadArguments) {
    // In turn: a format that is not accepted, a season that is not a number, a missing season and
    // an unknown option.
    for (const char* a : {"--season 4 --format 3", "--season x --format 2", "--format 2",
                          "--season 4 --format 2 --x"}) {
        int status = 0;
        const auto l = roda(a, status);
        EXPECT_NE(status, 0) << a;
        EXPECT_TRUE(l.empty()) << a;
    }
}

}  // namespace
