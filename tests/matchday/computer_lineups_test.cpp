// The computer clubs' lineups and tactics, and the lineup screen's automatic
// lineup, on small fixture squads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "matchday/candidate_marks.h"
#include "season/fixtures.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/matchday/fixture.h"

using namespace vz;
using namespace vzteste;

namespace {

// caract1 7 makes a holding midfielder (role 0), 4 an attacking one (role 1).
int meia(World& w, int t, int forca, int funcao, int lado = 0) {
    const int p = novojogador(w, t, 3, forca, 100, lado);
    w.jogadores[p].caract1 = funcao == 0 ? 7 : 4;
    return p;
}

TEST(EscalacaoIA, WithoutGoalkeeperTheBestFullBackKeepsGoalAndTheLineupIsIrregular) {
    World w;
    w.geral.tipo = 1;
    const int t = novotime(w);
    const int l70 = novojogador(w, t, 1, 70), l60 = novojogador(w, t, 1, 60, 100, 1);
    for (int i = 0; i < 3; ++i) novojogador(w, t, 2, 50, 100, i % 2);
    for (int i = 0; i < 4; ++i) meia(w, t, 50, i % 2);
    for (int i = 0; i < 2; ++i) novojogador(w, t, 4, 50);
    w.rng.randseed = sementepara({{100, 10}});  // 4-4-2
    escalacaoia(w, t);
    const escalacao_& e = w.escalacoes[w.times[t].escalacao];
    EXPECT_EQ(e.titulares[10], l70);
    EXPECT_EQ(e.posicoes[10], 1);
    EXPECT_EQ(e.irregular, 1);
    (void)l60;
}

TEST(EscalacaoIA, TiredPlayersAreRestedToThirtySomething) {
    World w;
    w.geral.tipo = 1;
    const int t = novotime(w);
    const int cansado = novojogador(w, t, 0, 50, 12);
    escalacaoia(w, t);
    EXPECT_GE(w.jogadores[cansado].energia, 30);
    EXPECT_LE(w.jogadores[cansado].energia, 39);
}

TEST(EscalacaoIA, ThreeYellowsMissTheDayAndAreClearedAfterwards) {
    World w;
    w.geral.tipo = 1;
    const int t = novotime(w);
    const int gk = novojogador(w, t, 0, 50), gk2 = novojogador(w, t, 0, 90);
    w.jogadores[gk2].amarelos[1] = 3;
    const int suspenso = novojogador(w, t, 4, 80);
    w.jogadores[suspenso].suspensoes[1] = 2;
    w.jogadores[suspenso].amarelos[3] = 3;  // another kind: not cleared today
    escalacoesia(w);
    const escalacao_& e = w.escalacoes[w.times[t].escalacao];
    EXPECT_EQ(e.titulares[10], gk);
    for (int v = 0; v < 11; ++v) EXPECT_NE(e.titulares[v], suspenso);
    EXPECT_EQ(w.jogadores[gk2].amarelos[1], 0);
    EXPECT_EQ(w.jogadores[suspenso].suspensoes[1], 1);
    EXPECT_EQ(w.jogadores[suspenso].amarelos[3], 3);
}

TEST(EscalacaoIA, ShortSquadLeavesSlotsAndBenchPartlyEmpty) {
    World w;
    w.geral.tipo = 1;
    const int t = novotime(w);
    novojogador(w, t, 0, 50);
    for (int i = 0; i < 7; ++i) novojogador(w, t, 2 + i % 3, 50);
    escalacaoia(w, t);
    const escalacao_& e = w.escalacoes[w.times[t].escalacao];
    int titulares = 0, reservas = 0;
    for (int v = 0; v < 11; ++v) titulares += e.titulares[v] > 0;
    for (int b = 0; b < 7; ++b) reservas += e.reservas[b] > 0;
    EXPECT_EQ(titulares, 8);
    EXPECT_EQ(reservas, 0);
}

TEST(EscalacaoIA, CentreBackSlotTakesAHoldingMidfielderBeforeAFullBack) {
    World w;
    w.geral.tipo = 1;
    const int t = novotime(w);
    novojogador(w, t, 0, 50);
    const int l90 = novojogador(w, t, 1, 90, 100, 0), l60 = novojogador(w, t, 1, 60, 100, 1);
    const int l50 = novojogador(w, t, 1, 50, 100, 0);
    const int m80 = meia(w, t, 80, 0), m70 = meia(w, t, 70, 0), m30 = meia(w, t, 30, 0);
    const int m1 = meia(w, t, 60, 1, 1), m2 = meia(w, t, 60, 1, 0);
    novojogador(w, t, 4, 50);
    novojogador(w, t, 4, 50);
    w.rng.randseed = sementepara({{100, 4}});  // x = 4 gives 4-4-2 too
    escalacaoia(w, t);
    const escalacao_& e = w.escalacoes[w.times[t].escalacao];
    for (int v = 0; v < 10; ++v) EXPECT_EQ(e.posicoes[v], formacoescodigos[4 - 1][v + 1]);
    EXPECT_EQ(e.titulares[2], m80);  // code 11
    EXPECT_EQ(e.titulares[3], m70);  // code 13
    EXPECT_EQ(e.titulares[4], m1);   // code 14, left
    EXPECT_EQ(e.titulares[5], m2);   // code 16, right
    EXPECT_EQ(e.titulares[6], l60);  // code 2, left
    EXPECT_EQ(e.titulares[7], l90);  // code 9, right
    EXPECT_EQ(e.titulares[8], m30);  // code 6: a holding midfielder ...
    EXPECT_EQ(e.titulares[9], l50);  // code 8: ... and only then a full-back
}

TEST(EscalacaoIA, BenchTakesTheBestOfEachGroupOfTheTemplate) {
    World w;
    w.geral.tipo = 1;
    const int t = novotime(w);
    novojogador(w, t, 0, 80);
    const int gk2 = novojogador(w, t, 0, 40);
    for (int i = 0; i < 4; ++i) novojogador(w, t, 1, 60, 100, i % 2);
    for (int i = 0; i < 4; ++i) novojogador(w, t, 2, 60, 100, i % 2);
    for (int i = 0; i < 6; ++i) meia(w, t, 60, i % 2, i % 2);
    const int a1 = novojogador(w, t, 4, 70), a2 = novojogador(w, t, 4, 65),
              a3 = novojogador(w, t, 4, 20);
    w.rng.randseed = sementepara({{100, 10}});  // 4-4-2: two forwards start
    escalacaoia(w, t);
    const escalacao_& e = w.escalacoes[w.times[t].escalacao];
    EXPECT_EQ(e.reservas[0], gk2);
    EXPECT_EQ(e.reservas[5], a3);
    EXPECT_EQ(e.reservas[6], 0);  // no fourth forward
    EXPECT_TRUE(e.titulares[0] == a1 || e.titulares[1] == a1);
    (void)a2;
}

// The computer lineup as its plain rules state it: each candidate's mark in
// extended arithmetic, and every search walking the whole candidate list.
void escalacaosimples(World& w, int time) {
    w.escalacoes.push_back(escalacao_{});
    const int linha = static_cast<int>(w.escalacoes.size()) - 1;
    w.times[time].escalacao = linha;
    contadisponiveis(w, time);
    const int k = w.geral.tipo;
    const double hoje = datahoje(w);
    std::vector<candidato_> candidatos;
    for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p) {
        jogador_& j = w.jogadores[p];
        if (j.time != time || j.amarelos[k] >= 3 || j.suspensoes[k] != 0 || j.contundidoate > hoje)
            continue;
        j.funcao = funcaojogador(w, p);
        j.emcampo = 0;
        if (j.energia < 20) j.energia = 30 + w.rng.Random(10);
        const int metade = arred(j.forca / 2.0L);
        candidato_ c{};
        c.jogador = p;
        c.nota = metade + arred(metade * static_cast<long double>(j.energia) / 100.0L);
        c.energia = j.energia;
        c.lado = j.lado;
        c.funcao = j.funcao;
        c.posicao = j.posicao;
        candidatos.push_back(c);
    }
    ordenaregistros(candidatos, 0, static_cast<int>(candidatos.size()) - 1, comparacandidatos);
    const int x = w.rng.Random(100);
    const int f = x <= 1    ? 1
                  : x <= 3  ? 2
                  : x == 4  ? 4
                  : x <= 6  ? 3
                  : x <= 37 ? 4
                  : x <= 48 ? 5
                  : x <= 59 ? 6
                  : x <= 64 ? 7
                  : x <= 71 ? 8
                  : x <= 97 ? 9
                            : 10;
    for (int i = 0; i < 11; ++i) {
        const int codigo = formacoescodigos[f - 1][i];
        const int vaga = i == 0 ? 11 : i;
        w.escalacoes[linha].posicoes[vaga - 1] = codigo;
        const int p = escolhejogador(w, candidatos, requisitosposicao[codigo], codigo);
        if (p > 0) colocatitular(w, time, p, vaga);
    }
    for (int vaga = 1; vaga <= 11; ++vaga) {
        if (w.escalacoes[linha].titulares[vaga - 1] > 0) continue;
        const requisito_ r = requisitosposicao[w.escalacoes[linha].posicoes[vaga - 1]];
        for (int grupo : preferenciasubstituto[std::clamp(r.posicao, 0, 4)]) {
            const int p = escolhejogador(w, candidatos, {grupo, r.lado, r.funcao},
                                         w.escalacoes[linha].posicoes[vaga - 1]);
            if (p > 0) {
                colocatitular(w, time, p, vaga);
                break;
            }
        }
    }
    int banco = 0;
    for (const requisito_& r : modelobanco) {
        const int p = escolhejogador(w, candidatos, r, -1);
        if (p > 0) w.escalacoes[linha].reservas[banco++] = p;
    }
    forcasetores(w, linha);
}

