#pragma once
// Calendar dates as `data_`: whole days since 30 December 1899 (day 0).
#include <string>

#include "shell/basic_types.h"

namespace vz {

// The date of a day of the proleptic Gregorian calendar.
data_ codificadata(int ano, int mes, int dia);
// The year, month and day of a date (its fraction, if any, is cut away).
void decodificadata(data_ d, int& ano, int& mes, int& dia);
// Weekday: 1 = Sunday, 2 = Monday, ..., 7 = Saturday.
int diadasemana(data_ d);
// "dd/mm/aaaa", the Brazilian short date.
std::string datatexto(data_ d);

}  // namespace vz
