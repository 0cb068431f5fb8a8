// The auction: the bidding order, the humans' bids against the computer
// clubs, the margin on a human's lot, the computer price, the lots and
// timers, a headless run, and the sale dialog's two options.
#include <gtest/gtest.h>

#include "club/auction.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"
#include "tests/support/scripted_random.h"

using namespace vz;
using namespace vzclube;

namespace {

// Club 0 a computer seller with a listed midfielder worth `passe`, clubs 1
// and 2 human bidders, club 3 a computer club that may buy, club 4 a filler
// (club searches never reach the last club).
struct Leilao : Mundo {
    int vendedor, humano1, humano2, computador, lote;
    explicit Leilao(int64_t passe = 100000, bool combuyer = true) {
        vendedor = clube(29, 1, 15);
        humano1 = clube(29, 1, 15, true, 5000000);
        humano2 = clube(29, 1, 15, true, 5000000);
        computador = clube(29, combuyer ? 1 : 0, combuyer ? 15 : 1);
        clube(29, 1, 1);
        lote = jogador(vendedor, 3, 40, 25, 2000, passe);
        j(lote).avenda = 1;
        jogadores(vendedor, 3, 3);
        jogadores(computador, 3, 10);
        w.geral.numhumanos = 2;
        for (int k = 1; k <= 6; ++k) w.geral.humanos[k] = -1;
        w.geral.humanos[1] = humano1;
        w.geral.humanos[2] = humano2;
        acerta();
    }
};

TEST(Leilao, TheHumansBidInTurnAndTheSellerIsSkipped) {
    Leilao a;
    // A human's own lot: his club never bids for it.
    a.j(a.lote).time = a.humano1;
    a.acerta();
    estadoleilao_ l;
    ASSERT_TRUE(leiloajogador(a.w, l, a.lote, 80));
    EXPECT_EQ(l.precoinicial, 80000);
    ASSERT_EQ(l.fase, FaseLeilao::lances);
    EXPECT_EQ(l.licitante, a.humano2);
    a.t(a.humano2).nome.setUtf8("Clube B");
    EXPECT_EQ(textolicitante(a.w, l), " (Clube B) - Dinheiro em caixa: $5 milhões ");
    // A bid beyond his cash is refused; he bids again.
    EXPECT_FALSE(ofertaleilao(a.w, l, 5000001));
    EXPECT_EQ(l.fase, FaseLeilao::lances);
    EXPECT_TRUE(ofertaleilao(a.w, l, 90000));
    EXPECT_EQ(l.maiorlance, 90000);
    EXPECT_EQ(l.timemaiorlance, a.humano2);
    EXPECT_EQ(l.fase, FaseLeilao::resultado);
    EXPECT_EQ(l.temporizador, 1);  // the sale dialog's auction has one lot
    tiqueleilao(a.w, l);
    EXPECT_EQ(l.fase, FaseLeilao::fechado);
    EXPECT_EQ(l.loteleilao, -1);
    EXPECT_FALSE(l.lotehumano);
}

TEST(Leilao, HumanBidsAgainstTheStartPriceAndTheDraws) {
    struct Caso {
        int32_t lance;
        int quatro, tres;  // Random(4), Random(3)
        bool humanovence;
    };
    // Start price 50 000 for a player worth 100 000.
    const Caso casos[] = {
        {175000, 0, 0, true},   // 3.5 x the start, above the value: always
        {125000, 1, 0, true},   // 2.5 x: by the one-in-four draw
        {125000, 0, 1, true},   // or when k is 2
        {125000, 0, 0, false},  // otherwise a computer club outbids him
        {99000, 0, 1, false},   // not above the player's value
    };
    for (const Caso& c : casos) {
        Leilao a;
        estadoleilao_ l;
        l.loteleilao = a.lote;
        l.lotesleilao = 1;
        a.w.rng.randseed = vzt::sementepara({{1000, 0}, {4, c.quatro}, {3, c.tres}});
        abreleilao(a.w, l);
        ASSERT_EQ(l.precoinicial, 50000);
        ASSERT_EQ(l.licitante, a.humano1);
        ofertaleilao(a.w, l, c.lance);
        ASSERT_EQ(l.licitante, a.humano2);
        ofertaleilao(a.w, l, 0);
        ASSERT_EQ(l.fase, FaseLeilao::resultado);
        EXPECT_TRUE(l.vendido);
        if (c.humanovence) {
            EXPECT_EQ(l.comprador, a.humano1) << c.lance;
            EXPECT_EQ(l.preco, c.lance);
        } else {
            EXPECT_EQ(l.comprador, a.computador) << c.lance;
            // The computer pays over the best bid (the start price is raised
            // to it): + 1 000 .. 10 999 up to 100 000, + 10 000 .. 59 999 above.
            const int32_t inicial = std::max(c.lance, 50000);
            const int32_t base = inicial <= 100000 ? 1000 : 10000;
            const int32_t faixa = inicial <= 100000 ? 10000 : 50000;
            EXPECT_GE(l.preco, inicial + base) << c.lance;
            EXPECT_LT(l.preco, inicial + base + faixa) << c.lance;
        }
        EXPECT_EQ(a.j(a.lote).time, l.comprador);
        EXPECT_EQ(l.ultimocompradorleilao, l.comprador);
        EXPECT_TRUE(folhascorretas(a.w));
    }
}

TEST(Leilao, WithoutAComputerBuyerAHumanBidAtTheStartPriceWins) {
    Leilao a(100000, false);
    estadoleilao_ l;
    l.loteleilao = a.lote;
    l.lotesleilao = 1;
    a.w.rng.randseed = vzt::sementepara({{1000, 0}, {4, 0}, {3, 0}});
    abreleilao(a.w, l);
    ofertaleilao(a.w, l, 0);
    ofertaleilao(a.w, l, 50000);
    EXPECT_TRUE(l.vendido);
    EXPECT_EQ(l.comprador, a.humano2);
    EXPECT_EQ(l.preco, 50000);
    // Nobody bids and nobody buys.
    Leilao b(100000, false);
    estadoleilao_ m;
    m.loteleilao = b.lote;
    m.lotesleilao = 1;
    abreleilao(b.w, m);
    ofertaleilao(b.w, m, 0);
    ofertaleilao(b.w, m, 0);
    EXPECT_FALSE(m.vendido);
    EXPECT_EQ(textoresultadoleilao(b.w, m), "Não houve compradores");
    EXPECT_EQ(b.j(b.lote).time, b.vendedor);
}

TEST(Leilao, AHumansLotAboveTheMarginFindsNoComputerBuyer) {
    struct Caso {
        float margem;
        int32_t inicial;
        bool vendido;
    };
    // Value 100 000; the margin 0 counts as 12 %.
    // (The margin is single precision: -0.1 leaves 90 000 just above the limit.)
    const Caso casos[] = {{0.1f, 115000, false}, {0.1f, 110000, true},  {0.0f, 111000, true},
                          {0.0f, 113000, false}, {-0.1f, 91000, false}, {-0.1f, 90000, false},
                          {-0.1f, 89000, true}};
    for (const Caso& c : casos) {
        Leilao a;
        a.j(a.lote).time = a.humano1;
        a.w.geral.humanos[2] = -1;  // nobody to bid
        a.acerta();
        a.w.fatorleilao = c.margem;
        estadoleilao_ l;
        leiloajogador(a.w, l, a.lote, c.inicial / 1000);
        ASSERT_EQ(l.fase, FaseLeilao::resultado);
        EXPECT_EQ(l.vendido, c.vendido) << c.margem << " " << c.inicial;
        if (c.vendido) {
            EXPECT_FALSE(a.t(l.comprador).humano);
        }
    }
}

TEST(Leilao, TheComputerPriceOverTheStart) {
    struct Caso {
        int64_t passe;
        int32_t base, faixa;
    };
    // Start price = half the value (+ a draw on 1000, here 0).
    const Caso casos[] = {{200000, 1000, 10000},    {200002, 10000, 50000},
                          {1000000, 10000, 50000},  {1000002, 30000, 100000},
                          {4000000, 50000, 200000}, {4000002, 50000, 300000}};
    for (const Caso& c : casos)
        for (uint32_t extra : {0u, 1u, 2u}) {
            Leilao a(c.passe);
            a.w.geral.humanos[1] = a.w.geral.humanos[2] = -1;
            estadoleilao_ l;
            l.loteleilao = a.lote;
            l.lotesleilao = 1;
            // The start draw, k, then club 3 on the first try (0 + Random(4)).
            a.w.rng.randseed = vzt::sementepara({{1000, 0}, {3, static_cast<int>(extra)}, {4, 3}});
            abreleilao(a.w, l);
            const int32_t inicial = static_cast<int32_t>(c.passe / 2);
            EXPECT_EQ(l.comprador, a.computador);
            EXPECT_GE(l.preco, inicial + c.base) << c.passe;
            EXPECT_LT(l.preco, inicial + c.base + c.faixa) << c.passe;
        }
}

// A computer club with many players injured counts few available, but a
// full squad is passed over as a human's is: the lot finds no buyer.
TEST(Leilao, AComputerBuyerWithAFullSquadIsPassedOver) {
    for (const int elenco : {27, 28}) {
        Leilao a;
        a.w.geral.humanos[1] = a.w.geral.humanos[2] = -1;
        for (int p : a.jogadores(a.computador, 3, elenco - 10))
            a.j(p).contundidoate = a.hoje() + 30;
        a.acerta();
        ASSERT_EQ(a.t(a.computador).numjogadores, elenco);
        ASSERT_LT(a.t(a.computador).disponiveis, 22);
        estadoleilao_ l;
        l.loteleilao = a.lote;
        l.lotesleilao = 1;
        a.w.rng.randseed = 7;
        abreleilao(a.w, l);
        ASSERT_EQ(l.fase, FaseLeilao::resultado);
        EXPECT_EQ(l.vendido, elenco < 28) << elenco;
        EXPECT_EQ(a.j(a.lote).time, elenco < 28 ? a.computador : a.vendedor) << elenco;
        EXPECT_LE(a.t(a.computador).numjogadores, 28);
    }
    // Players away with a national team come back to the club: they count.
    Leilao b;
    b.w.geral.humanos[1] = b.w.geral.humanos[2] = -1;
    const int selecao = b.clube(29, 0, 20);
    b.w.geral.numtimes = selecao;  // the last row stands for a national team
    for (int p : b.jogadores(b.computador, 3, 17)) b.j(p).contundidoate = b.hoje() + 30;
    const int convocado = b.jogador(selecao, 3, 60);
    b.w.convocados.push_back({convocado, b.computador});
    b.acerta();
    ASSERT_EQ(b.t(b.computador).numjogadores, 27);
    estadoleilao_ m;
    m.loteleilao = b.lote;
    m.lotesleilao = 1;
    b.w.rng.randseed = 7;
    abreleilao(b.w, m);
    EXPECT_FALSE(m.vendido);
    EXPECT_EQ(b.j(b.lote).time, b.vendedor);
}

TEST(Leilao, LotsTimersAndTheLastBuyerCannotSellNext) {
    Leilao a;
    a.w.geral.humanos[1] = a.w.geral.humanos[2] = -1;
    // Club 0 and club 3 could both sell (more than 25 players, more than 11
    // available); club 0 bought the last lot.
    a.jogadores(a.vendedor, 3, 24);
    a.jogadores(a.computador, 3, 20);
    const int listado = a.jogador(a.computador, 3, 30);
    a.j(listado).avenda = 1;
    a.acerta();
    estadoleilao_ l;
    l.fase = FaseLeilao::resultado;
    l.temporizador = 2;
    l.lotesleilao = 1;
    l.ultimocompradorleilao = a.vendedor;
    tiqueleilao(a.w, l);
    EXPECT_EQ(l.vendedorleilao, a.computador);
    EXPECT_EQ(l.loteleilao, listado);
    ASSERT_EQ(l.fase, FaseLeilao::resultado);
    EXPECT_EQ(l.temporizador, 1);  // the last lot
    EXPECT_EQ(l.lotesleilao, 0);
    tiqueleilao(a.w, l);
    EXPECT_EQ(l.fase, FaseLeilao::fechado);
}

TEST(Leilao, AHeadlessDayAuction) {
    Leilao a;
    a.jogadores(a.vendedor, 3, 24);
    a.acerta();
    const int64_t caixa = a.caixatotal();
    estadoleilao_ l;
    l.lotesleilao = 2;
    a.w.rng.randseed = 42;
    abreleilao(a.w, l);
    jogaleilao(a.w, l);
    EXPECT_EQ(l.fase, FaseLeilao::fechado);
    // Without display nobody bids: every sale went to a computer club.
    for (const transferencia_& t : a.w.historicotransferencias) EXPECT_EQ(t.para, a.computador);
    EXPECT_EQ(a.caixatotal() - caixa,
              4100 * static_cast<int64_t>(a.w.historicotransferencias.size()));
    EXPECT_TRUE(folhascorretas(a.w));
    EXPECT_GE(a.w.historicotransferencias.size(), 1u);

    // No club fit to sell: the auction closes at once.
    Leilao b;
    b.t(b.vendedor).humano = 1;
    b.acerta();
    estadoleilao_ m;
    m.lotesleilao = 1;
    abreleilao(b.w, m);
    EXPECT_EQ(m.fase, FaseLeilao::fechado);
}

TEST(Leilao, TheSaleDialogListsAtAnAskingPrice) {
    Leilao a;
    a.j(a.lote).time = a.humano1;
    a.j(a.lote).avenda = 0;
    EXPECT_TRUE(colocaavenda(a.w, a.lote, 250));
    EXPECT_EQ(a.j(a.lote).avenda, 1);
    EXPECT_EQ(a.j(a.lote).precovenda, paraMoeda(250000));
    EXPECT_TRUE(colocaavenda(a.w, a.lote, 0));
    EXPECT_EQ(a.j(a.lote).precovenda, paraMoeda(100000));
    a.j(a.lote).emprestado = 2;
    EXPECT_FALSE(colocaavenda(a.w, a.lote, 250));
    a.j(a.lote).emprestado = 0;
    a.j(a.lote).time = a.computador;
    estadoleilao_ l;
    EXPECT_FALSE(leiloajogador(a.w, l, a.lote, 250));
}

TEST(Leilao, TheMainScreensMargin) {
    const std::pair<int, float> casos[] = {{0, 0.0f}, {3, 0.0f},  {4, 0.1f},
                                           {7, 0.1f}, {8, -0.1f}, {9, -0.1f}};
    for (const auto& [sorteio, margem] : casos) {
        World w;
        w.rng.randseed = vzt::sementepara({{10, sorteio}});
        sorteiamargemleilao(w);
        EXPECT_EQ(w.fatorleilao, margem) << sorteio;
    }
}

}  // namespace