// The day's computer lineups choose, draw and write exactly what the plain
// rules do, on squads of every shape: short and long (past 64 candidates),
// odd strengths whose halves and marks round to even, tired players, unknown
// positions and sides, unknown characteristics, roles of the day other than
// the ones they had, clubs of several competitions' suspensions, players who
// moved to another club or were let go since their clubs' lists were read;
// in a young career's table, and (seeds past 60) in a long one's, whose
// players in play lie far apart among retired players' rows.
TEST(EscalacoesIA, MatchThePlainRulesOnSquadsOfEveryShape) {
    for (uint32_t semente = 1; semente <= 120; ++semente) {
        const int aposentadosentre = semente > 60 ? 3 : 0;
        Gerador g;
        g.randseed = semente;
        World w;
        w.geral.tipo = 1;
        for (int t = 0; t < 12; ++t) {
            novotime(w, t == 5);
            for (int n = t == 7 ? 60 + g.Random(30) : g.Random(30); n > 0; --n) {
                for (int a = 0; a < aposentadosentre; ++a) novojogador(w, -1, 3, 40);
                const int r = g.Random(20);
                const int lado = g.Random(15) == 0 ? g.Random(14) - 3 : g.Random(3);
                const int p = novojogador(w, t, r == 0 ? 5 + g.Random(3) : g.Random(5),
                                          g.Random(140) - 10, 5 + g.Random(100), lado, g.Random(3));
                jogador_& j = w.jogadores[p];
                j.caract1 = g.Random(20) - 2;
                j.caract2 = g.Random(20) - 2;
                j.amarelos[1] = g.Random(10) == 0 ? 3 : 0;
                j.suspensoes[1] = g.Random(12) == 0 ? 1 : 0;
            }
        }
        // The clubs' lists are read, then some players change clubs.
        for (int t = 0; t < 12; ++t) elencoclube(w, t);
        for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p) {
            const int x = g.Random(40);
            if (x == 0) {
                w.jogadores[p].time = g.Random(12);
                mudouclube(w, p);
            } else if (x == 1) {
                w.jogadores[p].time = -1;
            }
        }
        w.rng.randseed = g.proximo();
        World simples = w;
        escalacoesia(w);
        for (int t = 0; t < 12; ++t)
            if (!simples.times[t].humano) {
                escalacaosimples(simples, t);
                taticaia(simples, t);
            }
        limitaforca(simples);
        cumpresuspensoes(simples);

        EXPECT_EQ(w.rng.randseed, simples.rng.randseed) << semente;
        ASSERT_EQ(w.escalacoes.size(), simples.escalacoes.size());
        EXPECT_EQ(0, std::memcmp(w.escalacoes.data(), simples.escalacoes.data(),
                                 w.escalacoes.size() * sizeof(escalacao_)))
            << semente;
        EXPECT_EQ(0, std::memcmp(w.jogadores.data(), simples.jogadores.data(),
                                 w.jogadores.size() * sizeof(jogador_)))
            << semente;
        EXPECT_EQ(0,
                  std::memcmp(w.times.data(), simples.times.data(), w.times.size() * sizeof(time_)))
            << semente;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.rodadaatual->disponiveisposicao[i],
                      simples.rodadaatual->disponiveisposicao[i])
                << semente;
    }
}

