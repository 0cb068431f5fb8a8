/*
 * Turns numbers, Booleans and dates into text and back, following one constant set of settings.
 * Dates are doubles: whole days from 30 December 1899, with the time of day as the fraction. The
 * Try functions do the parsing and report failure by returning false; the plain StrTo functions
 * wrap them and throw, and the Def ones return a default. Float masks go through splitSections,
 * parseSection and formatSection, while date masks are read letter by letter in FormatDateTime.
 * The one changeable shared state is the date source, which Date() asks before the system clock.
 */
#include "platform/format/format_settings.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace vz {

namespace {

const FormatSettings kBrasil{};

// Empty until setDateSource fills it; Date() takes empty to mean the system clock.
std::function<double()>& dateSource() {
    static std::function<double()> src;
    return src;
}

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Callers pass the text as they received it, so the message shows blanks that the parser had
// trimmed.
[[noreturn]] void convertError(const std::string& s, const char* what) {
    throw EConvertError("'" + s + "' is not a valid " + what);
}

// The 15 significant digits of |v| and its decimal exponent (v = 0.d1d2... x
// 10^(exp+1)); digits without trailing zeros.
void significantDigits(double v, int precision, std::string& digits, int& exp) {
    char buf[64];
    // Scientific form has one digit before the point, hence precision - 1 after it. 1234.5 comes
    // out as 1.2345 with padding zeros and e+03, giving digits "12345" and exp 3.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                           precision - 1);
    std::string s(buf, r.ptr);
    size_t e = s.find('e');
    exp = std::atoi(s.c_str() + e + 1);
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// days_from_civil: days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // Division truncates toward zero; taking 399 off a negative year first makes it round down, so
    // yoe stays within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // The days before the month, counted from March: for April (153 * 1 + 2) / 5 is 31, the length
    // of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (long long)doe - 719468;
}

// The inverse of daysFromCivil: finds the 400-year era, the year within it, then the day and month
// of a year that begins in March.
void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // The corrections take out the leap days, so that the last day of a leap year does not spill
    // into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year, undoing the shift made in
    // daysFromCivil.
    y = int(yy + (m <= 2));
}

