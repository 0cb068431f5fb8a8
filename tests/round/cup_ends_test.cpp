// Cup prizes and cup ends: the fans and board after a tie, the continental
// champions' money, the Club World Cup's stages and final, the super cup.
#include <gtest/gtest.h>

#include "career/statistics.h"
#include "shell/calendar_day_record.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/placing_record.h"
#include "shell/round_state_record.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

TEST(PremioFase, FansAndBoardStayWithinZeroAndAHundred) {
    World w;
    criamundo(w, 3, 6);
    w.times[2].pais = 11;  // a foreign club: no country with leagues in play
    struct Caso {
        int tipo, fase;
        int torcidav, confiancav, torcidap, confiancap;  // before
        int etorcidav, econfiancav, etorcidap, econfiancap;
    };
    const Caso casos[] = {
        {2, 4, 60, 60, 60, 60, 70, 67, 56, 59},  // a cup semi-final
        {6, 4, 98, 1, 5, 3, 100, 3, 0, 0},       // the second cup as the first
        {6, 7, 50, 50, 50, 50, 62, 59, 46, 49},
        {4, 9, 50, 2, 2, 50, 50, 0, 0, 50},  // no gain: the board still loses 3
    };
    for (const Caso& c : casos) {
        w.times[0].torcida = c.torcidav;
        w.times[0].confianca = c.confiancav;
        w.times[1].torcida = c.torcidap;
        w.times[1].confianca = c.confiancap;
        premiofase(w, c.tipo, c.fase, 0, 1);
        EXPECT_EQ(w.times[0].torcida, c.etorcidav) << c.tipo << " " << c.fase;
        EXPECT_EQ(w.times[0].confianca, c.econfiancav) << c.tipo << " " << c.fase;
        EXPECT_EQ(w.times[1].torcida, c.etorcidap) << c.tipo << " " << c.fase;
        EXPECT_EQ(w.times[1].confianca, c.econfiancap) << c.tipo << " " << c.fase;
    }
    w.times[2].torcida = w.times[2].confianca = 40;
    premiofase(w, 2, 5, 2, 0);
    EXPECT_EQ(w.times[2].torcida, 40);
    EXPECT_EQ(w.times[2].confianca, 40);
}

TEST(PremioCopa, ContinentalChampionsMoneyByContinentAndLeague) {
    struct Caso {
        int pais;
        bool vicedaliga;
        int campeao, vice;
    };
    const Caso casos[] = {
        {3, true, 7000000, 4000000},   // a European champion (country 3)
        {29, true, 5000000, 3000000},  // a South American one
        {29, false, 5000000, 0},       // a runner-up from the foreign clubs
    };
    for (const Caso& c : casos) {
        World w;
        criamundo(w, 2, 4, 11u, c.pais);
        if (!c.vicedaliga) w.geral.numtimes = 1;
        addjogo(w, 0, 1, 7, 4, 1, 1, -1, w.calendario[kDia].data);
        premiacopa(w, 0, 0);
        EXPECT_EQ(w.financas[0].premios, c.campeao) << c.pais;
        EXPECT_EQ(w.financas[1].premios, c.vice) << c.pais;
        EXPECT_EQ(w.times[0].caixa, paraMoeda(c.campeao));
        EXPECT_EQ(w.times[0].pontoscolocacao[4], 20);
        EXPECT_EQ(w.times[1].pontoscolocacao[4], 15);
        EXPECT_EQ(w.tecnicos[0].conquistas[4], 1);
    }
}

// The Club World Cup's last day: final 0 v 1, third place 2 v 3.
struct Mundial {
    World w;
    VisaoNula v;
    Mundial() {
        criamundo(w, 4, 5);
        w.geral.numtimes = 3;  // club 3 is a foreign club
        w.geral.fasemundial = 3;
        w.chavesmundial[5] = {};
        w.chavesmundial[5].time1 = 0;
        w.chavesmundial[5].time2 = 1;
        w.chavesmundial[6] = {};
        w.chavesmundial[6].time1 = 2;
        w.chavesmundial[6].time2 = 3;
        escalatodos(w);
        criarodada(w, v);
    }
};

