// The quick-result model: every score is fixed at kick-off from the strength
// difference of the two lineups, and its goals are spread over the ticks of
// the clock. Also the choice of the player of an event by pitch zone and the
// registration of an event.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "matchday/batch_marks.h"
#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/markup_text.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

bool linhavalida(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.escalacoes.size());
}

int clamp30(int a) { return std::clamp(a, -30, 30); }

// Bit v (0 .. 10) set for each slot v whose position code is `codigo`.
inline uint32_t vagasdocodigo(const escalacao_& e, int32_t codigo) {
#if defined(__SSE2__)
    // Three groups of four codes; the last group's fourth value is the
    // lineup's next field, dropped by the mask.
    static_assert(offsetof(escalacao_, posicoes) + 12 * sizeof(int32_t) <= sizeof(escalacao_));
    const auto* const c = reinterpret_cast<const __m128i*>(e.posicoes);
    const __m128i v = _mm_set1_epi32(codigo);
    const auto bits = [&](int g) {
        return static_cast<uint32_t>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(c + g), v))));
    };
    return (bits(0) | bits(1) << 4 | bits(2) << 8) & 0x7ffu;
#else
    uint32_t m = 0;
    for (int v = 0; v < 11; ++v) m |= static_cast<uint32_t>(e.posicoes[v] == codigo) << v;
    return m;
#endif
}

std::string nomejogador(const World& w, int p) {
    return w.jogadorValido(p) ? w.jogadores[p].nome.utf8() : std::string();
}

// The players listed for a zone, from entry `de` to the last.
int procurazona(const World& w, int linha, int zona, int de) {
    for (int k = de; k < 8; ++k) {
        const int p = jogadornaposicao(w, linha, posicoeszona[zona][k]);
        if (p > 0) return p;
    }
    return -1;
}

int procuratodas(const World& w, int linha) {
    for (int z = 12; z >= 1; --z) {
        const int p = procurazona(w, linha, z, 0);
        if (p > 0) return p;
    }
    return -1;
}

}  // namespace

int diferencaforca(const World& w, int linha1, int linha2) {
    if (!linhavalida(w, linha1) || !linhavalida(w, linha2)) return 0;
    const int d =
        arred(w.escalacoes[linha1].forca / 10.0L) - arred(w.escalacoes[linha2].forca / 10.0L);
    return clamp30(arred(d / 3.0L));
}

percentuais_ percentuaiscasa(int a, bool matamata) {
    percentuais_ p{};
    p.casa = std::max(0, arred(1.56L * a + (matamata ? 50.47L : 46.47L)));
    p.empate = std::max(0, arred(-0.03L * a * a - 0.29L * a + 29.48L));
    if (a >= 25) p.empate = 5;
    p.fora = std::max(0, 100 - p.casa - p.empate);
    return p;
}

percentuais_ percentuaisneutro(int a) {
    const int b = std::abs(a);
    const int favorito = std::max(0, arred(1.76L * b + 35));
    const int empate = std::max(0, arred(-0.03L * b * b - 0.19L * b + 30));
    const int outro = std::max(0, 100 - favorito - empate);
    if (a >= 0) return {favorito, empate, outro};
    return {outro, empate, favorito};
}

bool favoritovence(int a, int resultado) {
    return (a >= 0 && resultado == 2) || (a < 0 && resultado == 1);
}

resultado_rapido_ resultadorapido(World& w, int a, bool neutro, bool matamata) {
    a = clamp30(a);
    const int r = w.rng.Random(100) + 1;
    const percentuais_ p = neutro ? percentuaisneutro(a) : percentuaiscasa(a, matamata);
    resultado_rapido_ res{};
    if (r <= p.casa)
        res.resultado = 1;
    else if (r <= p.casa + p.empate)
        res.resultado = 0;
    else
        res.resultado = 2;

    const int d = std::abs(a);
    const int faixa = d <= 5 ? 1 : d <= 10 ? 2 : d <= 15 ? 3 : d <= 20 ? 4 : 5;

    if (res.resultado != 0) {
        const int h = w.rng.Random(100) + 1;
        const int(&tabela)[6][10] = favoritovence(a, res.resultado) ? golszebra : golsfavorito;
        int vencedor = 0;
        for (int c = 0; c < 10 && tabela[faixa][c] != 0; ++c) {
            if (h < tabela[faixa][c]) {
                vencedor = c + 1;
                break;
            }
        }
        const int l = w.rng.Random(100) + 1;
        int perdedor = l <= 40 ? 0 : l <= 70 ? 1 : l <= 90 ? 2 : l <= 96 ? 3 : 4;
        if (perdedor >= vencedor) perdedor = 0;
        if (res.resultado == 1) {
            res.gols1 = vencedor;
            res.gols2 = perdedor;
        } else {
            res.gols1 = perdedor;
            res.gols2 = vencedor;
        }
    } else {
        const int l = w.rng.Random(800) + 1;
        const int g = l <= 200 ? 0 : l <= 500 ? 1 : l <= 700 ? 2 : l <= 790 ? 3 : l <= 799 ? 4 : 5;
        res.gols1 = res.gols2 = g;
    }
    return res;
}

