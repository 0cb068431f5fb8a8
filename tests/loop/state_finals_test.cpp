// The state finals report: the finals decided, titles and prizes, the
// regional division, and the dismissals of humans left without a division.
#include <gtest/gtest.h>

#include "fixture.h"
#include "loop/state_finals.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/invitation_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vzplay {
namespace {

TEST(FinalEstadual, LegsThenAggregateThenTheGroupWinner) {
    struct Caso {
        int a, b, c, d;  // the group winner's and runner-up's goals, leg 1 then leg 2
        int campeao;
    };
    for (const Caso k : {Caso{2, 1, 0, 1, 1},  // one leg each, 2-2: the group winner
                         Caso{2, 1, 1, 2, 1},  // one leg each, 3-3
                         Caso{0, 0, 0, 1, 2},  // the runner-up won the only decided leg
                         Caso{0, 3, 1, 0, 2},  // one leg each, the runner-up on aggregate
                         Caso{1, 1, 1, 1, 1},  // nothing decided: the group winner
                         Caso{0, 1, 0, 1, 2}}) {
        EXPECT_EQ(decidefinalestadual(k.a, k.b, k.c, k.d), k.campeao)
            << k.a << "-" << k.b << ", " << k.c << "-" << k.d;
    }
}

// Two states with finals played: state 25 (clubs 0 and 1, club 0 the group
// winner) and state 18 (clubs 2 and 3).
void finais(World& w) {
    mundo(w, 40, 3);
    w.geral.temporada = 2;
    w.campeonatos = {{0, -1, -1}, {3, 25, 1}, {3, 18, 1}};
    for (int s : {25, 18}) {
        estadual_& e = w.estaduais[s];
        e.ativo = 1;
        e.numgrupos = 1;
        const int base = s == 25 ? 0 : 2;
        e.finalistas[0] = base;
        e.finalistas[1] = base + 1;
    }
    // State 25: 1-0 and 0-2 from the group winner's side: the runner-up wins.
    const int gols25[4] = {1, 0, 0, 2};
    std::copy(gols25, gols25 + 4, w.estaduais[25].golsfinal);
    // State 18: 2-0 and 1-1: the group winner.
    const int gols18[4] = {2, 0, 1, 1};
    std::copy(gols18, gols18 + 4, w.estaduais[18].golsfinal);
}

TEST(CampeoesEstaduais, TitlesPrizesAndTheScorersClubPaidTwice) {
    World w;
    finais(w);
    w.times[1].tecnico = -1;  // a champion without a manager
    // State 25's top scorer plays for club 7.
    const int artilheiro = elenco(w, 7)[15];
    w.estatgols.push_back({artilheiro, 12, 1, 7});
    const int64_t caixa[8] = {
        w.times[0].caixa, w.times[1].caixa, w.times[2].caixa, w.times[3].caixa, 0, 0, 0,
        w.times[7].caixa};
    const int pontos2 = w.tecnicos[2].pontos;
    const RelatorioEstaduais r = campeoesestaduais(w);
    EXPECT_EQ(r.titulo, "Campeões Estaduais 2012");
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[0].estado, 18);  // in state order
    EXPECT_EQ(r.linhas[0].sigla, "RJ");
    EXPECT_EQ(r.linhas[0].campeao, 2);
    EXPECT_EQ(r.linhas[1].campeao, 1);
    EXPECT_EQ(r.linhas[1].vice, 0);
    EXPECT_EQ(r.linhas[1].artilheiro, w.jogadores[artilheiro].nome.utf8() + " (Clube 8) - 12 gols");
    EXPECT_EQ(w.times[1].caixa - caixa[1], paraMoeda(1000000));
    EXPECT_EQ(w.times[0].caixa - caixa[0], paraMoeda(500000));
    // The scorer's club: 500 000 with the scorer's archiving, and 500 000
    // as the level-1 scorer's club of the grid.
    EXPECT_EQ(w.times[7].caixa - caixa[7], paraMoeda(1000000));
    EXPECT_EQ(w.times[1].titulosestaduais(), 1);
    EXPECT_EQ(w.times[1].pontoscolocacao[3], 5);
    EXPECT_EQ(w.times[0].pontoscolocacao[3], 3);
    // Ranking points only for a champion with a manager.
    EXPECT_EQ(w.tecnicos[2].pontos - pontos2, 15);
    int titulos = 0;
    for (const titulo_& t : w.titulos) titulos += t.time == 1 && t.colocacao == 1;
    EXPECT_EQ(titulos, 1);
}

TEST(DivisaoRegional, TwentyCandidatesFormTheFourthDivision) {
    for (int candidatos : {19, 24}) {
        World w;
        mundo(w, 40, 3);
        w.geral.regional = 1;
        w.paises[0].numdivisoes = 3;
        // Candidates of states 0..23 (active), club c of state c, level 1
        // except one of SP (25) at level 2.
        for (int s = 0; s <= 26; ++s) w.estaduais[s].ativo = 1;
        for (int c = 0; c < candidatos; ++c) {
            colocacaoestadual_ x{};
            x.time = 10 + c;
            x.estado = c == 0 ? 25 : c;
            x.posicao = 3;
            x.grupo = c == 0 ? 2 : 1;
            x.pontos = 10 + c;
            w.colocacoesestaduais.push_back(x);
            w.times[static_cast<size_t>(10 + c)].divisao = 0;
        }
        divisaoregional(w);
        const pais_& p = w.paises[0];
        if (candidatos < 20) {
            EXPECT_EQ(p.numdivisoes, 3);
            EXPECT_EQ(w.times[10].divisao, 0);
            continue;
        }
        EXPECT_EQ(p.numdivisoes, 4);
        // SP's best candidate comes first, whatever his level; then the
        // states' best by points.
        EXPECT_EQ(p.divisoes[3][0], 10);
        EXPECT_EQ(p.divisoes[3][1], 10 + 18);  // RJ's
        EXPECT_EQ(p.divisoes[3][2], 10 + 10);  // MG's
        EXPECT_EQ(p.divisoes[3][3], 10 + 22);  // RS's
        EXPECT_EQ(p.divisoes[3][4], 10 + 23);  // the most points
        EXPECT_EQ(w.times[10].divisao, 4);
        int dentro = 0;
        for (int c = 0; c < candidatos; ++c)
            dentro += w.times[static_cast<size_t>(10 + c)].divisao == 4;
        EXPECT_EQ(dentro, 20);
        EXPECT_GT(w.partidas.size(), 0u);  // its league fixtures
    }
}

TEST(DemissoesEstaduais, HumansWithoutADivisionLoseTheirClubs) {
    World w;
    mundo(w, 12, 3, {3, 5});
    DecisoesTeste d;
    w.decisoes = &d;
    w.times[5].divisao = 0;
    demissoesestaduais(w);
    ASSERT_EQ(w.convites.size(), 1u);
    EXPECT_EQ(w.convites[0].time, 5);
    EXPECT_EQ(w.convites[0].tecnico, 5);
    EXPECT_FALSE(w.times[5].humano);
    EXPECT_TRUE(w.times[3].humano);
    EXPECT_NE(w.times[5].tecnico, 5);
}

}  // namespace
}  // namespace vzplay
