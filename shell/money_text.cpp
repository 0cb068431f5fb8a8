/*
 * Turns whole amounts and clock ticks into the texts shown on screen. Apart from the digit loop
 * and the minute rule, the functions write the number in decimal, choose a case by its range and
 * cut digit groups out of that text by position, so a shortened amount is truncated, not rounded.
 * They share no state and need no order of calls.
 */
#include "shell/money_text.h"

#include <algorithm>

#include "shell/rounding.h"

namespace vz {

namespace {

// copy(s, p, n): n characters of s from position p (1-based), clipped.
std::string copia(const std::string& s, int p, int n) {
    // The start is checked first because substr throws when it begins past the end; a count
    // running past the end is clipped by substr itself.
    if (p < 1 || n <= 0 || p > static_cast<int>(s.size())) return {};
    return s.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

}  // namespace

// The minus is a character of s, so negative cases cut one place further right: 1234567 takes "1"
// and "234", while -1234567 takes "-1" and then "234" from position 3. Dropped digits do not
// round: 1999 gives "1 mil".
std::string formatadinheiro(int32_t valor) {
    const std::string s = std::to_string(valor);
    const int64_t v = valor;
    std::string r;
    if (v == 0)
        r = "0 mil";
    else if ((v >= 1 && v <= 999) || (v >= -999 && v <= -1))
        r = s;
    else if (v >= 1000 && v <= 9999)
        r = copia(s, 1, 1) + " mil";
    else if (v >= 10000 && v <= 99999)
        r = copia(s, 1, 2) + " mil";
    else if (v >= 100000 && v <= 999999)
        r = copia(s, 1, 3) + " mil";
    else if (v >= 1000000 && v <= 1999999)
        r = copia(s, 1, 1) + " milhão " + copia(s, 2, 3) + " mil";
    else if (v >= 2000000 && v <= 9999999)
        r = copia(s, 1, 1) + " milhões " + copia(s, 2, 3) + " mil";
    else if (v >= 10000000 && v <= 99999999)
        r = copia(s, 1, 2) + " milhões " + copia(s, 3, 3) + " mil";
    else if (v >= 100000000 && v <= 999999999)
        r = copia(s, 1, 3) + " milhões " + copia(s, 4, 3) + " mil";
    else if (v >= 1000000000 && v <= 1999999999)
        r = copia(s, 1, 1) + " bilhão " + copia(s, 2, 3) + " milhões " + copia(s, 5, 3) + " mil";
    else if (v >= 2000000000)
        r = copia(s, 1, 1) + " bilhões " + copia(s, 2, 3) + " milhões " + copia(s, 5, 3) + " mil";
    else if (v >= -9999 && v <= -1000)
        r = copia(s, 1, 2) + " mil";
    else if (v >= -99999 && v <= -10000)
        r = copia(s, 1, 3) + " mil";
    else if (v >= -999999 && v <= -100000)
        r = copia(s, 1, 4) + " mil";
    else if (v >= -1999999 && v <= -1000000)
        r = copia(s, 1, 2) + " milhão " + copia(s, 3, 3) + " mil";
    else if (v >= -9999999 && v <= -2000000)
        r = copia(s, 1, 2) + " milhões " + copia(s, 3, 3) + " mil";
    else if (v >= -99999999 && v <= -10000000)
        r = copia(s, 1, 3) + " milhões " + copia(s, 4, 3) + " mil";
    else
        r = s;  // below -99 999 999
    // A round amount loses its trailing "000 mil" (the blank before it stays).
    static const std::string kZeroMil = "000 mil";
    // Only the thousands group is tested, so 1000500 is cut too, from "1 milhão 000 mil" to "1
    // milhão ". The size check keeps the subtraction from wrapping on a short text such as "7".
    if (r.size() >= kZeroMil.size() &&
        r.compare(r.size() - kZeroMil.size(), kZeroMil.size(), kZeroMil) == 0)
        r.erase(r.size() - kZeroMil.size());
    return r;
}

std::string formatadinheirok(int32_t valor) {
    const std::string s = std::to_string(valor);
    const int64_t v = valor;
    if (v >= 10000 && v <= 99999) return copia(s, 1, 2) + " k";
    if (v >= 100000 && v <= 999999) return copia(s, 1, 3) + " k";
    if (v >= 1000000 && v <= 9999999) return copia(s, 1, 1) + " " + copia(s, 2, 3) + " k";
    if (v >= 10000000 && v <= 99999999) return copia(s, 1, 2) + " " + copia(s, 3, 3) + " k";
    if (v >= 100000000 && v <= 999999999) return copia(s, 1, 3) + " " + copia(s, 4, 3) + " k";
    return s;
}

std::string formatanumero(int32_t valor) {
    const int64_t v = valor;
    // Widened to 64 bits first, so that negating the lowest int32 value does not overflow.
    const std::string digits = std::to_string(v < 0 ? -v : v);
    std::string r;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // n - i is the count of digits still to write: for 1234567 it is 6 at i = 1 and 3 at i =
        // 4, where the blanks go.
        if (i > 0 && (n - i) % 3 == 0) r.push_back(' ');
        r.push_back(digits[i]);
    }
    return v < 0 ? "-" + r : r;
}

std::string formatamilhar(int32_t valor) {
    const std::string s = std::to_string(valor);
    const int64_t v = valor;
    const std::string b = " ";
    if (v >= 0 && v <= 999) return s;
    if (v >= 1000 && v <= 9999) return copia(s, 1, 1) + b + copia(s, 2, 3);
    if (v >= 10000 && v <= 99999) return copia(s, 1, 2) + b + copia(s, 3, 3);
    if (v >= 100000 && v <= 999999) return copia(s, 1, 3) + b + copia(s, 4, 3);
    if (v >= 1000000 && v <= 9999999)
        return copia(s, 1, 1) + b + copia(s, 2, 3) + b + copia(s, 5, 3);
    if (v >= 10000000 && v <= 99999999)
        return copia(s, 1, 2) + b + copia(s, 3, 3) + b + copia(s, 6, 3);
    // From here the first group is one character wider to hold the minus: -1234 gives "-1" and
    // "234".
    if (v >= -9999 && v <= -1000) return copia(s, 1, 2) + b + copia(s, 3, 3);
    if (v >= -99999 && v <= -10000) return copia(s, 1, 3) + b + copia(s, 4, 3);
    if (v >= -999999 && v <= -100000) return copia(s, 1, 4) + b + copia(s, 5, 3);
    if (v >= -9999999 && v <= -1000000)
        return copia(s, 1, 2) + b + copia(s, 3, 3) + b + copia(s, 6, 3);
    return s;
}

int32_t minutojogo(int32_t tick) {
    // Half of 1 is 0.5, which rounds to the even 0, hence this case. Tick 5 gives 2 (from 2.5),
    // tick 7 gives 4 (from 3.5), and tick 94 counts as 2 and gives 1.
    if (tick == 1) return 1;
    const int32_t u = tick <= 92 ? tick : tick - 92;
    return static_cast<int32_t>(arredonda(u / 2.0));
}

}  // namespace vz
