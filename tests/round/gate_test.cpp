// The six gate rules, through the slot completion that stores the crowd and
// the receipts: each case scripts the draws (a seed whose next draws are the
// values asked, or the draws of a fixed seed read off an independent
// generator) and checks the four sectors, the crowd and the receipts.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "shell/club_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/match_record.h"
#include "shell/round_state_record.h"
#include "shell/rounding.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// The draws Random(n_i) a seed gives, in order.
std::vector<int> sorteiosde(uint32_t semente, const std::vector<int>& ns) {
    // A generator of its own keeps the world's state untouched. Each call to Random moves the seed
    // on, so ns must list the ranges in the order the gate code asks for them, including draws
    // whose result is later discarded.
    Gerador g;
    g.randseed = semente;
    std::vector<int> v;
    for (int n : ns) v.push_back(g.Random(n));
    return v;
}

// Rounds through arredonda, the project's own rounding, so that expected crowds are not cut down
// by the integer cast: pct(59, 2000) is 1180.
int pct(int p, int cap) { return static_cast<int>(arredonda(p / 100.0 * cap)); }

// One row of the table. The loop below sets the kind, runs prepara on a fresh world, prepares the
// slot, seeds the generator with semente and passes that same seed to esperado. A row can
// therefore state fixed crowds or work them out from the draws the seed gives.
struct Caso {
    const char* nome;
    int tipo;
    std::function<void(World&)> prepara;  // home club 0, visitor 1
    std::function<uint32_t()> semente;
    std::function<std::array<int, 4>(uint32_t)> esperado;
};

// Neutral starting point: equal levels, different states and round 5, so a case that wants a
// derby, a stronger visitor or the first day has to set it itself. Changing a default here moves
// the expected numbers of the rows that rely on it.
World mundo() {
    World w;
    criamundo(w, 2, 1);
    w.times[0].nivel = w.times[1].nivel = 10;
    w.times[0].estado = 0;
    w.times[1].estado = 1;
    w.geral.rodada = 5;
    return w;
}

// Sectors count from 1 in the club record, so index 0 is left alone; the slot's publicosetor
// counts from 0.
void capacidades(time_& t, int geral, int arq, int cad, int cam) {
    t.capacidade[1] = geral;
    t.capacidade[2] = arq;
    t.capacidade[3] = cad;
    t.capacidade[4] = cam;
}

