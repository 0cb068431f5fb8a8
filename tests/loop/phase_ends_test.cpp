// Standings order and the phase ends after a day: league ends, continental
// and World Cup groups, the state phases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "loop/phase_ends.h"
#include "loop/season_summary.h"
#include "season/fixtures.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/manager_record.h"
#include "shell/placing_record.h"
#include "shell/round_state_record.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vzplay {
namespace {

// Sets a club's record in a kind: points, wins, losses, goals for and against.
void ficha(World& w, int t, int tipo, int pontos, int vitorias, int derrotas, int gp, int gc,
           int jogos = 10) {
    time_& c = w.times[static_cast<size_t>(t)];
    c.pontos[tipo] = pontos;
    c.vitorias[tipo] = vitorias;
    c.derrotas[tipo] = derrotas;
    c.golspro[tipo] = gp;
    c.golscontra[tipo] = gc;
    c.disputados[tipo] = jogos;
}

TEST(Classificacao, PointsThenWinsThenGoalDifferenceThenGoalsFor) {
    World w;
    mundo(w, 6, 1);
    ficha(w, 0, 1, 20, 6, 2, 10, 8);
    ficha(w, 1, 1, 21, 5, 0, 5, 5);    // more points
    ficha(w, 2, 1, 20, 7, 4, 9, 9);    // as many points, more wins
    ficha(w, 3, 1, 20, 6, 2, 12, 9);   // as 0 but a better difference
    ficha(w, 4, 1, 20, 6, 2, 13, 11);  // as 0 on difference, more goals for
    ficha(w, 5, 1, 20, 6, 2, 13, 11);  // level with 4 on all four keys
    const int32_t times[6] = {0, 1, 2, 3, 4, 5};
    const std::vector<timesort_> v = tabela(w, times, 6, 1);
    std::vector<int> ordem;
    for (const timesort_& r : v) ordem.push_back(r.time);
    EXPECT_EQ(ordem[0], 1);
    EXPECT_EQ(ordem[1], 2);
    EXPECT_EQ(ordem[2], 3);
    EXPECT_EQ(ordem[5], 0);
    EXPECT_EQ(comparaclassificacao(v[3], v[4]), 0);  // 4 and 5: no further rule
    EXPECT_EQ(v[5].empates, 2);
    EXPECT_EQ(v[5].saldo, 2);
}

// A league of n clubs where club t finished in place t + 1.
void ligafinal(World& w, int n, int formato) {
    mundo(w, n, 1);
    w.geral.formato = formato;
    w.geral.temporada = 2;
    w.campeonatos = {{0, -1, -1}, {1, 29, 1}};
    for (int t = 0; t < n; ++t) ficha(w, t, 1, 100 - 3 * t, 30 - t, t, 50, 20 + t);
    w.rodadaatual->diarodada = w.geral.dia;
}

TEST(FimCampeonato, TablesEveryDayTitlesAndPrizesOnceTheLeagueIsOver) {
    for (int formato : {2, 4}) {
        const int n = formato == 2 ? 20 : 10;
        World w;
        ligafinal(w, n, formato);
        // Shuffle the division's slots: the table puts them in order.
        std::swap(w.paises[0].divisoes[0][0], w.paises[0].divisoes[0][n - 1]);
        const int64_t caixa0 = w.times[0].caixa, caixa1 = w.times[1].caixa;
        fimcampeonato(w);
        for (int t = 0; t < n; ++t) {
            EXPECT_EQ(w.paises[0].classificacaofinal[0][t], t);
            EXPECT_EQ(w.times[static_cast<size_t>(t)].classificacao[1], t + 1);
        }
        EXPECT_TRUE(w.titulos.empty());
        EXPECT_EQ(w.times[0].caixa, caixa0);

        w.ligaencerrada = 1;
        fimcampeonato(w);
        // The champion of a first division of 20 gets 7 000 000, of 10 5 000 000.
        const int64_t premio = formato == 2 ? 7000000 : 5000000;
        EXPECT_EQ(w.times[0].caixa - caixa0, paraMoeda(premio)) << formato;
        EXPECT_EQ(w.financas[0].premios, premio);
        EXPECT_EQ(w.times[1].caixa - caixa1, paraMoeda(3500000));
        ASSERT_EQ(w.titulos.size(), 2u);
        EXPECT_EQ(w.titulos[0].time, 0);
        EXPECT_EQ(w.titulos[1].colocacao, 2);
        EXPECT_EQ(w.colocacoes.size(), static_cast<size_t>(n));
        EXPECT_EQ(w.tecnicos[0].conquistas[1], 1);
        // Placement points for the ten best: 12, 10, 8, 7, ... 1.
        EXPECT_EQ(w.times[0].pontoscolocacao[1], 12);
        EXPECT_EQ(w.times[2].pontoscolocacao[1], 8);
        EXPECT_EQ(w.times[9].pontoscolocacao[1], 1);
        if (formato == 2) {
            EXPECT_EQ(w.times[10].pontoscolocacao[1], 0);
        }
    }
}

TEST(FimCampeonato, LowerDivisionsPayTheirOwnPrizesAndTitles) {
    World w;
    mundo(w, 20, 1, {}, 2);
    w.geral.formato = 4;
    w.campeonatos = {{0, -1, -1}, {1, 29, 1}, {1, 29, 2}};
    for (int t = 0; t < 20; ++t) ficha(w, t, 1, 100 - 3 * (t % 10), 30, 0, 50, 20);
    w.ligaencerrada = 1;
    const int64_t c10 = w.times[10].caixa, c11 = w.times[11].caixa;
    fimcampeonato(w);
    EXPECT_EQ(w.times[10].caixa - c10, paraMoeda(2500000));
    EXPECT_EQ(w.times[11].caixa - c11, paraMoeda(2000000));
    EXPECT_EQ(w.tecnicos[10].conquistasdiv2, 1);
    // Only the first division's clubs earn placement points.
    EXPECT_EQ(w.times[10].pontoscolocacao[1], 0);
}

// The league's end pays what the season summary's prize texts say, in both
// formats, but for the two places where the summary's fixed table says less:
// the first division's champion of format 2 (7 million paid, "5 milhões"
// shown) and the top scorer of a lower division (paid, shown without a
// prize). A club paid nothing has no prize text.
TEST(FimCampeonato, TheSummarysPrizeTextsAndTheMoneyPaid) {
    // "$7 milhões", "$1.5 milhão", "$750 mil" in whole units.
    auto valor = [](const std::string& t) -> int64_t {
        const size_t d = t.rfind('$');
        if (d == std::string::npos) return 0;
        const double n = std::stod(t.substr(d + 1));
        return static_cast<int64_t>(
            n * (t.find(" mil", d) != std::string::npos && t.find(" milh", d) == std::string::npos
                     ? 1000
                     : 1000000) +
            0.5);
    };
    for (int formato : {2, 4}) {
        World w;
        mundo(w, 20, 1, {}, 2);
        w.geral.formato = formato;
        w.campeonatos = {{0, -1, -1}, {1, 29, 1}, {1, 29, 2}};
        for (int t = 0; t < 20; ++t) ficha(w, t, 1, 100 - 3 * (t % 10), 30, 0, 50, 20);
        // Top scorers: of a mid-table club in the first division, of the
        // second division's champion.
        w.estatgols.push_back({elenco(w, 5)[14], 21, 1, 5});
        w.estatgols.push_back({elenco(w, 10)[14], 17, 2, 10});
        w.ligaencerrada = 1;
        std::vector<int64_t> antes;
        for (const time_& c : w.times) antes.push_back(c.caixa);
        fimcampeonato(w);
        std::map<int, int64_t> textos;
        for (const LinhaResumo& l : campeoesnacionais(w, 0, w.geral.temporada))
            if (l.time >= 0) textos[l.time] += valor(l.texto);
        for (int t = 0; t < 20; ++t) {
            const int64_t pago =
                w.times[static_cast<size_t>(t)].caixa - antes[static_cast<size_t>(t)];
            int64_t alem = 0;
            if (formato == 2 && t == 0) alem = 2000000;  // the champion of division 1
            if (t == 10) alem = 1500000;                 // division 2's top scorer
            EXPECT_EQ(paraMoeda(textos[t] + alem), pago) << "club " << t << ", format " << formato;
        }
        EXPECT_EQ(textos[5], 1500000);
        EXPECT_EQ(textos[10], 2500000);
    }
}

// 64 clubs in the two blocks of the first continental cup (club 8g + k is
// place k of group g of block 1; 32 on, block 2), `liga` of them league clubs.
void gruposcontinentais(World& w, int liga) {
    mundo(w, 64, 4);
    w.geral.numtimes = liga;
    w.geral.numextras = 64 - liga;
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 8; ++g)
            for (int k = 0; k < 4; ++k) {
                const int t = 32 * b + 4 * g + k;
                w.geral.gruposcont[b][g][k] = t;
                w.times[static_cast<size_t>(t)].nacont1 = 1;
                ficha(w, t, 4, 12 - 3 * k, 4 - k, k, 10, 5, 6);
            }
    for (int b = 1; b <= 2; ++b)
        for (int i = 0; i < 16; ++i) addjogo(w, -1, -1, 4, 4, b, i % 2 + 1, -1, 0);
}

