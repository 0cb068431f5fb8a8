/*
 * Checks text kept as Windows-1252 in fixed-capacity fields, and the conversions between that
 * encoding and UTF-8. Text goes in through setUtf8() or set(), is held at one byte per character,
 * and comes back as UTF-8 from utf8() or as stored bytes from str() and bytes(). The conversion
 * tests run both directions, with characters the encoding lacks and broken sequences among the
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/cp1252.h"
#include "shell/cp1252_into.h"
#include "shell/fixed_string.h"

using namespace vz;

// Capacity counts characters, not UTF-8 bytes: é takes two bytes in the input but one place here.
// The cut after 20 falls just behind the blank that follows "Silva", and that blank stays.
TEST(FixedString, KeepsTheFirstNCharacters) {
    FixedString<20> nome{};
    nome.setUtf8("Zé Roberto da Silva Júnior Neto");  // 31 characters
    EXPECT_EQ(nome.length(), 20);
    EXPECT_EQ(nome.utf8(), "Zé Roberto da Silva ");
    FixedString<25> clube{};
    clube.setUtf8("Associação Atlética Ponte Preta");
    EXPECT_EQ(clube.utf8(), "Associação Atlética Ponte");
    EXPECT_EQ(clube.len, 25);
}

TEST(FixedString, StoresWindows1252Bytes) {
    FixedString<30> s{};
    s.setUtf8("São Paulo");
    EXPECT_EQ(s.length(), 9);  // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(s.chars[1]), 0xE3);
    EXPECT_EQ(s.str(), std::string("S\xE3o Paulo"));
}

TEST(FixedString, StoredLengthAboveCapacityIsClamped) {
    FixedString<20> s{};
    s.set("abcdefghijklmnopqrst");
    // The field itself keeps 200; the readers limit it to the capacity, so bytes() ends at 20.
    s.len = 200;  // damaged file
    EXPECT_EQ(s.length(), 20);
    EXPECT_EQ(s.bytes(), "abcdefghijklmnopqrst");
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    } cases[] = {
        {"\x80", "€"},        {"\x8A", "Š"},  {"\x93x\x94", "“x”"}, {"\x96", "–"},
        {"\xE7\xE3o", "ção"}, {"\xC9", "É"},  {"\xAA", "ª"},        {"\xFF", "ÿ"},
        {"\x81", "\xC2\x81"}, {"abc", "abc"},
    };
    // One string written again and again, as a loop over many texts does.
    std::string reusada = "a longer text left from the one before";
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        cp1252ToUtf8(c.cp1252, reusada);
        EXPECT_EQ(reusada, c.utf8) << c.utf8;
    }
}

// A valid character without an equivalent gives one mark however many bytes it takes, while the
// three bytes of an encoded surrogate give one each.
TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("日本"), "??");
    EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?");          // cut sequence
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "??");       // overlong
    EXPECT_EQ(utf8ToCp1252("\xED\xA0\x80"), "???");  // surrogate
    EXPECT_EQ(utf8ToCp1252("😀x"), "?x");
}