void predefineplacar(World& w, int jogo) {
    jogos& s = w.jogosrodada[jogo];
    int a = diferencaforca(w, s.escalacao1, s.escalacao2);
    if (w.timeValido(s.time1) && w.timeValido(s.time2))
        a += w.times[s.time1].reputacao - w.times[s.time2].reputacao;
    a = clamp30(a);
    const bool neutro = s.time1 >= w.numTimesEmJogo() || w.geral.tipo == 5;
    const int k = w.geral.tipo;
    const bool matamata = k == 2 || k == 4 || k == 6 || k == 10;
    const resultado_rapido_ r = resultadorapido(w, a, neutro, matamata);

    // Distinct ticks, the home side's goals first (a result has a few goals,
    // far fewer than the 190 ticks).
    std::array<int, 190> ticks;
    const int total = std::clamp(r.gols1 + r.gols2, 0, static_cast<int>(ticks.size()));
    for (int n = 0; n < total; ++n) {
        int t = w.rng.Random(190) + 1;
        while (std::find(ticks.begin(), ticks.begin() + n, t) != ticks.begin() + n)
            t = w.rng.Random(190) + 1;
        ticks[static_cast<size_t>(n)] = t;
    }
    for (int i = 0; i < total; ++i)
        w.rodadaatual->golsagendados.push_back({jogo, i < r.gols1 ? 1 : 2, ticks[i]});
}

void indexagols(estadorodada_& r) {
    // The schedule is emptied only where golsindexados is reset.
    if (r.golsindexados > r.golsagendados.size()) esvaziaindicegols(r);
    for (; r.golsindexados < r.golsagendados.size(); ++r.golsindexados) {
        const golagendado_& g = r.golsagendados[r.golsindexados];
        const int32_t j = g.jogo;
        if (j < 0 || j > 4096) continue;
        if (static_cast<size_t>(j) >= r.golsporjogo.size()) {
            r.golsporjogo.resize(static_cast<size_t>(j) + 1);
            r.tiquesgol.resize(static_cast<size_t>(j) + 1);
        }
        r.golsporjogo[static_cast<size_t>(j)].push_back(static_cast<int32_t>(r.golsindexados));
        // A tick outside the clock's marks every tick: the list decides.
        if (g.tick >= 0 && g.tick < 192)
            r.tiquesgol[static_cast<size_t>(j)][static_cast<size_t>(g.tick) / 64] |=
                uint64_t{1} << (g.tick % 64);
        else
            r.tiquesgol[static_cast<size_t>(j)].fill(~uint64_t{0});
    }
}

namespace {

// marcagols, the rows of the events added going to `eventos` when there is
// one (a quiet batch lists none).
void marcagolsem(World& w, int tick, int jogo, std::vector<int>* eventos) {
    // The schedule by slot, caught up with the goals scheduled since the
    // last look.
    auto& r = *w.rodadaatual;
    indexagols(r);
    if (jogo < 0 || static_cast<size_t>(jogo) >= r.golsporjogo.size()) return;
    // Most ticks of a match score nothing.
    if (tick >= 0 && tick < 192 &&
        !((r.tiquesgol[static_cast<size_t>(jogo)][static_cast<size_t>(tick) / 64] >> (tick % 64)) &
          1u))
        return;
    // Index loop: registering an event never touches the schedule.
    const std::vector<int32_t>& doslot = r.golsporjogo[static_cast<size_t>(jogo)];
    for (size_t k = 0; k < doslot.size(); ++k) {
        const golagendado_ g = w.rodadaatual->golsagendados[static_cast<size_t>(doslot[k])];
        if (g.tick != tick) continue;
        jogos& s = w.jogosrodada[jogo];
        const int lado = g.lado == 2 ? 2 : 1;
        int autor;
        if (w.rng.Random(40) < 2)
            autor = autorgol(w, lado == 1 ? s.escalacao2 : s.escalacao1, -1, -2);
        else
            autor = autorgol(w, lado == 1 ? s.escalacao1 : s.escalacao2, -1, -1);
        if (autor <= 0) continue;  // nobody on the pitch to score it: the goal is lost
        const int indice = registralance(w, lado, autor, jogo, -1, 4);
        if (eventos) eventos->push_back(indice);
        jogos& s2 = w.jogosrodada[jogo];
        if (lado == 1)
            s2.gols1 += 1;
        else
            s2.gols2 += 1;
        s2.chutes[lado - 1] += 1;
    }
}

}  // namespace

std::vector<int> marcagols(World& w, int tick, int jogo) {
    std::vector<int> eventos;
    marcagolsem(w, tick, jogo, &eventos);
    return eventos;
}

