/*
 * Converts between calendar dates and day numbers through a count from 1970, shifted by kBase: 30
 * December 1899 counts as -25569 there, hence day 0. The arithmetic uses years that begin in
 * March, in eras of 400 years. Nothing is range-checked: 31 April encodes as 1 May.
 */
#include "shell/dates.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vz {

namespace {

// Days from 1 January 1970 of a civil date, and back (Howard Hinnant's
// algorithms for the proleptic Gregorian calendar).
int64_t diasDesde1970(int64_t y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first: year -1 falls in era
    // -1 with yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civil(int64_t z, int& ano, int& mes, int& dia) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    ano = static_cast<int>(y + (mes <= 2));
}

// 30 December 1899 counted from 1 January 1970.
constexpr int64_t kBase = -25569;

// Floor, not truncation: -0.5 belongs to day -1, not to day 0.
int64_t dias(data_ d) { return static_cast<int64_t>(std::floor(d)); }

}  // namespace

data_ codificadata(int ano, int mes, int dia) {
    return static_cast<data_>(diasDesde1970(ano, mes, dia) - kBase);
}

void decodificadata(data_ d, int& ano, int& mes, int& dia) {
    civil(dias(d) + kBase, ano, mes, dia);
}

int diadasemana(data_ d) {
    // Day 0 (30 December 1899) was a Saturday.
    int64_t r = (dias(d) + 6) % 7;
    // The remainder keeps the sign: day -7 gives -1, then 6, a Saturday like day 0.
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;
}

std::string datatexto(data_ d) {
    int a, m, dd;
    decodificadata(d, a, m, dd);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dd, m, a);
    return buf;
}

}  // namespace vz
