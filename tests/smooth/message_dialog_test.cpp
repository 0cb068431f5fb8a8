// The smooth message dialog offscreen: its layout numbers, its results and
// its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <vector>

#include "controls/smooth/smooth_message_dialog.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace vz;
using namespace vz::smooth;

class MessageDialog : public ::testing::Test {
protected:
    void SetUp() override { testkit::reset(); }
};

TEST_F(MessageDialog, ButtonSizesAndRows) {
    TVzSmoothMessageDialog d;
    d.AddButton("Ok");
    DialogSizes s = d.Measure();
    EXPECT_EQ(s.buttonW, 75);  // a narrow caption gets the least width
    EXPECT_GE(s.buttonH, 25);
    QSize form = d.PlaceButtons(s, d.FormSize(s));
    EXPECT_FLOAT_EQ(d.Buttons[0]->FBounds.width, 70);
    EXPECT_FLOAT_EQ(d.Buttons[0]->FBounds.height, float(s.buttonH - 5));
    EXPECT_EQ(form.width(), 75 + 5);  // the row: one button and one gap

    // Three buttons make a row of 3 x 75 + 5; the dialog grows to hold it.
    d.setMargin(20);
    d.AddButton("Sim", mrYes);
    d.AddButton("Não", mrNo);
    s = d.Measure();
    form = d.PlaceButtons(s, d.FormSize(s));
    EXPECT_EQ(form.width(), 230 + 2 * 20);
    EXPECT_FLOAT_EQ(d.Buttons[1]->FBounds.x - d.Buttons[0]->FBounds.x, 75);

    // Text and caption add their bands: three margins in the height.
    d.Caption = "Aviso";
    d.setHTMLText("<b>Fim de jogo</b><br><IND x=\"40\">2 x 1");
    s = d.Measure();
    EXPECT_EQ(s.captionH, 30);
    EXPECT_GT(s.textH, 20);
    EXPECT_EQ(d.FormSize(s).height(), int(std::nearbyint(2 * 20 + s.totalH)));
    EXPECT_DOUBLE_EQ(s.totalH, s.buttonH + 30 + s.textH + 20);
}

TEST_F(MessageDialog, OkByClickByEnterAndEscape) {
    TVzSmoothMessageDialog d;
    d.AddButton("Ok");
    d.setHTMLText("Você foi demitido.");
    testkit::expectModal([](Form& f) {
        auto& w = dynamic_cast<TVzSmoothMessageDialogForm&>(f);
        w.keyDown(Qt::Key_Return);
        w.keyUp(Qt::Key_Return);
    });
    EXPECT_EQ(d.ExecuteDialog(), mrOk);
    testkit::expectModal([&](Form& f) {
        auto& w = dynamic_cast<TVzSmoothMessageDialogForm&>(f);
        const gp::RectF r = d.Buttons[0]->FBounds;
        w.mouseDown(int(r.x + r.width / 2), int(r.y + r.height / 2));
        w.mouseUp(int(r.x + r.width / 2), int(r.y + r.height / 2));
    });
    EXPECT_TRUE(d.Execute());
    testkit::expectModal(
        [](Form& f) { dynamic_cast<TVzSmoothMessageDialogForm&>(f).keyDown(Qt::Key_Escape); });
    EXPECT_EQ(d.ExecuteDialog(), mrCancel);
    EXPECT_EQ(d.form(), nullptr);
}

TEST_F(MessageDialog, FocusWrapsWithTabAndArrows) {
    TVzSmoothMessageDialog d;
    d.setModal(false);
    for (const char* c : {"Um", "Dois", "Três"}) d.AddButton(c);
    d.ExecuteDialog();
    ASSERT_NE(d.form(), nullptr);
    d.setDefaultButton(2);
    d.form()->tabKey();
    EXPECT_EQ(d.DefaultButton(), 0);
    d.form()->keyDown(Qt::Key_Left);
    EXPECT_EQ(d.DefaultButton(), 2);
    d.form()->keyDown(Qt::Key_Right);
    EXPECT_EQ(d.DefaultButton(), 0);
    // A button outside the list makes Enter do nothing.
    d.setDefaultButton(7);
    d.form()->keyDown(Qt::Key_Return);
    d.form()->keyUp(Qt::Key_Return);
    EXPECT_NE(d.form(), nullptr);
    d.CloseDialog(mrOk);
    EXPECT_EQ(d.form(), nullptr);
}

