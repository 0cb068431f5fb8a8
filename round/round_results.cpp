// The final whistle of a batch: results into fixtures, all-time records and
// tables, managers' records, gate receipts, Sunday wages and interest, the
// shown statistics, energy; the two-legged knockout ties with their
// penalties; the reports; then the kind's next step.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "career/archives.h"
#include "career/statistics.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "season/fixtures.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lineup_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

bool humano(const World& w, int time) { return w.timeValido(time) && w.times[time].humano != 0; }

int tecnicode(const World& w, int time) { return w.timeValido(time) ? w.times[time].tecnico : -1; }

void estat(World& w, int time, int valor, const char* codigo) {
    const int t = tecnicode(w, time);
    if (t < 0) return;
    addestattecnico(w, t, time, valor, codigo);
}

financa_* financa(World& w, int time) {
    if (time < 0 || time >= static_cast<int>(w.financas.size())) return nullptr;
    return &w.financas[time];
}

void creditacaixa(World& w, int time, int64_t unidades) {
    if (w.timeValido(time)) w.times[time].caixa += paraMoeda(unidades);
}

// The Sunday wage bill, interest and the pre-season friendlies' wages.
void pagasalarios(World& w, int time) {
    financa_* f = financa(w, time);
    if (!f || !w.timeValido(time)) return;
    if (f->folha > 0)
        w.times[time].caixa -= paraMoeda(f->folha);
    else
        w.times[time].caixa += paraMoeda(f->folha);
    somalimitada(f->salarios, f->folha);
}

void cobrajuros(World& w, int time) {
    financa_* f = financa(w, time);
    if (!f || !w.timeValido(time) || f->divida <= 0) return;
    const int32_t i = arred(static_cast<long double>(f->divida) * 0.03L);
    w.times[time].caixa -= paraMoeda(i);
    f->juros = i;
}

void recebe(World& w, int time, int64_t valor) {
    financa_* f = financa(w, time);
    if (!w.timeValido(time)) return;
    creditacaixa(w, time, valor);
    if (f) somalimitada(f->ingressos, valor);
}

int pontosdivisao(int divisao, std::initializer_list<int> tabela) {
    if (divisao < 1 || divisao > static_cast<int>(tabela.size())) return 0;
    return *(tabela.begin() + (divisao - 1));
}

}  // namespace

void guardaconfronto(World& w, int partida, int jogo) {
    if (partida < 0 || partida >= static_cast<int>(w.partidas.size())) return;
    const jogos& s = w.jogosrodada[jogo];
    partida_& p = w.partidas[partida];
    p.gols1 = s.gols1;
    p.gols2 = s.gols2;
    p.publico = s.publicosetor[0] + s.publicosetor[1] + s.publicosetor[2] + s.publicosetor[3];
    p.renda = s.renda;
    p.jogado = 1;
}