// A candidate's mark halves his strength and takes hundredths of the half
// times his energy, each rounded as the extended arithmetic rounds n / 2.0 and
// n / 100.0: the same for every entry of the hundredths' table, for the
// products past it on both sides, and for halves over a wide range of
// strengths and the ends of the integers.
TEST(NotaCandidato, HalvesAndHundredthsRoundAsTheExtendedArithmetic) {
    int diferentes = 0;
    for (int64_t n = -3 * kCentesimosTabela; n < 3 * kCentesimosTabela; ++n)
        if (centesimosarredondados(n) != arred(static_cast<long double>(n) / 100.0L)) ++diferentes;
    for (const int64_t n :
         {int64_t{50} * 1000000, int64_t{-50} * 1000000, int64_t{250}, int64_t{350}})
        if (centesimosarredondados(n) != arred(static_cast<long double>(n) / 100.0L)) ++diferentes;
    EXPECT_EQ(diferentes, 0);
    diferentes = 0;
    for (int32_t f = -1000000; f <= 1000000; ++f)
        if (metadearredondada(f) != arred(f / 2.0L)) ++diferentes;
    for (const int32_t f : {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX})
        if (metadearredondada(f) != arred(f / 2.0L)) ++diferentes;
    EXPECT_EQ(diferentes, 0);
    struct Caso {
        int forca, energia, nota;
    };
    // 5 halves to 2 and 7 to 4; 2 * 75 = 150 hundredths round to 2, 4 * 75 to 3.
    for (const Caso c :
         {Caso{5, 75, 2 + 2}, Caso{7, 75, 4 + 3}, Caso{100, 100, 100}, Caso{-5, 50, -2 - 1}})
        EXPECT_EQ(notacandidato(c.forca, c.energia), c.nota) << c.forca << " " << c.energia;
}

