/*
 * Walks through three career forms from the main screen, taking pictures by way of the foto
 * callback, and returns how many of the expected forms it met. For each form a handler is
 * registered first and the key press or click that opens it comes after; the handler takes its
 * pictures and then closes the form. The handlers share the counter by reference, so they must run
 * before the function returns.
 */
#include "career/screens/career_tour.h"

#include "career/screens/head_to_head_screen.h"
#include "career/screens/mailbox_screen.h"
#include "career/screens/season_matches_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "platform/testing.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

int tourcarreira(TForm13& principal,
                 const std::function<void(Form*, const char*, const char*)>& foto) {
    int vistas = 0;
    // The mailbox by F7: the newest message selected; a suspension report's
    // fine question pictured on its own message and left open.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm62*>(&f);
        // A form of another type is neither counted nor pictured.
        if (!c) return;
        ++vistas;
        const World& w = mundo();
        int multa = -1;
        for (int r = 0; r < c->grid->GetRowCount(); ++r) {
            // A negative value means that the row has no message, so it is tested before it is
            // used as an index.
            const int m = c->mensagemdalinha(r);
            if (m >= 0 && w.mensagens[size_t(m)].multapendente) {
                multa = r;
                break;
            }
        }
        foto(c, "TForm62", "mailbox");
        if (c->grid->GetRowCount() > 0) {
            testkit::clickRow(c->grid, 0);
            foto(c, "TForm62", "mailbox-read");
        }
        if (multa > 0) {
            testkit::clickRow(c->grid, multa);
            foto(c, "TForm62", "mailbox-fine");
        }
        testkit::click(c->GradButton1);
    });
    testkit::key(&principal, Qt::Key_F7);

    // The season's matches by F4, and the report of the last match played.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm18*>(&f);
        if (!c) return;
        ++vistas;
        foto(c, "TForm18", "seasonmatches");
        int jogada = -1;
        // There is no early exit, so the last row with a match wins: with matches on rows 0, 2 and
        // 5, jogada ends as 5. It stays -1 when there is none, and the report is skipped.
        for (int r = 0; r < c->list1->GetRowCount(); ++r)
            if (c->partidadalinha(r) >= 0) jogada = r;
        if (jogada >= 0) {
            c->list1->SetSelectedRow(jogada);
            // Registered while the outer form is still open, since the double click opens the
            // report on top of it.
            testkit::expectModal([&](Form& s) {
                foto(&s, "TForm52", "seasonmatches-report");
                s.closeForm();
            });
            c->list1DblClick();
        }
        c->bt3->Click();
    });
    testkit::key(&principal, Qt::Key_F4);

    // The head-to-head with the next opponent, from the last meeting's line.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm15*>(&f);
        if (!c) return;
        ++vistas;
        foto(c, "TForm15", "headtohead");
        c->btfechar->Click();
    });
    principal.Image13Click();
    // An empty std::function throws when called, hence the test.
    if (principal.lb_conf3->onClick) principal.lb_conf3->onClick();
    return vistas;
}

}  // namespace vz
