// The quick-result model: percentage tables, outcome and goal bands with a
// scripted generator, and the goal schedule of a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/matchday/fixture.h"

using namespace vz;
using namespace vzteste;

namespace {

TEST(Percentuais, HomeTableValues) {
    struct Caso {
        int a;
        bool matamata;
        percentuais_ p;
    };
    const Caso casos[] = {
        {30, false, {93, 5, 2}},  {30, true, {97, 5, 0}},   {-30, false, {0, 11, 89}},
        {24, false, {84, 5, 11}}, {25, false, {85, 5, 10}}, {0, false, {46, 29, 25}},
        {0, true, {50, 29, 21}},
    };
    for (const Caso& c : casos) {
        const percentuais_ p = percentuaiscasa(c.a, c.matamata);
        EXPECT_EQ(p.casa, c.p.casa) << c.a;
        EXPECT_EQ(p.empate, c.p.empate) << c.a;
        EXPECT_EQ(p.fora, c.p.fora) << c.a;
    }
}

TEST(Percentuais, NeutralGroundFavoursTheStrongerSide) {
    const percentuais_ p = percentuaisneutro(-10);
    EXPECT_EQ(p.casa, 22);
    EXPECT_EQ(p.empate, 25);
    EXPECT_EQ(p.fora, 53);
    const percentuais_ q = percentuaisneutro(10);
    EXPECT_EQ(q.casa, 53);
    EXPECT_EQ(q.fora, 22);
}

TEST(Percentuais, NoShareIsNegative) {
    for (int a = -30; a <= 30; ++a) {
        for (const percentuais_ p :
             {percentuaiscasa(a, false), percentuaiscasa(a, true), percentuaisneutro(a)}) {
            EXPECT_GE(p.casa, 0);
            EXPECT_GE(p.empate, 0);
            EXPECT_GE(p.fora, 0);
        }
    }
}

TEST(Percentuais, UnderdogWinsAreTheZebraTable) {
    EXPECT_FALSE(favoritovence(0, 1));
    EXPECT_TRUE(favoritovence(0, 2));
    EXPECT_TRUE(favoritovence(-3, 1));
    EXPECT_FALSE(favoritovence(-3, 2));
    EXPECT_FALSE(favoritovence(5, 0));
}

// Outcome draw r (1..100), then for a decided match the winner's draw h and
// the loser's draw l (1..100); for a draw the draw d (1..800).
TEST(ResultadoRapido, BandBoundaries) {
    struct Caso {
        int a;
        int r, h, l;  // l is the 1..800 draw when the match is drawn (h unused)
        int resultado, g1, g2;
    };
    const Caso casos[] = {
        {0, 46, 24, 41, 1, 1, 0},  // favourite band 1: h 24 < 25 -> 1; loser 1 not below 1 -> 0
        {0, 46, 25, 70, 1, 2, 1},  // h 25 -> 2 goals; l 70 -> 1
        {0, 46, 25, 71, 1, 2, 0},  // l 71 -> 2, not below 2 -> 0
        {0, 46, 100, 1, 1, 0, 0},  // h 100 is below no value: 0-0
        {0, 47, 0, 200, 0, 0, 0},  // draws: 200 -> 0-0
        {0, 47, 0, 201, 0, 1, 1},
        {0, 75, 0, 799, 0, 4, 4},
        {0, 75, 0, 800, 0, 5, 5},
        {0, 76, 34, 1, 2, 0, 1},     // away win is the underdog's: zebra band 1
        {0, 76, 35, 96, 2, 0, 2},    // l 96 -> 3, not below 2 -> 0
        {-12, 28, 97, 50, 1, 0, 0},  // underdog at home, zebra band 3: h 97 -> 0-0
        {-12, 28, 96, 50, 1, 4, 1},
        {25, 1, 99, 100, 1, 8, 4},  // favourite band 5
        {25, 1, 100, 100, 1, 0, 0},
        {45, 93, 10, 10, 1, 2, 0},  // a beyond 30 counts as 30: 93 %
                                    // home
        {45, 94, 0, 10, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        std::vector<std::pair<int, int>> roteiro{{100, c.r - 1}};
        if (c.resultado == 0)
            roteiro.push_back({800, c.l - 1});
        else
            roteiro.insert(roteiro.end(), {{100, c.h - 1}, {100, c.l - 1}});
        World w;
        w.rng.randseed = sementepara(roteiro);
        const resultado_rapido_ r = resultadorapido(w, c.a, false, false);
        EXPECT_EQ(r.resultado, c.resultado)
            << "a " << c.a << " r " << c.r << " h " << c.h << " l " << c.l;
        EXPECT_EQ(r.gols1, c.g1) << "a " << c.a << " r " << c.r << " h " << c.h << " l " << c.l;
        EXPECT_EQ(r.gols2, c.g2) << "a " << c.a << " r " << c.r << " h " << c.h << " l " << c.l;
    }
}

TEST(ResultadoRapido, DifferenceOfLineupsRoundsTheTenths) {
    World w;
    w.escalacoes.resize(4);
    w.escalacoes[0].forca = 545;  // 54.5 -> 54
    w.escalacoes[1].forca = 455;  // 45.5 -> 46
    w.escalacoes[2].forca = 1000;
    w.escalacoes[3].forca = 0;
    EXPECT_EQ(diferencaforca(w, 0, 1), 3);  // round(8 / 3)
    EXPECT_EQ(diferencaforca(w, 1, 0), -3);
    EXPECT_EQ(diferencaforca(w, 2, 3), 30);  // 33 clamped
    EXPECT_EQ(diferencaforca(w, 3, 2), -30);
}

using Partida = JogoPreparado;

TEST(Agendamento, TenGoalsTakeTenDistinctTicksHomeFirst) {
    Partida p;
    p.w.geral.tipo = 1;
    p.w.rng.randseed = sementepara({{100, 46}, {800, 799}});  // a = 0: draw, 5-5
    predefineplacar(p.w, 1);
    const auto& g = p.w.rodadaatual->golsagendados;
    ASSERT_EQ(g.size(), 10u);
    std::set<int> ticks;
    for (size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(g[i].jogo, 1);
        EXPECT_EQ(g[i].lado, i < 5 ? 1 : 2);
        EXPECT_GE(g[i].tick, 1);
        EXPECT_LE(g[i].tick, 190);
        ticks.insert(g[i].tick);
    }
    EXPECT_EQ(ticks.size(), 10u);
}

TEST(Agendamento, ReputationAndNeutralGroundEnterTheDecision) {
    // a = -10 from reputation alone; r = 30 is a home win on the home table
    // (31 %) but a draw on neutral ground (22 % home, 25 % draw).
    for (int tipo : {1, 5}) {
        Partida p;
        p.w.geral.tipo = tipo;
        p.w.times[p.fora].reputacao = 5;
        p.w.times[p.casa].reputacao = 0;
        p.w.escalacoes[0].forca = p.w.escalacoes[1].forca = 500;
        // Neutral ground: a draw (then 201 -> 1-1); home table: the underdog's
        // home win (zebra band 2: h 30 -> 1 goal; l 1 -> 0).
        p.w.rng.randseed = tipo == 5 ? sementepara({{100, 29}, {800, 200}})
                                     : sementepara({{100, 29}, {100, 29}, {100, 0}});
        predefineplacar(p.w, 1);
        int casa = 0, fora = 0;
        for (const auto& g : p.w.rodadaatual->golsagendados) (g.lado == 1 ? casa : fora) += 1;
        if (tipo == 5) {
            EXPECT_EQ(casa, 1);
            EXPECT_EQ(fora, 1);
        } else {
            EXPECT_EQ(casa, 1);
            EXPECT_EQ(fora, 0);
        }
    }
}

}  // namespace

// jogadornaposicao: the player of the first slot of the code whose player is
// on the pitch, or -1. Eleven slots over three groups of four codes, the
// goalkeeper's last; the lineup's next field (the attack of zone 1) is no
// slot.
TEST(JogadorNaPosicao, FirstSlotOfTheCodeWithAPlayerOnThePitch) {
    World w;
    const int t = novotime(w);
    std::vector<std::pair<int, int>> vagas;
    for (int v = 0; v < 11; ++v) vagas.push_back({2 + v, novojogador(w, t, 2, 50)});
    const int base = novaescalacao(w, t, vagas);
    const int fora = novojogador(w, t, 2, 50);  // never on the pitch
    // On the pitch, in the row's first field after the slots' players: no
    // slot's player.
    const int alem = novojogador(w, t, 2, 50);
    w.jogadores[alem].emcampo = 1;
    w.escalacoes[base].reservados[0] = alem;
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> mudancas;   // slot 0 .. 10 and its code
        std::vector<std::pair<int, int>> jogadores;  // slot and its player (-1: off the pitch)
        int codigo;
        int vaga;  // the slot whose player comes back, -1 none
    };
    const Caso casos[] = {
        {"first group", {}, {}, 3, 1},
        {"last of the second group", {}, {}, 9, 7},
        {"goalkeeper's slot, last", {}, {}, 12, 10},
        {"absent", {}, {}, 20, -1},
        {"the field after the slots", {}, {}, 77, -1},
        {"two slots: the first", {{6, 3}}, {}, 3, 1},
        {"two slots: the first is off the pitch", {{9, 3}}, {{1, -1}}, 3, 9},
        {"two slots: the first is empty", {{10, 3}}, {{1, 0}}, 3, 10},
        {"a row past the table", {}, {{4, 100000}}, 6, -1},
        {"only slot off the pitch", {}, {{10, -1}}, 12, -1},
    };
    for (const Caso& c : casos) {
        World x = w;
        escalacao_& e = x.escalacoes[base];
        e.zonasataque[0] = 77;
        for (const auto& [v, codigo] : c.mudancas) e.posicoes[v] = codigo;
        for (const auto& [v, p] : c.jogadores) e.titulares[v] = p == -1 ? fora : p;
        const int esperado = c.vaga < 0 ? -1 : e.titulares[c.vaga];
        EXPECT_EQ(jogadornaposicao(x, base, c.codigo), esperado) << c.nome;
    }
    EXPECT_EQ(jogadornaposicao(w, base + 1, 3), -1);

