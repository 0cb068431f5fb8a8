/*
 * Turns the clubs' running counters into group and league tables and acts on the order when a
 * phase ends. tabela builds rows through linhatabela and sorts them with comparaclassificacao; the
 * closing functions write each club's position from that list and, at a phase's last round, record
 * placings and titles or fill the next knockout ties. Results must therefore already be in the
 * counters when a closing function runs. The league, continental and state closings finish by
 * passing the day's fixtures to the board through reacaodiretoria.
 */
#include "loop/phase_ends.h"

#include <array>

#include "career/archives.h"
#include "career/board.h"
#include "career/statistics.h"
#include "loop/internal.h"
#include "season/fixtures.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/round_state_record.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

// Adds the prize to the club's cash, converted by paraMoeda, and to the prize total of its finance
// row. The row has its own bounds check because the cash is paid even when the finance list is too
// short for the club. Only a human's club notifies the decisions object.
void jogo_interno::premia(World& w, int time, int64_t valor) {
    time_* c = clube(w, time);
    if (!c) return;
    c->caixa += paraMoeda(valor);
    if (time < static_cast<int>(w.financas.size()))
        somalimitada(w.financas[static_cast<size_t>(time)].premios, valor);
    if (c->humano) decisoes(w).caixaalterado(w, time);
}

// Copies one club's counters for kind `tipo`. An unknown club or a kind outside 0..9 returns a row
// with only the club id filled in. Draws are not stored but derived: 10 played, 6 won and 3 lost
// give 1.
timesort_ linhatabela(const World& w, int time, int tipo) {
    timesort_ r;
    r.time = time;
    const time_* c = clube(w, time);
    if (!c || tipo < 0 || tipo > 9) return r;
    r.pontos = c->pontos[tipo];
    r.jogos = c->disputados[tipo];
    r.vitorias = c->vitorias[tipo];
    r.derrotas = c->derrotas[tipo];
    r.empates = r.jogos - r.vitorias - r.derrotas;
    r.golspro = c->golspro[tipo];
    r.golscontra = c->golscontra[tipo];
    r.saldo = r.golspro - r.golscontra;
    return r;
}

// Negative places `a` above `b`. Each criterion counts only when the previous ones tie: with 20
// points each, 6 wins and a goal difference of 3 rank above 5 wins and a difference of 9. Zero
// leaves equal clubs to the sort.
int comparaclassificacao(const timesort_& a, const timesort_& b) {
    if (a.pontos != b.pontos) return a.pontos > b.pontos ? -1 : 1;
    if (a.vitorias != b.vitorias) return a.vitorias > b.vitorias ? -1 : 1;
    if (a.saldo != b.saldo) return a.saldo > b.saldo ? -1 : 1;
    if (a.golspro != b.golspro) return a.golspro > b.golspro ? -1 : 1;
    return 0;
}

// Invalid ids are dropped, so the result can be shorter than `n`; callers must loop over its size
// and test it before taking a first or second place.
std::vector<timesort_> tabela(const World& w, const int32_t* times, int n, int tipo) {
    std::vector<timesort_> v;
    v.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        if (w.timeValido(times[i])) v.push_back(linhatabela(w, times[i], tipo));
    // The sort takes inclusive bounds, hence the minus one.
    if (v.size() > 1) ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, comparaclassificacao);
    return v;
}

// Hands the board each of today's fixtures of kind `tipo` with the goals stored in it. A round day
// outside 1..366 has no calendar entry and ends the call.
void reacaodiretoria(World& w, int tipo) {
    const int d = w.rodadaatual->diarodada;
    if (d < 1 || d > 366) return;
    const double data = w.calendario[d].data;
    // The day's fixtures in list order, from the index by date. resultadodiretoria
    // never touches the fixture list, so the index's list stays valid.
    for (const int32_t i : partidasnadata(w, data)) {
        const partida_& p = w.partidas[static_cast<size_t>(i)];
        if (p.tipo == tipo) resultadodiretoria(w, tipo, p.time1, p.time2, p.gols1, p.gols2, 0);
    }
}