TEST_F(MessageDialog, NonModalCloseCanBeRefusedAndProgressCloses) {
    TVzSmoothMessageDialog d;
    d.setModal(false);
    d.AddButton("Ok");
    bool allow = false;
    int closes = 0;
    d.OnCanClose = [&](TVzSmoothMessageDialog*, bool& can, int) { can = allow; };
    d.OnClose = [&](TVzSmoothMessageDialog*) { ++closes; };
    EXPECT_EQ(d.ExecuteDialog(), mrOk);
    const gp::RectF r = d.Buttons[0]->FBounds;
    d.form()->mouseDown(int(r.x + 5), int(r.y + 5));
    d.form()->mouseUp(int(r.x + 5), int(r.y + 5));
    EXPECT_NE(d.form(), nullptr);  // refused
    allow = true;
    d.setProgressVisible(true);
    d.setProgressValue(100);
    EXPECT_EQ(d.form(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(MessageDialog, LinksInTheTextRaiseAnchorClick) {
    TVzSmoothMessageDialog d;
    d.setModal(false);
    d.AddButton("Ok");
    d.setHTMLText("<A href=\"http://example.org\">site do jogo</A>");
    std::string clicked;
    d.OnAnchorClick = [&](QWidget*, const std::string& a) { clicked = a; };
    d.ExecuteDialog();
    ASSERT_NE(d.form(), nullptr);
    const DialogSizes s = d.Measure();
    const QSize size = d.form()->size();
    // Find a point of the text band that hits the link.
    bool found = false;
    for (int y = 0; y < size.height() && !found; ++y)
        for (int x = 0; x < size.width() && !found; x += 2)
            if (!d.AnchorAt(s, size, x, y).empty()) {
                d.form()->mouseDown(x, y);
                d.form()->mouseUp(x, y);
                found = true;
            }
    EXPECT_TRUE(found);
    EXPECT_EQ(clicked, "http://example.org");
    d.CloseDialog(mrOk);
}

// The keys as the window receives them: the focused button moves with the
// arrows and Tab, Enter and Space close with it on release, Escape cancels.
TEST_F(MessageDialog, KeysOnTheShownDialog) {
    TVzSmoothMessageDialog d;
    d.AddButton("Sim", mrYes);
    d.AddButton("Não", mrNo);
    struct Case {
        std::vector<Qt::Key> keys;
        int result;
    };
    const Case cases[] = {
        {{Qt::Key_Return}, mrYes},
        {{Qt::Key_Right, Qt::Key_Enter}, mrNo},
        {{Qt::Key_Tab, Qt::Key_Space}, mrNo},
        {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}, mrYes},
        {{Qt::Key_Down, Qt::Key_Escape}, mrCancel},
    };
    for (const Case& c : cases) {
        d.setDefaultButton(0);
        testkit::expectModal([&](Form& f) {
            for (Qt::Key k : c.keys) QTest::keyClick(&f, k);
        });
        EXPECT_EQ(d.ExecuteDialog(), c.result);
    }
    // A key that went down before the dialog showed - also when it is held
    // and repeats - does not close it when it comes up.
    d.setDefaultButton(0);
    testkit::expectModal([&](Form& f) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(&f, &repeat);
        QTest::keyRelease(&f, Qt::Key_Return);
        EXPECT_EQ(f.modalResult(), mrNone);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(d.ExecuteDialog(), mrCancel);
}

// Every change of the text, of a button, of a font or of a fill lays an open
// dialog out again; a value already held changes nothing.
TEST_F(MessageDialog, AnOpenDialogFollowsItsTextButtonsAndFonts) {
    TVzSmoothMessageDialog d;
    d.setModal(false);
    d.AddButton("Ok");
    d.setHTMLText("Curto");
    d.ExecuteDialog();
    ASSERT_NE(d.form(), nullptr);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool grows;  // the window gets wider
    } cases[] = {
        {"a longer text", [&] { d.setHTMLText("Um texto bem mais longo do que o primeiro"); },
         true},
        {"the same text", [&] { d.setHTMLText("Um texto bem mais longo do que o primeiro"); },
         false},
        {"a bigger text font",
         [&] {
             TFont f = d.HTMLText.Font();
             f.size = 14;
             d.HTMLText.setFont(f);
         },
         true},
        {"a bigger caption font",
         [&] {
             d.Caption = "Um título muito comprido para a janela toda";
             TFont f = d.CaptionFont();
             f.size = 24;
             d.setCaptionFont(f);
         },
         true},
        {"a wider button caption",
         [&] {
             d.Buttons[0]->setCaption(
                 "Confirmar a venda do jogador, do contrato que ele tem com o clube e de tudo o "
                 "mais que vier com ele, agora e nas temporadas seguintes");
         },
         true},
        {"a bigger button font",
         [&] {
             TFont f = d.ButtonFont();
             f.size = 16;
             d.setButtonFont(f);
         },
         true},
        {"another button", [&] { d.AddButton("Cancelar", mrCancel); }, true},
        {"a wider margin", [&] { d.setMargin(30); }, true},
    };
    for (const Case& c : cases) {
        const int before = d.refreshes(), width = d.form()->width();
        c.change();
        EXPECT_EQ(d.refreshes() > before, c.grows) << c.what;
        EXPECT_EQ(d.form()->width() > width, c.grows) << c.what;
    }
    const int before = d.refreshes();
    d.Fill.setColor(clRed);  // a fill repaints the open dialog too
    EXPECT_GT(d.refreshes(), before);
    d.CloseDialog(mrOk);
}

// The position rule places the window when it opens: at DialogLeft and
// DialogTop, or centred on the screen, the owner form or the main form.
TEST_F(MessageDialog, ThePositionRulePlacesTheWindow) {
    Form owner;
    owner.setGeometry(100, 50, 400, 300);
    struct Case {
        TPosition position;
        std::function<QPoint(QSize)> expected;
    } cases[] = {
        {poDesigned, [](QSize) { return QPoint(33, 44); }},
        {poOwnerFormCenter,
         [](QSize s) { return QPoint(100 + (400 - s.width()) / 2, 50 + (300 - s.height()) / 2); }},
        {poScreenCenter,
         [](QSize s) {
             return QPoint((screen::width() - s.width()) / 2, (screen::height() - s.height()) / 2);
         }},
    };
    for (const Case& c : cases) {
        TVzSmoothMessageDialog d;
        d.setModal(false);
        d.AddButton("Ok");
        d.setHTMLText("Aviso");
        d.Position = c.position;
        d.DialogLeft = 33;
        d.DialogTop = 44;
        d.ExecuteDialog(&owner);
        ASSERT_NE(d.form(), nullptr);
        EXPECT_EQ(d.form()->pos(), c.expected(d.form()->size())) << c.position;
        d.CloseDialog(mrOk);
    }
    TVzSmoothMessageDialog d;
    EXPECT_EQ(d.Position, poDefaultPosOnly);
}

// The margin stays transparent on a desktop without a compositor too: the
// window takes the shape of what is drawn, and follows a new layout.
TEST_F(MessageDialog, TheMarginIsOutsideTheWindowsShape) {
    TVzSmoothMessageDialog d;
    d.setModal(false);
    d.setMargin(20);
    d.AddButton("Ok");
    d.setHTMLText("Selecione 11 jogadores.");
    d.ExecuteDialog();
    ASSERT_NE(d.form(), nullptr);
    auto shape = [&] {
        const QRegion m = d.form()->mask();
        const QRect r = d.form()->rect();
        return std::vector<bool>{
            m.contains(r.center()),                  // the fill
            m.contains(QPoint(25, r.center().y())),  // just inside the fill
            m.contains(QPoint(5, 5)),                // the margin's corners
            m.contains(QPoint(r.right() - 5, r.bottom() - 5)),
            m.contains(QPoint(r.center().x(), 10)),  // the margin over the fill
        };
    };
    const std::vector<bool> esperado{true, true, false, false, false};
    EXPECT_EQ(shape(), esperado);
    d.setHTMLText("Selecione 11 jogadores, arrastando-os da lista sobre as camisas.");
    EXPECT_EQ(shape(), esperado);
    d.CloseDialog(mrOk);
}

// Assign copies the look and the layout, not the buttons, the button area,
// the default button, the place or the pictures; the name becomes the
// caption; TabStop is kept and copied.
TEST_F(MessageDialog, AssignNameAndTabStop) {
    TVzSmoothMessageDialog from;
    from.ApplyStylePreset(9);
    from.setMargin(12);
    from.Caption = "Aviso";
    from.setCaptionHeight(40);
    from.setButtonSpacing(9);
    from.setTabStop(true);
    from.setModal(false);
    from.setProgressVisible(true);
    from.setProgressValue(30);
    from.setHTMLText("<b>Fim</b>");
    from.AddButton("Sim");
    from.setDefaultButton(3);
    from.Position = poDesigned;
    from.DialogLeft = 7;
    from.ButtonAreaFill.setColor(clRed);
    TVzSmoothMessageDialog to;
    to.Assign(from);
    EXPECT_EQ(to.Margin(), 12);
    EXPECT_EQ(to.Caption, "Aviso");
    EXPECT_EQ(to.CaptionHeight(), 40);
    EXPECT_EQ(to.ButtonSpacing(), 9);
    EXPECT_TRUE(to.TabStop());
    EXPECT_FALSE(to.Modal());
    EXPECT_TRUE(to.ProgressVisible());
    EXPECT_EQ(to.ProgressValue(), 30);
    EXPECT_EQ(to.HTMLText.Text(), "<b>Fim</b>");
    EXPECT_EQ(to.Fill.Color(), from.Fill.Color());
    EXPECT_EQ(to.CaptionFont(), from.CaptionFont());
    EXPECT_TRUE(to.Buttons.empty());
    EXPECT_EQ(to.DefaultButton(), 0);
    EXPECT_EQ(to.Position, poDefaultPosOnly);
    EXPECT_EQ(to.DialogLeft, 0);
    EXPECT_NE(to.ButtonAreaFill.Color(), clRed);
    to.SetName("dlgVenda");
    EXPECT_EQ(to.Name(), "dlgVenda");
    EXPECT_EQ(to.Caption, "dlgVenda");
}

// Each of the thirteen looks is its own; look 4 is the designer's.
TEST_F(MessageDialog, ThirteenLooksEachItsOwn) {
    auto look = [](int n) {
        TVzSmoothMessageDialog d;
        d.AddButton("Ok");
        d.ApplyStylePreset(n);
        return std::vector<TColor>{d.Fill.Color(), d.Fill.ColorTo(), d.Buttons[0]->HoverColor(),
                                   d.ProgressAppearance.ProgressFill().Color(),
                                   d.ProgressAppearance.BackGroundFill().Color()};
    };
    std::vector<std::vector<TColor>> looks;
    for (int n = 0; n <= 12; ++n) {
        const auto l = look(n);
        for (size_t k = 0; k < looks.size(); ++k) EXPECT_NE(l, looks[k]) << n << " " << k;
        looks.push_back(l);
    }
    EXPECT_EQ(looks[4], (std::vector<TColor>{0xF3E5DA, 0xF0DED0, 0xF5F9FA, 0xAAD9FF, 0xFFD2AF}));
    TVzSmoothMessageDialog d;
    d.AddButton("Ok");
    const TColor before = d.Fill.Color();
    d.ApplyStylePreset(13);  // no such look: nothing changes
    d.ApplyStylePreset(-1);
    EXPECT_EQ(d.Fill.Color(), before);
    d.ApplyStylePreset(4);
    EXPECT_EQ(d.CaptionFont().size, 10);
    EXPECT_EQ(d.ButtonFont().size, 8);
    EXPECT_EQ(d.Buttons[0]->ColorFocused(), 0xF4E8DE);  // the fill lightened by 10 %
}

}  // namespace
