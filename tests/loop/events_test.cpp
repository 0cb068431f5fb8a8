// The pre-round events of the main screen: purchase offers, loan requests,
// deaths and the national teams' invitations.
#include <gtest/gtest.h>

#include "club/values.h"
#include "fixture.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/invitation_record.h"
#include "shell/loan_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vzplay {
namespace {

// Two divisions of ten; the human club is `humano`; every club counted.
void duasdivisoes(World& w, int humano) {
    mundo(w, 20, 1, {humano}, 2);
    for (int t = 0; t < 20; ++t) contaelenco(w, t);
}

TEST(PropostaCompra, BuyersAndPlayersFollowTheRules) {
    World w;
    duasdivisoes(w, 12);  // a second-division club
    DecisoesTeste d;
    w.decisoes = &d;
    const std::vector<int> humanos = elenco(w, 12);
    // One player is worth more than any second-division budget (5 000 000).
    const int caro = humanos[3];
    for (int p : humanos) w.jogadores[p].passe = paraMoeda(100000);
    w.jogadores[caro].passe = paraMoeda(5000001);
    w.times[12].numjogadores = 15;
    for (uint32_t s = 1; s <= 3000; ++s) {
        w.rng.randseed = s;
        propostacompra(w);
    }
    ASSERT_GT(d.compras.size(), 20u);
    for (const PedidoCompraComputador& p : d.compras) {
        const time_& b = w.times[static_cast<size_t>(p.comprador)];
        EXPECT_FALSE(b.humano);
        EXPECT_EQ(b.divisao, 2);  // the same division or a lower one: here only the second
        EXPECT_GT(b.nivel, 8);
        EXPECT_NE(p.jogador, caro);
        EXPECT_EQ(w.jogadores[static_cast<size_t>(p.jogador)].time, 12);
    }
    // A squad of 14 hears nothing: not even a draw is made.
    w.times[12].numjogadores = 14;
    w.rng.randseed = 77;
    propostacompra(w);
    EXPECT_EQ(w.rng.randseed, 77u);
}

TEST(PropostaEmprestimo, TheBorrowersDivision) {
    World w;
    duasdivisoes(w, 0);
    pais_& p = w.paises[0];
    struct Caso {
        int divisao, divisoes, divestadual, forca;
        std::vector<std::pair<int, int>> sorteios;
        int esperada;
    };
    const std::vector<Caso> casos = {
        {1, 4, 0, 12, {{2, 0}}, 4},  // a weak player of the top club goes to the fourth
        {1, 4, 0, 18, {{2, 1}}, 3}, {1, 4, 0, 50, {{2, 0}}, 1},
        {1, 4, 0, 50, {{2, 1}}, 2}, {1, 2, 0, 12, {{2, 0}}, 1},  // no third division to send him to
        {2, 2, 0, 50, {}, 2},                                    // the lowest division keeps him
        {3, 4, 0, 50, {{3, 0}}, 2},                              // one division higher, 2 in 3
        {3, 4, 0, 50, {{3, 1}}, 2}, {3, 4, 0, 50, {{3, 2}}, 3},
        {0, 4, 2, 50, {}, 3},  // a state club: the third division
        {0, 4, 0, 50, {}, 0},  // no division at all: nobody asks
    };
    for (const Caso& c : casos) {
        w.times[0].divisao = c.divisao;
        w.times[0].divestadual = c.divestadual;
        p.numdivisoes = c.divisoes;
        const int jogador = elenco(w, 0)[0];
        w.jogadores[jogador].forca = c.forca;
        w.rng.randseed = c.sorteios.empty() ? 5u : sementepara(c.sorteios);
        EXPECT_EQ(divisaoemprestimo(w, 0, jogador), c.esperada)
            << c.divisao << "/" << c.divisoes << " " << c.forca;
    }
}

TEST(PropostaEmprestimo, TheLastSlotOfTheDivisionCanAsk) {
    // Format 4: divisions of ten. Only the club in the tenth slot (0-based 9)
    // of the second division may borrow; a draw of 9 finds it, and no draw
    // reads past the row.
    World w;
    duasdivisoes(w, 0);
    w.geral.formato = 4;
    DecisoesTeste d;
    w.decisoes = &d;
    pais_& p = w.paises[0];
    for (int s = 0; s < 10; ++s)
        if (s != 9) w.times[static_cast<size_t>(p.divisoes[1][s])].numjogadores = 25;
    const int jogador = elenco(w, 0)[4];
    w.jogadores[jogador].emprestado = 1;
    w.jogadores[jogador].forca = 50;
    w.rng.randseed = sementepara({{2, 1}, {10, 9}});
    propostaemprestimo(w);
    ASSERT_EQ(d.emprestimos.size(), 1u);
    EXPECT_EQ(d.emprestimos[0].time, p.divisoes[1][9]);
    EXPECT_EQ(d.emprestimos[0].jogador, jogador);
}

TEST(Falecimento, AnOldPlayerMayDieOnALeagueDay) {
    World w;
    mundo(w, 8, 1, {0});
    DecisoesTeste d;
    w.decisoes = &d;
    const int velho = elenco(w, 0)[7];
    w.jogadores[velho].idade = 53;
    w.times[0].numjogadores = 10;  // no purchase offer
    // A draw of 0 on 3 spares him; a 1 takes him.
    w.rng.randseed = sementepara({{3, 0}});
    eventosrodada(w);
    EXPECT_TRUE(d.falecidos.empty());
    w.rng.randseed = sementepara({{3, 1}});
    eventosrodada(w);
    EXPECT_EQ(d.falecidos, std::vector<int>{velho});
    // Not on another kind of day.
    w.jogadores[velho].time = 0;
    w.geral.tipo = 3;
    w.rng.randseed = sementepara({{3, 1}});
    eventosrodada(w);
    EXPECT_EQ(d.falecidos.size(), 1u);
}

// A World Cup year (2014: season 4) with every national team in tier 1.
void anocopa(World& w, int formato) {
    mundo(w, 8, 1, {0});
    w.geral.formato = formato;
    w.geral.temporada = 4;
    w.geral.turno = 1;
    w.geral.copadomundoon = 1;
    w.times[0].numjogadores = 10;
    for (int i = 0; i < 8; ++i) w.geral.potes[0][i] = w.geral.potes[1][i] = 3 + i;
}

TEST(Convites, TheRoundsOfATournamentYear) {
    for (int formato : {2, 4}) {
        std::string convidado;
        for (int rodada = 3; rodada <= 11; ++rodada) {
            World w;
            anocopa(w, formato);
            DecisoesTeste d;
            w.decisoes = &d;
            w.geral.rodada = rodada;
            w.geral.tecnicoatual = 0;
            eventosrodada(w);
            convidado += d.convites.empty() ? '-' : 'c';
        }
        // Rounds 3..11: format 2 invites in rounds 5 to 9, format 4 in round 5.
        EXPECT_EQ(convidado, formato == 2 ? "--ccccc--" : "--c------") << formato;
    }
}

TEST(Convites, TheFirstFreeNationalTeamIsTakenAndTheManagerStaysWithIt) {
    World w;
    anocopa(w, 2);
    DecisoesTeste d;
    w.decisoes = &d;
    w.geral.rodada = 6;
    w.geral.tecnicoatual = 0;
    w.times[3].humano = 1;  // the first of the tier already has a human coach
    eventosrodada(w);
    ASSERT_EQ(d.convites.size(), 1u);
    EXPECT_EQ(d.convites[0].torneio, 7);
    EXPECT_EQ(d.convites[0].nivel, 1);  // a first-division club
    EXPECT_FALSE(d.convites[0].disponivel[0]);
    EXPECT_EQ(w.geral.numselhumanas, 1);
    EXPECT_EQ(w.geral.selhumanas[0], 4);
    EXPECT_EQ(w.times[4].tecnico, 0);
    EXPECT_TRUE(w.times[4].humano);
    EXPECT_TRUE(w.tecnicos[0].naselecao);
    // Coaching a national team, he is not invited again.
    eventosrodada(w);
    EXPECT_EQ(d.convites.size(), 1u);
}

TEST(Convites, TiersByStanding) {
    struct Caso {
        int temporada, divisao, posicao, nivel;
    };
    // World Cup: from the second season the champion or any first-division
    // club; in the first, a first-division club in the top six.
    for (const Caso c : {Caso{4, 1, 9, 1}, Caso{4, 2, 1, 1}, Caso{4, 2, 2, 2}, Caso{1, 1, 6, 1},
                         Caso{1, 1, 7, 2}}) {
        World w;
        anocopa(w, 2);
        w.geral.temporada = c.temporada;
        w.times[0].divisao = c.divisao;
        w.times[0].classificacao[1] = c.posicao;
        DecisoesTeste d;
        w.decisoes = &d;
        convitecopadomundo(w);
        ASSERT_EQ(d.convites.size(), 1u);
        EXPECT_EQ(d.convites[0].nivel, c.nivel)
            << c.temporada << " " << c.divisao << " " << c.posicao;
    }
}

}  // namespace
}  // namespace vzplay
