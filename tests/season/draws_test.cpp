/*
 * Checks the draws of the continental cups, the super cup's fixtures and the entrants of the club
 * world cup. Each test builds a synthetic world in which a club's level gives its place within its
 * country, runs a draw from a fixed seed and reads the group tables, fixtures or knockout slots
 * back. Past winners come from a replaceable lookup in the shared season services, so a test that
 * needs a champion installs its own function before the draw. Group table blocks 0 and 2 are the
 * first and second South American cups, 1 and 3 the European ones. Countries appear as numeric
 * codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "season/calendar.h"
#include "season/continental.h"
#include "season/fixtures.h"
#include "season/placement.h"
#include "season/services.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

// Restores the default services after each test.
class Draws : public testing::Test {
protected:
    // The services are shared by the whole program, and some of the functions installed here
    // capture a test's local variables by reference. Left in place, they would outlive those
    // variables and also change the next test's winners.
    void TearDown() override { vz::restauraservicostemporada(); }
};

// Ten clubs per listed country, levels 10 down to 1 (so place p has level 11 - p).
std::unique_ptr<vz::World> mundocontinental(int temporada, uint32_t semente, bool segunda = true) {
    // Both continents are filled whichever cup a test draws: 11 and 27 countries with ten clubs
    // each make 380 clubs. The seed fixes the random sequence, so a failing draw can be repeated.
    auto w = vzt::mundo(temporada, 2);
    w->geral.continentalon = 1;
    w->geral.continental2on = segunda;
    w->rng.randseed = semente;
    for (const int32_t* lista : {vz::kPaisesSulAmerica, vz::kPaisesEuropa}) {
        const int n = lista == vz::kPaisesSulAmerica ? 11 : 27;
        for (int k = 0; k < n; ++k)
            for (int p = 1; p <= 10; ++p) vzt::novotime(*w, lista[k], 11 - p);
    }
    // numtimes is kept apart from the vector's size, so it has to be set again once the last club
    // has been added.
    w->geral.numtimes = static_cast<int32_t>(w->times.size());
    return w;
}

// The club at place p (1-based) of a country in the world above.
int lugar(const vz::World& w, int pais, int p) {
    // Finds the club by its level: place 2 is level 9, place 10 is level 1. It gives -1 when the
    // country has no club of that level, for example after a test has moved its clubs to another
    // country.
    for (size_t t = 0; t < w.times.size(); ++t)
        if (w.times[t].pais == pais && w.times[t].nivel == 11 - p) return static_cast<int>(t);
    return -1;
}

std::vector<int32_t> tabela(const vz::World& w, int b) {
    // Flattens one cup's table into 32 clubs, group after group with four places each. An empty
    // place stays in as -1.
    std::vector<int32_t> v;
    for (int g = 0; g < 8; ++g)
        for (int s = 0; s < 4; ++s) v.push_back(w.geral.gruposcont[b][g][s]);
    return v;
}

std::map<int, int> porpais(const vz::World& w, const std::vector<int32_t>& v) {
    // Empty places are gathered under the key -1, so comparing the whole map also shows that no
    // place was left open.
    std::map<int, int> m;
    for (int32_t t : v) ++m[t >= 0 ? w.times[static_cast<size_t>(t)].pais : -1];
    return m;
}

TEST_F(Draws, SouthAmericanQuotasHeadsAndDisjointCups) {
    for (uint32_t semente : {1u, 7u, 12345u, 999999u}) {
        auto w = mundocontinental(2, semente);
        // The second cup is drawn by the same call, so one draw fills blocks 0 and 2.
        vz::sorteiasulamericana(*w);
        const auto a = tabela(*w, 0), b = tabela(*w, 2);
        std::set<int32_t> sa(a.begin(), a.end()), sb(b.begin(), b.end());
        // A set of 32 rules out a club drawn twice, but a single empty place would still pass, as
        // -1 is one more distinct value. The comparison by country below closes that gap.
        ASSERT_EQ(sa.size(), 32u);
        ASSERT_EQ(sb.size(), 32u);
        for (int32_t t : a) EXPECT_FALSE(sb.count(t)) << "club in both cups";
        // The quotas add up to the 32 places: 2 x 4 + 6 x 3 + 3 x 2. The second cup must use the
        // same ones.
        EXPECT_EQ(porpais(*w, a), (std::map<int, int>{{29, 4},
                                                      {11, 4},
                                                      {195, 3},
                                                      {150, 3},
                                                      {42, 3},
                                                      {46, 3},
                                                      {131, 3},
                                                      {60, 3},
                                                      {151, 2},
                                                      {26, 2},
                                                      {198, 2}}));
        EXPECT_EQ(porpais(*w, b), porpais(*w, a));
        for (int g = 0; g < 8; ++g) {
            // Place 0 of a group is its head. Countries 29 and 11 send four clubs each, exactly
            // one head for each of the eight groups, so neither may appear in places 1 to 3.
            const int32_t cabeca = w->geral.gruposcont[0][g][0];
            const int pais = w->times[static_cast<size_t>(cabeca)].pais;
            EXPECT_TRUE(pais == 29 || pais == 11);
            EXPECT_LE(11 - w->times[static_cast<size_t>(cabeca)].nivel, 4);  // places 1-4
            const int32_t cabeca2 = w->geral.gruposcont[2][g][0];
            // Turns a level back into a place: level 6 is place 5 and level 3 is place 8. The
            // second cup's heads come from the four places after those used up by the first.
            const int p2 = 11 - w->times[static_cast<size_t>(cabeca2)].nivel;
            EXPECT_TRUE(p2 >= 5 && p2 <= 8);
            for (int s = 1; s < 4; ++s) {
                const int32_t o = w->geral.gruposcont[0][g][s];
                const int po = w->times[static_cast<size_t>(o)].pais;
                EXPECT_TRUE(po != 29 && po != 11);
            }
            for (int s = 0; s < 4; ++s) {
                const auto& c1 = w->times[static_cast<size_t>(w->geral.gruposcont[0][g][s])];
                // The club records repeat the draw: the group is counted from 1 there and from 0
                // in the table, and each cup has its own group field and flag. Both sides must
                // agree.
                EXPECT_EQ(c1.grupocont1, g + 1);
                EXPECT_TRUE(c1.nacont1);
                const auto& c2 = w->times[static_cast<size_t>(w->geral.gruposcont[2][g][s])];
                EXPECT_EQ(c2.grupocont2, g + 1);
                EXPECT_TRUE(c2.nacont2);
            }
        }
        EXPECT_EQ(w->geral.fasemundial, 1);
        EXPECT_EQ(w->geral.cont1[2], 1);
    }
}

TEST_F(Draws, PreviousChampionLeavesBrazilAndTakesEcuadorsThirdPlace) {
    auto w = mundocontinental(3, 42);
    const int campeao = lugar(*w, 29, 2);
    // The lookup answers for just one question: kind 4, country 29, season 2, which is the one
    // before the world's season 3. A draw that asked about another season would find no champion
    // and fail below.
    vz::servicostemporada().achacampeao = [&](const vz::World&, int tipo, int pais, int temporada) {
        return (tipo == 4 && pais == 29 && temporada == 2) ? campeao : -1;
    };
    vz::sorteiasulamericana(*w);
    const auto a = tabela(*w, 0), b = tabela(*w, 2);
    std::set<int32_t> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    EXPECT_TRUE(sa.count(campeao));
    // Brazil's places move up: the first cup has its 1st, 3rd, 4th and 5th clubs.
    for (int p : {1, 3, 4, 5}) EXPECT_TRUE(sa.count(lugar(*w, 29, p))) << p;
    // The champion's extra place is paid for by country 60, whose third club drops out of the
    // first cup and keeps the total at 32.
    EXPECT_FALSE(sa.count(lugar(*w, 60, 3)));
    // The champion is not a head: it sits where Ecuador's third place would.
    for (int g = 0; g < 8; ++g) EXPECT_NE(w->geral.gruposcont[0][g][0], campeao);
    // Ecuador's third club moves down to the second cup, which then takes its places 3 to 5.
    // Brazil's range there starts at 6, because its fifth club has moved up to the first cup.
    for (int p : {3, 4, 5}) EXPECT_TRUE(sb.count(lugar(*w, 60, p))) << p;
    for (int p : {6, 7, 8, 9}) EXPECT_TRUE(sb.count(lugar(*w, 29, p))) << p;
    // Adds the sizes of the two sets, so a club repeated within either cup would bring the sum
    // below 64.
    EXPECT_EQ(sa.size() + sb.size(), 64u);
}

TEST_F(Draws, EuropeanQuotasWildcardsAndGermanysSeventhPlace) {
    for (uint32_t semente : {3u, 77u, 4242u}) {
        auto w = mundocontinental(2, semente);
        vz::sorteiasulamericana(*w);
        vz::sorteiaeuropa(*w);
        const auto a = tabela(*w, 1), b = tabela(*w, 3);
        std::set<int32_t> sa(a.begin(), a.end()), sb(b.begin(), b.end());
        ASSERT_EQ(sa.size(), 32u);
        ASSERT_EQ(sb.size(), 32u);
        for (int32_t t : a) EXPECT_FALSE(sb.count(t));
        auto m = porpais(*w, a);
        // Just the sum of these seven quotas is checked, 22 places in all. Reading a missing
        // country through [] gives 0, so an absent one shows up as a lower sum.
        EXPECT_EQ(m[97] + m[65] + m[104] + m[3] + m[72] + m[85] + m[154],
                  4 + 4 + 4 + 3 + 3 + 2 + 2);
        // Exactly one club comes from the whole wildcard set, whichever country the seed picks.
        // That is why the counts are added before comparing.
        EXPECT_EQ(m[54] + m[52] + m[31], 1);            // wildcard A
        EXPECT_EQ(m[88] + m[171] + m[179] + m[15], 1);  // wildcard B
        auto m2 = porpais(*w, b);
        EXPECT_EQ(m2[3], 3);
        // Germany's second-cup clubs are its 4th, 5th and 7th; its 6th enters
        // neither cup.
        for (int p : {4, 5, 7}) EXPECT_TRUE(sb.count(lugar(*w, 3, p))) << p;
        EXPECT_FALSE(sb.count(lugar(*w, 3, 6)));
        EXPECT_FALSE(sa.count(lugar(*w, 3, 6)));
        EXPECT_EQ(m2[192], 2);
        EXPECT_EQ(m2[152] + m2[180] + m2[76] + m2[142] + m2[27], 5);
        for (int g = 0; g < 8; ++g) {
            const int pais = w->times[static_cast<size_t>(w->geral.gruposcont[1][g][0])].pais;
            // The four countries send more first-cup clubs than there are groups, so the check
            // asks just that each head comes from one of them, not which club it is.
            EXPECT_TRUE(pais == 97 || pais == 65 || pais == 104 || pais == 3);
        }
    }
}

TEST_F(Draws, HumanClubIsTheWildcardAndEmptyWildcardsEnd) {
    auto w = mundocontinental(2, 5);
    const int croata = lugar(*w, 52, 1);
    // A human club in a wildcard country must take the place whatever the random draw would give.
    // The best club of country 54, from the same wildcard set, must then stay out.
    w->times[static_cast<size_t>(croata)].humano = 1;
    vz::sorteiaeuropa(*w);
    const auto a = tabela(*w, 1);
    EXPECT_NE(std::find(a.begin(), a.end(), croata), a.end());
    EXPECT_EQ(std::count(a.begin(), a.end(), lugar(*w, 54, 1)), 0);

    // With no club in any wildcard country the fifty draws end and the
    // wildcard place stays empty.
    auto v = mundocontinental(2, 5);
    for (auto& t : v->times)
        if (t.pais == 54 || t.pais == 52 || t.pais == 31) t.pais = 201;
    vz::sorteiaeuropa(*v);
    const auto b = tabela(*v, 1);
    // Countries 54, 52 and 31 have no clubs now, but the second wildcard set is untouched, so
    // exactly one place of the 32 is -1.
    EXPECT_EQ(std::count(b.begin(), b.end(), -1), 1);
}

TEST_F(Draws, SuperCupNeedsBothWinners) {
    auto w = mundocontinental(3, 9);
    // The super cup takes its two dates from the calendar's days of kind 10, so the calendar has
    // to be built first. The calendar books those days from season 3 on, hence the world's season.
    vz::iniciacalendario(*w);
    const int a = lugar(*w, 29, 1), b = lugar(*w, 11, 1);
    const int e = lugar(*w, 97, 1);
    // South America gets both winners, a for the first cup and b for the second. Europe gets just
    // the first, so it must produce no match, not one with an empty side.
    vz::servicostemporada().achacampeao = [&](const vz::World&, int tipo, int pais, int) {
        if (pais == 29) return tipo == 4 ? a : b;
        if (pais == 3) return tipo == 4 ? e : -1;  // the European second cup has no winner
        return -1;
    };
    vz::jogosrecopa(*w);
    // Two fixtures are one tie over two legs: a receives b on the first date, then b is at home in
    // round 2 on the second. The batch number is the country code 29.
    ASSERT_EQ(w->partidas.size(), 2u);
    const auto d = vz::datastipo(*w, 10);
    EXPECT_EQ(w->partidas[0].time1, a);
    EXPECT_EQ(w->partidas[0].time2, b);
    EXPECT_EQ(w->partidas[0].data, d[0]);
    EXPECT_EQ(w->partidas[0].lote, 29);
    EXPECT_EQ(w->partidas[0].turno, -1);
    EXPECT_EQ(w->partidas[1].time1, b);
    EXPECT_EQ(w->partidas[1].rodada, 2);
    EXPECT_EQ(w->partidas[1].data, d[1]);
    for (const auto& p : w->partidas) EXPECT_TRUE(p.time1 >= 0 && p.time2 >= 0);
}

TEST_F(Draws, ContinentalRolloverBuildsGroupsAndFixtures) {
    auto w = mundocontinental(3, 11);
    vz::iniciacalendario(*w);
    // The calendar comes first here too. No winner lookup is installed, so the count has to be
    // exactly 504; one super cup tie would add two fixtures.
    vz::sorteiacontinentais(*w, 2, 1);
    // No winners known: no super cup; both cups' fixtures.
    EXPECT_EQ(w->partidas.size(), 2u * 252);
    for (const auto& p : w->partidas)
        if (p.rodada <= 3) {
            // The sides are checked just up to round 3; nothing is asked of the later rounds.
            EXPECT_TRUE(p.time1 >= 0 && p.time2 >= 0);
        }
    // Mode -1 only rebuilds the lists.
    auto v = mundocontinental(3, 11);
    // Run on a fresh world without a calendar; the same call that made 504 fixtures above must
    // make none in this mode.
    vz::sorteiacontinentais(*v, 2, -1);
    EXPECT_TRUE(v->partidas.empty());
}

// --- club world cup -----------------------------------------------------------

const int32_t kMundial[] = {107, 9,  43, 49,  57,  129, 1,  190, 51,
                            38,  68, 14, 143, 131, 157, 59, 148};

std::unique_ptr<vz::World> mundomundial(uint32_t semente) {
    // 17 countries with three clubs each come first, at indexes 0 to 50. The two continental
    // winners follow at 51 and 52, and the tests find them by counting back from the end of the
    // vector.
    auto w = vzt::mundo(3, 2);
    w->rng.randseed = semente;
    for (int32_t pais : kMundial)
        for (int p = 1; p <= 3; ++p) vzt::novotime(*w, pais, 11 - p);
    vzt::novotime(*w, 29, 10);  // South American winner
    vzt::novotime(*w, 3, 10);   // European winner
    w->geral.numtimes = static_cast<int32_t>(w->times.size());
    return w;
}

void campeoes(const vz::World& w, int sul, int europa) {
    // Answers for the first cup (kind 4) in any season, and -1 stands for no winner. The indexes
    // are captured by value, but the function is shared, so it must be installed again for each
    // world with other winners.
    vz::servicostemporada().achacampeao = [sul, europa](const vz::World&, int tipo, int pais, int) {
        if (tipo != 4) return -1;
        return pais == 29 ? sul : pais == 3 ? europa : -1;
    };
}

TEST_F(Draws, ClubWorldCupEntrantsAndSlots) {
    // Forty seeds, because the entrants are drawn at random: the rules have to hold for whichever
    // countries come up, not for one lucky draw.
    for (uint32_t semente = 1; semente <= 40; ++semente) {
        auto w = mundomundial(semente);
        const int sul = static_cast<int>(w->times.size()) - 2, eur = sul + 1;
        campeoes(*w, sul, eur);
        ASSERT_TRUE(vz::montamundial(*w));
        const auto& c = *w->chavesmundial;
        // The six entrants fill both sides of slots 1 and 2 and the first side of slots 3 and 4.
        // The set must keep all six, so no club enters twice.
        std::set<int32_t> e = {c[1].time1, c[1].time2, c[2].time1,
                               c[2].time2, c[3].time1, c[4].time1};
        EXPECT_EQ(e.size(), 6u);
        // Compared as sets: the two continental winners go straight to slots 3 and 4, in either
        // order.
        EXPECT_EQ(std::set<int32_t>({c[3].time1, c[4].time1}), std::set<int32_t>({sul, eur}));
        const int asia = w->times[static_cast<size_t>(c[1].time1)].pais;
        EXPECT_TRUE(asia == 107 || asia == 9 || asia == 43 || asia == 49 || asia == 59);
        int n = 0;
        for (const auto& t : w->times) n += t.nomundial ? 1 : 0;
        // Six flags in total, together with a flag on each of the six entrants below, mean that no
        // other club is marked.
        EXPECT_EQ(n, 6);
        for (int32_t t : e) {
            EXPECT_TRUE(w->times[static_cast<size_t>(t)].nomundial);
            if (t != sul && t != eur) {
                EXPECT_EQ(w->times[static_cast<size_t>(t)].nivel, 10);  // a place 1
            }
        }
        // Slot 1 is always led by the Asian entrant; the Oceanian entrant is
        // always the second side of slot 2.
        const int oce = w->times[static_cast<size_t>(c[2].time2)].pais;
        EXPECT_TRUE(oce == 14 || oce == 143 || oce == 148);
    }
}

TEST_F(Draws, ClubWorldCupMexicanWinnerKeepsMexicoOut) {
    for (uint32_t semente = 1; semente <= 40; ++semente) {
        auto w = mundomundial(semente);
        // The Mexican club is added last, so the European winner, still at index 52, is now the
        // last but one. Country 131 stays in the pool with its three ordinary clubs, so it could
        // still be drawn if the winner's country were not excluded.
        const int mexicano = vzt::novotime(*w, 131, 25);
        w->geral.numtimes = static_cast<int32_t>(w->times.size());
        campeoes(*w, mexicano, static_cast<int>(w->times.size()) - 2);
        ASSERT_TRUE(vz::montamundial(*w));
        int mexicanos = 0;
        for (int s = 1; s <= 4; ++s)
            for (int32_t t : {w->chavesmundial[s].time1, w->chavesmundial[s].time2})
                if (t >= 0 && w->times[static_cast<size_t>(t)].pais == 131) ++mexicanos;
        // The winner itself is the one Mexican club allowed; a second would mean that Mexico's own
        // place had been filled as well.
        EXPECT_EQ(mexicanos, 1);
    }
}

TEST_F(Draws, ClubWorldCupFallbacksAndErrorPath) {
    // Only Papua New Guinea has clubs in Oceania: every draw falls back to it.
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        auto w = mundomundial(semente);
        for (auto& t : w->times)
            if (t.pais == 14 || t.pais == 143) t.pais = 200;
        const int sul = static_cast<int>(w->times.size()) - 2;
        campeoes(*w, sul, sul + 1);
        ASSERT_TRUE(vz::montamundial(*w));
        // With the other two Oceanian countries empty, the second side of slot 2 has one possible
        // country left, whatever the seed.
        EXPECT_EQ(w->times[static_cast<size_t>(w->chavesmundial[2].time2)].pais, 148);
    }
    // No club of any Asian country: the error message, false, and no slot written.
    auto w = mundomundial(3);
    for (auto& t : w->times)
        if (t.pais == 107 || t.pais == 9 || t.pais == 43 || t.pais == 49 || t.pais == 59)
            t.pais = 200;
    const int sul = static_cast<int>(w->times.size()) - 2;
    campeoes(*w, sul, sul + 1);
    std::string msg;
    // Catches the message in a local string, so the test can compare its text.
    vz::servicostemporada().mensagem = [&](vz::World&, const std::string& m) { msg = m; };
    EXPECT_FALSE(vz::montamundial(*w));
    EXPECT_EQ(msg, "Erro no jogo, reinstale os times");
    for (int s = 1; s <= 6; ++s) {
        // A fresh world has zeros in its slots, and 0 is also a valid club index. These checks
        // therefore show that the failed call wrote nothing, neither a club nor -1.
        EXPECT_EQ(w->chavesmundial[s].time1, 0);
        EXPECT_EQ(w->chavesmundial[s].time2, 0);
    }
    // The flags must stay clear as well: a failure may not leave some entrants marked.
    for (const auto& t : w->times) EXPECT_FALSE(t.nomundial);
    // A missing first-cup winner is an error too.
    auto v = mundomundial(3);
    // The index sul + 1 was worked out for the world above, but it fits here because both worlds
    // hold 53 clubs in the same order.
    campeoes(*v, -1, sul + 1);
    EXPECT_FALSE(vz::montamundial(*v));
}

}  // namespace
