// The smooth message dialog offscreen: its layout numbers, its results and
// its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "controls/smooth/smooth_message_dialog.h"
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
    d.Margin = 20;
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
    d.Modal = false;
    for (const char* c : {"Um", "Dois", "Três"}) d.AddButton(c);
    d.ExecuteDialog();
    ASSERT_NE(d.form(), nullptr);
    d.DefaultButton = 2;
    d.form()->tabKey();
    EXPECT_EQ(d.DefaultButton, 0);
    d.form()->keyDown(Qt::Key_Left);
    EXPECT_EQ(d.DefaultButton, 2);
    d.form()->keyDown(Qt::Key_Right);
    EXPECT_EQ(d.DefaultButton, 0);
    // A button outside the list makes Enter do nothing.
    d.DefaultButton = 7;
    d.form()->keyDown(Qt::Key_Return);
    d.form()->keyUp(Qt::Key_Return);
    EXPECT_NE(d.form(), nullptr);
    d.CloseDialog(mrOk);
    EXPECT_EQ(d.form(), nullptr);
}

TEST_F(MessageDialog, NonModalCloseCanBeRefusedAndProgressCloses) {
    TVzSmoothMessageDialog d;
    d.Modal = false;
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
    d.ProgressVisible = true;
    d.setProgressValue(100);
    EXPECT_EQ(d.form(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(MessageDialog, LinksInTheTextRaiseAnchorClick) {
    TVzSmoothMessageDialog d;
    d.Modal = false;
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
        d.DefaultButton = 0;
        testkit::expectModal([&](Form& f) {
            for (Qt::Key k : c.keys) QTest::keyClick(&f, k);
        });
        EXPECT_EQ(d.ExecuteDialog(), c.result);
    }
    // A key that went down before the dialog showed - also when it is held
    // and repeats - does not close it when it comes up.
    d.DefaultButton = 0;
    testkit::expectModal([&](Form& f) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(&f, &repeat);
        QTest::keyRelease(&f, Qt::Key_Return);
        EXPECT_EQ(f.modalResult(), mrNone);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(d.ExecuteDialog(), mrCancel);
}

}  // namespace