// The lot's status line: a suspension reads with its spaces and comes before
// the yellow cards, three yellow cards of the kind keep him out of one match
// (two do not), and an injury shows only when he is not suspended.
TEST(Leilao, TheLotsStatusLine) {
    struct Caso {
        int suspensoes, amarelos;
        bool contundido;
        const char* situacao;
    };
    for (const Caso& c :
         {Caso{2, 0, false, "Suspenso por 2 jogo(s)"}, Caso{0, 3, true, "Suspenso por 1 jogo"},
          Caso{0, 2, false, ""}, Caso{1, 0, true, "Suspenso por 1 jogo(s)"},
          Caso{0, 0, true, "Jogador contundido"}, Caso{2, 3, false, "Suspenso por 2 jogo(s)"}}) {
        Leilao a;
        a.j(a.lote).time = a.humano1;  // the human's own lot
        a.acerta();
        const int tipo = a.w.geral.tipo;
        a.j(a.lote).suspensoes[tipo] = c.suspensoes;
        a.j(a.lote).amarelos[tipo] = c.amarelos;
        a.j(a.lote).contundidoate = c.contundido ? a.hoje() + 10 : 0;
        estadoleilao_ l;
        ASSERT_TRUE(leiloajogador(a.w, l, a.lote, 80));
        EXPECT_EQ(fichaleilao(a.w, l).situacao, c.situacao) << c.situacao;
    }
}
