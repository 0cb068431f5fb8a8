// The players' life: growth and decline, the division caps, the youth player
// who replaces a retiring one, and the death of an old player.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "club/loans.h"
#include "club/player_growth.h"
#include "club/player_life.h"
#include "shell/loan_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"
#include "tests/support/scripted_random.h"

using namespace vz;
using namespace vzclube;

namespace {

// One player at one club, for the development rules.
struct Atleta : Mundo {
    int clube, jog;
    Atleta(int formato, bool estaduais, bool humano, int nivel, int idade, int forca,
           int divisao = 1)
        : Mundo(formato) {
        w.geral.estaduaison = estaduais ? 1 : 0;
        clube = Mundo::clube(29, divisao, nivel, humano);
        jog = jogador(clube, 3, forca, idade);
    }
    jogador_& p() { return j(jog); }
};

// Player y took at the day's close the same step as x (the same growth, bit
// for bit, and strength), and his mark of who played is cleared. `caso` and
// `i` name the case in a failure.
void mesmopassododia(const jogador_& x, const jogador_& y, int caso, size_t i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(x.evolucao), std::bit_cast<uint32_t>(y.evolucao))
        << caso << " " << i;
    EXPECT_EQ(x.forca, y.forca) << caso << " " << i;
    EXPECT_EQ(y.jogou, 0) << caso << " " << i;
}

TEST(Evoluijogador, GainByCalendarClubAndAge) {
    struct Caso {
        int formato;
        bool estaduais, humano;
        int nivel, idade;
        double ganho;
    };
    // Strength 20 (no strength cut), did not play, morale 2: the gain is k / d.
    const Caso casos[] = {
        {2, true, false, 21, 17, 11.0 / 35}, {2, true, false, 19, 18, 10.0 / 37},
        {2, true, true, 21, 19, 9.0 / 43},   {4, true, false, 21, 20, 8.0 / 22},
        {4, true, false, 20, 21, 7.0 / 24},  {4, true, false, 18, 22, 6.0 / 25},
        {2, false, false, 22, 23, 5.0 / 28}, {2, false, false, 19, 24, 5.0 / 30},
        {2, false, true, 25, 25, 5.0 / 35},  {4, false, false, 25, 26, 5.0 / 15},
        {4, false, false, 19, 29, 4.0 / 18}, {4, false, true, 17, 31, 5.0 / 20},
        {4, false, true, 15, 19, 7.0 / 20},  {4, false, true, 14, 25, 6.0 / 20},
        {4, false, true, 11, 17, 9.0 / 20},  {4, false, true, 10, 17, 4.0 / 20},
        {4, false, true, 10, 30, 1.0 / 20},  {4, false, true, 18, 16, 0.01},
    };
    for (const Caso& c : casos) {
        Atleta a(c.formato, c.estaduais, c.humano, c.nivel, c.idade, 20);
        evoluijogador(a.w, a.jog);
        EXPECT_FLOAT_EQ(a.p().evolucao, static_cast<float>(c.ganho))
            << c.formato << (c.estaduais ? " states " : " ") << c.nivel << " age " << c.idade;
        EXPECT_EQ(a.p().forca, 20);
    }
}

TEST(Evoluijogador, AdjustmentsAndTheSmallestGain) {
    // 17 at a computer club of level 21, format 4, no state championships:
    // 11/15, + 0.05 (played) + 0.01 (morale 3) - 0.03 (strength 45).
    Atleta a(4, false, false, 21, 17, 45);
    a.p().jogou = 1;
    a.p().moral = 3;
    evoluijogador(a.w, a.jog);
    EXPECT_NEAR(a.p().evolucao, 11.0 / 15 + 0.05 + 0.01 - 0.03, 1e-6);
    // 22, strength 90, a human club of level 5, format 2: 1/35 - 0.05 < 0 gives 0.01.
    Atleta b(2, false, true, 5, 22, 90);
    evoluijogador(b.w, b.jog);
    EXPECT_FLOAT_EQ(b.p().evolucao, 0.01f);
    // The strength cuts by band.
    const int forcas[] = {29, 30, 40, 41, 50, 51, 70, 71, 99};
    const double cortes[] = {0, 0.02, 0.02, 0.03, 0.03, 0.04, 0.04, 0.05, 0.05};
    for (int i = 0; i < 9; ++i) {
        Atleta c(4, false, false, 21, 17, forcas[i]);
        evoluijogador(c.w, c.jog);
        EXPECT_NEAR(c.p().evolucao, 11.0 / 15 - cortes[i], 1e-6) << forcas[i];
    }
}

