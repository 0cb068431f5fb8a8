// The main road by the keyboard: from the main menu a new game (the set-up,
// the club choice), the main screen's play button, the lineup, the round on
// its clock, the day's report, a save, a load and leaving by the game menu.
// The keys are each screen's own (the report's Enter, the main screen's F2,
// the live match's Enter) and the focus keys (Tab to a control, Space or
// Enter on it, the arrows in a list); the mouse presses only what no key
// reaches: the main menu's picture buttons and the toolbar's icon of the
// game menu. Only the clocks (the builder's, the round's) are let run.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/day_report_screen.h"
#include "matchday/screens/lineup_screen.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/round_screen.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/load_screen.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/setup_screen.h"
#include "shell/screens/world_builder_window.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

template <class F>
F* aberta() {
    return testkit::shown<F>();
}

// Tab, as a person presses it, until the control holds the focus (false
// when a round of the window's controls never reaches it).
bool tabate(QWidget* alvo) {
    for (int i = 0; i < 80 && !alvo->hasFocus(); ++i) testkit::key(alvo->window(), Qt::Key_Tab);
    return alvo->hasFocus();
}

class KeyboardRoad : public ScreenTest {};

TEST_F(KeyboardRoad, NewGameADaySaveLoadAndQuitByTheScreensKeys) {
    auto* menu = new TForm1();
    Application::instance()->setMainForm(menu);
    mundo().rng.randseed = 1;
    menu->showForm();
    processMessages();

    // The main menu: its picture buttons take no focus; "Novo Jogo" by the mouse.
    for (int tag = 1; tag <= 3; ++tag) EXPECT_FALSE(tabate(menu->botao(tag))) << tag;
    testkit::click(menu->botao(1));

    // The set-up: every league by "Sel. todas" (Space on it), then Tab to
    // "Iniciar Jogo >>" and Enter.
    TForm9* conf = aberta<TForm9>();
    ASSERT_NE(conf, nullptr);
    ASSERT_TRUE(tabate(conf->VzGlowButton1));
    testkit::key(conf->VzGlowButton1, Qt::Key_Space);
    ASSERT_TRUE(tabate(conf->GradButton2));
    testkit::key(conf->GradButton2, Qt::Key_Return);
    EXPECT_TRUE(testkit::messageBoxes().empty());

    // The club choice: the name typed where the focus stands, the first club
    // of the first list by the arrows; Enter there chooses nothing, Enter on
    // "Iniciar jogo" does.
    TForm56* escolha = aberta<TForm56>();
    ASSERT_NE(escolha, nullptr);
    ASSERT_TRUE(escolha->edtnome->hasFocus());
    testkit::type(escolha->edtnome, QString::fromUtf8("Técnico 1"));
    ASSERT_TRUE(tabate(escolha->combod[1]));
    testkit::key(escolha->combod[1], Qt::Key_Down);
    ASSERT_TRUE(escolha->btescolher->isEnabled());
    testkit::key(escolha->combod[1], Qt::Key_Return);
    EXPECT_TRUE(testkit::modalsShown().empty());
    // Tab reaches the button too, and its focus frame shows.
    ASSERT_TRUE(tabate(escolha->btescolher));
    EXPECT_TRUE(escolha->btescolher->drawInput().focusBorder);
    bool construiu = false;
    testkit::expectModal([&](Form& f) {
        if (auto* c = qobject_cast<TForm12*>(&f)) {
            testkit::fireTimer(*c->Timer1);  // the world is built while the bar runs
            construiu = true;
        }
    });
    testkit::key(escolha->btescolher, Qt::Key_Return);
    ASSERT_TRUE(construiu);

    // The main screen: Enter from anywhere plays nothing; Tab to "Escalar
    // Time" and Enter opens the lineup. There the formation by the arrows,
    // Enter on its list commits nothing, Tab to "Jogar >>" and Space plays;
    // the live screen at half time goes back by its Enter.
    TForm13* principal = aberta<TForm13>();
    ASSERT_NE(principal, nullptr);
    testkit::fireTimer(*principal->Timer1);  // the pre-round events
    std::vector<QString> outros;
    bool escalou = false;
    testkit::handleModals([&](Form& f) {
        if (auto* e = qobject_cast<TForm87*>(&f)) {
            escalou = true;
            // "4-4-2" (a formation of every starter's shirt) by the arrows.
            EXPECT_TRUE(tabate(e->combtat));
            for (int i = 0; i < 12 && e->combtat->currentIndex() != 3; ++i)
                testkit::key(e->combtat,
                             e->combtat->currentIndex() < 3 ? Qt::Key_Down : Qt::Key_Up);
            testkit::key(e->combtat, Qt::Key_Return);
            EXPECT_EQ(e->modalResult(), mrNone) << "Enter on the formation list commits";
            EXPECT_TRUE(e->isVisible());
            EXPECT_TRUE(tabate(e->bt_irprojogo));
            testkit::key(e->bt_irprojogo, Qt::Key_Space);
            if (e->modalResult() == mrNone && e->isVisible()) {
                ADD_FAILURE() << "the lineup stays after Space on \"Jogar >>\"";
                e->closeForm();
            }
            return true;
        }
        if (qobject_cast<TForm88*>(&f)) {
            testkit::key(&f, Qt::Key_Return);
            return true;
        }
        outros.push_back(f.metaObject()->className());
        return false;
    });
    const int dia = mundo().geral.dia;
    if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
    testkit::key(principal, Qt::Key_Return);
    EXPECT_FALSE(escalou) << "Enter from anywhere presses \"Escalar Time\"";
    ASSERT_TRUE(tabate(principal->btjogar));
    testkit::key(principal->btjogar, Qt::Key_Return);
    EXPECT_TRUE(escalou);

    // The round on its clock, then the report's "Continuar >>" by its Enter.
    TForm13* seguinte = nullptr;
    for (int i = 0; i < 20000 && !seguinte; ++i) {
        if (auto* r = aberta<TForm67>()) {
            testkit::key(r, Qt::Key_Return);
        } else if (auto* r = aberta<TForm46>()) {
            if (r->ralt1->enabled()) testkit::fireTimer(*r->ralt1);
        } else {
            seguinte = aberta<TForm13>();
            if (!seguinte) break;
        }
    }
    testkit::handleModals(nullptr);
    for (const QString& c : outros) ADD_FAILURE() << "dialog not expected: " << c.toStdString();
    ASSERT_NE(seguinte, nullptr);
    EXPECT_NE(mundo().geral.dia, dia);
    testkit::fireTimer(*seguinte->Timer1);

    // F2: the name typed into the save dialog; Enter in the box saves
    // nothing, Tab to "Salvar" and Enter saves.
    bool salvou = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm40*>(&f);
        if (!d) return;
        testkit::type(d->edtnome, "teclado");
        testkit::key(d->edtnome, Qt::Key_Return);
        EXPECT_EQ(d->modalResult(), mrNone);
        EXPECT_TRUE(tabate(d->btsalvar));
        testkit::key(d->btsalvar, Qt::Key_Return);
        salvou = true;
    });
    testkit::key(seguinte, Qt::Key_F2);
    ASSERT_TRUE(salvou);
    const QString arquivo = QString::fromStdString(pastasav()) + "/teclado.s11";
    EXPECT_TRUE(QFileInfo::exists(arquivo));

    // A new run of the program: the menu's "Carregar Jogo" by the mouse, the
    // career chosen by Home and the arrows and loaded by Enter on "Carregar".
    const int diasalvo = mundo().geral.dia;
    seguinte->closeForm();
    flushDeletes();
    menu->showForm();
    bool carregou = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm21*>(&f);
        if (!d) return;
        // Home chooses the first career (Down chooses nothing while nothing
        // is chosen), Down the next ones.
        testkit::key(d, Qt::Key_Home);
        for (int r = 0; r < d->grid1->GetRowCount() && d->arquivo() != "teclado.s11"; ++r)
            testkit::key(d, Qt::Key_Down);
        ASSERT_EQ(d->arquivo(), "teclado.s11");
        EXPECT_TRUE(tabate(d->btcarregar));
        testkit::key(d->btcarregar, Qt::Key_Return);
        carregou = true;
    });
    testkit::click(menu->botao(2));
    ASSERT_TRUE(carregou);
    TForm13* carregada = aberta<TForm13>();
    ASSERT_NE(carregada, nullptr);
    EXPECT_EQ(mundo().geral.dia, diasalvo);

    // The game menu, dropped by its icon; the arrows go down to "Sair do
    // jogo" and Enter ends the program. F10 drops no menu.
    testkit::key(carregada, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Image* barra = carregada->nova_barra;
    testkit::click(barra, QPoint(128 * barra->width() / 800, 30 * barra->height() / 66));
    QMenu* jogo = carregada->menujogo;
    ASSERT_TRUE(jogo->isVisible());
    for (int i = 0;
         i < 8 && (!jogo->activeAction() || jogo->activeAction()->text() != "Sair do jogo"); ++i)
        testkit::key(jogo, Qt::Key_Down);
    ASSERT_NE(jogo->activeAction(), nullptr);
    ASSERT_EQ(jogo->activeAction()->text(), "Sair do jogo");
    EXPECT_FALSE(Application::instance()->terminated());
    testkit::key(jogo, Qt::Key_Return);
    EXPECT_TRUE(Application::instance()->terminated());
    carregada->closeForm();
    delete menu;
}

}  // namespace
}  // namespace vz::telas