void marcagolsquieto(World& w, int tick, int jogo) { marcagolsem(w, tick, jogo, nullptr); }

// The zone argument is not used: the mode draws the zone (a scorer's zone
// for -1, the own-goal zones for -2).
int autorgol(World& w, int linha, int zona, int modo) {
    if (!linhavalida(w, linha)) return -1;
    if (modo == -2) {
        zona = w.rng.Random(100) < 91 ? 2 : 5;
    } else {
        const int x = w.rng.Random(100);
        zona = x <= 20   ? 11
               : x <= 37 ? 12
               : x <= 54 ? 10
               : x <= 65 ? 8
               : x <= 72 ? 9
               : x <= 79 ? 7
               : x <= 84 ? 5
               : x <= 88 ? 4
               : x <= 90 ? 6
               : x <= 94 ? 2
               : x <= 98 ? 3
                         : 1;
    }
    const int s = w.rng.Random(5);
    int p = procurazona(w, linha, zona, s);
    if (p <= 0) p = procurazona(w, linha, zona, 0);
    if (p <= 0) p = procuratodas(w, linha);
    return p;
}

int jogadorfalta(World& w, int linha, int zona) {
    if (!linhavalida(w, linha)) return -1;
    if (zona < 1 || zona > 12) {
        const int x = w.rng.Random(100);
        if (x < 36)
            zona = 4 + w.rng.Random(3);
        else if (x < 57)
            zona = 7 + w.rng.Random(3);
        else if (x < 71)
            zona = 10 + w.rng.Random(3);
        else
            zona = 1 + w.rng.Random(3);
    }
    const int s = w.rng.Random(5);
    int p = procurazona(w, linha, zona, s);
    if (p <= 0) p = procurazona(w, linha, zona, 0);
    if (w.rng.Random(20) == 1) p = jogadornaposicao(w, linha, 1);
    if (p <= 0) p = procuratodas(w, linha);
    return p;
}

int jogadornaposicao(const World& w, int linha, int codigo) {
    if (!linhavalida(w, linha)) return -1;
    const escalacao_& e = w.escalacoes[linha];
    // The slots of the code first (few), then their players, in slot order.
    for (uint32_t m = vagasdocodigo(e, codigo); m != 0; m &= m - 1) {
        const int p = e.titulares[std::countr_zero(m)];
        if (p > 0 && w.jogadorValido(p) && w.jogadores[p].emcampo) return p;
    }
    return -1;
}

int registralance(World& w, int lado, int jogador, int jogo, int detalhe, int tipo) {
    const jogos& s = w.jogosrodada[jogo];
    const int time = lado == 1 ? s.time1 : s.time2;
    auto& rodada = *w.rodadaatual;

    if (rodada.addestatjogador && w.jogadorValido(jogador)) {
        const char* codigo = nullptr;
        if ((tipo == 4 && w.jogadores[jogador].time == time) || tipo == 14 || tipo == 15)
            codigo = "gol";
        else if (tipo == 13 && detalhe == 1)
            codigo = "ca";
        else if (tipo == 13 && (detalhe == 2 || detalhe == 3))
            codigo = "cv";
        else if (tipo == 18)
            codigo = "ct";
        if (codigo) rodada.addestatjogador(w, jogador, time, s.campeonato, codigo);
    }

    if (rodada.testemotor) {
        // The trace is the test form's markup: the names enter it escaped.
        std::string texto;
        const std::string nome = escapamarkup(nomejogador(w, jogador));
        switch (tipo) {
        case 4:
            texto =
                (w.jogadorValido(jogador) && w.jogadores[jogador].time == time ? "(gol) "
                                                                               : "(gol contra) ") +
                nome;
            break;
        case 14: texto = "(gol falta) " + nome; break;
        case 15: texto = "(gol penalty) " + nome; break;
        case 16: texto = "(perdeu penalty) " + nome; break;
        case 13:
            texto = (detalhe == 1 ? "(C.A.) " : detalhe == 2 ? "(C.V.) " : "(C.A + C.V.) ") + nome;
            break;
        case 18:
            texto = "(contusão) " + nome + "<br>";
            if (detalhe > 0)
                texto += "(subst.) " + nome + " <> " + escapamarkup(nomejogador(w, detalhe));
            break;
        case 19:
            if (detalhe > 0)
                texto = "(subst.) " + nome + " <> " + escapamarkup(nomejogador(w, detalhe));
            break;
        default: break;
        }
        rodada.tracolances += " " + texto + " " + std::to_string(arred(s.tick / 2.0L)) + "<br>";
    }

    int indice = addevento(w, lado, jogador, jogo, tipo, detalhe);
    if (tipo == 18 && detalhe > 0) indice = addevento(w, lado, jogador, jogo, 20, detalhe);
    return indice;
}

}  // namespace vz
