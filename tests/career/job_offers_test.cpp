// Job offers: the three rules, their exclusions and bounds, accepting one.
#include "career/job_offers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/managers.h"
#include "fixture.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/decisions.h"
#include "shell/manager_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace {

using vzc::mundo;

std::vector<int> ofertas(const vz::World& w) {
    std::vector<int> r;
    for (int s : w.listapropostas)
        if (s >= 0) r.push_back(s);
    return r;
}

// Brazil (row 0) with 4 divisions of 20 and a second country (row 1, id 3)
// with 2 divisions of 20, in format 2; an unemployed human who left club 70.
struct Ofertas : ::testing::Test {
    std::unique_ptr<vz::World> w = mundo(2, 2);
    int h = -1;
    void SetUp() override {
        vzc::liga(*w, 29, 4, 20);
        vzc::liga(*w, 3, 2, 20);
        h = vzc::humano(*w, "Eu");
        w->tecnicos[h].timeanterior = 70;
        w->geral.tecnicoatual = h;
        w->geral.tipo = 1;
        w->geral.turno = 2;
    }
};

TEST_F(Ofertas, UnemployedAtTheLowestLevelGetsAtMostTwoFromHisOwnLowestDivision) {
    w->times[65].humano = 1;  // human-run clubs are never offered
    w->times[66].humano = 1;
    for (uint32_t semente = 1; semente <= 40; ++semente) {
        w->rng.randseed = semente;
        vz::propostasdesempregado(*w, 29, h);
        const auto o = ofertas(*w);
        ASSERT_LE(o.size(), 2u) << semente;
        ASSERT_FALSE(o.empty()) << semente;
        EXPECT_EQ(w->listapropostas[0], o[0]);
        std::set<int> vistos;
        for (int t : o) {
            EXPECT_EQ(w->times[t].divisao, 4) << semente;
            EXPECT_EQ(w->times[t].pais, 29) << semente;
            EXPECT_NE(t, 70);
            EXPECT_FALSE(w->times[t].humano);
            EXPECT_TRUE(vistos.insert(t).second) << "listed twice";
        }
    }
}

TEST_F(Ofertas, UnemployedOffersGolden) {
    // Seeded runs worked out by hand from the generator's formula, draw by
    // draw: the number of offers, then per offer the country (from the
    // second), the division's one or two Random(100) and the places.
    // Level 2: four offers, the second and fourth from the other country.
    w->tecnicos[h].divisaooferta = 2;
    w->rng.randseed = 357356202u;
    vz::propostasdesempregado(*w, 29, h);
    EXPECT_EQ(ofertas(*w), (std::vector<int>{15, 119, 49, 116}));
    // Level 0 in the first turn: four drawn but at most two, both from his
    // own country's lowest division at places 6..15, though the second
    // offer's country draw came out as the other one.
    w->tecnicos[h].divisaooferta = 0;
    w->geral.turno = 1;
    w->rng.randseed = 4280459899u;
    vz::propostasdesempregado(*w, 29, h);
    EXPECT_EQ(ofertas(*w), (std::vector<int>{71, 74}));
}

TEST_F(Ofertas, PositionDrawsGoOnUntilAClubQualifiesOrNoneCan) {
    // Every club of his level is human-run: the offers are left out.
    for (int t = 60; t < 80; ++t) w->times[t].humano = 1;
    w->rng.randseed = 5;
    vz::propostasdesempregado(*w, 29, h);
    EXPECT_TRUE(ofertas(*w).empty());
    EXPECT_FALSE(vz::temproposta(*w));
    // One club left among the places drawn (7..12 of the fourth division in
    // the second turn): however many draws it takes, it is the first
    // offer, and the next one, with nobody left, stays empty.
    const int unico = w->paises[0].classificacaofinal[3][11];
    ASSERT_NE(unico, 70);
    w->times[unico].humano = 0;
    for (uint32_t semente = 1; semente <= 40; ++semente) {
        w->rng.randseed = semente;
        vz::propostasdesempregado(*w, 29, h);
        EXPECT_EQ(ofertas(*w), (std::vector<int>{unico})) << semente;
    }
}

TEST_F(Ofertas, StateRoundsOfferOnlyStateClubsAndSkipEmptyDivisions) {
    w->geral.tipo = 3;
    w->geral.estaduaison = 1;
    for (int t = 0; t < 80; ++t) w->times[t].noestadual = 0;
    w->times[72].noestadual = 1;
    w->times[75].noestadual = 1;
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        w->rng.randseed = semente;
        vz::propostasdesempregado(*w, 29, h);
        for (int t : ofertas(*w)) EXPECT_TRUE(t == 72 || t == 75) << semente;
    }
    // With the regional division the fourth division is empty: no offer, no hang.
    w->geral.regional = 1;
    for (auto& s : w->paises[0].classificacaofinal[3]) s = -1;
    vz::propostasdesempregado(*w, 29, h);
    EXPECT_TRUE(ofertas(*w).empty());
}

