/*
 * Computes round-robin pairs by one rotating rule for 6, 10 and 20 clubs and from a small table
 * for 4, then lets vira swap the sides for the return leg.
 */
#include "season/pairings.h"

namespace vz {

namespace {

Confronto vira(Confronto c, int turno) {
    if (turno != 1) return {c.fora, c.casa};
    return c;
}

// In C++ -3 % 5 is -3, so m is added to bring the result to 2, inside 0 to m - 1.
int modpos(int a, int m) {
    int r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

Confronto confrontosberger(int n, int rodada, int turno, int jogo) {
    const int h = n / 2;
    if (n < 2 || n % 2 != 0 || rodada < 1 || rodada > n - 1 || jogo < 1 || jogo > h) return {};
    // For n = 6 and round 2 the base is 3, which gives 6-4, 5-3 and 1-2: the pairs step outwards
    // from position 4, so each club plays once.
    const int base = (rodada - 1) * h;
    Confronto c;
    if (jogo == 1) {
        const int outro = modpos(base, n - 1) + 1;
        // Club n alternates: away in odd rounds, at home in even rounds.
        c = (rodada % 2 == 1) ? Confronto{outro, n} : Confronto{n, outro};
    } else {
        c = {modpos(base + jogo - 1, n - 1) + 1, modpos(base - jogo + 1, n - 1) + 1};
    }
    return vira(c, turno);
}

Confronto confrontos20(int rodada, int turno, int jogo) {
    return confrontosberger(20, rodada, turno, jogo);
}
Confronto confrontos10(int rodada, int turno, int jogo) {
    return confrontosberger(10, rodada, turno, jogo);
}
Confronto confrontos6(int rodada, int turno, int jogo) {
    return confrontosberger(6, rodada, turno, jogo);
}

Confronto confrontos4(int rodada, int turno, int jogo) {
    static const Confronto tabela[3][2] = {
        {{1, 2}, {3, 4}},
        {{1, 3}, {4, 2}},
        {{4, 1}, {2, 3}},
    };
    if (rodada < 1 || rodada > 3 || jogo < 1 || jogo > 2) return {};
    return vira(tabela[rodada - 1][jogo - 1], turno);
}

}  // namespace vz
