// What a person meets at the desktop, with clicks and keys sent to the
// window where he would click and type: "Sair do jogo" ends the program
// though the game screens refuse closes from outside; a message box opens
// above the dialog that stays on top and raised it, and says what is wrong
// with a save name; the next manager's name goes into the name field; the
// options show the clock's speed in force; a small window's close button
// closes it.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "newgame/club_choice.h"
#include "platform/controls.h"
#include "shell/club_record.h"
#include "shell/save_file.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/club_colours_dialog.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/options_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/screens.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {
// A click at a point of a control (its centre by default), sent to its
// window: whichever widget is on top there gets it, as under the mouse.
void clicaem(QWidget* w, QPoint p = QPoint(-1, -1)) {
    QWidget* janela = w->window();
    ASSERT_NE(janela->windowHandle(), nullptr);
    const QPoint alvo = w->mapTo(janela, p == QPoint(-1, -1) ? w->rect().center() : p);
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, Qt::NoModifier, alvo);
}

// Typing at the keyboard of a window: the keys go to its focused control.
void digita(QWidget* janela, const char* texto) {
    for (const char* c = texto; *c; ++c) QTest::keyClick(janela->windowHandle(), *c);
}

QAction* acao(QMenu* m, const char* texto) {
    for (QAction* a : m->actions())
        if (a->text() == QString::fromUtf8(texto)) return a;
    return nullptr;
}

// Runs the program's event loop as main() does; a loop that no quit ends is
// stopped with status 3 so that the test fails instead of hanging.
int rodaprograma() {
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    guarda.start(20000);
    return Application::instance()->run();
}
}  // namespace

class Desktop : public ScreenTest {};

TEST_F(Desktop, SairDoJogoEndsTheProgramThoughTheScreenRefusesOutsideCloses) {
    novacarreira();
    QPointer<TForm13> t = abreprincipal();
    ASSERT_TRUE(t);
    QApplication::setActiveWindow(t);
    // The window manager's close and Alt+F4 leave the screen open.
    t->close();
    QTest::keyClick(t->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(t->isVisible());

    bool escolheu = false;
    QTimer::singleShot(0, t, [&] {
        // The toolbar's "Opções" icon (x 110..147, y 11..63 of the 800 x 66
        // picture) drops the game menu; then its item.
        Image* barra = t->nova_barra;
        clicaem(barra, QPoint(128 * barra->width() / 800, 30 * barra->height() / 66));
        ASSERT_TRUE(t->menujogo->isVisible());
        QAction* sair = acao(t->menujogo, "Sair do jogo");
        ASSERT_NE(sair, nullptr);
        escolheu = true;
        clicaem(t->menujogo, t->menujogo->actionGeometry(sair).center());
    });
    EXPECT_EQ(rodaprograma(), 0);
    EXPECT_TRUE(escolheu);
    EXPECT_TRUE(Application::instance()->terminated());
    delete t.data();
}

// The save-name dialog stays on top: the box that refuses a name opens above
// it, over it in the window manager's eyes (its transient), on top as it is,
// and has the keyboard, so Enter answers it. The name is kept for mending.
TEST_F(Desktop, ABadSaveNameIsExplainedInABoxAboveTheDialog) {
    novacarreira();
    testkit::showRealMessageBoxes(true);
    struct Visto {
        QString texto;
        bool transitoria = false, notopo = false, teclado = false;
    } visto;
    QString nomemantido;
    testkit::expectModal([&](Form& f) {
        auto& d = dynamic_cast<TForm40&>(f);
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        QApplication::setActiveWindow(&d);
        digita(&d, "../rival");
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            visto.texto = box->text();
            visto.transitoria = box->windowHandle()->transientParent() == d.windowHandle();
            visto.notopo = box->windowFlags() & Qt::WindowStaysOnTopHint;
            visto.teclado = QTest::qWaitFor([box] { return box->isActiveWindow(); }, 2000);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        clicaem(d.btsalvar);
        nomemantido = d.edtnome->text();
        // Mended: the career is saved under the new name.
        d.edtnome->clear();
        digita(&d, "rival");
        clicaem(d.btsalvar);
    });
    EXPECT_TRUE(salvajogonatela(nullptr));
    EXPECT_EQ(visto.texto.toStdString(), motivonomesave("../rival"));
    EXPECT_TRUE(visto.texto.contains("barras"));
    EXPECT_TRUE(visto.transitoria);
    EXPECT_TRUE(visto.notopo);
    EXPECT_TRUE(visto.teclado);
    EXPECT_EQ(nomemantido, "../rival");
    EXPECT_EQ(mundo().geral.nomesave.str(), "rival.s11");
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
}

// Hot seat: each manager's name goes where he types it, the first as the
// screen opens and the next as his turn comes (never into the club lists).
TEST_F(Desktop, EachManagerTypesHisNameStraightIntoTheField) {
    NovoJogoPtr n = novojogopadrao(2);
    escolhenumhumanos(*n->w, 1);
    QPointer<TForm56> f = new TForm56(nullptr, n);
    f->showForm();
    QApplication::setActiveWindow(f);
    digita(f, "Ana");
    EXPECT_EQ(f->edtnome->text(), "Ana");
    // The club from the first list, with the mouse and the keyboard: the
    // list takes the keyboard as it is clicked.
    clicaem(f->combod[1]);
    QWidget* lista = QApplication::activePopupWidget();
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista->windowHandle(), Qt::Key_Down);
    QTest::keyClick(lista->windowHandle(), Qt::Key_Return);
    const int escolhido = f->timeescolhido();
    ASSERT_GE(escolhido, 0);
    clicaem(f->btescolher);
    EXPECT_EQ(f->Label10->caption(), "Time 2");
    digita(f, "Bia");
    EXPECT_EQ(QApplication::focusWidget(), f->edtnome);
    EXPECT_EQ(f->edtnome->text(), "Bia");
    EXPECT_EQ(f->timeescolhido(), -1);  // nothing picked in a list by the keys
    EXPECT_EQ(n->w->geral.humanos[1], escolhido);
    delete f.data();
}

