// Player match ratings and the match rows.
#include <gtest/gtest.h>

#include "shell/appearance_records.h"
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

struct Jogo : JogoPreparado {
    void evento(int tipo, int time, int jogador, int detalhe, int tick) {
        w.lancesrodada.push_back({tipo, time, jogador, detalhe, tick, 1});
    }
};

TEST(Resumo, TicksPlayedFromSubstitutions) {
    Jogo j;
    const int a = novojogador(j.w, j.casa, 3, 50), b = novojogador(j.w, j.casa, 3, 50),
              c = novojogador(j.w, j.casa, 3, 50);
    j.evento(19, j.casa, a, b, 100);  // b on at 100
    j.evento(19, j.casa, b, c, 150);  // b off at 150, c on
    j.evento(4, j.casa, c, -1, 170);
    EXPECT_EQ(resumojogador(j.w, a).ticks, 100);
    EXPECT_EQ(resumojogador(j.w, b).ticks, 50);
    EXPECT_EQ(resumojogador(j.w, c).ticks, 32);
    EXPECT_EQ(resumojogador(j.w, c).gols, 1);
    const int d = novojogador(j.w, j.casa, 3, 50);
    EXPECT_EQ(resumojogador(j.w, d).ticks, 182);
}

TEST(Resumo, AnInjuredPlayerAndHisReplacementShareTheTicks) {
    // The engine files an injury (18) and the replacement (20) for the same
    // pair: the injured player leaves and his replacement enters at that tick.
    Jogo j;
    const int ferido = novojogador(j.w, j.casa, 3, 50), reserva = novojogador(j.w, j.casa, 3, 50),
              depois = novojogador(j.w, j.casa, 3, 50);
    j.evento(18, j.casa, ferido, reserva, 60);
    j.evento(20, j.casa, ferido, reserva, 60);
    EXPECT_EQ(resumojogador(j.w, ferido).ticks, 60);
    EXPECT_EQ(resumojogador(j.w, reserva).ticks, 122);
    // Taken off later by an ordinary substitution.
    j.evento(19, j.casa, reserva, depois, 140);
    EXPECT_EQ(resumojogador(j.w, reserva).ticks, 80);
    EXPECT_EQ(resumojogador(j.w, depois).ticks, 42);
}

TEST(Resumo, EachBatchReadsOnlyItsOwnEvents) {
    // The events of a batch are read by player as they are added; the next
    // batch starts from its own events, whether it starts with the batch's
    // emptying or finds fewer events than were read.
    Jogo j;
    const int a = novojogador(j.w, j.casa, 3, 50), b = novojogador(j.w, j.casa, 3, 50),
              c = novojogador(j.w, j.casa, 3, 50);
    j.evento(4, j.casa, a, -1, 10);
    j.evento(19, j.casa, a, b, 90);
    j.evento(4, j.casa, b, -1, 120);
    j.evento(13, j.casa, b, 1, 130);
    EXPECT_EQ(resumojogador(j.w, a).gols, 1);
    EXPECT_EQ(resumojogador(j.w, b).ticks, 92);
    for (const bool esvazia : {true, false}) {
        SCOPED_TRACE(esvazia);
        j.w.lancesrodada.clear();
        if (esvazia) esvazialances(*j.w.rodadaatual);
        j.evento(19, j.casa, b, a, 30);  // a on for b
        j.evento(13, j.casa, c, 2, 40);
        const resumo_ ra = resumojogador(j.w, a), rb = resumojogador(j.w, b);
        EXPECT_EQ(ra.gols, 0);
        EXPECT_EQ(ra.ticks, 152);
        EXPECT_EQ(rb.gols, 0);
        EXPECT_EQ(rb.amarelos, 0);
        EXPECT_EQ(rb.ticks, 30);
        EXPECT_EQ(cartoesjogador(j.w, c).vermelhos, 1);
        // A later event of the batch joins the chains already read.
        j.evento(4, j.casa, a, -1, 50);
        j.evento(19, j.casa, a, b, 100);
        EXPECT_EQ(resumojogador(j.w, a).gols, 1);
        EXPECT_EQ(resumojogador(j.w, a).ticks, 70);
        EXPECT_EQ(resumojogador(j.w, b).ticks, 30);
    }
}

