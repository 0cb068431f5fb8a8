// The main road by the keyboard alone: from the main menu a new game (the
// set-up, the club choice), the main screen's play button, the lineup, the
// round on its clock, the day's report, a save and leaving by the game menu.
// Every press is a key sent to the window with the focus; only the clocks
// (the builder's, the round's) are let run.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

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

TEST_F(KeyboardRoad, NewGameADaySaveAndQuitByKeysAlone) {
    auto* menu = new TForm1();
    Application::instance()->setMainForm(menu);
    mundo().rng.randseed = 1;
    menu->showForm();
    processMessages();

    // The main menu: the focus on a picture button shows its hover picture.
    ASSERT_TRUE(tabate(menu->botao(1)));
    EXPECT_TRUE(menu->botao(1)->hover());
    testkit::key(menu->botao(1), Qt::Key_Tab);
    EXPECT_TRUE(menu->botao(3)->hasFocus());  // down the column: the editor
    EXPECT_TRUE(menu->botao(3)->hover());
    EXPECT_FALSE(menu->botao(1)->hover());
    ASSERT_TRUE(tabate(menu->botao(1)));
    testkit::key(menu->botao(1), Qt::Key_Return);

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
    // of the first list by the arrows, and Enter on "Iniciar jogo".
    TForm56* escolha = aberta<TForm56>();
    ASSERT_NE(escolha, nullptr);
    ASSERT_TRUE(escolha->edtnome->hasFocus());
    testkit::type(escolha->edtnome, QString::fromUtf8("Técnico 1"));
    ASSERT_TRUE(tabate(escolha->combod[1]));
    testkit::key(escolha->combod[1], Qt::Key_Down);
    ASSERT_TRUE(escolha->btescolher->isEnabled());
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

    // The main screen: Enter on "Escalar Time" opens the lineup, Enter there
    // plays; the live screen at half time goes back by Enter.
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
            if (e->modalResult() == mrNone) {
                ADD_FAILURE() << "the lineup stays after Enter";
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
    ASSERT_TRUE(principal->btjogar->Default);
    testkit::key(principal, Qt::Key_Return);
    EXPECT_TRUE(escalou);

    // The round on its clock, then the report's "Continuar >>" by Enter.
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

    // F2: the name typed into the save dialog, Enter saves.
    bool salvou = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm40*>(&f);
        if (!d) return;
        testkit::type(d->edtnome, "teclado");
        testkit::key(d, Qt::Key_Return);
        salvou = true;
    });
    testkit::key(seguinte, Qt::Key_F2);
    ASSERT_TRUE(salvou);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pastasav()) + "/teclado.s11"));

    // F10 drops the game menu with its first item in hand; the arrows go
    // down to "Sair do jogo" and Enter ends the program.
    testkit::key(seguinte, Qt::Key_F10);
    QMenu* jogo = seguinte->menujogo;
    ASSERT_TRUE(jogo->isVisible());
    ASSERT_NE(jogo->activeAction(), nullptr);
    for (int i = 0; i < 6 && jogo->activeAction()->text() != "Sair do jogo"; ++i)
        testkit::key(jogo, Qt::Key_Down);
    ASSERT_EQ(jogo->activeAction()->text(), "Sair do jogo");
    EXPECT_FALSE(Application::instance()->terminated());
    testkit::key(jogo, Qt::Key_Return);
    EXPECT_TRUE(Application::instance()->terminated());
    seguinte->closeForm();
    delete menu;
}

}  // namespace
}  // namespace vz::telas
