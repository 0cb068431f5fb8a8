// The club's money at the desktop: the finances menu, Ctrl+F and the cash
// label open the finance statement; the bank loan borrows up to the
// division's ceiling and pays back, and the main screen's cash label follows.
#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "club/finances.h"
#include "club/screens/bank_loan_dialog.h"
#include "club/screens/finance_statement_dialog.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/money_text.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

time_& clube() { return mundo().times[size_t(mundo().geral.timeatual)]; }
financa_& financa() { return mundo().financas[size_t(mundo().geral.timeatual)]; }

QAction* item(QMenu* m, const char* texto) {
    for (QAction* a : m->actions())
        if (a->text().section('\t', 0, 0) == QString::fromUtf8(texto)) return a;
    return nullptr;
}

}  // namespace

class Financas : public MainScreenTest {};

// Every way in opens the statement of the club on turn.
TEST_F(Financas, TheMenuTheKeyAndTheCashLabelOpenTheStatement) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    std::vector<QString> abertos;
    testkit::handleModals([&](Form& f) {
        abertos.push_back(f.metaObject()->className());
        f.closeForm();
        return true;
    });
    QAction* extrato = item(t->menufinancas, "Finanças do Time");
    QAction* emprestimo = item(t->menufinancas, "Empréstimo bancário");
    ASSERT_TRUE(extrato && emprestimo);
    EXPECT_TRUE(extrato->isEnabled());
    EXPECT_TRUE(emprestimo->isEnabled());
    // Each item chosen from the menu the finances icon opens.
    for (const char* texto : {"Finanças do Time", "Empréstimo bancário"}) {
        Image* barra = t->nova_barra;
        testkit::click(barra, QPoint(242 * barra->width() / 800, 25 * barra->height() / 66));
        testkit::choose(t->menufinancas, QString::fromUtf8(texto));
    }
    testkit::key(t, Qt::Key_F, Qt::ControlModifier);
    testkit::click(t->labmoney);
    testkit::click(t->Image9);
    testkit::handleModals(nullptr);
    EXPECT_EQ(abertos, (std::vector<QString>{"vz::TForm22", "vz::TForm28", "vz::TForm22",
                                             "vz::TForm22", "vz::TForm22"}));
}

// Each toolbar menu drops at its fixed place of the screen, over the
// toolbar, as the bar is drawn at the screen's scale, also when the main
// screen does not start at the top of the display (a display of another
// shape leaves a band above it). Qt keeps a menu inside the display: one
// near its right edge is moved left just enough to show whole.
TEST_F(Financas, TheMenusDropAtTheirPlacesWhereverTheScreenSits) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    struct Caso {
        int x0, x1, y0, y1;  // the icon's press area on the 800 x 66 bar
        PopupMenu* TForm13::*menu;
        int x, y;  // where the menu drops on the 800 x 66 bar
    };
    const Caso casos[] = {{110, 147, 11, 43, &TForm13::menujogo, 4, 5},
                          {163, 200, 11, 43, &TForm13::menujogos, 52, 5},
                          {223, 262, 11, 40, &TForm13::menufinancas, 96, 5},
                          {550, 575, 4, 36, &TForm13::menutecnicos, 355, 5},
                          {684, 716, 4, 36, &TForm13::menurankings, 458, 5}};
    const int direita = QGuiApplication::primaryScreen()->geometry().right() + 1;
    for (int topo : {0, 40}) {
        t->move(t->x(), topo);
        Image* barra = t->nova_barra;
        ASSERT_GT(barra->width(), 800);  // the bar is stretched with the screen
        for (const Caso& c : casos) {
            PopupMenu* m = t->*c.menu;
            testkit::click(barra, QPoint((c.x0 + c.x1) / 2 * barra->width() / 800,
                                         (c.y0 + c.y1) / 2 * barra->height() / 66));
            ASSERT_TRUE(m->isVisible()) << topo << " " << c.x0;
            const QPoint em =
                barra->mapToGlobal(QPoint(c.x * barra->width() / 800, c.y * barra->height() / 66));
            EXPECT_EQ(m->y(), em.y()) << topo << " " << c.x0;
            EXPECT_EQ(m->x(), std::min(em.x(), direita - m->width())) << topo << " " << c.x0;
            m->hide();
        }
    }
}