TEST(Evoluijogador, OnePointEveryTwoRoundsOverASeason) {
    // Age 18 at a human club of level 18, format 4, no state championships:
    // 10 / 20 = 0.5 a round, exactly.
    Atleta a(4, false, true, 18, 18, 20);
    for (int r = 1; r <= 18; ++r) {
        evoluijogador(a.w, a.jog);
        EXPECT_EQ(a.p().forca, 20 + r / 2) << "round " << r;
    }
    EXPECT_EQ(a.p().evolucao, 0.0f);
}

TEST(Evoluijogador, ACappedPlayerKeepsOnlyTheFraction) {
    // Division 2 caps at 81: the player reaches it, then stays, and his
    // accumulator stays below 1 however many rounds pass.
    Atleta a(4, false, true, 18, 18, 79, 2);
    for (int r = 0; r < 30; ++r) {
        evoluijogador(a.w, a.jog);
        EXPECT_LT(a.p().evolucao, 1.0f) << r;
    }
    EXPECT_EQ(a.p().forca, 81);
    // Promoted: he grows one point per two rounds again, with no burst.
    a.t(a.clube).divisao = 1;
    evoluijogador(a.w, a.jog);
    evoluijogador(a.w, a.jog);
    EXPECT_EQ(a.p().forca, 82);

    // At 100, the switch to decline starts from the fraction too.
    Atleta b(4, false, false, 25, 31, 100);
    for (int r = 0; r < 40; ++r) evoluijogador(b.w, b.jog);
    EXPECT_EQ(b.p().forca, 100);
    EXPECT_LT(b.p().evolucao, 1.0f);
    b.p().idade = 33;  // decline 3.0 / 30 a round
    for (int r = 0; r < 3; ++r) envelhece(b.w, b.jog);
    EXPECT_GE(b.p().forca, 99);
}

// The growth read from the table is, bit for bit, the one the sums give: the
// numerator over the divisor in double, rounded to single precision, then
// each adjustment added in double and rounded again, over every numerator,
// divisor, flag and any strength.
TEST(Evoluijogador, TheGrowthTableGivesTheSumsBitForBit) {
    using namespace vz::crescimento_interno;
    auto soma = [](float a, double b) { return static_cast<float>(static_cast<double>(a) + b); };
    auto calculado = [&](int numerador, int divisor, bool jogou, bool moralalta, int forca) {
        float g = static_cast<float>(static_cast<double>(numerador) / divisor);
        if (jogou) g = soma(g, 0.05);
        if (moralalta) g = soma(g, 0.01);
        if (forca >= 71 && forca <= 100)
            g = soma(g, -0.05);
        else if (forca >= 51 && forca <= 70)
            g = soma(g, -0.04);
        else if (forca >= 41 && forca <= 50)
            g = soma(g, -0.03);
        else if (forca >= 30 && forca <= 40)
            g = soma(g, -0.02);
        if (g <= 0) g = 0.01f;
        return g;
    };
    std::vector<int> forcas = {INT_MIN, INT_MIN + 1, -1000, INT_MAX - 1, INT_MAX, 1000};
    for (int f = -5; f <= 130; ++f) forcas.push_back(f);
    int diferentes = 0;
    for (int n = 0; n <= 11; ++n)
        for (int d = 0; d < kNumDivisores; ++d)
            for (const bool jogou : {false, true})
                for (const bool moral : {false, true})
                    for (const int f : forcas) {
                        const float esperado = calculado(n, kDivisores[d], jogou, moral, f);
                        const float lido = crescimentodia(n, d, jogou, moral, f);
                        if (std::bit_cast<uint32_t>(esperado) != std::bit_cast<uint32_t>(lido))
                            ++diferentes;
                    }
    EXPECT_EQ(diferentes, 0);
}

