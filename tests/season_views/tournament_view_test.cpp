// The national-team tournament views: phase lines, the group table in the
// order that decides qualification, the venues where the round really plays
// the matches, and the knockout places.
#include <gtest/gtest.h>

#include "loop/main_screen_rules.h"
#include "matchday/matchday.h"
#include "round/round_day.h"
#include "season/views/tournament_view.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/knockout_slot_record.h"
#include "shell/manager_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/national_team_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// A tournament of kind `tipo` with four national teams per group, group g
// holding rows 4(g - 1) .. 4(g - 1) + 3, hosted by host 2.
void torneio(World& w, int tipo) {
    const int grupos = gruposdotorneio(tipo);
    criamundo(w, 4 * grupos, tipo);
    w.geral.sede = 2;
    w.geral.fasetorneio = 1;
    for (int t = 0; t < 4 * grupos; ++t) {
        w.geral.gruposelecao(t / 4 + 1, t % 4 + 1) = t;
        w.times[t].grupo = t / 4 + 1;
        w.times[t].natorneio = 1;
    }
}

TEST(Torneio, PhaseLines) {
    World w;
    torneio(w, 7);
    w.times[5].grupo = 3;
    EXPECT_EQ(textofasetorneio(w, 5), "Grupo C - 1ª rodada");
    w.geral.fasetorneio = 3;
    EXPECT_EQ(textofasetorneio(w, 5), "Grupo C - 3ª rodada");
    struct Caso {
        int tipo, fase;
        const char* texto;
    } casos[] = {{7, 4, "Oitavas de Final"},
                 {7, 5, "Quartas de Final"},
                 {7, 6, "Semi-Final"},
                 {8, 4, "Quartas de Final"},
                 {9, 5, "Semi-Final"}};
    for (auto c : casos) {
        w.geral.tipo = c.tipo;
        w.geral.fasetorneio = c.fase;
        EXPECT_EQ(textofasetorneio(w, 5), c.texto) << c.tipo << " " << c.fase;
    }
    w.geral.tipo = 7;
    w.geral.fasetorneio = 7;
    w.chavesselecoes[15].time2 = 5;
    EXPECT_EQ(textofasetorneio(w, 5), "Final");
    EXPECT_EQ(textofasetorneio(w, 6), "Decisão 3º lugar");
    w.geral.tipo = 9;
    w.geral.fasetorneio = 6;
    w.chavesselecoes[7].time1 = 6;
    EXPECT_EQ(textofasetorneio(w, 6), "Final");
    EXPECT_EQ(textosede(w), "França 2013");
}

// Two teams level on points, one with a win, the other with the better
// goal difference: the table shows the better difference first, while the
// group end qualifies the one with the win.
TEST(Torneio, GroupTableShowsTheDifferenceBeforeTheWins) {
    World w;
    torneio(w, 8);
    auto pontua = [&](int t, int pontos, int vitorias, int pro, int contra) {
        time_& c = w.times[t];
        c.pontos[8] = pontos;
        c.vitorias[8] = vitorias;
        c.golspro[8] = pro;
        c.golscontra[8] = contra;
        c.disputados[8] = 3;
    };
    pontua(6, 9, 3, 6, 0);
    pontua(4, 3, 0, 2, 2);  // three draws
    pontua(7, 3, 1, 2, 4);  // a win, a worse difference
    pontua(5, 1, 0, 1, 5);
    const auto t = tabelagruposelecao(w, 2);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].time, 6);
    EXPECT_EQ(t[1].time, 4);
    EXPECT_EQ(t[2].time, 7);
    EXPECT_EQ(t[3].time, 5);
    EXPECT_EQ(t[1].cor, kZonaAcesso);
    EXPECT_EQ(t[2].cor, kZonaNormal);
    // The group end qualifies the team with the win second.
    w.geral.fasetorneio = 4;
    fechagruposselecoes(w, 8);
    EXPECT_EQ(w.times[6].classificacao[8], 1);
    EXPECT_EQ(w.times[7].classificacao[8], 2);
    EXPECT_EQ(w.times[4].classificacao[8], 3);
}

// The view's keys in turn: points, goal difference, goals for, wins; rows
// level on all four compare equal.
TEST(Torneio, GroupViewOrderKeys) {
    auto linha = [](int pontos, int saldo, int golspro, int vitorias) {
        timesort_ r;
        r.pontos = pontos;
        r.saldo = saldo;
        r.golspro = golspro;
        r.vitorias = vitorias;
        return r;
    };
    struct Caso {
        timesort_ a, b;
        int esperado;  // < 0: a first
    };
    const Caso casos[] = {
        {linha(4, -3, 1, 1), linha(3, 5, 9, 1), -1},  // points first
        {linha(3, 1, 1, 0), linha(3, 0, 5, 1), -1},   // then the difference, before wins
        {linha(3, 0, 4, 0), linha(3, 0, 3, 1), -1},   // then goals for, before wins
        {linha(3, 0, 3, 0), linha(3, 0, 3, 1), 1},    // then wins
        {linha(3, 0, 3, 1), linha(3, 0, 3, 1), 0},
    };
    for (const Caso& c : casos) {
        const int r = comparagruposelecao(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.esperado) << c.a.pontos << " " << c.a.saldo;
        EXPECT_EQ(-comparagruposelecao(c.b, c.a), r);
    }
}

