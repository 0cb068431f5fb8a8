// A screen's handler that fails inside a smooth control's own event
// handling: the error stops at the control's edge and is shown in the game's
// message box, none reaches Qt, and the control goes on as if the handler had
// returned without answering.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <stdexcept>

#include "controls/smooth/smooth_message_dialog.h"
#include "controls/smooth/smooth_panel.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace vz;
using namespace vz::smooth;

auto fail(const std::string& text) {
    return [text](auto&&...) { throw std::runtime_error(text); };
}

TEST(SmoothHandlerErrors, AFailingHandlerStopsAtTheControlsEdge) {
    struct Case {
        const char* name;
        // Raised while painting: the box waits for the loop.
        bool later;
        // Sets the failing handler (its error text is given), makes Qt call
        // it on a control of the form and checks what must still hold.
        std::function<void(Form&, const std::string&)> run;
    };
    const Case cases[] = {
        {"dialog close refused, then failed", false,
         [](Form&, const std::string& t) {
             TVzSmoothMessageDialog d;
             d.setModal(false);
             d.AddButton("Ok");
             int closes = 0;
             d.OnCanClose = [t](TVzSmoothMessageDialog*, bool& canClose, int) {
                 canClose = false;
                 throw std::runtime_error(t);
             };
             d.OnClose = [&](TVzSmoothMessageDialog*) { ++closes; };
             d.ExecuteDialog();
             ASSERT_NE(d.form(), nullptr);
             QTest::keyClick(d.form(), Qt::Key_Escape);
             EXPECT_EQ(d.form(), nullptr);  // the refusal was not taken
             EXPECT_EQ(closes, 1);
         }},
        {"dialog close", false,
         [](Form&, const std::string& t) {
             TVzSmoothMessageDialog d;
             d.setModal(false);
             d.AddButton("Ok");
             d.OnClose = fail(t);
             d.ExecuteDialog();
             ASSERT_NE(d.form(), nullptr);
             QTest::keyClick(d.form(), Qt::Key_Escape);
             EXPECT_EQ(d.form(), nullptr);
         }},
        {"panel link click", false,
         [](Form& f, const std::string& t) {
             auto* panel = new TVzSmoothPanel(&f);
             panel->resize(200, 40);
             panel->Caption().setHTMLLocation(plCustom);
             panel->Caption().setHTMLText("<A href=\"elenco\">Ver o elenco</A>");
             panel->show();
             testkit::grab(panel);  // lays the text out
             ASSERT_EQ(panel->anchorAt(20, 6), "elenco");
             panel->OnAnchorClick = fail(t);
             QTest::mouseMove(panel, QPoint(20, 6));
             QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 6));
         }},
        {"panel paint", true,
         [](Form& f, const std::string& t) {
             auto* panel = new TVzSmoothPanel(&f);
             panel->resize(120, 60);
             panel->OnDraw = fail(t);
             testkit::grab(panel);
             EXPECT_TRUE(testkit::messageBoxes().empty());  // not while painting
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::reset();
        {
            Form f;
            f.resize(300, 200);
            // A shown form would repaint the failing paint handler on its own.
            if (!c.later) f.showForm();
            const std::string text = std::string("Erro em ") + c.name;
            c.run(f, text);
            QCoreApplication::processEvents();
            ASSERT_EQ(testkit::messageBoxes().size(), 1u);
            EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(), text);
            EXPECT_EQ(testkit::messageBoxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(testkit::errorsThroughQt().empty());
    }
}

}  // namespace