TEST(Envelhece, DeclineByAgeStrengthAndCalendar) {
    struct Caso {
        int formato;
        bool estaduais;
        int idade, forca;
        double taxa;
    };
    const Caso casos[] = {
        {2, false, 32, 40, 0},  // 0.8 < 1: nothing
        {2, false, 33, 40, 1.6 / 60},  {2, true, 33, 40, 1.6 / 70},  {4, false, 33, 40, 1.6 / 30},
        {4, true, 33, 40, 1.6 / 50},   {2, false, 32, 51, 1.2 / 60}, {2, false, 32, 71, 1.5 / 60},
        {2, false, 35, 100, 6.0 / 60}, {3, false, 35, 100, 0},
    };
    for (const Caso& c : casos) {
        Atleta a(c.formato, c.estaduais, false, 10, c.idade, c.forca);
        envelhece(a.w, a.jog);
        EXPECT_NEAR(a.p().evolucao, c.taxa, 1e-6) << c.idade << "/" << c.forca;
    }
    // A division-1 player of 30 never declines; division 2 from 20, 3 from 10.
    for (auto [divisao, forca] : {std::pair{1, 30}, {2, 20}, {3, 10}}) {
        Atleta a(4, false, false, 10, 40, forca, divisao);
        a.p().evolucao = 0.99f;
        envelhece(a.w, a.jog);
        EXPECT_EQ(a.p().forca, forca) << divisao;
        EXPECT_EQ(a.p().evolucao, 0.99f) << divisao;
    }
    // Crossing 1 costs a point; strength never falls below 1.
    Atleta b(4, false, false, 10, 40, 40, 4);
    b.p().evolucao = 0.9f;
    envelhece(b.w, b.jog);
    EXPECT_EQ(b.p().forca, 39);
    EXPECT_NEAR(b.p().evolucao, 0.9 + 7.2 / 30 - 1, 1e-6);
    b.p().forca = 1;
    b.p().evolucao = 0.99f;
    envelhece(b.w, b.jog);
    EXPECT_EQ(b.p().forca, 1);
}

TEST(Limiteforca, CapsByDivision) {
    struct Caso {
        int divisao, forca;
        bool livre;
    };
    const Caso casos[] = {{1, 100, true}, {0, 100, true}, {2, 80, true}, {2, 81, false},
                          {3, 60, true},  {3, 61, false}, {4, 40, true}, {4, 41, false},
                          {5, 30, true},  {5, 31, false}};
    for (const Caso& c : casos) {
        Atleta a(4, false, false, 10, 20, c.forca, c.divisao);
        EXPECT_EQ(limiteforca(a.w, a.jog), c.livre) << c.divisao << "/" << c.forca;
    }
}

