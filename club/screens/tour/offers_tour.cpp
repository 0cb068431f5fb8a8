/*
 * Shows three event dialogs by calling the functions that raise them, with a player and a computer
 * club picked from the world, so the tour need not wait for the events to happen. Each call is
 * preceded by the expectation that pictures and closes its dialog. The world is shared with the
 * career, so the loan mark and the random seed changed on the way are put back before the end.
 */
#include "club/screens/tour/offers_tour.h"

#include "club/loans.h"
#include "club/offers.h"
#include "club/screens/death_notice_dialog.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/purchase_offer_dialog.h"
#include "controls/widgets/grad_button.h"
#include "loop/main_screen_rules.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/world.h"

namespace vz {

bool toureventos(TForm13& principal,
                 const std::function<void(Form*, const char*, const char*)>& foto) {
    World& w = mundo();
    const int humano = w.geral.timeatual;
    int jogador = 0, clube = -1;
    // Takes the first player in squad order with no loan mark; jogador stays 0 if there is none,
    // and the tour then stops before it has changed anything.
    for (int p : ordemelenco(w, humano))
        if (w.jogadores[size_t(p)].emprestado == 0) {
            jogador = p;
            break;
        }
    for (int t = 0; t < w.geral.numtimes && clube < 0; ++t)
        if (!w.times[size_t(t)].humano && w.times[size_t(t)].divisao > 0) clube = t;
    if (jogador <= 0 || clube < 0) return false;
    const uint32_t semente = w.rng.randseed;
    int vistos = 0;

    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm68*>(&f)) {
            ++vistos;
            foto(d, "TForm68", "purchaseoffer");
            testkit::click(d->GradButton1);
        }
    });
    respondepropostacomputador(w, jogador, clube);

    // A reference into the world's own record: the mark set below is what the loan request sees,
    // and it must be restored by hand once the call returns.
    jogador_& j = w.jogadores[size_t(jogador)];
    const int32_t emprestado = j.emprestado;
    j.emprestado = 1;  // offered for loan, for the picture
    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm59*>(&f)) {
            ++vistos;
            foto(d, "TForm59", "loanrequest");
            testkit::click(d->GradButton1);
        }
    });
    respondepropostaemprestimo(w, jogador, clube);
    j.emprestado = emprestado;

    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm72*>(&f)) {
            ++vistos;
            foto(d, "TForm72", "death");
            testkit::click(d->bt3);
        }
    });
    decisoes(w).falecimento(w, jogador);
    // Draws made by the calls above would otherwise shift every later random result of the career.
    w.rng.randseed = semente;
    principal.atualizaelenco();
    // Each handler counts only its own class, so 3 means that all the dialogs showed.
    return vistos == 3;
}

// The tour's stop: the pre-round events' dialogs, a purchase offer and a loan
// request refused, and a death notice (told only).
VZ_TOUR_STOP(Trecho::antesdosdias, 30, "pre-round events",
             [](TForm13*& principal, tour::Fotos& fotos) {
                 return std::string(toureventos(*principal, tour::fotografo(fotos))
                                        ? ""
                                        : "pre-round events' dialogs");
             });

}  // namespace vz
