// Selling a player at the desktop: "Vender jogador" opens the sale dialog; a
// fixed-price listing shows the asking price in the squad; an auction of the
// human's own lot sold to a computer club (the cash label follows) or left
// unsold; and the day's auction on the career's road, with the human bidding
// on the computer clubs' lots before the day's main screen opens.
#include <QPointer>

#include "club/auction.h"
#include "club/screens/auction_screen.h"
#include "club/screens/sale_dialog.h"
#include "club/values.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "platform/testkit/testkit.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

jogador_& jog(int j) { return mundo().jogadores[size_t(j)]; }
time_& clube(int t) { return mundo().times[size_t(t)]; }

QString caixatexto(int t) {
    return "<shad>" + qs(formatadinheiro(int32_t(unidadesMoeda(clube(t).caixa)))) + "</shad>";
}

}  // namespace

class Venda : public MainScreenTest {
protected:
    // The main screen with the sixth row of the squad chosen.
    TForm13* abre() {
        TForm13* t = MainScreenTest::abre();
        if (t) testkit::clickRow(t->gridview1, 5);
        return t;
    }
    void TearDown() override {
        delete TForm23::atual();
        MainScreenTest::TearDown();
    }
};

TEST_F(Venda, AFixedPriceListingShowsTheAskingPrice) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    ASSERT_TRUE(t->vender->isEnabled());
    jog(j).passe = paraMoeda(1234567);
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm44*>(&f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Label3->caption(), qs(jog(j).nome.utf8()));
        EXPECT_EQ(d->Edit1->text(), "1234");  // his value in thousands, cut
        EXPECT_EQ(d->bt1->caption(), QString::fromUtf8("Iniciar leilão"));
        EXPECT_FALSE(d->Edit2->isEnabled());
        testkit::click(d->ck2);
        EXPECT_EQ(d->bt1->caption(), QString::fromUtf8("Colocar à venda"));
        EXPECT_TRUE(d->Edit2->isEnabled());
        // The auction option chosen again writes the button as it does.
        testkit::click(d->ck1);
        EXPECT_EQ(d->bt1->caption(), QString::fromUtf8("Iniciar Leilão"));
        testkit::click(d->ck2);
        // The price boxes: empty, not a price, then a price.
        struct Caso {
            const char* texto;
            const char* fica;
            bool ativo;
        };
        for (const Caso& c :
             {Caso{"", "", false}, Caso{"0", "1000", false}, Caso{"2500", "2500", true}}) {
            testkit::fill(d->Edit2, c.texto);
            EXPECT_EQ(d->Edit2->text(), c.fica) << c.texto;
            EXPECT_EQ(d->bt1->isEnabled(), c.ativo) << c.texto;
        }
        EXPECT_EQ(d->lbvalor2->caption(), qs(formatadinheiro(2500000)));
        // A key that is not a digit puts "1000" back, whole selected and
        // shown in the label: the next digit replaces it.
        testkit::key(d->Edit2, Qt::Key_End);
        testkit::type(d->Edit2, "x");
        EXPECT_EQ(d->Edit2->text(), "1000");
        EXPECT_EQ(d->lbvalor2->caption(), qs(formatadinheiro(1000000)));
        EXPECT_FALSE(d->bt1->isEnabled());
        testkit::fill(d->Edit2, "-7");
        EXPECT_EQ(d->Edit2->text(), "7");
        EXPECT_EQ(d->lbvalor2->caption(), qs(formatadinheiro(7000)));
        testkit::fill(d->Edit2, "2500");
        testkit::click(d->bt1);
    });
    testkit::click(t->vender);
    EXPECT_EQ(jog(j).avenda, 1);
    EXPECT_EQ(jog(j).precovenda, paraMoeda(2500000));
    QString passe;
    t->gridview1->GetCellString(t->gridview1->ColumnByName("passe")->GetIndex(),
                                t->gridview1->GetSelectedRow(), passe);
    EXPECT_EQ(passe, qs(formatadinheirok(2500000)));
    EXPECT_FALSE(t->vender->isEnabled());
    EXPECT_TRUE(t->btretirar->isVisible());
}

