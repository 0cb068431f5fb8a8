// Moving a player for a fee: the termination fine, money and finance lines,
// contract, wages, log, squads and the idols' split; the sale of a human's
// player to a computer club.
#include <gtest/gtest.h>

#include "club/transfers.h"
#include "shell/club_record.h"
#include "shell/economy_state_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"
#include "tests/support/scripted_random.h"

using namespace vz;
using namespace vzclube;

namespace {

// A human seller, a computer buyer, and the player to sell (row 1 is a
// free player: the sale to a computer club ignores rows below 2).
struct Venda : Mundo {
    // Rows of the two clubs and of the player to be sold, not pointers: adding more rows to the
    // world leaves them valid.
    int vendedor, comprador, jog;
    explicit Venda(bool vendedorhumano = true, int formato = 4) : Mundo(formato) {
        jogador(-1);
        vendedor = clube(29, 1, 15, vendedorhumano, 1000000);
        comprador = clube(29, 1, 15, false, 5000000);
        // His contract ended yesterday by the fixture's default, so no fine is due until a test
        // sets a later date.
        jog = this->jogador(vendedor, 3, 60, 25, 2500, 900000);
        jogadores(vendedor, 3, 3);
        jogadores(comprador, 4, 2);
        // Counts and wage bills are computed only after the last player is added; otherwise the
        // wage checks would start from stale sums.
        acerta();
    }
};

TEST(Transferejogador, TerminationFineByDaysLeft) {
    struct Caso {
        double dias;
        int64_t multa;
    };
    // On a fee of 1000000 the fine is 12% up to 30 days, 15% to 60, 20% to 90, 22% to 180, 25% to
    // 360 and 30% beyond. Part of a day still counts as time left; zero, negative or more than
    // 1000000 days cost nothing.
    const Caso casos[] = {
        {30, 120000},      {31, 150000},  {60, 150000},  {61, 200000},  {90, 200000},
        {91, 220000},      {180, 220000}, {181, 250000}, {360, 250000}, {361, 300000},
        {1000000, 300000}, {1000001, 0},  {0.4, 120000}, {0, 0},        {-5, 0},
    };
    for (const Caso& c : casos) {
        Venda v;
        v.j(v.jog).contratoate = v.hoje() + c.dias;
        const int64_t antesv = v.t(v.vendedor).caixa, antesc = v.t(v.comprador).caixa;
        const int64_t total = v.caixatotal();
        transferejogador(v.w, v.jog, v.comprador, 1000000);
        // Cash is in raw units, 10000 to the whole unit. The seller receives the fee less the fine
        // plus 4100 raw units, so with 31 days left he gets 850000 whole units and 4100 raw.
        EXPECT_EQ(v.t(v.vendedor).caixa - antesv, paraMoeda(1000000 - c.multa) + 4100) << c.dias;
        EXPECT_EQ(v.t(v.comprador).caixa - antesc, -paraMoeda(1000000)) << c.dias;
        // The fine is credited to nobody: the total cash of all clubs drops by it.
        EXPECT_EQ(v.caixatotal() - total, -paraMoeda(c.multa) + 4100) << c.dias;
        // The sale is booked at the full fee and the fine on its own line, both in whole units.
        EXPECT_EQ(v.f(v.vendedor).vendas, 1000000) << c.dias;
        EXPECT_EQ(v.f(v.vendedor).multas, c.multa) << c.dias;
        EXPECT_EQ(v.f(v.comprador).compras, 1000000) << c.dias;
    }
}

TEST(Transferejogador, NoFineFromComputerSellersOrWhileSemmulta) {
    {
        Venda v(false);
        // With 100 days left a human seller would lose 22%, so a full payment here comes from the
        // seller being a computer club.
        v.j(v.jog).contratoate = v.hoje() + 100;
        const int64_t antes = v.t(v.vendedor).caixa;
        transferejogador(v.w, v.jog, v.comprador, 1000000);
        EXPECT_EQ(v.t(v.vendedor).caixa - antes, paraMoeda(1000000) + 4100);
        EXPECT_EQ(v.f(v.vendedor).multas, 0);
    }
    {
        Venda v;
        v.j(v.jog).contratoate = v.hoje() + 100;
        // Waives the fine although the contract still runs; the transfer itself must clear the
        // flag.
        v.w.economia->semmulta = true;
        const int64_t antes = v.t(v.vendedor).caixa;
        transferejogador(v.w, v.jog, v.comprador, 1000000);
        EXPECT_EQ(v.t(v.vendedor).caixa - antes, paraMoeda(1000000) + 4100);
        EXPECT_FALSE(v.w.economia->semmulta);
        // The flag was for one transfer only: the next one withholds again.
        const int outro = v.jogadores(v.vendedor, 3, 1)[0];
        v.j(outro).contratoate = v.hoje() + 100;
        transferejogador(v.w, outro, v.comprador, 1000000);
        EXPECT_EQ(v.f(v.vendedor).multas, 220000);
    }
    {
        Venda v;
        const int64_t antes = v.t(v.vendedor).caixa;
        transferejogador(v.w, v.jog, v.comprador, 0);
        // Even a fee of zero brings the seller the 4100 raw units.
        EXPECT_EQ(v.t(v.vendedor).caixa - antes, 4100);
    }
}

TEST(Transferejogador, MovesThePlayerWithContractWagesLogAndSquads) {
    for (int formato : {2, 4}) {
        Venda v(true, formato);
        // The only starter among the seller's players. The player sold is the seller's batedor,
        // and that role must pass to this one.
        const int titular = v.jogadores(v.vendedor, 4, 1)[0];
        v.j(titular).titular = 1;
        // Taken after the last player is added, since growing the player list could leave the
        // reference dangling.
        jogador_& j = v.j(v.jog);
        j.camisa = 7;
        j.avenda = 1;
        // An asking price unlike his value, so that the reset to the value can be seen.
        j.precovenda = paraMoeda(5);
        j.emprestado = 1;
        j.moral = 1;
        j.moraltempo = 3;
        j.cansado = 1;
        v.t(v.vendedor).batedor = v.jog;
        v.acerta();
        transferejogador(v.w, v.jog, v.comprador, 700000);
        EXPECT_EQ(j.time, v.comprador);
        EXPECT_EQ(j.camisa, 0);
        EXPECT_EQ(j.emprestado, 0);
        EXPECT_EQ(j.avenda, 0);
        EXPECT_EQ(j.precovenda, j.passe);
        EXPECT_EQ(j.moral, 3);
        EXPECT_EQ(j.moraltempo, 0);
        EXPECT_EQ(j.cansado, 0);
        EXPECT_EQ(j.recemchegado, 0);  // only between two human clubs
        // The new contract runs 24 weeks in format 2 and 10 weeks in format 4, counted from today
        // and not from the old end date.
        EXPECT_EQ(j.contratoate, v.hoje() + (formato == 2 ? 24 * 7 : 10 * 7));
        // The seller had five players: the one sold at 2500 and four at 1000, who remain.
        EXPECT_EQ(v.f(v.vendedor).folha, 4 * 1000);
        EXPECT_EQ(v.f(v.comprador).folha, 2 * 1000 + 2500);
        EXPECT_TRUE(folhascorretas(v.w));
        EXPECT_EQ(v.t(v.vendedor).numjogadores, 4);
        EXPECT_EQ(v.t(v.comprador).numjogadores, 3);
        EXPECT_EQ(v.t(v.comprador).porposicao[3], 1);
        EXPECT_EQ(v.t(v.vendedor).batedor, titular);
        ASSERT_EQ(v.w.historicotransferencias.size(), 1u);
        const transferencia_& t = v.w.historicotransferencias[0];
        EXPECT_EQ(t.jogador, v.jog);
        EXPECT_EQ(t.data, v.hoje());
        EXPECT_EQ(t.de, v.vendedor);
        EXPECT_EQ(t.para, v.comprador);
        EXPECT_EQ(t.valor, 700000);
    }
}

TEST(Transferejogador, BetweenHumanClubsTheNewcomerIsMarked) {
    Venda v;
    v.t(v.comprador).humano = 1;
    transferejogador(v.w, v.jog, v.comprador, 1);
    EXPECT_EQ(v.j(v.jog).recemchegado, 1);
}

TEST(Transferejogador, AFourthIdolMaySplitAHumanSquad) {
    struct Caso {
        int idolos;  // idols already at the buyer
        int sorteio;
        int moral;
    };
    // The newcomer makes the fourth idol when three are there already. A draw of 21 splits the
    // squad and lowers its morale from 2 to 1, while 20 does not; with two idols no draw is made,
    // so the 99 has no effect.
    const Caso casos[] = {{3, 21, 1}, {3, 20, 2}, {2, 99, 2}};
    for (const Caso& c : casos) {
        Venda v;
        v.t(v.comprador).humano = 1;
        for (int i = 0; i < c.idolos; ++i) v.j(v.jogadores(v.comprador, 2, 1)[0]).idolo = 1;
        v.j(v.jog).idolo = 1;
        v.acerta();
        // Picks a seed whose next draw out of 100 gives the number wanted by the case.
        v.w.rng.randseed = vzt::sementepara({{100, c.sorteio}});
        const uint32_t semente = v.w.rng.randseed;
        transferejogador(v.w, v.jog, v.comprador, 1);
        EXPECT_EQ(v.t(v.comprador).moral, c.moral) << c.idolos << "/" << c.sorteio;
        // The split is news for the buyer.
        const bool racha = c.moral == 1;
        ASSERT_EQ(v.w.mensagens.size(), racha ? 1u : 0u);
        if (racha) {
            EXPECT_EQ(v.w.mensagens[0].time, v.comprador);
            EXPECT_EQ(v.w.mensagens[0].assunto, 9);
            EXPECT_EQ(v.w.mensagens[0].jogador, v.jog);
        }
        if (c.idolos < 3) {
            // An unchanged seed proves that the generator was not used, which matters because an
            // extra draw would shift the random results that follow.
            EXPECT_EQ(v.w.rng.randseed, semente);  // no draw at all
        }
    }
}

TEST(Transferejogador, ThePressReportsAnIdolJoiningABigClub) {
    struct Caso {
        int nivel;
        bool parahumano, idolo, noticia;
    };
    // News needs three things together: a buyer of level 23 or more, an idol, and a buyer that is
    // not the club on turn. Each of the last three rows breaks one of them.
    const Caso casos[] = {{23, false, true, true},
                          {22, false, true, false},
                          {23, true, true, false},
                          {23, false, false, false}};
    for (const Caso& c : casos) {
        Venda v;
        v.w.geral.timeatual = v.vendedor;
        v.t(v.comprador).nivel = c.nivel;
        v.j(v.jog).idolo = c.idolo;
        // Only the turn passes to the buyer; its humano mark stays 0.
        if (c.parahumano) v.w.geral.timeatual = v.comprador;
        transferejogador(v.w, v.jog, v.comprador, 1);
        ASSERT_EQ(v.w.mensagens.size(), c.noticia ? 1u : 0u) << c.nivel;
        if (c.noticia) {
            EXPECT_EQ(v.w.mensagens[0].time, v.vendedor);
            EXPECT_EQ(v.w.mensagens[0].assunto, 8);
            EXPECT_EQ(v.w.mensagens[0].jogador, v.jog);
            // For this subject jogador2 carries a club's row, the buyer's, not a player's.
            EXPECT_EQ(v.w.mensagens[0].jogador2, v.comprador);
        }
    }
}

TEST(Transferejogador, BadRowsDoNothingAndClearTheFlag) {
    Venda v;
    const World antes = v.w;
    // Row 0 is the blank player that the fixture puts first, so it is refused like a row outside
    // the list.
    for (int p : {0, -1, 9999}) {
        v.w.economia->semmulta = true;
        transferejogador(v.w, p, v.comprador, 100);
        EXPECT_FALSE(v.w.economia->semmulta);
    }
    v.w.economia->semmulta = true;
    transferejogador(v.w, v.jog, -1, 100);
    // The world has two clubs, rows 0 and 1, so 99 is as invalid as -1.
    transferejogador(v.w, v.jog, 99, 100);
    EXPECT_FALSE(v.w.economia->semmulta);
    EXPECT_EQ(v.j(v.jog).time, v.vendedor);
    EXPECT_EQ(v.t(v.vendedor).caixa, antes.times[v.vendedor].caixa);
    EXPECT_TRUE(v.w.historicotransferencias.empty());
}

TEST(Transferejogador, AFreePlayerCostsTheBuyerAndNobodyElse) {
    Venda v;
    const int livre = v.jogador(-1, 3, 50, 25, 800);
    const int64_t total = v.caixatotal();
    transferejogador(v.w, livre, v.comprador, 1000);
    // The total drops by the whole fee, so no club receives it, nor the 4100 raw units that a
    // selling club would get.
    EXPECT_EQ(v.caixatotal() - total, -paraMoeda(1000));
    EXPECT_EQ(v.j(livre).time, v.comprador);
    EXPECT_EQ(v.w.historicotransferencias.back().de, -1);
    EXPECT_TRUE(folhascorretas(v.w));
}

// The buyer's cash is raised by the fee and 3200 raw units on top of what the
// transfer booked: the buyer ends the deal 3200 raw units richer.
TEST(Vendejogador, TheBuyerGetsTheFeeBackAndEnds3200Higher) {
    Venda v;
    // With 400 days left the fine would be 30%, so the full payment checked below depends on the
    // sale waiving it.
    v.j(v.jog).contratoate = v.hoje() + 400;
    const int64_t antesv = v.t(v.vendedor).caixa, antesc = v.t(v.comprador).caixa;
    vendejogador(v.w, v.jog, v.comprador, 500, false, false);
    // The sale also makes the agreed price his value, in raw units: 500 x 10000.
    EXPECT_EQ(v.j(v.jog).passe, 5000000);
    EXPECT_EQ(v.j(v.jog).time, v.comprador);
    // He pays 5000000 raw units and gets 5003200 back, yet the finance line still shows the
    // purchase of 500.
    EXPECT_EQ(v.t(v.comprador).caixa - antesc, 3200);
    EXPECT_EQ(v.f(v.comprador).compras, 500);
    EXPECT_EQ(v.t(v.vendedor).caixa - antesv, paraMoeda(500) + 4100);  // no fine
    EXPECT_EQ(v.f(v.vendedor).multas, 0);
    EXPECT_FALSE(v.w.economia->semmulta);
    EXPECT_TRUE(folhascorretas(v.w));
}

TEST(Vendejogador, WithTheFineTheSellerPaysIt) {
    Venda v;
    v.j(v.jog).contratoate = v.hoje() + 400;
    const int64_t antesv = v.t(v.vendedor).caixa;
    vendejogador(v.w, v.jog, v.comprador, 1000000, false, true);
    // 30% of 1000000 is withheld, leaving 700000 and the usual 4100 raw units.
    EXPECT_EQ(v.t(v.vendedor).caixa - antesv, paraMoeda(700000) + 4100);
    EXPECT_EQ(v.f(v.vendedor).multas, 300000);
}

// The news goes to the human club on turn, whoever the seller is.
TEST(Vendejogador, WithNewsTheClubOnTurnIsToldTheBuyerAndPrice) {
    for (const bool dovendedor : {true, false}) {
        Venda v;
        // A second human club with no part in the deal; when it is on turn, the message must go to
        // it and not to the seller.
        const int outro = v.clube(29, 1, 15, true, 1000000);
        const int navez = dovendedor ? v.vendedor : outro;
        v.w.geral.timeatual = navez;
        vendejogador(v.w, v.jog, v.comprador, 800000, true, true);
        // The player is no idol, so the press report of a transfer adds no second message.
        ASSERT_EQ(v.w.mensagens.size(), 1u);
        const mensagem_& m = v.w.mensagens[0];
        EXPECT_EQ(m.time, navez);
        EXPECT_EQ(m.assunto, 15);
        EXPECT_EQ(m.jogador, v.jog);
        EXPECT_EQ(m.jogador2, v.comprador);
        EXPECT_EQ(m.valor, 800000);
    }
}

TEST(Vendejogador, RowsBelowTwoAreIgnored) {
    Venda v;
    // Row 1 is given a club first, so the refusal comes from his row number and not from his being
    // a free player.
    v.j(1).time = v.vendedor;
    v.acerta();
    const int64_t antes = v.t(v.comprador).caixa;
    vendejogador(v.w, 1, v.comprador, 500, false, false);
    EXPECT_EQ(v.j(1).time, v.vendedor);
    EXPECT_EQ(v.t(v.comprador).caixa, antes);
}

}  // namespace
