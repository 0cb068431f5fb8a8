/*
 * Answers two questions from fixed lists of country numbers: which continent number a country has,
 * and how many places it gets in a continental cup. Both functions depend on nothing but their
 * arguments, and both fall back to 0.
 */
#include <algorithm>
#include <initializer_list>

#include "season/internal.h"

namespace vz::temporada_interno {

namespace {

bool em(int pais, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), pais) != lista.end(); }

}  // namespace

// The eleven countries that give 1 are the same ones that get places under bloco 1 in vagasde, so
// the lists must change together. The countries with bloco 2 places, such as 3 and 65, reach the
// final 0, so 0 does not mean an unknown country.
int continentede(int pais)
{
    if (em(pais, {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198})) return 1;
    if (em(pais, {14, 69, 143, 148, 163, 184, 197})) return 5;
    if (em(pais, {1, 5, 10, 23, 28, 32, 33, 35, 36, 47, 50, 55, 57, 61, 67, 73, 74, 75, 81, 82, 83, 109, 113, 116, 117,
                  123, 126, 127, 129, 130, 133, 137, 140, 141, 156, 157, 161, 169, 170, 172, 175, 177, 178, 186, 187,
                  188, 190, 194, 200, 201}))
        return 2;
    if (em(pais, {0, 9, 18, 19, 30, 34, 37, 39, 41, 43, 45, 48, 49, 59, 71, 87, 89, 95, 96, 98, 99, 107, 108, 111,
                  112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149, 155, 173, 174, 176, 182, 183, 185, 191, 196,
                  199}))
        return 3;
    if (em(pais, {6, 7, 8, 13, 17, 20, 22, 24, 38, 51, 53, 56, 58, 68, 77, 79, 80, 84, 86, 90, 91, 93, 94, 106, 139,
                  147, 153, 158, 165, 166, 167, 168, 181, 189}))
        return 4;
    return 0;
}

int vagasde(int pais, int tipo, int bloco)
{
    // Both kinds share one table here, and its places add up to 32 (2 x 4 + 6 x 3 + 3 x 2), enough
    // for eight groups of four.
    if (bloco == 1 && (tipo == 4 || tipo == 6)) {
        if (em(pais, {11, 29})) return 4;
        if (em(pais, {42, 46, 60, 131, 150, 195})) return 3;
        if (em(pais, {26, 151, 198})) return 2;
        return 0;
    }
    if (bloco == 2 && tipo == 4) {
        if (em(pais, {65, 97, 104})) return 4;
        if (em(pais, {3, 72})) return 3;
        if (em(pais, {85, 154})) return 2;
        if (em(pais, {21, 62, 78, 159, 160, 162, 192, 193})) return 1;
        return 0;
    }
    if (bloco == 2 && tipo == 6) {
        if (em(pais, {3, 65, 72, 97, 104})) return 3;
        if (em(pais, {85, 154, 162, 192})) return 2;
        if (em(pais, {21, 27, 62, 76, 78, 142, 152, 160, 180, 193})) return 1;
        return 0;
    }
    return 0;
}

}  // namespace vz::temporada_interno