TEST(Evoluijogadores, AfterLeagueAndStateRoundsOnly) {
    Mundo m;
    const int comdivisao = m.clube(29, 1, 18, true);
    const int semdivisao = m.clube(29, 0, 18, true);
    const int selecao = m.clube(29, 0, 18);
    m.w.geral.numtimes = 2;  // the last row is a national team
    const int a = m.jogador(comdivisao, 3, 20, 18);
    const int b = m.jogador(semdivisao, 3, 20, 18);
    const int c = m.jogador(selecao, 3, 20, 18);
    const int velho = m.jogador(comdivisao, 3, 50, 36);
    struct Caso {
        int tipo;
        bool a, b;
    };
    for (const Caso& k : {Caso{1, true, false}, Caso{3, true, true}, Caso{2, false, false},
                          Caso{0, false, false}}) {
        for (int p : {a, b, c, velho}) m.j(p).evolucao = 0;
        m.w.geral.tipo = k.tipo;
        evoluijogadores(m.w);
        EXPECT_EQ(m.j(a).evolucao > 0, k.a) << k.tipo;
        EXPECT_EQ(m.j(b).evolucao > 0, k.b) << k.tipo;
        EXPECT_EQ(m.j(velho).evolucao > 0, k.a) << k.tipo;  // declines instead
        EXPECT_EQ(m.j(c).evolucao, 0.0f) << k.tipo;
    }
}

// The day's close gives each player the same step as evoluijogadores, read
// with the mark of who played, and then clears that mark for every player in
// play, on any kind of day.
TEST(Evoluijogadores, TheDaysCloseGrowsWithTheMarksThenClearsThem) {
    for (const int tipo : {1, 3, 2}) {
        Mundo a, b;
        int jogadores[2][4];
        Mundo* mundos[2] = {&a, &b};
        for (int k = 0; k < 2; ++k) {
            Mundo& m = *mundos[k];
            const int comdivisao = m.clube(29, 1, 18, true);
            const int semdivisao = m.clube(29, 0, 18, true);
            const int jovem = m.jogador(comdivisao, 3, 20, 18);
            const int velho = m.jogador(comdivisao, 3, 80, 37);
            const int semclube = m.jogador(semdivisao, 3, 20, 18);
            const int reserva = m.jogador(comdivisao, 3, 20, 18);
            for (const int p : {jovem, velho, semclube}) m.j(p).jogou = 1;
            m.j(velho).evolucao = 0.99f;
            m.w.geral.tipo = tipo;
            const int lista[4] = {jovem, velho, semclube, reserva};
            std::copy(lista, lista + 4, jogadores[k]);
        }
        evoluijogadores(a.w);
        for (int i = 0; i < 4; ++i) a.j(jogadores[0][i]).jogou = 0;
        evoluiefechadia(b.w);
        for (size_t i = 0; i < 4; ++i)
            mesmopassododia(a.j(jogadores[0][i]), b.j(jogadores[1][i]), tipo, i);
        // The mark counted: he who played grew more than he who did not.
        if (tipo == 1) {
            EXPECT_GT(b.j(jogadores[1][0]).evolucao, b.j(jogadores[1][3]).evolucao);
        }
    }
}

// A long career's table, whose players in play lie far apart among the
// rows of retired players, gives each of them the same day's close as a
// table of only those players: every one, the first and the last of the
// list too, takes his step once and has his mark cleared.
TEST(Evoluijogadores, TheDaysCloseIsTheSameOverAScatteredTable) {
    for (const int aposentadosentre : {1, 3}) {
        Mundo a, b;
        std::vector<int> linhas[2];
        Mundo* mundos[2] = {&a, &b};
        for (int k = 0; k < 2; ++k) {
            Mundo& m = *mundos[k];
            const int clubes[2] = {m.clube(29, 1, 18, true), m.clube(29, 2, 12, true)};
            for (int i = 0; i < 23; ++i) {
                // A retired player's row (no club) between those in play in b.
                if (k == 1)
                    for (int r = 0; r < aposentadosentre; ++r) m.jogador(-1, 3, 40, 40);
                const int p = m.jogador(clubes[i % 2], i % 5, 20 + 3 * i, 18 + i % 20);
                m.j(p).jogou = i % 3 == 0 ? 1 : 0;
                m.j(p).moral = 1 + i % 3;
                m.j(p).evolucao = 0.05f * static_cast<float>(i % 19);
                linhas[k].push_back(p);
            }
            m.w.geral.tipo = 1;
            evoluiefechadia(m.w);
        }
        for (size_t i = 0; i < linhas[0].size(); ++i)
            mesmopassododia(a.j(linhas[0][i]), b.j(linhas[1][i]), aposentadosentre, i);
    }
}