// Day 0 of the program's dates is 30 December 1899.
const long long kDelphiEpoch = daysFromCivil(1899, 12, 30);

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must already be within 1 to 12, as it indexes the table.
int daysInMonth(int y, int m) {
    static const int dm[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : dm[m - 1];
}

// Time of day of a date value in milliseconds (the fraction taken as
// positive, as the framework does for dates before 1899).
long long timeMs(double d) {
    // For -1.25 this yields 0.25, which is 06:00 on day -1.
    double f = std::fabs(d - std::trunc(d));
    // Rounding can reach 86400000, a full day; FormatDateTime caps that.
    return std::llround(f * 86400000.0);
}

const char* const kMeses[] = {"janeiro",  "fevereiro", "março",    "abril",
                              "maio",     "junho",     "julho",    "agosto",
                              "setembro", "outubro",   "novembro", "dezembro"};
const char* const kMesesAbrev[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                   "jul", "ago", "set", "out", "nov", "dez"};
// Sunday comes first, matching the weekday number worked out in FormatDateTime.
const char* const kDias[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                             "quinta-feira", "sexta-feira",   "sábado"};
const char* const kDiasAbrev[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

std::string twoDigits(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

}  // namespace

const FormatSettings& formatSettings() { return kBrasil; }

// Writes up to 15 significant digits, without trailing zeros after the point. Both zeros come out
// as "0".
std::string FloatToStr(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0) return "0";
    std::string digits;
    int exp;
    significantDigits(v, 15, digits, exp);
    const char dec = kBrasil.decimalSeparator;
    std::string out = v < 0 ? "-" : "";
    // 1e14 is still written out in full and 1e15 becomes "1E15"; at the small end 0.00001 stays
    // plain and 0.000001 becomes "1E-6".
    if (exp >= 15 || exp < -5) {
        out += digits[0];
        if (digits.size() > 1) out += dec + digits.substr(1);
        out += 'E' + std::to_string(exp);
        return out;
    }
    if (exp < 0) {
        out += '0';
        out += dec;
        // 0.00012 has digits "12" and exp -4, so three zeros go between the separator and the
        // digits.
        out += std::string(size_t(-exp - 1), '0') + digits;
        return out;
    }
    size_t intDigits = size_t(exp) + 1;
    // 1200 has digits "12" and four integer places, so two zeros are added back.
    if (digits.size() <= intDigits)
        return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + dec + digits.substr(intDigits);
}

// Copies the text into a form from_chars can read, with '.' as the point, and checks the syntax on
// the way. Surrounding blanks are allowed, but a thousand separator is refused. On failure v is
// left untouched.
bool TryStrToFloat(const std::string& text, double& v) {
    std::string s = trimmed(text);
    std::string c;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
    // One digit on either side of the separator is enough; a separator or sign alone fails.
    bool digits = false;
    while (i < s.size() && std::isdigit((unsigned char)s[i])) c += s[i++], digits = true;
    if (i < s.size() && s[i] == kBrasil.decimalSeparator) {
        c += '.';
        ++i;
        while (i < s.size() && std::isdigit((unsigned char)s[i])) c += s[i++], digits = true;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
        bool ed = false;
        while (i < s.size() && std::isdigit((unsigned char)s[i])) c += s[i++], ed = true;
        if (!ed) return false;
    }
    if (i != s.size()) return false;
    const char* b = c.c_str();
    // from_chars takes a leading minus but not a plus.
    if (*b == '+') ++b;
    double r = 0;
    auto res = std::from_chars(b, c.c_str() + c.size(), r);
    // Also refuses a number outside the range of double, such as 1e999.
    if (res.ec != std::errc() || res.ptr != c.c_str() + c.size()) return false;
    v = r;
    return true;
}

double StrToFloat(const std::string& s) {
    double v;
    if (!TryStrToFloat(s, v)) convertError(s, "floating point value");
    return v;
}

std::string IntToStr(int64_t v) { return std::to_string(v); }

// Reads a sign, then decimal digits, or hexadecimal ones after '$' or "0x". On failure v is left
// untouched.
bool TryStrToInt(const std::string& text, int& v) {
    std::string s = trimmed(text);
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$')
        base = 16, ++i;
    else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        base = 16, i += 2;
    // Nothing is left after the sign or prefix, so "-", "$" and "0x" fail, like an empty text.
    if (i >= s.size()) return false;
    long long r = 0;
    for (; i < s.size(); ++i) {
        int dgt;
        char ch = s[i];
        if (ch >= '0' && ch <= '9')
            dgt = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f')
            dgt = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F')
            dgt = ch - 'A' + 10;
        else
            return false;
        r = r * base + dgt;
        // Checked after each digit, so r cannot overflow however long the text is.
        if (r > 0x100000000LL) return false;
    }
    if (neg) r = -r;
    // Unsigned 32-bit hexadecimal wraps to the signed value: "$FFFFFFFF" is -1. With a minus there
    // is no wrapping, and "-$FFFFFFFF" fails the range check.
    if (base == 16 && !neg && r <= 0xFFFFFFFFLL) r = int32_t(uint32_t(r));
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return false;
    v = int(r);
    return true;
}

int StrToInt(const std::string& s) {
    int v;
    if (!TryStrToInt(s, v)) convertError(s, "integer value");
    return v;
}

std::string BoolToStr(bool b) { return b ? kBrasil.trueText : kBrasil.falseText; }

bool StrToBool(const std::string& s) {
    std::string t = trimmed(s);
    std::string low;
    for (char c : t) low += char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (low == "true") return true;
    if (low == "false") return false;
    // Other texts must be numbers: "0" is false, "2" is true, and a text that is no number raises
    // EConvertError.
    double v;
    if (TryStrToFloat(t, v)) return v != 0;
    convertError(s, "boolean value");
}

std::string FormatFixed(double v, int decimals) {
    if (std::isnan(v) || std::isinf(v)) return FloatToStr(v);
    // Room for the 309 integer digits of the largest double, a sign, a point and up to 89
    // decimals.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = kBrasil.decimalSeparator;
    // A negative value that rounds to zero loses its minus, as -0.001 does with two decimals. The
    // comma in the search set has to match the decimal separator put in above.
    if (s == "-0" ||
        (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0,") == std::string::npos))
        s.erase(0, 1);
    return s;
}

namespace {

// One section of a float mask, parsed.
struct MaskSection {
    // Literal text goes into prefix until the first digit place or point, and into suffix from
    // then on.
    std::string prefix, suffix;
    int intZeros = 0;  // '0' places before the point
    int minDec = 0, maxDec = 0;
    bool thousands = false, scientific = false, expPlus = false;
    int expDigits = 0;
};

// Splits at semicolons outside quotes. The quotes are kept for parseSection to remove, and the
// result has at least one section, even for an empty mask.
std::vector<std::string> splitSections(const std::string& mask) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : mask) {
        if (quote) {
            if (c == quote) quote = 0;
            out.back() += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            out.back() += c;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

MaskSection parseSection(const std::string& m) {
    MaskSection s;
    // Once done is set, after the exponent, '0', '#', '.' and ',' are plain literals.
    bool seenPlace = false, afterPoint = false, done = false;
    std::string* lit = &s.prefix;
    for (size_t i = 0; i < m.size(); ++i) {
        char c = m[i];
        if (c == '"' || c == '\'') {
            size_t j = m.find(c, i + 1);
            // A quote that is never closed takes the rest of the section as literal text.
            if (j == std::string::npos) j = m.size();
            *lit += m.substr(i + 1, j - i - 1);
            i = j;
            continue;
        }
        if (!done && (c == '0' || c == '#')) {
            seenPlace = true;
            lit = &s.suffix;
            if (afterPoint) {
                ++s.maxDec;
                // The last '0' decides how many decimals must show: "0.0##" has minDec 1 and
                // maxDec 3, "0.##0" has 3 and 3.
                if (c == '0') s.minDec = s.maxDec;
            } else if (c == '0') {
                ++s.intZeros;
            }
            continue;
        }
        if (!done && c == '.') {
            afterPoint = true;
            seenPlace = true;
            lit = &s.suffix;
            continue;
        }
        if (!done && c == ',') {
            // A comma anywhere before the point turns grouping on; its position does not matter.
            // After the point it is ignored.
            if (!afterPoint) s.thousands = true;
            continue;
        }
        if (!done && seenPlace && (c == 'E' || c == 'e') && i + 1 < m.size() &&
            (m[i + 1] == '+' || m[i + 1] == '-')) {
            s.scientific = true;
            s.expPlus = m[i + 1] == '+';
            i += 2;
            while (i < m.size() && m[i] == '0') ++s.expDigits, ++i;
            // Steps back one, because the loop's own ++i follows.
            --i;
            done = true;
            continue;
        }
        *lit += c;
    }
    return s;
}

std::string group(const std::string& intDigits) {
    std::string out;
    int n = int(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += intDigits[i];
        int left = n - 1 - i;
        // Counts the digits still to come: in 1234567 there are six after the 1 and three after
        // the 4, so a separator follows each.
        if (left > 0 && left % 3 == 0) out += kBrasil.thousandSeparator;
    }
    return out;
}

std::string formatSection(const MaskSection& s, double a) {
    // a >= 0
    int exponent = 0;
    // Zero is left out because it has no logarithm; its exponent stays 0.
    if (s.scientific && a != 0) {
        int intPlaces = std::max(1, s.intZeros);
        // Scales the value to fill the integer places: for "00.0E+0", 1234 has exponent 3 - 1 = 2
        // and becomes 12.34, shown with one decimal and "E+2".
        exponent = int(std::floor(std::log10(a))) - (intPlaces - 1);
        a /= std::pow(10.0, exponent);
    }
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, s.maxDec);
    std::string t(buf, r.ptr);
    std::string ip = t, fp;
    // Decimals are written up to maxDec, then trailing zeros go down to minDec: under "0.0##", 2.5
    // is first 2.500 and ends with the single decimal 5.
    size_t dot = t.find('.');
    if (dot != std::string::npos) ip = t.substr(0, dot), fp = t.substr(dot + 1);
    while (int(fp.size()) > s.minDec && fp.back() == '0') fp.pop_back();
    // integer part: no digit for a zero without '0' places
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    while (int(ip.size()) < s.intZeros) ip.insert(ip.begin(), '0');
    // Grouping comes after the zero padding, so padded zeros are grouped too: 12 under "0,000"
    // becomes 0012 and then 0, separator, 012.
    std::string out = s.thousands ? group(ip) : ip;
    if (!fp.empty()) out += kBrasil.decimalSeparator + fp;
    if (s.scientific) {
        out += 'E';
        if (exponent < 0)
            out += '-';
        else if (s.expPlus)
            out += '+';
        std::string e = std::to_string(std::abs(exponent));
        while (int(e.size()) < s.expDigits) e.insert(e.begin(), '0');
        out += e;
    }
    return s.prefix + out + s.suffix;
}

}  // namespace

// Sections stand for positive, negative and zero values. A missing or empty one falls back to the
// first, with a minus put in front for negatives.
std::string FormatFloat(const std::string& mask, double v) {
    if (mask.empty() || std::isnan(v) || std::isinf(v)) return FloatToStr(v);
    std::vector<std::string> secs = splitSections(mask);
    MaskSection pos = parseSection(secs[0]);
    // The zero section applies to a value that shows as zero in the first.
    bool zero = v == 0;
    if (!zero) {
        // Tries the first section to see whether rounding leaves a nonzero digit; -0.001 under
        // "0.00" does not, so it counts as zero and gets no minus.
        std::string shown = formatSection(pos, std::fabs(v));
        zero = shown.find_first_of("123456789") == std::string::npos;
    }
    if (zero && secs.size() >= 3 && !secs[2].empty())
        return formatSection(parseSection(secs[2]), 0);
    if (v < 0 && !zero) {
        // A negative section brings its own sign: under "0;(0)", -5 becomes "(5)".
        if (secs.size() >= 2 && !secs[1].empty()) return formatSection(parseSection(secs[1]), -v);
        return "-" + formatSection(pos, -v);
    }
    return formatSection(pos, std::fabs(v));
}

double EncodeDate(int year, int month, int day) {
    // The month is tested before daysInMonth uses it as an index, so this order must stay.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || year < 1 ||
        year > 9999)
        throw EConvertError("Invalid argument to date encode");
    return double(daysFromCivil(year, unsigned(month), unsigned(day)) - kDelphiEpoch);
}

void DecodeDate(double d, int& year, int& month, int& day) {
    // Truncates toward zero, so -1.25 belongs to day -1, 29 December 1899.
    civilFromDays((long long)std::trunc(d) + kDelphiEpoch, year, month, day);
}

std::string DateToStr(double d) { return FormatDateTime(kBrasil.shortDateFormat, d); }

std::string DateTimeToStr(double d) { return FormatDateTime("c", d); }

std::string FormatDateTime(const std::string& mask, double d) {
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    long long ms = timeMs(d);
    // A time that rounds up to 24:00 is held at the last millisecond, because the date has already
    // been decoded and would not move on.
    if (ms >= 86400000) ms = 86399999;
    int hh = int(ms / 3600000), nn = int(ms / 60000 % 60), ss = int(ms / 1000 % 60);
    long long dayNo = (long long)std::trunc(d) + kDelphiEpoch;  // days since 1970-01-01
    // Adding 4 makes day 0 a Thursday with Sunday as 0; adding 7 keeps days before 1970 from
    // giving a negative index.
    int wd = int(((dayNo % 7) + 7 + 4) % 7);                    // 1970-01-01 was a Thursday
    std::string out;
    bool ampm = false;
    {
        // Looked up before the main loop, since the marker normally comes after the hour it
        // affects.
        std::string low;
        for (char c : mask) low += char(std::tolower((unsigned char)c));
        ampm = low.find("am/pm") != std::string::npos;
    }
    for (size_t i = 0; i < mask.size();) {
        char c = mask[i];
        char lc = char(std::tolower((unsigned char)c));
        // The length of a run of one letter, ignoring case, chooses the form: "d" gives 5, "dd"
        // 05, "ddd" the short day name.
        size_t run = 1;
        while (i + run < mask.size() && std::tolower((unsigned char)mask[i + run]) == lc) ++run;
        if (c == '"' || c == '\'') {
            size_t j = mask.find(c, i + 1);
            if (j == std::string::npos) j = mask.size();
            out += mask.substr(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (lc == 'c' && run == 1) {
            out += FormatDateTime(kBrasil.shortDateFormat, d);
            // At exactly midnight the time is left out, so a plain date shows without 00:00.
            if (ms != 0) out += ' ' + FormatDateTime(kBrasil.longTimeFormat, d);
            i += 1;
            continue;
        }
        if (lc == 'a' && mask.compare(i, 5, "am/pm") == 0) {
            out += hh < 12 ? "am" : "pm";
            i += 5;
            continue;
        }
        switch (lc) {
        case 'd':
            if (run == 1)
                out += std::to_string(dd);
            else if (run == 2)
                out += twoDigits(dd);
            else if (run == 3)
                out += kDiasAbrev[wd];
            else
                out += kDias[wd];
            break;
        case 'm':
            if (run == 1)
                out += std::to_string(m);
            else if (run == 2)
                out += twoDigits(m);
            else if (run == 3)
                out += kMesesAbrev[m - 1];
            else
                out += kMeses[m - 1];
            break;
        // Minutes are 'n'; 'm' means the month, even right after an hour.
        case 'n': out += run >= 2 ? twoDigits(nn) : std::to_string(nn); break;
        case 'y':
            if (run <= 2)
                out += twoDigits(y % 100);
            else
                out += std::to_string(y);
            break;
        case 'h': {
            // On the 12-hour clock 0 shows as 12 and 13 as 1.
            int h = ampm ? (hh % 12 == 0 ? 12 : hh % 12) : hh;
            out += run >= 2 ? twoDigits(h) : std::to_string(h);
            break;
        }
        case 's': out += run >= 2 ? twoDigits(ss) : std::to_string(ss); break;
        case '/': out += std::string(run, kBrasil.dateSeparator); break;
        case ':': out += std::string(run, kBrasil.timeSeparator); break;
        default: out += mask.substr(i, run);
        }
        i += run;
    }
    return out;
}

namespace {
// A date, a time, or both; with dateOnly, a date and nothing after it.
bool parseDateTime(const std::string& text, double& result, bool dateOnly) {
    // Expects day, month and an optional year, then an optional time. result is written only on
    // success.
    std::string s = trimmed(text);
    if (s.empty()) return false;
    size_t i = 0;
    // Takes at most maxDigits digits; further digits stay in the text and make the next check
    // fail.
    auto number = [&](int maxDigits, int& v, int& ndig) {
        v = 0;
        ndig = 0;
        while (i < s.size() && std::isdigit((unsigned char)s[i]) && ndig < maxDigits)
            v = v * 10 + (s[i++] - '0'), ++ndig;
        return ndig > 0;
    };
    double date = 0;
    bool haveDate = false;
    int a, b, c, n;
    // A first number with no date separator after it may be an hour, as in "14:30", so reading
    // must be able to restart here.
    size_t save = i;
    if (number(4, a, n) && i < s.size() && s[i] == kBrasil.dateSeparator) {
        ++i;
        if (!number(2, b, n)) return false;
        int year;
        if (i < s.size() && s[i] == kBrasil.dateSeparator) {
            ++i;
            int nd;
            if (!number(4, c, nd)) return false;
            // The count of digits typed decides, not the value: 49 becomes 2049 and 50 becomes
            // 1950, but "0049" stays year 49.
            year = nd <= 2 ? (c < 50 ? 2000 + c : 1900 + c) : c;
        } else {
            int cy, cm, cd;
            // A date without a year takes the current one, which follows setDateSource.
            DecodeDate(Date(), cy, cm, cd);
            year = cy;
            c = year;
        }
        // Checked here so that EncodeDate does not throw and the Try functions can answer false.
        if (b < 1 || b > 12 || a < 1 || a > daysInMonth(year, b) || year < 1) return false;
        date = EncodeDate(year, b, a);
        haveDate = true;
        while (i < s.size() && s[i] == ' ') ++i;
    } else {
        i = save;
    }
    if (dateOnly) {
        if (!haveDate || i < s.size()) return false;
        result = date;
        return true;
    }
    double time = 0;
    if (i < s.size()) {
        int h, mi, se = 0;
        if (!number(2, h, n)) return false;
        if (i >= s.size() || s[i] != kBrasil.timeSeparator) return false;
        ++i;
        if (!number(2, mi, n)) return false;
        if (i < s.size() && s[i] == kBrasil.timeSeparator) {
            ++i;
            if (!number(2, se, n)) return false;
        }
        while (i < s.size() && s[i] == ' ') ++i;
        if (i < s.size()) {
            std::string rest = s.substr(i);
            for (char& ch : rest) ch = char(std::tolower((unsigned char)ch));
            if (rest == "am" || rest == "pm") {
                if (h < 1 || h > 12) return false;
                // 12 am becomes 0, 12 pm stays 12 and 1 pm becomes 13.
                h = h % 12 + (rest == "pm" ? 12 : 0);
                i = s.size();
            } else {
                return false;
            }
        }
        if (h > 23 || mi > 59 || se > 59) return false;
        time = (h * 3600 + mi * 60 + se) / 86400.0;
    } else if (!haveDate) {
        return false;
    }
    // Before day 0 the time moves the value away from zero: day -2 at 06:00 is -2.25, which timeMs
    // reads back as 06:00.
    result = date < 0 ? date - time : date + time;
    return true;
}
}  // namespace

bool TryStrToDateTime(const std::string& text, double& result) {
    return parseDateTime(text, result, false);
}

bool TryStrToDate(const std::string& text, double& result) {
    return parseDateTime(text, result, true);
}

// An empty or invalid text, or a date followed by a time, gives def.
double StrToDateDef(const std::string& s, double def) {
    double d;
    return TryStrToDate(s, d) ? d : def;
}

double StrToDateTime(const std::string& s) {
    double d;
    if (!TryStrToDateTime(s, d)) convertError(s, "date and time");
    return d;
}

double StrToDateTimeDef(const std::string& s, double def) {
    double d;
    return TryStrToDateTime(s, d) ? d : def;
}

double Date() {
    // Drops any time of day, so a source may return a full date and time.
    if (dateSource()) return std::trunc(dateSource()());
    using namespace std::chrono;
    long long days = duration_cast<duration<long long, std::ratio<86400>>>(
                         system_clock::now().time_since_epoch())
                         .count();
    // kDelphiEpoch is -25569, so 1 January 1970 becomes day 25569.
    return double(days - kDelphiEpoch);
}

// Passing an empty function puts Date() back on the system clock.
void setDateSource(std::function<double()> source) { dateSource() = std::move(source); }

}  // namespace vz