void atualizatabelas(World& w, int tipo, int casa, int fora, int gols1, int gols2) {
    if (!w.timeValido(casa) || !w.timeValido(fora)) return;
    const geral_& g = w.geral;
    estat(w, casa, 1, "j");
    estat(w, fora, 1, "j");
    const int vencedor = gols1 > gols2 ? casa : gols2 > gols1 ? fora : -1;
    const int perdedor = vencedor == casa ? fora : vencedor == fora ? casa : -1;
    const bool selecoes = tipo >= 7 && tipo <= 9;

    if (selecoes) {
        if (vencedor >= 0) {
            estat(w, vencedor, 5, "pr");
            estat(w, vencedor, 1, "v");
            estat(w, perdedor, 1, "d");
        } else {
            estat(w, casa, 2, "pr");
            estat(w, fora, 2, "pr");
        }
    }

    // The tables: not in the state finals, nor the knockout rounds.
    bool tabela = tipo == 1 || tipo == 3 || tipo == 4 || tipo == 6 || selecoes;
    if (tipo == 3 && g.faseestadual >= 6) tabela = false;
    if (tipo == 4 && g.cont1[1] >= 4) tabela = false;
    if (tipo == 6 && g.cont2[1] >= 4) tabela = false;
    if (selecoes && g.fasetorneio >= 4) tabela = false;
    if (tabela) {
        time_& h = w.times[casa];
        time_& v = w.times[fora];
        if (vencedor >= 0) {
            time_& a = w.times[vencedor];
            time_& b = w.times[perdedor];
            a.pontos[tipo] += 3;
            a.vitorias[tipo] += 1;
            a.disputados[tipo] += 1;
            b.derrotas[tipo] += 1;
            b.disputados[tipo] += 1;
            a.ultimoresultado = 1;
            b.ultimoresultado = 2;
        } else {
            h.pontos[tipo] += 1;
            v.pontos[tipo] += 1;
            h.disputados[tipo] += 1;
            v.disputados[tipo] += 1;
            h.ultimoresultado = v.ultimoresultado = 0;
        }
        h.golspro[tipo] += gols1;
        h.golscontra[tipo] += gols2;
        v.golspro[tipo] += gols2;
        v.golscontra[tipo] += gols1;
    }

    // Managers' ranking points, wins and defeats.
    if (tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 6) {
        const time_& h = w.times[casa];
        const time_& v = w.times[fora];
        if (vencedor >= 0) {
            int pr = 0;
            const time_& a = w.times[vencedor];
            const time_& b = w.times[perdedor];
            switch (tipo) {
            case 1: pr = pontosdivisao(a.divisao, {5, 4, 3, 2}); break;
            case 2: pr = b.divisao >= 1 && b.divisao <= 4 ? 5 : 0; break;
            case 3: pr = pontosdivisao(a.divestadual, {3, 2, 1, 1}); break;
            case 4: pr = 5; break;
            case 6: pr = 4; break;
            default: break;
            }
            estat(w, vencedor, pr, "pr");
            estat(w, vencedor, 1, "v");
            estat(w, perdedor, 1, "d");
        } else {
            int prh = 0, prv = 0;
            switch (tipo) {
            case 1:
                prh = pontosdivisao(h.divisao, {3, 2, 1});
                prv = pontosdivisao(v.divisao, {4, 3, 2, 1});
                break;
            case 2: prh = prv = 2; break;
            case 3:
                prh = pontosdivisao(h.divestadual, {2, 1});
                prv = pontosdivisao(v.divestadual, {2, 1});
                break;
            case 4: prh = 3, prv = 4; break;
            case 6: prh = 3, prv = 2; break;
            default: break;
            }
            estat(w, casa, prh, "pr");
            estat(w, fora, prv, "pr");
        }
        if (tipo == 4 || tipo == 6) {
            time_& hh = w.times[casa];
            time_& vv = w.times[fora];
            if (vencedor >= 0) {
                w.times[vencedor].ultimoresultado = 1;
                w.times[perdedor].ultimoresultado = 2;
            } else {
                hh.ultimoresultado = vv.ultimoresultado = 0;
            }
        }
    }

    // Heavy defeats of human clubs: the fans' protest and a morale event.
    const int margem = gols2 - gols1;
    if (margem >= 4 && humano(w, casa)) {
        addmensagem(w, casa, kMsgGoleada, 0, 0, 0, 0);
        w.times[casa].eventomoral() = std::min(margem - 3, 4);
    }
    if (-margem >= 5 && humano(w, fora)) {
        addmensagem(w, fora, kMsgGoleada, 0, 0, 0, 0);
        w.times[fora].eventomoral() = std::min(-margem - 4, 3);
    }
}

