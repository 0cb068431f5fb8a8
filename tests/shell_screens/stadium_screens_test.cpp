// The stadium at the desktop: the icon and F6 open it, Esc leaves it, its
// expansion dialog and the friendlies; the price arrows keep
// each sector's price within its bounds; the expansion dialog's quote is
// refused by the engineers, refused for money, started and shown under way;
// "Iniciar construção" only follows a quote asked in the same dialog.
#include <QPointer>

#include "club/screens/expansion_dialog.h"
#include "club/screens/friendlies_screen.h"
#include "club/screens/stadium_screen.h"
#include "club/stadium.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "platform/testkit/testkit.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/money_text.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/stadium_works_record.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

time_& clube() { return mundo().times[size_t(mundo().geral.timeatual)]; }

}  // namespace

class Estadio : public MainScreenTest {
protected:
    TForm13* abre() {
        TForm13* t = MainScreenTest::abre();
        time_& c = clube();
        c.divisao = 1;
        const int32_t lugares[4] = {15000, 40000, 5000, 100};
        for (int s = 1; s <= 4; ++s) c.capacidade[s] = lugares[s - 1];
        mundo().geral.temporada = 1;
        return t;
    }
};

TEST_F(Estadio, TheIconAndF6OpenTheStadiumOfTheClubOnTurn) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    int abertos = 0;
    testkit::handleModals([&](Form& f) {
        auto* e = qobject_cast<TForm8*>(&f);
        if (!e) return false;
        ++abertos;
        EXPECT_EQ(e->Label1->caption(),
                  qs(clube().estadio.utf8()) + QString::fromUtf8(" - 60 100 lugares"));
        testkit::click(e->GradButton2);
        return true;
    });
    testkit::key(t, Qt::Key_F6);
    // The "Estádio" icon of the toolbar, in the picture's own pixels.
    const QPoint icone(362 * t->nova_barra->width() / 800, 24 * t->nova_barra->height() / 66);
    testkit::click(t->nova_barra, icone);
    testkit::handleModals(nullptr);
    EXPECT_EQ(abertos, 2);
}

// The stadium, its expansion dialog and the friendlies close only with their
// buttons: Esc leaves each as it was, and its "X" closes it (the quote's
// back on the stadium).
TEST_F(Estadio, OnlyTheirButtonsLeaveTheStadiumItsQuoteAndTheFriendlies) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    // Esc pressed on the dialog, and whether it stayed; then its "X".
    auto esc = [](Form& f, TGradButton* x) {
        testkit::key(&f, Qt::Key_Escape);
        const bool ficou = f.modalResult() == mrNone && f.isVisible();
        testkit::click(x);
        const bool fechou = f.modalResult() != mrNone || !f.isVisible();
        if (!fechou) f.setModalResult(mrCancel);
        return ficou && fechou;
    };
    bool estadio = false, orcamento = false, amistosos = false;
    testkit::expectModal([&](Form& f) {
        auto* e = qobject_cast<TForm8*>(&f);
        ASSERT_NE(e, nullptr);
        testkit::expectModal([&](Form& g) {
            auto* x = qobject_cast<TForm10*>(&g);
            ASSERT_NE(x, nullptr);
            orcamento = esc(g, x->GradButton2);
        });
        testkit::click(e->bt1);
        estadio = esc(f, e->GradButton2);
    });
    testkit::key(t, Qt::Key_F6);
    testkit::expectModal([&](Form& f) {
        auto* a = qobject_cast<TForm81*>(&f);
        ASSERT_NE(a, nullptr);
        amistosos = esc(f, a->GradButton2);
    });
    testkit::key(t, Qt::Key_F9);
    EXPECT_TRUE(orcamento);
    EXPECT_TRUE(estadio);
    EXPECT_TRUE(amistosos);
}

TEST_F(Estadio, ThePriceArrowsStayWithinTheirBounds) {
    ASSERT_NE(abre(), nullptr);
    time_& c = clube();
    c.ingresso[1] = 2;
    c.ingresso[2] = 1;
    c.ingresso[4] = 99;
    QPointer<TForm8> e = new TForm8(nullptr, mundo().geral.timeatual);
    e->showForm();
    struct Caso {
        int setor;
        bool sobe;
        int vezes;
        int32_t preco;
    };
    // Geral goes down to 1, the others to 0; every sector up to 100.
    for (const Caso& k : {Caso{1, false, 3, 1}, Caso{2, false, 3, 0}, Caso{4, true, 3, 100},
                          Caso{4, false, 1, 99}}) {
        for (int n = 0; n < k.vezes; ++n)
            testkit::click(k.sobe ? e->mais[k.setor - 1] : e->menos[k.setor - 1]);
        EXPECT_EQ(c.ingresso[k.setor], k.preco) << k.setor;
        EXPECT_EQ(e->precos[k.setor - 1]->caption(), "$" + QString::number(k.preco));
    }
    e->closeForm();
}

