// The one number and date format of the program: Brazilian Portuguese
// conventions (comma for decimals, dot for thousands, day/month/year), the
// same on every machine whatever its own locale, so the same data shows and
// parses the same everywhere. Every control that turns a number or a date
// into text, or text back into one, goes through these routines (grid cells,
// editors, number filters, footers).
//
// Plain C++ with UTF-8 strings; no Qt, so the headless grid store uses it.
// Names follow the framework routines they stand for (FloatToStr, StrToInt,
// DateTimeToStr, FormatFloat ...).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/format/errors.h"

namespace vz {

struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    char dateSeparator = '/';
    char timeSeparator = ':';
    const char* shortDateFormat = "dd/mm/yyyy";
    const char* longTimeFormat = "hh:nn:ss";
    // The framework's Boolean texts (BoolToStr with texts, StrToBool).
    const char* trueText = "True";
    const char* falseText = "False";
    // The first day of the week, 0 Monday .. 6 Sunday: Brazilian calendars
    // start on Sunday.
    int firstDayOfWeek = 6;
};

// The setting in force: fixed, never read from the machine.
const FormatSettings& formatSettings();

// Numbers. FloatToStr gives up to 15 significant digits, in fixed notation
// unless the number needs more than 15 digits before the separator or is
// below 0,00001 (then "1,5E-7"). The readers accept surrounding blanks, a
// sign and, for floats, the decimal separator and an exponent; anything else
// raises EConvertError with the framework's message.
std::string FloatToStr(double v);
double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, double& v);
std::string IntToStr(int64_t v);
int StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int& v);
// Delphi-style float masks: sections split by ';' (positive;negative;zero),
// '0' and '#' digit places, '.' the decimal point, ',' anywhere before it for
// thousands grouping, "E+"/"E-" exponents, text in quotes kept as it is.
// The separators shown are the setting's. An empty mask gives FloatToStr.
std::string FormatFloat(const std::string& mask, double v);
// A fixed-point text with the given number of decimals (FloatToStrF ffFixed).
std::string FormatFixed(double v, int decimals);

// Booleans: "True"/"False"; StrToBool accepts those texts (any case) and
// numbers (0 is False).
std::string BoolToStr(bool b);
bool StrToBool(const std::string& s);

// Dates are days since 30 December 1899 (the fraction is the time of day).
// DateTimeToStr gives the short date, followed by the time when the value
// has one ("25/12/2010 14:30:00").
std::string DateTimeToStr(double d);
std::string DateToStr(double d);
double StrToDateTime(const std::string& s);
double StrToDateTimeDef(const std::string& s, double def);
bool TryStrToDateTime(const std::string& s, double& d);
// A date alone: a text with a time is not one.
bool TryStrToDate(const std::string& s, double& d);
double StrToDateDef(const std::string& s, double def);
// Masks: d dd ddd dddd, m mm mmm mmmm (months), yy yyyy, h hh, n nn, s ss,
// am/pm, '/' and ':' as the setting's separators, "c" the DateTimeToStr form,
// text in quotes kept. Month and day names are Portuguese.
std::string FormatDateTime(const std::string& mask, double d);
double EncodeDate(int year, int month, int day);
void DecodeDate(double d, int& year, int& month, int& day);

// Today's date as a whole day. Screens' tests replace the source.
double Date();
void setDateSource(std::function<double()> source);

}  // namespace vz