TEST(Nota, ALateSubstituteWithoutGoalGetsNoRating) {
    Jogo j;
    const int a = novojogador(j.w, j.casa, 3, 50), b = novojogador(j.w, j.casa, 3, 50);
    j.evento(19, j.casa, a, b, 160);  // 22 ticks
    for (uint32_t s = 1; s < 20; ++s) {
        j.w.rng.randseed = s;
        EXPECT_EQ(notajogador(j.w, b, 1, j.casa, 15), 0.0f);
    }
}

TEST(Nota, GoalkeeperWithManyShotsSavedRatesSevenToTen) {
    Jogo j;
    const int gk = novojogador(j.w, j.casa, 0, 70);
    j.w.jogosrodada[1].chutes[1] = 25;
    for (uint32_t s = 1; s < 50; ++s) {
        j.w.rng.randseed = s;
        const float n = notajogador(j.w, gk, 1, j.casa, 1);
        EXPECT_GE(n, 7.0f);
        EXPECT_LE(n, 10.0f);
    }
}

TEST(Nota, RatingsStayOnHalfPointsFromZeroToTen) {
    Jogo j;
    const int p = novojogador(j.w, j.casa, 4, 55);
    j.w.jogosrodada[1].chutes[0] = 12;
    j.w.jogosrodada[1].gols2 = 3;
    for (uint32_t s = 1; s < 200; ++s) {
        j.w.rng.randseed = s;
        for (int c : {-1, 1, 7, 12, 16, 20, 25}) {
            const float n = notajogador(j.w, p, 1, j.casa, c);
            EXPECT_GE(n, 0.0f);
            EXPECT_LE(n, 10.0f);
            EXPECT_EQ(n * 2, static_cast<float>(static_cast<int>(n * 2)));
        }
    }
}

TEST(Linhas, StartersAndSubstitutesRowsCarryCardGrades) {
    Jogo j;
    const int titular = novojogador(j.w, j.casa, 3, 50), expulso = novojogador(j.w, j.casa, 2, 50);
    const int reserva = novojogador(j.w, j.casa, 3, 50),
              adversario = novojogador(j.w, j.fora, 0, 50);
    j.w.escalacoes[0].titulares[0] = reserva;  // came on for the starter
    j.w.escalacoes[0].posicoes[0] = 15;
    j.w.escalacoes[0].titulares[1] = expulso;
    j.w.escalacoes[0].posicoes[1] = 6;
    j.w.escalacoes[1].titulares[10] = adversario;
    j.w.escalacoes[1].posicoes[10] = 1;
    j.w.jogadores[reserva].emcampo = 1;
    j.w.jogadores[adversario].emcampo = 1;
    j.evento(13, j.casa, titular, 1, 40);
    j.evento(13, j.casa, expulso, 1, 50);
    j.evento(13, j.casa, expulso, 3, 60);
    j.evento(19, j.casa, titular, reserva, 70);
    int estat = 0;
    j.w.rodadaatual->addestatjogador = [](World& w, int, int, int, const char* c) {
        if (std::string(c) == "j") w.rodadaatual->numjogos += 100;
    };
    registratitulares(j.w, 7, 1);
    registrareservas(j.w, 7, 1);
    estat = (j.w.rodadaatual->numjogos - 1) / 100;
    EXPECT_EQ(estat, 4);
    ASSERT_EQ(j.w.atuacoes.size(), 3u);
    EXPECT_EQ(j.w.atuacoes[0].jogador, reserva);
    EXPECT_EQ(j.w.atuacoes[0].sumula, 7);
    EXPECT_EQ(j.w.atuacoes[0].posicao, 15);
    EXPECT_EQ(j.w.atuacoes[1].jogador, expulso);
    EXPECT_EQ(j.w.atuacoes[1].emcampo, 0);
    EXPECT_EQ(j.w.atuacoes[1].grau, 3);
    EXPECT_EQ(j.w.atuacoes[2].time, j.fora);
    ASSERT_EQ(j.w.atuacoesreservas.size(), 1u);
    const atuacaoreserva_& r = j.w.atuacoesreservas[0];
    EXPECT_EQ(r.saiu, titular);
    EXPECT_EQ(r.entrou, reserva);
    EXPECT_EQ(r.tick, 70);
    EXPECT_EQ(r.grau, 1);
    EXPECT_EQ(r.time, j.casa);
}

