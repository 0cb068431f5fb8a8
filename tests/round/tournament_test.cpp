// National-team tournaments: the Copa América's group end with its best
// third-placed teams, and the last day with its shoot-out and the end.
#include <gtest/gtest.h>

#include "tests/round/fixture.h"

namespace {

using namespace vzrodada;

TEST(Selecoes, CopaAmericaGroupEndRanksGroupsAndThirdPlaces) {
    World w;
    criamundo(w, 12, 8);
    w.geral.fasetorneio = 4;
    struct Linha {
        int pontos, vitorias, pro, contra;
    };
    // Groups A (0-3), B (4-7), C (8-11).
    const Linha linhas[12] = {
        {9, 3, 6, 0}, {6, 2, 4, 3}, {3, 1, 2, 4}, {0, 0, 0, 5},  // A
        {4, 1, 3, 2}, {4, 1, 4, 2}, {4, 1, 2, 2}, {1, 0, 1, 4},  // B: goal difference decides
        {7, 2, 5, 1}, {5, 1, 3, 2}, {1, 0, 1, 3}, {1, 0, 1, 3},  // C: 10 and 11 level on all
    };
    for (int t = 0; t < 12; ++t) {
        w.geral.gruposelecao(t / 4 + 1, t % 4 + 1) = t;
        time_& c = w.times[t];
        c.natorneio = 1;
        c.pontos[8] = linhas[t].pontos;
        c.vitorias[8] = linhas[t].vitorias;
        c.disputados[8] = 3;
        c.golspro[8] = linhas[t].pro;
        c.golscontra[8] = linhas[t].contra;
    }
    fechagruposselecoes(w, 8);
    EXPECT_EQ(w.times[5].classificacao[8], 1);
    EXPECT_EQ(w.times[4].classificacao[8], 2);
    EXPECT_EQ(w.times[6].classificacao[8], 3);
    EXPECT_EQ(w.times[10].classificacao[8], 3);  // level with 11: the group's order stands
    EXPECT_EQ(w.times[11].classificacao[8], 4);
    // A1 v B2, C1 v the second-best third, B1 v A2, the best third v C2.
    const int esperado[4][2] = {{0, 4}, {8, 2}, {5, 1}, {6, 9}};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(w.chavesselecoes[s].time1, esperado[s - 1][0]) << s;
        EXPECT_EQ(w.chavesselecoes[s].time2, esperado[s - 1][1]) << s;
    }
    for (int t = 0; t < 12; ++t) {
        const bool vivo = t != 3 && t != 7 && t != 10 && t != 11;
        EXPECT_EQ(w.times[t].natorneio != 0, vivo) << t;
    }
    // Any other phase: nothing.
    w.geral.fasetorneio = 3;
    w.chavesselecoes[1].time1 = -1;
    fechagruposselecoes(w, 8);
    EXPECT_EQ(w.chavesselecoes[1].time1, -1);
}

TEST(Selecoes, LastDayShootOutAndTheTournamentsEnd) {
    World w;
    VisaoNula v;
    criamundo(w, 4, 8);
    w.geral.fasetorneio = 6;
    w.geral.sede = 1;
    w.geral.edicoes[1] = 2;
    for (int t = 0; t < 4; ++t) w.times[t].natorneio = 1;
    w.tecnicos[0].naselecao = 1;
    w.chavesselecoes[7].time1 = 0;  // the final
    w.chavesselecoes[7].time2 = 1;
    w.chavesselecoes[8].time1 = 2;  // third place
    w.chavesselecoes[8].time2 = 3;
    escalatodos(w);
    criarodada(w, v);
    ASSERT_EQ(w.rodadaatual.numjogos, 2);
    EXPECT_EQ(w.rodadaatual.legenda, "Copa América - Final");
    w.jogosrodada[1].gols1 = w.jogosrodada[1].gols2 = 1;
    w.jogosrodada[2].gols2 = 2;
    w.rng.randseed = sementepara({{7, 2}, {7, 2}});  // equal draws: the first side, 5-4
    fimcopaselecoes(w, v);

    EXPECT_EQ(w.chavesselecoes[7].vencedor, 0);
    EXPECT_EQ(w.chavesselecoes[7].resultado.utf8(), "1x1;P:5x4");
    EXPECT_TRUE(w.jogosrodada[1].pordisputa);
    EXPECT_EQ(w.chavesselecoes[8].vencedor, 3);
    EXPECT_EQ(w.chavesselecoes[8].resultado.utf8(), "0x2");
    EXPECT_EQ(w.geral.fasetorneio, 7);
    EXPECT_TRUE(w.geral.torneioencerrado);
    EXPECT_EQ(w.geral.edicoes[1], 3);
    EXPECT_FALSE(w.tecnicos[0].naselecao);
    EXPECT_TRUE(w.fimtorneio);
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(w.times[t].natorneio) << t;
    const int colocacoes[4][2] = {{0, 1}, {1, 2}, {3, 3}, {2, 4}};
    ASSERT_EQ(w.titulos.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.titulos[i].time, colocacoes[i][0]);
        EXPECT_EQ(w.titulos[i].colocacao, colocacoes[i][1]);
    }
    EXPECT_EQ(w.rodadaatual.passo, static_cast<int>(PassoRodada::fim));
}

}  // namespace