// The statement's lines: the debt is income, the weekly interest is 3 % of
// it, and the sums and the balance add up.
TEST_F(Financas, TheStatementListsTheSeasonsLinesWithTheDebtAsIncome) {
    ASSERT_NE(abre(), nullptr);
    financa_& f = financa();
    f = financa_{};
    f.ingressos = 800000;
    f.vendas = 300000;
    f.premios = 200000;
    f.divida = 1500000;
    f.patrocinio = 100000;
    f.compras = 400000;
    f.estadio = 50000;
    f.salarios = 600000;
    f.juros = 45000;
    f.multas = 5000;
    f.diversos = 1000;
    f.folha = 25000;
    clube().caixa = paraMoeda(1234567);
    QPointer<TForm22> d = new TForm22(nullptr, mundo().geral.timeatual);
    const char* const esperado[TForm22::kLinhas] = {
        "$800 000",   "$300 000",   "$200 000", "$1 500 000", "$100 000",  "$2 900 000",
        "$400 000",   "$50 000",    "$600 000", "$45 000",    "$5 000",    "$1 000",
        "$1 101 000", "$1 799 000", "$45 000",  "$25 000",    "$1 234 567"};
    for (int i = 0; i < TForm22::kLinhas; ++i)
        EXPECT_EQ(d->valor(i)->caption(), QString::fromUtf8(esperado[i])) << i;
    delete d.data();

    // Without a debt the interest line shows "$0".
    f.divida = 0;
    d = new TForm22(nullptr, mundo().geral.timeatual);
    EXPECT_EQ(d->valor(14)->caption(), "$0");
    // Esc closes it.
    d->showForm();
    testkit::key(d, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(d.isNull());
}

// Borrowing up to the ceiling of the club's division, one step of 500 000 a
// press, then paying it all back, the last step leaving the cash negative.
TEST_F(Financas, ALoanUpToTheCeilingAndPaidBack) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    for (const int divisao : {1, 4, 0}) {
        SCOPED_TRACE(divisao);
        clube().divisao = divisao;
        financa().divida = 0;
        clube().caixa = paraMoeda(100000);
        QPointer<TForm28> d = new TForm28(nullptr, mundo().geral.timeatual);
        d->showForm();
        EXPECT_EQ(d->lbdivida->caption(), "0 mil");
        EXPECT_EQ(d->lbjuros->caption(), "0 mil");
        EXPECT_TRUE(d->bt1->isEnabled());
        EXPECT_FALSE(d->bt2->isEnabled());
        const int passos = tetoemprestimo(divisao) / kPassoEmprestimo;
        for (int k = 0; k < passos; ++k) testkit::click(d->bt1);
        EXPECT_EQ(financa().divida, tetoemprestimo(divisao));
        EXPECT_EQ(clube().caixa, paraMoeda(100000 + int64_t(passos) * kPassoEmprestimo));
        EXPECT_FALSE(d->bt1->isEnabled());  // the ceiling: no more
        EXPECT_TRUE(d->bt2->isEnabled());
        EXPECT_EQ(d->lbdivida->caption(), qs(formatadinheiro(tetoemprestimo(divisao))));
        EXPECT_EQ(d->lbjuros->caption(),
                  qs(formatadinheiro(jurossemanais(tetoemprestimo(divisao)))));
        // The main screen's cash label follows.
        EXPECT_EQ(
            t->labmoney->HTMLText().join(""),
            "<shad>" + qs(formatadinheiro(int32_t(unidadesMoeda(clube().caixa)))) + "</shad>");
        testkit::click(d->bt2);
        EXPECT_TRUE(d->bt1->isEnabled());  // below the ceiling again
        clube().caixa = paraMoeda(200000);
        for (int k = 1; k < passos; ++k) testkit::click(d->bt2);
        EXPECT_EQ(financa().divida, 0);
        EXPECT_EQ(clube().caixa, paraMoeda(200000 - int64_t(passos - 1) * kPassoEmprestimo));
        EXPECT_FALSE(d->bt2->isEnabled());
        d->closeForm();
        flushDeletes();
    }
}

}  // namespace vz::telas