TEST(GruposContinentais, TheGroupsEndInTheRoundOf16) {
    World w;
    gruposcontinentais(w, 30);
    w.geral.cont1[1] = 4;
    w.geral.cont1[2] = 1;
    fechagruposcontinental(w, 4);
    // Block 1: A1 = 0, A2 = 1, B1 = 4, ... E2 = 17; each winner meets the
    // runner-up of the group four letters on, who plays at home first.
    const int primeiro = achajogo(w, 1, 4, 4);
    ASSERT_GE(primeiro, 0);
    auto par = [&](int k) {
        const partida_& p = w.partidas[static_cast<size_t>(primeiro + k)];
        return std::make_pair(p.time1, p.time2);
    };
    EXPECT_EQ(par(0), std::make_pair(17, 0));    // E2 v A1
    EXPECT_EQ(par(1), std::make_pair(0, 17));    // A1 v E2
    EXPECT_EQ(par(2), std::make_pair(1, 16));    // A2 v E1
    EXPECT_EQ(par(12), std::make_pair(29, 12));  // H2 v D1
    EXPECT_EQ(par(15), std::make_pair(28, 13));  // H1 v D2
    // Third and fourth are out; only league clubs (rows below 30) get a
    // placing: group H's third and fourth (30, 31) and block 2 get none.
    EXPECT_FALSE(w.times[2].nacont1);
    EXPECT_TRUE(w.times[1].nacont1);
    EXPECT_FALSE(w.times[31].nacont1);
    EXPECT_EQ(w.colocacoes.size(), 14u);
    EXPECT_EQ(w.times[3].classificacao[4], 4);
    // A knockout day (round 5) changes nothing.
    const auto antes = w.partidas;
    w.times[2].nacont1 = 1;
    w.geral.cont1[1] = 5;
    fechagruposcontinental(w, 4);
    EXPECT_TRUE(w.times[2].nacont1);
    EXPECT_EQ(w.colocacoes.size(), 14u);
}

