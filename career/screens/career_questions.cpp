#include "career/screens/career_questions.h"

#include "career/firings.h"
#include "career/screens/dismissal_dialog.h"
#include "career/screens/job_offers_screen.h"
#include "career/screens/manager_changes_dialog.h"
#include "career/screens/resignation_dialog.h"
#include "platform/form_registry.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

// The career's dialogs open over the main screen when it is up (the
// resignation); the others, asked between rounds, are centred on the screen.
QWidget* dono() { return TForm13::atual(); }

// A computer club for the dialogs opened by name (the forms walk).
int clubecomputador() {
    const World& w = mundo();
    for (int t = 0; t < w.geral.numtimes && w.timeValido(t); ++t)
        if (!w.times[size_t(t)].humano) return t;
    return -1;
}

}  // namespace

void instalaperguntascarreira() {
    registerForm("TForm65", [](QWidget* o) { return new TForm65(o); });
    registerForm("TForm31", [](QWidget* o) {
        const World& w = mundo();
        AvisoDemissao a;
        a.time = w.geral.timeatual;
        if (w.timeValido(a.time)) {
            a.tecnico = w.times[size_t(a.time)].tecnico;
            a.frase = frasedemissao(w, a.time, false);
        }
        return new TForm31(o, a);
    });
    registerForm("TForm57", [](QWidget* o) { return new TForm57(o); });
    registerForm("TForm30", [](QWidget* o) {
        PedidoPropostas p;
        p.tecnico = mundo().geral.tecnicoatual;
        p.times[0] = clubecomputador();
        return new TForm30(o, p);
    });

    DialogosMesa& d = dialogosmesa();
    d.confirmademissao = [](World&, int) { return perguntademissao(dono()); };
    d.demissao = [](World&, const AvisoDemissao& a) { avisodemissao(dono(), a); };
    d.trocastecnicos = [](World&) { mostratrocastecnicos(dono()); };
    d.propostas = [](World&, const PedidoPropostas& p) { return perguntapropostas(dono(), p); };
}

}  // namespace vz
