// Cup prizes and cup ends: the fans' and board's reaction to each decided
// tie, the champion's and runner-up's titles, money and points, the Club
// World Cup's stages, bracket and final, and the super cup's two ties.
#include <algorithm>

#include "career/archives.h"
#include "career/statistics.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "season/fixtures.h"
#include "season/queries.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/match_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Gives -1 for an invalid club, so callers test for >= 0 before they write to a manager's
// statistics. For a valid club the stored index is passed on unchecked.
int tecnicode(const World& w, int time) { return w.timeValido(time) ? w.times[time].tecnico : -1; }

// True for club indexes below numtimes. The continental, world and super cup prizes are paid only
// to these clubs, while titles and points do not depend on it.
bool clubedaliga(const World& w, int time) { return time >= 0 && time < w.geral.numtimes; }

// Prize money: cash always, and the season's prize account when asked.
void premia(World& w, int time, int64_t valor, bool nacontabilidade) {
    // An invalid club is skipped silently, so callers need not check the runner-up first.
    if (!w.timeValido(time)) return;
    w.times[time].caixa += paraMoeda(valor);
    // financas may be shorter than the club list: a club beyond its end still gets the cash, but
    // no entry in the prize account.
    if (nacontabilidade && time < static_cast<int>(w.financas.size()))
        somalimitada(w.financas[time].premios, valor);
}

// tipo indexes the points array unchecked; the callers here pass 2, 4, 5, 6 and 10.
void pontoscolocacao(World& w, int time, int tipo, int pontos) {
    if (w.timeValido(time)) w.times[time].pontoscolocacao[tipo] += pontos;
}

// Credits the title to the manager the club has at this moment. Kinds outside 0..6 are ignored, so
// the super cup's kind 10 could not be counted here.
void conquista(World& w, int time, int tipo) {
    const int t = tecnicode(w, time);
    if (w.tecnicoValido(t) && tipo >= 0 && tipo <= 6) w.tecnicos[t].conquistas[tipo] += 1;
}

// The loser of a decided tie. vencedor must already be set: any value other than time1, even an
// unset one, makes this return time1.
int outro(const chave_& c) { return c.vencedor == c.time1 ? c.time2 : c.time1; }

}  // namespace

// The gain rises and the loss falls with the phase, so an early exit hurts most. In phase 1 of
// kind 2 (g 3, l 7) the winner gets +3 fans and +0 board, the loser -10 and -7; in phase 5 (g 12,
// l 1) it is +12 and +9 against -4 and -1.
void premiofase(World& w, int tipo, int fase, int vencedor, int perdedor) {
    // Kind 6 reacts like the first continental cup.
    static const int ganhocopa[6] = {0, 3, 5, 7, 10, 12};
    static const int perdacopa[6] = {0, 7, 5, 2, 1, 1};
    // Rows 0 to 3 only keep the index equal to the phase; the test below lets through 4 to 7
    // alone.
    static const int ganhocont[8] = {0, 0, 0, 0, 5, 7, 10, 12};
    static const int perdacont[8] = {0, 0, 0, 0, 7, 5, 2, 1};
    // With any other kind or phase both stay 0, and the fixed 3 points still come off the winner's
    // board and the loser's fans.
    int g = 0, l = 0;
    if (tipo == 2 && fase >= 1 && fase <= 5) {
        g = ganhocopa[fase];
        l = perdacopa[fase];
    }
    if ((tipo == 4 || tipo == 6) && fase >= 4 && fase <= 7) {
        g = ganhocont[fase];
        l = perdacont[fase];
    }
    // Clubs of a country that indicepais does not find do not react to the result.
    if (w.timeValido(vencedor) && indicepais(w, w.times[vencedor].pais) != -1) {
        w.times[vencedor].torcida += g;
        w.times[vencedor].confianca += g - 3;
    }
    if (w.timeValido(perdedor) && indicepais(w, w.times[perdedor].pais) != -1) {
        w.times[perdedor].torcida -= l + 3;
        w.times[perdedor].confianca -= l;
    }
    // Both values stay within 0..100 for both clubs (a small gain still
    // costs the winner's board 3 points).
    for (int t : {vencedor, perdedor}) {
        // The clamp also covers clubs whose country was skipped above, so it runs apart from the
        // two updates.
        if (!w.timeValido(t)) continue;
        w.times[t].torcida = std::clamp(w.times[t].torcida, 0, 100);
        w.times[t].confianca = std::clamp(w.times[t].confianca, 0, 100);
    }
}

