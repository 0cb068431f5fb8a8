// The computer clubs' market: the round at the season change (its sales
// limits, the sellers' minimum counts, last season's buys, the continents)
// and the random in-season transfer.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>
#include <vector>

#include "club/internal.h"
#include "club/market.h"
#include "shell/country_record.h"
#include "shell/player_record.h"
#include "shell/sorting.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// Squads by position (goalkeepers, full-backs, centre-backs, midfielders,
// forwards) of one strength and nationality.
void elenco(Mundo& m, int clube, std::array<int, 5> porposicao, int forca, int nacionalidade) {
    for (int p = 0; p < 5; ++p)
        for (int i = 0; i < porposicao[p]; ++i)
            m.j(m.jogador(clube, p, forca)).nacionalidade = nacionalidade;
}

int vendas(const World& w, int clube) {
    int n = 0;
    for (const transferencia_& t : w.historicotransferencias) n += t.de == clube;
    return n;
}

// Checks every market test repeats: computer clubs pay no fine, so the money
// only grows by the seller's 4100 raw units per deal; wage bills follow.
void livrosemordem(const Mundo& m, int64_t caixaantes) {
    EXPECT_EQ(m.caixatotal() - caixaantes,
              4100 * static_cast<int64_t>(m.w.historicotransferencias.size()));
    EXPECT_TRUE(folhascorretas(m.w));
}

TEST(Transferenciasia, ASellerSellsAtMostThreeInTheBuyingPasses) {
    Mundo m;
    // The seller's 70s and 30s are far from its average of 50: all on offer.
    const int vendedor = m.clube(3, 1, 15);
    elenco(m, vendedor, {0, 0, 0, 10, 0}, 70, 3);
    elenco(m, vendedor, {0, 0, 0, 10, 0}, 30, 3);
    // Six complete squads of 65 want the 70s (window 55 < f <= 80).
    for (int b = 0; b < 6; ++b) elenco(m, m.clube(3, 1, 15), {2, 3, 3, 5, 3}, 65, 3);
    m.acerta();
    const int64_t caixa = m.caixatotal();
    m.w.rng.randseed = 11;
    transferenciasia(m.w);
    EXPECT_EQ(vendas(m.w, vendedor), 3);
    for (const transferencia_& t : m.w.historicotransferencias) EXPECT_EQ(m.j(t.jogador).forca, 70);
    livrosemordem(m, caixa);
}

TEST(Transferenciasia, CompletingSquadsSellsAtMostTenAndFullBuyersStillComplete) {
    Mundo m;
    // Eighteen goalkeepers above the maximum of 2.
    const int vendedor = m.clube(3, 1, 15);
    elenco(m, vendedor, {20, 0, 0, 0, 0}, 40, 3);
    // Twelve squads of 25 without a goalkeeper: no buying pass for them.
    std::vector<int> compradores;
    for (int b = 0; b < 12; ++b) {
        compradores.push_back(m.clube(3, 1, 15));
        elenco(m, compradores.back(), {0, 3, 3, 16, 3}, 50, 3);
    }
    m.acerta();
    const int64_t caixa = m.caixatotal();
    m.w.rng.randseed = 5;
    transferenciasia(m.w);
    EXPECT_EQ(vendas(m.w, vendedor), 10);
    int goleiros = 0;
    for (int c : compradores) goleiros += m.t(c).porposicao[0];
    EXPECT_EQ(goleiros, 10);
    livrosemordem(m, caixa);
}

