// The fixtures screen's rules: the round list and the current round of each
// view, and the rows of a round with their headers.
#include <gtest/gtest.h>

#include "season/fixtures.h"
#include "season/views/fixtures_view.h"
#include "shell/fixture_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

using namespace vz;

TEST(TabelaJogos, RoundListEntriesAndCaptions) {
    World w;
    w.geral.formato = 4;
    const auto e = entradasrodadas(w, 1);
    ASSERT_EQ(e.size(), 18u);
    EXPECT_EQ(e[0], "1ª rodada-1º turno");
    EXPECT_EQ(e[9], "1ª rodada-2º turno");
    EXPECT_EQ(e[17], "9ª rodada-2º turno");
    EXPECT_EQ(entradasrodadas(w, 3).size(), 10u);
    EXPECT_EQ(entradasrodadas(w, 6).size(), 6u);
    w.geral.formato = 2;
    EXPECT_EQ(entradasrodadas(w, 1).size(), 38u);
    EXPECT_EQ(rodadadaentrada(w, 1, 20).rodada, 2);
    EXPECT_EQ(rodadadaentrada(w, 1, 20).turno, 2);
    EXPECT_EQ(legendarodada(3, 2), "3ª rodada - 2º turno");
    // "<" on the first entry and ">" on the last do nothing.
    EXPECT_EQ(entradaanterior(0), 0);
    EXPECT_EQ(proximaentrada(w, 4, 5), 5);
    EXPECT_EQ(proximaentrada(w, 1, 5), 6);
}

TEST(TabelaJogos, CurrentRoundOfEachView) {
    World w;
    w.geral.formato = 2;
    struct Caso {
        const char* nome;
        int tipo;
        int a, b;  // league: round, turn; state: phase, turn; continental: turn, round
        int entrada;
        bool segundafase;
    } casos[] = {
        {"league start", 1, 1, 1, 0, false},
        {"league, turn 2 round 5", 1, 5, 2, 23, false},
        {"league after its last round", 1, 20, 2, 37, false},
        {"state, turn 2 phase 3", 3, 3, 2, 7, false},
        {"state finals", 3, 6, 2, 9, false},
        {"state over", 3, 8, 2, 9, false},
        {"continental, turn 1 round 2", 4, 1, 2, 1, false},
        {"continental, turn 2 round 3", 6, 2, 3, 5, false},
        {"continental knockouts", 4, 2, 5, 5, true},
    };
    for (const Caso& c : casos) {
        w.geral.rodada = w.geral.turno = w.geral.faseestadual = w.geral.turnoestadual = 0;
        if (c.tipo == 1) {
            w.geral.rodada = c.a;
            w.geral.turno = c.b;
        } else if (c.tipo == 3) {
            w.geral.faseestadual = c.a;
            w.geral.turnoestadual = c.b;
        } else {
            int32_t* k = c.tipo == 4 ? w.geral.cont1 : w.geral.cont2;
            k[0] = c.a;
            k[1] = c.b;
        }
        const RodadaAtual r = rodadaatual(w, c.tipo);
        EXPECT_EQ(r.entrada, c.entrada) << c.nome;
        EXPECT_EQ(r.segundafase, c.segundafase) << c.nome;
    }
}

// Played and unplayed matches of a round, and the headers where each
// division or group begins.
TEST(TabelaJogos, RoundRowsAndHeaders) {
    World w;
    w.geral.formato = 4;
    vzt::novopais(w, 29, 2, 10);
    for (int m = 0; m < 10; ++m) addjogo(w, 2 * m % 20, (2 * m + 1) % 20, 3, 1, 0, 1, -1, 100.0);
    addjogo(w, 0, 1, 4, 1, 0, 1, -1, 101.0);  // another round
    partida_& p = w.partidas[5];
    p.jogado = 1;
    p.gols1 = 2;
    p.gols2 = 1;
    p.publico = 12345;
    p.renda = 250000;
    const auto r = jogosdarodada(w, {1, 0}, 3, 1);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_TRUE(r[0].cabecalho);
    EXPECT_EQ(r[0].texto, "1ª divisão");
    EXPECT_EQ(r[0].partida, -2);
    EXPECT_TRUE(r[6].cabecalho);
    EXPECT_EQ(r[6].texto, "2ª divisão");
    const LinhaJogo& jogado = r[7];  // the sixth match, first of the second header
    EXPECT_EQ(jogado.placar, "2 x 1");
    EXPECT_EQ(jogado.publico, "12 345");
    EXPECT_EQ(jogado.partida, 5);
    EXPECT_EQ(r[1].placar, "x");
    EXPECT_EQ(r[1].partida, -1);
    EXPECT_TRUE(r[1].publico.empty());
    EXPECT_EQ(sumuladalinha(w, r[0]), -1);
    EXPECT_EQ(sumuladalinha(w, jogado), -1);  // no stored report

    // A continental round: a header every two matches, only where a row is.
    World c;
    for (int g = 0; g < 3; ++g)
        for (int m = 0; m < 2; ++m) addjogo(c, g, m, 1, 4, 2, 1, -1, 100.0);
    const auto k = jogosdarodada(c, {4, 2}, 1, 1);
    ASSERT_EQ(k.size(), 9u);
    EXPECT_EQ(k[0].texto, "Grupo 1");
    EXPECT_EQ(k[3].texto, "Grupo 2");
    EXPECT_EQ(k[6].texto, "Grupo 3");
    // An empty round still gets its first header.
    const auto v = jogosdarodada(c, {6, 2}, 1, 1);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].texto, "Grupo 1");
}

TEST(TabelaJogos, OpeningChoices) {
    World w;
    vzt::novopais(w, 11, 1, 4);
    vzt::novopais(w, 29, 1, 4);
    w.geral.temporada = 1;
    w.geral.continentalon = w.geral.estaduaison = 1;
    w.geral.tipo = 3;
    w.estadoatual = 7;
    w.estaduais[12].ativo = 1;
    AberturaJogos a = aberturajogos(w);
    EXPECT_EQ(a.linhapais, 1);
    EXPECT_FALSE(a.continental1);  // none in the first season
    EXPECT_EQ(a.tipo, 3);
    EXPECT_EQ(a.estado, 7);
    w.estaduais[12].comhumano = 1;
    w.geral.temporada = 2;
    a = aberturajogos(w);
    EXPECT_EQ(a.estado, 12);
    EXPECT_TRUE(a.continental1);
    EXPECT_FALSE(a.continental2);
}

}  // namespace
