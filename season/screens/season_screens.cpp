#include "season/screens/season_screens.h"

#include <QPointer>

#include "matchday/screens/lineup_screen.h"

#include "matchday/screens/report_screen.h"
#include "platform/form_registry.h"
#include "season/screens/bracket_screens.h"
#include "season/screens/fixtures_screen.h"
#include "season/screens/invitation_dialog.h"
#include "season/screens/scorers_screen.h"
#include "season/screens/standings_screen.h"
#include "season/screens/tournament_groups_screen.h"
#include "season/screens/tournament_screen.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

// The invitation as the main screen would make it: the first tier of the
// year's pots, every team that no human coaches free to choose.
PedidoConvite conviteexemplo() {
    const World& w = mundo();
    PedidoConvite p;
    for (int i = 0; i < 8; ++i) {
        const int t = w.geral.potes[0][i];
        p.selecoes[i] = t;
        p.disponivel[i] = w.timeValido(t) && !w.times[static_cast<size_t>(t)].humano;
    }
    return p;
}

}  // namespace

void instalatelascompeticoes() {
    registerForm("TForm20", [](QWidget* o) { return new TForm20(o); });
    registerForm("TForm35", [](QWidget* o) { return new TForm35(o); });
    registerForm("TForm36", [](QWidget* o) { return new TForm36(o); });
    registerForm("TForm52", [](QWidget* o) { return new TForm52(o, 0, 1); });
    registerForm("TForm63", [](QWidget* o) { return new TForm63(o); });
    registerForm("TForm69", [](QWidget* o) { return new TForm69(o, 4); });
    registerForm("TForm76", [](QWidget* o) { return new TForm76(o, conviteexemplo()); });
    registerForm("TForm75", [](QWidget* o) { return new TForm75(o); });
    registerForm("TForm78", [](QWidget* o) { return new TForm78(o); });
    // The main screen's invitations open the dialog.
    TForm13::abreconvite = [](World&, const PedidoConvite& p) {
        return perguntaconvite(TForm13::atual(), p);
    };
    // "Escalar Time" opens the lineup screen for the national team; its
    // commit passes the turn to the next human national team.
    TForm75::abreescalacao = [](TForm75& t) {
        auto* f = new TForm87(&t, true);
        QPointer<TForm75> torneio(&t);
        f->aposconfirmar = [torneio](TForm87&) {
            if (torneio) torneio->proximaselecao();
        };
        f->showModal();
    };
}

}  // namespace vz