// Players who changed clubs after the clubs' lists were made (one still
// standing in his old club's list), and a youngster appended since, take at
// the day's close the step of the club they are at now, or none at a club
// that does not develop today, as in a table made with them there; the
// marks noted as they were set are all cleared, at any club.
TEST(Evoluijogadores, TheDaysCloseFollowsMovesBetweenClubs) {
    struct Movimento {
        int de, para;  // club indexes below: 0 develops, 1 does not, 2 develops otherwise
        int idade, forca;
        bool jogou;
    };
    const Movimento movimentos[] = {
        {0, 2, 18, 20, true},   // to another table and cap
        {0, 1, 19, 30, true},   // out of the clubs that develop today
        {1, 0, 20, 40, false},  // into them
        {0, 0, 21, 50, true},   // stays
        {2, 2, 33, 75, false},  // stays, declining
    };
    Mundo a, b;
    std::vector<int> linhas[2];
    Mundo* mundos[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        Mundo& m = *mundos[k];
        const int clubes[3] = {m.clube(29, 1, 18, true), m.clube(29, 0, 18, true),
                               m.clube(29, 2, 21, false)};
        // a: every player at his club from the start; b: the lists are made
        // and the first clearing done before the moves.
        for (const Movimento& mv : movimentos)
            linhas[k].push_back(m.jogador(clubes[k == 0 ? mv.para : mv.de], 3, mv.forca, mv.idade));
        if (k == 1) {
            jogadoresemjogo(m.w);
            limpajogou(m.w);
            for (size_t i = 0; i < std::size(movimentos); ++i) {
                m.j(linhas[k][i]).time = clubes[movimentos[i].para];
                mudouclube(m.w, linhas[k][i]);
            }
        }
        const int jovem = m.jogador(clubes[0], 3, 15, 17);
        linhas[k].push_back(jovem);
        for (size_t i = 0; i < linhas[k].size(); ++i) {
            const int p = linhas[k][i];
            m.j(p).evolucao = 0.5f;
            if (i == std::size(movimentos) || movimentos[i].jogou) {
                m.j(p).jogou = 1;
                m.w.emjogo.notajogou(p);
            }
        }
        m.w.geral.tipo = 1;
        evoluiefechadia(m.w);
    }
    for (size_t i = 0; i < linhas[0].size(); ++i)
        mesmopassododia(a.j(linhas[0][i]), b.j(linhas[1][i]), 0, i);
    // The one who left the clubs that develop took no step.
    EXPECT_EQ(b.j(linhas[1][1]).evolucao, 0.5f);
    EXPECT_GT(b.j(linhas[1][2]).evolucao, 0.5f);
}

// The generator's seed after n draws from s.
uint32_t depois(uint32_t s, int n) {
    Gerador g;
    g.randseed = s;
    for (int i = 0; i < n; ++i) g.Random(2);
    return g.randseed;
}

