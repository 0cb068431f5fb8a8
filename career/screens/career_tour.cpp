#include "career/screens/career_tour.h"

#include "career/screens/mailbox_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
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
    return vistas;
}

}  // namespace vz
