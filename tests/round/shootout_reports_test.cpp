// Knockouts decided on penalties after the batch's reports are written (the
// Club World Cup, the national-team tournaments, the super cup): the report
// of the match carries the shoot-out, and nothing else of the career changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/round_state_record.h"
#include "shell/save_file.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// Club World Cup quarter-finals: 0 v 1 level at 1-1, 2 beats 3. The
// shoot-out draws 4 against 7: club 1 wins 7 to 6.
void mundial(World& w) {
    VisaoNula v;
    criamundo(w, 4, 5);
    w.geral.fasemundial = 1;
    for (int k = 1; k <= 6; ++k) w.chavesmundial[k] = {};
    w.chavesmundial[1].time1 = 0;
    w.chavesmundial[1].time2 = 1;
    w.chavesmundial[2].time1 = 2;
    w.chavesmundial[2].time2 = 3;
    for (int t = 0; t < 4; ++t) w.times[t].nomundial = 1;
    escalatodos(w);
    criarodada(w, v);
    w.jogosrodada[1].gols1 = w.jogosrodada[1].gols2 = 1;
    w.jogosrodada[2].gols1 = 2;
}

// Copa América final day, both matches level: the final (0 v 1, 1-1) goes
// to the first side 5 to 4 (equal draws), the third-place match (2 v 3,
// 0-0) to the second side 9 to 8.
void copaamerica(World& w) {
    VisaoNula v;
    criamundo(w, 4, 8);
    w.geral.fasetorneio = 6;
    w.geral.sede = 1;
    for (int t = 0; t < 4; ++t) w.times[t].natorneio = 1;
    w.chavesselecoes[7].time1 = 0;
    w.chavesselecoes[7].time2 = 1;
    w.chavesselecoes[8].time1 = 2;
    w.chavesselecoes[8].time2 = 3;
    escalatodos(w);
    criarodada(w, v);
    w.jogosrodada[1].gols1 = w.jogosrodada[1].gols2 = 1;
}

// Super cup second legs, both ties level on everything. Batch 3 (0 v 1
// first, today 1 v 0) draws 3 against 7: the tie's second club, 1, wins 7
// to 6, kept in the order of the tie although club 1 is at home today.
// Batch 29 (2 v 3, today 3 v 2) draws 5 and 5: the first club wins 5 to 4.
void recopa(World& w) {
    VisaoNula v;
    criamundo(w, 4, 10);
    const double d = w.calendario[kDia].data;
    addjogo(w, 0, 1, 1, 10, 3, -1, -1, d - 7);
    addjogo(w, 1, 0, 2, 10, 3, -1, -1, d);
    addjogo(w, 2, 3, 1, 10, 29, -1, -1, d - 7);
    addjogo(w, 3, 2, 2, 10, 29, -1, -1, d);
    w.partidas[0].jogado = w.partidas[2].jogado = 1;
    w.partidas[0].gols1 = w.partidas[0].gols2 = 1;
    escalatodos(w);
    criarodada(w, v);
    w.jogosrodada[1].gols1 = w.jogosrodada[1].gols2 = 1;
}

struct Disputa {
    int jogo;          // today's slot
    int time1;         // the slot's home club
    int gols1, gols2;  // shoot-out goals of the first and second club of the tie
};

struct Caso {
    const char* nome;
    std::function<void(World&)> monta;
    // The shoot-outs' draws (n, value), the batch's last draws.
    std::vector<std::pair<int, int>> sorteios;
    int numjogos;
    std::vector<Disputa> disputas;
    // The shoot-out as the bracket or the fixture keeps it, for each disputa,
    // and what it must read.
    std::function<std::string(const World&, int)> chave;
    std::vector<std::string> nachave;
};

std::string placarp(int a, int b) { return std::to_string(a) + "x" + std::to_string(b); }

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"Mundial",
         mundial,
         {{7, 1}, {7, 4}},
         2,
         {{1, 0, 6, 7}},
         [](const World& w, int) {
             const chave_& k = w.chavesmundial[1];
             return "vencedor " + std::to_string(k.vencedor);
         },
         {"vencedor 1"}},
        {"CopaAmerica",
         copaamerica,
         {{7, 2}, {7, 2}, {7, 0}, {7, 6}},
         2,
         {{1, 0, 5, 4}, {2, 2, 8, 9}},
         [](const World& w, int i) { return w.chavesselecoes[7 + i].resultado.utf8(); },
         {"1x1;P:5x4", "0x0;P:8x9"}},
        {"Recopa",
         recopa,
         {{8, 2}, {8, 6}, {8, 4}, {8, 4}},
         2,
         {{1, 1, 6, 7}, {2, 3, 5, 4}},
         [](const World& w, int i) {
             const partida_& ida = w.partidas[i == 0 ? 0 : 2];
             return placarp(ida.golspenaltis[0], ida.golspenaltis[1]);
         },
         {"6x7", "5x4"}},
    };
    return c;
}

