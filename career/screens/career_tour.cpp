#include "career/screens/career_tour.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "career/screens/mailbox_screen.h"
#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "platform/testing.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

void tecla(QWidget* w, int key) {
    QKeyEvent d(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &d);
    QKeyEvent u(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &u);
}

}  // namespace

int tourcarreira(TForm13& principal,
                 const std::function<void(Form*, const char*, const char*)>& foto) {
    int vistas = 0;
    // The mailbox by F7: the newest message selected; a suspension report's
    // fine question pictured on its own message and left open.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm62*>(&f);
        if (!c) return;
        ++vistas;
        const World& w = mundo();
        int multa = -1;
        for (int r = 0; r < c->grid->GetRowCount(); ++r) {
            const int m = c->mensagemdalinha(r);
            if (m >= 0 && w.mensagens[size_t(m)].multapendente) {
                multa = r;
                break;
            }
        }
        foto(c, "TForm62", "mailbox");
        if (c->grid->GetRowCount() > 0) {
            c->grid->SetSelectedRow(0);
            c->gridSelect(0);
            foto(c, "TForm62", "mailbox-read");
        }
        if (multa > 0) {
            c->grid->SetSelectedRow(multa);
            c->gridSelect(multa);
            foto(c, "TForm62", "mailbox-fine");
        }
        c->GradButton1->Click();
    });
    tecla(&principal, Qt::Key_F7);
    return vistas;
}

}  // namespace vz
