/*
 * Checks the questions other code asks about a world: whether a human is still in a cup, which
 * country to show, whether a national squad is complete, which referees are drawn and who won a
 * title. The tests build small worlds by hand, set the fields a query reads and ask again after
 * each change. Those changes pile up within a test, so the order of its lines matters.
 */
#include <gtest/gtest.h>

#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/player_record.h"
#include "shell/referee_record.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

// Two countries in play: Brazil with a 32-club cup and Chile with a 16-club cup.
std::unique_ptr<vz::World> mundocopas() {
    auto w = vzt::mundo(1, 2);
    w->geral.copanacional = 1;
    vz::iniciacalendario(*w);
    // Brazil becomes row 0 and Chile row 1, and their single clubs become clubs 0 and 1. The tests
    // rely on these numbers.
    for (int id : {29, 42}) {
        vz::pais_ p{};
        p.pais = id;
        // In format 2 the number of divisions sets the cup size: two give 32 entrants and a start
        // in round 1, one gives 16 and a start in round 2.
        p.numdivisoes = id == 29 ? 2 : 1;
        w->paises.push_back(p);
        vzt::novotime(*w, id);
    }
    vz::geratabela(*w, 2, 0);
    vz::geratabela(*w, 2, 1);
    w->geral.numtimes = 2;
    return w;
}

TEST(Queries, HumanInTheNationalCupByPhase) {
    auto w = mundocopas();
    auto& g = w->geral;
    g.numhumanos = 1;
    g.humanos[1] = 1;  // the Chilean club: its cup starts in phase 2
    w->times[1].humano = 1;
    w->times[1].nacopa = 1;
    // The human's club is marked as in the cup, yet phase 1 has no Chilean ties, so the answer
    // depends on the fixtures as well as on the mark.
    g.fasecopa = 1;
    EXPECT_FALSE(vz::humanonacopa(*w));
    g.fasecopa = 2;
    EXPECT_TRUE(vz::humanonacopa(*w));
    g.fasecopa = 0;
    EXPECT_FALSE(vz::humanonacopa(*w));
    // The human moves to the Brazilian club, whose cup does have phase-1 ties.
    g.humanos[1] = 0;
    w->times[0].nacopa = 1;
    g.fasecopa = 1;
    EXPECT_TRUE(vz::humanonacopa(*w));
    EXPECT_TRUE(vz::temcopanacional(*w));
    EXPECT_FALSE(vz::humanocopanacional(*w));
    // humanocopanacional follows the country's comhumano mark, not the list of humans, which was
    // already filled when it answered false.
    w->paises[0].comhumano = 1;
    EXPECT_TRUE(vz::humanocopanacional(*w));

    // The country shown by the round screen when no human plays.
    w->paises[0].comhumano = 0;
    EXPECT_EQ(vz::paismostracopa(*w), 0);
    EXPECT_EQ(vz::paismostracamp(*w), 0);
    w->paises[1].mostrarjogos = 1;  // shown, but without phase-1 ties
    EXPECT_EQ(vz::paismostracopa(*w), 0);
    EXPECT_EQ(vz::paismostracamp(*w), -1);
    // Phase 2 has Chilean ties, so the same mark now changes the cup answer as well.
    g.fasecopa = 2;
    EXPECT_EQ(vz::paismostracopa(*w), -1);
}

TEST(Queries, ClubWorldCupAndSuperCup) {
    auto w = mundocopas();
    auto& g = w->geral;
    // Slot 3 of the bracket counts for phase 2 but no longer for phase 4.
    w->chavesmundial[3].time1 = 1;
    g.fasemundial = 2;
    EXPECT_FALSE(vz::humanomundial(*w));  // no human
    g.numhumanos = 1;
    g.humanos[1] = 1;
    EXPECT_TRUE(vz::humanomundial(*w));
    g.fasemundial = 4;
    EXPECT_FALSE(vz::humanomundial(*w));

    EXPECT_EQ(vz::rodadarecopa(*w), -1);
    // Two super cup legs, kind 10, with the clubs swapped. rodadarecopa names the first round not
    // yet played, and gives -1 both before the fixtures exist and after both are played.
    vz::addjogo(*w, 0, 1, 1, 10, 29, -1, -1, 0);
    vz::addjogo(*w, 1, 0, 2, 10, 29, -1, -1, 0);
    EXPECT_EQ(vz::rodadarecopa(*w), 1);
    w->partidas[w->partidas.size() - 2].jogado = 1;
    EXPECT_EQ(vz::rodadarecopa(*w), 2);
    w->partidas.back().jogado = 1;
    EXPECT_EQ(vz::rodadarecopa(*w), -1);
    // Taking part is read from the fixtures and stays true after they have been played.
    EXPECT_TRUE(vz::timenarecopa(*w, 0));
    EXPECT_TRUE(vz::timenarecopa(*w, 1));
    EXPECT_FALSE(vz::humanorecopa(*w));
    // Club 1 is already in the list of humans, but humanorecopa turns true only with the club's
    // own mark.
    w->times[1].humano = 1;
    EXPECT_TRUE(vz::humanorecopa(*w));
}