TEST(Transferenciasia, ALoneGoalkeeperIsNeverOffered) {
    Mundo m;
    // Two sellers whose goalkeepers of 60 stand far above their averages.
    const int umgoleiro = m.clube(3, 1, 15);
    elenco(m, umgoleiro, {1, 3, 3, 5, 3}, 40, 3);
    const int doisgoleiros = m.clube(3, 1, 15);
    elenco(m, doisgoleiros, {2, 3, 3, 5, 3}, 40, 3);
    for (int c : {umgoleiro, doisgoleiros})
        for (size_t p = 1; p < m.w.jogadores.size(); ++p)
            if (m.w.jogadores[p].time == c && m.w.jogadores[p].posicao == 0)
                m.w.jogadores[p].forca = 60;
    // A buyer without goalkeepers.
    const int comprador = m.clube(3, 1, 15);
    elenco(m, comprador, {0, 3, 3, 5, 3}, 55, 3);
    m.acerta();
    m.w.rng.randseed = 3;
    transferenciasia(m.w);
    EXPECT_EQ(vendas(m.w, umgoleiro), 0);
    EXPECT_GE(vendas(m.w, doisgoleiros), 1);
    EXPECT_EQ(m.t(umgoleiro).porposicao[0], 1);
}

TEST(Transferenciasia, LastSeasonsBuysAreNotOfferedAndTheMarksMove) {
    Mundo m;
    const int vendedor = m.clube(3, 1, 15);
    elenco(m, vendedor, {0, 0, 0, 10, 0}, 70, 3);
    elenco(m, vendedor, {0, 0, 0, 10, 0}, 30, 3);
    for (size_t p = 1; p < m.w.jogadores.size(); ++p) m.w.jogadores[p].negociadoaux = 1;
    for (int b = 0; b < 6; ++b) elenco(m, m.clube(3, 1, 15), {2, 3, 3, 5, 3}, 65, 3);
    m.acerta();
    m.w.rng.randseed = 11;
    transferenciasia(m.w);
    EXPECT_EQ(vendas(m.w, vendedor), 0);
    for (size_t p = 1; p < m.w.jogadores.size(); ++p) EXPECT_EQ(m.w.jogadores[p].negociadoaux, 0);

    // Without the marks the same round buys, and marks what it bought.
    Mundo n;
    const int v2 = n.clube(3, 1, 15);
    elenco(n, v2, {0, 0, 0, 10, 0}, 70, 3);
    elenco(n, v2, {0, 0, 0, 10, 0}, 30, 3);
    for (int b = 0; b < 6; ++b) elenco(n, n.clube(3, 1, 15), {2, 3, 3, 5, 3}, 65, 3);
    n.acerta();
    n.w.rng.randseed = 11;
    transferenciasia(n.w);
    ASSERT_EQ(vendas(n.w, v2), 3);
    for (const transferencia_& t : n.w.historicotransferencias) {
        EXPECT_EQ(n.j(t.jogador).negociadoaux, 1);
        EXPECT_EQ(n.j(t.jogador).negociado, 1);
    }
}

TEST(Transferenciasia, HumanClubsAndWeakReputationsStayOnTheirContinent) {
    struct Caso {
        int paiscomprador, reputacao, paisvendedor, nacionalidade;
        bool humano;
    };
    // A European buyer of reputation 0 or 1 never looks in South America; a
    // South American one never looks for a compatriot in Europe; humans
    // never take part.
    const Caso casos[] = {
        {3, 0, 29, 29, false}, {3, 1, 29, 29, false}, {29, 0, 3, 29, false},
        {29, 1, 3, 29, false}, {3, 4, 3, 3, true},
    };
    for (const Caso& c : casos)
        for (uint32_t semente : {1u, 2u, 3u, 4u, 5u}) {
            Mundo m;
            const int vendedor = m.clube(c.paisvendedor, 1, 15, c.humano, 10000000, c.reputacao);
            elenco(m, vendedor, {2, 3, 3, 5, 3}, 50, c.nacionalidade);
            elenco(m, vendedor, {0, 0, 0, 6, 0}, 62, c.nacionalidade);
            const int comprador = m.clube(c.paiscomprador, 1, 15, false, 10000000, c.reputacao);
            elenco(m, comprador, {2, 3, 3, 5, 3}, 60, c.nacionalidade);
            m.acerta();
            m.w.rng.randseed = semente;
            transferenciasia(m.w);
            EXPECT_TRUE(m.w.historicotransferencias.empty())
                << c.paiscomprador << " rep " << c.reputacao << " seed " << semente;
        }
    // The same set-up at reputation 5 does cross: a European buyer looks in
    // South America one time in four.
    size_t cruzadas = 0;
    for (uint32_t semente : {1u, 2u, 3u, 4u, 5u}) {
        Mundo m;
        const int vendedor = m.clube(29, 1, 15, false, 10000000, 5);
        elenco(m, vendedor, {2, 3, 3, 5, 3}, 50, 29);
        elenco(m, vendedor, {0, 0, 0, 6, 0}, 62, 29);
        const int comprador = m.clube(3, 1, 15, false, 10000000, 5);
        elenco(m, comprador, {2, 3, 3, 5, 3}, 60, 29);
        m.acerta();
        m.w.rng.randseed = semente;
        transferenciasia(m.w);
        cruzadas += m.w.historicotransferencias.size();
    }
    EXPECT_GT(cruzadas, 0u);
}