// Closes a cup of the current kind, geral.tipo. The final's match record serves only to find the
// runner-up, so campeao must be one of its two clubs.
void premiacopa(World& w, int campeao, int partidafinal) {
    if (!w.timeValido(campeao) || partidafinal < 0 ||
        partidafinal >= static_cast<int>(w.partidas.size()))
        return;
    const int k = w.geral.tipo;
    const partida_& f = w.partidas[partidafinal];
    const int vice = campeao == f.time1 ? f.time2 : f.time1;
    const int paisc = w.times[campeao].pais;
    // The runner-up may be an invalid index: its country is then -1, and the money and points
    // helpers below skip it.
    const int paisv = w.timeValido(vice) ? w.times[vice].pais : -1;

    // The place is the last argument of addtitulo but the last but one of addcampeao.
    addtitulo(w, k, campeao, paisc, -1, -1, -1, 1);
    addtitulo(w, k, vice, paisv, -1, -1, -1, 2);
    addcampeao(w, k, campeao, tecnicode(w, campeao), -1, 1, paisc);
    addcampeao(w, k, vice, tecnicode(w, vice), -1, 2, paisv);
    premiaartilheiro(w, k, paisc, -1, -1, -1);
    // The manager's statistics need a real manager index; a club without one still gets its title,
    // money and points.
    if (tecnicode(w, campeao) >= 0) {
        conquista(w, campeao, k);
        addestattecnico(w, tecnicode(w, campeao), campeao, 1, "tit");
    }

    if (k == 2) {
        premia(w, campeao, 4000000, true);
        premia(w, vice, 2000000, true);
    } else if (k == 4) {
        // The champion's continent sets the rate for both finalists: 7 and 4 million for a
        // European champion, otherwise 5 and 3 million.
        const bool europeu = continentepais(paisc) == kEuropa;
        if (clubedaliga(w, campeao)) premia(w, campeao, europeu ? 7000000 : 5000000, true);
        if (clubedaliga(w, vice)) premia(w, vice, europeu ? 4000000 : 3000000, true);
    } else if (k == 6) {
        if (clubedaliga(w, campeao)) premia(w, campeao, 3000000, true);
        if (clubedaliga(w, vice)) premia(w, vice, 1500000, true);
    }

    // Kinds without a row give 0, which is still entered under "pr".
    const int pr = k == 2 ? 20 : k == 4 ? 30 : k == 6 ? 25 : 0;
    if (tecnicode(w, campeao) >= 0) addestattecnico(w, tecnicode(w, campeao), campeao, pr, "pr");

    if (k == 2) {
        pontoscolocacao(w, campeao, 2, 10);
        pontoscolocacao(w, vice, 2, 7);
    } else if (k == 4) {
        pontoscolocacao(w, campeao, 4, 20);
        pontoscolocacao(w, vice, 4, 15);
    } else if (k == 6) {
        pontoscolocacao(w, campeao, 6, 12);
        pontoscolocacao(w, vice, 6, 10);
    }
}

// Side 1 means time1 wins; any other value gives the tie to time2. Ties are numbered from 1 to 6.
void classificamundial(World& w, int chave, int lado) {
    if (chave < 1 || chave > 6) return;
    chave_& c = w.chavesmundial[chave];
    c.vencedor = lado == 1 ? c.time1 : c.time2;
    const int perdedor = lado == 1 ? c.time2 : c.time1;
    // fimmundial raises the phase before calling this. First-stage losers are handled at phase 2
    // and leave the cup; second-stage losers are handled at phase 3 and keep their flag, since
    // they still play for third place.
    if (w.geral.fasemundial < 3 && w.timeValido(perdedor)) w.times[perdedor].nomundial = 0;
}

