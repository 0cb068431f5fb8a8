#include "career/screens/career_questions.h"

#include "career/firings.h"
#include "career/screens/dismissal_dialog.h"
#include "career/screens/job_offers_screen.h"
#include "career/screens/manager_changes_dialog.h"
#include "career/screens/resignation_dialog.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/manager_move_record.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

// The career's dialogs open over the main screen when it is up (the
// resignation); the others, asked between rounds, are centred on the screen.
QWidget* dono() { return TForm13::atual(); }

}  // namespace

void instalaperguntascarreira() {
    DialogosMesa& d = dialogosmesa();
    d.confirmademissao = [](World&, int) { return perguntademissao(dono()); };
    d.demissao = [](World&, const AvisoDemissao& a) { avisodemissao(dono(), a); };
    d.trocastecnicos = [](World&) { mostratrocastecnicos(dono()); };
    d.propostas = [](World&, const PedidoPropostas& p) { return perguntapropostas(dono(), p); };
}

}  // namespace vz