namespace {

// League prizes by division 1..4: champion, runner-up.
constexpr int64_t kPremioLiga[5][2] = {
    {0, 0}, {5000000, 3500000}, {2500000, 2000000}, {1500000, 1000000}, {750000, 500000}};
// Indexed by position minus one: the champion earns 12 points, the tenth 1.
constexpr int32_t kPontosColocacao[10] = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};

// Closes one division from its sorted table `v`: titles, prizes, the champion's manager's record,
// placings and the top scorer's award. A table with fewer than two clubs leaves the missing place
// at -1, which the title and prize steps skip.
void titulosliga(World& w, const pais_& pais, int d, const std::vector<timesort_>& v) {
    const int campeao = v.size() > 0 ? v[0].time : -1;
    const int vice = v.size() > 1 ? v[1].time : -1;
    for (int lugar = 1; lugar <= 2; ++lugar) {
        const int t = lugar == 1 ? campeao : vice;
        if (t < 0) continue;
        addtitulo(w, 1, t, pais.pais, d, -1, -1, lugar);
        addcampeao(w, 1, t, tecnicodotime(w, t), d, lugar, pais.pais);
    }
    if (campeao >= 0) premia(w, campeao, premioliga(w, d, 1));
    if (vice >= 0) premia(w, vice, premioliga(w, d, 2));

    const int tec = tecnicodotime(w, campeao);
    if (tecnico_* m = tecnico(w, tec)) {
        switch (d) {
        case 1: m->conquistas[1] += 1; break;
        case 2: m->conquistasdiv2 += 1; break;
        case 3: m->conquistasdiv3 += 1; break;
        default: m->conquistasdiv4 += 1; break;
        }
        addestattecnico(w, tec, campeao, 1, "tit");
    }
    // Only the first division feeds pontoscolocacao, and only its top ten, even in a table of
    // twenty.
    if (d == 1) {
        if (campeao >= 0) addestattecnico(w, tec, campeao, 25, "pr");
        for (size_t i = 0; i < v.size() && i < 10; ++i)
            w.times[static_cast<size_t>(v[i].time)].pontoscolocacao[1] += kPontosColocacao[i];
    }
    for (size_t i = 0; i < v.size(); ++i) addcolocacao(w, v[i].time, static_cast<int>(i) + 1, 1, d);
    premiaartilheiro(w, 1, pais.pais, d, -1, -1);
}

}  // namespace

// Any place other than 1 is paid as runner-up, so callers should ask only for 1 or 2. In format 2
// the first division's champion gets 7000000 instead of 5000000, while its runner-up stays at
// 3500000.
int64_t premioliga(const World& w, int divisao, int colocacao) {
    if (divisao < 1 || divisao > 4) return 0;
    // Divisions of twenty clubs pay their champion more.
    if (divisao == 1 && colocacao == 1 && w.geral.formato == 2) return 7000000;
    return kPremioLiga[divisao][colocacao == 1 ? 0 : 1];
}

// Refreshes the positions of each division in each country; titles and prizes follow only once
// ligaencerrada is set, so earlier calls can be repeated without paying anyone.
void fimcampeonato(World& w) {
    const int n = w.geral.formato == 2 ? 20 : 10;
    for (size_t l = 0; l < w.paises.size(); ++l) {
        const int divisoes = std::clamp<int>(w.paises[l].numdivisoes, 0, 4);
        for (int d = 1; d <= divisoes; ++d) {
            pais_& pais = w.paises[l];
            const std::vector<timesort_> v = tabela(w, pais.divisoes[d - 1], n, 1);
            // Cleared first because the table may hold fewer than `n` clubs, and a stale id would
            // otherwise remain in the last places.
            for (int i = 0; i < n; ++i) pais.classificacaofinal[d - 1][i] = -1;
            for (size_t i = 0; i < v.size(); ++i) {
                w.times[static_cast<size_t>(v[i].time)].classificacao[1] = static_cast<int>(i) + 1;
                pais.classificacaofinal[d - 1][i] = v[i].time;
            }
            if (w.ligaencerrada) titulosliga(w, w.paises[l], d, v);
        }
    }
    reacaodiretoria(w, 1);
}

