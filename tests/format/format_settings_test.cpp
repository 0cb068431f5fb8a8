// The program's one number and date format: Brazilian conventions whatever the
// machine's locale.
#include <gtest/gtest.h>

#include <clocale>

#include "platform/format/edit_mask.h"
#include "platform/format/format_settings.h"

using namespace vz;

// A double is shown with at most fifteen significant digits, so 1/3 stops after fifteen threes.
// The exponent form takes over when the whole part needs more than fifteen digits: 123456789012345
// stays plain, but 1e15 has sixteen and gives "1E15". Among small values 0.00001 is still plain
// while 1.5e-7 is not. Negative zero loses its sign.
TEST(FormatSettings, FloatTextsUseTheCommaAndFifteenDigits) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {2.5, "2,5"},
        {-3.25, "-3,25"},
        {1234567, "1234567"},
        {0.1, "0,1"},
        {1.0 / 3, "0,333333333333333"},
        {0.00001, "0,00001"},
        {1.5e-7, "1,5E-7"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.v), c.text) << c.v;
}

TEST(FormatSettings, TheMachineLocaleChangesNothing) {
    // A C library locale with a different decimal point must not leak in.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied before the next setlocale call, which may overwrite the string that the returned
    // pointer refers to.
    std::string keep = old ? old : "C";
    // On a machine without this locale the call returns null and changes nothing; the checks below
    // then run under the locale already set.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FloatToStr(1234.5), "1234,5");
    EXPECT_DOUBLE_EQ(StrToFloat("1234,5"), 1234.5);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, keep.c_str());
}

TEST(FormatSettings, ReadersAcceptTheSettingAndRefuseTheRest) {
    EXPECT_DOUBLE_EQ(StrToFloat(" 2,5 "), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-1,5E3"), -1500);
    EXPECT_DOUBLE_EQ(StrToFloat("7"), 7);
    for (const char* bad : {"2.5", "", "abc", "1,2,3", "1E", "--1"}) {
        // Caught by hand because the message must quote the refused text exactly; ADD_FAILURE
        // reports a text that was accepted.
        try {
            StrToFloat(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
    EXPECT_EQ(StrToInt(" -42"), -42);
    EXPECT_EQ(StrToInt("$FF"), 255);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // 2147483648 is one past the largest 32-bit signed integer, so it must throw rather than wrap.
    for (const char* bad : {"", "4,5", "2147483648", "12a"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    // The inner catch checks the message, then rethrows so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                StrToInt("xyz");
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), "'xyz' is not a valid integer value");
                throw;
            }
        },
        EConvertError);
}

TEST(FormatSettings, Booleans) {
    EXPECT_EQ(BoolToStr(true), "True");
    EXPECT_EQ(BoolToStr(false), "False");
    EXPECT_TRUE(StrToBool("TRUE"));
    EXPECT_TRUE(StrToBool("1"));
    EXPECT_FALSE(StrToBool("false"));
    EXPECT_FALSE(StrToBool("0"));
    EXPECT_THROW(StrToBool("yes"), EConvertError);
}

TEST(FormatSettings, DatesAreDayMonthYear) {
    EXPECT_EQ(DateTimeToStr(0), "30/12/1899");
    EXPECT_EQ(DateToStr(EncodeDate(2010, 12, 25)), "25/12/2010");
    // 40537 is 25 December 2010 in days since 30 December 1899.
    EXPECT_DOUBLE_EQ(EncodeDate(2010, 12, 25), 40537);
    EXPECT_EQ(DateTimeToStr(40537.5), "25/12/2010 12:00:00");
    // Day 2 after 30/12/1899 is 01/01/1900, and 0.9 of a day is 21.6 hours, or 21:36.
    EXPECT_EQ(DateTimeToStr(2.9), "01/01/1900 21:36:00");
    EXPECT_DOUBLE_EQ(StrToDateTime("25/12/2010"), 40537);
    // The day comes first and the two-digit year 10 is read as 2010, giving 1 February.
    EXPECT_DOUBLE_EQ(StrToDateTime("1/2/10"), EncodeDate(2010, 2, 1));
    EXPECT_NEAR(StrToDateTime("25/12/2010 18:00"), 40537.75, 1e-9);
    for (const char* bad : {"31/02/2010", "2010-12-25", "abc", "25/13/2010", "10:61"})
        EXPECT_THROW(StrToDateTime(bad), EConvertError) << bad;
    EXPECT_DOUBLE_EQ(StrToDateTimeDef("nada", 0), 0);
    EXPECT_EQ(FormatDateTime("dddd, d 'de' mmmm 'de' yyyy", 40537),
              "sábado, 25 de dezembro de 2010");
}

TEST(FormatSettings, FloatMasks) {
    struct Case {
        const char* mask;
        double v;
        const char* text;
    } cases[] = {
        {"0.00", 2.5, "2,50"},
        {"#,##0", 1234567, "1.234.567"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#.##", 0.5, ",5"},
        {"0", 2.5, "2"},
        {"0", 3.5, "4"},
        {"0.0;(0.0);zero", -2, "(2,0)"},
        {"0.0;(0.0);zero", 0, "zero"},
        {"'R$ '#,##0", 1500, "R$ 1.500"},
        {"0.00E+00", 12345, "1,23E+04"},
        {"", 2.5, "2,5"},
    };
    // Masks write the dot for decimals and the comma for thousands; the output swaps them. Ties go
    // to the even digit (2.5 gives 2, 3.5 gives 4), and the negative section supplies its own
    // sign, so -2 becomes "(2,0)".
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.v), c.text) << c.mask;
}

TEST(FormatSettings, EditMasks) {
    struct Case {
        const char* mask;
        const char* text;
        const char* shown;
    } cases[] = {
        {"00-00;0;_", "1234", "12-34"},
        {"00-00;0;_", "12", "12-__"},
        {"00-00;1;_", "12-34", "12-34"},
        {"00-00", "12x34", "12-34"},  // the text holds the literal's place
        {"00-00;0;*", "1", "1*-**"},
        {"!99-99;0;_", "12", "__-12"},
        {">LL<ll", "abCD", "ABcd"},
        {">L<>l", "ab", "Ab"},
        {"00/00;0; ", "1208", "12/08"},
        {"00:00;0;_", "1430", "14:30"},
        {"\\(000\\);0;_", "123", "(123)"},
        {"LL_LL;0;_", "ABCD", "AB CD"},
        {">llll;0;_", "ação", "AÇÃO"},
        {"", "texto", ""},
    };
    // With 0 in the second field the text omits the literals; with 1, or no field, it holds a
    // place for each, so the x of "12x34" is replaced by the dash. A leading "!" fills from the
    // right: "12" gives "__-12".
    for (const Case& c : cases)
        EXPECT_EQ(FormatMaskText(c.mask, c.text), c.shown) << c.mask << " " << c.text;
}

TEST(FormatSettings, TodayComesFromTheSource) {
    setDateSource([] { return 40537.75; });
    // The source's 0.75 is the time of day, which Date() drops.
    EXPECT_DOUBLE_EQ(Date(), 40537);
    setDateSource(nullptr);
}