TEST_F(Ofertas, MidSeasonNeedsConfidenceAboveEightyAndComesFromAbroad) {
    const int t = 0;  // Brazil's leader
    w->times[t].humano = 1;
    w->times[t].classificacao[1] = 1;
    w->times[t].confianca = 80;
    for (uint32_t semente = 1; semente <= 10; ++semente) {
        w->rng.randseed = semente;
        vz::propostasmeiotemporada(*w, t);
        EXPECT_TRUE(ofertas(*w).empty());
    }
    w->times[t].confianca = 81;
    for (uint32_t semente = 1; semente <= 10; ++semente) {
        w->rng.randseed = semente;
        vz::propostasmeiotemporada(*w, t);
        const auto o = ofertas(*w);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(w->times[o[0]].pais, 3);
        EXPECT_EQ(w->times[o[0]].divisao, 1);
        EXPECT_GE(w->times[o[0]].classificacao[1], 2);
        EXPECT_LE(w->times[o[0]].classificacao[1], 4);  // 2 + Random(3) at 1st place
    }
}

TEST_F(Ofertas, MidSeasonWalksSkipDivisionsACountryDoesNotPlay) {
    // Format 2, division 3 at 1st: a walk of division 2 of any country; the
    // second country plays only two divisions, so it offers its second.
    const int t = 40;
    w->times[t].humano = 1;
    w->times[t].classificacao[1] = 1;
    w->times[t].confianca = 90;
    for (auto& s : w->paises[1].classificacaofinal[1]) s = -1;  // an empty table
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        w->rng.randseed = semente;
        vz::propostasmeiotemporada(*w, t);
        for (int o : ofertas(*w)) EXPECT_EQ(w->times[o].pais, 29);
    }
}

TEST_F(Ofertas, SeasonEndFromBrazilsFourthAndFirstDivisions) {
    const int t = 1;  // 2nd place of Brazil's first division, no confidence for abroad
    w->times[t].humano = 1;
    w->times[t].classificacao[1] = 2;
    w->times[t].confianca = 50;
    w->rng.randseed = 8;
    vz::propostasfimtemporada(*w, t);
    const auto o = ofertas(*w);
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(w->times[o[0]].divisao, 4);
    for (int c : o) EXPECT_EQ(w->times[c].pais, 29);
    // The fourth division gone (regional): the walk skips it.
    for (auto& s : w->paises[0].classificacaofinal[3]) s = -1;
    w->rng.randseed = 8;
    vz::propostasfimtemporada(*w, t);
    for (int c : ofertas(*w)) EXPECT_EQ(w->times[c].divisao, 1);
}

TEST_F(Ofertas, SeasonEndGolden) {
    // Brazil's leader, confident, outside the state championships: the
    // abroad offer (widest range, 1 + Random(6)), then Brazil's fourth
    // division from 10 + Random(5) down, its first division from 2 +
    // Random(4) up (he leads) and from 12 + Random(7) up, each behind its
    // own Random(100) > 30. Worked out by hand from the generator's formula.
    const int t = 0;
    w->times[t].humano = 1;
    w->times[t].confianca = 90;
    struct Caso {
        uint32_t semente;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {1022050301u, {84, 72, 4, 14}},
        {3507005420u, {82, 73, 1}},  // the last Random(100) came out 30 or less
    };
    for (const Caso& c : casos) {
        w->rng.randseed = c.semente;
        vz::propostasfimtemporada(*w, t);
        EXPECT_EQ(ofertas(*w), c.esperado) << c.semente;
    }
}

TEST_F(Ofertas, AcceptingWhileEmployedSwapsManagers) {
    vz::deixatime(*w, 10, w->times[10].tecnico);
    vz::assumetime(*w, 10, h);
    const int x = 30, y = w->times[x].tecnico;
    w->listapropostas[0] = x;
    w->listapropostas[1] = 31;
    vz::assumeproposta(*w, 0);
    EXPECT_EQ(w->times[x].tecnico, h);
    EXPECT_EQ(w->times[x].humano, 1);
    EXPECT_EQ(w->times[10].tecnico, y);  // the offering club's manager takes the old one
    EXPECT_EQ(w->times[10].humano, 0);
    EXPECT_EQ(w->tecnicos[y].time, 10);
    ASSERT_FALSE(w->mensagens.empty());
    EXPECT_EQ(w->mensagens.back().time, x);
    EXPECT_EQ(w->mensagens.back().texto, 1);  // welcome after a job offer
}