TEST(TaticaIA, ThreeDrawsOnAHundred) {
    struct Caso {
        int x1, x2, x3, estilo, marcacao, ataque;
    };
    const Caso casos[] = {
        {70, 4, 69, 1, 2, 0}, {69, 5, 70, 0, 0, 1}, {80, 70, 99, 2, 1, 1}, {79, 69, 0, 1, 0, 0}};
    for (const Caso& c : casos) {
        World w;
        const int t = novotime(w);
        w.rng.randseed = sementepara({{100, c.x1}, {100, c.x2}, {100, c.x3}});
        taticaia(w, t);
        EXPECT_EQ(w.times[t].estilo, c.estilo);
        EXPECT_EQ(w.times[t].marcacao, c.marcacao);
        EXPECT_EQ(w.times[t].ataque, c.ataque);
    }
}

TEST(EscalacoesIA, OnlyComputerClubsOfTheDayArePrepared) {
    World w;
    w.geral.tipo = 1;
    const int humano = novotime(w, true), ia = novotime(w), semdivisao = novotime(w);
    w.times[semdivisao].divisao = 0;
    for (int t : {humano, ia, semdivisao}) novojogador(w, t, 0, 50);
    escalacoesia(w);
    EXPECT_EQ(w.times[humano].escalacao, -1);
    EXPECT_EQ(w.times[ia].escalacao, 0);
    EXPECT_EQ(w.times[semdivisao].escalacao, -1);
    EXPECT_EQ(w.escalacoes.size(), 1u);
}

