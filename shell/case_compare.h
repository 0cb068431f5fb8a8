#pragma once
// Names compared as the file system the game was first written for compares
// them: letters of either case are equal. Used for file names and keys (club
// files, their extension) and for the settings file's sections and keys.
// Only ASCII letters fold; every other byte must be equal.
#include <cctype>
#include <cstddef>
#include <string_view>

namespace vz {

inline bool igualsemcaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace vz