// The squad's menu and the button under the player panel have their own
// rules: for the club's only goalkeeper, his contract ended, the button is
// disabled but the menu's "Vender jogador" is enabled and opens the sale.
TEST_F(Venda, TheMenuSellsTheOnlyGoalkeeperWhoseContractEnded) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    World& w = mundo();
    const int c = w.geral.timeatual;
    int goleiro = -1;
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        if (w.jogadores[p].time != c || w.jogadores[p].posicao != 0) continue;
        if (goleiro < 0)
            goleiro = int(p);
        else
            w.jogadores[p].posicao = 1;  // the others play at full-back
    }
    ASSERT_GT(goleiro, 0);
    jog(goleiro).contratoate = w.calendario[w.geral.dia].data - 1;
    contaelenco(w, c);
    ASSERT_EQ(clube(c).porposicao[0], 1);
    ASSERT_GE(clube(c).numjogadores, 12);
    t->atualizaelenco();
    const int linha = t->linhajogador(goleiro);
    ASSERT_GE(linha, 0);
    testkit::clickRow(t->gridview1, linha);
    ASSERT_EQ(t->jogadorselecionado(), goleiro);
    EXPECT_FALSE(t->vender->isEnabled());
    int abertos = 0;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm44*>(&f);
        ASSERT_NE(d, nullptr);
        ++abertos;
        EXPECT_EQ(d->Label3->caption(), qs(jog(goleiro).nome.utf8()));
        testkit::click(d->GradButton1);
    });
    testkit::click(t->gridview1, testkit::cellPoint(t->gridview1, 2, linha), Qt::RightButton);
    testkit::choose(t->menuelenco, QString::fromUtf8("Vender jogador"));
    EXPECT_EQ(abertos, 1);
}

// By the keyboard: the price typed; Enter in the box and Esc leave the
// dialog as it is (no key of its own), Tab to the button and Enter lists the
// player, as a click does.
TEST_F(Venda, TheFocusKeysListThePlayerAtThePriceTyped) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm44*>(&f);
        ASSERT_NE(d, nullptr);
        testkit::click(d->ck2);
        testkit::fill(d->Edit2, "2500");
        testkit::key(d->Edit2, Qt::Key_Return);
        testkit::key(d->Edit2, Qt::Key_Escape);
        EXPECT_EQ(d->modalResult(), mrNone);
        EXPECT_EQ(jog(j).avenda, 0);
        for (int i = 0; i < 20 && !d->bt1->hasFocus(); ++i) testkit::key(d, Qt::Key_Tab);
        ASSERT_TRUE(d->bt1->hasFocus());
        testkit::key(d->bt1, Qt::Key_Return);
        if (d->isVisible() && d->modalResult() == mrNone) {
            ADD_FAILURE() << "the sale stays after Enter on its button";
            d->closeForm();
        }
    });
    testkit::click(t->vender);
    EXPECT_EQ(jog(j).avenda, 1);
    EXPECT_EQ(jog(j).precovenda, paraMoeda(2500000));
}