// On a day whose matches are all among today's fixtures, the lineups of the
// clubs with no fixture of today still to play are made as any other but
// their strengths are left unread; a batch that takes such a lineup after
// all reads them first, to the values an immediate reading gives. Every
// lineup is read at once on a day of another kind, when a fixture of today
// has no clubs drawn yet, or when the fixtures' index does not cover every
// fixture.
TEST(EscalacoesIA, LineupsOfClubsWithoutAMatchTodayAreReadWhenABatchTakesThem) {
    struct Jogo {
        int time1, time2;
        bool hoje, jogado;
    };
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<Jogo> jogos;
        bool indiceparcial;  // a fixture appended after the index was brought up to date
        std::vector<int> semleitura;
    };
    const Caso casos[] = {
        {"cup: one tie today, one already played",
         2,
         {{0, 1, true, false}, {2, 3, true, true}},
         false,
         {2, 3}},
        {"continental: one tie today, one another day",
         4,
         {{0, 1, false, false}, {2, 3, true, false}},
         false,
         {0, 1}},
        {"states: nobody has a fixture today", 3, {{0, 1, false, false}}, false, {0, 1, 2, 3}},
        {"a fixture of today not drawn yet",
         6,
         {{0, 1, true, false}, {2, -1, true, false}},
         false,
         {}},
        {"the index does not cover every fixture", 2, {{0, 1, true, false}}, true, {}},
        {"league day", 1, {{0, 1, true, false}}, false, {}},
    };
    for (const Caso& c : casos) {
        World w;
        w.geral.tipo = c.tipo;
        w.geral.dia = 1;
        w.calendario[1].data = 100;
        for (int t = 0; t < 4; ++t) {
            novotime(w);
            w.times[t].nacopa = 1;
            novojogador(w, t, 0, 40 + 10 * t, 90);
            for (int k = 0; k < 12; ++k)
                novojogador(w, t, 1 + k % 4, 30 + 5 * k + t, 60 + 3 * k, k % 3, k % 2);
        }
        // Clubs of the competition's groups (the continental and state days
        // list theirs there).
        for (int t = 0; t < 4; ++t) {
            w.geral.gruposcont[c.tipo == 6 ? 2 : 0][0][t] = t;
            w.estaduais[0].grupos[0][t] = t;
        }
        w.estaduais[0].ativo = 1;
        w.estaduais[0].numgrupos = 1;
        w.estaduais[0].grupos[0][4] = w.estaduais[0].grupos[0][5] = -1;
        for (int b = 0; b < 4; ++b)
            for (int g = 0; g < 8; ++g)
                for (int s = 0; s < 4; ++s)
                    if (g != 0 || (b != 0 && b != 2)) w.geral.gruposcont[b][g][s] = -1;
        const auto poejogo = [&](const Jogo& j) {
            partida_ p{};
            p.time1 = j.time1;
            p.time2 = j.time2;
            p.tipo = c.tipo;
            p.jogado = j.jogado ? 1 : 0;
            p.data = j.hoje ? 100 : 107;
            w.partidas.push_back(p);
        };
        for (const Jogo& j : c.jogos) poejogo(j);
        partidasnadata(w, 100);
        if (c.indiceparcial) poejogo({2, 3, false, false});
        // The reference: with no fixtures its index covers, every lineup is
        // read at once, and then again, whole.
        World lido = w;
        lido.partidas.clear();
        escalacoesia(w);
        escalacoesia(lido);
        for (int linha = 0; linha < static_cast<int>(lido.escalacoes.size()); ++linha)
            forcasetores(lido, linha);
        for (int t = 0; t < 4; ++t) {
            const bool adiada =
                std::find(c.semleitura.begin(), c.semleitura.end(), t) != c.semleitura.end();
            const int linha = w.times[t].escalacao;
            ASSERT_GE(linha, 0) << c.nome << " " << t;
            const escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
            EXPECT_EQ(e.semleitura, adiada ? 1 : 0) << c.nome << " " << t;
            const escalacao_& r = lido.escalacoes[static_cast<size_t>(linha)];
            EXPECT_EQ(0, std::memcmp(e.titulares, r.titulares, sizeof e.titulares)) << c.nome;
            if (!adiada)
                EXPECT_EQ(0, std::memcmp(&e, &r, sizeof e)) << c.nome << " " << t;
            else
                EXPECT_EQ(e.forca, 0) << c.nome << " " << t;
        }
        // A batch of every club: each lineup as the reading makes it.
        limparodada(w);
        preparajogo(w, 1, c.tipo, 0, 1, 0);
        preparajogo(w, 2, c.tipo, 0, 3, 2);
        w.rodadaatual->numjogos = 2;
        iniciabatch(w);
        for (int t = 0; t < 4; ++t) {
            const size_t linha = static_cast<size_t>(w.times[t].escalacao);
            EXPECT_EQ(
                0, std::memcmp(&w.escalacoes[linha], &lido.escalacoes[linha], sizeof(escalacao_)))
                << c.nome << " " << t;
        }
    }
}

