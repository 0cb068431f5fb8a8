// Penalty shoot-outs of the knockout ties: the takers' order (a human's
// through the decisions interface, the computer's by position code), the
// kicks (five each, then sudden death), and the result written back into
// today's slot, the tie's fixture or the knockout slot.
#include <algorithm>
#include <string>

#include "matchday/matchday.h"
#include "round/round_driver.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Settles level knockout ties by a simulated shoot-out. disputacomtela gathers both takers'
// orders, from a human's answer or from the lineup, passes them to disputapenaltis, which draws
// the kicks and writes the result into the world, and then has the screen replay the finished
// kicks. It returns 0 and draws nothing when no human is involved and the shoot-out is not to be
// shown, leaving the caller to settle the tie. disputateste runs the same kicks with no tie behind
// them.
bool humano(const World& w, int time) { return w.timeValido(time) && w.times[time].humano != 0; }

// The club's lineup slots (0..10) holding a player on the pitch.
struct VagaEmCampo {
    int jogador, codigo, vaga;
};
std::vector<VagaEmCampo> emcampo(const World& w, int time) {
    std::vector<VagaEmCampo> lista;
    if (!w.timeValido(time)) return lista;
    const int linha = w.times[time].escalacao;
    if (linha < 0 || linha >= static_cast<int>(w.escalacoes.size())) return lista;
    const escalacao_& e = w.escalacoes[linha];
    for (int v = 0; v < 11; ++v) {
        const int p = e.titulares[v];
        // Row 0 counts as an empty lineup slot. It must never enter a takers' list, because
        // disputapenaltis reads 0 as the end of one.
        if (p > 0 && w.jogadorValido(p) && w.jogadores[p].emcampo)
            lista.push_back({p, e.posicoes[v], v});
    }
    return lista;
}

// The human's order, or the "Automático" order (the list reversed) when he
// leaves it to the computer or his answer does not place every player once.
std::vector<int> ordemhumana(World& w, int time, int adversario) {
    PedidoBatedores pedido;
    pedido.time = time;
    pedido.adversario = adversario;
    pedido.disponiveis = batedoresdisponiveis(w, time);
    std::vector<int> automatica(pedido.disponiveis.rbegin(), pedido.disponiveis.rend());
    const RespostaBatedores r = decisoes(w).ordembatedores(w, pedido);
    if (r.automatico) return automatica;
    // Sorted copies are compared, so the answer must be a reordering of the available players.
    // With {5, 8, 9} available, {9, 5, 8} is accepted, while {9, 5, 5} falls back to the automatic
    // order.
    std::vector<int> a = r.ordem, b = pedido.disponiveis;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b ? r.ordem : automatica;
}

}  // namespace

std::vector<int> batedorescomputador(const World& w, int time) {
    std::vector<VagaEmCampo> lista = emcampo(w, time);
    // Highest position code kicks first; equal codes keep their lineup order because the sort is
    // stable.
    std::stable_sort(lista.begin(), lista.end(), [](const VagaEmCampo& a, const VagaEmCampo& b) {
        return a.codigo > b.codigo;
    });
    std::vector<int> r;
    for (const auto& x : lista) r.push_back(x.jogador);
    return r;
}

