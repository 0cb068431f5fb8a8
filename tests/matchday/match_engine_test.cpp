// The play-by-play engine and the batch driver: reproducibility, invariants
// of every match, the goal rule, incidents and the decisions interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "matchday/batch_marks.h"
#include "matchday/test_world.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/matchday/fixture.h"

using namespace vz;
using namespace vzteste;

namespace {

std::vector<int> forcasvariadas(int n) {
    std::vector<int> f;
    for (int t = 0; t < n; ++t) f.push_back(25 + (t * 37) % 70);
    return f;
}

TEST(Motor, SameSeedSameEventLogAndResults) {
    World a, b, c;
    criamundoteste(a, forcasvariadas(80), 4242u);
    criamundoteste(b, forcasvariadas(80), 4242u);
    criamundoteste(c, forcasvariadas(80), 4243u);
    for (int dia = 0; dia < 3; ++dia) {
        jogarodadateste(a);
        jogarodadateste(b);
        jogarodadateste(c);
        ASSERT_EQ(a.lancesrodada.size(), b.lancesrodada.size());
        EXPECT_EQ(0, std::memcmp(a.lancesrodada.data(), b.lancesrodada.data(),
                                 a.lancesrodada.size() * sizeof(lance_)));
        EXPECT_EQ(0, std::memcmp(a.jogosrodada.data(), b.jogosrodada.data(), 41 * sizeof(jogos)));
        EXPECT_EQ(0, std::memcmp(a.escalacoes.data(), b.escalacoes.data(),
                                 a.escalacoes.size() * sizeof(escalacao_)));
    }
    const bool iguais = a.lancesrodada.size() == c.lancesrodada.size() &&
                        std::memcmp(a.lancesrodada.data(), c.lancesrodada.data(),
                                    a.lancesrodada.size() * sizeof(lance_)) == 0;
    EXPECT_FALSE(iguais);
}

TEST(Motor, MatchesOfABatchDoNotShareTheirDraws) {
    World w;
    criamundoteste(w, std::vector<int>(80, 55), 99u);  // forty identical pairings
    jogarodadateste(w);
    std::set<std::vector<int>> distintos;
    for (int j = 1; j <= 40; ++j) {
        const jogos& s = w.jogosrodada[j];
        distintos.insert(
            {s.gols1, s.gols2, s.posse[0], s.chutes[0], s.chutes[1], s.faltas[0], s.faltas[1]});
    }
    EXPECT_GT(distintos.size(), 30u);
}

TEST(Motor, InvariantsOfEveryMatch) {
    World w;
    criamundoteste(w, forcasvariadas(80), 2026u);
    for (int dia = 0; dia < 10; ++dia) {
        preparabatchteste(w);
        iniciabatch(w);
        std::vector<int> agendados(41, 0);
        for (const auto& g : w.rodadaatual->golsagendados) agendados[g.jogo] += 1;
        for (int t = 1; t <= 190; ++t) jogatick(w, t);
        for (int j = 1; j <= 40; ++j) {
            const jogos& s = w.jogosrodada[j];
            EXPECT_GE(s.tickfinal, 184);
            EXPECT_LE(s.tickfinal, 190);
            EXPECT_EQ(s.tick, s.tickfinal) << "the engine runs to the match's last tick";
            EXPECT_EQ(s.posse[0] + s.posse[1], s.tick);
            EXPECT_GE(s.substituicoes[0], 0);
            EXPECT_GE(s.substituicoes[1], 0);
            int gols[2] = {0, 0}, abertos = 0;
            for (const lance_& l : w.lancesrodada) {
                if (l.jogo != j) continue;
                EXPECT_GE(l.tick, 1);
                EXPECT_LE(l.tick, 190);
                if (l.tipo == 4 || l.tipo == 8 || l.tipo == 14 || l.tipo == 15)
                    gols[l.time == s.time1 ? 0 : 1] += 1;
                if (l.tipo == 4 || l.tipo == 8) abertos += 1;
            }
            EXPECT_EQ(gols[0], s.gols1);
            EXPECT_EQ(gols[1], s.gols2);
            EXPECT_GE(s.chutes[0], s.gols1);
            EXPECT_GE(s.chutes[1], s.gols2);
            // Regular lineups: open-play goals are only the scheduled ones.
            if (!w.escalacoes[s.escalacao1].irregular && !w.escalacoes[s.escalacao2].irregular) {
                EXPECT_LE(abertos, agendados[j]);
            }
        }
    }
}

// An irregular lineup: on the clock with display none of the slot's scheduled
// goals is played (the engine's own decide the match); in a quiet batch every
// one of them is, beside the engine's.
TEST(Motor, AnIrregularLineupLosesItsScheduledGoalsOnlyOnTheShownClock) {
    for (const bool quieto : {false, true}) {
        int verificados = 0;
        for (uint32_t semente = 1; semente <= 20 && verificados < 3; ++semente) {
            World w;
            criamundoteste(w, forcasvariadas(80), semente);
            preparabatchteste(w);
            w.escalacoes[w.jogosrodada[1].escalacao1].irregular = 1;
            if (quieto) {
                simularodada(w);
            } else {
                iniciabatch(w);
                for (int t = 1; t <= 190; ++t) jogatick(w, t);
            }
            // The schedule stays as the kick-off made it until the next batch.
            std::multiset<int> ticks;
            for (const auto& g : w.rodadaatual->golsagendados)
                if (g.jogo == 1) ticks.insert(g.tick);
            if (ticks.empty()) continue;
            if (quieto) {
                // Each scheduled goal is the slot's event of its tick (one past
                // the match's end stands at its last tick).
                const int fim = w.jogosrodada[1].tickfinal;
                std::multiset<int> esperados, gols;
                for (const int t : ticks) esperados.insert(std::min(t, fim));
                for (const lance_& l : w.lancesrodada)
                    if (l.jogo == 1 && l.tipo == 4) gols.insert(l.tick);
                EXPECT_TRUE(
                    std::includes(gols.begin(), gols.end(), esperados.begin(), esperados.end()))
                    << "seed " << semente;
            } else {
                for (const lance_& l : w.lancesrodada) {
                    if (l.jogo == 1 && (l.tipo == 4 || l.tipo == 8)) {
                        EXPECT_EQ(ticks.count(l.tick), 0u) << "seed " << semente;
                    }
                }
            }
            ++verificados;
        }
        EXPECT_EQ(verificados, 3) << (quieto ? "quiet" : "shown");
    }
}

// The quiet batch (one loop, the slots that score looked up once) and the
// shown one (tick by tick, every slot's events listed) play the same
// matches; a tick lists the rows it added, in order (an injury that brings a
// substitute on is listed by the substitution's row). With regular lineups:
// an irregular one plays its schedule only in the quiet batch.
TEST(Motor, QuietAndShownBatchesPlayTheSameMatches) {
    for (uint32_t semente : {11u, 12u}) {
        World a, b;
        criamundoteste(a, forcasvariadas(80), semente);
        criamundoteste(b, forcasvariadas(80), semente);
        for (int dia = 0; dia < 2; ++dia) {
            preparabatchteste(a);
            preparabatchteste(b);
            simularodada(a);
            iniciabatch(b);
            for (int t = 1; t <= 190; ++t) {
                const size_t antes = b.lancesrodada.size();
                const std::vector<int> eventos = jogatick(b, t);
                std::vector<int> linhas;
                for (size_t k = antes; k < b.lancesrodada.size(); ++k) {
                    const bool substituido = b.lancesrodada[k].tipo == 18 &&
                                             k + 1 < b.lancesrodada.size() &&
                                             b.lancesrodada[k + 1].tipo == 20;
                    if (!substituido) linhas.push_back(static_cast<int>(k));
                }
                ASSERT_EQ(eventos, linhas) << "tick " << t;
            }
            ASSERT_EQ(a.rng.randseed, b.rng.randseed) << "seed " << semente;
            ASSERT_EQ(a.lancesrodada.size(), b.lancesrodada.size());
            EXPECT_EQ(0, std::memcmp(a.lancesrodada.data(), b.lancesrodada.data(),
                                     a.lancesrodada.size() * sizeof(lance_)));
            EXPECT_EQ(0,
                      std::memcmp(a.jogosrodada.data(), b.jogosrodada.data(), 41 * sizeof(jogos)));
            EXPECT_EQ(0, std::memcmp(a.escalacoes.data(), b.escalacoes.data(),
                                     a.escalacoes.size() * sizeof(escalacao_)));
        }
    }
}

// The batch loops play most steps by a shorter road (the tick's own checks
// made once, the open play with the generator's seed at hand, the referee's
// draws after a foul looked at ahead, the tiring ticks, the tick that adds
// the time and the computer's substitutions included): a batch played by
// them and the same batch played slot by slot through the whole step
// (jogatickjogo) are the same, with irregular lineups and human clubs (whose
// sides the computer never changes) among the slots.
TEST(Motor, TheBatchLoopsPlayTheStepsOfTheWholeEngine) {
    struct Caso {
        uint32_t semente;
        int irregular;  // slot with an irregular home lineup (0 none)
        int humanos;    // every this many clubs one is human (0 none)
    };
    for (const Caso& k : std::initializer_list<Caso>{{21u, 0, 0}, {22u, 5, 0}, {23u, 0, 3}}) {
        // Each loop beside the whole step played the same way: the quiet
        // batch as a batch without display plays its schedule.
        World quieto, mostrado, inteiroquieto, inteiro;
        const std::initializer_list<World*> todos = {&quieto, &mostrado, &inteiroquieto, &inteiro};
        for (World* w : todos) {
            criamundoteste(*w, forcasvariadas(80), k.semente);
            if (k.humanos)
                for (size_t t = 0; t < w->times.size(); t += static_cast<size_t>(k.humanos))
                    w->times[t].humano = 1;
        }
        for (int dia = 0; dia < 3; ++dia) {
            for (World* w : todos) {
                preparabatchteste(*w);
                if (k.irregular)
                    w->escalacoes[w->jogosrodada[k.irregular].escalacao1].irregular = 1;
            }
            simularodada(quieto);
            for (World* w : {&mostrado, &inteiroquieto, &inteiro}) iniciabatch(*w);
            const int n = inteiro.rodadaatual->numjogos;
            for (int t = 1; t <= 190; ++t) {
                for (World* w : {&mostrado, &inteiroquieto, &inteiro})
                    w->rodadaatual->tickrodada = t;
                jogatick(mostrado, t);
                for (int j = 1; j <= n; ++j) {
                    jogatickjogo(inteiroquieto, t, j, true);
                    jogatickjogo(inteiro, t, j);
                }
            }
            for (const auto& [w, ref] :
                 {std::pair<const World*, const World*>{&quieto, &inteiroquieto},
                  {&mostrado, &inteiro}}) {
                ASSERT_EQ(w->rng.randseed, ref->rng.randseed) << "seed " << k.semente;
                ASSERT_EQ(w->lancesrodada.size(), ref->lancesrodada.size());
                EXPECT_EQ(0, std::memcmp(w->lancesrodada.data(), ref->lancesrodada.data(),
                                         ref->lancesrodada.size() * sizeof(lance_)));
                EXPECT_EQ(0, std::memcmp(w->jogosrodada.data(), ref->jogosrodada.data(),
                                         41 * sizeof(jogos)));
                EXPECT_EQ(0, std::memcmp(w->escalacoes.data(), ref->escalacoes.data(),
                                         ref->escalacoes.size() * sizeof(escalacao_)));
                for (size_t p = 1; p < ref->jogadores.size(); ++p) {
                    EXPECT_EQ(w->jogadores[p].energia, ref->jogadores[p].energia);
                    EXPECT_EQ(w->jogadores[p].emcampo, ref->jogadores[p].emcampo);
                }
            }
        }
    }
}

// A tick asked for more slots than the day's table holds plays the slots it
// holds as usual; the ones past its end have nothing to play.
TEST(Motor, SlotsPastTheTablesEndPlayNothing) {
    World a, b;
    for (World* w : {&a, &b}) {
        criamundoteste(*w, forcasvariadas(80), 31u);
        preparabatchteste(*w);
    }
    simularodada(a);
    iniciabatch(b);
    const int alem = static_cast<int>(b.jogosrodada.size()) + 4;
    for (int t = 1; t <= 190; ++t) {
        b.rodadaatual->tickrodada = t;
        tickquieto(b, t, alem);
    }
    ASSERT_EQ(a.jogosrodada.size(), b.jogosrodada.size());
    EXPECT_EQ(a.rng.randseed, b.rng.randseed);
    ASSERT_EQ(a.lancesrodada.size(), b.lancesrodada.size());
    EXPECT_EQ(0, std::memcmp(a.lancesrodada.data(), b.lancesrodada.data(),
                             a.lancesrodada.size() * sizeof(lance_)));
    EXPECT_EQ(0, std::memcmp(a.jogosrodada.data(), b.jogosrodada.data(),
                             a.jogosrodada.size() * sizeof(jogos)));
}

// A batch whose ticks keep its slots' lineups (linhaslote_) plays as the
// ticks that look each slot's rows up: every slot, the generator and the
// day's events the same after every tick. Among the slots one has no away
// row in the table (the whole step decides it, the slots after it play as
// usual), and in the second case the lineups' table moves in mid-batch (the
// kept rows are looked up again).
TEST(Motor, TicksKeepingTheSlotsLineupsPlayAsTicksLookingThemUp) {
    struct Caso {
        uint32_t semente;
        int semlinha;  // slot whose away row is not in the table (0 none)
        int muda;      // tick after which the lineups' table moves (0 never)
    };
    for (const Caso& k : std::initializer_list<Caso>{{41u, 7, 0}, {42u, 0, 60}}) {
        World guarda, procura;
        for (World* w : {&guarda, &procura}) {
            criamundoteste(*w, forcasvariadas(80), k.semente);
            preparabatchteste(*w);
            if (k.semlinha) w->jogosrodada[static_cast<size_t>(k.semlinha)].escalacao2 = -1;
            iniciabatch(*w);
        }
        linhaslote_ lote;
        std::vector<std::vector<escalacao_>> antigas;
        antigas.reserve(2);
        const int n = guarda.rodadaatual->numjogos;
        for (int t = 1; t <= 190; ++t) {
            for (World* w : {&guarda, &procura}) w->rodadaatual->tickrodada = t;
            tickquieto(guarda, t, n, slotscomgol(*guarda.rodadaatual, t, n), lote);
            tickquieto(procura, t, n);
            ASSERT_EQ(guarda.rng.randseed, procura.rng.randseed) << "tick " << t;
            ASSERT_EQ(0, std::memcmp(guarda.jogosrodada.data(), procura.jogosrodada.data(),
                                     41 * sizeof(jogos)))
                << "tick " << t;
            ASSERT_EQ(guarda.lancesrodada.size(), procura.lancesrodada.size()) << "tick " << t;
            if (t == k.muda) {
                // The old tables are kept as they were: rows read from them
                // would miss the tiring to come.
                for (World* w : {&guarda, &procura}) {
                    antigas.emplace_back(w->escalacoes);
                    w->escalacoes.swap(antigas.back());
                }
            }
        }
        EXPECT_EQ(0, std::memcmp(guarda.lancesrodada.data(), procura.lancesrodada.data(),
                                 guarda.lancesrodada.size() * sizeof(lance_)));
        EXPECT_EQ(0, std::memcmp(guarda.escalacoes.data(), procura.escalacoes.data(),
                                 guarda.escalacoes.size() * sizeof(escalacao_)));
    }
}

// The shown ticks keep their slots' lineup rows within a batch only: a day
// whose slots pair the clubs otherwise, the lineups' table staying where it
// was, plays as the quiet batch plays it.
TEST(Motor, ShownTicksKeepNoRowsOfTheBatchBefore) {
    World quieto, mostrado;
    for (World* w : {&quieto, &mostrado}) criamundoteste(*w, forcasvariadas(80), 51u);
    const escalacao_* tabela = nullptr;
    for (int dia = 0; dia < 2; ++dia) {
        for (World* w : {&quieto, &mostrado}) {
            preparabatchteste(*w);
            if (dia == 1) {
                // Slots 1 and 2 trade their away clubs.
                jogos& a = w->jogosrodada[1];
                jogos& b = w->jogosrodada[2];
                std::swap(a.time2, b.time2);
                std::swap(a.escalacao2, b.escalacao2);
            }
        }
        if (dia == 1) {
            ASSERT_EQ(mostrado.escalacoes.data(), tabela);
        }
        tabela = mostrado.escalacoes.data();
        simularodada(quieto);
        iniciabatch(mostrado);
        for (int t = 1; t <= 190; ++t) {
            mostrado.rodadaatual->tickrodada = t;
            jogatick(mostrado, t);
        }
        ASSERT_EQ(quieto.rng.randseed, mostrado.rng.randseed) << "day " << dia;
        EXPECT_EQ(0, std::memcmp(quieto.jogosrodada.data(), mostrado.jogosrodada.data(),
                                 41 * sizeof(jogos)))
            << "day " << dia;
    }
}

// Each open-play event counts for its side: balls won, completed passes,
// shots, fouls and lost passes of three quiet days and of the same days
// shown (the quiet loop's steps and the whole engine's), summed over the
// day's matches by side. Golden values: the engine as it counted one event
// at a time.
TEST(Motor, TheOpenPlaysCountersOfTheDaysMatches) {
    // By day: posse, chutes, roubadas, passeserrados, faltas, passescertos,
    // each [home, away].
    const int32_t esperado[3][12] = {
        {3622, 3821, 370, 482, 576, 599, 586, 549, 618, 522, 1336, 1409},
        {3655, 3782, 382, 496, 606, 616, 566, 467, 629, 549, 1358, 1422},
        {3653, 3770, 366, 474, 616, 598, 591, 525, 569, 532, 1353, 1473},
    };
    for (const bool mostrado : {false, true}) {
        World w;
        criamundoteste(w, forcasvariadas(80), 31u);
        for (int dia = 0; dia < 3; ++dia) {
            preparabatchteste(w);
            if (mostrado) {
                iniciabatch(w);
                for (int t = 1; t <= 190; ++t) {
                    w.rodadaatual->tickrodada = t;
                    jogatick(w, t);
                }
            } else {
                simularodada(w);
            }
            int32_t somas[12] = {};
            for (int j = 1; j <= w.rodadaatual->numjogos; ++j) {
                const jogos& s = w.jogosrodada[static_cast<size_t>(j)];
                const int32_t(*campos[6])[2] = {&s.posse,         &s.chutes, &s.roubadas,
                                                &s.passeserrados, &s.faltas, &s.passescertos};
                for (int c = 0; c < 6; ++c)
                    for (int l = 0; l < 2; ++l) somas[2 * c + l] += (*campos[c])[l];
            }
            for (int c = 0; c < 12; ++c)
                EXPECT_EQ(somas[c], esperado[dia][c])
                    << (mostrado ? "shown" : "quiet") << " day " << dia << " counter " << c;
        }
    }
}

TEST(Motor, FirstTickDrawsTheKickOffSideAndItsZone) {
    World w;
    criamundoteste(w, {50, 50}, 5u);
    preparabatchteste(w);
    iniciabatch(w);
    // The first draw of the match is the side that kicks off.
    Gerador g;
    g.randseed = w.rng.randseed;
    const int lado = g.Random(2) + 1;
    EXPECT_EQ(w.jogosrodada[1].ladobola, 0);
    EXPECT_EQ(w.jogosrodada[1].zona, 0);
    lancepartida(w, 1);
    EXPECT_EQ(w.jogosrodada[1].tick, 1);
    EXPECT_EQ(w.jogosrodada[1].posse[lado - 1], 1);
}

TEST(Duelos, TheAdjustedChanceIsTheExtendedArithmeticsOverTheWholeRange) {
    // Every base of the zone tables' range, every difference of zone values
    // the fast form takes, every factor: the very results of the extended
    // arithmetic, halves included: 0.3 x 25 is a hair above 7.5 in extended
    // precision, so 1 - 0.3 x 25 rounds to -7 where -6.5 would give -6.
    long diferentes = 0;
    for (int decimos = 0; decimos <= 9; ++decimos)
        for (int base = 0; base <= 100; ++base)
            for (int d = -8192; d <= 8192; ++d) {
                const int b = d < 0 ? 300 - d : 300, c = d < 0 ? 300 : 300 + d;
                if (ajustadiferenca(base, b, c, decimos) !=
                    ajustadiferencaestendida(base, b, c, decimos))
                    ++diferentes;
            }
    EXPECT_EQ(diferentes, 0);
    // The cases the extended factor decides, and the plain ones.
    struct Caso {
        int base, b, c, decimos, esperado;
    };
    for (const Caso& k : std::initializer_list<Caso>{{1, 25, 0, 3, -7},
                                                     {0, 0, 95, 3, 29},
                                                     {40, 0, 25, 3, 48},
                                                     {40, 25, 0, 3, 32},
                                                     {30, 5, 0, 3, 28},
                                                     {30, 0, 5, 3, 32},
                                                     {45, 3, 0, 5, 44},
                                                     {45, 0, 1, 5, 46},
                                                     {92, 60, 10, 2, 82},
                                                     {5, 200, 0, 3, -55},
                                                     {50, 0, 20000, 3, 6050}})
        EXPECT_EQ(ajustadiferenca(k.base, k.b, k.c, k.decimos), k.esperado)
            << k.base << " " << k.b << " " << k.c << " " << k.decimos;
}

// The engine's duels compare the adjusted chance with the draw without
// rounding it: the same answers over the whole range of differences, the
// halves (both ways of rounding them) and the differences past the checked
// range, for every draw near the chance.
TEST(Duelos, TheDuelsTestIsTheAdjustedChanceAgainstTheDraw) {
    long diferentes = 0;
    for (const int decimos : {2, 3, 5, 7})
        for (const int base : {0, 3, 5, 20, 30, 40, 45, 50, 92, 100})
            for (int d = -8300; d <= 8300; ++d) {
                const int b = d < 0 ? 300 - d : 300, c = d < 0 ? 300 : 300 + d;
                const int a = ajustadiferenca(base, b, c, decimos);
                for (int x = a - 3; x <= a + 3; ++x)
                    if (superaajuste(base, b, c, decimos, x) != (a >= x + 1)) ++diferentes;
            }
    EXPECT_EQ(diferentes, 0);
    struct Caso {
        int base, b, c, decimos, sorteio;
        bool supera;
    };
    for (const Caso& k :
         std::initializer_list<Caso>{{1, 25, 0, 3, -8, true},  // -6.5 and a hair below: -7
                                     {1, 25, 0, 3, -7, false},
                                     {40, 0, 25, 3, 47, true},  // 47.5 and a hair above: 48
                                     {40, 0, 25, 3, 48, false},
                                     {40, 25, 0, 3, 31, true},  // 32.5 and a hair below: 32
                                     {40, 25, 0, 3, 32, false},
                                     {45, 3, 0, 5, 43, true},  // 43.5: the even 44
                                     {45, 0, 1, 5, 45, true},  // 45.5: the even 46
                                     {45, 0, 1, 5, 46, false},
                                     {92, 60, 10, 2, 81, true},  // 82
                                     {92, 60, 10, 2, 82, false},
                                     {50, 0, 20000, 3, 6049, true},
                                     {50, 0, 20000, 3, 6050, false}})
        EXPECT_EQ(superaajuste(k.base, k.b, k.c, k.decimos, k.sorteio), k.supera)
            << k.base << " " << k.b << " " << k.c << " " << k.decimos << " " << k.sorteio;
}

// The batch steps test a duel by one comparison of the draw's seed: the
// same answer as the adjusted chance against the draw made from that seed,
// for the seeds at each edge between two draws, in every zone, over the
// differences the tables hold, past them and far past them.
TEST(Duelos, TheSeedTestIsTheDuelAgainstItsDraw) {
    long diferentes = 0, casos = 0;
    auto confere = [&](int zona, int b, int c, int decimos, int base, uint32_t n) {
        for (uint32_t x = 0; x <= n; ++x) {
            const int64_t borda = static_cast<int64_t>((uint64_t{x} << 32) / n);
            for (int64_t k = -1; k <= 1; ++k) {
                if (borda + k < 0 || borda + k > 0xFFFFFFFF) continue;
                const uint32_t s = static_cast<uint32_t>(borda + k);
                const int sorteio = static_cast<int>((uint64_t{s} * n) >> 32);
                ++casos;
                if (duelonasemente(zona, b, c, decimos, s) !=
                    superaajuste(base, b, c, decimos, sorteio))
                    ++diferentes;
            }
        }
    };
    std::vector<int> diferencas;
    for (int d = -300; d <= 300; ++d) diferencas.push_back(d);
    for (const int d : {-8300, -8195, -1005, -995, 995, 1005, 8185, 8300}) diferencas.push_back(d);
    for (int zona = 1; zona <= 12; ++zona)
        for (const int d : diferencas) {
            const int b = d < 0 ? 300 - d : 300, c = d < 0 ? 300 : 300 + d;
            confere(zona, b, c, 3, chancedesarme[zona], 100);
            confere(zona, b, c, 5, chanceerropasse[zona], 100);
        }
    for (const int g : {0, 1, 5, 6, 9, 10, 60, 400})
        for (const int d : diferencas)
            confere(0, g - d, g, 2, 92, g <= 5 ? 108 : g <= 9 ? 105 : 98);
    EXPECT_EQ(diferentes, 0) << "of " << casos;
}

TEST(Posse, NeverDividesByZero) {
    EXPECT_EQ(percentualposse(0, 0).casa, 50);
    EXPECT_EQ(percentualposse(0, 0).fora, 50);
    EXPECT_EQ(percentualposse(2, 1).casa, 66);
    EXPECT_EQ(percentualposse(2, 1).fora, 34);
    World w;
    const int a = novotime(w), b = novotime(w);
    w.jogosrodada.assign(41, jogos{});
    jogos& s = w.jogosrodada[1];
    s.time1 = a;
    s.time2 = b;
    EXPECT_EQ(posseexibida(w, 1).casa, 50);  // nothing counted yet
    s.posse[0] = 60;
    s.posse[1] = 40;
    s.gols1 = 1;  // the away side is losing: 36 ticks
    EXPECT_EQ(posseexibida(w, 1).casa, 62);
    EXPECT_EQ(posseexibida(w, 1).fora, 38);
}

TEST(Incidentes, AddedTimeGrowsWithRedCardsUpTo190) {
    World w;
    w.jogosrodada.assign(41, jogos{});
    w.jogosrodada[1].expulsoes[0] = 1;
    w.jogosrodada[1].expulsoes[1] = 1;
    w.rng.randseed = sementepara({{4, 3}});
    acrescimos(w, 1);
    EXPECT_EQ(w.jogosrodada[1].tickfinal, 190);  // 184 + 3 + 4 = 191
    w.jogosrodada[1].expulsoes[1] = 0;
    w.rng.randseed = sementepara({{4, 1}});
    acrescimos(w, 1);
    EXPECT_EQ(w.jogosrodada[1].tickfinal, 187);
}

TEST(Incidentes, EnergyByAgeGoalkeeperAndIdol) {
    World w;
    const int t = novotime(w);
    const int gk = novojogador(w, t, 0, 60), idolo = novojogador(w, t, 3, 60),
              velho = novojogador(w, t, 4, 60);
    w.jogadores[idolo].idade = 35;
    w.jogadores[idolo].idolo = 1;
    w.jogadores[velho].idade = 91;
    w.jogadores[velho].energia = 5;
    novaescalacao(w, t,
                  {{15, idolo},
                   {20, velho},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {1, gk}});
    gastaenergia(w, t, 90);
    EXPECT_EQ(w.jogadores[gk].energia, 100);  // no loss in the first 90 ticks
    EXPECT_EQ(w.jogadores[idolo].energia, 98);
    EXPECT_EQ(w.jogadores[velho].energia, 1);  // never below 1
    gastaenergia(w, t, 105);
    EXPECT_EQ(w.jogadores[gk].energia, 99);
}

TEST(Incidentes, SecondBookingOfTheBatchSendsOff) {
    World w;
    const int t = novotime(w);
    const int p = novojogador(w, t, 3, 60);
    const int linha = novaescalacao(w, t, {{15, p}});
    w.rng.randseed = sementepara({{100, 99}});
    cartao_ c = checacartao(w, linha, 30);
    EXPECT_EQ(c.jogador, p);
    EXPECT_EQ(c.tipo, 1);
    EXPECT_TRUE(temamarelo(w, p));
    EXPECT_EQ(w.jogadores[p].emcampo, 1);
    w.jogadores[p].emcampo = 1;
    w.rng.randseed = sementepara({{100, 95}});
    c = checacartao(w, linha, 120);
    EXPECT_EQ(c.jogador, p);
    EXPECT_EQ(c.tipo, 3);
    EXPECT_EQ(w.jogadores[p].emcampo, 0);
}

// Answers the injury question with a fixed bench player and counts the calls.
class DecisoesRoteiro : public HeadlessDecisions {
public:
    int escolha = -1;
    int perguntas = 0;
    RespostaContusao substitutocontusao(World&, const PedidoContusao&) override {
        ++perguntas;
        RespostaContusao r;
        r.automatico = false;
        r.substituto = escolha;
        return r;
    }
};

struct Contusao {
    World w;
    int casa, fora, ferido, zagueiro, meia, linha;
    explicit Contusao(bool humano) {
        casa = novotime(w, humano);
        fora = novotime(w);
        ferido = novojogador(w, casa, 4, 60);
        zagueiro = novojogador(w, casa, 2, 60);
        meia = novojogador(w, casa, 3, 60);
        linha = novaescalacao(w, casa, {{20, ferido}});
        w.escalacoes[linha].reservas[0] = zagueiro;
        w.escalacoes[linha].reservas[1] = meia;
        w.escalacoes.push_back(escalacao_{});
        w.times[fora].escalacao = 1;
        limparodada(w);
        w.rodadaatual->numjogos = 1;
        preparajogo(w, 1, 1, -1, fora, casa);
        // zone given: start of the list, no goalkeeper swap, injury (energy 100: 1 in 26)
        w.rng.randseed = sementepara({{5, 0}, {20, 0}, {26, 1}});
    }
};

TEST(Decisoes, HumanSideShownAsksTheDialogAndTakesItsChoice) {
    Contusao c(true);
    DecisoesRoteiro d;
    d.escolha = c.zagueiro;
    c.w.rodadaatual->semtela = false;
    c.w.decisoes = &d;
    const contusao_ r = checacontusao(c.w, c.linha, 11, 1);
    EXPECT_EQ(d.perguntas, 1);
    EXPECT_EQ(r.jogador, c.ferido);
    EXPECT_EQ(r.substituto, c.zagueiro);
    EXPECT_EQ(c.w.escalacoes[c.linha].titulares[0], c.zagueiro);
    EXPECT_EQ(c.w.escalacoes[c.linha].reservas[0], -1);
    EXPECT_EQ(c.w.jogosrodada[1].substituicoes[0], 2);
    EXPECT_EQ(c.w.jogadores[c.ferido].emcampo, 0);
}

TEST(Decisoes, QuietBatchAndComputerSidesUseTheComputersChoice) {
    for (bool humano : {true, false}) {
        Contusao c(humano);
        DecisoesRoteiro d;
        d.escolha = c.zagueiro;
        c.w.rodadaatual->semtela = humano;  // human only in a quiet batch
        c.w.decisoes = &d;
        const contusao_ r = checacontusao(c.w, c.linha, 11, 1);
        EXPECT_EQ(d.perguntas, 0);
        EXPECT_EQ(r.substituto, c.meia);  // a forward is replaced by a midfielder first
        EXPECT_EQ(c.w.escalacoes[c.linha].reservas[1], -1);
    }
}

TEST(Decisoes, NoSubstitutionsLeftPlaysOnWithTen) {
    Contusao c(false);
    c.w.jogosrodada[1].substituicoes[0] = 0;
    const contusao_ r = checacontusao(c.w, c.linha, 11, 1);
    EXPECT_EQ(r.jogador, c.ferido);
    EXPECT_EQ(r.substituto, -1);
    EXPECT_EQ(c.w.escalacoes[c.linha].titulares[0], c.ferido);
    EXPECT_EQ(c.w.escalacoes[c.linha].reservas[1], c.meia);
}

// Club `casa`'s lineup with the given codes, one new player of each code's
// position (strength 50) per slot; `jog` gets the players slot by slot.
int escalacomcodigos(World& w, int casa, const int (&codigos)[11], int (&jog)[11]) {
    std::vector<std::pair<int, int>> vagas;
    for (int v = 0; v < 11; ++v) {
        jog[v] = novojogador(w, casa, requisitosposicao[codigos[v]].posicao, 50);
        vagas.push_back({codigos[v], jog[v]});
    }
    return novaescalacao(w, casa, vagas);
}

// Match 1 of the round, `fora` (with an empty lineup) at `casa`, at tick 8.
void jogoaotick8(World& w, int casa, int fora) {
    w.escalacoes.push_back(escalacao_{});
    w.times[fora].escalacao = 1;
    limparodada(w);
    w.rodadaatual->numjogos = 1;
    preparajogo(w, 1, 1, -1, fora, casa);
    w.jogosrodada[1].tick = 8;
}

TEST(Substituicoes, ComputerBringsABenchGoalkeeperForItsMostAttackingPlayer) {
    World w;
    const int casa = novotime(w), fora = novotime(w);
    const int codigos[11] = {22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
    int jog[11];
    const int linha = escalacomcodigos(w, casa, codigos, jog);
    const int reserva = novojogador(w, casa, 0, 40);
    const int outro = novojogador(w, casa, 4, 40);
    w.escalacoes[linha].reservas[0] = outro;
    w.escalacoes[linha].reservas[3] = reserva;
    jogoaotick8(w, casa, fora);
    expulsa(w, linha, jog[10]);  // the goalkeeper is sent off
    const troca_resultado_ t = substituicoesia(w, linha, 1, 1);
    EXPECT_EQ(t.sai, jog[1]);  // code 24 is the highest code on the pitch
    EXPECT_EQ(t.entra, reserva);
    const escalacao_& e = w.escalacoes[linha];
    EXPECT_EQ(e.titulares[10], reserva);
    EXPECT_EQ(e.titulares[1], 0);
    EXPECT_EQ(e.posicoes[1], 1);
    EXPECT_EQ(e.reservas[3], -1);
    EXPECT_EQ(e.reservas[0], outro);
    EXPECT_EQ(w.jogosrodada[1].substituicoes[0], 2);
}

// With the goalkeeper gone and one centre-back code left, the centre-back's
// search replaces the goalkeeper's: a bench centre-back comes on, and the
// bench goalkeeper's place is spent by the first search all the same.
TEST(Substituicoes, ASearchReplacedStillSpendsItsBenchPlace) {
    World w;
    const int casa = novotime(w), fora = novotime(w);
    const int codigos[11] = {22, 24, 11, 13, 14, 16, 2, 9, 6, 20, 1};
    int jog[11];
    const int linha = escalacomcodigos(w, casa, codigos, jog);
    const int goleiro = novojogador(w, casa, 0, 40), zagueiro = novojogador(w, casa, 2, 40);
    w.escalacoes[linha].reservas[0] = goleiro;
    w.escalacoes[linha].reservas[1] = zagueiro;
    jogoaotick8(w, casa, fora);
    expulsa(w, linha, jog[10]);
    const troca_resultado_ t = substituicoesia(w, linha, 1, 1);
    EXPECT_EQ(t.sai, jog[1]);
    EXPECT_EQ(t.entra, zagueiro);
    const escalacao_& e = w.escalacoes[linha];
    EXPECT_EQ(e.reservas[0], -1);  // spent, though he stays off
    EXPECT_EQ(e.reservas[1], -1);
    EXPECT_EQ(w.jogadores[goleiro].emcampo, 0);
    EXPECT_EQ(w.jogosrodada[1].substituicoes[0], 2);
}

// A computer lineup keeps two different centre-back codes (3 .. 8): with one
// or none, its most attacking player makes way for a bench centre-back,
// wherever the codes stand in the lineup, while it has a change left. The
// engine's step makes the same change on a computer's fourth tick, and so
// does a quiet batch's tick (whose loop looks at the lineup itself before
// it asks for a change).
TEST(Substituicoes, ComputerRestoresASecondCentreBackWhereverTheCodesStand) {
    struct Caso {
        int codigos[11];
        int trocas;  // changes left
        bool troca;
    };
    const Caso casos[] = {
        {{22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1}, 3, false},    // the usual back line
        {{22, 24, 11, 13, 15, 4, 6, 8, 10, 17, 1}, 3, false},   // wing-backs last
        {{4, 24, 11, 13, 14, 16, 7, 9, 20, 22, 1}, 3, false},   // two codes away from the end
        {{22, 24, 11, 13, 14, 16, 2, 9, 6, 6, 1}, 3, true},     // one code twice
        {{22, 24, 11, 13, 15, 2, 6, 6, 10, 17, 1}, 3, true},    // twice, before wing-backs
        {{22, 24, 11, 13, 14, 16, 2, 9, 8, 20, 1}, 3, true},    // one centre-back
        {{22, 24, 11, 13, 14, 16, 2, 9, 8, 20, 1}, 1, true},    // the last change
        {{22, 24, 11, 13, 14, 16, 2, 9, 8, 20, 1}, 0, false},   // no change left
        {{3, 24, 11, 13, 14, 16, 2, 9, 20, 22, 1}, 3, true},    // one, in the first slot
        {{22, 24, 11, 13, 14, 16, 2, 9, 20, 21, 1}, 3, true},   // none
        {{22, 24, 11, 13, 14, 16, 2, 9, 20, 21, 1}, 0, false},  // none, no change left
    };
    for (const Caso& c : casos) {
        const std::string caso = "codes of slots 7 .. 10: " + std::to_string(c.codigos[6]) + " " +
                                 std::to_string(c.codigos[7]) + " " + std::to_string(c.codigos[8]) +
                                 " " + std::to_string(c.codigos[9]) +
                                 ", slot 1: " + std::to_string(c.codigos[0]) +
                                 ", changes left: " + std::to_string(c.trocas);
        enum Via { direta, motor, quieto };
        for (const Via via : {direta, motor, quieto}) {
            World w;
            const int casa = novotime(w), fora = novotime(w);
            int jog[11];
            const int linha = escalacomcodigos(w, casa, c.codigos, jog);
            const int zagueiro = novojogador(w, casa, requisitosposicao[3].posicao, 40);
            w.escalacoes[linha].reservas[2] = zagueiro;
            jogoaotick8(w, casa, fora);
            w.jogosrodada[1].substituicoes[0] = c.trocas;
            troca_resultado_ t;
            if (via == motor) {
                const passo_ p = simulalance(w, 5, 1, 1, 1, linha, 1);
                t = p.evento == 19 ? troca_resultado_{p.jogador, p.detalhe}
                                   : troca_resultado_{-1, -1};
            } else if (via == quieto) {
                // The home side on the ball in open play, the step of tick 8.
                jogos& s = w.jogosrodada[1];
                s.tick = 7;
                s.ladobola = 1;
                s.zona = 5;
                s.estado = 1;
                const size_t lances = w.lancesrodada.size();
                tickquieto(w, 8, 1, 0);
                const bool trocou =
                    w.lancesrodada.size() > lances && w.lancesrodada[lances].tipo == 19;
                t = trocou ? troca_resultado_{w.lancesrodada[lances].jogador,
                                              w.lancesrodada[lances].detalhe}
                           : troca_resultado_{-1, -1};
            } else {
                t = substituicoesia(w, linha, 1, 1);
            }
            const std::string onde = caso + (via == motor    ? " (engine step)"
                                             : via == quieto ? " (quiet tick)"
                                                             : "");
            if (!c.troca) {
                EXPECT_EQ(t.sai, -1) << onde;
                EXPECT_EQ(t.entra, -1) << onde;
                EXPECT_EQ(w.jogosrodada[1].substituicoes[0], c.trocas) << onde;
                continue;
            }
            EXPECT_EQ(t.entra, zagueiro) << onde;
            EXPECT_EQ(t.sai, jog[1]) << onde;  // code 24 is the highest code on the pitch
            const escalacao_& e = w.escalacoes[linha];
            EXPECT_EQ(e.titulares[1], zagueiro) << onde;
            const bool tem6 = std::count(std::begin(c.codigos), std::end(c.codigos), 6) > 0;
            EXPECT_EQ(e.posicoes[1], tem6 ? 8 : 6) << onde;
            EXPECT_EQ(w.jogosrodada[1].substituicoes[0], c.trocas - 1) << onde;
        }
    }
}

// After tick 92, with more than one change left and a draw above 60, the
// computer takes off the first starter on the pitch below 80 of energy (his
// first slot) for the bench player the code of that slot asks (the group's
// player with the code's role first); the newcomer's first bench place is
// emptied. The draw is made whether or not anybody is tired.
TEST(Substituicoes, LateTheFirstTiredStarterMakesWayForTheBenchPlayerHisCodeAsks) {
    struct Caso {
        const char* nome;
        int cansados[2];  // slots (0 .. 10) of tired starters, -1: none
        int repetido;     // a slot that holds slot 3's player too, -1: none
        bool dobrado;     // the newcomer holds two bench places
        int sorteio, trocas;
        int sai;  // slot whose player leaves, -1: no change
    };
    const Caso casos[] = {
        {"one tired starter", {2, -1}, -1, false, 61, 3, 2},
        {"the first slot of two tired", {5, 2}, -1, false, 61, 3, 2},
        {"a tired starter in two slots", {2, -1}, 6, false, 61, 3, 2},
        {"the newcomer in two bench places", {2, -1}, -1, true, 99, 2, 2},
        {"a draw of 60", {2, -1}, -1, false, 60, 3, -1},
        {"nobody tired", {-1, -1}, -1, false, 61, 3, -1},
        {"one change left", {2, -1}, -1, false, 61, 1, -1},
    };
    for (const Caso& c : casos) {
        World w;
        const int casa = novotime(w), fora = novotime(w);
        const int codigos[11] = {22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
        int jog[11];
        const int linha = escalacomcodigos(w, casa, codigos, jog);
        for (const int v : c.cansados)
            if (v >= 0) w.jogadores[jog[v]].energia = 79;
        // Slot 3's code 11 asks for a midfielder of role 0.
        const int zagueiro = novojogador(w, casa, 2, 40);
        const int meiaoutrafuncao = novojogador(w, casa, 3, 40, 100, 0, 1);
        const int meia = novojogador(w, casa, 3, 40, 100, 0, 0);
        {
            escalacao_& antes = w.escalacoes[linha];
            if (c.repetido >= 0) antes.titulares[c.repetido] = jog[2];
            antes.reservas[1] = zagueiro;
            antes.reservas[3] = meiaoutrafuncao;
            antes.reservas[4] = meia;
            if (c.dobrado) antes.reservas[6] = meia;
        }
        jogoaotick8(w, casa, fora);
        w.jogosrodada[1].tick = 95;
        w.jogosrodada[1].substituicoes[0] = c.trocas;
        w.rng.randseed = sementepara({{100, c.sorteio}});
        uint32_t depois = w.rng.randseed;
        if (c.trocas > 1) w.rng.Random(100);  // the draw the change takes
        std::swap(depois, w.rng.randseed);
        const int sai = c.sai >= 0 ? jog[c.sai] : -1;

        const troca_resultado_ t = substituicoesia(w, linha, 1, 1);
        const escalacao_& e = w.escalacoes[linha];
        EXPECT_EQ(w.rng.randseed, depois) << c.nome;
        if (c.sai < 0) {
            EXPECT_EQ(t.sai, -1) << c.nome;
            EXPECT_EQ(t.entra, -1) << c.nome;
            EXPECT_EQ(w.jogosrodada[1].substituicoes[0], c.trocas) << c.nome;
            EXPECT_EQ(e.reservas[4], meia) << c.nome;
            continue;
        }
        EXPECT_EQ(t.sai, sai) << c.nome;
        EXPECT_EQ(t.entra, meia) << c.nome;
        EXPECT_EQ(e.titulares[c.sai], meia) << c.nome;
        EXPECT_EQ(e.posicoes[c.sai], codigos[c.sai]) << c.nome;
        if (c.repetido >= 0) {
            EXPECT_EQ(e.titulares[c.repetido], sai) << c.nome;
        }
        EXPECT_EQ(e.reservas[4], -1) << c.nome;
        EXPECT_EQ(e.reservas[3], meiaoutrafuncao) << c.nome;
        EXPECT_EQ(e.reservas[6], c.dobrado ? meia : 0) << c.nome;
        EXPECT_EQ(w.jogadores[sai].emcampo, 0) << c.nome;
        EXPECT_EQ(w.jogadores[meia].emcampo, 1) << c.nome;
        EXPECT_EQ(w.jogosrodada[1].substituicoes[0], c.trocas - 1) << c.nome;
    }
}

TEST(BolaParada, AFreeKickTakerOffThePitchIsReplacedForGood) {
    World w;
    const int t = novotime(w);
    const int fora = novojogador(w, t, 4, 90);
    const int a = novojogador(w, t, 3, 50), b = novojogador(w, t, 4, 80);
    const int linha = novaescalacao(w, t, {{0, 0}, {15, a}, {20, b}});
    w.jogadores[fora].emcampo = 0;  // the club's taker is not on the pitch
    w.times[t].batedor = fora;
    w.rng.randseed = sementepara({{100, 12}});
    EXPECT_EQ(resolvefalta(w, linha, 40), a);  // strength 50 > 40: goal up to 12
    EXPECT_EQ(w.times[t].batedor, a);
    w.rng.randseed = sementepara({{100, 3}});
    EXPECT_EQ(resolvefalta(w, linha, 60), -1);  // weaker than the keeper: up to 2 only

    // The taker is judged by his on-pitch flag and his club alone: flagged on
    // the pitch he keeps the kick; gone to another club he loses it.
    w.jogadores[fora].emcampo = 1;
    w.times[t].batedor = fora;
    w.rng.randseed = sementepara({{100, 12}});
    EXPECT_EQ(resolvefalta(w, linha, 40), fora);
    EXPECT_EQ(w.times[t].batedor, fora);
    w.jogadores[fora].time = novotime(w);
    w.rng.randseed = sementepara({{100, 12}});
    EXPECT_EQ(resolvefalta(w, linha, 40), a);
}

TEST(BolaParada, PenaltyTakerIsTheLastOnThePitchFromSlotTen) {
    World w;
    const int t = novotime(w);
    const int saiu = novojogador(w, t, 4, 90), a = novojogador(w, t, 3, 50);
    const int b = novojogador(w, t, 4, 80), c = novojogador(w, t, 2, 70);
    // Slot 1 empty, slot 2 sent off, slot 3 and slot 10 on the pitch.
    const int linha = novaescalacao(
        w, t,
        {{0, 0}, {24, saiu}, {22, b}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {12, c}});
    w.jogadores[saiu].emcampo = 0;
    w.jogadores[a].emcampo = 0;  // the club's taker was substituted
    w.times[t].batedor = a;
    w.rng.randseed = sementepara({{100, 84}});
    penalti_ p = resolvepenalti(w, linha, 60, -1);
    EXPECT_EQ(p.batedor, b);    // slot 3, not slot 10
    EXPECT_EQ(p.resultado, 1);  // 85 % above the keeper's value
    w.rng.randseed = sementepara({{100, 75}});
    p = resolvepenalti(w, linha, 90, -1);
    EXPECT_EQ(p.resultado, 1);  // a draw of 75 still scores
    w.rng.randseed = sementepara({{100, 76}});
    p = resolvepenalti(w, linha, 90, -1);
    EXPECT_EQ(p.resultado, 2);         // 75 % otherwise
    EXPECT_EQ(w.times[t].batedor, a);  // the kick's taker is not kept
}

}  // namespace

namespace {

class DecisoesPenalti : public HeadlessDecisions {
public:
    int perguntas = 0, narrados = 0;
    PedidoPenalti ultimo;
    NarracaoPenalti narracao;
    int batedor = 0;
    RespostaPenalti cobrancapenalti(World&, const PedidoPenalti& p) override {
        ++perguntas;
        ultimo = p;
        RespostaPenalti r;
        r.automatico = false;
        r.batedor = batedor;
        return r;
    }
    void penaltinarrado(World&, const NarracaoPenalti& n) override {
        ++narrados;
        narracao = n;
    }
};

TEST(Decisoes, PenaltyOfAShownMatchWithAHumanClubGoesToTheDialog) {
    // The kick of the dialogs: chance 70 (no characteristic, no idol) against
    // one draw of 1..100; 70 scores, 71 misses. A quiet batch keeps the
    // computer's rule and asks nothing.
    struct Caso {
        bool semtela, humanobate;
        int sorteio;  // Random(100) of the kick
        int evento, perguntas, narrados;
    };
    const Caso casos[] = {
        {false, true, 69, 15, 1, 1},
        {false, true, 70, 16, 1, 1},
        {false, false, 69, 15, 0, 1},
        {true, false, 99, 16, 0, 0},
    };
    for (const Caso& c : casos) {
        World w;
        const int casa = novotime(w, c.humanobate), fora = novotime(w, !c.humanobate);
        const int a = novojogador(w, casa, 4, 30), b = novojogador(w, casa, 4, 30),
                  gk = novojogador(w, fora, 0, 90);
        novaescalacao(w, casa, {{20, a}, {21, b}});
        novaescalacao(w, fora,
                      {{0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {0, 0},
                       {1, gk}});
        limparodada(w);
        w.rodadaatual->numjogos = 1;
        preparajogo(w, 1, 1, -1, fora, casa);
        forcasetores(w, 0);
        forcasetores(w, 1);
        w.jogosrodada[1].tick = 1;
        DecisoesPenalti d;
        d.batedor = a;  // the human's choice
        w.decisoes = &d;
        w.rodadaatual->semtela = c.semtela;
        // Set piece after an injury check: 91..99 on a hundred is a penalty.
        if (c.semtela)
            w.rng.randseed = sementepara({{100, 95}, {100, c.sorteio}});
        else
            w.rng.randseed = sementepara(
                {{100, 95}, {5, 3}, {4, 2}, {100, c.sorteio}, {c.humanobate ? 11 : 6, 4}});
        const passo_ p = simulalance(w, 5, 1, 17, 1, 0, 1);
        EXPECT_EQ(d.perguntas, c.perguntas);
        EXPECT_EQ(d.narrados, c.narrados);
        EXPECT_EQ(p.evento, c.evento);
        // The human's taker, else the dialog's rule: the first on the pitch
        // from slot 10 down; the computer's own rule takes the lowest slot.
        const int taker = c.humanobate ? a : b;
        EXPECT_EQ(p.jogador, c.semtela ? a : taker);
        if (c.narrados) {
            EXPECT_EQ(d.narracao.goleiro, gk);
            EXPECT_EQ(d.narracao.chance, 70);
            EXPECT_EQ(d.narracao.abertura, 3);
            EXPECT_EQ(d.narracao.corrida, 2);
            EXPECT_EQ(d.narracao.desfecho, 4);
        }
        // Code 21 comes before code 20 on the taker list.
        if (c.perguntas) {
            EXPECT_EQ(d.ultimo.batedores, (std::vector<int>{b, a}));
        }
        EXPECT_EQ(p.ladoevento, 1);
        EXPECT_EQ(p.lado, 2);
    }
}

}  // namespace

namespace {

using DuasLinhas = JogoPreparado;

TEST(Zonas, PassesIntoAnEmptyCentreGoLong) {
    DuasLinhas d;
    for (int z = 1; z <= 12; ++z) d.w.escalacoes[1].zonasdefesa[z - 1] = 10;
    d.w.escalacoes[1].zonasdefesa[1] = 0;  // the away side's zone 2 is empty
    for (uint32_t s = 1; s < 30; ++s) {
        d.w.rng.randseed = s;
        EXPECT_EQ(zonapasse(d.w, 5, 1, 0, 1), 11);
        d.w.rng.randseed = s;
        EXPECT_EQ(zonapasse(d.w, zonalado(5, 2), 2, 0, 1), zonalado(11, 2))
            << "the away side's own frame";
    }
}

TEST(Zonas, NoDefenceMeansNoFoulAndNoLostDuel) {
    DuasLinhas d;
    d.w.escalacoes[0].zonasataque[6] = 50;  // home attack in zone 7, no defence against it
    for (uint32_t s = 1; s < 200; ++s) {
        d.w.rng.randseed = s;
        const acao_ a = resolveacao(d.w, 7, 1, 1, 0, 1);
        EXPECT_NE(a.evento, 5);
        EXPECT_NE(a.evento, 1);
    }
}

TEST(Zonas, APassIntoAZoneWithoutAttackLosesTheBallAndTakesThePassBack) {
    DuasLinhas d;
    const acao_ a = resolveacao(d.w, 8, 1, 2, 0, 1);
    EXPECT_EQ(a.evento, 10);
    EXPECT_EQ(a.lado, 2);
    EXPECT_EQ(a.zona, 8);
    // In a match: the ball comes back to the other side, the pass is taken back.
    jogos& s = d.w.jogosrodada[1];
    s.ladobola = 1;
    s.zona = 8;
    s.estado = 2;
    s.passescertos[0] = 5;
    s.tick = 1;
    lancepartida(d.w, 1);
    EXPECT_EQ(d.w.jogosrodada[1].passescertos[0], 4);
    EXPECT_EQ(d.w.jogosrodada[1].passeserrados[0], 1);
    EXPECT_EQ(d.w.jogosrodada[1].ladobola, 2);
}

TEST(Agendados, AGoalForASideWithNobodyOnThePitchIsLost) {
    DuasLinhas d;
    d.w.rodadaatual->golsagendados.push_back({1, 1, 10});
    d.w.rng.randseed = 5;
    EXPECT_TRUE(marcagols(d.w, 10, 1).empty());
    EXPECT_EQ(d.w.jogosrodada[1].gols1, 0);
}

TEST(Agendados, GoalsOfTheAddedTimeCountAfterTheMatchsLastTick) {
    DuasLinhas d;
    const int p = novojogador(d.w, d.casa, 4, 60);
    d.w.escalacoes[0].titulares[0] = p;
    d.w.escalacoes[0].posicoes[0] = 20;
    d.w.jogadores[p].emcampo = 1;
    jogos& s = d.w.jogosrodada[1];
    s.tick = 185;
    s.tickfinal = 185;
    d.w.rodadaatual->golsagendados.push_back({1, 1, 190});
    d.w.rng.randseed = sementepara({{40, 10}});  // not an own goal
    jogatick(d.w, 190);
    EXPECT_EQ(d.w.jogosrodada[1].tick, 185);  // the engine has stopped
    EXPECT_EQ(d.w.jogosrodada[1].gols1, 1);
    ASSERT_FALSE(d.w.lancesrodada.empty());
    EXPECT_EQ(d.w.lancesrodada.back().jogador, p);
}

// The slots with a goal of the schedule on a tick, as the batch loops ask
// them (slot j at bit j, slots 1 .. n below 64), tick by tick or for the
// whole batch at once, are the slots whose own look finds a goal on that
// tick; a goal off the clock marks its slot on every tick.
TEST(Agendados, TheSlotsThatScoreOnATickAreThoseOfTheSchedule) {
    DuasLinhas d;
    estadorodada_& r = *d.w.rodadaatual;
    r.golsagendados = {{1, 1, 0},    {2, 2, 63}, {2, 1, 64}, {40, 1, 191},
                       {63, 2, 127}, {64, 1, 5}, {7, 1, 200}};
    golsportick_ todos;
    montagolsportick(r, todos);
    for (const int n : {0, 1, 40, 63, 70}) {
        for (int tick = 0; tick < 192; ++tick) {
            const uint64_t bits = slotscomgol(r, tick, n);
            EXPECT_EQ(bits & 1u, 0u) << "tick " << tick << ", n " << n;
            for (int j = 1; j < 64; ++j) {
                const bool gol = !semgolnotick(d.w, tick, j);
                const std::string onde =
                    "slot " + std::to_string(j) + ", tick " + std::to_string(tick);
                EXPECT_EQ(((bits >> j) & 1u) != 0, gol && j <= n) << onde << ", n " << n;
                EXPECT_EQ(((todos.slots[static_cast<size_t>(tick)] >> j) & 1u) != 0, gol) << onde;
            }
        }
    }
}

// The bench search as its rules state it: for each group in turn, three
// passes over the bench, the first two asking for the requirement's role.
int bancosimples(const World& w, const escalacao_& e, int codigo, int grupos) {
    if (codigo < 1 || codigo > 25) return -1;
    const requisito_ r = requisitosposicao[codigo];
    for (int k = 0; k < grupos; ++k) {
        const int grupo = preferenciasubstituto[std::clamp(r.posicao, 0, 4)][k];
        for (int passo = 1; passo <= 3; ++passo)
            for (int b = 0; b < 7; ++b) {
                const int p = e.reservas[b];
                if (p <= 0 || !w.jogadorValido(p)) continue;
                if (w.jogadores[p].posicao != grupo) continue;
                if (passo < 3 && w.jogadores[p].funcao != r.funcao) continue;
                return b;
            }
    }
    return -1;
}

// The computer's substitutes, the player it takes off for a missing
// goalkeeper or centre-back and the injured player's substitute match the
// plain searches, on lineups and benches of every shape: empty and used
// places, rows that hold no player, players off the pitch, positions and
// roles outside the groups, every position code and none. Each search spends
// the bench place it chooses, and no other.
TEST(Substituicoes, MatchThePlainSearches) {
    for (uint32_t semente = 1; semente <= 300; ++semente) {
        Gerador g;
        g.randseed = semente;
        World w;
        const int t = novotime(w);
        for (int i = 0; i < 20; ++i) {
            const int p = novojogador(w, t, g.Random(7) - 1, 50, 100, 0, g.Random(4) - 1);
            w.jogadores[p].emcampo = g.Random(5) != 0 ? 1 : 0;
        }
        escalacao_ e{};
        const auto jogadorqualquer = [&] {
            const int x = g.Random(25);
            return x == 0 ? 0 : x == 1 ? -1 : x == 2 ? 99 : 1 + g.Random(20);
        };
        for (int v = 0; v < 11; ++v) {
            e.titulares[v] = jogadorqualquer();
            e.posicoes[v] = g.Random(28) - 1;
        }
        for (int b = 0; b < 7; ++b) e.reservas[b] = jogadorqualquer();
        w.escalacoes.push_back(e);
        w.times[t].escalacao = 0;

        const auto nocampo = [&](int p) {
            return p > 0 && p < static_cast<int>(w.jogadores.size()) && w.jogadores[p].emcampo;
        };
        int sai = -1;  // the highest code 10 .. 25 on the pitch, its first slot
        for (int c = 25; c >= 10 && sai <= 0; --c)
            for (int v = 0; v < 11 && sai <= 0; ++v)
                if (e.posicoes[v] == c && nocampo(e.titulares[v])) sai = e.titulares[v];
        // The bench after a search that chose place b (-1: none).
        const auto gasto = [&](const World& x, int b) {
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(x.escalacoes[0].reservas[k], k == b ? -1 : e.reservas[k])
                    << semente << " " << k;
        };
        for (int codigo = -1; codigo <= 26; ++codigo) {
            const int b = bancosimples(w, e, codigo, 4);
            World x = w;
            const troca_resultado_ r = escolhesubstituto(x, 0, -1, codigo, true);
            EXPECT_EQ(r.sai, sai) << semente << " " << codigo;
            EXPECT_EQ(r.entra, b >= 0 ? e.reservas[b] : -1) << semente << " " << codigo;
            gasto(x, b);
        }
        for (int v = 0; v < 11; ++v) {
            const int p = e.titulares[v];
            if (p <= 0 || p >= static_cast<int>(w.jogadores.size())) continue;
            // His slot's code: the first slot he holds.
            int codigo = 0;
            for (int u = 10; u >= 0; --u)
                if (e.titulares[u] == p) codigo = e.posicoes[u];
            const int b = bancosimples(w, e, codigo, 4);
            World y = w;
            const troca_resultado_ r = escolhesubstituto(y, 0, p, 0, false);
            EXPECT_EQ(r.sai, p) << semente;
            EXPECT_EQ(r.entra, b >= 0 ? e.reservas[b] : -1) << semente << " " << v;
            gasto(y, b);

            World x = w;
            const int b5 = bancosimples(x, e, codigo, 5);
            EXPECT_EQ(substitutocontusao(x, 0, p), b5 >= 0 ? e.reservas[b5] : -1)
                << semente << " " << v;
            if (b5 >= 0) {
                EXPECT_EQ(x.escalacoes[0].reservas[b5], -1) << semente;
            }
        }
    }
}

}  // namespace