// Reads the phase already raised by fimmundial: 2 after the first stage, 3 after the second, 4
// after the last. Every winner of the stage just played must be set, because outro derives the
// losers from it.
void chavemundial(World& w) {
    auto& c = *w.chavesmundial;
    const int fase = w.geral.fasemundial;
    if (fase == 2) {
        // Only time2 is filled here; the time1 clubs of ties 3 and 4 must already be in the
        // bracket.
        c[3].time2 = c[1].vencedor;
        c[4].time2 = c[2].vencedor;
        addcolocacao(w, outro(c[1]), 10, 5, -1);
        addcolocacao(w, outro(c[2]), 10, 5, -1);
    } else if (fase == 3) {
        // Tie 5 is the final, between the winners of ties 3 and 4; tie 6 is the third-place match,
        // between their losers.
        c[5].time1 = c[3].vencedor;
        c[5].time2 = c[4].vencedor;
        c[6].time1 = outro(c[3]);
        c[6].time2 = outro(c[4]);
    } else if (fase >= 4) {
        addcolocacao(w, outro(c[5]), 2, 5, -1);
        addcolocacao(w, c[5].vencedor, 1, 5, -1);
        addcolocacao(w, outro(c[6]), 4, 5, -1);
        addcolocacao(w, c[6].vencedor, 3, 5, -1);
    }
}

void encerramundial(World& w) {
    // fimmundial calls this after every round; it does nothing until the last stage has raised the
    // phase to 4.
    if (w.geral.fasemundial < 4) return;
    const chave_& final = w.chavesmundial[5];
    const chave_& terceiro = w.chavesmundial[6];
    // c and r are the final's winner and loser, t and f those of the third-place match.
    const int c = final.vencedor, r = outro(final);
    const int t = terceiro.vencedor, f = outro(terceiro);

    if (tecnicode(w, c) >= 0) addestattecnico(w, tecnicode(w, c), c, 50, "pr");
    pontoscolocacao(w, c, 5, 30);
    // Passing false pays cash only; unlike the prizes in premiacopa, this money stays out of the
    // season's prize account.
    if (clubedaliga(w, c)) premia(w, c, 5000000, false);
    if (clubedaliga(w, r)) premia(w, r, 3000000, false);
    pontoscolocacao(w, r, 5, 15);
    // The 10 go to the club that loses the third-place match.
    pontoscolocacao(w, f, 5, 10);
    conquista(w, c, 5);
    premiaartilheiro(w, 5, -1, -1, -1, -1);
    addtitulo(w, 5, c, -1, -1, -1, -1, 1);
    addtitulo(w, 5, r, -1, -1, -1, -1, 2);
    addtitulo(w, 5, t, -1, -1, -1, -1, 3);
    addtitulo(w, 5, f, -1, -1, -1, -1, 4);
    addcampeao(w, 5, c, tecnicode(w, c), -1, 1, -1);
    addcampeao(w, 5, r, tecnicode(w, r), -1, 2, -1);
}

// Copies the round's two scores into their ties, raises the phase, settles level ties by penalties
// and only then moves the clubs on in the bracket. The round is closed at the end whether or not a
// stage was handled.
void fimmundial(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    paralogio(w, v);
    r.periodo = "Fim de jogo";
    const int etapa = w.geral.fasemundial;
    if (etapa >= 1 && etapa <= 3 && r.numjogos == 2) {
        // Offset of the stage's ties: stage 1 uses ties 1 and 2, stage 2 uses 3 and 4, stage 3
        // uses 5 and 6. Match i must be tie f + i with the same side order, as the goals are
        // copied side by side.
        const int f = 2 * (etapa - 1);
        for (int i = 1; i <= 2; ++i) {
            w.chavesmundial[f + i].gols1 = w.jogosrodada[i].gols1;
            w.chavesmundial[f + i].gols2 = w.jogosrodada[i].gols2;
        }
        // Must come before the winners are set: classificamundial and chavemundial both test the
        // new phase.
        w.geral.fasemundial += 1;
        // Emptied first, so that the queue holds this stage's level ties alone.
        r.filapenaltis.clear();
        for (int i = 1; i <= 2; ++i) {
            const chave_& c = w.chavesmundial[f + i];
            if (c.gols1 > c.gols2)
                classificamundial(w, f + i, 1);
            else if (c.gols2 > c.gols1)
                classificamundial(w, f + i, 2);
            else
                addpenaltis(w, f + i);
        }
        if (r.filapenaltis.empty()) {
            // No penalties needed: both winners are known and the bracket can move on at once.
            chavemundial(w);
        } else {
            for (int k : r.filapenaltis) {
                const chave_ c = w.chavesmundial[k];
                // A non-zero result skips the random shoot-out. The winner is then not set in this
                // loop, yet chavemundial needs it.
                if (disputacomtela(w, v, k, c.time1, c.time2) != 0) continue;
                const int x = 3 + w.rng.Random(7);
                const int y = 3 + w.rng.Random(7);
                int g1, g2;
                // Only the winning side's draw counts; the other side gets one goal less. x = 5, y
                // = 8 gives 7-8 to side 2, while x = 5, y = 5 gives 5-4, so an equal draw goes to
                // side 1.
                if (y > x) {
                    classificamundial(w, k, 2);
                    g1 = y - 1;
                    g2 = y;
                } else {
                    classificamundial(w, k, 1);
                    g1 = x;
                    g2 = x - 1;
                }
                const int jogo = achapartida(w, c.time1, c.time2);
                // The round's matches count from 1, so a result of 0 or less means there is no
                // match to carry the shoot-out score.
                if (jogo > 0) {
                    w.jogosrodada[jogo].pordisputa = 1;
                    w.jogosrodada[jogo].golsdisputa[0] = g1;
                    w.jogosrodada[jogo].golsdisputa[1] = g2;
                }
            }
            chavemundial(w);
            anotadisputas(w);
            r.periodo = "Desempate por Penaltis";
            v.atualiza(w);
            v.pausa(w, 3000);
        }
    }
    encerramundial(w);
    fecharodada(w, v);
}