TEST(Preparacao, StrengthAndAgeClamps) {
    World w;
    const int t = novotime(w);
    const int a = novojogador(w, t, 3, 140), b = novojogador(w, t, 3, 0);
    w.jogadores[a].idade = 12;
    w.jogadores[b].idade = 80;
    w.jogadores[a].recemchegado = 1;
    limitaforca(w);
    EXPECT_EQ(w.jogadores[a].forca, 100);
    EXPECT_EQ(w.jogadores[b].forca, 1);
    EXPECT_EQ(w.jogadores[a].idade, 16);
    EXPECT_EQ(w.jogadores[b].idade, 70);
    EXPECT_EQ(w.jogadores[a].recemchegado, 0);
}

// The day's preparation visits only the rows that may hold something for
// it. Over several days, with the writers of cards, suspensions and changes
// of club between them, rows appended, a new season that ages a veteran past
// the bound and days of other kinds, every row ends as the plain passes over
// every player leave it, and the lineups (which read the cards only of the
// rows the preparation keeps) are those of the plain rules.
// The rows the day's preparation keeps for the next days are those with a
// card or suspension left in some kind: each kind's yellows and suspensions
// on their own, below and at their bounds, and the fields around them (the
// morale after the suspensions) counting for nothing.
TEST(Preparacao, KeepsTheRowsWithCardsOrSuspensionsOfAnyKind) {
    World w;
    novotime(w);
    struct Caso {
        int tipo;
        int amarelos, suspensoes;
    };
    std::vector<Caso> casos;
    for (int k = 0; k < kNumTiposCampeonato; ++k)
        for (const auto& [a, s] : {std::pair{3, 0}, {0, 1}, {2, 0}, {0, 0}, {7, 4}, {-1, -2}})
            casos.push_back({k, a, s});
    for (const Caso& c : casos) {
        jogador_& j = w.jogadores[novojogador(w, 0, 2, 50)];
        j.amarelos[c.tipo] = c.amarelos;
        j.suspensoes[c.tipo] = c.suspensoes;
        j.moral = 3;
    }
    // A day of no kind: nobody plays, no card is served.
    w.geral.tipo = kNumTiposCampeonato;
    escalacoesia(w);
    ASSERT_EQ(w.emjogo.napreparacao.size(), w.jogadores.size());
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        EXPECT_EQ(w.emjogo.napreparacao[i + 1] != 0, c.amarelos > 2 || c.suspensoes > 0)
            << "kind " << c.tipo << ", yellows " << c.amarelos << ", suspensions " << c.suspensoes;
    }
    std::vector<int32_t> lista = w.emjogo.apreparar;
    std::sort(lista.begin(), lista.end());
    std::vector<int32_t> esperada;
    for (size_t i = 0; i < casos.size(); ++i)
        if (casos[i].amarelos > 2 || casos[i].suspensoes > 0)
            esperada.push_back(static_cast<int32_t>(i + 1));
    EXPECT_EQ(lista, esperada);
}