namespace {

// The energy a player gains after his club's match day by age (0..170, an
// age below 0 as 0 and one above 170 as 171): the row of those who did not
// play, of a goalkeeper who played and of any other player who did.
constexpr int kIdadesGanho = 172;
constexpr auto kGanhoEnergia = [] {
    std::array<std::array<uint8_t, kIdadesGanho>, 3> g{};
    for (int idade = 0; idade < kIdadesGanho; ++idade) {
        const auto i = static_cast<size_t>(idade);
        g[0][i] = idade < 26     ? 55
                  : idade <= 35  ? 40
                  : idade <= 45  ? 30
                  : idade <= 55  ? 20
                  : idade <= 70  ? 10
                  : idade <= 170 ? 5
                                 : 0;
        g[1][i] = idade < 27     ? 5
                  : idade <= 33  ? 10
                  : idade <= 45  ? 14
                  : idade <= 55  ? 18
                  : idade <= 170 ? 20
                                 : 0;
        g[2][i] = idade < 27     ? 10
                  : idade <= 33  ? 20
                  : idade <= 45  ? 30
                  : idade <= 55  ? 40
                  : idade <= 170 ? 50
                                 : 0;
    }
    return g;
}();

// The energy a player has after his club's match day, or -1 for a tired
// player of a club in the computer's hands (`computador`), whose energy is
// drawn instead. The caller then clears his `jogou` mark: the players' growth
// after the day's last batch finds it clear for every player whose match was
// played.
[[gnu::always_inline]] inline int energiarecuperada(const jogador_& j, bool computador) {
    const auto idade = static_cast<size_t>(std::clamp(j.idade, 0, kIdadesGanho - 1));
    const size_t linha = j.jogou ? (j.posicao == 0 ? 1 : 2) : 0;
    int energia = j.energia + kGanhoEnergia[linha][idade];
    if (j.idolo) energia += 3;
    if (computador && energia < 30) return -1;
    if (energia > 100) energia = 100;
    if (energia < 0) energia = 5;
    return energia;
}

// The energy a player recovers after his club's match day; `computador`: his
// club is a valid club in the computer's hands.
void recupera(World& w, jogador_& j, bool computador) {
    const int energia = energiarecuperada(j, computador);
    j.energia = energia >= 0 ? energia : 20 + w.rng.Random(20);
    j.jogou = 0;
}

bool computador(const World& w, int time) { return w.timeValido(time) && !w.times[time].humano; }

// Energy of both sides of a slot. Only the tired players of computer clubs
// draw theirs, in player row order over both clubs; every other player's
// energy depends on himself alone.
void recuperaenergiaslot(World& w, int jogo) {
    const jogos& s = w.jogosrodada[jogo];
    static const std::vector<int32_t> nenhum;
    // Each club's list as it stands, ascending, brought up to date with the
    // rows appended: a player who has moved on may still stand in it (until
    // elencoclube drops him), and is skipped here, in the same pass, so the
    // club's players are its players in play in row order (elencoclube).
    jogadoresemjogo(w);
    const std::vector<std::vector<int32_t>>& elencos = w.emjogo.elencos;
    const auto elencode = [&](int t) -> const std::vector<int32_t>& {
        return t >= 0 && static_cast<size_t>(t) < elencos.size() ? elencos[static_cast<size_t>(t)]
                                                                 : nenhum;
    };
    const std::vector<int32_t>& a = elencode(s.time1);
    const std::vector<int32_t>& b = s.time2 == s.time1 ? nenhum : elencode(s.time2);
    const bool ca = computador(w, s.time1), cb = computador(w, s.time2);
    // The players who draw, each club's ascending: a's, then b's from `meio`.
    std::vector<int32_t> sorteiam;
    auto recuperalista = [&](const std::vector<int32_t>& lista, int time, bool c) {
        for (const int32_t p : lista) {
            jogador_& j = w.jogadores[static_cast<size_t>(p)];
            if (j.time != time) continue;
            const int energia = energiarecuperada(j, c);
            if (energia >= 0)
                j.energia = energia;
            else
                sorteiam.push_back(p);
            j.jogou = 0;
        }
    };
    // In a long career the clubs' rows lie far apart (emjogoespalhado): they
    // are all asked for at once, from the idol flag to `jogou`.
    if (emjogoespalhado(w)) {
        const jogador_* const linhas = w.jogadores.data();
        for (const int32_t p : a)
            adiantalinha<offsetof(jogador_, idolo), offsetof(jogador_, jogou)>(linhas + p);
        for (const int32_t p : b)
            adiantalinha<offsetof(jogador_, idolo), offsetof(jogador_, jogou)>(linhas + p);
    }
    recuperalista(a, s.time1, ca);
    const size_t meio = sorteiam.size();
    recuperalista(b, s.time2, cb);
    // The draws, in one merged row order (a player is in one club only).
    size_t i = 0, k = meio;
    while (i < meio || k < sorteiam.size()) {
        const bool deb = k < sorteiam.size() && (i == meio || sorteiam[k] < sorteiam[i]);
        const int32_t p = deb ? sorteiam[k++] : sorteiam[i++];
        w.jogadores[static_cast<size_t>(p)].energia = 20 + w.rng.Random(20);
    }
}

}  // namespace