void fimrecopa(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    paralogio(w, v);
    r.periodo = "Fim de jogo";
    // The two ties are settled only when rodadarecopa returns -1; after any other round this just
    // closes the day.
    if (rodadarecopa(w) == -1) {
        int i = 0;
        for (int lote : {3, 29}) {
            // Counted before any continue, so lot 3 is always tie 1 and lot 29 always tie 2 in the
            // archives, even when the first is skipped.
            ++i;
            const int f1 = achajogo(w, lote, 10, 1);
            // The return leg is taken from the entry right after the first leg, hence the bound on
            // f1 + 1.
            if (f1 < 0 || f1 + 1 >= static_cast<int>(w.partidas.size())) continue;
            const partida_ ida = w.partidas[f1];
            const partida_ volta = w.partidas[f1 + 1];
            if (!w.timeValido(ida.time1) || !w.timeValido(ida.time2)) continue;
            // The clubs swap sides in the return leg, so its goals are passed in reverse. A first
            // leg of 2-1 and a return of 0-1 arrive as 2, 1, 1, 0: three goals to one for
            // ida.time1.
            int res = decideconfronto(ida.gols1, ida.gols2, volta.gols2, volta.gols1);
            // Anything but 1 or 2 means undecided and goes to penalties; after that, any result
            // other than 1 gives the tie to ida.time2.
            if (res != 1 && res != 2) res = decidepenaltis(w, v, f1);
            const int vencedor = res == 1 ? ida.time1 : ida.time2;
            const int perdedor = res == 1 ? ida.time2 : ida.time1;
            if (tecnicode(w, vencedor) >= 0)
                addestattecnico(w, tecnicode(w, vencedor), vencedor, 20, "pr");
            addtitulo(w, 10, vencedor, w.times[vencedor].pais, -1, -1, -1, 1);
            addtitulo(w, 10, perdedor, w.times[perdedor].pais, -1, -1, -1, 2);
            addcampeao(w, 10, vencedor, tecnicode(w, vencedor), -1, 1, i);
            addcampeao(w, 10, perdedor, tecnicode(w, perdedor), -1, 2, i);
            addcolocacao(w, vencedor, 1, 10, i);
            addcolocacao(w, perdedor, 2, 10, i);
            // Kind 10 and 10 points; the loser gets money but no points.
            pontoscolocacao(w, vencedor, 10, 10);
            if (clubedaliga(w, vencedor)) premia(w, vencedor, 1000000, false);
            if (clubedaliga(w, perdedor)) premia(w, perdedor, 500000, false);
            premiaartilheiro(w, 10, lote, -1, -1, -1);
        }
        anotadisputas(w);
    }
    fecharodada(w, v);
}

}  // namespace vz
