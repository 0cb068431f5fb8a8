#pragma once
// Texts inside records and data files are Windows-1252 bytes; the screens and
// the source code use UTF-8. These two functions are the only bridge.
#include <string>
#include <string_view>

namespace vz {

// Every byte has a code point: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, so any byte string survives a round trip.
std::string cp1252ToUtf8(std::string_view cp1252);

// Characters with no Windows-1252 byte become '?'; malformed UTF-8 sequences
// become '?' one byte at a time.
std::string utf8ToCp1252(std::string_view utf8);

// The characters of a UTF-8 text that Windows-1252 cannot hold (and control
// characters), each once, in order; empty when all fit. A typed name is
// refused with them rather than stored with '?' in their place.
std::string caracteresinvalidos(std::string_view utf8);

// The code point of one Windows-1252 byte.
char32_t cp1252CodePoint(unsigned char byte);

}  // namespace vz