TEST(Bilheteria, GateRulesFillTheSectorsAndTheReceipts) {
    const std::vector<Caso> casos = {
        {"league, first day of the season", 1,
         [](World& w) { w.geral.rodada = 1, w.geral.turno = 1; },
         [] {
             // The share is 50 plus the draw, in percent: 10 gives 60 % of 5000, 3000; 0 gives 50
             // % of 20000; 29 gives 79 % of 3000, 2370; 5 gives 55 % of 200, 110.
             return sementepara({{30, 10}, {30, 0}, {30, 29}, {30, 5}});
         },
         [](uint32_t) {
             return std::array<int, 4>{3000, 10000, 2370, 110};
         }},
        {"league, a human division-4 club one unit under the reference", 1,
         [](World& w) {
             time_& h = w.times[0];
             h.humano = 1;
             h.divisao = 4;
             h.torcida = 50;
             capacidades(h, 2000, 40000, 500, 100);
             h.ingresso[2] = 19;
         },
         [] {
             // The extra 1999 is drawn before the four sector draws, so it must come first in the
             // list. The sector shares are 40 plus the draw: 59 % of 2000 is 1180, 40 % of 500 is
             // 200 and 40 % of 100 is 40. Only sector 2 had its price changed, and only its crowd
             // gets the 12 %.
             return sementepara({{2000, 1999}, {20, 19}, {20, 19}, {20, 0}, {20, 0}});
         },
         // arquibancada capped at 13000 + 1999; 59 % of it, then 12 % more.
         [](uint32_t) {
             return std::array<int, 4>{1180, 9911, 200, 40};
         }},
        {"league, a Brazilian derby against a stronger visitor", 1,
         [](World& w) {
             w.geral.rodada = 1, w.geral.turno = 1;
             w.times[1].estado = 0;
             w.times[1].nivel = 12;
         },
         [] {
             // With each draw at 0 the base is half the seats, as on the first day above. What
             // exceeds it comes from the fixture: 3594 against 2500, 15525 against 10000 and 1650
             // against 1500, while the last sector stays at 100.
             return sementepara({{30, 0}, {30, 0}, {30, 0}, {30, 0}});
         },
         [](uint32_t) {
             return std::array<int, 4>{3594, 15525, 1650, 100};
         }},
        {"national cup semi-final, a division-3 host against division 1", 2,
         [](World& w) {
             w.geral.formato = 4;
             w.geral.fasecopa = 4;
             w.times[0].divisao = 3;
         },
         [] { return 5u; },
         [](uint32_t) {
             // The four capacities themselves: a full house, with no share left to the seed.
             return std::array<int, 4>{5000, 20000, 3000, 200};
         }},
        {"first continental cup, South American group match of one country", 4,
         [](World& w) {
             w.loteatual = 1;
             w.geral.cont1[1] = 2;
             w.times[0].torcida = 90;
         },
         [] {
             // Here the share is 40 plus a draw below 15: 40 % of 5000 is 2000, 54 % of 20000 is
             // 10800, 47 % of 3000 is 1410 and 43 % of 200 is 86.
             return sementepara({{15, 0}, {15, 14}, {15, 7}, {15, 3}});
         },
         [](uint32_t) {
             return std::array<int, 4>{2000, 10800, 1410, 86};
         }},
        {"second continental cup, European knockout against a foreign club", 6,
         [](World& w) {
             w.loteatual = 2;
             w.geral.cont2[1] = 5;
             w.times[0].torcida = 40;
             w.times[1].pais = 11;
         },
         // B of round 5 is 40, 10 more in Europe.
         [] {
             return sementepara({{15, 1}, {15, 2}, {15, 3}, {15, 4}});
         },
         [](uint32_t) {
             return std::array<int, 4>{2550, 10400, 1590, 108};
         }},
        {"state final", 3, [](World& w) { w.geral.faseestadual = 6; }, [] { return 77u; },
         // Three fills (fans, both clubs in division 1, the final): the last counts.
         [](uint32_t s) {
             // The first eight draws belong to fills that the last one overwrites, yet they still
             // have to be read, or d[8] to d[11] would be the wrong values. A d[8] of 10 means 80
             // % of 5000, 4000 people.
             const auto d = sorteiosde(s, {20, 20, 20, 20, 30, 30, 30, 30, 30, 30, 30, 30});
             return std::array<int, 4>{pct(70 + d[8], 5000), pct(70 + d[9], 20000),
                                       pct(70 + d[10], 3000), pct(70 + d[11], 200)};
         }},
        {"friendly against a foreign club of level 17", 0,
         [](World& w) {
             w.times[0].nivel = 12;
             w.times[1].nivel = 17;
             w.times[1].pais = 11;
             w.times[1].divisao = 0;
         },
         [] { return 1234u; },
         // 70 % to 104 %, never above the stadium.
         [](uint32_t s) {
             // Four draws of the earlier fill come first and are discarded. A draw of 34 asks for
             // 104 %, 5200 in a sector of 5000, which the cap brings back to 5000.
             const auto d = sorteiosde(s, {20, 20, 20, 20, 35, 35, 35, 35});
             const int cap[4] = {5000, 20000, 3000, 200};
             std::array<int, 4> r{};
             for (int k = 0; k < 4; ++k) r[k] = std::min(pct(70 + d[4 + k], cap[k]), cap[k]);
             return r;
         }},
        {"league in a tiny ground: the floors go above the seats", 1,
         [](World& w) {
             w.times[0].torcida = 0;
             capacidades(w.times[0], 100, 300, 5, 0);
         },
         [] { return 99u; },
         [](uint32_t s) {
             // Only three floor draws follow the four sector draws, because the sector without
             // seats takes none and stays at 0. The floor ignores capacity: the third sector has 5
             // seats and still gets 50 to 99 people.
             const auto d = sorteiosde(s, {20, 20, 20, 20, 100, 200, 50});
             return std::array<int, 4>{50 + d[4], 50 + d[5], 50 + d[6], 0};
         }},
    };
    for (const Caso& c : casos) {
        World w = mundo();
        w.geral.tipo = c.tipo;
        c.prepara(w);
        limparodada(w);
        w.rodadaatual->numjogos = 1;
        preparajogo(w, 1, c.tipo, -1, 1, 0);
        const uint32_t semente = c.semente();
        // Seeded after the slot is prepared, so that a draw taken during setup cannot shift the
        // ones the case scripted.
        w.rng.randseed = semente;
        completajogos(w, c.tipo);
        const std::array<int, 4> e = c.esperado(semente);
        const jogos& s = w.jogosrodada[1];
        int64_t renda = 0;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.publicosetor[k], e[k]) << c.nome << ", sector " << k;
            // Sector k is charged ticket k + 1, since prices count from 1 like the capacities. The
            // cast makes the product 64-bit before it is added up.
            renda += static_cast<int64_t>(e[k]) * w.times[0].ingresso[k + 1];
        }
        EXPECT_EQ(s.publico, e[0] + e[1] + e[2] + e[3]) << c.nome;
        EXPECT_EQ(s.renda, renda) << c.nome;
        EXPECT_EQ(estadiojogo(w, 1), w.times[0].estadio.utf8()) << c.nome;
    }
}

TEST(Bilheteria, ClubWorldCupAndNationalTeamMatchesHaveNoGate) {
    World w = mundo();
    w.geral.tipo = 5;
    w.geral.temporada = 6;
    w.geral.fasemundial = 1;
    // Both brackets hold the same pair, which fills two slots, so the venue can be read from slot
    // 1 in one season and slot 2 in the other.
    for (int k = 1; k <= 2; ++k) {
        w.chavesmundial[k].time1 = 0;
        w.chavesmundial[k].time2 = 1;
    }
    escalatodos(w);
    VisaoNula v;
    criarodada(w, v);
    ASSERT_EQ(w.rodadaatual->numjogos, 2);
    EXPECT_EQ(w.jogosrodada[1].publico, 0);
    EXPECT_EQ(w.jogosrodada[1].renda, 0);
    EXPECT_EQ(estadiojogo(w, 1), "Abu Dhabi");
    // The venue follows the season: 6 gives Abu Dhabi, 5 gives Yokohama. The round is created
    // again after the change, before the name is read.
    w.geral.temporada = 5;
    criarodada(w, v);
    EXPECT_EQ(estadiojogo(w, 2), "Yokohama");
}

}  // namespace
