// The honours archives: title rows and their managers, prestige and
// reputation, champions rows, placings and the lookups.
#include "career/archives.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "season/services.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/match_report_record.h"
#include "shell/placing_record.h"
#include "shell/scorer_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace {

using vzc::mundo;
using vzc::novotime;

// Each row is checked in a single call. The rows show that the two lower thresholds are strict and
// the upper three inclusive: 10 and 100 points stay at levels 0 and 1, while 1000, 10000 and
// 100000 already give 3, 4 and 5. The level is raised from the new total, so a club at level 0
// with 90 points goes to 100 and level 1.
TEST(Prestigio, ThresholdsOfTheReputationLevels) {
    struct Caso {
        int prestigio, reputacao;  // before a first-level state title (+10)
        int tipo, colocacao;
        int prestigiodepois, reputacaodepois;
    };
    const Caso casos[] = {
        {1, 0, 3, 1, 11, 1},          // 11 points: level 1
        {0, 0, 3, 1, 10, 0},          // exactly 10: still 0
        {91, 1, 3, 1, 101, 2},        // 101: level 2
        {90, 0, 3, 1, 100, 1},        // exactly 100: level 1
        {990, 2, 3, 1, 1000, 3},      // exactly 1000: level 3
        {0, 3, 3, 2, 5, 3},           // never falls
        {70000, 5, 5, 1, 70000, 5},   // reputation 5 gains nothing
        {60000, 4, 5, 1, 100000, 5},  // a club world cup reaches the top level
        {9000, 3, 4, 2, 10000, 4},    // continental runner-up
        {0, 0, 7, 1, 0, 0},           // a World Cup gives no prestige
    };
    for (const Caso& c : casos) {
        // A new world for each row keeps points and levels from carrying over into the next case.
        // The club is the first one added, hence row 0 below.
        auto w = mundo();
        const int t = novotime(*w, "Alvorada");
        w->times[0].prestigio = c.prestigio;
        w->times[0].reputacao = c.reputacao;
        vz::addprestigio(*w, t, c.tipo, c.colocacao);
        EXPECT_EQ(w->times[0].prestigio, c.prestigiodepois) << c.prestigio << " " << c.tipo;
        EXPECT_EQ(w->times[0].reputacao, c.reputacaodepois) << c.prestigio << " " << c.tipo;
    }
}

TEST(Titulos, RowsManagersAndPrestigeByKind) {
    // The 4 is the current season, which addtitulo stamps on its rows without being passed it.
    auto w = mundo(4);
    const int liga1 = vzc::novocampeonato(*w, 1, 29, 1);
    const int liga2 = vzc::novocampeonato(*w, 1, 29, 2);
    const int estadual = vzc::novocampeonato(*w, 3, 7, 1);
    const int copa = vzc::novocampeonato(*w, 7, -1, -1);
    const int a = novotime(*w, "Alvorada"), b = novotime(*w, "Barreiro");
    const int selecao = novotime(*w, "Brasil");
    // No manager rows are created here: the number is copied into the title row as it stands, so 3
    // and -1 are enough to tell the two clubs apart.
    w->times[a].tecnico = 3;
    w->times[b].tecnico = -1;
    w->times[selecao].estado = 6;  // its selecoes row

    // A league title fills the country and division arguments, a state title the state and level
    // pair after them; the unused pair is -1. The last argument is the placing, 1 for champion and
    // 2 for runner-up.
    vz::addtitulo(*w, 1, a, 29, 2, -1, -1, 1);  // a second-division title: no prestige
    EXPECT_EQ(w->times[a].prestigio, 0);
    vz::addtitulo(*w, 1, a, 29, 1, -1, -1, 1);
    vz::addtitulo(*w, 1, b, 29, 1, -1, -1, 2);
    // A first-division title is worth 500 and second place 90. The state results then add 10 and
    // 5, which gives the 510 and 95 checked further down.
    EXPECT_EQ(w->times[a].prestigio, 500);
    EXPECT_EQ(w->times[b].prestigio, 90);
    vz::addtitulo(*w, 3, a, -1, -1, 7, 1, 1);  // first-level state title
    vz::addtitulo(*w, 3, b, -1, -1, 7, 1, 2);
    EXPECT_EQ(w->times[a].prestigio, 510);
    EXPECT_EQ(w->times[b].prestigio, 95);
    vz::addtitulo(*w, 3, b, -1, -1, 7, 2, 1);  // a lower state level: no prestige
    EXPECT_EQ(w->times[b].prestigio, 95);
    vz::addtitulo(*w, 7, selecao, -1, -1, -1, -1, 1);

    // All seven calls leave a row, including the runner-up ones and those that gave no prestige,
    // so the indexes below follow the order of the calls.
    ASSERT_EQ(w->titulos.size(), 7u);
    const vz::titulo_& t0 = w->titulos[0];
    EXPECT_EQ(t0.temporada, 4);
    EXPECT_EQ(t0.campeonato, liga2);
    EXPECT_EQ(t0.time, a);
    EXPECT_EQ(t0.colocacao, 1);
    EXPECT_EQ(t0.tecnico, 3);
    EXPECT_EQ(w->titulos[1].campeonato, liga1);
    EXPECT_EQ(w->titulos[2].tecnico, -1);
    EXPECT_EQ(w->titulos[3].campeonato, estadual);
    EXPECT_EQ(w->titulos[5].campeonato, 0);  // level 2 is not in the list
    // A national team without a manager stores 50000 plus its national-team row.
    EXPECT_EQ(w->titulos[6].campeonato, copa);
    // estado was set to 6, hence 50000 + 6. Club b had no manager either, but as a club it kept
    // the plain -1 in row 2.
    EXPECT_EQ(w->titulos[6].tecnico, 50006);
}

