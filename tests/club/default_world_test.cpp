// A season of the economy on a career of the default world (beside the
// program): the market, the random sales, loans, the players' development and
// the retirements keep every club's books right, and twin runs agree byte for
// byte.
#include <gtest/gtest.h>

#include <cstring>

#include "club/internal.h"
#include "club/loans.h"
#include "club/market.h"
#include "club/player_life.h"
#include "club/values.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"
#include "tests/support/newgame/novo_jogo.h"
#include "tests/support/paths.h"

using namespace vz;
using namespace vzclube;

namespace {

const std::string kTeams = std::string(VZ_BIN_DIR) + "/teams";

// A career with two humans, then a season of the economy's work up to the
// season change's market.
std::unique_ptr<World> antesdomercado(uint32_t semente) {
    vzt::NovoJogo n(
        kTeams, [](ConfiguracaoNovoJogo&) {},
        [](World& w, EscolhaClubes& e) {
            w.geral.numhumanos = 2;
            for (int h = 1; h <= 2; ++h) {
                const int time = e.tela == TelaEscolha::divisoes20
                                     ? e.listas[1][static_cast<size_t>(h) - 1]
                                     : e.radios[1][static_cast<size_t>(h) - 1].time;
                escolhetime(w, e, time, "Técnico " + std::to_string(h));
            }
        },
        semente);
    EXPECT_TRUE(n.r.ok);
    std::unique_ptr<World> w = std::move(n.w);
    EXPECT_TRUE(folhascorretas(*w));

    // A human lends a player to a computer club.
    const int humano = w->geral.humanos[1];
    for (size_t p = 1; p < w->jogadores.size(); ++p)
        if (w->jogadores[p].time == humano) {
            w->jogadores[p].emprestado = 1;
            EXPECT_TRUE(respondepropostaemprestimo(*w, static_cast<int>(p), humano == 0 ? 1 : 0));
            break;
        }
    // The league rounds: development and the day loop's random sales.
    for (int rodada = 0; rodada < 38; ++rodada) {
        w->geral.tipo = 1;
        evoluijogadores(*w);
        for (int k = 0; k < 3; ++k) transferenciaaleatoria(*w);
        w->geral.dia = std::min(w->geral.dia + 7, 366);
        devolveemprestimos(*w, w->calendario[w->geral.dia].data);
    }
    // The season change: values, the market, retirements.
    const int emjogo = w->numTimesEmJogo();
    for (size_t p = 1; p < w->jogadores.size(); ++p)
        if (w->jogadores[p].time >= 0 && w->jogadores[p].time < emjogo)
            w->jogadores[p].passe = paraMoeda(valorpasse(*w, static_cast<int>(p)));
    for (int t = 0; t < emjogo; ++t) excedentesavenda(*w, t);
    return w;
}

// The same season to its end: the market and the retirements.
std::unique_ptr<World> temporada(uint32_t semente) {
    std::unique_ptr<World> w = antesdomercado(semente);
    const int emjogo = w->numTimesEmJogo();
    int64_t caixa = 0;
    for (const time_& t : w->times) caixa += t.caixa;
    transferenciasia(*w);
    const size_t n0 = w->jogadores.size();
    for (size_t p = 1; p < n0; ++p)
        if (w->jogadores[p].time >= 0 && w->jogadores[p].time < emjogo &&
            w->jogadores[p].idade >= 37)
            substitutoaposentado(*w, static_cast<int>(p), "", -1);

    EXPECT_TRUE(folhascorretas(*w));
    int64_t depois = 0;
    for (const time_& t : w->times) depois += t.caixa;
    int64_t transferencias = 0;
    for (const transferencia_& t : w->historicotransferencias) transferencias += t.valor > 0;
    EXPECT_GT(transferencias, 50);
    EXPECT_EQ(depois - caixa, 4100 * transferencias);
    for (size_t p = 1; p < w->jogadores.size(); ++p) {
        EXPECT_GE(w->jogadores[p].forca, 1);
        EXPECT_LE(w->jogadores[p].forca, 100);
    }
    for (int t = 0; t < emjogo; ++t) {
        int n = 0;
        for (size_t p = 1; p < w->jogadores.size(); ++p) n += w->jogadores[p].time == t;
        EXPECT_EQ(w->times[static_cast<size_t>(t)].numjogadores, n) << t;
    }
    return w;
}

TEST(EconomiaMundoPadrao, ASeasonKeepsTheBooksAndTwinsAgree) {
    const auto a = temporada(7);
    const auto b = temporada(7);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->jogadores.size(), b->jogadores.size());
    EXPECT_EQ(0, std::memcmp(a->jogadores.data(), b->jogadores.data(),
                             a->jogadores.size() * sizeof(jogador_)));
    ASSERT_EQ(a->historicotransferencias.size(), b->historicotransferencias.size());
    EXPECT_EQ(0, std::memcmp(a->historicotransferencias.data(), b->historicotransferencias.data(),
                             a->historicotransferencias.size() * sizeof(transferencia_)));
    EXPECT_EQ(0, std::memcmp(a->financas.data(), b->financas.data(),
                             a->financas.size() * sizeof(financa_)));
}

// The market's searches pass over the candidates they cannot buy by
// advancing the generator: every purchase, every draw and the generator at
// the end must be those of looking at every candidate in turn, for buyers of
// every continent and reputation.
TEST(EconomiaMundoPadrao, QuickMarketSearchesBuyWhatLookingAtEveryCandidateBuys) {
    for (const uint32_t semente : {3u, 7u, 12u}) {
        const std::unique_ptr<World> rapido = antesdomercado(semente);
        ASSERT_TRUE(rapido);
        World varrendo = *rapido;
        transferenciasia(*rapido);
        economia_interno::transferenciasia(varrendo, true);

        EXPECT_GT(rapido->historicotransferencias.size(), 100u) << semente;
        EXPECT_EQ(rapido->rng.randseed, varrendo.rng.randseed) << semente;
        ASSERT_EQ(rapido->historicotransferencias.size(), varrendo.historicotransferencias.size());
        EXPECT_EQ(0, std::memcmp(rapido->historicotransferencias.data(),
                                 varrendo.historicotransferencias.data(),
                                 rapido->historicotransferencias.size() * sizeof(transferencia_)))
            << semente;
        ASSERT_EQ(rapido->jogadores.size(), varrendo.jogadores.size());
        EXPECT_EQ(0, std::memcmp(rapido->jogadores.data(), varrendo.jogadores.data(),
                                 rapido->jogadores.size() * sizeof(jogador_)))
            << semente;
    }
}

}  // namespace
