/*
 * Turns a finished match into changes of `confianca` and `torcida`. Control runs one way:
 * resultadodiretoria works out result, level difference and side for both clubs, ajustadiretoria
 * applies them to one club's confidence, and ajustatorcida closes the step with the fans. The
 * league and state tables are lists of position bands looked up by porfaixa. Confidence may leave
 * 0..100 on the way, because the clamp comes at the very end of ajustatorcida.
 */
#include "career/board.h"

#include <algorithm>
#include <initializer_list>

#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kEmpate = 0, kVitoria = 1, kDerrota = 2;

// A band of table positions and what it adds.
struct Faixa {
    int de, ate, valor;
};
using Faixas = std::initializer_list<Faixa>;

// Both ends of a band are inclusive and the first match wins. A position outside the bands gives
// 0, so a gap in a table means no change: a format 4 draw in 5th place leaves the board unmoved.
int porfaixa(int posicao, Faixas faixas) {
    for (const Faixa& f : faixas)
        if (posicao >= f.de && posicao <= f.ate) return f.valor;
    return 0;
}

// The league bands of the board, by result, side and league format.
int diretorialiga(int resultado, int lado, int formato, int posicao) {
    const bool f2 = formato == 2, f4 = formato == 4;
    // Other formats get nothing from the tables, but the level and debt steps of ajustadiretoria
    // still count for them.
    if (!f2 && !f4) return 0;
    if (resultado == kEmpate) {
        if (f4) return porfaixa(posicao, {{1, 2, 5}, {3, 4, 4}, {7, 8, -3}, {9, 10, -5}});
        // A draw on side 1 is judged more strictly: the leader gains 2 here against 3 below, and
        // 10th to 13th place lose 2 here against nothing below.
        if (lado == 1) return porfaixa(posicao, {{1, 1, 2}, {2, 2, 1}, {10, 16, -2}, {17, 20, -5}});
        return porfaixa(posicao, {{1, 2, 3}, {3, 6, 1}, {14, 16, -2}, {17, 20, -4}});
    }
    // A win does not read `lado`, so the side passed for a winner makes no difference here.
    if (resultado == kVitoria) {
        if (f4) return porfaixa(posicao, {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}, {7, 8, 1}});
        return porfaixa(posicao, {{1, 2, 5}, {3, 6, 3}, {7, 10, 1}});
    }
    // A loss away from home (side 1) is judged a little harder than at home.
    if (lado == 1) {
        if (f4) return porfaixa(posicao, {{1, 2, -1}, {3, 4, -2}, {5, 8, -5}, {9, 10, -7}});
        return porfaixa(posicao, {{1, 3, -1}, {4, 8, -2}, {9, 10, -3}, {11, 16, -5}, {17, 20, -7}});
    }
    if (f4) return porfaixa(posicao, {{3, 4, -1}, {5, 8, -5}, {9, 10, -7}});
    return porfaixa(posicao, {{4, 8, -1}, {9, 10, -2}, {11, 16, -4}, {17, 20, -7}});
}

int torcidaliga(int resultado, int formato, int posicao) {
    const bool f2 = formato == 2, f4 = formato == 4;
    if (resultado == kEmpate) {
        if (f2) return porfaixa(posicao, {{1, 2, 3}, {5, 10, -1}, {11, 16, -3}, {17, 20, -5}});
        if (f4) return porfaixa(posicao, {{1, 2, 2}, {5, 8, -5}, {9, 10, -7}});
        return 0;
    }
    // Unlike the board's tables, a win or a loss has a fixed part of 5 in any format, and the
    // bands come on top. In format 2 a loss in 18th place costs 5 + 7 = 12.
    if (resultado == kVitoria) {
        if (f2) return 5 + porfaixa(posicao, {{1, 2, 3}, {3, 4, 1}});
        if (f4) return 5 + porfaixa(posicao, {{1, 2, 5}, {3, 4, 3}});
        return 5;
    }
    if (f2) return -5 + porfaixa(posicao, {{13, 17, -3}, {18, 20, -7}});
    if (f4) return -5 + porfaixa(posicao, {{5, 7, -7}, {8, 10, -10}});
    return -5;
}

