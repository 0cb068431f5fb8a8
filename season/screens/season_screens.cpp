// The competition screens' hooks: the main screen's invitations open the
// invitation dialog, and the tournament's "Escalar Time" opens the lineup
// screen for the national team. The forms register themselves where they are
// defined (platform/form_registry.h).
#include <QPointer>

#include "matchday/screens/lineup_screen.h"
#include "platform/form_registry.h"
#include "season/screens/invitation_dialog.h"
#include "season/screens/tournament_screen.h"
#include "shell/club_record.h"
#include "shell/national_team_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world_fwd.h"

namespace vz {

namespace {

void instalacompeticoes() {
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

}  // namespace

VZ_SCREENS_SETUP("season", instalacompeticoes);

}  // namespace vz