// Each group match shows the venue that the round's set-up gives its slot,
// for every round of every kind.
TEST(Torneio, GroupVenuesAreWhereTheRoundPlays) {
    for (int tipo : {7, 8, 9}) {
        for (int fase = 1; fase <= 3; ++fase) {
            World w;
            VisaoNula v;
            torneio(w, tipo);
            w.geral.fasetorneio = fase;
            escalatodos(w);
            criarodada(w, v);
            const int grupos = gruposdotorneio(tipo);
            ASSERT_EQ(w.rodadaatual->numjogos, 2 * grupos);
            for (int g = 1; g <= grupos; ++g) {
                const auto jogos = jogosgruposelecao(w, g);
                for (int k = 1; k <= 2; ++k) {
                    const int slot = 2 * (g - 1) + k;
                    const JogoTorneio& j = jogos[static_cast<size_t>(2 * (fase - 1) + k - 1)];
                    EXPECT_EQ(j.time1, w.jogosrodada[slot].time1);
                    EXPECT_FALSE(j.local.empty());
                    EXPECT_EQ(j.local, estadiojogo(w, slot))
                        << "kind " << tipo << " round " << fase << " group " << g;
                }
            }
        }
    }
}

TEST(Torneio, KnockoutPlacesOfTheCopaAmerica) {
    World w;
    torneio(w, 8);
    const ChaveTorneio c = chavetorneio(w);
    EXPECT_FALSE(c.oitavas);
    EXPECT_EQ(c.rotulo2[10], "2º melhor 3º col. ");
    EXPECT_EQ(c.rotulo1[12], "1º melhor 3º col. ");
    EXPECT_EQ(c.rotulo1[16], "Perdedor jogo 5 ");
    EXPECT_EQ(c.numero[9], "1");
    EXPECT_EQ(c.numero[16], "8");
    EXPECT_EQ(c.jogos[9].time1, -1);
    // The host's cities c0, c1, c2, c3, then c0, c1 and c0, c1.
    EXPECT_FALSE(c.jogos[11].local.empty());
    EXPECT_NE(c.jogos[11].local, c.jogos[9].local);
    EXPECT_EQ(c.jogos[13].local, c.jogos[9].local);
    EXPECT_EQ(c.jogos[15].local, c.jogos[9].local);
    EXPECT_EQ(c.jogos[16].local, c.jogos[10].local);
    // The quarter-finals once drawn, with the score of a played one.
    w.geral.fasetorneio = 4;
    w.chavesselecoes[2].time1 = 8;
    w.chavesselecoes[2].time2 = 3;
    sumula_ s{};
    s.tipo = 8;
    s.rodada = 4;
    s.time1 = 8;
    s.time2 = 3;
    s.gols1 = 2;
    w.sumulas.push_back(s);
    const ChaveTorneio d = chavetorneio(w);
    EXPECT_EQ(d.jogos[10].time1, 8);
    EXPECT_EQ(d.jogos[10].sumula, 0);
    EXPECT_EQ(d.jogos[10].placar, "2x0");
    EXPECT_EQ(d.jogos[13].time1, -1);  // the semi-finals' phase has not come

    // The World Cup's round of 16 follows the group end's pairs.
    World m;
    torneio(m, 7);
    const ChaveTorneio k = chavetorneio(m);
    EXPECT_TRUE(k.oitavas);
    EXPECT_EQ(k.rotulo1[3], "1º grupo B ");
    EXPECT_EQ(k.rotulo2[3], " 2º grupo A");
    EXPECT_EQ(k.rotulo1[10], "vencedor jogo 5 ");
    EXPECT_EQ(k.rotulo2[16], " perdedor jogo 14 ");
}

}  // namespace

namespace {

using namespace vz;

// The invitation: asked only when a team of the tier can be chosen; an
// answer that names a team someone else coaches is not taken.
class Convites : public HeadlessDecisions {
public:
    RespostaConvite conviteselecao(World&, const PedidoConvite& p) override {
        pedidos.push_back(p);
        RespostaConvite r;
        r.automatico = false;
        r.escolha = 1;
        return r;
    }
    std::vector<PedidoConvite> pedidos;
};

TEST(Convite, AskedOnlyWhenATeamCanBeChosen) {
    World w;
    w.times.resize(4);
    w.tecnicos.resize(1);
    w.times[0].divisao = 1;
    w.geral.timeatual = 0;
    w.geral.tecnicoatual = 0;
    w.geral.numhumanos = 1;
    for (auto& tier : w.geral.potes)
        for (auto& t : tier) t = -1;
    w.geral.potes[0][0] = 1;
    w.geral.potes[0][1] = 2;
    w.times[1].humano = w.times[2].humano = 1;
    Convites c;
    w.decisoes = &c;
    conviteamerica(w);
    EXPECT_TRUE(c.pedidos.empty());
    EXPECT_EQ(w.geral.numselhumanas, 0);

    w.times[2].humano = 0;
    conviteamerica(w);
    ASSERT_EQ(c.pedidos.size(), 1u);
    EXPECT_FALSE(c.pedidos[0].disponivel[0]);
    EXPECT_TRUE(c.pedidos[0].disponivel[1]);
    EXPECT_EQ(c.pedidos[0].selecoes[2], -1);
    // Team 1 is another human's: the first free one is taken.
    ASSERT_EQ(w.geral.numselhumanas, 1);
    EXPECT_EQ(w.geral.selhumanas[0], 2);
    EXPECT_EQ(w.times[2].tecnico, 0);
    EXPECT_TRUE(w.times[2].humano);
    EXPECT_TRUE(w.tecnicos[0].naselecao);
}

}  // namespace