// The screen redraws once the reports are written, before the shoot-outs:
// there the view seeds the generator with the case's shoot-out draws (the
// reports' player ratings draw a number of times that depends on the seed).
// With `esquece` it also drops the map from slots to reports, which leaves
// the reports as the rules' order writes them, without the shoot-outs.
struct VisaoDisputas : VisaoRodada {
    uint32_t semente = 0;
    bool semeada = false;
    bool esquece = false;
    void atualiza(World& w) override {
        if (semeada) return;
        semeada = true;
        w.rng.randseed = semente;
        if (esquece) w.rodadaatual->sumulasjogos.clear();
    }
};

TEST(SumulaDisputa, LateShootOutsReachTheReportsOfTheirMatches) {
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        World w;
        VisaoDisputas v;
        v.semente = sementepara(caso.sorteios);
        caso.monta(w);
        const size_t antes = w.sumulas.size();
        fimrodada(w, v);
        ASSERT_EQ(w.sumulas.size(), antes + caso.numjogos);
        for (int j = 1; j <= caso.numjogos; ++j) {
            const sumula_& su = w.sumulas[antes + j - 1];
            const jogos& s = w.jogosrodada[j];
            ASSERT_EQ(su.time1, s.time1);
            EXPECT_EQ(su.penaltis, s.pordisputa) << j;
            EXPECT_EQ(su.golspenaltis[0], s.golsdisputa[0]) << j;
            EXPECT_EQ(su.golspenaltis[1], s.golsdisputa[1]) << j;
        }
        for (size_t i = 0; i < caso.disputas.size(); ++i) {
            const Disputa& d = caso.disputas[i];
            const sumula_& su = w.sumulas[antes + d.jogo - 1];
            EXPECT_EQ(su.time1, d.time1);
            EXPECT_TRUE(su.penaltis) << i;
            EXPECT_EQ(placarp(su.golspenaltis[0], su.golspenaltis[1]), placarp(d.gols1, d.gols2))
                << i;
            EXPECT_EQ(caso.chave(w, static_cast<int>(i)), caso.nachave[i]) << i;
        }
        // A match won in normal time keeps a report without a shoot-out.
        if (caso.disputas.size() == 1) {
            const sumula_& su = w.sumulas[antes + 1];
            EXPECT_FALSE(su.penaltis);
            EXPECT_EQ(su.golspenaltis[0], 0);
            EXPECT_EQ(su.golspenaltis[1], 0);
        }
    }
}

// Without the map the reports stay as the rules' order wrote them: the
// career must differ from that one only in the reports' shoot-out fields,
// with the same draws.
TEST(SumulaDisputa, TheShootOutInTheReportIsTheCareersOnlyChange) {
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        World com, sem;
        caso.monta(com);
        caso.monta(sem);
        VisaoDisputas v, semsumulas;
        v.semente = semsumulas.semente = sementepara(caso.sorteios);
        semsumulas.esquece = true;
        fimrodada(com, v);
        fimrodada(sem, semsumulas);
        EXPECT_EQ(com.rng.randseed, sem.rng.randseed);
        ASSERT_EQ(com.sumulas.size(), sem.sumulas.size());
        const std::vector<uint8_t> bytessem = gravajogo(sem);
        EXPECT_NE(gravajogo(com), bytessem);
        for (const Disputa& d : caso.disputas) {
            sumula_& su = com.sumulas[com.sumulas.size() - caso.numjogos + d.jogo - 1];
            const sumula_& antiga = sem.sumulas[sem.sumulas.size() - caso.numjogos + d.jogo - 1];
            EXPECT_FALSE(antiga.penaltis);
            su.penaltis = antiga.penaltis;
            su.golspenaltis[0] = antiga.golspenaltis[0];
            su.golspenaltis[1] = antiga.golspenaltis[1];
        }
        EXPECT_EQ(gravajogo(com), bytessem);
    }
}

// A slot map left from an earlier batch never writes into another match's
// report: the Club World Cup day ends without a report of its own.
TEST(SumulaDisputa, AStaleSlotMapTouchesNoOtherReport) {
    World w;
    VisaoNula v;
    mundial(w);
    sumula_ outra{};
    outra.time1 = 2;  // a report of an earlier day, 2 v 3
    outra.time2 = 3;
    w.sumulas.push_back(outra);
    w.rodadaatual->sumulasjogos = {-1, 0, 0};
    fimmundial(w, v);
    ASSERT_TRUE(w.jogosrodada[1].pordisputa);
    EXPECT_FALSE(w.sumulas[0].penaltis);
    EXPECT_EQ(w.sumulas[0].golspenaltis[0], 0);
}

}  // namespace
