// The rules of the match dialogs: the injury replacement's list, the
// penalty's taker, goalkeeper and chance.
#include <gtest/gtest.h>

#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/matchday/fixture.h"

using namespace vz;
using namespace vzteste;

namespace {

TEST(DialogoContusao, WhoMayReplaceTheInjuredPlayer) {
    World w;
    const int t = novotime(w, true);
    const int atacante = novojogador(w, t, 4, 60), goleiro = novojogador(w, t, 0, 60);
    const int gkbanco = novojogador(w, t, 0, 50), zagueiro = novojogador(w, t, 2, 50),
              lateral = novojogador(w, t, 1, 50), meia = novojogador(w, t, 3, 50);
    const int linha = novaescalacao(w, t, {{20, atacante}, {1, goleiro}});
    escalacao_& e = w.escalacoes[linha];
    const int banco[4] = {gkbanco, zagueiro, meia, lateral};
    for (int b = 0; b < 4; ++b) e.reservas[b] = banco[b];

    // An outfield player: full-backs, centre-backs, midfielders; never the keeper.
    candidatoscontusao_ c = candidatoscontusao(w, t, atacante);
    EXPECT_EQ(c.jogadores, (std::vector<int>{lateral, zagueiro, meia}));
    EXPECT_FALSE(c.improvisa);
    // A goalkeeper with one on the bench: only him.
    c = candidatoscontusao(w, t, goleiro);
    EXPECT_EQ(c.jogadores, std::vector<int>{gkbanco});
    // Without one: the outfield bench, improvising.
    e.reservas[0] = -1;
    c = candidatoscontusao(w, t, goleiro);
    EXPECT_EQ(c.jogadores, (std::vector<int>{lateral, zagueiro, meia}));
    EXPECT_TRUE(c.improvisa);
    // A bench emptied by substitutions offers nobody.
    for (int b = 1; b < 4; ++b) e.reservas[b] = -1;
    EXPECT_TRUE(candidatoscontusao(w, t, atacante).jogadores.empty());
}

class DecisoesFechar : public HeadlessDecisions {
public:
    int perguntas = 0;
    RespostaContusao substitutocontusao(World&, const PedidoContusao& p) override {
        ++perguntas;
        EXPECT_TRUE(p.candidatos.empty());
        return {};
    }
};

TEST(DialogoContusao, NobodyToComeOnLeavesTheSideWithoutSubstitutions) {
    JogoPreparado j;
    World& w = j.w;
    w.times[j.casa].humano = 1;
    const int ferido = novojogador(w, j.casa, 4, 60), gk = novojogador(w, j.casa, 0, 60);
    w.escalacoes[0] = escalacao_{};
    w.times[j.casa].escalacao = 0;
    w.escalacoes[0].titulares[0] = ferido;
    w.escalacoes[0].posicoes[0] = 20;
    w.jogadores[ferido].emcampo = 1;
    w.escalacoes[0].reservas[0] = gk;  // only a goalkeeper on the bench
    DecisoesFechar d;
    w.decisoes = &d;
    w.rodadaatual->semtela = false;
    w.rng.randseed = sementepara({{5, 0}, {20, 0}, {26, 1}});  // the injury
    const contusao_ r = checacontusao(w, 0, 11, 1);
    EXPECT_EQ(d.perguntas, 1);
    EXPECT_EQ(r.jogador, ferido);
    EXPECT_EQ(r.substituto, -1);
    EXPECT_EQ(w.jogosrodada[1].substituicoes[0], 0);
    EXPECT_EQ(w.escalacoes[0].reservas[0], gk);
}

// An injured goalkeeper whose bench goalkeeper is on the pitch already: his
// list (the bench goalkeepers not playing) is empty and the dialog only
// closes; the side keeps its substitutions.
TEST(DialogoContusao, AGoalkeepersEmptyListKeepsTheSubstitutions) {
    JogoPreparado j;
    World& w = j.w;
    w.times[j.casa].humano = 1;
    const int goleiro = novojogador(w, j.casa, 0, 60), gk = novojogador(w, j.casa, 0, 60);
    w.escalacoes[0] = escalacao_{};
    w.times[j.casa].escalacao = 0;
    w.escalacoes[0].titulares[10] = goleiro;
    w.escalacoes[0].posicoes[10] = 1;
    w.jogadores[goleiro].emcampo = 1;
    w.escalacoes[0].reservas[0] = gk;
    w.jogadores[gk].emcampo = 1;  // on the pitch already
    const candidatoscontusao_ c = candidatoscontusao(w, j.casa, goleiro);
    EXPECT_TRUE(c.jogadores.empty());
    EXPECT_TRUE(c.sogoleiros);
    DecisoesFechar d;
    w.decisoes = &d;
    w.rodadaatual->semtela = false;
    // The foul's player is the goalkeeper (1 in 20), and he is injured.
    w.rng.randseed = sementepara({{5, 0}, {20, 1}, {26, 1}});
    const contusao_ r = checacontusao(w, 0, 2, 1);
    EXPECT_EQ(d.perguntas, 1);
    EXPECT_EQ(r.jogador, goleiro);
    EXPECT_EQ(r.substituto, -1);
    EXPECT_EQ(w.jogosrodada[1].substituicoes[0], 3);
}

TEST(DialogoPenalti, ChanceFromCharacteristicsAndIdols) {
    World w;
    const int t = novotime(w);
    struct Caso {
        int c1b, c2b, idolob, c1g, c2g, idolog, chance;
    };
    const Caso casos[] = {
        {9, 9, 1, 0, 0, 0, 90}, {0, 0, 0, 1, 1, 1, 40}, {9, 0, 0, 0, 1, 0, 70},
        {4, 9, 0, 1, 0, 0, 60}, {0, 0, 1, 0, 0, 1, 70},
    };
    const int b = novojogador(w, t, 4, 50), g = novojogador(w, t, 0, 50);
    for (const Caso& c : casos) {
        w.jogadores[b].caract1 = c.c1b;
        w.jogadores[b].caract2 = c.c2b;
        w.jogadores[b].idolo = c.idolob;
        w.jogadores[g].caract1 = c.c1g;
        w.jogadores[g].caract2 = c.c2g;
        w.jogadores[g].idolo = c.idolog;
        EXPECT_EQ(chancepenalti(w, b, g), c.chance);
    }
    // No goalkeeper found: nothing of his applies (the last taker is an idol).
    EXPECT_EQ(chancepenalti(w, b, 0), 75);
}

TEST(DialogoPenalti, TakerAndGoalkeeperOfTheKick) {
    World w;
    const int t = novotime(w);
    std::vector<std::pair<int, int>> vagas;
    std::vector<int> p;
    for (int v = 0; v < 11; ++v) {
        p.push_back(novojogador(w, t, v == 10 ? 0 : 3, 50));
        vagas.push_back({v == 10 ? 1 : 12, p.back()});
    }
    novaescalacao(w, t, vagas);
    w.times[t].batedor = p[4];
    EXPECT_EQ(batedorpenaltia(w, t), p[4]);
    // The club's taker sent off: slots 10 down to 1.
    w.jogadores[p[4]].emcampo = 0;
    EXPECT_EQ(batedorpenaltia(w, t), p[9]);
    w.jogadores[p[9]].emcampo = 0;
    EXPECT_EQ(batedorpenaltia(w, t), p[8]);

    EXPECT_EQ(goleiropenalti(w, t, true), p[10]);
    // The slot-11 goalkeeper off the pitch: the human taker's dialog skips
    // him, the other dialog still faces him.
    w.jogadores[p[10]].emcampo = 0;
    EXPECT_EQ(goleiropenalti(w, t, false), p[10]);
    EXPECT_EQ(goleiropenalti(w, t, true), p[0]);  // no goalkeeper left: the first on the pitch
    w.jogadores[p[2]].posicao = 0;                // an outfield slot holds a goalkeeper
    EXPECT_EQ(goleiropenalti(w, t, true), p[2]);
}

}  // namespace