// The human's own lot, with no other human to bid: a start price far above
// his value finds no buyer; a low one goes to a computer club, and the cash
// label shows the fee at once.
TEST_F(Venda, AnAuctionOfTheHumansLotUnsoldThenSold) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    const int clube0 = jog(j).time;
    mundo().fatorleilao = 0.1f;
    auto leiloa = [&](const char* milhares) {
        QString resultado;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm44*>(&f);
            ASSERT_NE(d, nullptr);
            testkit::fill(d->Edit1, milhares);
            testkit::expectModal([&](Form& g) {
                auto* a = qobject_cast<TForm23*>(&g);
                ASSERT_NE(a, nullptr);
                ASSERT_TRUE(a->resultado());
                resultado = a->lbresultado->caption();
                EXPECT_TRUE(a->Timer1->enabled());
                testkit::fireTimer(*a->Timer1);
            });
            testkit::click(d->bt1);
        });
        testkit::click(t->vender);
        return resultado;
    };
    const int32_t valor = int32_t(unidadesMoeda(jog(j).passe));
    const QString alto = QString::number(valor / 1000 * 2 + 1000);
    EXPECT_EQ(leiloa(alto.toUtf8().constData()), QString::fromUtf8("Não houve compradores"));
    EXPECT_EQ(jog(j).time, clube0);

    // Clubs short of available players look for one (as after a few rounds
    // of injuries and suspensions).
    for (int c = 0; c < mundo().numTimesEmJogo(); ++c)
        if (!clube(c).humano) clube(c).disponiveis = 18;
    testkit::clickRow(t->gridview1, 5);
    const int64_t caixa = clube(clube0).caixa;
    const QString r = leiloa("1");
    ASSERT_TRUE(r.startsWith("Vendido ao ")) << r.toStdString();
    EXPECT_NE(jog(j).time, clube0);
    EXPECT_GT(clube(clube0).caixa, caixa);
    EXPECT_EQ(t->labmoney->HTMLText().join(""), caixatexto(clube0));
    for (int k = 0; k < t->gridview1->GetRowCount(); ++k) {
        QString id;
        t->gridview1->GetCellString(t->gridview1->ColumnByName("id")->GetIndex(), k, id);
        EXPECT_NE(id.toInt(), j);
    }
}

// The day's auction on the road: the human bids on a computer club's lot
// (a box without a number is ignored, a bid above his cash is refused and
// he bids again), the lots follow one
// another on the timer, and the day's main screen opens at the end.
TEST_F(Venda, TheDaysAuctionWithTheHumanBidding) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    delete t;
    World& w = mundo();
    const int humano = w.geral.timeatual;
    clube(humano).caixa = paraMoeda(5000000);
    // A computer club with a long squad lists its players.
    w.rng.randseed = 7;
    for (size_t p = 1; p < w.jogadores.size(); ++p)
        if (w.jogadores[p].time >= 0 && !clube(w.jogadores[p].time).humano)
            w.jogadores[p].avenda = 1;
    ProximaTela p;
    p.tela = Tela::leilao;
    p.lotesleilao = 2;
    seguecarreira(p);
    TForm23* a = TForm23::atual();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isVisible());
    ASSERT_EQ(a->leilao().fase, FaseLeilao::lances);
    EXPECT_EQ(a->leilao().licitante, humano);
    EXPECT_TRUE(a->lblicitante->caption().contains(qs(clube(humano).nome.utf8())));
    // A box that holds no number shows no amount, and "Ofertar" is ignored:
    // no message, the same bidder bids.
    testkit::fill(a->Edit1, "abc");
    EXPECT_EQ(a->lbvalor->caption(), "");
    testkit::click(a->CHButton1);
    EXPECT_FALSE(a->lbaviso->isVisible());
    EXPECT_EQ(a->leilao().fase, FaseLeilao::lances);
    EXPECT_EQ(a->leilao().licitante, humano);
    testkit::fill(a->Edit1, "99999");
    EXPECT_EQ(a->lbvalor->caption(), qs(formatadinheiro(99999000)));
    testkit::click(a->CHButton1);
    EXPECT_EQ(a->lbaviso->caption(), "Valor maior que seu dinheiro em caixa");
    EXPECT_EQ(a->leilao().fase, FaseLeilao::lances);
    testkit::fill(a->Edit1, "1");
    testkit::click(a->CHButton1);
    ASSERT_TRUE(a->resultado());
    EXPECT_TRUE(a->Timer2->enabled());  // another lot follows
    testkit::fireTimer(*a->Timer2);
    for (int k = 0; k < 4 && TForm23::atual() && TForm23::atual()->isVisible(); ++k) {
        a = TForm23::atual();
        if (a->leilao().fase == FaseLeilao::lances) {
            testkit::fill(a->Edit1, "");
            testkit::click(a->CHButton1);
        } else {
            testkit::fireTimer(*(a->Timer1->enabled() ? a->Timer1 : a->Timer2));
        }
    }
    flushDeletes();
    EXPECT_TRUE(TForm23::atual() == nullptr || !TForm23::atual()->isVisible());
    ASSERT_NE(TForm13::atual(), nullptr);
    EXPECT_TRUE(TForm13::atual()->isVisible());
}

}  // namespace vz::telas
