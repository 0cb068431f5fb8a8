/*
 * Drives the contract dialogs with scripted clicks on the main screen's contract button. One path
 * pictures the dialogs for the selected player and backs out of both; the other walks the squad
 * grid and signs a new contract for each expired one it can. In both, the handler that answers a
 * dialog is registered before the click that opens it, because the result is read as soon as that
 * click returns.
 */
#include "club/screens/tour/contract_tour.h"

#include "club/screens/contract_dialog.h"
#include "controls/grid/grid.h"
#include "controls/grid/number_edit.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/testkit/testkit.h"
#include "shell/calendar_day_record.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kDoisAnos = 2;               // the length box's "2 anos"
constexpr const char* kOfertaBaixa = "1";  // below any demand: the counter-demand comes

// The clamp keeps the index between 1 and 366: a day of 0 reads entry 1.
double hojetour(const World& w) { return w.calendario[std::clamp(w.geral.dia, 1, 366)].data; }

}  // namespace

bool tourcontrato(TForm13& principal,
                  const std::function<void(Form*, const char*, const char*)>& foto) {
    if (!principal.contrato->isEnabled()) return false;
    bool visto = false;
    // The second expectation is set inside the first, before the low offer is sent, since the
    // counter-demand opens during the click on CHButton1. The return value follows TForm24 alone.
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm24*>(&f);
        if (!d) return;
        visto = true;
        foto(d, "TForm24", "contrato");
        testkit::expectModal([&](Form& c) {
            auto* p = qobject_cast<TForm25*>(&c);
            if (!p) return;
            foto(p, "TForm25", "contraproposta");
            testkit::click(p->button2);
        });
        testkit::fill(d->Edit1, kOfertaBaixa);
        testkit::click(d->CHButton1);
        testkit::click(d->bt3);
    });
    testkit::click(principal.contrato);
    return visto;
}

int renovacontratos(TForm13& principal) {
    World& w = mundo();
    int assinados = 0;
    // One handler answers both classes, as TForm25 comes up while the TForm24 branch is still
    // inside its click on CHButton1. Returning false leaves a form of another class unanswered.
    testkit::handleModals([&](Form& f) {
        if (auto* p = qobject_cast<TForm25*>(&f)) {
            testkit::click(p->button1);
            return true;
        }
        auto* d = qobject_cast<TForm24*>(&f);
        if (!d) return false;
        if (d->combom->currentIndex() != kDoisAnos) testkit::choose(d->combom, kDoisAnos);
        testkit::click(d->CHButton1);
        // Over the limit: left as it is.
        if (d->modalResult() == mrNone) testkit::click(d->bt3);
        return true;
    });
    for (int r = 0; r < principal.gridview1->GetRowCount(); ++r) {
        QString id;
        principal.gridview1->GetCellString(0, r, id);
        const int j = id.toInt();
        // A contract that ends today still counts as valid; only an earlier date is renewed.
        if (!w.jogadorValido(j) || w.jogadores[size_t(j)].contratoate >= hojetour(w)) continue;
        testkit::clickRow(principal.gridview1, r);
        if (!principal.contrato->isEnabled()) continue;  // on loan here
        testkit::click(principal.contrato);
        // The record is read again after the dialogs, so an offer that ended without a signature
        // is not counted.
        if (w.jogadores[size_t(j)].contratoate >= hojetour(w)) ++assinados;
    }
    testkit::handleModals(nullptr);
    return assinados;
}

// The tour's stop: "Propor contrato" on the selected player, the contract
// dialog and the counter-demand of an offer too low, refused and cancelled.
VZ_TOUR_STOP(Trecho::antesdosdias, 10, "contract", [](TForm13*& principal, tour::Fotos& fotos) {
    return std::string(tourcontrato(*principal, tour::fotografo(fotos)) ? "" : "contract dialog");
});

}  // namespace vz
