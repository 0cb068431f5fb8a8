#pragma once
// What the cup bracket screens show (TForm35: a country's national cup,
// TForm69: the knockout phase of a continental cup), as plain functions:
// which fixtures stand in which tie of the bracket, the result text of a
// two-legged tie, the clubs of the first column with their mini badges, and
// the champion. The screens draw; every rule is here.
#include <array>
#include <string>

namespace vz {

struct World;
struct partida_;

// A tie's result from the first club's side: "2x1" after the first leg,
// "2x1-0x1" after both, ";P:4x3" appended after a shoot-out; "" before the
// first leg.
std::string resultadoconfronto(const partida_& ida, const partida_& volta);

// One tie of a bracket.
struct ConfrontoChave {
    int time1 = -1, time2 = -1;  // -1: the label stays empty
    std::string resultado;
    bool segundovisivel = true;  // the second club's label is shown
};

// A bracket: ties 1..31 (the national cup: 1-16 the first column, 17-24,
// 25-28, 29-30, 31 the final) or 1..15 (a continental cup: 1-8 the last 16,
// 9-12, 13-14, 15); the mini badge of each row of the first column (32 or
// 16 rows, two per tie: club rows, -1 none); the champion.
struct Chave {
    std::string titulo;
    int confrontos = 31;
    std::array<ConfrontoChave, 32> ties{};  // [n], n = 1..confrontos
    std::array<int, 33> escudos{};          // [k], k = 1..32
    int campeao = -1;
};

// A country row's national cup. Its ties are the country's cup fixtures in
// fixture-list order from its first phase (a cup of 16 entrants begins at
// tie 17, and its clubs are listed one per row in the first column), up to
// the first tie not yet drawn; the champion once the cup is over.
Chave chavecopa(const World& w, int linhapais);
// The knockout phase of continental cup `tipo` (4 or 6), block 1 South
// America or 2 Europe, from its last 16 up to the first tie not yet drawn.
Chave chavecontinental(const World& w, int tipo, int bloco);

// The continental cups of the bracket screen's list, in its order: the
// first-cup items always, the second-cup items when that cup is played.
struct CopaChave {
    const char* item;    // the list's caption
    const char* titulo;  // the bracket's title
    int tipo;
    int bloco;
};
inline constexpr CopaChave kCopasChave[4] = {
    {"Libertadores", "Libertadores - 2ª Fase", 4, 1},
    {"Liga dos Campeões", "Liga dos Campeões - 2ª Fase", 4, 2},
    {"Sul-Americana", "Copa Sul-Americana - 2ª Fase", 6, 1},
    {"Liga Europa", "Liga Europa da UEFA - 2ª Fase", 6, 2},
};
int numcopaschave(const World& w);

}  // namespace vz
