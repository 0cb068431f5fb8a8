// The test kit's hand: a click reaches the widget on top at the point and is
// refused, naming the form, the control and its rectangle, when another
// widget covers it, when it is hidden or disabled, or when its window is
// behind a modal dialog; keys reach the focused widget; an edit box is
// filled, a list item and a menu item chosen as a person does; a modal
// script's failed step cancels its dialog instead of leaving it waiting.
#include <QApplication>
#include <QPointer>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/testkit/testkit.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

class TFormTeste : public Form {
    Q_OBJECT
public:
    TFormTeste() {
        setObjectName("FormTeste");
        setClientSize(300, 200);
        botao = new Label(this, "botao");
        botao->setObjectName("botao");
        botao->autoSize = false;
        botao->setGeometry(20, 20, 100, 30);
        botao->onClick = [this] { ++cliques; };
    }
    Label* botao;
    int cliques = 0;
};

std::string falha(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const testkit::StepError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

using Hand = PlatformTest;

TEST_F(Hand, AClickReachesOnlyTheWidgetOnTop) {
    auto* f = new TFormTeste();
    f->show();
    testkit::click(f->botao);
    EXPECT_EQ(f->cliques, 1);

    // A label made later over the button's middle takes the click.
    auto* tampa = new Label(f, "");
    tampa->setObjectName("tampa");
    tampa->autoSize = false;
    tampa->setGeometry(50, 25, 60, 20);
    tampa->show();
    const std::string coberto = falha([&] { testkit::click(f->botao); });
    EXPECT_EQ(coberto,
              "TFormTeste botao (20,20 100x30) is covered at 69,34 by "
              "TFormTeste tampa (50,25 60x20)");
    EXPECT_EQ(f->cliques, 1);
    // Beside the cover it is reached.
    testkit::click(f->botao, QPoint(5, 5));
    EXPECT_EQ(f->cliques, 2);
    // Raised above the cover it is reached in its middle again.
    f->botao->raise();
    testkit::click(f->botao);
    EXPECT_EQ(f->cliques, 3);

    f->botao->setEnabled(false);
    EXPECT_EQ(falha([&] { testkit::click(f->botao); }),
              "TFormTeste botao (20,20 100x30): disabled");
    f->botao->setEnabled(true);
    f->botao->hide();
    EXPECT_EQ(falha([&] { testkit::click(f->botao); }),
              "TFormTeste botao (20,20 100x30): not shown");
    EXPECT_EQ(f->cliques, 3);
    f->closeForm();
}

TEST_F(Hand, AWindowBehindAModalDialogTakesNoInput) {
    auto* f = new TFormTeste();
    f->show();
    std::string atras;
    auto* d = new Form(f);
    d->setObjectName("dialogo");
    testkit::expectModal([&](Form& m) {
        atras = falha([&] { testkit::click(f->botao); });
        m.closeForm();
    });
    d->showModal();
    EXPECT_EQ(atras, "TFormTeste botao (20,20 100x30): its window is behind the modal Form");
    EXPECT_EQ(f->cliques, 0);
    f->closeForm();
}

TEST_F(Hand, AFailedStepInAModalScriptCancelsTheDialogAndIsKept) {
    auto* f = new TFormTeste();
    f->botao->setEnabled(false);
    testkit::expectModal([&](Form&) { testkit::click(f->botao); });
    EXPECT_EQ(f->showModal(), mrCancel);
    ASSERT_EQ(testkit::stepFailures().size(), 1u);
    EXPECT_EQ(testkit::stepFailures()[0], "TFormTeste botao (20,20 100x30): disabled");
    testkit::stepFailures().clear();
}

TEST_F(Hand, KeysAndTypingReachTheFocusedEditBox) {
    auto* f = new TFormTeste();
    auto* a = new Edit(f);
    a->setObjectName("a");
    a->setGeometry(20, 80, 120, 22);
    auto* b = new Edit(f);
    b->setObjectName("b");
    b->setGeometry(20, 120, 120, 22);
    b->setText("antigo");
    f->show();
    testkit::fill(b, QString::fromUtf8("Zé ☃ 10"));
    EXPECT_EQ(b->text(), QString::fromUtf8("Zé ☃ 10"));
    EXPECT_TRUE(a->text().isEmpty());
    testkit::key(f, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), QString::fromUtf8("Zé ☃ 1"));
    testkit::fill(b, "");
    EXPECT_TRUE(b->text().isEmpty());
    f->closeForm();
}

TEST_F(Hand, AListItemAndAMenuItemAreChosenByClicks) {
    auto* f = new TFormTeste();
    auto* c = new ComboBox(f);
    c->setObjectName("lista");
    c->setGeometry(20, 80, 120, 22);
    for (const char* s : {"um", "dois", "três"}) c->addItem(QString::fromUtf8(s));
    int mudancas = 0;
    c->onChange = [&] { ++mudancas; };
    f->show();
    testkit::choose(c, 2);
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_EQ(mudancas, 1);
    EXPECT_NE(falha([&] { testkit::choose(c, 3); }).find("no item 3 of 3"), std::string::npos);

    PopupMenu menu(f);
    int escolhido = 0;
    menu.addItem("Primeiro\tF5", [&] { escolhido = 1; });
    QAction* segundo = menu.addItem("Segundo", [&] { escolhido = 2; });
    EXPECT_NE(falha([&] { testkit::choose(&menu, "Primeiro"); }).find("the menu is not open"),
              std::string::npos);
    menu.popupAt(f->x() + 10, f->y() + 10);
    segundo->setEnabled(false);
    EXPECT_NE(falha([&] { testkit::choose(&menu, "Segundo"); }).find("is disabled"),
              std::string::npos);
    testkit::choose(&menu, "Primeiro");
    EXPECT_EQ(escolhido, 1);
    f->closeForm();
}

#include "hand_test.moc"
