/*
 * Checks which clubs end up in each competition when a season is set up: the national cup's pots,
 * the levels of the state championships, the divisions and the lists of qualifiers. A test builds
 * a small world in memory, runs one set-up function and compares club indices with those worked
 * out from the division tables. Pots are compared as sets, because the seed may change who meets
 * whom but not who enters. The cup tests share one helper, which makes the calendar, the fixture
 * table and the draw in that order and then reads the pots back from the first ties. The season
 * services are state shared between tests, so the fixture restores them after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/national_cup.h"
#include "season/placement.h"
#include "season/services.h"
#include "season/state_championships.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/qualifiers_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

class SetupDraws : public testing::Test {
protected:
    // The qualifiers test installs services that capture its local variables by reference. Without
    // this reset a later test could call them after those locals are gone.
    void TearDown() override { vz::restauraservicostemporada(); }
};

// A country row as `vzt::novopais` makes it; every club counts in `numtimes`.
int pais(vz::World& w, int id, int divisoes, int tamanho, int extras = 0) {
    // The total is taken from the whole `times` table after the rows are added, so calling this
    // again for a second country leaves `numtimes` covering both.
    const int linha = vzt::novopais(w, id, divisoes, tamanho, extras);
    w.geral.numtimes = static_cast<int32_t>(w.times.size());
    return linha;
}

// Clubs drawn into the first-phase ties, by pot: A = home of leg 1, B = away.
struct Sorteio {
    // Entry k of both lists belongs to the same tie, in fixture order.
    std::vector<int32_t> a, b;
};

// Runs the cup's set-up for the country at row `linha` and returns the sides of its opening ties.
// The world must already hold the country, its human clubs and its flags, since the draw reads
// them.
Sorteio copa(vz::World& w, int linha) {
    vz::iniciacalendario(w);
    vz::geratabela(w, 2, linha);
    vz::sorteiacopanacional(w, linha);
    // A cup of 32 opens in phase 1 with 16 ties; a cup of 16 has no phase 1 and opens in phase 2
    // with 8 ties.
    const bool trinta2 = vz::entrantescopa(w, linha) == 32;
    const int inicio = vz::achajogo(w, linha, 2, trinta2 ? 1 : 2);
    Sorteio s;
    for (int k = 0; k < (trinta2 ? 16 : 8); ++k) {
        // The legs of a tie are stored side by side, so tie k takes matches `inicio + 2k` and
        // `inicio + 2k + 1`. With 16 ties the last pair is `inicio + 30` and `inicio + 31`.
        const auto& ida = w.partidas[static_cast<size_t>(inicio + 2 * k)];
        const auto& volta = w.partidas[static_cast<size_t>(inicio + 2 * k + 1)];
        // The second leg must have the same two clubs with home and away swapped.
        EXPECT_EQ(ida.time1, volta.time2);
        EXPECT_EQ(ida.time2, volta.time1);
        s.a.push_back(ida.time1);
        s.b.push_back(ida.time2);
    }
    return s;
}

std::set<int32_t> todos(const Sorteio& s) {
    std::set<int32_t> r(s.a.begin(), s.a.end());
    r.insert(s.b.begin(), s.b.end());
    return r;
}

// With two divisions of 20 and 32 entrants, pot A is places 1 to 16 of division 1. Pot B is the
// other 4 clubs of that division, the human club and the first 11 of division 2: 4 + 1 + 11 = 16.
TEST_F(SetupDraws, NationalCupPotsDivisionsOfTwenty) {
    for (uint32_t semente : {1u, 2u, 3u}) {
        auto w = vzt::mundo(1, 2);
        w->geral.copanacional = 1;
        w->rng.randseed = semente;
        const int linha = pais(*w, 3, 2, 20);
        const auto& p = w->paises[0];
        const int humano = p.divisoes[1][19];  // last of division 2
        // The human club is last of 40, so its own place would never bring it in; it enters
        // because it is human and takes the place that would have gone to the 12th of division 2.
        w->times[static_cast<size_t>(humano)].humano = 1;
        const Sorteio s = copa(*w, linha);
        const std::set<int32_t> a(s.a.begin(), s.a.end()), b(s.b.begin(), s.b.end());
        EXPECT_EQ(a, std::set<int32_t>(p.divisoes[0], p.divisoes[0] + 16));
        std::set<int32_t> esperado(p.divisoes[0] + 16, p.divisoes[0] + 20);
        esperado.insert(humano);
        for (int k = 0; k < 11; ++k) esperado.insert(p.divisoes[1][k]);
        EXPECT_EQ(b, esperado);
        EXPECT_FALSE(b.count(p.divisoes[1][11]));
        // The `nacopa` flag must agree with the ties: set for the 32 clubs drawn, and clear for
        // the 13th of division 2 checked below.
        for (int32_t t : todos(s)) EXPECT_TRUE(w->times[static_cast<size_t>(t)].nacopa);
        EXPECT_FALSE(w->times[static_cast<size_t>(p.divisoes[1][12])].nacopa);
    }
}

// Clubs marked `nacont1` are passed over and the clubs behind them move up, across the border
// between the divisions.
TEST_F(SetupDraws, NationalCupBrazilSkipsContinentalClubs) {
    auto w = vzt::mundo(2, 2);
    w->rng.randseed = 8;
    const int linha = pais(*w, 29, 2, 20);
    const auto& p = w->paises[0];
    for (int k : {0, 1, 2, 3, 4, 5}) w->times[static_cast<size_t>(p.divisoes[0][k])].nacont1 = 1;
    const Sorteio s = copa(*w, linha);
    // The expected queue is both divisions in order without the six marked clubs: 40 - 6 = 34. Its
    // first 16 are places 7 to 20 of division 1 and places 1 and 2 of division 2; the next 16 are
    // places 3 to 18 of division 2, and the last two clubs stay out.
    std::vector<int32_t> fila;
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 20; ++k)
            if (!w->times[static_cast<size_t>(p.divisoes[d][k])].nacont1)
                fila.push_back(p.divisoes[d][k]);
    ASSERT_EQ(fila.size(), 34u);
    EXPECT_EQ(std::set<int32_t>(s.a.begin(), s.a.end()),
              std::set<int32_t>(fila.begin(), fila.begin() + 16));
    EXPECT_EQ(std::set<int32_t>(s.b.begin(), s.b.end()),
              std::set<int32_t>(fila.begin() + 16, fila.begin() + 32));
}

// Small divisions make the pots cross division borders. Pot A is 10 + 6 clubs from divisions 1 and
// 2; pot B is the last 4 of division 2, the 10 of division 3 and 2 clubs without a division.
TEST_F(SetupDraws, NationalCupDivisionsOfTenWithThreeDivisions) {
    auto w = vzt::mundo(1, 4);
    w->rng.randseed = 4;
    const int linha = pais(*w, 65, 3, 10, 3);
    const auto& p = w->paises[0];
    const Sorteio s = copa(*w, linha);
    std::set<int32_t> a(p.divisoes[0], p.divisoes[0] + 10);
    a.insert(p.divisoes[1], p.divisoes[1] + 6);
    EXPECT_EQ(std::set<int32_t>(s.a.begin(), s.a.end()), a);
    std::set<int32_t> b(p.divisoes[1] + 6, p.divisoes[1] + 10);
    b.insert(p.divisoes[2], p.divisoes[2] + 10);
    // Clubs without a division are stored straight after the last club of division 3, so their
    // indices follow its index. Three were created and only two fit, so the third stays out.
    const int semdivisao = p.divisoes[2][9] + 1;  // the first two clubs without a division
    b.insert(semdivisao);
    b.insert(semdivisao + 1);
    EXPECT_EQ(std::set<int32_t>(s.b.begin(), s.b.end()), b);
}

TEST_F(SetupDraws, NationalCupSixteenEntrants) {
    // One division of 20: the human placed 20th enters, the 16th non-human does not.
    auto w = vzt::mundo(1, 2);
    const int linha = pais(*w, 97, 1, 20);
    const auto& p = w->paises[0];
    w->times[static_cast<size_t>(p.divisoes[0][19])].humano = 1;
    const Sorteio s = copa(*w, linha);
    EXPECT_TRUE(s.b.empty() || s.b.size() == 8u);
    const auto t = todos(s);
    EXPECT_EQ(t.size(), 16u);
    // The human club takes one of the 16 places, which leaves 15 for the others: index 14 (15th
    // place) is the last one in and index 15 the first one out.
    EXPECT_TRUE(t.count(p.divisoes[0][19]));
    EXPECT_TRUE(t.count(p.divisoes[0][14]));
    EXPECT_FALSE(t.count(p.divisoes[0][15]));
    // A cup of 16 has no phase 1 matches, and the search answers -1 for that.
    EXPECT_EQ(vz::achajogo(*w, linha, 2, 1), -1);

    // Divisions of ten, two divisions: division 1 and the first six of division 2.
    auto v = vzt::mundo(1, 4);
    const int l2 = pais(*v, 104, 2, 10);
    const auto& q = v->paises[0];
    const auto t2 = todos(copa(*v, l2));
    std::set<int32_t> esperado(q.divisoes[0], q.divisoes[0] + 10);
    esperado.insert(q.divisoes[1], q.divisoes[1] + 6);
    EXPECT_EQ(t2, esperado);
}

// --- state championships --------------------------------------------------------

TEST_F(SetupDraws, StateChampionshipLevels) {
    // Clubs are created in state order, so their indices are known: 0 to 4 in state 0, 5 to 12 in
    // state 1, 13 to 44 in state 25, and 45 for the foreign club. Levels fall by one per club
    // within states 1 and 25, so index order is also order of strength there.
    auto w = vzt::mundo(1, 2);
    w->geral.estaduaison = 1;
    w->rng.randseed = 21;
    // State 0: 5 clubs (none); state 1: 8 clubs; state 25: 32 clubs.
    for (int k = 0; k < 5; ++k) vzt::novotime(*w, 29, 10, 0);
    for (int k = 0; k < 8; ++k) vzt::novotime(*w, 29, 20 - k, 1);
    for (int k = 0; k < 32; ++k) vzt::novotime(*w, 29, 40 - k, 25);
    vzt::novotime(*w, 11, 10, 1);  // not Brazilian: belongs to no state
    const int humano = 5 + 6;      // a club of state 1 dealt into its waiting row (level 14)
    w->times[static_cast<size_t>(humano)].humano = 1;
    vz::sorteiaestaduais(*w);

    // Five clubs cannot fill one level of six, so the state gets no championship and its clubs
    // keep no trace of it.
    EXPECT_EQ(w->estaduais[0].numgrupos, 0);
    EXPECT_FALSE(w->estaduais[0].ativo);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(w->times[static_cast<size_t>(k)].noestadual);
        EXPECT_EQ(w->times[static_cast<size_t>(k)].divestadual, 0);
    }

    const auto& e1 = w->estaduais[1];
    EXPECT_EQ(e1.numgrupos, 1);
    EXPECT_TRUE(e1.ativo);
    // The human club only waits in the row below the level played, and the state still counts as
    // having a human.
    EXPECT_TRUE(e1.comhumano);
    // The row after the last level played is the waiting row. State 1 has 8 clubs: 5 to 10 fill
    // the only level, and 11 and 12 are left for row index 1.
    std::set<int32_t> espera(e1.grupos[1], e1.grupos[1] + 6);
    EXPECT_EQ(espera, (std::set<int32_t>{-1, 11, 12}));
    EXPECT_EQ(e1.grupos[1][2], -1);  // empty slots stay at the end
    EXPECT_EQ(w->times[12].divestadual, 2);
    EXPECT_TRUE(w->times[12].noestadual);
    EXPECT_EQ(w->times[5].divestadual, 1);

    const auto& e25 = w->estaduais[25];
    EXPECT_EQ(e25.numgrupos, 4);
    // Four levels and the waiting row take 5 x 6 = 30 of the 32 clubs. Row r must hold indices 13
    // + 6r to 18 + 6r, for example 25 to 30 for r = 2; the order within a row is left open.
    for (int r = 0; r < 5; ++r) {
        std::set<int32_t> linha(e25.grupos[r], e25.grupos[r] + 6);
        std::set<int32_t> nivel;
        for (int k = 0; k < 6; ++k) nivel.insert(13 + 6 * r + k);
        EXPECT_EQ(linha, nivel) << "row " << r + 1;
    }
    EXPECT_FALSE(w->times[13 + 30].noestadual);  // beyond the waiting row
    // The last club created is the foreign one. Its state number is 1, but its country keeps it
    // out.
    EXPECT_FALSE(w->times.back().noestadual);
    EXPECT_TRUE(w->geral.estaduaison);

    // The same clubs and seed give the same levels.
    auto v = vzt::mundo(1, 2);
    // The copied clubs still carry the result of the first draw, so `divestadual` is put back to 0
    // before drawing again.
    v->times = w->times;
    v->rng.randseed = 21;
    for (auto& t : v->times) t.divestadual = 0;
    vz::sorteiaestaduais(*v);
    // Comparing the whole table byte by byte also checks the order within each row, which the set
    // comparisons above ignore.
    EXPECT_EQ(std::memcmp(&*v->estaduais, &*w->estaduais, sizeof *w->estaduais), 0);
}

TEST_F(SetupDraws, StateChampionshipsSwitchedOffWithoutAnyState) {
    auto w = vzt::mundo(1, 2);
    w->geral.estaduaison = 1;
    // All 27 states get five clubs, one short of a level, so no state can hold a championship and
    // the draw turns the option off.
    for (int s = 0; s < 27; ++s)
        for (int k = 0; k < 5; ++k) vzt::novotime(*w, 29, 10, s);
    vz::sorteiaestaduais(*w);
    EXPECT_FALSE(w->geral.estaduaison);
    EXPECT_FALSE(vz::temtimesestaduais(*w));
}

TEST_F(SetupDraws, RegionalDivisionNeedsThirtyTwoClubsWithoutDivision) {
    auto w = vzt::mundo(1, 2);
    for (int k = 0; k < 36; ++k) vzt::novotime(*w, 29, 10, 18);  // 4 levels of 6 + waiting row
    // Of the 36 clubs, only the 4 x 6 = 24 in the levels played count; the waiting row and the
    // clubs beyond it do not.
    vz::sorteiaestaduais(*w);
    EXPECT_FALSE(vz::temtimesestaduais(*w));                     // 24 clubs in the levels played
    for (int k = 0; k < 12; ++k) vzt::novotime(*w, 29, 10, 10);  // 2 levels of 6 in another state
    vz::sorteiaestaduais(*w);
    EXPECT_TRUE(vz::temtimesestaduais(*w));  // 24 + 12
    // The count takes only clubs without a division, so giving each one a division brings it down
    // to none although the levels stay drawn.
    for (auto& t : w->times) t.divisao = 1;
    EXPECT_FALSE(vz::temtimesestaduais(*w));
}

// --- placement and qualifier lists ----------------------------------------------

std::vector<vz::CabecalhoClube> cabecalhos(int pais, int n) {
    std::vector<vz::CabecalhoClube> v;
    for (int k = 0; k < n; ++k) {
        vz::CabecalhoClube c;
        c.pais = pais;
        c.valido = 1;
        c.marca = 11;
        // Levels run from 1 to 25 and start over (k = 24 gives 25, k = 25 gives 1), so the headers
        // are not in order of strength and the dealing has to sort them.
        c.nivel = 1 + k % 25;
        c.nomecurto = "Clube " + std::to_string(k);
        c.imagem = "c" + std::to_string(k);
        c.arquivo = "c" + std::to_string(k) + ".t11";
        v.push_back(c);
    }
    return v;
}

TEST_F(SetupDraws, DealingClubsIntoDivisions) {
    struct Caso {
        // `formato` 2 goes with divisions of 20 clubs and 4 with divisions of 10; `divisoes` is
        // the number expected from `clubes` headers.
        int formato, clubes, divisoes;
    };
    // The cases fit a rule of two clubs to spare: d divisions need d x size + 2 clubs. So 42 clubs
    // fill two divisions of 20 but 41 fill only one, and 32 clubs fill three divisions of 10 but
    // 31 only two.
    for (const Caso c : {Caso{2, 42, 2}, Caso{2, 41, 1}, Caso{2, 62, 3}, Caso{2, 82, 4},
                         Caso{4, 31, 2}, Caso{4, 32, 3}, Caso{4, 42, 4}}) {
        SCOPED_TRACE(testing::Message() << c.formato << "/" << c.clubes);
        auto w = vzt::mundo(1, c.formato);
        vz::pais_ p{};
        // Club 0 is a real index, so an empty division slot has to be -1.
        for (auto& d : p.divisoes)
            for (auto& s : d) s = -1;
        p.pais = 29;
        w->paises.push_back(p);
        vz::ColocacaoClubes col;
        col.cabecalhos = cabecalhos(29, c.clubes);
        col.cabecalhos.push_back(cabecalhos(11, 1)[0]);  // another country's file
        auto invalido = cabecalhos(29, 1)[0];
        // This header has the right country but a different `marca`. Neither it nor the foreign
        // header may become a club, which the count of clubs below proves.
        invalido.marca = 10;
        col.cabecalhos.push_back(invalido);
        vz::addtimesextras(*w, col, 0, 29);
        EXPECT_EQ(w->geral.numtimes, c.clubes);
        EXPECT_EQ(static_cast<int>(w->times.size()), c.clubes);
        // Files are kept in the order of the headers, not of strength: club 3 still points to the
        // fourth header's file.
        EXPECT_EQ(w->arquivostimes[3], "c3.t11");
        EXPECT_EQ(w->paises[0].numdivisoes, c.divisoes);
        const int tamanho = c.formato == 2 ? 20 : 10;
        // `ultimo` starts above the highest level, 25, and is not reset between divisions. The
        // order must therefore hold across the border too: the first club of division 2 may not be
        // stronger than the last of division 1.
        int semdivisao = 0, ultimo = 99;
        for (int d = 0; d < c.divisoes; ++d)
            for (int k = 0; k < tamanho; ++k) {
                const int t = w->paises[0].divisoes[d][k];
                ASSERT_GE(t, 0);
                EXPECT_EQ(w->times[static_cast<size_t>(t)].divisao, d + 1);
                EXPECT_LE(w->times[static_cast<size_t>(t)].nivel,
                          ultimo);  // by level, strongest first
                ultimo = w->times[static_cast<size_t>(t)].nivel;
                // The final table starts out equal to the division order, so code that reads last
                // season's places finds clubs there from the start.
                EXPECT_EQ(w->paises[0].classificacaofinal[d][k], t);
            }
        for (const auto& t : w->times) semdivisao += t.divisao == 0 ? 1 : 0;
        // Clubs that do not fill another division remain with `divisao` 0: 41 clubs with one
        // division of 20 leave 21.
        EXPECT_EQ(semdivisao, std::max(0, c.clubes - c.divisoes * tamanho));
    }
}

TEST_F(SetupDraws, StrongestClubsOfACountry) {
    auto w = vzt::mundo(1, 2);
    vzt::novotime(*w, 162, 5);
    vzt::novotime(*w, 162, 22);
    vzt::novotime(*w, 162, 17);
    w->geral.numtimes = 3;
    const auto c = vz::melhoresdopais(*w, 162);
    // Levels 5, 22 and 17 belong to clubs 0, 1 and 2, so the order is 1, 2, 0; the seven slots
    // left of the ten hold -1.
    EXPECT_EQ(c.times[0], 1);
    EXPECT_EQ(c.times[1], 2);
    EXPECT_EQ(c.times[2], 0);
    for (int k = 3; k < 10; ++k) EXPECT_EQ(c.times[k], -1);
}

TEST_F(SetupDraws, QualifierListsPutTheCupWinnerSecond) {
    auto w = vzt::mundo(2, 2);
    const int es = pais(*w, 65, 2, 20);  // Spain: four places
    const int eg = pais(*w, 57, 2, 20);  // Egypt: no continental places
    const auto& p = w->paises[static_cast<size_t>(es)];
    const int campeaoliga = p.classificacaofinal[0][0];
    const int egito = w->paises[static_cast<size_t>(eg)].classificacaofinal[0][4];
    // Stands in for the search for champions: only type 2, the national cup, has a winner. Spain's
    // is its league champion and Egypt's is the club in fifth place.
    vz::servicostemporada().achacampeao = [&](const vz::World&, int tipo, int pais, int) {
        if (tipo != 2) return -1;
        return pais == 65 ? campeaoliga : pais == 57 ? egito : -1;
    };
    vz::sorteiacontinentais(*w, 1, -1);
    ASSERT_EQ(w->classificados.size(), 2u);
    const auto& c = w->classificados[static_cast<size_t>(es)];
    // The winner is taken out of its league place and put second, so the runner-up moves up to
    // first. From the third entry on the list follows the league again.
    EXPECT_EQ(c.times[0], p.classificacaofinal[0][1]);
    EXPECT_EQ(c.times[1], campeaoliga);
    EXPECT_EQ(c.times[2], p.classificacaofinal[0][2]);
    EXPECT_EQ(c.times[3], p.classificacaofinal[0][3]);
    EXPECT_EQ(c.times[8], p.classificacaofinal[0][8]);
    EXPECT_EQ(c.times[9], -1);  // the winner was among places 1..9
    const auto& e = w->classificados[static_cast<size_t>(eg)];
    // A country without continental places ignores its cup winner: the club in fifth place stays
    // fifth and the list is simply the top ten.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(e.times[k], w->paises[static_cast<size_t>(eg)].classificacaofinal[0][k]);

    // A cup winner from below place 9 comes second and the list holds ten.
    const int baixo = p.classificacaofinal[1][5];
    vz::servicostemporada().achacampeao = [&](const vz::World&, int, int pais, int) {
        return pais == 65 ? baixo : -1;
    };
    vz::sorteiacontinentais(*w, 1, -1);
    const auto& d = w->classificados[static_cast<size_t>(es)];
    EXPECT_EQ(d.times[0], p.classificacaofinal[0][0]);
    EXPECT_EQ(d.times[1], baixo);
    EXPECT_EQ(d.times[9], p.classificacaofinal[0][8]);
}

}  // namespace