// The searches of the market pass over the candidates they cannot buy by
// advancing the generator: on small worlds of every kind of buyer (Europe,
// South America, other continents; every reputation and division, extra
// clubs, humans, squads short of a position, players without a nationality)
// the purchases, the draws and the generator at the end must be those of
// looking at every candidate in turn.
TEST(Transferenciasia, QuickSearchesBuyWhatLookingAtEveryCandidateBuys) {
    static constexpr int kPaises[] = {3, 72, 97, 29, 11, 131, 14, 1, 0, 6};
    size_t compras = 0;
    for (uint32_t semente = 1; semente <= 150; ++semente) {
        Gerador g;
        g.randseed = semente;
        Mundo m;
        const int nclubes = 6 + g.Random(20);
        for (int c = 0; c < nclubes; ++c) {
            const int pais = kPaises[g.Random(10)];
            const int clube =
                m.clube(pais, g.Random(6), 15, g.Random(12) == 0, 10000000, g.Random(6));
            for (int pos = 0; pos < 5; ++pos)
                for (int n = g.Random(8); n > 0; --n) {
                    jogador_& j = m.j(m.jogador(clube, pos, 20 + g.Random(70)));
                    const int r = g.Random(10);
                    j.nacionalidade = r == 0 ? -1 : r <= 5 ? pais : kPaises[g.Random(10)];
                    j.idolo = g.Random(15) == 0;
                    j.avenda = g.Random(10) == 0;
                    j.emprestado = g.Random(20) == 0 ? 2 : 0;
                }
        }
        // The last clubs play in no league: extras.
        const int extras = g.Random(4);
        m.w.geral.numtimes = nclubes - extras;
        m.w.geral.numextras = extras;
        m.acerta();
        m.w.rng.randseed = g.proximo();

        Mundo varrendo = m;
        transferenciasia(m.w);
        economia_interno::transferenciasia(varrendo.w, true);
        compras += m.w.historicotransferencias.size();
        EXPECT_EQ(m.w.rng.randseed, varrendo.w.rng.randseed) << semente;
        ASSERT_EQ(m.w.historicotransferencias.size(), varrendo.w.historicotransferencias.size())
            << semente;
        for (size_t i = 0; i < m.w.historicotransferencias.size(); ++i) {
            const transferencia_& a = m.w.historicotransferencias[i];
            const transferencia_& b = varrendo.w.historicotransferencias[i];
            EXPECT_EQ(a.jogador, b.jogador) << semente;
            EXPECT_EQ(a.de, b.de) << semente;
            EXPECT_EQ(a.para, b.para) << semente;
        }
    }
    EXPECT_GT(compras, 1000u);
}