// The match rows take each player's cards, injuries and time on the pitch
// from the slot's events in one pass; they must agree with each player's own
// walk of his events (cartoesjogador, resumojogador), whether the events name
// a few players or more than that pass keeps at once.
TEST(Linhas, RowsAgreeWithEachPlayersEventsHoweverManyPlayersAreNamed) {
    for (const int outros : {0, 80}) {
        SCOPED_TRACE(outros);
        Jogo j;
        const int titular = novojogador(j.w, j.casa, 3, 50),
                  reserva = novojogador(j.w, j.casa, 3, 50);
        const int ferido = novojogador(j.w, j.fora, 2, 60),
                  substituto = novojogador(j.w, j.fora, 2, 60);
        j.w.escalacoes[0].titulares[0] = reserva;  // came on late for the starter
        j.w.escalacoes[0].posicoes[0] = 15;
        j.w.escalacoes[1].titulares[0] = substituto;  // came on for the injured player
        j.w.escalacoes[1].posicoes[0] = 7;
        j.evento(13, j.casa, titular, 1, 20);
        j.evento(18, j.fora, ferido, substituto, 60);
        j.evento(20, j.fora, ferido, substituto, 60);
        j.evento(13, j.fora, substituto, 2, 90);
        // Players of the away side named by the events, one of them a starter.
        for (int k = 0; k < outros; ++k) {
            const int p = novojogador(j.w, j.fora, 3, 50);
            j.evento(13, j.fora, p, 1, 30 + k);
            if (k == outros - 1) j.w.escalacoes[1].titulares[1] = p;
        }
        j.evento(19, j.casa, titular, reserva, 170);
        registrajogadores(j.w, 7, 1, linhaslances(j.w, 1));

        const auto grau = [&](int p) {
            const cartoes_ c = cartoesjogador(j.w, p);
            return c.segundoamarelo > 0 ? 3 : c.vermelhos > 0 ? 2 : c.amarelos > 0 ? 1 : 0;
        };
        ASSERT_EQ(j.w.atuacoes.size(), outros > 0 ? 3u : 2u);
        for (const atuacao_& a : j.w.atuacoes) {
            EXPECT_EQ(a.grau, grau(a.jogador));
            EXPECT_EQ(a.contusoes, cartoesjogador(j.w, a.jogador).contusoes);
        }
        // On for the last 12 ticks without a goal: no rating.
        EXPECT_EQ(resumojogador(j.w, reserva).ticks, 12);
        EXPECT_EQ(j.w.atuacoes[0].nota, 0.0f);
        EXPECT_EQ(j.w.atuacoes[1].grau, 2);
        ASSERT_EQ(j.w.atuacoesreservas.size(), 2u);
        for (const atuacaoreserva_& r : j.w.atuacoesreservas) {
            EXPECT_EQ(r.grau, grau(r.saiu));
            EXPECT_EQ(r.contusoes, cartoesjogador(j.w, r.saiu).contusoes);
        }
        EXPECT_EQ(j.w.atuacoesreservas[0].saiu, ferido);
        EXPECT_EQ(j.w.atuacoesreservas[0].contusoes, 1);
        EXPECT_EQ(j.w.atuacoesreservas[1].saiu, titular);
        EXPECT_EQ(j.w.atuacoesreservas[1].grau, 1);
    }
}

}  // namespace