TEST(Queries, NationalSquadNeedsEighteenOutfieldAndTwoKeepers) {
    auto w = vzt::mundo(1, 2);
    vz::iniciacalendario(*w);
    w->geral.dia = 20;
    vzt::novotime(*w, 29);
    w->geral.numtimes = 1;
    // Slot 0 is left as a blank record, and the players under test start at index 1.
    w->jogadores.resize(1);
    auto novo = [&](int posicao) {
        vz::jogador_ j{};
        j.nacionalidade = 29;
        j.time = 0;
        j.posicao = posicao;
        w->jogadores.push_back(j);
    };
    // Exactly the minimum, 18 outfield players and two keepers in position 0, so losing any one of
    // them makes the squad incomplete.
    for (int k = 0; k < 18; ++k) novo(3);
    novo(0);
    novo(0);
    EXPECT_TRUE(vz::selecaocompleta(*w, 29));
    // The last player added is a keeper, so this injury leaves only one.
    w->jogadores.back().contundidoate = w->calendario[21].data;  // injured beyond today
    EXPECT_FALSE(vz::selecaocompleta(*w, 29));
    w->jogadores.back().contundidoate = w->calendario[20].data;  // back today
    EXPECT_TRUE(vz::selecaocompleta(*w, 29));
    EXPECT_FALSE(vz::selecaocompleta(*w, 11));
}

TEST(Queries, RefereeRanking) {
    auto w = vzt::mundo(1, 2);
    // Fixed seeds make each draw repeatable, and three of them check the rules on more than one
    // draw.
    for (uint32_t semente : {1u, 2u, 3u}) {
        w->rng.randseed = semente;
        vz::sorteiaarbitros(*w);
        for (int s = 1; s <= 12; ++s) {
            const int a = w->geral.arbitrosjogo[s];
            ASSERT_GE(a, 1);
            ASSERT_LE(a, 42);
            // Slots 1 to 6 take referees of origin 29 and slots 7 to 12 of origin 1. Each half is
            // ranked from best to worst, so slots 1 and 7 have nobody before them to compare with;
            // equal scores are allowed.
            EXPECT_EQ(w->arbitros[a].origem, s <= 6 ? 29 : 1);
            if (s != 1 && s != 7) {
                EXPECT_LE(w->arbitros[a].tecnica,
                          w->arbitros[w->geral.arbitrosjogo[s - 1]].tecnica);
            }
        }
    }
}

}  // namespace

#include "season/services.h"

namespace {

TEST(Queries, ChampionFromTheTitleArchive) {
    vz::restauraservicostemporada();
    auto w = vzt::mundo(3, 2);
    auto entrada = [&](int tipo, int pais, int div) {
        vz::campeonato_ c{};
        c.tipo = tipo;
        c.pais = pais;
        c.divisao = div;
        w->campeonatos.push_back(c);
    };
    // Titles refer to competitions by their index in this list, so the order of these calls gives
    // the numbers used below.
    entrada(0, -1, -1);
    entrada(2, 29, -1);  // 1: Copa do Brasil
    entrada(4, -1, 0);   // 2: European first cup
    entrada(4, -1, 1);   // 3: South American first cup
    // The second value is the competition index and the third the club. Clubs 10 and 11 share
    // season and competition and differ in the fourth value; the lookup must choose the one with
    // 1.
    w->titulos.push_back({2, 1, 10, 1, -1});
    w->titulos.push_back({2, 1, 11, 2, -1});
    w->titulos.push_back({2, 3, 12, 1, -1});
    w->titulos.push_back({2, 2, 13, 1, -1});
    EXPECT_EQ(vz::achacampeao(*w, 2, 29, 2), 10);
    // The same cup one season earlier has no title record, so the answer is -1.
    EXPECT_EQ(vz::achacampeao(*w, 2, 29, 1), -1);
    EXPECT_EQ(vz::achacampeao(*w, 4, 29, 2),
              12);  // any South American id names its continent's edition
    EXPECT_EQ(vz::achacampeao(*w, 4, 11, 2), 12);
    // Country 3 leads to entry 2, the European cup, and so to club 13, although the South American
    // title was stored first.
    EXPECT_EQ(vz::achacampeao(*w, 4, 3, 2), 13);
    EXPECT_EQ(vz::achacampeao(*w, 6, 3, 2), -1);  // not in the competition list
}

}  // namespace