TEST_F(Ofertas, WithoutAScreenTheUnemployedTakeTheFirstOfferAndTheEmployedStay) {
    w->listapropostas[0] = 25;
    w->listapropostas[1] = 26;
    EXPECT_EQ(vz::mostrapropostas(*w), 25);
    EXPECT_EQ(w->tecnicos[h].time, 25);
    EXPECT_TRUE(ofertas(*w).empty());
    w->listapropostas[0] = 27;
    EXPECT_EQ(vz::mostrapropostas(*w), -1);
    EXPECT_EQ(w->tecnicos[h].time, 25);
    EXPECT_TRUE(ofertas(*w).empty());
    // A first slot whose country plays no league opens nothing.
    const int estrangeiro = vzc::novotime(*w, "Longe", 97);
    w->listapropostas[0] = estrangeiro;
    EXPECT_FALSE(vz::temproposta(*w));
}

// The offers screen: records what it is shown and takes the slot it is told.
struct TelaDeOfertas : vz::HeadlessDecisions {
    vz::PedidoPropostas pedido;
    int escolha = -1;
    vz::RespostaPropostas propostas(vz::World&, const vz::PedidoPropostas& p) override {
        pedido = p;
        return {false, escolha};
    }
};

TEST_F(Ofertas, LaterOffersFromACountryWithoutALeagueAreNotShownNorTaken) {
    TelaDeOfertas tela;
    w->decisoes = &tela;
    const int estrangeiro = vzc::novotime(*w, "Longe", 97);
    w->listapropostas[0] = 25;
    w->listapropostas[1] = estrangeiro;
    w->listapropostas[2] = 26;
    tela.escolha = 1;
    EXPECT_EQ(vz::mostrapropostas(*w), -1);
    EXPECT_EQ(tela.pedido.tecnico, h);
    EXPECT_EQ(tela.pedido.times[0], 25);
    EXPECT_EQ(tela.pedido.times[1], -1);
    EXPECT_EQ(tela.pedido.times[2], 26);
    EXPECT_EQ(tela.pedido.times[3], -1);
    EXPECT_EQ(w->tecnicos[h].time, -1);
    EXPECT_TRUE(ofertas(*w).empty());

    w->listapropostas[0] = 25;
    w->listapropostas[2] = 26;
    tela.escolha = 2;
    EXPECT_EQ(vz::mostrapropostas(*w), 26);
    EXPECT_EQ(w->tecnicos[h].time, 26);
}

TEST(TelaOfertas, CaptionAndSquadRows) {
    auto w = mundo();
    vzc::novopais(*w, 29, 1);
    const int t = vzc::novotime(*w, "Alvorada");
    w->times[t].divisao = 2;
    EXPECT_EQ(vz::textoproposta(*w, t), "Alvorada(Brasil) - 2ª divisão");
    w->times[t].divisao = 0;
    EXPECT_EQ(vz::textoproposta(*w, t), "Alvorada(Brasil) - Divisão regional");

    const int a = vzc::novojogador(*w, "Atacante", t), g = vzc::novojogador(*w, "Goleiro", t);
    w->jogadores[a].posicao = 4;
    w->jogadores[a].caract1 = 9;
    w->jogadores[a].caract2 = 13;
    w->jogadores[a].salario = vz::paraMoeda(12500);
    w->jogadores[a].passe = vz::paraMoeda(1234567);
    w->jogadores[a].energia = 85;
    w->jogadores[a].idolo = 1;
    w->jogadores[g].posicao = 0;
    const auto linhas = vz::elencoproposta(*w, t);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].nome, "Goleiro");
    EXPECT_EQ(linhas[0].posicao, "G");
    EXPECT_EQ(linhas[1].posicao, "A");
    EXPECT_EQ(linhas[1].energia, "85%");
    EXPECT_EQ(linhas[1].salario, "12 500");
    EXPECT_EQ(linhas[1].passe, "1 234 567");
    EXPECT_EQ(linhas[1].caracteristica, "Fin/Vel");
    EXPECT_TRUE(linhas[1].idolo);

    // Players come and go between the offers: each position's players stay
    // in row order, a newcomer's row among the others, a retired goalkeeper
    // or one who left is not shown.
    const int outro = vzc::novotime(*w, "Outro");
    const int chega = vzc::novojogador(*w, "Chega", outro);
    const int aposentado = vzc::novojogador(*w, "Aposentado", -1);
    const int jovem = vzc::novojogador(*w, "Jovem", t);
    for (const int p : {chega, aposentado, jovem}) w->jogadores[p].posicao = 0;
    auto goleiros = [&] {
        std::vector<std::string> nomes;
        for (const vz::LinhaElencoProposta& l : vz::elencoproposta(*w, t))
            if (l.posicao == "G") nomes.push_back(l.nome);
        return nomes;
    };
    EXPECT_EQ(goleiros(), (std::vector<std::string>{"Goleiro", "Jovem"}));
    w->jogadores[chega].time = t;
    vz::mudouclube(*w, chega);
    EXPECT_EQ(goleiros(), (std::vector<std::string>{"Goleiro", "Chega", "Jovem"}));
    w->jogadores[g].time = outro;
    vz::mudouclube(*w, g);
    EXPECT_EQ(goleiros(), (std::vector<std::string>{"Chega", "Jovem"}));
}

}  // namespace
