// The soak: careers of the default world (both league formats, state
// championships on, three humans) played headless with the invariants
// checked after every day and every rollover. CI plays two seasons; the long
// form (tools/soak.sh) sets VZ_SOAK_SEASONS=50 and may change the number of
// humans with VZ_SOAK_HUMANS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "carreira.h"
#include "invariants.h"
#include "loop/career_driver.h"
#include "shell/save_file.h"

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

}  // namespace
}  // namespace vz
