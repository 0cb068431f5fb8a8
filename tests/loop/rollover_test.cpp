// Promotion, relegation and entrants of a country; the retirement of the
// computer clubs' veterans; the state championships' new levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fixture.h"
#include "loop/rollover.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/manager_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace vzplay {
namespace {

// A country of `divisoes` full divisions of `n` clubs (club rows in order,
// the final tables in slot order) and `extras` clubs without a division of
// levels 20, 19, ...; every club has a manager of its own row.
void pais(World& w, int divisoes, int n, int extras, int formato) {
    w.geral.formato = formato;
    const int antes = static_cast<int>(w.times.size());
    vzt::novopais(w, 29, divisoes, n, extras);
    const int total = static_cast<int>(w.times.size());
    w.geral.numtimes = total;
    w.tecnicos.assign(static_cast<size_t>(total), tecnico_{});
    for (int t = 0; t < total; ++t) {
        w.times[static_cast<size_t>(t)].tecnico = t;
        w.tecnicos[static_cast<size_t>(t)].time = t;
        w.tecnicos[static_cast<size_t>(t)].nome.setUtf8("T" + std::to_string(t));
        w.tecnicos[static_cast<size_t>(t)].empregado = 1;
    }
    for (int k = 0; k < extras; ++k)
        w.times[static_cast<size_t>(antes + divisoes * n + k)].nivel = 20 - k;
    for (int d = 0; d <= 4; ++d)
        for (int s = 1; s <= 4; ++s) w.precoingresso[d][s] = 10 * d + s;
}

std::vector<int> divisao(const World& w, int d, int n) {
    return std::vector<int>(w.paises[0].divisoes[d - 1], w.paises[0].divisoes[d - 1] + n);
}

std::vector<int> faixa(int de, int ate) {
    std::vector<int> v;
    for (int i = de; i <= ate; ++i) v.push_back(i);
    return v;
}

TEST(SobeDesce, TwoDivisionsOfTwenty) {
    World w;
    pais(w, 2, 20, 4, 2);
    w.rng.randseed = 3;
    sobedesce(w, 0);
    // Division 1: its places 1..16, then division 2's first four.
    std::vector<int> d1 = faixa(0, 15), d2 = faixa(16, 19);
    d1.insert(d1.end(), {20, 21, 22, 23});
    // Division 2: division 1's last four, its own places 5..18, two entrants.
    const std::vector<int> nova2 = divisao(w, 2, 20);
    EXPECT_EQ(divisao(w, 1, 20), d1);
    EXPECT_EQ(std::vector<int>(nova2.begin(), nova2.begin() + 18), [&] {
        std::vector<int> v = d2;
        for (int i = 24; i <= 37; ++i) v.push_back(i);
        return v;
    }());
    const int e1 = nova2[18], e2 = nova2[19];
    EXPECT_TRUE(e1 >= 40 && e2 >= 40 && e1 != e2);
    EXPECT_EQ(w.times[static_cast<size_t>(e1)].divisao, 2);
    EXPECT_EQ(w.times[static_cast<size_t>(e1)].confianca, 100);
    EXPECT_EQ(w.times[static_cast<size_t>(e2)].ingresso[3], 23);
    // Division 2's last two leave the league; the final tables are the new lists.
    EXPECT_EQ(w.times[38].divisao, 0);
    EXPECT_EQ(w.times[39].divisao, 0);
    EXPECT_EQ(w.times[20].divisao, 1);
    EXPECT_EQ(w.times[16].divisao, 2);
    EXPECT_EQ(divisao(w, 2, 20), std::vector<int>(w.paises[0].classificacaofinal[1],
                                                  w.paises[0].classificacaofinal[1] + 20));
}

TEST(SobeDesce, DivisionsOfTenAndCountriesOfOneDivision) {
    struct Caso {
        int formato, divisoes, n;
        int ficam;  // clubs that keep the lowest division's places
    };
    for (const Caso c :
         {Caso{4, 2, 10, 6}, Caso{4, 3, 10, 6}, Caso{4, 4, 10, 6}, Caso{2, 1, 20, 18}}) {
        World w;
        pais(w, c.divisoes, c.n, 5, c.formato);
        w.rng.randseed = 9;
        sobedesce(w, 0);
        std::multiset<int> todos;
        for (int d = 1; d <= c.divisoes; ++d)
            for (int t : divisao(w, d, c.n)) todos.insert(t);
        // Every slot holds one club; two clubs came in and two went out.
        EXPECT_EQ(todos.size(), static_cast<size_t>(c.divisoes * c.n));
        EXPECT_EQ(std::set<int>(todos.begin(), todos.end()).size(), todos.size());
        int entraram = 0, sairam = 0;
        for (int t : todos) entraram += t >= c.divisoes * c.n;
        for (int t = 0; t < c.divisoes * c.n; ++t)
            sairam += w.times[static_cast<size_t>(t)].divisao == 0;
        EXPECT_EQ(entraram, 2) << c.formato << "/" << c.divisoes;
        EXPECT_EQ(sairam, 2) << c.formato << "/" << c.divisoes;
        // The lowest division keeps its own places 1..ficam (format 4: 3..8
        // after its first two went up, format 2 with one division: 1..18).
        const std::vector<int> baixa = divisao(w, c.divisoes, c.n);
        const int base = (c.divisoes - 1) * c.n;
        const int de = c.divisoes == 1 ? 0 : 2;
        for (int i = 0; i < c.ficam; ++i)
            EXPECT_EQ(baixa[static_cast<size_t>(de + i)], base + de + i)
                << c.formato << "/" << c.divisoes;
    }
}

TEST(SobeDesce, WithoutEntrantsTheLastClubsStay) {
    World w;
    pais(w, 2, 10, 1, 4);
    sobedesce(w, 0);
    const std::vector<int> d2 = divisao(w, 2, 10);
    // One entrant takes place 9; place 10's club keeps its slot.
    EXPECT_EQ(d2[8], 20);
    EXPECT_EQ(d2[9], 19);
    EXPECT_EQ(w.times[18].divisao, 0);
    EXPECT_EQ(w.times[19].divisao, 2);
}

TEST(SobeDesce, TheStirLeavesClubRowZeroFirst) {
    // Club row 0 is the best club without a division: the stir swaps only
    // places that both hold a club index above 0, so it stays the first
    // entrant whatever the draws, while the second entrant changes with them.
    std::set<int> segundos;
    for (uint32_t s = 1; s <= 60; ++s) {
        World w;
        vzt::novotime(w, 29, 25);  // club row 0, no division
        pais(w, 2, 10, 8, 4);
        w.rng.randseed = s;
        sobedesce(w, 0);
        const std::vector<int> d2 = divisao(w, 2, 10);
        EXPECT_EQ(d2[8], 0) << "seed " << s;
        segundos.insert(d2[9]);
    }
    EXPECT_GT(segundos.size(), 1u);
}

TEST(Aposentadoria, ChancesByAgeAndPosition) {
    struct Caso {
        int idade, posicao, sorteio;  // -1: no draw is made
        bool aposenta;
    };
    for (const Caso c : {Caso{35, 3, -1, false}, Caso{36, 3, 50, false}, Caso{36, 3, 51, true},
                         Caso{36, 0, 70, false}, Caso{36, 0, 71, true}, Caso{38, 2, 30, false},
                         Caso{41, 0, 25, false}, Caso{42, 0, 26, true}, Caso{46, 4, 4, false},
                         Caso{48, 0, 1, false}, Caso{48, 0, 2, true}, Caso{49, 0, -1, true},
                         Caso{60, 3, -1, true}}) {
        World w;
        w.rng.randseed = c.sorteio >= 0 ? sementepara({{100, c.sorteio}}) : 12345u;
        EXPECT_EQ(aposentaveterano(w, c.idade, c.posicao), c.aposenta)
            << c.idade << " " << c.posicao;
        if (c.sorteio < 0) {
            EXPECT_EQ(w.rng.randseed, 12345u) << c.idade;
        }
    }
}

TEST(MontaEstaduais, LastAndWinnerChangePlaces) {
    World w;
    mundo(w, 18, 3);
    // Two levels and a waiting row of a state; club k of a row finished k + 1.
    estadual_& e = w.estaduais[7];
    e.ativo = 1;
    e.numgrupos = 2;
    for (int t = 0; t < 18; ++t) {
        e.grupos[t / 6][t % 6] = t;
        w.times[static_cast<size_t>(t)].classificacao[3] = t < 12 ? t % 6 + 1 : 0;
    }
    // Level 2's winner (6) goes up for level 1's last (5); the first club
    // waiting (12) goes up for level 2's last (11).
    montaestaduais(w);
    auto nivel = [&](int t) { return w.times[static_cast<size_t>(t)].divestadual; };
    EXPECT_EQ(nivel(6), 1);
    EXPECT_EQ(nivel(5), 2);
    EXPECT_EQ(nivel(12), 2);
    EXPECT_EQ(nivel(11), 3);
    EXPECT_EQ(nivel(0), 1);
    for (int t = 0; t < 18; ++t) EXPECT_TRUE(w.times[static_cast<size_t>(t)].noestadual);

    // A damaged save whose waiting row starts with no club row: level 2's
    // last stays, nothing breaks.
    for (int t = 0; t < 12; ++t) w.times[static_cast<size_t>(t)].classificacao[3] = t % 6 + 1;
    for (int t = 0; t < 12; ++t) e.grupos[t / 6][t % 6] = t;
    for (int j = 0; j < 6; ++j) e.grupos[2][j] = -1;
    e.grupos[2][0] = 1 << 30;
    montaestaduais(w);
    EXPECT_EQ(nivel(11), 2);
    EXPECT_EQ(nivel(6), 1);
}

}  // namespace
}  // namespace vzplay