TEST(Substitutoaposentado, HumanClubJuniorWithNewPosition) {
    Mundo m;
    const int clube = m.clube(29, 2, 5, true);
    const int velho = m.jogador(clube, 2, 95, 34, 9000, 5000000);
    m.jogadores(clube, 3, 3);
    // The old player: cards, a listing and an active loan that must not pass on.
    jogador_& v = m.j(velho);
    v.caract1 = v.caract2 = 12;
    v.titular = 1;
    v.lado = 1;
    v.nacionalidade = 3;
    v.carreiragols = 200;
    for (int k = 0; k < kNumTiposCampeonato; ++k) v.amarelos[k] = v.suspensoes[k] = 2;
    v.avenda = 1;
    v.precovenda = paraMoeda(1);
    v.emprestado = 2;
    addemprestimo(m.w, velho, m.clube(), m.hoje() + 50);
    m.acerta();

    // Age 19 (50), base 7 + 3 (90, 3), bonus +20 (1), a new idol (1 in 70)
    // with 10 + 4 more, midfielder characteristics (4, 11).
    const uint32_t s =
        vzt::sementepara({{100, 50}, {100, 90}, {5, 3}, {3, 1}, {70, 1}, {10, 4}, {4, 2}});
    m.w.rng.randseed = s;
    const int novo = substitutoaposentado(m.w, velho, "Novato", 3);
    EXPECT_EQ(m.w.rng.randseed, depois(s, 7));
    ASSERT_EQ(novo, static_cast<int>(m.w.jogadores.size()) - 1);
    const jogador_& n = m.j(novo);
    EXPECT_EQ(m.j(velho).time, -1);
    EXPECT_EQ(n.time, clube);
    EXPECT_EQ(n.nome.utf8(), "Novato");
    EXPECT_EQ(n.idade, 19);
    EXPECT_EQ(n.forca, 44);
    EXPECT_EQ(n.idolo, 1);
    EXPECT_EQ(n.posicao, 3);
    EXPECT_EQ(n.caract1, 4);
    EXPECT_EQ(n.caract2, 11);
    EXPECT_EQ(n.passe, paraMoeda(valorpasse(m.w, novo)));
    EXPECT_EQ(n.salario, paraMoeda(pedidosalario(m.w, novo)));
    EXPECT_EQ(n.precovenda, n.passe);
    EXPECT_EQ(n.contratoate, m.hoje() + 28);
    EXPECT_EQ(n.contundidoate, m.hoje());
    EXPECT_EQ(n.energia, 100);
    EXPECT_EQ(n.moral, 3);
    EXPECT_EQ(n.evolucao, 0.0f);
    EXPECT_EQ(n.carreiragols, 0);
    for (int k = 0; k < kNumTiposCampeonato; ++k) {
        EXPECT_EQ(n.amarelos[k], 0) << k;
        EXPECT_EQ(n.suspensoes[k], 0) << k;
    }
    EXPECT_EQ(n.avenda, 0);
    EXPECT_EQ(n.emprestado, 0);
    // Copied: nationality, side and squad status.
    EXPECT_EQ(n.nacionalidade, 3);
    EXPECT_EQ(n.lado, 1);
    EXPECT_EQ(n.titular, 1);
    // The old player's loan ended with him; the club's books follow the squad.
    EXPECT_EQ(m.w.emprestimos[0].jogador, -1);
    EXPECT_EQ(m.t(clube).numjogadores, 4);
    EXPECT_EQ(m.t(clube).porposicao[3], 4);
    EXPECT_TRUE(folhascorretas(m.w));
}

