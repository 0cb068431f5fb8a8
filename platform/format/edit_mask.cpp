/*
 * Lays a text into an edit mask, working on code points so that an accented letter fills one
 * place. The mask is split into its fields, its places are counted, and one pass then writes
 * places and literals while an index moves through the text. Characters are not checked against
 * the kind of place they fill, and text left over after the mask ends is dropped.
 */
#include "platform/format/edit_mask.h"

#include <vector>

#include "platform/format/format_settings.h"

namespace vz {

namespace {

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        // The lead byte tells how many bytes follow. For 0xC3 0xA9 that is one: the lead keeps its
        // low bits, 3, and (3 << 6) | 0x29 gives 0xE9.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c >= 0x80 && c < 0xC0) extra = 0;  // a stray continuation byte stands alone
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        size_t j = i + 1;
        // A sequence cut short ends here, and the byte that broke it is decoded afresh as the next
        // character.
        for (int k = 0; k < extra && j < s.size() && ((unsigned char)s[j] & 0xC0) == 0x80; ++k, ++j)
            cp = (cp << 6) | ((unsigned char)s[j] & 0x3F);
        out.push_back(cp);
        i = j;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Latin letters, with those of the Latin-1 range.
char32_t toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign amid the letters, and 0xFF has no capital within Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}
char32_t toLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // 0xD7 is the multiplication sign, not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

bool isPlace(char32_t c) {
    return c == U'L' || c == U'l' || c == U'A' || c == U'a' || c == U'C' || c == U'c' ||
           c == U'0' || c == U'9' || c == U'#';
}

}  // namespace

std::string FormatMaskText(const std::string& editMask, const std::string& text) {
    const std::u32string all = decode(editMask);
    // The fields, split at the semicolons no backslash escapes.
    std::vector<std::u32string> fields(1);
    for (size_t i = 0; i < all.size(); ++i) {
        // The backslash stays in the field, because the passes below still need it to tell an
        // escaped character from a place.
        if (all[i] == U'\\' && i + 1 < all.size()) {
            fields.back() += all[i];
            fields.back() += all[++i];
        } else if (all[i] == U';' && fields.size() < 3) {
            fields.emplace_back();
        } else {
            fields.back() += all[i];
        }
    }
    const std::u32string& mask = fields[0];
    const bool literalsInText = !(fields.size() > 1 && fields[1] == U"0");
    const char32_t blank = fields.size() > 2 && !fields[2].empty() ? fields[2][0] : U'_';
    std::u32string value = decode(text);

    // Places and literals in order; a text too short under '!' is filled
    // from the right.
    size_t places = 0;
    bool rightToLeft = false;
    // Escapes must be skipped just as in the writing loop, or an escaped '0' would count as a
    // place.
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == U'\\')
            ++i;
        else if (mask[i] == U'!')
            rightToLeft = true;
        else if (isPlace(mask[i]))
            ++places;
    }
    size_t skip = 0;  // empty places before the text starts
    // With "!99-99;0" and "123" there are four places and three characters, so one is skipped and
    // the result is "_1-23".
    if (rightToLeft && !literalsInText && value.size() < places) skip = places - value.size();

    std::u32string out;
    size_t v = 0;
    enum { asTyped, upper, lower } letterCase = asTyped;
    auto literal = [&](char32_t c) {
        out += c;
        // The text's character is passed over without being compared with the literal.
        if (literalsInText && v < value.size()) ++v;  // the text's own copy of it
    };
    for (size_t i = 0; i < mask.size(); ++i) {
        const char32_t m = mask[i];
        if (m == U'!') continue;
        if (m == U'>') {
            letterCase = upper;
            continue;
        }
        if (m == U'<') {
            // Looks ahead for "<>" first; otherwise the '<' would switch to lower case and the '>'
            // to upper.
            if (i + 1 < mask.size() && mask[i + 1] == U'>') {
                letterCase = asTyped;
                ++i;
            } else {
                letterCase = lower;
            }
            continue;
        }
        if (m == U'\\') {
            if (i + 1 < mask.size()) literal(mask[++i]);
            continue;
        }
        if (isPlace(m)) {
            if (skip > 0) {
                --skip;
                out += blank;
            } else if (v < value.size()) {
                char32_t c = value[v++];
                if (letterCase == upper) c = toUpper(c);
                if (letterCase == lower) c = toLower(c);
                out += c;
            } else {
                out += blank;
            }
            continue;
        }
        // Going through unsigned char keeps a separator byte above 0x7F from turning into a huge
        // code point where char is signed.
        if (m == U':')
            literal(char32_t((unsigned char)formatSettings().timeSeparator));
        else if (m == U'/')
            literal(char32_t((unsigned char)formatSettings().dateSeparator));
        else if (m == U'_')
            literal(U' ');
        else
            literal(m);
    }
    return encode(out);
}

}  // namespace vz
