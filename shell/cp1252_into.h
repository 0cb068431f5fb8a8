#pragma once
// cp1252ToUtf8 into a string the caller keeps, for loops over many texts.
// Apart from cp1252.h, which nearly every file includes through
// fixed_string.h.
#include <string>
#include <string_view>

namespace vz {

// cp1252ToUtf8(cp1252) written into `utf8`, whose room is kept from one text
// to the next (`cp1252` must not lie inside it).
void cp1252ToUtf8(std::string_view cp1252, std::string& utf8);

}  // namespace vz
