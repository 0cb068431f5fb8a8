/*
 * Operates the contract dialogs through their own controls, without a person. tourcontrato opens
 * the dialog from the main screen, hands both forms to the `foto` callback and leaves without
 * signing; renovacontratos goes through the squad grid and tries to renew the contracts that have
 * run out. Both register their modal handlers before clicking, because the click opens the dialog
 * and the handler has to close it.
 */
#include "club/screens/contract_tour.h"

#include "club/screens/contract_dialog.h"
#include "controls/grid/grid.h"
#include "controls/grid/number_edit.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/testing.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kDoisAnos = 2;               // the length box's "2 anos"
constexpr const char* kOfertaBaixa = "1";  // below any demand: the counter-demand comes

// The day is clamped to 1 to 366 before it indexes the calendar, so day 0 reads the entry of day
// 1.
double hojetour(const World& w) { return w.calendario[std::clamp(w.geral.dia, 1, 366)].data; }

}  // namespace

bool tourcontrato(TForm13& principal,
                  const std::function<void(Form*, const char*, const char*)>& foto) {
    if (!principal.contrato->isEnabled()) return false;
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm24*>(&f);
        if (!d) return;
        visto = true;
        foto(d, "TForm24", "contrato");
        // Registered before the offer is clicked, since TForm25 opens inside that click.
        testkit::expectModal([&](Form& c) {
            auto* p = qobject_cast<TForm25*>(&c);
            if (!p) return;
            foto(p, "TForm25", "contraproposta");
            p->button2->Click();
        });
        d->Edit1->setText(kOfertaBaixa);
        d->CHButton1->Click();
        // Refusing the counter-demand leaves TForm24 open, so it has to be cancelled here to end
        // its modal run.
        d->bt3->Click();
    });
    principal.contrato->Click();
    return visto;
}

int renovacontratos(TForm13& principal) {
    World& w = mundo();
    int assinados = 0;
    testkit::handleModals([&](Form& f) {
        if (auto* p = qobject_cast<TForm25*>(&f)) {
            p->button1->Click();
            return true;
        }
        auto* d = qobject_cast<TForm24*>(&f);
        if (!d) return false;
        // The salary box is left alone, so the offer is the starting salary for two years; a
        // counter-demand is accepted by the branch above.
        d->combom->setItemIndex(kDoisAnos);
        d->CHButton1->Click();
        if (d->modalResult() == mrNone) d->bt3Click();  // over the limit: left as it is
        return true;
    });
    for (int r = 0; r < principal.gridview1->GetRowCount(); ++r) {
        QString id;
        principal.gridview1->GetCellString(0, r, id);
        const int j = id.toInt();
        // Skips rows without a valid player and contracts that end today or later.
        if (!w.jogadorValido(j) || w.jogadores[size_t(j)].contratoate >= hojetour(w)) continue;
        principal.gridview1->SetSelectedRow(r);
        if (!principal.contrato->isEnabled()) continue;  // on loan here
        principal.contrato->Click();
        // Counts a renewal from the player's record, not from the dialog's result: the end date
        // must now reach today.
        if (w.jogadores[size_t(j)].contratoate >= hojetour(w)) ++assinados;
    }
    // Removes the handler, so modals opened later are no longer answered here.
    testkit::handleModals(nullptr);
    return assinados;
}

}  // namespace vz