TEST(GruposCopa, TheWorldCupGroupsEndInTheRoundOf16) {
    World w;
    mundo(w, 32, 7);
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k) {
            const int t = 4 * g + k;
            w.geral.gruposselecoes[g][k] = t;
            w.times[static_cast<size_t>(t)].natorneio = 1;
            ficha(w, t, 7, 9 - 3 * k, 3 - k, k, 5, 3, 3);
        }
    w.geral.fasetorneio = 3;
    fechagruposcopa(w);
    EXPECT_TRUE(w.times[3].natorneio);  // the groups are still played
    EXPECT_EQ(w.times[3].classificacao[7], 4);
    w.geral.fasetorneio = 4;
    fechagruposcopa(w);
    EXPECT_FALSE(w.times[3].natorneio);
    // (A1, B2), (C1, D2), (B1, A2), (D1, C2), (E1, F2), (G1, H2), (F1, E2), (H1, G2)
    const std::pair<int, int> esperados[8] = {{0, 5},   {8, 13},  {4, 1},   {12, 9},
                                              {16, 21}, {24, 29}, {20, 17}, {28, 25}};
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(w.chavesselecoes[s].time1, esperados[s - 1].first) << s;
        EXPECT_EQ(w.chavesselecoes[s].time2, esperados[s - 1].second) << s;
    }
}

TEST(FimFaseEstadual, TheGroupsEndInTheFinalsAndTheRegionalCandidates) {
    World w;
    mundo(w, 12, 3);
    w.geral.regional = 1;
    // State 25 with two levels of six; club t finished in place t % 6 + 1.
    estadual_& e = w.estaduais[25];
    e.ativo = 1;
    e.numgrupos = 2;
    for (int t = 0; t < 12; ++t) {
        e.grupos[t / 6][t % 6] = t;
        w.times[static_cast<size_t>(t)].noestadual = 1;
        w.times[static_cast<size_t>(t)].divisao = t < 3 ? 1 : 0;
        ficha(w, t, 3, 30 - t % 6, 10 - t % 6, t % 6, 20, 10);
    }
    // Twelve state days in the calendar (today the first): the finals take
    // the 11th and 12th.
    for (int d = 20; d < 32; ++d) {
        w.calendario[d].tipo = 3;
        w.calendario[d].data = w.calendario[20].data + (d - 20);
    }
    w.geral.faseestadual = 6;
    fimfaseestadual(w);
    ASSERT_GE(w.partidas.size(), 2u);
    const partida_& ida = w.partidas[w.partidas.size() - 2];
    const partida_& volta = w.partidas.back();
    EXPECT_EQ(ida.time1, 1);  // the runner-up hosts the first leg
    EXPECT_EQ(ida.time2, 0);
    EXPECT_DOUBLE_EQ(ida.data, w.calendario[30].data);
    EXPECT_EQ(volta.time1, 0);
    EXPECT_EQ(volta.turno, 2);
    EXPECT_DOUBLE_EQ(volta.data, w.calendario[31].data);
    EXPECT_EQ(e.finalistas[0], 0);
    EXPECT_EQ(e.finalistas[1], 1);
    // Places 3 to 6 of level 1 and all of level 2 are out.
    EXPECT_TRUE(w.times[1].noestadual);
    EXPECT_FALSE(w.times[2].noestadual);
    EXPECT_FALSE(w.times[6].noestadual);
    // Candidates of the regional division: the clubs without a national division.
    EXPECT_EQ(w.colocacoesestaduais.size(), 9u);
    EXPECT_EQ(w.colocacoesestaduais[0].time, 3);
    EXPECT_EQ(w.colocacoesestaduais[0].posicao, 4);
    // Placings for places 3 to 6 of level 1 and every club of level 2.
    EXPECT_EQ(w.colocacoes.size(), 10u);
}

}  // namespace
}  // namespace vzplay