// Handles the group stage of kinds 4 and 6, each with two blocks of eight groups. Up to round 3 it
// only updates positions; round 4 also eliminates the lower two of each group and writes the next
// phase's fixtures.
void fechagruposcontinental(World& w, int tipo) {
    if (tipo != 4 && tipo != 6) return;
    const int32_t* cont = tipo == 4 ? w.geral.cont1 : w.geral.cont2;
    const int rodada = cont[1], perna = cont[2];
    if (rodada > 4 || perna > 1) return;
    const bool fim = rodada == 4;

    for (int b = 1; b <= 2; ++b) {
        // Kind 4 uses blocks 0 and 1, kind 6 blocks 2 and 3.
        const int bloco = (tipo == 4 ? 0 : 2) + (b - 1);
        // Q[2g] the winner of group g (0-based), Q[2g + 1] its runner-up.
        std::array<int32_t, 16> q;
        q.fill(-1);
        for (int g = 0; g < 8; ++g) {
            const std::vector<timesort_> v = tabela(w, w.geral.gruposcont[bloco][g], 4, tipo);
            for (size_t i = 0; i < v.size(); ++i) {
                time_& c = w.times[static_cast<size_t>(v[i].time)];
                c.classificacao[tipo] = static_cast<int>(i) + 1;
                if (!fim) continue;
                if (i < 2) {
                    q[static_cast<size_t>(2 * g) + i] = v[i].time;
                } else {
                    (tipo == 4 ? c.nacont1 : c.nacont2) = 0;
                    // Third and fourth are both recorded as placing 3, and only for ids below
                    // numtimes.
                    if (v[i].time < w.geral.numtimes) addcolocacao(w, v[i].time, 3, tipo, b);
                }
            }
        }
        if (!fim) continue;
        // Each tie pairs a group winner with the runner-up of the group four
        // letters on; the runner-up plays the first leg at home.
        auto V = [&](int g) { return q[static_cast<size_t>(2 * g)]; };
        auto S = [&](int g) { return q[static_cast<size_t>(2 * g + 1)]; };
        const int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;
        // Consecutive rows are the two legs of one tie with the sides swapped, so the row order
        // must match the order of the fixtures being filled.
        const int32_t pares[16][2] = {
            {S(E), V(A)}, {V(A), S(E)}, {S(A), V(E)}, {V(E), S(A)}, {S(F), V(B)}, {V(B), S(F)},
            {S(B), V(F)}, {V(F), S(B)}, {S(G), V(C)}, {V(C), S(G)}, {S(C), V(G)}, {V(G), S(C)},
            {S(H), V(D)}, {V(D), S(H)}, {S(D), V(H)}, {V(H), S(D)},
        };
        // The sixteen fixtures must already exist, side by side from this index; without a first
        // one the block is left unfilled.
        const int primeiro = achajogo(w, b, tipo, 4);
        if (primeiro < 0) continue;
        for (int k = 0; k < 16 && primeiro + k < static_cast<int>(w.partidas.size()); ++k) {
            partida_& p = w.partidas[static_cast<size_t>(primeiro + k)];
            p.time1 = pares[k][0];
            p.time2 = pares[k][1];
        }
    }
    reacaodiretoria(w, tipo);
}