// A seller of 24 players (6 forwards of nationality `nac`) in country
// `paisvendedor` and buyers in the given countries.
struct Aleatoria : Mundo {
    int vendedor;
    std::vector<int> compradores;
    Aleatoria(int paisvendedor, int nac, std::vector<int> paises) {
        vendedor = clube(paisvendedor, 1, 15);
        elenco(*this, vendedor, {2, 4, 4, 8, 0}, 50, nac);
        elenco(*this, vendedor, {0, 0, 0, 0, 6}, 50, nac);
        for (int p : paises) {
            compradores.push_back(clube(p, 1, 15));
            elenco(*this, compradores.back(), {2, 3, 3, 5, 3}, 50, p);
        }
        acerta();
    }
};

// The market's lists sorted through packed (key, row) pairs come out in the
// order the plain sort of the rows gives them, ties and all: the quicksort's
// order of equal rows is part of the game's results. Fields too large to
// pack sort as rows.
TEST(OrdenaPorForca, GivesTheOrderOfTheRowSortTiesIncluded) {
    struct Linha {
        int forca, chave, id;
    };
    const auto confere = [](std::vector<Linha> linhas) {
        for (size_t i = 0; i < linhas.size(); ++i) linhas[i].id = static_cast<int>(i);
        std::vector<Linha> esperado = linhas;
        ordenaregistros(esperado, 0, static_cast<int>(esperado.size()) - 1,
                        [](const Linha& a, const Linha& b) {
                            if (a.forca != b.forca) return b.forca - a.forca;
                            return a.chave - b.chave;
                        });
        economia_interno::ordenaporforca(linhas);
        std::vector<int> obtido, ordem;
        for (const Linha& l : linhas) obtido.push_back(l.id);
        for (const Linha& l : esperado) ordem.push_back(l.id);
        return obtido == ordem ? testing::AssertionSuccess()
                               : testing::AssertionFailure() << "order differs";
    };
    const std::vector<std::vector<Linha>> casos = {
        {},
        {{50, 7, 0}},
        {{50, 7, 0}, {50, 7, 0}, {50, 7, 0}},                    // all equal
        {{40, 3, 0}, {60, 3, 0}, {60, 1, 0}, {40, 3, 0}},        // ties on both fields
        {{-5, 0, 0}, {0, 0, 0}, {-5, 2, 0}, {70, 1, 0}},         // strengths below zero
        {{90, (1 << 30) - 1, 0}, {90, 0, 0}, {89, 5, 0}},        // the largest key packed
        {{90, 1 << 30, 0}, {90, 0, 0}, {91, 5, 0}, {90, 0, 0}},  // a key past it
        {{(1 << 30), 2, 0}, {3, 2, 0}, {3, 1, 0}},               // a strength past it
        {{-(1 << 30), 2, 0}, {3, 2, 0}, {3, 2, 0}},
    };
    for (size_t i = 0; i < casos.size(); ++i) EXPECT_TRUE(confere(casos[i])) << "case " << i;
    // Long lists of few values, as the market's (strengths of a small range,
    // keys drawn from a small one), through the sort's long and short ranges.
    std::mt19937 gerador(11);
    for (int vez = 0; vez < 300; ++vez) {
        const int n = static_cast<int>(gerador() % 80);
        const int forcas = 1 + static_cast<int>(gerador() % 12);
        const int chaves = 1 + static_cast<int>(gerador() % 6);
        std::vector<Linha> linhas;
        for (int k = 0; k < n; ++k)
            linhas.push_back({30 + static_cast<int>(gerador() % static_cast<unsigned>(forcas)),
                              static_cast<int>(gerador() % static_cast<unsigned>(chaves)), 0});
        EXPECT_TRUE(confere(linhas)) << "list " << vez;
    }
}