TEST(Preparacao, OverManyDaysMatchesThePassesOverEveryPlayer) {
    World w;
    w.geral.tipo = 1;
    for (int t = 0; t < 4; ++t) {
        novotime(w);
        for (int i = 0; i < 16; ++i) novojogador(w, t, i % 5, 30 + 4 * i);
    }
    w.jogadores[3].forca = 140;
    w.jogadores[4].idade = 12;
    w.jogadores[5].recemchegado = 1;
    w.jogadores[6].suspensoes[1] = 2;
    w.jogadores[7].amarelos[1] = 3;
    w.jogadores[8].suspensoes[3] = 1;
    World simples = w;

    // Each day: the same changes on both worlds, then the day's preparation.
    const auto dia = [&](int tipo, const std::function<void(World&)>& muda) {
        for (World* x : {&w, &simples}) {
            x->geral.tipo = tipo;
            muda(*x);
        }
        escalacoesia(w);
        // Only the league's days have clubs playing here.
        for (int t = 0; t < 4 && tipo == 1; ++t) {
            escalacaosimples(simples, t);
            taticaia(simples, t);
        }
        limitaforca(simples);
        cumpresuspensoes(simples);
        ASSERT_EQ(w.jogadores.size(), simples.jogadores.size());
        for (size_t p = 0; p < w.jogadores.size(); ++p)
            EXPECT_EQ(0, std::memcmp(&w.jogadores[p], &simples.jogadores[p], sizeof(jogador_)))
                << "tipo " << tipo << ", player " << p;
        EXPECT_EQ(w.rng.randseed, simples.rng.randseed) << "tipo " << tipo;
        ASSERT_EQ(w.escalacoes.size(), simples.escalacoes.size());
        EXPECT_EQ(0, std::memcmp(w.escalacoes.data(), simples.escalacoes.data(),
                                 w.escalacoes.size() * sizeof(escalacao_)))
            << "tipo " << tipo;
    };
    dia(1, [](World&) {});
    dia(1, [&](World& x) {
        x.jogadores[10].amarelos[1] = 3;  // a third yellow card
        marcapreparo(x, 10);
        x.jogadores[11].suspensoes[1] += 2;  // a red card
        marcapreparo(x, 11);
        x.jogadores[12].time = 2;  // sold to another club
        x.jogadores[12].recemchegado = 1;
        mudouclube(x, 12);
        x.jogadores[13].suspensoes[3] = 1;  // sold, still suspended in another kind
        x.jogadores[13].time = 3;
        mudouclube(x, 13);
        jogador_& jovem = x.jogadores[novojogador(x, 1, 4, 130)];  // a youngster's new row
        jovem.idade = 15;
        jovem.recemchegado = 1;
    });
    dia(3, [](World& x) {
        x.geral.temporada += 1;  // the rollover ages every player
        for (size_t p = 1; p < x.jogadores.size(); ++p) x.jogadores[p].idade += 1;
        x.jogadores[20].idade = 71;
    });
    dia(1, [](World&) {});
    dia(kNumTiposCampeonato, [](World& x) {
        x.jogadores[21].time = 0;
        x.jogadores[21].recemchegado = 1;
        mudouclube(x, 21);
    });
    dia(1, [](World&) {});
}

