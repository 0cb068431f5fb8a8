#pragma once
// Round-robin pairing tables. A table names clubs by their 1-based position in
// the group's list; the caller maps positions to clubs. Leg 1 gives the pair as
// listed; any other leg value gives it with home and away swapped.
#include <cstdint>

namespace vz {

struct Confronto {
    int32_t casa = 0;  // home position (1-based)
    int32_t fora = 0;  // away position (1-based)
    bool operator==(const Confronto&) const = default;
};

// 20 clubs: rounds 1..19, matches 1..10.
Confronto confrontos20(int rodada, int turno, int jogo);
// 10 clubs: rounds 1..9, matches 1..5.
Confronto confrontos10(int rodada, int turno, int jogo);
// 6 clubs: rounds 1..5, matches 1..3.
Confronto confrontos6(int rodada, int turno, int jogo);
// 4 clubs: rounds 1..3, matches 1..2 (a fixed table, not Berger's).
Confronto confrontos4(int rodada, int turno, int jogo);

// The Berger rule for n clubs (n even); arguments out of range give {0, 0}.
Confronto confrontosberger(int n, int rodada, int turno, int jogo);

}  // namespace vz