TEST(Transferenciaaleatoria, AEuropeanSellersForeignPlayerStaysInEuropeOrGoesHome) {
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        Aleatoria a(3, 29, {0, 0, 0});  // Asian buyers only
        a.w.rng.randseed = semente;
        transferenciaaleatoria(a.w);
        EXPECT_TRUE(a.w.historicotransferencias.empty()) << semente;

        Aleatoria b(3, 29, {0, 29, 97});  // Asia, Brazil, England
        b.w.rng.randseed = semente;
        const int64_t caixa = b.caixatotal();
        transferenciaaleatoria(b.w);
        for (const transferencia_& t : b.w.historicotransferencias) {
            EXPECT_EQ(t.de, b.vendedor);
            EXPECT_NE(b.t(t.para).pais, 0) << semente;
            EXPECT_EQ(t.valor, 100000);  // the player's value
        }
        livrosemordem(b, caixa);
    }
}

TEST(Transferenciaaleatoria, OneCountryStartsAtClubZero) {
    // Clubs are drawn from the start up to, not including, the last club: with
    // one country the search starts at club 0, which sells to club 1.
    Aleatoria a(3, 3, {3, 3});
    a.w.paises.push_back(pais_{});
    a.w.paises[0].pais = 3;
    for (uint32_t semente : {9u, 10u, 11u}) {
        Aleatoria b = a;
        b.w.rng.randseed = semente;
        transferenciaaleatoria(b.w);
        ASSERT_EQ(b.w.historicotransferencias.size(), 1u) << semente;
        EXPECT_EQ(b.w.historicotransferencias[0].de, b.vendedor);
        EXPECT_EQ(b.w.historicotransferencias[0].para, b.compradores[0]);
    }
}

// The only buyer the draws reach has few available players (its injured
// goalkeepers): with 27 players it buys, with 28 it is passed over.
TEST(Transferenciaaleatoria, AFullSquadIsPassedOver) {
    for (const int feridos : {11, 12}) {
        Aleatoria a(3, 3, {3, 3});
        a.w.paises.push_back(pais_{});
        a.w.paises[0].pais = 3;
        const int comprador = a.compradores[0];
        for (int p : a.jogadores(comprador, 0, feridos)) a.j(p).contundidoate = a.hoje() + 30;
        a.acerta();
        ASSERT_LT(a.t(comprador).disponiveis, 22);
        a.w.rng.randseed = 9;
        transferenciaaleatoria(a.w);
        EXPECT_EQ(a.w.historicotransferencias.size(), feridos == 11 ? 1u : 0u) << feridos;
        EXPECT_LE(a.t(comprador).numjogadores, 28);
    }
}

// The completing pass fills a missing position of a squad of 27, not of 28.
TEST(Transferenciasia, CompletingSquadsPassesOverAFullSquad) {
    for (const int n : {27, 28}) {
        Mundo m;
        const int vendedor = m.clube(3, 1, 15);
        elenco(m, vendedor, {6, 0, 0, 0, 0}, 40, 3);
        const int comprador = m.clube(3, 1, 15);
        elenco(m, comprador, {0, 3, 3, n - 6, 0}, 50, 3);
        m.acerta();
        m.w.rng.randseed = 5;
        transferenciasia(m.w);
        EXPECT_EQ(m.t(comprador).numjogadores, 28) << n;
        EXPECT_EQ(m.t(comprador).porposicao[0], n == 27 ? 1 : 0) << n;
    }
}

TEST(Transferenciaaleatoria, HumanClubsNeitherSellNorBuy) {
    Aleatoria a(3, 3, {3, 3});
    a.t(a.vendedor).humano = 1;
    a.t(a.compradores[0]).numjogadores = 30;  // a computer club fit to sell: none
    a.w.rng.randseed = 4;
    transferenciaaleatoria(a.w);
    for (const transferencia_& t : a.w.historicotransferencias) {
        EXPECT_FALSE(a.t(t.de).humano);
        EXPECT_FALSE(a.t(t.para).humano);
    }
}

}  // namespace