void recuperaenergia(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    recupera(w, j, computador(w, j.time));
}

void recuperaenergiajogo(World& w, int jogo) {
    if (jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size())) return;
    recuperaenergiaslot(w, jogo);
}

int decideconfronto(int a, int b, int c, int d) {
    const int legs1 = (a > b) + (c > d);
    const int legs2 = (b > a) + (d > c);
    if (legs1 != legs2) return legs1 > legs2 ? 1 : 2;
    if (a + c != b + d) return a + c > b + d ? 1 : 2;
    if (c != b) return c > b ? 1 : 2;
    return 3;
}

int achapartida(const World& w, int a, int b) {
    const int n =
        std::min<int>(w.rodadaatual->numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    for (int j = 1; j <= n; ++j) {
        const int t = w.jogosrodada[j].time1;
        if (t == a || t == b) return j;
    }
    return 0;
}

int decidepenaltis(World& w, VisaoRodada& v, int partida) {
    auto& r = *w.rodadaatual;
    paralogio(w, v);
    r.resultadopenaltis = -1;
    if (partida < 0 || partida >= static_cast<int>(w.partidas.size())) return 1;
    const int a = w.partidas[partida].time1;
    const int b = w.partidas[partida].time2;
    const int vencedor = disputacomtela(w, v, partida, a, b);
    if (vencedor == 1 || vencedor == 2) {
        r.resultadopenaltis = vencedor;
    } else {
        // The quick shoot-out: equal draws go to the first club.
        const int x = 1 + w.rng.Random(8);
        const int y = 1 + w.rng.Random(8);
        int g1, g2;
        if (y > x) {
            g1 = y - 1;
            g2 = y;
            r.resultadopenaltis = 2;
        } else {
            g1 = x;
            g2 = x - 1;
            r.resultadopenaltis = 1;
        }
        const int jogo = achapartida(w, a, b);
        if (jogo > 0) {
            w.jogosrodada[jogo].pordisputa = 1;
            w.jogosrodada[jogo].golsdisputa[0] = g1;
            w.jogosrodada[jogo].golsdisputa[1] = g2;
        }
        w.partidas[partida].golspenaltis[0] = g1;
        w.partidas[partida].golspenaltis[1] = g2;
    }
    if (!r.semtela) {
        r.periodo = "Desempate por Penaltis";
        v.atualiza(w);
        v.pausa(w, 30);
    }
    return r.resultadopenaltis;
}

void eliminacopa(World& w, int partida, int vencedor) {
    if (partida < 0 || partida >= static_cast<int>(w.partidas.size())) return;
    const partida_& p = w.partidas[partida];
    int fora = -1;
    if (vencedor == p.time1)
        fora = p.time2;
    else if (vencedor == p.time2)
        fora = p.time1;
    if (!w.timeValido(fora)) return;
    const geral_& g = w.geral;
    time_& t = w.times[fora];
    switch (g.tipo) {
    case 2:
        t.nacopa = 0;
        addcolocacao(w, fora, g.fasecopa == 1 ? 0 : g.fasecopa, 2, -1);
        break;
    case 4:
        t.nacont1 = 0;
        addcolocacao(w, fora, g.cont1[1], 4, -1);
        break;
    case 6:
        t.nacont2 = 0;
        addcolocacao(w, fora, g.cont2[1], 6, -1);
        break;
    default: break;
    }
}

void avancamatamata(World& w, VisaoRodada& v) {
    const int tipo = w.geral.tipo;
    const int fase = tipo == 2 ? w.geral.fasecopa : tipo == 4 ? w.geral.cont1[1] : w.geral.cont2[1];
    int pares = 0;
    if (tipo == 2 && fase >= 1 && fase <= 5) pares = (64 >> fase) - 1;
    if ((tipo == 4 || tipo == 6) && fase >= 4 && fase <= 7) pares = (16 >> (fase - 4)) - 1;
    if (pares == 0) return;
    const int inicio = achajogo(w, w.loteatual, tipo, fase);
    if (inicio < 0) return;

    std::vector<int> vencedores;
    const int total = static_cast<int>(w.partidas.size());
    for (int i = 0; i < pares; ++i) {
        const int f1 = inicio + 2 * i;
        if (f1 + 1 >= total) break;
        const partida_ ida = w.partidas[f1];
        const partida_ volta = w.partidas[f1 + 1];
        // The ties of this phase; later phases are still undrawn.
        if (ida.time1 == -1 || ida.time2 == -1) continue;
        if (ida.tipo != tipo || ida.lote != w.loteatual || ida.rodada != fase) continue;
        int r = decideconfronto(ida.gols1, ida.gols2, volta.gols2, volta.gols1);
        if (r != 1 && r != 2) r = decidepenaltis(w, v, f1);
        const int vencedor = r == 1 ? ida.time1 : ida.time2;
        const int perdedor = r == 1 ? ida.time2 : ida.time1;
        vencedores.push_back(vencedor);
        premiofase(w, tipo, fase, vencedor, perdedor);
        eliminacopa(w, f1, vencedor);
    }
    if (vencedores.empty()) return;

    const int proxima = fase + 1;
    const int w1 = vencedores[0];
    if (tipo == 2 && proxima == 6) {
        if (w.timeValido(w1)) w.times[w1].nacopa = 0;
        premiacopa(w, w1, inicio);
        addcolocacao(w, w1, 6, 2, 6);
        return;
    }
    if ((tipo == 4 || tipo == 6) && proxima == 8) {
        if (w.timeValido(w1)) (tipo == 4 ? w.times[w1].nacont1 : w.times[w1].nacont2) = 0;
        addcolocacao(w, w1, 8, tipo, 8);
        premiacopa(w, w1, inicio);
        return;
    }
    const int n = tipo == 2 ? (32 >> proxima) : (16 >> (proxima - 3));
    const int prox = achajogo(w, w.loteatual, tipo, proxima);
    if (prox < 0) return;
    for (int t = 1; t <= n; ++t) {
        const int f = prox + 2 * (t - 1);
        if (f + 1 >= total) break;
        const int a = 2 * t - 2 < static_cast<int>(vencedores.size()) ? vencedores[2 * t - 2] : -1;
        const int b = 2 * t - 1 < static_cast<int>(vencedores.size()) ? vencedores[2 * t - 1] : -1;
        w.partidas[f].time1 = a;
        w.partidas[f].time2 = b;
        w.partidas[f + 1].time1 = b;
        w.partidas[f + 1].time2 = a;
    }
}

void classificacopadomundo(World& w, int chave, int lado) {
    if (chave < 1 || chave > 16) return;
    chave_& c = w.chavesselecoes[chave];
    c.vencedor = lado == 1 ? c.time1 : c.time2;
    const int outro = lado == 1 ? c.time2 : c.time1;
    if (w.geral.fasetorneio < 7 && w.timeValido(outro)) w.times[outro].natorneio = 0;
}

void classificaselecoes(World& w, int chave, int lado) {
    if (chave < 1 || chave > 16) return;
    chave_& c = w.chavesselecoes[chave];
    c.vencedor = lado == 1 ? c.time1 : c.time2;
    const int outro = lado == 1 ? c.time2 : c.time1;
    if (w.geral.fasetorneio < 6 && w.timeValido(outro)) w.times[outro].natorneio = 0;
}

void fimrodada(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const int tipo = w.geral.tipo;
    r.titulorodada = r.legenda;
    r.sumulasjogos.clear();
    paralogio(w, v);
    if (!r.semtela) r.periodo = "Fim de jogo";

    const bool domingo = diadasemana(datahoje(w)) == 1;
    const int n = std::min<int>(r.numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    for (int j = 1; j <= n; ++j) {
        // What the closing reads of the slot, taken before it is worked on.
        const jogos& slot = w.jogosrodada[j];
        const struct {
            int32_t time1, time2, partida, gols1, gols2, escalacao1, escalacao2, renda;
        } s{slot.time1, slot.time2,      slot.partida,    slot.gols1,
            slot.gols2, slot.escalacao1, slot.escalacao2, slot.renda};
        const bool comclubes = w.timeValido(s.time1) && w.timeValido(s.time2);
        if (!comclubes) continue;
        if (tipo != 5 && (tipo < 7 || tipo > 9)) guardaconfronto(w, s.partida, j);

        if ((tipo >= 1 && tipo <= 6) || tipo == 10) {
            int32_t* h1 = w.times[s.time1].historico[tipo];
            int32_t* h2 = w.times[s.time2].historico[tipo];
            if (s.gols1 > s.gols2)
                h1[0] += 3;
            else if (s.gols2 > s.gols1)
                h2[0] += 3;
            else
                h1[0] += 1, h2[0] += 1;
            h1[1] += s.gols1;
            h1[2] += s.gols2;
            h2[1] += s.gols2;
            h2[2] += s.gols1;
        }

        for (int linha : {s.escalacao1, s.escalacao2})
            if (linha >= 0 && linha < static_cast<int>(w.escalacoes.size()))
                std::fill(std::begin(w.escalacoes[linha].reservas),
                          std::end(w.escalacoes[linha].reservas), 0);

        if (tipo > 0) atualizatabelas(w, tipo, s.time1, s.time2, s.gols1, s.gols2);
        if ((tipo >= 0 && tipo <= 6) || tipo == 10) arquivaresultado(w, j);

        if ((tipo == 1 || tipo == 3) && domingo) {
            pagasalarios(w, s.time1);
            pagasalarios(w, s.time2);
        }
        if (tipo == 0 && w.geral.dia <= 9) {
            for (int t : {s.time1, s.time2}) {
                financa_* f = financa(w, t);
                if (!f) continue;
                w.times[t].caixa -= paraMoeda(f->folha);
                somalimitada(f->salarios, f->folha);
            }
        }
        if (tipo == 2) {
            recebe(w, s.time1, s.renda / 2);
            recebe(w, s.time2, s.renda / 2);
        } else if (tipo <= 6 || tipo == 10) {
            recebe(w, s.time1, s.renda);
        }
        if ((tipo == 1 || tipo == 3) && domingo) {
            cobrajuros(w, s.time1);
            cobrajuros(w, s.time2);
        }

        // The statistics shown: no side without a shot; the loser and a
        // counter-attacking side look less in possession.
        jogos& e = w.jogosrodada[j];
        for (int l = 0; l < 2; ++l)
            if (e.chutes[l] == 0) e.chutes[l] = 1;
        if (e.gols1 < e.gols2) e.posse[0] = arred(e.posse[0] * 0.9L);
        if (e.gols2 < e.gols1) e.posse[1] = arred(e.posse[1] * 0.9L);
        if (w.times[e.time1].estilo == 2) e.posse[0] = arred(e.posse[0] * 0.7L);
        if (w.times[e.time2].estilo == 2) e.posse[1] = arred(e.posse[1] * 0.7L);

        recuperaenergiaslot(w, j);
    }
    if (!r.semtela && w.geral.som) v.som(w, "fimjogo");

    const geral_& g = w.geral;
    if ((tipo == 2 && g.jogocopa == 2) || (tipo == 4 && g.cont1[1] >= 4 && g.cont1[2] == 2) ||
        (tipo == 6 && g.cont2[1] >= 4 && g.cont2[2] == 2))
        avancamatamata(w, v);

    historicorodada(w);
    if (!r.semtela) v.atualiza(w);

    switch (tipo) {
    case 0: fimamistosos(w, v); break;
    case 1:
    case 2:
    case 4:
    case 6: proximobloco(w, v); break;
    case 3: fimestadual(w, v); break;
    case 5: fimmundial(w, v); break;
    case 7: fimcopadomundo(w, v); break;
    case 8:
    case 9: fimcopaselecoes(w, v); break;
    case 10: fimrecopa(w, v); break;
    default: fecharodada(w, v); break;
    }
}

}  // namespace vz