TEST(Mundial, FinalDayGivesTitlesMoneyAndPointsToTheFourthPlace) {
    Mundial m;
    World& w = m.w;
    ASSERT_EQ(w.rodadaatual->numjogos, 2);
    w.jogosrodada[1].gols1 = 1;  // the final: 0 beats 1
    w.jogosrodada[2].gols2 = 2;  // third place: 3 beats 2
    fimmundial(w, m.v);
    EXPECT_EQ(w.geral.fasemundial, 4);
    EXPECT_EQ(w.chavesmundial[5].vencedor, 0);
    EXPECT_EQ(w.chavesmundial[6].vencedor, 3);
    EXPECT_EQ(w.times[0].pontoscolocacao[5], 30);
    EXPECT_EQ(w.times[1].pontoscolocacao[5], 15);
    EXPECT_EQ(w.times[2].pontoscolocacao[5], 10);  // the loser of the third-place match
    EXPECT_EQ(w.times[3].pontoscolocacao[5], 0);
    EXPECT_EQ(w.times[0].caixa, paraMoeda(5000000));
    EXPECT_EQ(w.times[1].caixa, paraMoeda(3000000));
    EXPECT_EQ(w.tecnicos[0].conquistas[5], 1);
    // Placings: final loser 2, winner 1, third-place loser 4, winner 3.
    ASSERT_EQ(w.colocacoes.size(), 4u);
    const int codigos[4][2] = {{1, 2}, {0, 1}, {2, 4}, {3, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.colocacoes[i].time, codigos[i][0]);
        EXPECT_EQ(w.colocacoes[i].colocacao, codigos[i][1]);
    }
    ASSERT_EQ(w.titulos.size(), 4u);
    EXPECT_EQ(w.titulos[2].time, 3);
    EXPECT_EQ(w.titulos[2].colocacao, 3);
    EXPECT_EQ(w.rodadaatual->passo, static_cast<int>(PassoRodada::fim));
}

TEST(Mundial, ALevelQuarterFinalGoesToAQuickShootOutOfAtLeastThreeTwo) {
    World w;
    VisaoNula v;
    criamundo(w, 4, 5);
    w.geral.fasemundial = 1;
    for (int k = 1; k <= 4; ++k) w.chavesmundial[k] = {};
    w.chavesmundial[1].time1 = 0;
    w.chavesmundial[1].time2 = 1;
    w.chavesmundial[2].time1 = 2;
    w.chavesmundial[2].time2 = 3;
    for (int t = 0; t < 4; ++t) w.times[t].nomundial = 1;
    escalatodos(w);
    criarodada(w, v);
    w.jogosrodada[2].gols1 = 2;  // 2 beats 3; slot 1 is level
    w.rng.randseed = sementepara({{7, 0}, {7, 0}});
    fimmundial(w, v);
    EXPECT_EQ(w.chavesmundial[1].vencedor, 0);
    EXPECT_TRUE(w.jogosrodada[1].pordisputa);
    EXPECT_EQ(w.jogosrodada[1].golsdisputa[0], 3);
    EXPECT_EQ(w.jogosrodada[1].golsdisputa[1], 2);
    EXPECT_FALSE(w.times[1].nomundial);
    EXPECT_FALSE(w.times[3].nomundial);
    // The semi-finals get the quarter-finals' winners as visitors.
    EXPECT_EQ(w.chavesmundial[3].time2, 0);
    EXPECT_EQ(w.chavesmundial[4].time2, 2);
}

