// Player values, salary demands, wage bills, squad counts, contract dates,
// the squad sort key and the computer clubs' surplus list.
#include <gtest/gtest.h>

#include "club/values.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/player_record.h"
#include "shell/sale_listing_record.h"
#include "shell/save_file.h"
#include "shell/world.h"
#include "tests/club/small_world.h"
#include "tests/support/scripted_random.h"

using namespace vz;
using namespace vzclube;

namespace {

// Tests of the club module's money and squad rules, each on a small world built through Mundo: add
// clubs, add players to them, overwrite the fields that matter, call one function, then read the
// result. The pricing functions return their figure, while the wage, squad, contract and surplus
// functions write into the club or player rows, so those tests inspect the world afterwards. Clubs
// and players are handled by index, with -1 for no club. The surplus tests also depend on the
// world's random seed, which they set just before the call.
struct CasoValor {
    const char* nome;
    int pais, nivel, idade, forca;
    bool idolo, titular;
    int gols, temporada;
    int32_t esperado;
};

TEST(Valorpasse, TableOfCases) {
    const CasoValor casos[] = {
        // The worked example: 366 + 73 (starter) + 20 x 7 (age 25) = 579; x 4 x 70^2.
        {"brazilian starter", 29, 10, 25, 70, false, true, 0, 1, 11348400},
        // European level 22 idol: 750 x 3, + 15 x 4 (age 28) = 2310; x 4 x 80^2.
        {"big european idol", 3, 22, 28, 80, true, false, 0, 1, 59136000},
        // Level 21 idol: 750 x 2 = 1500, + 28 x 7 (a European 25-year-old) = 1696.
        {"level 21 idol", 3, 21, 25, 50, true, false, 0, 1, 1696 * 4 * 2500},
        // Idol elsewhere: 366 + 220 = 586; starter + 117 = 703; age 19: + 27 x 13.
        {"south american idol", 29, 10, 19, 40, true, true, 0, 1, (703 + 351) * 4 * 1600},
        // Level 20: 600; level 18: 500; level 12: 400; age 33: + 50 x 2.
        {"level 20", 3, 20, 33, 10, false, false, 0, 1, 700 * 400},
        {"level 18", 3, 18, 32, 10, false, false, 0, 1, 650 * 400},
        {"level 12", 3, 12, 31, 10, false, false, 0, 1, 415 * 400},
        // Asia (0) and Africa (1): 326; North America (6) and Oceania (14): 300.
        {"asia", 0, 10, 30, 10, false, false, 0, 1, 356 * 400},
        {"africa", 1, 10, 30, 10, false, false, 0, 1, 356 * 400},
        {"north america", 6, 10, 30, 10, false, false, 0, 1, 330 * 400},
        {"oceania", 14, 10, 30, 10, false, false, 0, 1, 330 * 400},
        // An old player at a weak club: the base falls below 0 and becomes 100.
        {"age 40", 1, 10, 40, 30, false, false, 0, 1, 100 * 4 * 900},
        // age 35: 366 - 200 = 166.
        {"age 35", 29, 10, 35, 10, false, false, 0, 1, 166 * 400},
        // 50 goals in 2 seasons: 25 a season, + 25 %.
        {"goal bonus", 29, 10, 25, 70, false, true, 50, 2, 11348400 + 2837100},
        // 1 goal in 3 seasons rounds to 0: no bonus; 5 in 2 rounds 2.5 to 2.
        {"no bonus", 29, 10, 25, 70, false, true, 1, 3, 11348400},
        {"halves to even", 29, 10, 25, 70, false, true, 5, 2, 11348400 + 226968},
        // The bonus stops at 100 %.
        {"bonus capped", 29, 10, 25, 70, false, true, 900, 3, 2 * 11348400},
    };
    // Each row gets a fresh world, so the season number, club and player of one case cannot leak
    // into the next.
    for (const CasoValor& c : casos) {
        Mundo m;
        m.w.geral.temporada = c.temporada;
        const int t = m.clube(c.pais, 1, c.nivel);
        const int p = m.jogador(t, 3, c.forca, c.idade);
        m.j(p).idolo = c.idolo;
        // Only 1 earns the starter's addition. The value 2 prices like a reserve: the age 35 row
        // expects 366 - 200 = 166 with no 73 added.
        m.j(p).titular = c.titular ? 1 : 2;
        m.j(p).carreiragols = c.gols;
        EXPECT_EQ(valorpasse(m.w, p), c.esperado) << c.nome;
    }
}

// With no club there is no country or level to read, so the base must come from a default.
// Strength 10 gives the factor 4 x 10^2 = 400.
TEST(Valorpasse, PlayerWithoutClubIsValuedAsInEurope) {
    Mundo m;
    const int p = m.jogador(-1, 3, 10, 30);
    EXPECT_EQ(valorpasse(m.w, p), 396 * 400);  // 366 + 15 x 2
}

// One salary case. The expected figure is strength times a rate, then a fixed addition for an idol
// or a deduction for age: 10 x 600 + 2500 = 8500 for the idol, 10 x 600 - 900 = 5100 at age 35.
struct CasoSalario {
    const char* nome;
    int pais, divisao, nivel, posicao, forca, idade;
    bool idolo;
    int64_t caixa;
    int32_t esperado;
};

// The cash limits are strict. One unit above 20 million lifts the rate from 650 to 700, exactly 20
// million stays at 650, and a club without cash pays 600. A level of 21 gives the same 650 as cash
// above 10 million. The last row would fall under the minimum, so it returns 500.
TEST(Pedidosalario, TableOfCases) {
    const CasoSalario casos[] = {
        {"brazil div 1 midfielder", 29, 1, 10, 3, 50, 25, false, 0, 50 * 600},
        {"england div 1 forward", 97, 1, 10, 4, 50, 25, false, 0, 50 * 800},
        {"france div 2 goalkeeper", 72, 2, 10, 0, 50, 25, false, 0, 50 * 480},
        {"italy div 3 full-back", 104, 3, 10, 1, 50, 25, false, 0, 50 * 470},
        {"big league div 5", 65, 5, 10, 3, 10, 25, false, 0, 10 * 450},
        {"big league no division", 3, 0, 10, 3, 10, 25, false, 0, 10 * 450},
        {"other div 4 centre-back", 29, 4, 10, 2, 20, 25, false, 0, 20 * 360},
        {"other div 2", 29, 2, 10, 3, 20, 25, false, 0, 20 * 500},
        {"other div 3", 29, 3, 10, 3, 20, 25, false, 0, 20 * 450},
        {"rich club", 29, 1, 10, 3, 10, 25, false, 20000001, 10 * 700},
        {"cash exactly 20 million", 29, 1, 10, 3, 10, 25, false, 20000000, 10 * 650},
        {"cash above 10 million", 29, 1, 10, 3, 10, 25, false, 10000001, 10 * 650},
        {"level above 20", 29, 1, 21, 3, 10, 25, false, 0, 10 * 650},
        {"idol", 29, 1, 10, 3, 10, 25, true, 0, 10 * 600 + 2500},
        {"age 35", 29, 1, 10, 3, 10, 35, false, 0, 10 * 600 - 900},
        {"floor of 500", 29, 1, 10, 3, 1, 40, false, 0, 500},
    };
    for (const CasoSalario& c : casos) {
        Mundo m;
        // The fourth argument marks a human club, the fifth is its cash.
        const int t = m.clube(c.pais, c.divisao, c.nivel, false, c.caixa);
        const int p = m.jogador(t, c.posicao, c.forca, c.idade);
        m.j(p).idolo = c.idolo;
        EXPECT_EQ(pedidosalario(m.w, p), c.esperado) << c.nome;
    }
}

// Salaries are stored in ten-thousandths, the wage bill in whole units. Halves round to even for
// each player: 1.5, 2.5 and 3.4999 give 2 + 2 + 3 = 7, where cutting off would give 6 and rounding
// halves up 8.
TEST(Somasalarios, RoundsEachSalaryAndCountsCalledUpPlayersForTheirClub) {
    Mundo m;
    const int a = m.clube();
    const int b = m.clube();
    const int p1 = m.jogador(a);
    const int p2 = m.jogador(a);
    const int p3 = m.jogador(a);
    m.j(p1).salario = 15000;  // 1.5 -> 2
    m.j(p2).salario = 25000;  // 2.5 -> 2
    m.j(p3).salario = 34999;  // 3.4999 -> 3
    m.jogador(b, 3, 50, 25, 700);
    // A national-team row after the clubs; one of a's players is called up.
    const int selecao = m.clube(29, 0);
    // Takes the national team out of the club count, so its row lies past the last club.
    m.w.geral.numtimes -= 1;
    // The player's current team is now the national side. Only the call-up entry, player then home
    // club, still ties his salary to a.
    m.j(p3).time = selecao;
    m.w.convocados.push_back({p3, a});
    somasalarios(m.w, a);
    somasalarios(m.w, b);
    EXPECT_EQ(m.f(a).folha, 2 + 2 + 3);
    // The helper takes the salary in whole units, unlike the raw writes to salario above.
    EXPECT_EQ(m.f(b).folha, 700);
    EXPECT_TRUE(folhascorretas(m.w));
}

TEST(Contaelenco, CountsSquadAndPositionsIncludingBorrowedPlayers) {
    Mundo m;
    const int a = m.clube();
    m.jogadores(a, 0, 2);
    m.jogadores(a, 3, 5);
    const int emprestado = m.jogador(a, 4);
    // 2 marks a player borrowed from elsewhere, who counts in full here; 1 is the loan offer
    // checked in the surplus tests.
    m.j(emprestado).emprestado = 2;
    m.j(m.jogador(a, 1)).contundidoate = m.hoje() + 3;  // injured: counted, not available
    contaelenco(m.w, a);
    EXPECT_EQ(m.t(a).numjogadores, 9);
    // Goalkeepers, full-backs, centre-backs, midfielders, forwards. They add up to 9, and the
    // injured full-back leaves 8 available.
    const int esperado[5] = {2, 1, 0, 5, 1};
    for (int p = 0; p < 5; ++p) EXPECT_EQ(m.t(a).porposicao[p], esperado[p]) << p;
    EXPECT_EQ(m.t(a).disponiveis, 8);
}

TEST(Contratos, WeeksAndMonthsFromToday) {
    Mundo m;
    const int a = m.clube();
    const int p = m.jogador(a);
    // Starts non-zero so that the reset to 0 by the new contract is visible.
    m.j(p).avisocontrato = 2;
    contratosemanas(m.w, 4, p);
    EXPECT_EQ(m.j(p).contratoate, m.hoje() + 28);
    EXPECT_EQ(m.j(p).avisocontrato, 0);

    struct Caso {
        int ano, mes, dia, meses, fimano, fimmes, fimdia;
    };
    // The day is kept where the target month has it and otherwise cut to that month's last day: 31
    // August 2011 plus 6 months gives 29 February 2012, a leap year.
    const Caso casos[] = {
        {2011, 3, 10, 6, 2011, 9, 10},  {2011, 8, 31, 6, 2012, 2, 29},
        {2011, 1, 31, 1, 2011, 2, 28},  {2011, 12, 15, 12, 2012, 12, 15},
        {2011, 7, 31, 24, 2013, 7, 31}, {2011, 10, 31, 12, 2012, 10, 31},
        {2011, 5, 31, 6, 2011, 11, 30},
    };
    // Today is the calendar entry at geral.dia, so overwriting its date moves today without
    // touching the day index.
    for (const Caso& c : casos) {
        m.w.calendario[m.w.geral.dia].data = codificadata(c.ano, c.mes, c.dia);
        m.j(p).avisocontrato = 1;
        contratomeses(m.w, c.meses, p);
        EXPECT_EQ(m.j(p).contratoate, codificadata(c.fimano, c.fimmes, c.fimdia))
            << c.ano << "-" << c.mes << "-" << c.dia << " + " << c.meses;
        EXPECT_EQ(m.j(p).avisocontrato, 0);
    }
}

// Rows are positions, columns are roles. The keys are not unique: a full-back and a midfielder of
// role 2 both get 6.
TEST(Ordemposicao, ByPositionAndRole) {
    Mundo m;
    const int esperado[5][3] = {{0, 0, 0}, {2, 3, 6}, {4, 5, 4}, {7, 8, 6}, {9, 10, 11}};
    const int p = m.jogador(-1);
    for (int pos = 0; pos < 5; ++pos)
        for (int f = 0; f < 3; ++f) {
            m.j(p).posicao = pos;
            m.j(p).funcao = f;
            EXPECT_EQ(ordemposicao(m.w, p), esperado[pos][f]) << pos << "/" << f;
        }
    // A role or position outside the table yields 0, the same key as a goalkeeper. The role goes
    // back to 0 before the position is tested, so each bad value is tried alone.
    m.j(p).funcao = 3;
    EXPECT_EQ(ordemposicao(m.w, p), 0);
    m.j(p).funcao = 0;
    m.j(p).posicao = 5;
    EXPECT_EQ(ordemposicao(m.w, p), 0);
}

// The human club has six full-backs, well over the limit, yet nothing is listed. The computer club
// sits exactly on the limits of 2, 3, 3, 5 and 3 by position.
TEST(Excedentesavenda, HumanClubAndClubsAtTheLimitAreLeftAlone) {
    Mundo m;
    const int humano = m.clube(29, 1, 10, true);
    const int computador = m.clube();
    m.jogadores(humano, 1, 6);
    m.jogadores(computador, 0, 2);
    m.jogadores(computador, 1, 3);
    m.jogadores(computador, 2, 3);
    m.jogadores(computador, 3, 5);
    m.jogadores(computador, 4, 3);
    m.acerta();
    // An unchanged seed shows that the human club is left before a random number is drawn, which
    // keeps later draws the same.
    const uint32_t semente = m.w.rng.randseed = 77;
    excedentesavenda(m.w, humano);
    EXPECT_EQ(m.w.rng.randseed, semente);
    excedentesavenda(m.w, computador);
    for (size_t p = 1; p < m.w.jogadores.size(); ++p) {
        EXPECT_EQ(m.w.jogadores[p].avenda, 0) << p;
        EXPECT_EQ(m.w.jogadores[p].emprestado, 0) << p;
    }
}

// Three positions are one over their limit: 3 goalkeepers, 4 full-backs and 6 midfielders. With
// one eligible player in each, the shuffle cannot change who is listed.
TEST(Excedentesavenda, ListsOneNonIdolReservePerOverfilledPosition) {
    Mundo m;
    const int c = m.clube();
    const auto goleiros = m.jogadores(c, 0, 3, 30);
    const auto laterais = m.jogadores(c, 1, 4, 30);
    const auto meias = m.jogadores(c, 3, 6, 30);
    // Starters and idols are never listed; the one reserve left must be.
    for (int i = 0; i < 2; ++i) m.j(goleiros[i]).titular = 1;
    for (int i = 0; i < 3; ++i) m.j(laterais[i]).idolo = 1;
    // 2 protects from listing just as 1 does, though it adds nothing to the player's value.
    for (int i = 0; i < 5; ++i) m.j(meias[i]).titular = 2;
    m.j(goleiros[2]).passe = paraMoeda(123000);
    m.acerta();
    m.w.rng.randseed = 2024;
    excedentesavenda(m.w, c);
    EXPECT_EQ(m.j(goleiros[2]).avenda, 1);
    EXPECT_EQ(m.j(goleiros[2]).precovenda, paraMoeda(123000));
    EXPECT_EQ(m.j(goleiros[2]).emprestado, 0);  // goalkeepers are never lent
    // The loan flag is not checked for these two, since at strength 30 it depends on the draw.
    EXPECT_EQ(m.j(laterais[3]).avenda, 1);
    EXPECT_EQ(m.j(meias[5]).avenda, 1);
    int listados = 0;
    for (size_t p = 1; p < m.w.jogadores.size(); ++p) listados += m.w.jogadores[p].avenda;
    EXPECT_EQ(listados, 3);
    // A load rebuilds the list through the loader's hook.
    const GanchosCarga ganchos{nullptr, listaavenda};
    // The list comes out in player order, so the goalkeeper, created first, is entry 0.
    ganchos.listaavenda(m.w);
    ASSERT_EQ(m.w.jogadoresavenda.size(), 3u);
    EXPECT_EQ(m.w.jogadoresavenda[0].jogador, goleiros[2]);
    EXPECT_EQ(m.w.jogadoresavenda[0].time, c);
    EXPECT_EQ(m.w.jogadoresavenda[0].avenda, 1);
}

TEST(Excedentesavenda, LoanOfferFollowsTheDrawAndTheStrengthLimit) {
    // Four forwards: the shuffle draws Random(3) four times (all 0 here, which
    // brings the last one to the front), then the loan draw on 100 must pass 30.
    struct Caso {
        int forca, sorteio;
        bool emprestado;
    };
    // A draw of 31 passes and 30 does not; strength 39 may be lent, while 40 is refused even with
    // a draw of 99.
    const Caso casos[] = {{39, 31, true}, {39, 30, false}, {40, 99, false}};
    for (const Caso& c : casos) {
        Mundo m;
        const int clube = m.clube();
        const auto atacantes = m.jogadores(clube, 4, 4, c.forca);
        m.acerta();
        // Each pair is a range and the value wanted from it, in calling order. Adding, removing or
        // reordering a draw in excedentesavenda makes this seed meaningless.
        m.w.rng.randseed = vzt::sementepara({{3, 0}, {3, 0}, {3, 0}, {3, 0}, {100, c.sorteio}});
        excedentesavenda(m.w, clube);
        EXPECT_EQ(m.j(atacantes[3]).avenda, 1) << c.forca << "/" << c.sorteio;
        EXPECT_EQ(m.j(atacantes[3]).emprestado, c.emprestado ? 1 : 0)
            << c.forca << "/" << c.sorteio;
        // Four forwards are one over the limit, so only one is listed, whether or not he is also
        // offered on loan.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(m.j(atacantes[k]).avenda, 0);
    }
}

}  // namespace