// Same scheme for the national teams' eight groups, but the qualifiers go into knockout slots
// instead of fixtures, and the board is not called.
void fechagruposcopa(World& w) {
    geral_& g = w.geral;
    if (g.fasetorneio > 4) return;
    const bool fim = g.fasetorneio == 4;
    std::array<int32_t, 16> q;  // [2g] winner, [2g + 1] runner-up of group g (0-based)
    q.fill(-1);
    for (int gr = 0; gr < 8; ++gr) {
        const std::vector<timesort_> v = tabela(w, g.gruposselecoes[gr], 4, 7);
        for (size_t i = 0; i < v.size(); ++i) {
            time_& c = w.times[static_cast<size_t>(v[i].time)];
            c.classificacao[7] = static_cast<int>(i) + 1;
            if (!fim) continue;
            if (i < 2)
                q[static_cast<size_t>(2 * gr) + i] = v[i].time;
            else
                c.natorneio = 0;
        }
    }
    if (!fim) return;
    auto V = [&](int gr) { return q[static_cast<size_t>(2 * gr)]; };
    auto S = [&](int gr) { return q[static_cast<size_t>(2 * gr + 1)]; };
    // Neighbouring groups cross over: the winner of group 0 meets the runner-up of group 1 in slot
    // 1, and the reverse pairing goes to slot 3.
    const int32_t pares[8][2] = {{V(0), S(1)}, {V(2), S(3)}, {V(1), S(0)}, {V(3), S(2)},
                                 {V(4), S(5)}, {V(6), S(7)}, {V(5), S(4)}, {V(7), S(6)}};
    // Slots are numbered from 1, the pairs from 0.
    for (int s = 1; s <= 8; ++s) {
        w.chavesselecoes[s].time1 = pares[s - 1][0];
        w.chavesselecoes[s].time2 = pares[s - 1][1];
    }
}

// Phase 6 closes the state groups and creates the finals; phase 7 does nothing, and other phases
// only refresh positions.
void fimfaseestadual(World& w) {
    geral_& g = w.geral;
    const int fase = g.faseestadual;
    if (fase == 7) return;
    const bool fimgrupos = fase == 6;
    // Emptied once before the loop, which appends rows for all states.
    if (fimgrupos && g.regional) w.colocacoesestaduais.clear();

    std::vector<double> datas;
    if (fimgrupos) datas = datastipo(w, 3);
    auto datade = [&](size_t i) { return i < datas.size() ? datas[i] : 0.0; };

    for (int s = 0; s <= 26; ++s) {
        if (!w.estaduais[s].ativo) continue;
        const int niveis = std::clamp<int>(w.estaduais[s].numgrupos, 0, 4);
        for (int nivel = 1; nivel <= niveis; ++nivel) {
            const std::vector<timesort_> v = tabela(w, w.estaduais[s].grupos[nivel - 1], 6, 3);
            for (size_t i = 0; i < v.size(); ++i)
                w.times[static_cast<size_t>(v[i].time)].classificacao[3] = static_cast<int>(i) + 1;
            if (!fimgrupos) continue;
            for (size_t i = 0; i < v.size(); ++i) {
                const int t = v[i].time;
                time_& c = w.times[static_cast<size_t>(t)];
                // The top two of level 1 get no placing here and keep noestadual, since they still
                // have the final to play.
                if (nivel > 1 || i >= 2) addcolocacao(w, t, static_cast<int>(i) + 1, 3, nivel);
                if (g.regional && c.divisao == 0) {
                    colocacaoestadual_ r{};
                    r.time = t;
                    r.estado = s;
                    r.posicao = c.classificacao[3];
                    r.grupo = nivel;
                    r.pontos = c.pontos[3];
                    r.golspro = c.golspro[3];
                    r.humano = c.humano;
                    w.colocacoesestaduais.push_back(r);
                }
                if (nivel > 1 || i >= 2) c.noestadual = 0;
            }
            if (nivel == 1 && v.size() >= 2) {
                const int vencedor = v[0].time, vice = v[1].time;
                // Two legs of phase 8, the runner-up listed first in the opening one. They take
                // the eleventh and twelfth dates of kind 3, or 0.0 when the list is shorter.
                addjogo(w, vice, vencedor, 8, 3, s, 1, -1, datade(10));
                addjogo(w, vencedor, vice, 8, 3, s, 2, -1, datade(11));
                w.estaduais[s].finalistas[0] = vencedor;
                w.estaduais[s].finalistas[1] = vice;
            }
        }
    }
    reacaodiretoria(w, 3);
}

// Dispatches on the current kind; kinds other than 1 and 7 do nothing here.
void criarelatorio(World& w) {
    if (w.geral.tipo == 1) fimcampeonato(w);
    if (w.geral.tipo == 7) fechagruposcopa(w);
}

}  // namespace vz