TEST(Substitutoaposentado, ComputerJuniorsByLevel) {
    struct Caso {
        int nivel, forcaantiga;
        bool idoloantigo;
        std::vector<std::pair<int, int>> sorteios;
        int idade, forca;
        bool idolo;
    };
    const Caso casos[] = {
        // Level 20: age 20; 20 + 6; bonus +5 (strength 60); old idol, no new one.
        {20, 60, true, {{100, 0}, {100, 99}, {7, 6}, {3, 2}, {2, 0}}, 20, 31, false},
        // Level 18: age 18; 8 + 1; no bonus below 35; no idol.
        {18, 20, false, {{100, 80}, {100, 5}, {2, 1}, {70, 0}}, 18, 9, false},
        // Level 18 at 99: 10 + 6; strength 35: +2; an old idol's junior is one by 1 in 2.
        {19, 35, true, {{100, 89}, {100, 99}, {7, 6}, {3, 2}, {2, 1}, {10, 0}}, 17, 28, true},
    };
    for (const Caso& c : casos) {
        Mundo m;
        const int clube = m.clube(29, 1, c.nivel, false);
        const int velho = m.jogador(clube, 4, c.forcaantiga, 35);
        m.j(velho).idolo = c.idoloantigo;
        m.j(velho).caract1 = 9;
        m.j(velho).caract2 = 5;
        m.acerta();
        const uint32_t s = vzt::sementepara(c.sorteios);
        m.w.rng.randseed = s;
        const int novo = substitutoaposentado(m.w, velho, "", -1);
        EXPECT_EQ(m.w.rng.randseed, depois(s, static_cast<int>(c.sorteios.size()))) << c.nivel;
        EXPECT_EQ(m.j(novo).idade, c.idade) << c.nivel;
        EXPECT_EQ(m.j(novo).forca, c.forca) << c.nivel;
        EXPECT_EQ(m.j(novo).idolo != 0, c.idolo) << c.nivel;
        EXPECT_EQ(m.j(novo).nome, m.j(velho).nome);
        EXPECT_EQ(m.j(novo).posicao, 4);
        EXPECT_EQ(m.j(novo).caract1, 9);
        EXPECT_EQ(m.j(novo).caract2, 5);
    }
}

TEST(Aposentajogador, TheDialogsRules) {
    Mundo m;
    const int clube = m.clube(29, 1, 10, true);
    const int novo31 = m.jogador(clube, 2, 50, 31);
    const int velho = m.jogador(clube, 2, 50, 32);
    m.j(velho).caract1 = 7;
    m.j(velho).caract2 = 12;
    m.acerta();
    EXPECT_EQ(aposentajogador(m.w, novo31, "Junior", 2), -1);
    EXPECT_EQ(aposentajogador(m.w, velho, "", 2), -1);
    EXPECT_EQ(m.j(velho).time, clube);
    // His own position keeps his characteristics (no draw for them).
    const int n = aposentajogador(m.w, velho, "Junior", 2);
    ASSERT_GT(n, 0);
    EXPECT_EQ(m.j(n).posicao, 2);
    EXPECT_EQ(m.j(n).caract1, 7);
    EXPECT_EQ(m.j(n).caract2, 12);
    EXPECT_EQ(m.j(velho).time, -1);
}

TEST(Falecimento, OldPlayersOfTheClubAndOneDeathAtMost) {
    Mundo m;
    const int clube = m.clube(29, 1, 10, true);
    const int outro = m.clube();
    m.jogador(outro, 3, 50, 70);  // another club's: never
    const int p53 = m.jogador(clube, 3, 50, 53);
    const int p61 = m.jogador(clube, 3, 50, 61);
    const int p62 = m.jogador(clube, 3, 50, 62);
    m.jogador(clube, 3, 50, 52);
    m.acerta();
    m.t(clube).pontos[1] = 12;
    addemprestimo(m.w, p61, outro, m.hoje() + 30);

    // The 53-year-old survives a draw of 0; the 61-year-old dies whatever
    // the draw; the scan stops there.
    m.w.rng.randseed = vzt::sementepara({{3, 0}, {3, 0}});
    EXPECT_EQ(falecimento(m.w, clube), p61);
    EXPECT_EQ(m.j(p61).time, -1);
    EXPECT_EQ(m.j(p62).time, clube);
    EXPECT_EQ(m.t(clube).pontos[1], 7);
    EXPECT_EQ(m.t(clube).numjogadores, 3);
    EXPECT_EQ(m.w.emprestimos[0].jogador, -1);
    EXPECT_TRUE(folhascorretas(m.w));

    m.w.rng.randseed = vzt::sementepara({{3, 1}});
    EXPECT_EQ(falecimento(m.w, clube), p53);
    m.j(p62).idade = 55;
    m.w.rng.randseed = vzt::sementepara({{3, 2}});
    EXPECT_EQ(falecimento(m.w, clube), 0);
    EXPECT_EQ(m.t(clube).pontos[1], 2);
}

}  // namespace
