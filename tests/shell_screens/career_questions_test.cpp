// The career's questions at the desktop, over the main screen of a new
// career: each question opens its dialog, and the answer given there is the
// one played (the player sold or kept, lent or kept; the death told).
#include <QPointer>
#include <QTest>

#include "club/loans.h"
#include "club/offers.h"
#include "club/screens/death_notice_dialog.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/purchase_offer_dialog.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "harness.h"
#include "loop/main_screen_rules.h"
#include "platform/testing.h"
#include "shell/money_text.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"

namespace vz::telas {

namespace {

// Presses a control as a person does: a click on its window at the
// control's centre, which must land on the control (not on whatever covers it).
void pressiona(QWidget* c) {
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible() && c->isEnabled()) << c->objectName().toStdString();
    QWidget* janela = c->window();
    const QPoint p = c->mapTo(janela, c->rect().center());
    QWidget* alvo = janela->childAt(p);
    ASSERT_TRUE(alvo == c || c->isAncestorOf(alvo))
        << c->objectName().toStdString() << " is covered at its centre";
    QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->mapFrom(janela, p));
}

jogador_& jog(int j) { return mundo().jogadores[size_t(j)]; }

// The first computer club of the human's division.
int compradorda(int humano) {
    const World& w = mundo();
    for (int t = 0; t < w.geral.numtimes; ++t)
        if (!w.times[size_t(t)].humano &&
            w.times[size_t(t)].divisao == w.times[size_t(humano)].divisao)
            return t;
    return -1;
}

}  // namespace

class PerguntasCarreira : public ScreenTest {
protected:
    // The main screen of a new career; the first human's pre-round events
    // are left out (telainicial) unless a test fires its timer.
    TForm13* abre(uint32_t semente = 1) {
        novacarreira(semente);
        mundo().telainicial = 1;
        mostratelaprincipal();
        return TForm13::atual();
    }
    void TearDown() override {
        delete TForm13::atual();
        ScreenTest::TearDown();
    }
    int humano() const { return mundo().geral.timeatual; }
    // A player of the human's squad, not on loan.
    int umjogador() const {
        for (int p : ordemelenco(mundo(), humano()))
            if (mundo().jogadores[size_t(p)].emprestado == 0) return p;
        return 0;
    }
};

TEST_F(PerguntasCarreira, APurchaseOfferIsAnsweredInItsDialogAndTheBuyerPaysOnce) {
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        ASSERT_NE(abre(), nullptr);
        const int j = umjogador(), b = compradorda(humano());
        ASSERT_GT(j, 0);
        ASSERT_GE(b, 0);
        const moeda caixacomprador = mundo().times[size_t(b)].caixa;
        const moeda caixavendedor = mundo().times[size_t(humano())].caixa;
        QString oferta;
        int abertos = 0;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm68*>(&f);
            ASSERT_NE(d, nullptr) << f.metaObject()->className();
            ++abertos;
            EXPECT_EQ(d->lbjogador->caption(), qs(jog(j).nome.utf8()));
            EXPECT_EQ(d->lbclube->caption(), qs(mundo().times[size_t(b)].nome.utf8()));
            oferta = d->lboferta->caption();
            pressiona(sim ? static_cast<QWidget*>(d->bt3) : d->GradButton1);
        });
        const bool vendido = respondepropostacomputador(mundo(), j, b);
        EXPECT_EQ(abertos, 1);
        EXPECT_EQ(vendido, sim);
        if (sim) {
            EXPECT_EQ(jog(j).time, b);
            // The price the dialog showed is the fee (his value now); the
            // buyer pays it once and 3200 raw units come back to it.
            const moeda fee = jog(j).passe;
            EXPECT_GT(fee, 0);
            EXPECT_EQ(qs(formatadinheiro(int32_t(fee / kMoedaEscala))), oferta);
            EXPECT_EQ(mundo().times[size_t(b)].caixa, caixacomprador - fee + 3200);
        } else {
            EXPECT_EQ(jog(j).time, humano());
            EXPECT_EQ(mundo().times[size_t(b)].caixa, caixacomprador);
            EXPECT_EQ(mundo().times[size_t(humano())].caixa, caixavendedor);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PerguntasCarreira, ALoanRequestIsAnsweredInItsDialog) {
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        ASSERT_NE(abre(), nullptr);
        const int j = umjogador(), b = compradorda(humano());
        jog(j).emprestado = 1;  // offered for loan
        int abertos = 0;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm59*>(&f);
            ASSERT_NE(d, nullptr) << f.metaObject()->className();
            ++abertos;
            EXPECT_EQ(d->lbjogador->caption(), qs(jog(j).nome.utf8()));
            const time_& c = mundo().times[size_t(b)];
            EXPECT_EQ(d->lbclube->caption(),
                      qs(c.nome.utf8() + " (" + std::to_string(c.divisao) + "ª divisão)"));
            pressiona(sim ? static_cast<QWidget*>(d->bt3) : d->GradButton1);
        });
        EXPECT_EQ(respondepropostaemprestimo(mundo(), j, b), sim);
        EXPECT_EQ(abertos, 1);
        EXPECT_EQ(jog(j).time, sim ? b : humano());
        EXPECT_EQ(jog(j).emprestado, sim ? 2 : 1);  // refused: still offered
        TearDown();
        SetUp();
    }
}

TEST_F(PerguntasCarreira, AnOldPlayersDeathIsToldBeforeTheSquadIsShownWithoutHim) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    World& w = mundo();
    mundo().telainicial = 0;
    w.geral.tipo = 1;
    const int j = umjogador();
    jog(j).idade = 61;  // older than 60: he dies on the first league day
    const int pontos = w.times[size_t(humano())].pontos[1];
    std::vector<QString> vistos;
    bool naquadro = true;
    testkit::handleModals([&](Form& f) {
        vistos.push_back(f.metaObject()->className());
        auto* d = qobject_cast<TForm72*>(&f);
        if (!d) return false;  // any other question: its dialog closed, "Não"
        EXPECT_EQ(d->lbnome->caption(), qs(jog(j).nome.utf8()));
        // The squad grid still lists him while the notice is up.
        naquadro = false;
        for (int r = 0; r < t->gridview1->GetRowCount(); ++r) {
            QString id;
            t->gridview1->GetCellString(0, r, id);
            if (id.toInt() == j) naquadro = true;
        }
        pressiona(d->bt3);
        return true;
    });
    testkit::fireTimer(*t->Timer1);
    testkit::handleModals(nullptr);
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "vz::TForm72"), 1);
    EXPECT_TRUE(naquadro);
    EXPECT_EQ(jog(j).time, -1);
    EXPECT_EQ(w.times[size_t(humano())].pontos[1], pontos - 5);
    for (int r = 0; r < t->gridview1->GetRowCount(); ++r) {
        QString id;
        t->gridview1->GetCellString(0, r, id);
        EXPECT_NE(id.toInt(), j);
    }
}

}  // namespace vz::telas
