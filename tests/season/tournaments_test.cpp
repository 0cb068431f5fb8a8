/*
 * Checks the draws of the national team tournaments: who takes part, which group and place each
 * team gets, who hosts, and when a tournament is switched off. A builder makes a world with one
 * national team per country, and the tests run a draw on it and read the groups, tiers and club
 * rows it filled. Random draws are repeated over many seeds, so that quotas hold for each seed and
 * the different outcomes turn up. One shared check confirms that groups, tiers and club rows agree
 * after a draw. Later tests cover the next opponent, players' strength and the knockout slots that
 * a new draw leaves alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "season/queries.h"
#include "season/services.h"
#include "season/tournaments.h"
#include "shell/club_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lookups.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

// One national team per country id in `paises` (default: every id 0..201),
// with a club row each; level = 1 + id % 25.
std::unique_ptr<vz::World> mundoselecoes(uint32_t semente, std::vector<int> paises = {}) {
    auto w = vzt::mundo(4, 2);
    w->rng.randseed = semente;
    // An empty list means the full set of ids, so a world without any national team cannot be
    // asked for here.
    if (paises.empty())
        for (int id = 0; id <= 201; ++id) paises.push_back(id);
    for (int id : paises) {
        // The club row and the national team get the same level, because the draws may read one
        // and the checks below read both. Country 29, for example, gets 1 + 29 % 25 = 5.
        const int t = vzt::novotime(*w, id, 1 + id % 25);
        vz::selecao_ s{};
        s.pais = id;
        s.continente = vz::continentepais(id);
        s.nivel = 1 + id % 25;
        s.time = t;
        // Team and club row point at each other: `time` holds the club's index and `estado` the
        // team's. The size is read before the push, so it is the index the new team is about to
        // get.
        w->times[static_cast<size_t>(t)].estado = static_cast<int32_t>(w->selecoes.size());
        w->selecoes.push_back(s);
    }
    // Club 0 is a real team, so unused tier slots must start at -1 for the checks to tell them
    // apart.
    for (auto& t : w->geral.potes)
        for (auto& e : t) e = -1;
    return w;
}

// An empty place gives -1, which matches no country id, so callers can compare without checking
// first.
int paisde(const vz::World& w, int32_t t) {
    return t >= 0 ? w.times[static_cast<size_t>(t)].pais : -1;
}

// A failed ASSERT here ends only this helper; the calling test goes on.
void confereregistro(const vz::World& w, int grupos) {
    // Every placed team is recorded in its club row; tiers are by level.
    std::vector<int32_t> todos;
    for (int g = 1; g <= grupos; ++g)
        for (int p = 1; p <= 4; ++p) {
            const int32_t t = w.geral.gruposselecoes[g - 1][p - 1];
            ASSERT_GE(t, 0);
            todos.push_back(t);
            // Groups and places are counted from 1 in the club rows but from 0 in the array, so
            // `gruposselecoes[0][3]` must read group 1, place 4.
            const auto& c = w.times[static_cast<size_t>(t)];
            EXPECT_EQ(c.grupo, g);
            EXPECT_EQ(c.posgrupo, p);
            EXPECT_TRUE(c.natorneio);
        }
    // The set drops repeats, so equal sizes mean that no team was placed twice.
    EXPECT_EQ(std::set<int32_t>(todos.begin(), todos.end()).size(), todos.size());
    // The tiers are read row after row into one list. They must hold exactly the teams in the
    // groups, and the level may never rise along the list, not even from one tier to the next.
    std::vector<int32_t> tiers;
    for (const auto& t : w.geral.potes)
        for (int32_t e : t)
            if (e >= 0) tiers.push_back(e);
    EXPECT_EQ(std::set<int32_t>(tiers.begin(), tiers.end()),
              std::set<int32_t>(todos.begin(), todos.end()));
    for (size_t k = 1; k < tiers.size(); ++k)
        EXPECT_GE(w.times[static_cast<size_t>(tiers[k - 1])].nivel,
                  w.times[static_cast<size_t>(tiers[k])].nivel);
    EXPECT_EQ(w.geral.fasetorneio, 1);
    EXPECT_EQ(w.geral.rodadatorneio, 1);
    // No national team in these worlds has a human coach, so the count is 0 and the list holds
    // only -1.
    EXPECT_EQ(w.geral.numselhumanas, 0);
    for (int32_t s : w.geral.selhumanas) EXPECT_EQ(s, -1);
}

TEST(Tournaments, CopaAmericaComesFromOneOfTheFiveLists) {
    std::set<int> listas;
    for (uint32_t semente = 1; semente <= 30; ++semente) {
        auto w = mundoselecoes(semente);
        w->geral.edicoes[1] = 9;
        vz::sorteiacopaamerica(*w);
        confereregistro(*w, 3);
        int achada = -1;
        // A list of 12 countries is laid out four to a group in its own order: entry i goes to
        // group i / 4, place i % 4, so entry 5 is the second place of the second group. Comparing
        // place by place shows which list was used.
        for (int k = 0; k < 5; ++k) {
            bool igual = true;
            for (int i = 0; i < 12; ++i)
                igual = igual && paisde(*w, w->geral.gruposselecoes[i / 4][i % 4]) ==
                                     vz::kListasCopaAmerica[k][i];
            if (igual) achada = k;
        }
        ASSERT_GE(achada, 0);
        listas.insert(achada);
        // Tiers hold 8 + 4 teams; the rest stays empty.
        for (int i = 4; i < 8; ++i) EXPECT_EQ(w->geral.potes[1][i], -1);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(w->geral.potes[2][i], -1);
        // The host follows from the edition number alone, whatever the seed: 9 % 7 + 1 = 3.
        EXPECT_EQ(w->geral.sede, 9 % 7 + 1);
    }
    // Thirty seeds must bring up each of the five lists at least once.
    EXPECT_EQ(listas.size(), 5u);
}

// The quotas add up to the 16 places of four groups: 8 + 6 + 2.
TEST(Tournaments, EurocopaTakesAllOfPotOneSixOfPotTwoAndTwoOfPotThree) {
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        auto w = mundoselecoes(semente);
        vz::sorteiaeurocopa(*w);
        confereregistro(*w, 4);
        int n[3] = {};
        for (int g = 0; g < 4; ++g)
            for (int p = 0; p < 4; ++p) {
                const int pais = paisde(*w, w->geral.gruposselecoes[g][p]);
                // Each pot has 8 country ids, and the count is non-zero when the team's country is
                // among them.
                for (int k = 0; k < 3; ++k)
                    if (std::count(vz::kPotesEurocopa[k], vz::kPotesEurocopa[k] + 8, pais)) ++n[k];
                // Places 1 and 2 of every group come from pot 1.
                if (p < 2) {
                    EXPECT_TRUE(std::count(vz::kPotesEurocopa[0], vz::kPotesEurocopa[0] + 8, pais));
                }
            }
        EXPECT_EQ(n[0], 8);
        EXPECT_EQ(n[1], 6);
        EXPECT_EQ(n[2], 2);
        EXPECT_EQ(w->geral.sede, 1);
    }
}

TEST(Tournaments, WorldCupListedHost) {
    int cincosul = 0;
    for (uint32_t semente = 1; semente <= 40; ++semente) {
        auto w = mundoselecoes(semente);
        w->geral.copadomundoon = 1;
        vz::preparacopadomundo(*w);
        ASSERT_TRUE(w->geral.copadomundoon);
        EXPECT_EQ(w->geral.sede, 1);
        confereregistro(*w, 8);
        // Teams are counted by continent with the host left out, so the quotas add up to 31: 13 +
        // 5 + 5 + 3, and 5 shared by continents 1 and 5.
        std::map<int, int> porcont;
        int hostplace = 0;
        for (int g = 0; g < 8; ++g)
            for (int p = 0; p < 4; ++p) {
                const int pais = paisde(*w, w->geral.gruposselecoes[g][p]);
                if (pais == 29) {
                    hostplace = p + 1;
                    continue;
                }
                ++porcont[vz::continentepais(pais)];
            }
        EXPECT_EQ(hostplace, 1);  // the host (Brazil, edition 0) heads a group
        EXPECT_EQ(porcont[0], 13);
        EXPECT_EQ(porcont[2], 5);
        EXPECT_EQ(porcont[3], 5);
        EXPECT_EQ(porcont[4], 3);
        // The last of these five places goes either to continent 1 or to continent 5, which gives
        // a split of 5 and 0 or of 4 and 1.
        EXPECT_EQ(porcont[1] + porcont[5], 5);
        if (porcont[1] == 5) {
            ++cincosul;
            EXPECT_EQ(porcont[5], 0);
        } else {
            ASSERT_EQ(porcont[5], 1);
            // The Oceanian team is the strongest of its confederation.
            int melhor = 0, escolhido = 0;
            // Levels are compared rather than countries, since levels repeat every 25 ids and two
            // teams may be equally strong.
            for (const auto& s : w->selecoes)
                if (s.continente == 5) melhor = std::max(melhor, s.nivel);
            for (int g = 0; g < 8; ++g)
                for (int p = 0; p < 4; ++p) {
                    const int32_t t = w->geral.gruposselecoes[g][p];
                    if (vz::continentepais(paisde(*w, t)) == 5)
                        escolhido = w->times[static_cast<size_t>(t)].nivel;
                }
            EXPECT_EQ(escolhido, melhor);
        }
    }
    // Wide bounds over 40 seeds: both ways of giving the last place must occur, without fixing how
    // often.
    EXPECT_GT(cincosul, 5);
    EXPECT_LT(cincosul, 35);
}

TEST(Tournaments, WorldCupUnlistedHostAndIncompleteDraw) {
    // Without a Brazilian team Europe gets the host's place: 14 Europeans.
    std::vector<int> sem;
    // Only country 29 is left out, so the quotas can still be filled and the cup stays on;
    // Europe's 13 places become 14.
    for (int id = 0; id <= 201; ++id)
        if (id != 29) sem.push_back(id);
    auto w = mundoselecoes(5, sem);
    w->geral.copadomundoon = 1;
    vz::preparacopadomundo(*w);
    ASSERT_TRUE(w->geral.copadomundoon);
    int europeus = 0;
    for (int g = 0; g < 8; ++g)
        for (int p = 0; p < 4; ++p)
            europeus += vz::continentepais(paisde(*w, w->geral.gruposselecoes[g][p])) == 0;
    EXPECT_EQ(europeus, 14);

    // Too few national teams: the World Cup is switched off and nothing is recorded.
    auto v = mundoselecoes(5, {3, 97, 65, 29, 11, 1, 107});
    v->geral.copadomundoon = 1;
    // The draw would write club indices or -1, so -7 still being there afterwards shows that the
    // groups were not touched.
    for (auto& g : v->geral.gruposselecoes)
        for (auto& e : g) e = -7;
    vz::preparacopadomundo(*v);
    EXPECT_FALSE(v->geral.copadomundoon);
    EXPECT_EQ(v->geral.gruposselecoes[0][0], -7);
    for (const auto& t : v->times) EXPECT_FALSE(t.natorneio);
}

// With `sorteioreal` set, the groups come from the fixed table whatever the seed. The draw clears
// the flag, so it counts for one tournament only.
TEST(Tournaments, FixedWorldCupDraw) {
    auto w = mundoselecoes(5);
    w->geral.copadomundoon = 1;
    w->geral.sorteioreal = 1;
    vz::preparacopadomundo(*w);
    EXPECT_FALSE(w->geral.sorteioreal);
    for (int g = 0; g < 8; ++g)
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(paisde(*w, w->geral.gruposselecoes[g][p]), vz::kSorteioMundialFixo[g][p]);
}

TEST(Tournaments, WorldCupHosts) {
    auto w = mundoselecoes(1);
    struct Caso {
        int edicao, pais, sede;
    };
    // Editions 0..50 as the host rule gives them; later ones go on cycling
    // through the first ten hosts (a long career never runs out of hosts).
    for (const Caso c :
         {Caso{0, 29, 1}, Caso{10, 3, 11}, Caso{11, 29, 1}, Caso{20, 107, 10}, Caso{50, 107, 10},
          Caso{51, 29, 1}, Caso{60, 107, 10}, Caso{75, 11, 5}, Caso{1000, 107, 10}}) {
        w->geral.edicoes[0] = c.edicao;
        bool listada = false;
        EXPECT_EQ(vz::sedecopadomundo(*w, listada), c.pais) << c.edicao;
        EXPECT_EQ(w->geral.sede, c.sede) << c.edicao;
        EXPECT_TRUE(listada);
    }
    // Country ids and club rows both end at 201 in this world, so 202 belongs to no national team.
    EXPECT_EQ(vz::selecaodotime(*w, 202), -1);
}

// The strength has a random part, so ranges are checked over 50 seeds rather than single values.
// Player 1 is an idol with `titular` 1 in a team of level 25; player 2 has `titular` 2 and no idol
// flag.
TEST(Tournaments, StrengthOfNationalTeamPlayers) {
    auto w = vzt::mundo(1, 2);
    w->jogadores.resize(3);
    w->jogadores[1].titular = 1;
    w->jogadores[1].idolo = 1;
    w->jogadores[2].titular = 2;
    for (uint32_t semente = 1; semente <= 50; ++semente) {
        w->rng.randseed = semente;
        w->geral.temporada = 1;
        const int f = vz::forcagerada(*w, 1, 25);
        EXPECT_GE(f, 78);
        EXPECT_LE(f, 83);
        w->geral.temporada = 3;
        const int g = vz::forcagerada(*w, 2, 12);
        EXPECT_GE(g, 25);
        EXPECT_LE(g, 30);
        // Level 26 lies just above the 1 to 25 that the teams here use, and it must not give a
        // high value: the result stays at 5 or less.
        EXPECT_LE(vz::forcagerada(*w, 2, 26), 5);
    }
}

TEST(Tournaments, NextOpponentInTheGroupsAndSlots) {
    auto w = mundoselecoes(2, {29, 11, 3, 97});
    auto& g = w->geral;
    // Clubs 0 to 3 take places 1 to 4 of group 5, which is index 4 in the array. The club rows
    // need the same group and place as the array, as a real draw would leave them.
    for (int p = 1; p <= 4; ++p) {
        g.gruposselecoes[4][p - 1] = p - 1;
        w->times[static_cast<size_t>(p - 1)].grupo = 5;
        w->times[static_cast<size_t>(p - 1)].posgrupo = p;
    }
    g.tipo = 7;
    g.fasetorneio = 3;
    g.rodadatorneio = 1;
    // -5 is neither a club nor the -1 of an empty slot, so it shows whether the function wrote an
    // opponent.
    int32_t adv = -5;
    ASSERT_TRUE(vz::proximoadversario(*w, 0, adv));
    // Club 0 has place 1, and place 4 belongs to club 3.
    EXPECT_EQ(adv, 3);  // round 3: (4, 1)
    g.tipo = 8;
    g.fasetorneio = 4;
    // Clubs 1 and 2 meet in slot 5 only. The quarter-finals therefore find no match for club 1 and
    // leave `adv` as it was, while the next phase reads slot 5 and finds club 2.
    w->chavesselecoes[5].time1 = 1;
    w->chavesselecoes[5].time2 = 2;
    adv = -5;
    EXPECT_FALSE(vz::proximoadversario(*w, 1, adv));  // the quarter-finals look at slots 1-4 only
    EXPECT_EQ(adv, -5);
    g.fasetorneio = 5;
    EXPECT_TRUE(vz::proximoadversario(*w, 1, adv));
    EXPECT_EQ(adv, 2);
    // Type 3 is a state championship, so there is no opponent to find even though the slot is
    // still filled.
    g.tipo = 3;
    adv = -5;
    EXPECT_FALSE(vz::proximoadversario(*w, 1, adv));
}

TEST(Tournaments, ASetUpLeavesTheLastTournamentsKnockoutSlots) {
    // The slots are not cleared by a new tournament: each slot it uses is
    // written when its round is drawn, before it is shown or read.
    for (int tipo : {7, 8, 9}) {
        auto w = mundoselecoes(5);
        for (int s = 1; s <= 16; ++s) {
            // The slots get a complete old result, so a set-up that cleared or rewrote even one
            // field would show.
            w->chavesselecoes[s].time1 = 3;
            w->chavesselecoes[s].time2 = 4;
            w->chavesselecoes[s].vencedor = 3;
            w->chavesselecoes[s].resultado.setUtf8("2x1");
        }
        // The types are 7 for the World Cup, 8 for the Copa América and 9 for the Eurocopa; each
        // pass runs one set-up on a new world.
        if (tipo == 7) vz::preparacopadomundo(*w);
        if (tipo == 8) vz::sorteiacopaamerica(*w);
        if (tipo == 9) vz::sorteiaeurocopa(*w);
        for (int s = 1; s <= 16; ++s) {
            EXPECT_EQ(w->chavesselecoes[s].time1, 3) << tipo << " slot " << s;
            EXPECT_EQ(w->chavesselecoes[s].time2, 4);
            EXPECT_EQ(w->chavesselecoes[s].vencedor, 3);
            EXPECT_EQ(w->chavesselecoes[s].resultado.utf8(), "2x1");
        }
    }
}

}  // namespace

namespace {

// A tournament drawn with a national team missing from its groups cannot be
// played: it is switched off and the user told; a complete one stays on.
TEST(Tournaments, ATournamentMissingANationalTeamIsSwitchedOff) {
    // These tests have no fixture to restore the services, so this one does it by hand before it
    // reads messages.
    vz::restauraservicostemporada();
    auto completo = mundoselecoes(3);
    completo->geral.eurocopaon = 1;
    vz::sorteiaeurocopa(*completo);
    EXPECT_TRUE(vz::verificatorneio(*completo, 9));
    EXPECT_TRUE(completo->geral.eurocopaon);

    std::vector<int> paises;
    for (int id = 0; id <= 201; ++id)
        if (id != vz::kPotesEurocopa[0][3]) paises.push_back(id);
    auto falta = mundoselecoes(3, paises);
    falta->geral.eurocopaon = 1;
    vz::sorteiaeurocopa(*falta);
    // The draw itself leaves the gap; it is this check that finds it, switches the tournament off
    // and leaves a message naming it.
    EXPECT_FALSE(vz::verificatorneio(*falta, 9));
    EXPECT_FALSE(falta->geral.eurocopaon);
    EXPECT_NE(vz::ultimamensagem().find("Eurocopa"), std::string::npos);

    // The World Cup's draw that cannot fill its places switches the cup off
    // itself, without a word.
    vz::restauraservicostemporada();
    auto poucas = mundoselecoes(3, {29, 11});
    poucas->geral.copadomundoon = 1;
    vz::preparacopadomundo(*poucas);
    ASSERT_FALSE(poucas->geral.copadomundoon);
    // The cup is already off when the check runs, so it answers false without telling the user
    // anything about it.
    EXPECT_FALSE(vz::verificatorneio(*poucas, 7));
    EXPECT_EQ(vz::ultimamensagem().find("Copa do Mundo"), std::string::npos);
}

}  // namespace