// A fresh installation plays at 800 ms a tick, which no item of the list
// has: the list keeps its designed text and no selection.
TEST_F(Desktop, ASpeedOfNoItemLeavesTheListWithoutSelection) {
    novacarreira();
    ASSERT_EQ(mundo().geral.velocidade, 800);
    QPointer<TForm32> o = new TForm32();
    EXPECT_EQ(o->combos[1]->itemIndex(), -1);
    EXPECT_EQ(o->combos[1]->look().text, QString());
    EXPECT_EQ(o->combos[4]->look().text, QString::fromUtf8("Bem rápido"));  // 600 ms
    o->combos[1]->setCurrentIndex(1);
    EXPECT_EQ(o->combos[1]->look().text, "Normal");
    delete o.data();
}

// The club colours' small window has a title bar, and the window manager
// keeps its close button whatever the window asks: that button closes it as
// Esc does, storing nothing, while the Alt+F4 key stays ignored.
TEST_F(Desktop, TheClubColoursWindowsCloseButtonClosesItStoringNothing) {
    novacarreira();
    const int time = mundo().geral.timeatual;
    const int32_t antes[2] = {mundo().times[size_t(time)].cores[0],
                              mundo().times[size_t(time)].cores[1]};
    bool ficoucomaltf4 = false;
    testkit::answerColorDialog(clBlue);
    testkit::expectModal([&](Form& f) {
        auto& d = dynamic_cast<TForm86&>(f);
        EXPECT_FALSE(d.windowFlags() & Qt::FramelessWindowHint);
        QApplication::setActiveWindow(&d);
        clicaem(d.cor1);  // the colour dialog answers blue
        EXPECT_EQ(d.cor1->brushColor, clBlue);
        QTest::keyClick(d.windowHandle(), Qt::Key_F4, Qt::AltModifier);
        ficoucomaltf4 = d.isVisible();
        d.close();                                              // the title bar's close button
        if (d.modalResult() == mrNone) d.setModalResult(mrOk);  // refused: fail, not hang
    });
    EXPECT_EQ((new TForm86(nullptr))->showModal(), mrCancel);
    EXPECT_TRUE(ficoucomaltf4);
    EXPECT_EQ(mundo().times[size_t(time)].cores[0], antes[0]);
    EXPECT_EQ(mundo().times[size_t(time)].cores[1], antes[1]);
}

}  // namespace vz::telas