TEST(Titulos, LookupsReadTheRightRow) {
    auto w = mundo(2);
    vzc::novocampeonato(*w, 1, 29, 1);
    const int copa = vzc::novocampeonato(*w, 2, 29, -1);
    const int a = novotime(*w, "Alvorada"), b = novotime(*w, "Barreiro"),
              c = novotime(*w, "Cascalho");
    w->times[a].tecnico = 0;
    w->times[c].tecnico = 1;
    vz::addtitulo(*w, 1, a, 29, 1, -1, -1, 1);
    vz::addtitulo(*w, 1, b, 29, 1, -1, -1, 2);
    // Title rows take their season from the world, so moving it on from 2 to 3 files the next two
    // calls under the new season.
    w->geral.temporada = 3;
    vz::addtitulo(*w, 1, c, 29, 1, -1, -1, 1);
    vz::addtitulo(*w, 1, a, 29, 1, -1, -1, 2);

    // The arguments are country, placing, season, kind and division. Clubs a and c win seasons 2
    // and 3, and a is also second in season 3, so a lookup that ignored season or placing would
    // return the wrong club.
    EXPECT_EQ(vz::achacolocado(*w, 29, 1, 2, 1, 1), a);
    EXPECT_EQ(vz::achacolocado(*w, 29, 2, 2, 1, 1), b);
    EXPECT_EQ(vz::achacolocado(*w, 29, 2, 3, 1, 1), a);
    EXPECT_EQ(vz::achacolocado(*w, 29, 3, 3, 1, 1), -1);
    EXPECT_EQ(vz::achacolocado(*w, 29, 1, 3, 1, 2), -1);  // no second division in the list
    // Both seasons have a champion for country 29; the later one, c in season 3, is the answer.
    EXPECT_EQ(vz::ultimocampeao(*w, 29), c);
    EXPECT_EQ(vz::ultimocampeao(*w, 97), -1);
    // The season's champion service reads the same archive.
    vz::restauraservicostemporada();
    // This lookup takes kind, country and season, with no division. The cup of kind 2 has a
    // championship row but no title was added for it, so it answers -1.
    EXPECT_EQ(vz::achacampeao(*w, 1, 29, 2), a);
    EXPECT_EQ(vz::achacampeao(*w, 1, 29, 3), c);
    EXPECT_EQ(vz::achacampeao(*w, 2, 29, 3), -1);

    // The manager is passed in as the fourth argument instead of being read from the club, which
    // is why b can come back with 7 below.
    vz::addcampeao(*w, 1, c, 1, 1, 1, 29);
    vz::addcampeao(*w, 2, a, 0, -1, 1, 29);
    w->loteatual = 2;
    vz::addcampeao(*w, 4, b, 7, -1, 1, 29);  // the continental block is stored
    // With loteatual at 2 the row of kind 4 holds 2 where the call passed country 29, so its
    // lookup must ask for 2 as well.
    EXPECT_EQ(w->campeoes[2].pais, 2);
    EXPECT_EQ(vz::tecnicocampeao(*w, 29, 1, 3, 1, 1), 1);
    EXPECT_EQ(vz::tecnicocampeao(*w, 29, 1, 3, 2, -1), 0);
    EXPECT_EQ(vz::tecnicocampeao(*w, 2, 1, 3, 4, -1), 7);
    // The three champions rows were added in season 3, so season 2 finds nothing even though title
    // rows exist for it.
    EXPECT_EQ(vz::tecnicocampeao(*w, 29, 1, 2, 1, 1), -1);

    vz::addartilheiro(*w, copa, a, 5, 9);
    vz::addartilheiro(*w, copa, b, 6, 9);
    // The two scorers are level on 9 goals and both keep a row; the lookup settles on the first
    // one added.
    EXPECT_EQ(vz::achaartilheiro(*w, copa, 3), 0);
    EXPECT_EQ(vz::achaartilheiro(*w, copa, 2), -1);
    EXPECT_EQ(w->artilheiros[1].jogador, 6);
    EXPECT_EQ(w->artilheiros[1].gols, 9);

    // The call gives the placing (5) before the kind (2), and the season comes from the world.
    // Swapping the two numbers would still compile, so the fields are checked one by one.
    vz::addcolocacao(*w, b, 5, 2, -1);
    ASSERT_EQ(w->colocacoes.size(), 1u);
    EXPECT_EQ(w->colocacoes[0].time, b);
    EXPECT_EQ(w->colocacoes[0].temporada, 3);
    EXPECT_EQ(w->colocacoes[0].tipo, 2);
    EXPECT_EQ(w->colocacoes[0].colocacao, 5);
    EXPECT_EQ(w->colocacoes[0].divisao, -1);
}

