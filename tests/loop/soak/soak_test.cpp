// The soak: careers of the default world (both league formats, state
// championships on, three humans) played headless with the invariants
// checked after every day and every rollover. CI plays two seasons; the long
// form (tools/soak.sh) sets VZ_SOAK_SEASONS=50 and may change the number of
// humans with VZ_SOAK_HUMANS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "loop/career_driver.h"
#include "shell/calendar_day_record.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/player_record.h"
#include "shell/rounding.h"
#include "shell/save_file.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/support/loop/carreira.h"
#include "tests/support/loop/invariants.h"

namespace vz {
namespace {

int ambiente(const char* nome, int padrao) {
    const char* v = std::getenv(nome);
    return v && *v ? std::atoi(v) : padrao;
}

ProximaTela primeiratela(World& w, bool principal) {
    if (!principal) {
        ProximaTela p;
        p.tela = Tela::rodada;
        return p;
    }
    // The world builder's first main screen is up: its first human gets his
    // pre-round events.
    w.telainicial = 0;
    ProximaTela p;
    p.tela = Tela::principal;
    return p;
}

struct Soak {
    FigurasCarreira figuras;
    std::vector<uint8_t> save;
};

Soak joga(int formato, int humanos, int temporadas, uint32_t semente, bool confere) {
    auto w = vzt::carreirapadrao(formato, humanos, semente);
    DecisoesCarreira d;
    ProximaTela p = primeiratela(*w, humanos > 0);
    OpcoesCarreira o;
    o.temporadas = temporadas;
    int dias = 0;
    bool falhou = false;
    auto verifica = [&](World& x) {
        ++dias;
        if (!confere || falhou) return;
        const auto erros = vzt::invariantes(x, d.pontosperdidos);
        if (erros.empty()) return;
        // The first day that breaks a rule is reported whole; later days
        // would only repeat it.
        falhou = true;
        std::string texto;
        for (const std::string& e : erros) texto += "\n  " + e;
        ADD_FAILURE() << "season " << 2010 + x.geral.temporada << " day " << x.geral.dia
                      << " (kind " << x.geral.tipo << "):" << texto;
    };
    o.aposdia = verifica;
    o.aposrollover = verifica;
    Soak s;
    s.figuras = jogacarreira(*w, d, p, o);
    s.save = gravajogo(*w);
    EXPECT_EQ(w->geral.temporada, 1 + temporadas);
    return s;
}

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, InvariantsHoldAfterEveryDay) {
    const int formato = GetParam();
    const int temporadas = ambiente("VZ_SOAK_SEASONS", 2);
    const int humanos = ambiente("VZ_SOAK_HUMANS", 3);
    const Soak s = joga(formato, humanos, temporadas, 20260501u, true);
    const FigurasCarreira& f = s.figuras;
    EXPECT_GT(f.jogos, (formato == 2 ? 6000 : 3500) * temporadas);
    EXPECT_GT(f.gols, 2 * f.jogos);
    EXPECT_GT(f.vitoriascasa, f.vitoriasfora);
    EXPECT_GT(f.transferencias, 0);
    EXPECT_GT(f.aposentados, 0);
    EXPECT_FALSE(f.campeoes.empty());
    std::printf(
        "format %d, %d seasons, %d humans: %lld matches, %.3f goals per match, %lld fired, "
        "%lld retired, %lld deaths\n",
        formato, temporadas, humanos, static_cast<long long>(f.jogos),
        static_cast<double>(f.gols) / static_cast<double>(f.jogos),
        static_cast<long long>(f.demitidos), static_cast<long long>(f.aposentados),
        static_cast<long long>(f.mortes));
}

INSTANTIATE_TEST_SUITE_P(Formatos, SoakTest, ::testing::Values(2, 4));

// Twin careers from one seed end in the same save, byte for byte.
TEST(Soak, TwinRunsGiveIdenticalSaves) {
    const Soak a = joga(2, 3, 1, 99u, false);
    const Soak b = joga(2, 3, 1, 99u, false);
    ASSERT_EQ(a.save.size(), b.save.size());
    EXPECT_TRUE(a.save == b.save);
    EXPECT_EQ(a.figuras.jogos, b.figuras.jogos);
}

// After a league day, while a human's squad is short, the career's road
// holds an auction of computer clubs' listed players: a headless career
// opens it and plays its lots (the human is asked for his bid and, without a
// display, bids nothing), and a computer club short of available players buys
// at the start price plus its margin. Pinned for one seed.
TEST(Soak, AHeadlessCareerPlaysTheDaysAuctions) {
    struct Lote {
        int jogador, vendedor;
        data_ dia;
        int32_t metade;  // half his value when the lot opened
    };
    struct Decisoes : DecisoesCarreira {
        std::vector<Lote> lotes;
        RespostaLance lanceleilao(World& w, const PedidoLance& p) override {
            const jogador_& j = w.jogadores[static_cast<size_t>(p.jogador)];
            lotes.push_back({p.jogador, j.time, w.calendario[w.geral.dia].data,
                             static_cast<int32_t>(divarredonda(unidadesMoeda(j.passe), 2))});
            return DecisoesCarreira::lanceleilao(w, p);
        }
    };
    auto w = vzt::carreirapadrao(2, 1, 20260503u);
    const int humano = w->geral.humanos[1];
    ASSERT_LT(w->times[static_cast<size_t>(humano)].numjogadores, 25);
    w->times[static_cast<size_t>(humano)].caixa = paraMoeda(900000000);  // bids on every lot
    Decisoes d;
    ProximaTela p = primeiratela(*w, true);
    OpcoesCarreira o;
    o.dias = 40;
    jogacarreira(*w, d, p, o);
    ASSERT_FALSE(d.lotes.empty());
    std::vector<transferencia_> vendas;
    for (const Lote& l : d.lotes) {
        EXPECT_FALSE(w->times[static_cast<size_t>(l.vendedor)].humano);
        for (const transferencia_& t : w->historicotransferencias)
            if (t.jogador == l.jogador && t.de == l.vendedor && t.data == l.dia) {
                // A computer buyer pays the start price (half his value and a
                // draw on 1000) and at least 1000 more.
                EXPECT_FALSE(w->times[static_cast<size_t>(t.para)].humano);
                EXPECT_GE(t.valor, l.metade + 1000);
                EXPECT_LE(t.valor, l.metade + 999 + 50000 + 299999);
                vendas.push_back(t);
            }
    }
    ASSERT_FALSE(vendas.empty());
    EXPECT_EQ(d.lotes.size(), 7u);
    EXPECT_EQ(vendas.size(), 3u);
    EXPECT_EQ(vendas[0].jogador, 8595);
    EXPECT_EQ(vendas[0].para, 176);
    EXPECT_EQ(vendas[0].valor, 4649019);
}

}  // namespace
}  // namespace vz