// The lineup screen's automatic lineup.
struct Elenco {
    World w;
    int t;
    std::vector<linhaelenco_> lista;
    vaga_ vagas[19] = {};
    Elenco() {
        t = novotime(w, true);
        auto add = [&](int posicao, int forca, int lado, int estado) {
            const int p = novojogador(w, t, posicao, forca, 100, lado);
            lista.push_back({p, estado});
            return p;
        };
        add(0, 60, 0, 0);
        add(0, 70, 0, 0);
        for (int i = 0; i < 6; ++i) add(1, 50 + i, i % 2, 0);
        for (int i = 0; i < 6; ++i) add(2, 50 + i, i % 2, 0);
        for (int i = 0; i < 6; ++i) add(3, 50 + i, i % 2, 0);
        for (int i = 0; i < 4; ++i) add(4, 50 + i, i % 2, 0);
        add(4, 99, 0, 4);  // joined this round: never chosen
        add(4, 98, 0, 3);  // injured
    }
};

TEST(EscalacaoAutomatica, LineupIsMadeEvenWhenTheDebugFileCannotBeWritten) {
    Elenco e;
    const bool gravou =
        escalacaoautomatica(e.w, e.lista, e.vagas, 4, "/nonexistent-folder/transfers_sobra.txt");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(e.vagas[1].jogador, e.lista[1].jogador);  // the better goalkeeper
    int titulares = 0, reservas = 0;
    for (int i = 1; i <= 11; ++i) titulares += e.vagas[i].jogador > 0;
    for (int i = 12; i <= 18; ++i) reservas += e.vagas[i].jogador > 0;
    EXPECT_EQ(titulares, 11);
    EXPECT_EQ(reservas, 7);
    for (int i = 1; i <= 18; ++i) {
        EXPECT_NE(e.vagas[i].jogador, e.lista[24].jogador);
        EXPECT_NE(e.vagas[i].jogador, e.lista[25].jogador);
    }
    EXPECT_EQ(e.lista[24].estado, 4);
    EXPECT_EQ(e.lista[1].estado, 1);
    EXPECT_EQ(e.lista[0].estado, 2);  // the other goalkeeper is on the bench
}

TEST(EscalacaoAutomatica, DebugFileListsTheCandidatesFromTheWeakest) {
    Elenco e;
    const std::string caminho = testing::TempDir() + "transfers_sobra.txt";
    EXPECT_TRUE(escalacaoautomatica(e.w, e.lista, e.vagas, 9, caminho.c_str()));
    std::ifstream f(caminho, std::ios::binary);
    std::string tudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    int linhas = 0;
    for (size_t i = 0; i + 1 < tudo.size(); ++i) linhas += tudo[i] == '\r' && tudo[i + 1] == '\n';
    EXPECT_EQ(linhas, 24);
    EXPECT_EQ(tudo.rfind("0 ", 0), 0u);
    EXPECT_NE(tudo.find(" 50\r\n"), std::string::npos);
    EXPECT_NE(tudo.find("\n23 "), std::string::npos);
}

TEST(EscalacaoAutomatica, NoGoalkeeperLeavesTheGoalEmpty) {
    Elenco e;
    e.lista[0].estado = 3;
    e.lista[1].estado = 3;
    escalacaoautomatica(e.w, e.lista, e.vagas, 4, nullptr);
    EXPECT_EQ(e.vagas[1].jogador, -1);
    EXPECT_GT(e.vagas[2].jogador, 0);
}

}  // namespace