TEST_F(Estadio, AQuoteRefusedByTheEngineersThenForMoneyThenStarted) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    time_& c = clube();
    c.caixa = paraMoeda(1299999);
    const int time = mundo().geral.timeatual;
    QPointer<TForm8> e = new TForm8(nullptr, time);
    e->showForm();
    ASSERT_TRUE(e->bt1->isVisible());
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm10*>(&f);
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->Label1->caption(),
                  QString::fromUtf8("Capacidade atual:G:15000 A:40000 C:5000 Cm:100"));
        EXPECT_EQ(d->maximos[0]->caption(), QString::fromUtf8("(máximo + 3 000)"));
        EXPECT_FALSE(d->btconstruir->isVisible());
        // Beyond the sector's maximum: the engineers refuse, no quote.
        testkit::fill(d->edits[0], "3001");
        testkit::click(d->GradButton1);
        EXPECT_TRUE(d->lbmensagem->caption().startsWith("Nossos engenheiros"));
        EXPECT_FALSE(d->btconstruir->isVisible());
        // 3 000 more seats in division 1: 3 000 x 100 x 4 + 100 000, 6 days.
        testkit::fill(d->edits[0], "3000");
        testkit::fill(d->edits[1], "abc");
        testkit::click(d->GradButton1);
        const QString fim = qs(datatexto(mundo().calendario[mundo().geral.dia].data + 6));
        EXPECT_EQ(d->lbmensagem->caption(),
                  QString::fromUtf8("Custo total da obra, incluindo o custo do projeto inicial: "
                                    "$1 300 000\nData prevista para o fim da obra:") +
                      fim);
        ASSERT_TRUE(d->btconstruir->isVisible());
        testkit::click(d->btconstruir);
        EXPECT_EQ(d->lbmensagem->caption(), "Dinheiro insuficiente para esta obra.");
        EXPECT_TRUE(mundo().obras.empty());
        c.caixa = paraMoeda(1300000);
        testkit::click(d->btconstruir);
    });
    testkit::click(e->bt1);
    ASSERT_TRUE(visto);
    ASSERT_EQ(mundo().obras.size(), 1u);
    EXPECT_EQ(c.caixa, 0);
    EXPECT_EQ(mundo().financas[size_t(time)].estadio, 1300000);
    // The stadium shows the works under way and offers no other.
    EXPECT_FALSE(e->bt1->isVisible());
    EXPECT_TRUE(e->lbobra->caption().startsWith(
        QString::fromUtf8("Expansão em andamento, previsão de término:")));
    EXPECT_EQ(t->labmoney->HTMLText().join(""), "<shad>" + qs(formatadinheiro(0)) + "</shad>");
    e->closeForm();
}

// A dialog opened again shows no start button for the quote asked before;
// and a quote kept past its day, or by another club, cannot be started.
TEST_F(Estadio, OnlyAQuoteAskedInThisDialogTodayCanStart) {
    ASSERT_NE(abre(), nullptr);
    const int time = mundo().geral.timeatual;
    clube().caixa = paraMoeda(10000000);
    QPointer<TForm10> d = new TForm10(nullptr, time);
    d->showForm();
    testkit::fill(d->edits[0], "1000");
    testkit::click(d->GradButton1);
    const orcamentoobra_ q = d->orcamento();
    d->closeForm();
    flushDeletes();
    d = new TForm10(nullptr, time);
    d->showForm();
    EXPECT_FALSE(d->btconstruir->isVisible());
    d->closeForm();

    EXPECT_EQ(iniciaobra(mundo(), time + 1, q).resultado, Obra::invalida);
    mundo().geral.dia += 1;
    EXPECT_EQ(iniciaobra(mundo(), time, q).resultado, Obra::invalida);
    EXPECT_TRUE(mundo().obras.empty());
}

}  // namespace vz::telas