int torcidaestadual(int resultado, int posicao) {
    if (resultado == kEmpate) return porfaixa(posicao, {{1, 2, 2}, {5, 6, -2}});
    if (resultado == kVitoria) return porfaixa(posicao, {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}});
    return porfaixa(posicao, {{1, 2, -3}, {3, 4, -5}, {5, 6, -7}});
}

}  // namespace

void resultadodiretoria(World& w, int tipo, int time1, int time2, int gols1, int gols2,
                        int /*naousado*/) {
    if (!w.timeValido(time1) || !w.timeValido(time2)) return;
    const int d =
        w.times[static_cast<size_t>(time1)].nivel - w.times[static_cast<size_t>(time2)].nivel;
    // The starting values describe a draw, time1 on side 1 and time2 on side 2. A decided match
    // changes them so that the loser gets the table of its defeat: 1 for a beaten time2, 2 for a
    // beaten time1.
    int r1 = kEmpate, r2 = kEmpate, lado1 = 1, lado2 = 2;
    if (gols1 > gols2) {
        r1 = kVitoria;
        r2 = kDerrota;
        lado2 = 1;
    } else if (gols1 < gols2) {
        r1 = kDerrota;
        r2 = kVitoria;
        lado1 = lado2 = 2;
    }
    ajustadiretoria(w, tipo, time1, r1, d, lado1);
    ajustadiretoria(w, tipo, time2, r2, -d, lado2);
}

void ajustadiretoria(World& w, int tipo, int time, int resultado, int diferenca, int lado) {
    if (!w.timeValido(time)) return;
    time_& t = w.times[static_cast<size_t>(time)];
    if (indicepais(w, t.pais) < 0) return;

    // A reference into the club record, so ajustatorcida sees these steps when it is called at the
    // end.
    int& confianca = t.confianca;
    // Just the less expected results count: the higher club loses 1 for a draw and 2 for a defeat,
    // the lower one gains the same for a draw and a win. Equal levels change nothing.
    if (diferenca > 0) {
        if (resultado == kEmpate) confianca -= 1;
        if (resultado == kDerrota) confianca -= 2;
    } else if (diferenca < 0) {
        if (resultado == kEmpate) confianca += 1;
        if (resultado == kVitoria) confianca += 2;
    }

    const bool divida = t.caixa < 0;
    const bool humano = t.humano != 0;
    if (tipo == 1) {
        // Debt outweighs a good result: a `humano` club in debt that wins as format 4 leader gets
        // -9 + 7 = -2. After a loss the debt counts for other clubs too.
        if (resultado == kEmpate && humano && divida) confianca -= 10;
        if (resultado == kVitoria && humano && divida) confianca -= 9;
        if (resultado == kDerrota) {
            if (divida) confianca -= 12;
            if (t.nivel > 20) confianca -= 2;
        }
        confianca += diretorialiga(resultado, lado, w.geral.formato, t.classificacao[1]);
    } else if (tipo == 3) {
        const int posicao = t.classificacao[3];
        // Here debt costs 10 whatever the result, so a win in 2nd place still ends at -10 + 5 =
        // -5.
        if (humano && divida) confianca -= 10;
        if (resultado == kEmpate) {
            if (posicao < 3) confianca += 3;
            if (posicao > 4) confianca -= 2;
        } else if (resultado == kVitoria) {
            confianca += posicao < 3 ? 5 : 2;
        } else {
            confianca -= 2;
            if (posicao > 3) confianca -= 3;
        }
    }
    ajustatorcida(w, tipo, time, resultado);
}

void ajustatorcida(World& w, int /*tipo*/, int time, int resultado) {
    if (!w.timeValido(time)) return;
    time_& t = w.times[static_cast<size_t>(time)];
    // The kind of the day being closed decides, as the round closers set it.
    if (w.geral.tipo == 1)
        t.torcida += torcidaliga(resultado, w.geral.formato, t.classificacao[1]);
    else if (w.geral.tipo == 3)
        t.torcida += torcidaestadual(resultado, t.classificacao[3]);

    if (t.torcida < 40) t.confianca -= t.nivel > 20 ? 5 : 8;
    t.torcida = std::clamp(t.torcida, 0, 100);
    // Clamping has to wait until here. Confidence of 98 that gains 5 and then loses 8 to unhappy
    // fans ends at 95; clamped halfway it would end at 92.
    t.confianca = std::clamp(t.confianca, 0, 100);
}

}  // namespace vz