TEST(Sumulas, FoundByKindRoundAndClubOrByFixture) {
    auto w = mundo();
    auto sumula = [&](int t1, int t2, int tipo, int rodada, double data) {
        vz::sumula_ s{};
        s.time1 = t1;
        s.time2 = t2;
        s.tipo = tipo;
        s.rodada = rodada;
        s.data = data;
        w->sumulas.push_back(s);
    };
    sumula(1, 2, 1, 1, 100);
    sumula(3, 4, 1, 1, 100);
    sumula(4, 1, 1, 2, 107);
    sumula(4, 1, 7, 4, 120);
    // The arguments are kind, round and club, and the answer is the row of the report. The club
    // may be on either side: 4 is the away club in row 1, as 1 is in row 2.
    EXPECT_EQ(vz::achasumula(*w, 1, 1, 4), 1);
    EXPECT_EQ(vz::achasumula(*w, 1, 2, 1), 2);
    EXPECT_EQ(vz::achasumula(*w, 7, 4, 4), 3);
    EXPECT_EQ(vz::achasumula(*w, 1, 3, 1), -1);

    // The away club, kind and round stay at zero and the report is still found, so the home club
    // and the date are what ties a fixture to its report. The second fixture has the same date but
    // home club 2, which matches no report.
    vz::partida_ p{};
    p.time1 = 4;
    p.data = 107;
    w->partidas.push_back(p);
    p.time1 = 2;
    w->partidas.push_back(p);
    EXPECT_EQ(vz::achasumulapartida(*w, 0), 2);
    EXPECT_EQ(vz::achasumulapartida(*w, 1), -1);
    // Fixture rows just past the end and below zero answer -1 instead of being read.
    EXPECT_EQ(vz::achasumulapartida(*w, 2), -1);
    EXPECT_EQ(vz::achasumulapartida(*w, -1), -1);
}

}  // namespace
