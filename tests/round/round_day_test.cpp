// Whole days of every competition kind played through the one entry point
// on small worlds.
#include <gtest/gtest.h>

#include <functional>

#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/state_championship_record.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// A second country row with clubs de .. ate - 1 in its first division.
void outropais(World& w, int id, int de, int ate) {
    // The new row starts as a copy of country 0's row, so what is not overwritten below keeps
    // country 0's values. Row 0 itself is left as it was.
    pais_ p = w.paises[0];
    for (auto& d : p.divisoes)
        for (auto& s : d) s = -1;
    p.pais = id;
    p.comhumano = 0;
    for (int t = de; t < ate; ++t) {
        p.divisoes[0][t - de] = t;
        // The club's own country must agree with the division table. With de = 4 and ate = 8,
        // clubs 4 to 7 take slots 0 to 3 and move to country id.
        w.times[t].pais = id;
    }
    w.paises.push_back(p);
}

// One row of the table of days. prepara fills a world that criamundo has just built for tipo and
// clubes; jogos is both the count jogarodada must return and the number of match reports expected;
// confere runs last and can only read the world.
struct Dia {
    const char* nome;
    int tipo, clubes;
    std::function<void(World&)> prepara;
    int jogos;
    std::function<void(const World&)> confere;
};

TEST(DiaDeRodada, EveryKindOfDayPlaysItsMatchesToTheEnd) {
    // Captured by reference in the friendly and super cup rows, so their prepara must run inside
    // this test. The fixture check below compares dates with it exactly.
    const double hoje = kDomingo;
    const std::vector<Dia> dias = {
        {"friendlies", 0, 4,
         [&](World& w) {
             // Two friendlies, 0 v 1 and 2 v 3, each entered twice: as a row of amistosos and as a
             // kind 0 fixture with the same clubs and date. confere reads the first, the fixture
             // loop below the second.
             for (int t : {0, 2}) {
                 amistoso_ a{};
                 a.time1 = t;
                 a.time2 = t + 1;
                 a.data = hoje;
                 w.amistosos.push_back(a);
                 addjogo(w, t, t + 1, -1, 0, -1, -1, -1, hoje);
             }
         },
         2, [](const World& w) { EXPECT_TRUE(w.amistosos[1].feito); }},
        {"league", 1, 8,
         [](World& w) {
             w.paises[0].comhumano = 1;
             jogoshoje(w, 1, 0, {{0, 1}, {2, 3}, {4, 5}, {6, 7}});
         },
         4,
         [](const World& w) {
             EXPECT_EQ(w.geral.rodada, 4);
             // A single player with a nonzero evolucao is enough, as some may gain nothing.
             bool cresceu = false;  // the players develop after a league round
             for (const jogador_& j : w.jogadores) cresceu = cresceu || j.evolucao != 0;
             EXPECT_TRUE(cresceu);
         }},
        {"national cup, a country without a first round skipped", 2, 8,
         [](World& w) {
             outropais(w, 11, 4, 8);
             w.geral.fasecopa = 1;
             w.geral.jogocopa = 1;
             jogoshoje(w, 2, 0, {{0, 1}, {2, 3}}, 1);
             // The last argument is the round: 2 here against fasecopa 1, so these two fixtures
             // stay unplayed although they are dated today, and the day counts 2 matches, not 4.
             jogoshoje(w, 2, 1, {{4, 5}, {6, 7}}, 2);  // its second round, today as well
         },
         2, [](const World& w) { EXPECT_EQ(w.geral.jogocopa, 2); }},
        {"state championships, a state with a human club on its own screen", 3, 18,
         [](World& w) {
             for (int e = 0; e < 3; ++e) {
                 estadual_& s = w.estaduais[e];
                 s.ativo = 1;
                 s.numgrupos = 1;
                 // Six consecutive clubs per state: state 1 has clubs 6 to 11 and plays 6 v 7, 8 v
                 // 9 and 10 v 11.
                 for (int k = 0; k < 6; ++k) s.grupos[0][k] = 6 * e + k;
                 jogoshoje(w, 3, e,
                           {{6 * e, 6 * e + 1}, {6 * e + 2, 6 * e + 3}, {6 * e + 4, 6 * e + 5}});
             }
             // Two states with a human club: the second opens a new screen.
             for (int t : {1, 7}) {
                 // Integer division gives the state back from the club: 1 / 6 = 0 and 7 / 6 = 1.
                 // State 2 stays without a human club.
                 w.estaduais[t / 6].comhumano = 1;
                 w.times[t].humano = 1;
                 // The count rises before it is used as the index, so the newest human club sits
                 // at index numhumanos.
                 w.geral.humanos[++w.geral.numhumanos] = t;
             }
             // Phase 5 of the first turn is the one played, so the day must roll over to turn 2,
             // phase 1.
             w.geral.turnoestadual = 1;
             w.geral.faseestadual = 5;
         },
         9,
         [](const World& w) {
             EXPECT_EQ(w.geral.turnoestadual, 2);
             EXPECT_EQ(w.geral.faseestadual, 1);
             for (int e = 0; e < 3; ++e) EXPECT_TRUE(w.estaduais[e].encerrado);
         }},
        {"first continental cup, both blocks", 4, 8,
         [](World& w) {
             // Index 1 goes from 3 back to 1 while index 0 goes from 1 to 2: the day closes one
             // stage and opens the next.
             w.geral.cont1[0] = 1, w.geral.cont1[1] = 3, w.geral.cont1[2] = 1;
             jogoshoje(w, 4, 1, {{0, 1}, {2, 3}}, 3);
             jogoshoje(w, 4, 2, {{4, 5}, {6, 7}}, 3);
         },
         4,
         [](const World& w) {
             EXPECT_EQ(w.geral.cont1[0], 2);
             EXPECT_EQ(w.geral.cont1[1], 1);
         }},
        {"club world cup quarter-finals", 5, 4,
         [](World& w) {
             w.geral.fasemundial = 1;
             for (int k = 1; k <= 2; ++k) {
                 w.chavesmundial[k] = {};
                 // No fixtures are added for this kind; the pairings come from the bracket slots,
                 // counted from 1: slot 1 is 0 v 1, slot 2 is 2 v 3.
                 w.chavesmundial[k].time1 = 2 * k - 2;
                 w.chavesmundial[k].time2 = 2 * k - 1;
             }
         },
         2,
         [](const World& w) {
             EXPECT_EQ(w.geral.fasemundial, 2);
             EXPECT_GE(w.chavesmundial[3].time2, 0);
         }},
        {"second continental cup, a knockout first leg", 6, 4,
         [](World& w) {
             w.geral.cont2[0] = 2, w.geral.cont2[1] = 5, w.geral.cont2[2] = 1;
             jogoshoje(w, 6, 2, {{0, 1}, {2, 3}}, 5);
         },
         2, [](const World& w) { EXPECT_EQ(w.geral.cont2[2], 2); }},
        {"world cup, first group round", 7, 32,
         [](World& w) {
             w.geral.fasetorneio = 1;
             w.geral.sede = 1;
             for (int t = 0; t < 32; ++t) {
                 // Groups and places count from 1: team 5 goes to group 2, place 2. Eight groups
                 // of four with two matches each give the 16 expected.
                 w.geral.gruposelecao(t / 4 + 1, t % 4 + 1) = t;
                 w.times[t].grupo = t / 4 + 1;
                 w.times[t].natorneio = 1;
             }
         },
         16,
         [](const World& w) {
             EXPECT_EQ(w.geral.fasetorneio, 2);
             EXPECT_EQ(w.times[0].disputados[7], 1);
             EXPECT_FALSE(estadiojogo(w, 1).empty());
         }},
        {"copa américa, first group round", 8, 12,
         [](World& w) {
             w.geral.fasetorneio = 1;
             w.geral.sede = 2;
             for (int t = 0; t < 12; ++t) {
                 // Twelve teams make three groups of four, hence 6 matches.
                 w.geral.gruposelecao(t / 4 + 1, t % 4 + 1) = t;
                 w.times[t].natorneio = 1;
             }
         },
         6, [](const World& w) { EXPECT_EQ(w.geral.fasetorneio, 2); }},
        {"eurocopa quarter-finals", 9, 8,
         [](World& w) {
             w.geral.fasetorneio = 4;
             w.geral.sede = 1;
             for (int k = 1; k <= 4; ++k) {
                 w.chavesselecoes[k].time1 = 2 * k - 2;
                 w.chavesselecoes[k].time2 = 2 * k - 1;
             }
             for (int t = 0; t < 8; ++t) w.times[t].natorneio = 1;
         },
         4,
         [](const World& w) {
             EXPECT_EQ(w.geral.fasetorneio, 5);
             // natorneio is summed as 0 or 1: of the eight teams, the four losers must have been
             // cleared.
             int vivos = 0;
             for (int t = 0; t < 8; ++t) vivos += w.times[t].natorneio;
             EXPECT_EQ(vivos, 4);
             EXPECT_GE(w.chavesselecoes[5].time1, 0);
             EXPECT_FALSE(w.chavesselecoes[1].resultado.utf8().empty());
         }},
        {"super cup first legs", 10, 4,
         [&](World& w) {
             // Two ties in batches 3 and 29, with home advantage swapped a week later. Only the
             // first legs are due, so no title may exist yet.
             addjogo(w, 0, 1, 1, 10, 3, -1, -1, hoje);
             addjogo(w, 1, 0, 2, 10, 3, -1, -1, hoje + 7);
             addjogo(w, 2, 3, 1, 10, 29, -1, -1, hoje);
             addjogo(w, 3, 2, 2, 10, 29, -1, -1, hoje + 7);
         },
         2, [](const World& w) { EXPECT_TRUE(w.titulos.empty()); }},
    };
    for (const Dia& d : dias) {
        World w;
        criamundo(w, d.clubes, d.tipo);
        d.prepara(w);
        // These two calls come after prepara because its fixtures, brackets and human clubs are
        // what they work on.
        primeirolote(w);
        escalacoesautomaticas(w);
        // Taken before the day is played, so the loop below covers only the fixtures prepared for
        // it, not rows added while it runs.
        const size_t antes = w.partidas.size();
        EXPECT_EQ(jogarodada(w), d.jogos) << d.nome;
        EXPECT_EQ(w.rodadaatual->passo, static_cast<int>(PassoRodada::fim)) << d.nome;
        EXPECT_EQ(static_cast<int>(w.sumulas.size()), d.jogos) << d.nome;
        for (size_t f = 0; f < antes; ++f) {
            const partida_& p = w.partidas[f];
            // Checks both ways: today's fixtures must be played, and later ones, such as the super
            // cup's second legs, must not. The exception is batch 1 of the national cup day, the
            // skipped country: fixtures 0 and 1 are played, 2 and 3 are not.
            const bool devejogar = p.data == hoje && !(d.tipo == 2 && p.lote == 1);
            EXPECT_EQ(p.jogado != 0, devejogar) << d.nome << ", fixture " << f;
        }
        d.confere(w);
    }
}

}  // namespace
