/*
 * Converts text between Windows-1252 and UTF-8, and lists the characters of a UTF-8 text that the
 * single-byte page cannot hold. One table of the 0x80..0x9F code points serves both directions: it
 * is searched to find a byte, and expanded at compile time into the UTF-8 form of each byte.
 * Malformed or unmappable input does not stop a conversion but becomes a question mark. The
 * listing relies on that: it converts each character there and back and reports those that return
 * changed.
 */
#include "shell/cp1252.h"
#include "shell/cp1252_into.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vz {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Gives -1 when no byte maps to cp. Code points 0x80..0x9F match only where the table holds them:
// 0x81 gives byte 0x81, 0x80 gives -1.
int byteForCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

}  // namespace

char32_t cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

namespace {

// The UTF-8 form of each byte: its one to three bytes, and their count in
// the fourth.
struct Utf8 {
    char bytes[4];
};
// Byte 0x80 is code point 0x20AC, stored as E2 82 AC with count 3. No code point here needs four
// bytes, which leaves the last slot free for the count.
constexpr std::array<Utf8, 256> kUtf8 = [] {
    std::array<Utf8, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char32_t>(b);
        Utf8& u = t[static_cast<size_t>(b)];
        if (cp < 0x80) {
            u = {{static_cast<char>(cp), 0, 0, 1}};
        } else if (cp < 0x800) {
            u = {
                {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0, 2}};
        } else {
            u = {{static_cast<char>(0xE0 | (cp >> 12)),
                  static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (cp & 0x3F)), 3}};
        }
    }
    return t;
}();

}  // namespace

void cp1252ToUtf8(std::string_view cp1252, std::string& utf8) {
    // The input must not view this string's own storage, which is emptied before the text is read.
    utf8.clear();
    // A stretch of the text at a time through a buffer: each character is
    // written as four bytes, and the next one starts where its own end.
    constexpr size_t kTrecho = 256;
    // The last of 256 characters starts at 765 at the latest and its four-byte copy ends at 769,
    // hence the extra byte.
    char buffer[3 * kTrecho + 1];
    for (size_t de = 0; de < cp1252.size(); de += kTrecho) {
        const size_t ate = std::min(cp1252.size(), de + kTrecho);
        char* d = buffer;
        for (size_t i = de; i < ate; ++i) {
            const Utf8& u = kUtf8[static_cast<unsigned char>(cp1252[i])];
            std::memcpy(d, u.bytes, 4);
            d += u.bytes[3];
        }
        utf8.append(buffer, d);
    }
}

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    cp1252ToUtf8(cp1252, out);
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Each pass consumes at least one byte and writes exactly one, so the output never outgrows
    // this.
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        size_t len = 0;
        if (b0 < 0x80) {
            cp = b0;
            len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            len = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            len = 4;
        }
        // Length 0 marks a byte that cannot start a character. A sequence cut off by the end of
        // the text also fails here, before the loop could read past it.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
                   (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back('?');
            // Only one byte is skipped, so decoding resumes right after it: E2 41 gives "?A".
            ++i;
            continue;
        }
        const int b = byteForCodePoint(cp);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
        i += len;
    }
    return out;
}

namespace {
// Decodes one UTF-8 character at s[i]; returns its length (0 when malformed).
size_t caractere(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len = b0 < 0x80             ? 1
                 : (b0 & 0xE0) == 0xC0 ? 2
                 : (b0 & 0xF0) == 0xE0 ? 3
                 : (b0 & 0xF8) == 0xF0 ? 4
                                       : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return len;
}

}  // namespace

std::string caracteresinvalidos(std::string_view utf8) {
    std::string ruins;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = caractere(utf8, i);
        if (n == 0) {
            // A broken sequence: shown as the replacement character.
            if (ruins.find("\xEF\xBF\xBD") == std::string::npos) ruins += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        std::string_view c = utf8.substr(i, n);
        // Control characters, tab and line breaks included, survive the round trip, so they need
        // their own test.
        const bool controle = n == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F);
        // A genuine question mark comes back equal to itself and is not reported.
        const bool fora = cp1252ToUtf8(utf8ToCp1252(c)) != c;
        if ((controle || fora) && ruins.find(c) == std::string::npos) ruins += c;
        i += n;
    }
    return ruins;
}

}  // namespace vz