disputa_ disputapenaltis(World& w, int indicedisputa, int time1, int time2,
                         const std::vector<int>& batedores1, const std::vector<int>& batedores2) {
    disputa_ d;
    d.time1 = time1;
    d.time2 = time2;
    auto& r = *w.rodadaatual;
    // Slots start at 1, so the last usable one is size() - 1, whatever numjogos says.
    const int n = std::min<int>(r.numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    for (int j = 1; j <= n && d.jogo == 0; ++j)
        if (w.jogosrodada[j].time1 == time1 || w.jogosrodada[j].time2 == time1) d.jogo = j;

    // Up to eleven takers each; an entry 0 ends a list and the order starts
    // again from the first taker.
    int lista1[11] = {}, lista2[11] = {};
    for (size_t i = 0; i < 11 && i < batedores1.size(); ++i) lista1[i] = batedores1[i];
    for (size_t i = 0; i < 11 && i < batedores2.size(); ++i) lista2[i] = batedores2[i];
    int pos1 = 0, pos2 = 0;
    // Run before each kick, so the index always points into the list. With nine takers the tenth
    // kick goes back to the first. An empty list gives batedor 0 for each kick and the shoot-out
    // still finishes.
    auto volta = [](int& pos, const int* lista) {
        if (pos >= 11 || lista[pos] == 0) pos = 0;
    };
    int rodada = 0;
    for (;;) {
        volta(pos1, lista1);
        volta(pos2, lista2);
        rodada += 1;
        const int b1 = lista1[pos1++];
        // Draws 0 and 1 score and 2 misses.
        const bool gol1 = w.rng.Random(3) + 1 <= 2;
        if (gol1) d.gols1 += 1;
        d.cobrancas.push_back({1, b1, gol1});
        // The second club has yet to kick in this round, so it has 6 - rodada kicks left. In round
        // 4, 4-1 ends it: two more goals would make only 3.
        if (gol1 && rodada <= 5 && d.gols1 > d.gols2 + (6 - rodada)) {
            d.vencedor = 1;
            break;
        }
        // Reached after a miss as well: the first club now has 5 - rodada kicks left. In round 4,
        // 1-3 ends it, as one more goal makes 2.
        if (rodada <= 5 && d.gols2 > d.gols1 + (5 - rodada)) {
            d.vencedor = 2;
            break;
        }
        volta(pos1, lista1);
        volta(pos2, lista2);
        const int b2 = lista2[pos2++];
        const bool gol2 = w.rng.Random(3) + 1 <= 2;
        if (gol2) d.gols2 += 1;
        d.cobrancas.push_back({2, b2, gol2});
        if (gol2 && rodada <= 5 && d.gols2 > d.gols1 + (5 - rodada)) {
            d.vencedor = 2;
            break;
        }
        // Sudden death is judged once both clubs have kicked in the round, so the club kicking
        // second always gets its reply.
        if (rodada >= 6 && d.gols1 != d.gols2) {
            d.vencedor = d.gols1 > d.gols2 ? 1 : 2;
            break;
        }
        // Covers the second club's miss. In round 3, 3-0 ends it with two kicks left; in round 5 a
        // one-goal lead is enough, and a level score goes on to round 6.
        if (rodada <= 5 && d.gols1 > d.gols2 + (5 - rodada)) {
            d.vencedor = 1;
            break;
        }
    }

    // The result goes where the current kind keeps it.
    r.resultadopenaltis = d.vencedor;
    if (d.jogo > 0) {
        jogos& s = w.jogosrodada[d.jogo];
        s.pordisputa = 1;
        s.golsdisputa[0] = d.gols1;
        s.golsdisputa[1] = d.gols2;
    }
    const geral_& g = w.geral;
    const int vencedor = d.vencedor == 1 ? time1 : time2;
    const int perdedor = d.vencedor == 1 ? time2 : time1;
    switch (g.tipo) {
    case 2:
    case 4:
    case 6:
    case 10:
        // indicedisputa is a row of partidas for these kinds but a knockout slot counted from 1
        // for the others. The -1 from disputateste fails each of these range tests, so no tie is
        // touched.
        if (indicedisputa >= 0 && indicedisputa < static_cast<int>(w.partidas.size())) {
            w.partidas[indicedisputa].golspenaltis[0] = d.gols1;
            w.partidas[indicedisputa].golspenaltis[1] = d.gols2;
        }
        break;
    case 5:
        if (indicedisputa >= 1 && indicedisputa <= 6) {
            w.chavesmundial[indicedisputa].vencedor = vencedor;
            // In phase 3 the loser keeps its mark; before that it is out.
            if (g.fasemundial < 3 && w.timeValido(perdedor)) w.times[perdedor].nomundial = 0;
        }
        break;
    case 7:
    case 8:
    case 9:
        if (indicedisputa >= 1 && indicedisputa <= 16) {
            chave_& c = w.chavesselecoes[indicedisputa];
            c.vencedor = vencedor;
            std::string texto = c.resultado.utf8() + ";" + "P:" + std::to_string(d.gols1) + "x" +
                                std::to_string(d.gols2);
            // A 1x1 tie won 5-4 reads "1x1;P:5x4". The text is held to 17 bytes before it is
            // stored.
            if (texto.size() > 17) texto.resize(17);
            c.resultado.setUtf8(texto);
            // fimselecoes has already raised fasetorneio when it gets here. A World Cup
            // quarter-final is thus seen as phase 6 and its loser is out, while a semi-final is
            // seen as 7 and its loser stays in for the third-place match.
            const bool fora =
                (g.tipo == 7 && g.fasetorneio < 7) || (g.tipo != 7 && g.fasetorneio < 6);
            if (fora && w.timeValido(perdedor)) w.times[perdedor].natorneio = 0;
        }
        break;
    default: break;
    }
    return d;
}

int disputacomtela(World& w, VisaoRodada& v, int indicedisputa, int time1, int time2) {
    const bool h1 = humano(w, time1), h2 = humano(w, time2);
    std::vector<int> b1, b2;
    if (h1 || h2) {
        // The first club orders first when it is human.
        if (h1) b1 = ordemhumana(w, time1, time2);
        if (h2) b2 = ordemhumana(w, time2, time1);
    } else if (!(w.geral.verpenalty && !w.rodadaatual->semtela)) {
        return 0;
    }
    if (!h1) b1 = batedorescomputador(w, time1);
    if (!h2) b2 = batedorescomputador(w, time2);
    // The result is in the world before the screen opens, so the screen cannot change it.
    const disputa_ d = disputapenaltis(w, indicedisputa, time1, time2, b1, b2);
    v.disputapenaltis(w, d);
    return d.vencedor;
}

disputa_ disputateste(World& w, int time1, int time2) {
    const std::vector<int> b1 =
        humano(w, time1) ? ordemhumana(w, time1, time2) : batedorescomputador(w, time1);
    const std::vector<int> b2 =
        humano(w, time2) ? ordemhumana(w, time2, time1) : batedorescomputador(w, time2);
    // Still sets resultadopenaltis, and marks today's match slot if the first club is playing in
    // one.
    return disputapenaltis(w, -1, time1, time2, b1, b2);
}

}  // namespace vz
