// A screen's handler that fails inside a button's, label's or bar's own event
// handling: the error stops at the control's edge and is shown in the game's
// message box, none reaches Qt (the fixture checks), and the control goes on
// as if the handler had returned without answering.
#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "controls/widgets/glow_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "platform/form.h"
#include "platform/services.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

using WidgetHandlerErrors = PlatformTest;

auto fail(const std::string& text) {
    return [text](auto&&...) { throw std::runtime_error(text); };
}

}  // namespace

TEST_F(WidgetHandlerErrors, AFailingHandlerStopsAtTheControlsEdge) {
    struct Case {
        const char* name;
        // Raised while painting: the box waits for the loop.
        bool later;
        // Sets the failing handler (its error text is given), makes Qt call
        // it on a control of the form and checks what must still hold.
        std::function<void(Form&, const std::string&)> run;
    };
    const Case cases[] = {
        {"glow button click", false,
         [](Form& f, const std::string& t) {
             auto* b = new TVzGlowButton(&f);
             b->show();
             int clicks = 0;
             b->onInternalClick = fail(t);
             b->onClick = [&] { ++clicks; };
             QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
             EXPECT_EQ(clicks, 1);  // the click goes on to the screen's handler
         }},
        {"check box click", false,
         [](Form& f, const std::string& t) {
             auto* box = new TMarkupCheckBox(&f);
             box->show();
             box->onClick = fail(t);
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
             EXPECT_TRUE(box->Checked());
         }},
        {"label link click", false,
         [](Form& f, const std::string& t) {
             auto* l = new TMarkupLabel(&f);
             l->setGeometry(0, 0, 300, 20);
             l->show();
             l->setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
             l->setHTMLText("<a href=\"elenco\">aqui</a> e mais texto");
             ASSERT_EQ(l->HitTestAnchor(8, 8), "elenco");
             l->OnAnchorClick = fail(t);
             QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(8, 8));
         }},
        {"bar filled on resize", false,
         [](Form& f, const std::string& t) {
             auto* bar = new TProgressCyl(&f);
             bar->show();
             bar->setMax(5);
             bar->setPosition(5);
             bar->OnProgressDone = fail(t);
             bar->resize(bar->width() + 40, bar->height());
             EXPECT_EQ(bar->Position(), 5);
         }},
        {"glow button paint", true,
         [](Form& f, const std::string& t) {
             auto* b = new TVzGlowButton(&f);
             b->onDrawButton = fail(t);
             testkit::grab(b);
             EXPECT_TRUE(testkit::messageBoxes().empty());  // not while painting
         }},
        {"glow button size answered, then failed", true,
         [](Form& f, const std::string& t) {
             auto* b = new TVzGlowButton(&f);
             b->setCaption("Continuar >>");
             b->onGetSize = [t](int& w, int& h) {
                 w = h = 1;
                 throw std::runtime_error(t);
             };
             b->setAutoSize(true);
             testkit::grab(b);
             EXPECT_GT(b->width(), 60);  // the answer was not taken
             EXPECT_GT(b->height(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::reset();
        Form f;
        f.setClientSize(300, 100);
        // A shown form would repaint a failing paint handler on its own.
        if (!c.later) {
            f.show();
            QApplication::setActiveWindow(&f);
        }
        const std::string text = std::string("Erro em ") + c.name;
        c.run(f, text);
        QCoreApplication::processEvents();
        ASSERT_EQ(testkit::messageBoxes().size(), 1u);
        EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(), text);
        EXPECT_EQ(testkit::messageBoxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(testkit::errorsThroughQt().empty());
    }
}