    // Lineups of few codes and players on and off the pitch: the first slot
    // in order whose player is on it.
    Gerador g;
    g.randseed = 5;
    for (int n = 0; n < 300; ++n) {
        World x = w;
        escalacao_& e = x.escalacoes[base];
        for (int v = 0; v < 11; ++v) {
            e.posicoes[v] = g.Random(4);
            x.jogadores[e.titulares[v]].emcampo = static_cast<uint8_t>(g.Random(2));
        }
        for (int codigo = 0; codigo < 5; ++codigo) {
            int esperado = -1;
            for (int v = 0; v < 11 && esperado < 0; ++v)
                if (e.posicoes[v] == codigo && x.jogadores[e.titulares[v]].emcampo)
                    esperado = e.titulares[v];
            EXPECT_EQ(jogadornaposicao(x, base, codigo), esperado) << n << " " << codigo;
        }
    }
}

// The engine test's trace is its form's markup: the players' names enter it
// escaped, so they show as written; the trace's own " <> " stays.
TEST(TracoMotor, NamesEnterTheTraceEscaped) {
    JogoPreparado j;
    const int a = novojogador(j.w, j.casa, 3, 50), b = novojogador(j.w, j.casa, 3, 50);
    j.w.jogadores[a].nome.setUtf8("Ana <b>Teste</b>");
    j.w.jogadores[b].nome.setUtf8("Zé & Cia");
    j.w.rodadaatual->testemotor = true;
    j.w.jogosrodada[0].tick = 40;
    struct Caso {
        int tipo, detalhe;
        const char* linha;
    };
    const Caso casos[] = {
        {15, 0, " (gol penalty) Ana &lt;b&gt;Teste&lt;/b&gt; 20<br>"},
        {19, b, " (subst.) Ana &lt;b&gt;Teste&lt;/b&gt; <> Zé &amp; Cia 20<br>"},
        {18, b,
         " (contusão) Ana &lt;b&gt;Teste&lt;/b&gt;<br>(subst.) Ana &lt;b&gt;Teste&lt;/b&gt; <> "
         "Zé &amp; Cia 20<br>"},
    };
    for (const Caso& c : casos) {
        j.w.rodadaatual->tracolances.clear();
        registralance(j.w, 1, a, 0, c.detalhe, c.tipo);
        EXPECT_EQ(j.w.rodadaatual->tracolances, c.linha) << c.tipo;
    }
}