TEST(Recopa, BothTiesAreSettledAndArchivedBatchThreeFirst) {
    World w;
    VisaoNula v;
    criamundo(w, 4, 10);
    const double d = w.calendario[kDia].data;
    // Tie of batch 29 listed first: 2 v 3, level on everything.
    addjogo(w, 2, 3, 1, 10, 29, -1, -1, d - 7);
    addjogo(w, 3, 2, 2, 10, 29, -1, -1, d);
    addjogo(w, 0, 1, 1, 10, 3, -1, -1, d - 7);
    addjogo(w, 1, 0, 2, 10, 3, -1, -1, d);
    for (partida_& p : w.partidas) p.jogado = 1;
    w.partidas[2].gols1 = 1;                         // 0 beats 1
    w.rng.randseed = sementepara({{8, 2}, {8, 6}});  // 3 against 7: the second club, 7-6
    fimrecopa(w, v);
    ASSERT_EQ(w.titulos.size(), 4u);
    EXPECT_EQ(w.titulos[0].time, 0);
    EXPECT_EQ(w.titulos[1].time, 1);
    EXPECT_EQ(w.titulos[2].time, 3);
    EXPECT_EQ(w.titulos[3].time, 2);
    EXPECT_EQ(w.partidas[0].golspenaltis[0], 6);
    EXPECT_EQ(w.partidas[0].golspenaltis[1], 7);
    ASSERT_EQ(w.campeoes.size(), 4u);
    EXPECT_EQ(w.campeoes[0].pais, 1);
    EXPECT_EQ(w.campeoes[2].pais, 2);
    EXPECT_EQ(w.times[0].pontoscolocacao[10], 10);
    EXPECT_EQ(w.times[3].pontoscolocacao[10], 10);
    EXPECT_EQ(w.times[0].caixa, paraMoeda(1000000));
    EXPECT_EQ(w.times[1].caixa, paraMoeda(500000));
}

// The titles column of a manager's season row at a club, -1 with no row.
int titulosnatemporada(const World& w, int tecnico, int time) {
    for (const temporadatecnico_& r : w.historicotecnicos)
        if (r.tecnico == tecnico && r.time == time && r.temporada == w.geral.temporada)
            return r.titulos;
    return -1;
}

// Only the national leagues', cups' and continental cups' titles count in the
// champion manager's season row: the Club World Cup and the super cup add
// none to it (his titles table still has them).
TEST(TitulosDoTecnico, TheClubWorldCupAndTheSuperCupAddNoTitleToTheSeasonRow) {
    {
        Mundial m;
        World& w = m.w;
        for (int t = 0; t < 2; ++t) addestattecnico(w, t, t, 1, "j");
        w.jogosrodada[1].gols1 = 1;  // 0 beats 1 in the final
        fimmundial(w, m.v);
        EXPECT_EQ(w.tecnicos[0].conquistas[5], 1);
        EXPECT_EQ(titulosnatemporada(w, 0, 0), 0);
        EXPECT_EQ(titulosnatemporada(w, 1, 1), 0);
    }
    {
        World w;
        VisaoNula v;
        criamundo(w, 4, 10);
        const double d = w.calendario[kDia].data;
        addjogo(w, 0, 1, 1, 10, 3, -1, -1, d - 7);
        addjogo(w, 1, 0, 2, 10, 3, -1, -1, d);
        addjogo(w, 2, 3, 1, 10, 29, -1, -1, d - 7);
        addjogo(w, 3, 2, 2, 10, 29, -1, -1, d);
        for (partida_& p : w.partidas) p.jogado = 1;
        w.partidas[0].gols1 = 1;  // 0 beats 1
        w.partidas[3].gols1 = 2;  // 3 beats 2
        for (int t = 0; t < 4; ++t) addestattecnico(w, t, t, 1, "j");
        fimrecopa(w, v);
        for (int t = 0; t < 4; ++t) EXPECT_EQ(titulosnatemporada(w, t, t), 0) << t;
        EXPECT_EQ(w.campeoes.size(), 4u);
    }
}

}  // namespace
