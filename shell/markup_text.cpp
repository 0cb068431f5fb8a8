/*
 * Replaces markup's special characters in a single pass over the bytes.
 */
#include "shell/markup_text.h"

namespace vz {

std::string escapamarkup(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (const char c : texto) {
        switch (c) {
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        // Already escaped text gets escaped again, so pass each text through once.
        case '&': r += "&amp;"; break;
        default: r += c; break;
        }
    }
    return r;
}

}  // namespace vz
