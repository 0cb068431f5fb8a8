/*
 * Checks five number formatters against tables of inputs and exact texts, blanks included. Four
 * turn amounts into Portuguese or grouped text, and the last turns a match tick into a minute. The
 * cases sit on both sides of the points where a format changes, so a moved limit shows up as a
 * failure naming its input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/money_text.h"

using namespace vz;

namespace {
struct Caso {
    int32_t valor;
    const char* texto;
};
}  // namespace

// Remainders are cut, not rounded: 12345 gives 12 mil. A zero group is dropped but the blank
// before it stays, so 1000000 ends in a space. Negatives of nine digits or more come back as plain
// digits.
TEST(MoneyText, Formatadinheiro) {
    const Caso casos[] = {
        {0, "0 mil"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1 mil"},
        {7000, "7 mil"},
        {12345, "12 mil"},
        {123456, "123 mil"},
        {1234567, "1 milhão 234 mil"},
        {1000000, "1 milhão "},
        {2000000, "2 milhões "},
        {2500000, "2 milhões 500 mil"},
        {98765432, "98 milhões 765 mil"},
        {123456789, "123 milhões 456 mil"},
        {1500000000, "1 bilhão 500 milhões "},
        {2147483647, "2 bilhões 147 milhões 483 mil"},
        {-1500, "-1 mil"},
        {-10000, "-10 mil"},
        {-123456, "-123 mil"},
        {-1234567, "-1 milhão 234 mil"},
        {-3000000, "-3 milhões "},
        {-99999999, "-99 milhões 999 mil"},
        {-100000000, "-100000000"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatadinheiro(c.valor), c.texto) << c.valor;
}

TEST(MoneyText, Formatadinheirok) {
    const Caso casos[] = {
        {9999, "9999"},
        {10000, "10 k"},
        {999999, "999 k"},
        {1234567, "1 234 k"},
        {12345678, "12 345 k"},
        {999999999, "999 999 k"},
        {1000000000, "1000000000"},
        {-50000, "-50000"},
        {0, "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatadinheirok(c.valor), c.texto) << c.valor;
}

// The grouping stops past eight characters, sign included: -1234567 is grouped, -10000000 is not.
TEST(MoneyText, Formatamilhar) {
    const Caso casos[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {1234567, "1 234 567"},
        {99999999, "99 999 999"},
        {100000000, "100000000"},
        {-1234, "-1 234"},
        {-999, "-999"},
        {-123456, "-123 456"},
        {-1234567, "-1 234 567"},
        {-10000000, "-10000000"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatamilhar(c.valor), c.texto) << c.valor;
}

// No length limit here; INT32_MIN has no positive counterpart in 32 bits, so its digits need care.
TEST(MoneyText, Formatanumero) {
    const Caso casos[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1 000"},
        {1234567, "1 234 567"},
        {2147483647, "2 147 483 647"},
        {-1234, "-1 234"},
        {-999, "-999"},
        {INT32_MIN, "-2 147 483 648"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatanumero(c.valor), c.texto) << c.valor;
}

// The values follow half the tick with ties going to the even number: 5 gives 2 and 7 gives 4.
// Tick 1 still shows minute 1. From 93 the count restarts after taking off 92, so 95 is 3 halves,
// shown as 2.
TEST(MoneyText, Minutojogo) {
    const struct {
        int32_t tick, minuto;
    } casos[] = {{1, 1},  {2, 1},  {3, 2},  {5, 2},    {7, 4},   {92, 46},
                 {93, 0}, {94, 1}, {95, 2}, {182, 45}, {190, 49}};
    for (const auto& c : casos) EXPECT_EQ(minutojogo(c.tick), c.minuto) << c.tick;
}
