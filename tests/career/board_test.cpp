// Board confidence and fans' support after a result, and head-to-head records.
#include "career/board.h"

#include <gtest/gtest.h>

#include "career/head_to_head.h"
#include "fixture.h"
#include "shell/club_record.h"
#include "shell/result_record.h"
#include "shell/world.h"

namespace {

using vzc::mundo;
using vzc::novotime;

// A home club (row 0) and an away club (row 1) of country 29, which plays a
// league, both at 50/50 before the match.
struct Partida {
    std::unique_ptr<vz::World> w;
    Partida(int tipo, int formato) : w(mundo(1, formato)) {
        w->geral.tipo = tipo;
        vzc::novopais(*w, 29, 2);
        for (const char* n : {"Alvorada", "Barreiro"}) {
            const int t = novotime(*w, n);
            w->times[t].confianca = 50;
            w->times[t].torcida = 50;
        }
    }
    vz::time_& casa() { return w->times[0]; }
    vz::time_& fora() { return w->times[1]; }
};

TEST(Diretoria, LeagueStepsByResultSidePlaceAndMoney) {
    struct Caso {
        const char* nome;
        int formato, gols1, gols2;
        int nivel1, nivel2, pos1, pos2;
        bool humano1, divida1;
        int confianca1, torcida1, confianca2, torcida2;
    };
    const Caso casos[] = {
        // A draw at 1st place, format 2: at home +2 and fans +3; away +3 and +3.
        {"empate no topo", 2, 1, 1, 10, 10, 1, 1, false, false, 52, 53, 53, 53},
        // The level step: the stronger club loses one for a draw, the weaker gains one.
        {"empate de niveis", 2, 0, 0, 15, 10, 11, 11, false, false, 47, 47, 51, 47},
        // A computer club in debt: nothing for a draw, -12 for a loss.
        {"divida computador", 2, 0, 0, 10, 10, 7, 7, false, true, 50, 49, 50, 49},
        {"divida humano empate", 2, 0, 0, 10, 10, 7, 7, true, true, 40, 49, 50, 49},
        {"divida humano vitoria", 2, 2, 0, 10, 10, 7, 7, true, true, 42, 55, 48, 45},
        // A loss at home at 2nd: no table step; away at 2nd: -1 (and 5th: -1 / -2).
        {"derrota em casa 2o", 2, 0, 1, 10, 10, 2, 2, false, true, 38, 45, 55, 58},
        {"derrota fora 2o", 2, 1, 0, 10, 10, 2, 2, false, false, 55, 58, 49, 45},
        {"derrota em casa 5o", 2, 0, 1, 10, 10, 5, 5, false, false, 49, 45, 53, 55},
        {"derrota fora 5o", 2, 1, 0, 10, 10, 5, 5, false, false, 53, 55, 48, 45},
        // Big clubs (level above 20) lose 2 more on a loss.
        {"derrota clube grande", 2, 0, 1, 21, 21, 2, 2, false, false, 48, 45, 55, 58},
        // Format 4: a win at 1st +7, fans +10; a loss away at 9th -7 and fans
        // -15, which leaves them unhappy (below 40): the board loses 8 more.
        {"formato 4", 4, 2, 0, 10, 10, 1, 9, false, false, 57, 60, 35, 35},
        // No table yet (position 0): only level, debt and big-club steps.
        {"sem tabela", 2, 3, 0, 10, 10, 0, 0, false, false, 50, 55, 50, 45},
    };
    for (const Caso& c : casos) {
        Partida p(1, c.formato);
        p.casa().nivel = c.nivel1;
        p.fora().nivel = c.nivel2;
        p.casa().classificacao[1] = c.pos1;
        p.fora().classificacao[1] = c.pos2;
        p.casa().humano = c.humano1;
        p.casa().caixa = c.divida1 ? -1 : 0;
        vz::resultadodiretoria(*p.w, 1, 0, 1, c.gols1, c.gols2, 0);
        EXPECT_EQ(p.casa().confianca, c.confianca1) << c.nome;
        EXPECT_EQ(p.casa().torcida, c.torcida1) << c.nome;
        EXPECT_EQ(p.fora().confianca, c.confianca2) << c.nome;
        EXPECT_EQ(p.fora().torcida, c.torcida2) << c.nome;
    }
}

TEST(Diretoria, StateChampionshipSteps) {
    // Win at 1st: board +5, fans +7; loss at 5th: board -5, fans -7.
    Partida p(3, 2);
    p.casa().classificacao[3] = 1;
    p.fora().classificacao[3] = 5;
    vz::resultadodiretoria(*p.w, 3, 0, 1, 1, 0);
    EXPECT_EQ(p.casa().confianca, 55);
    EXPECT_EQ(p.casa().torcida, 57);
    EXPECT_EQ(p.fora().confianca, 45);
    EXPECT_EQ(p.fora().torcida, 43);
    // A draw at 3rd and 4th moves nothing; a human in debt loses 10.
    Partida q(3, 2);
    q.casa().classificacao[3] = 3;
    q.fora().classificacao[3] = 4;
    q.fora().humano = 1;
    q.fora().caixa = -5;
    vz::resultadodiretoria(*q.w, 3, 0, 1, 2, 2);
    EXPECT_EQ(q.casa().confianca, 50);
    EXPECT_EQ(q.casa().torcida, 50);
    EXPECT_EQ(q.fora().confianca, 40);
    EXPECT_EQ(q.fora().torcida, 50);
}

TEST(Diretoria, ContinentalCupsForeignClubsUnhappyFansAndClamps) {
    // A continental win of a level-10 club against a level-15 one: +2, fans unchanged.
    Partida p(4, 2);
    p.casa().nivel = 10;
    p.fora().nivel = 15;
    p.fora().pais = 97;  // no league row: left untouched, even with unhappy fans
    p.fora().torcida = 20;
    vz::resultadodiretoria(*p.w, 4, 0, 1, 1, 0);
    EXPECT_EQ(p.casa().confianca, 52);
    EXPECT_EQ(p.casa().torcida, 50);
    EXPECT_EQ(p.fora().confianca, 50);
    EXPECT_EQ(p.fora().torcida, 20);

    // Support at 39 costs 8 (level 20) or 5 (level 21) on every match.
    for (const auto& [nivel, perda] : {std::pair{20, 8}, std::pair{21, 5}}) {
        Partida q(4, 2);
        q.casa().nivel = q.fora().nivel = nivel;
        q.casa().torcida = 39;
        vz::resultadodiretoria(*q.w, 4, 0, 1, 1, 1);
        EXPECT_EQ(q.casa().confianca, 50 - perda) << nivel;
    }

    // Confidence 3 with a loss of 12 ends at 0; support 98 with a win at 1st
    // place in format 4 ends at 100.
    Partida r(1, 4);
    r.casa().confianca = 3;
    r.casa().caixa = -1;
    r.casa().classificacao[1] = 5;
    r.fora().torcida = 98;
    r.fora().classificacao[1] = 1;
    vz::resultadodiretoria(*r.w, 1, 0, 1, 0, 1);
    EXPECT_EQ(r.casa().confianca, 0);
    EXPECT_EQ(r.fora().torcida, 100);
}

TEST(Confronto, CountsBothWaysAndKeepsTheLastMeeting) {
    auto w = mundo();
    auto r = [&](int t1, int t2, int g1, int g2, int temporada, int tipo) {
        w->resultados.push_back({t1, t2, g1, g2, temporada, tipo});
    };
    r(3, 5, 2, 1, 1, 1);
    r(5, 3, 0, 0, 1, 1);
    r(3, 4, 9, 0, 1, 1);
    r(5, 3, 3, 1, 2, 10);
    const vz::confronto_ c = vz::confronto(*w, 3, 5);
    EXPECT_EQ(c.jogos, 3);
    EXPECT_EQ(c.empates, 1);
    EXPECT_EQ(c.vitorias1, 1);
    EXPECT_EQ(c.vitorias2, 1);
    EXPECT_EQ(c.gols1, 3);
    EXPECT_EQ(c.gols2, 4);
    EXPECT_EQ(c.temporada, 2);
    EXPECT_EQ(c.tipo, 10);
    EXPECT_EQ(c.time1, 5);
    EXPECT_EQ(c.time2, 3);
    EXPECT_EQ(c.ultimogols1, 3);
    EXPECT_EQ(c.ultimogols2, 1);
    EXPECT_EQ(vz::confronto(*w, 4, 5).jogos, 0);
}

}  // namespace
