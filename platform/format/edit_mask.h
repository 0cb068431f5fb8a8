#pragma once
// The edit masks of the framework's masked edits, applied to a text.
#include <string>

namespace vz {

// FormatMaskText: the text (UTF-8) laid into an edit mask. A mask is up to
// three fields split by ';': the mask itself, whether the text holds the
// mask's literals too ("0": it holds only the characters typed; anything
// else or no field: it holds them), and the character shown for a place the
// text leaves empty (by default '_').
// In the mask, L l A a C c 0 9 # are places for one character of the text;
// '>' turns what follows to upper case, '<' to lower case, "<>" back to as
// typed; '\' makes the next character a literal; ':' and '/' are the time
// and date separators of the settings; '_' is a space; '!' makes a text too
// short for the places fill them from the right (the empty places first);
// any other character is a literal written as it stands.
std::string FormatMaskText(const std::string& editMask, const std::string& text);

}  // namespace vz
