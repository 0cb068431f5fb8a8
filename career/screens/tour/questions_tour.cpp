/*
 * Stages four career dialogs one after another over the main screen, has each pictured and closes
 * it with one of its own buttons. Each stage keeps the same order: a handler is handed to
 * testkit::expectModal first, and only then does the click or the decisoes call that opens the
 * dialog run. The handlers share one counter, raised only when the dialog is of the expected
 * class, and the tour stop at the end reports from it.
 */
#include "career/screens/tour/questions_tour.h"

#include "career/firings.h"
#include "career/screens/dismissal_dialog.h"
#include "career/screens/job_offers_screen.h"
#include "career/screens/manager_changes_dialog.h"
#include "career/screens/resignation_dialog.h"
#include "controls/widgets/grad_button.h"
#include "platform/controls.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/manager_change_record.h"
#include "shell/manager_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/world.h"

namespace vz {

bool tourperguntas(TForm13& principal,
                   const std::function<void(Form*, const char*, const char*)>& foto) {
    World& w = mundo();
    const int humano = w.geral.timeatual;
    if (!w.timeValido(humano)) return false;
    // Computer clubs with a manager, for the staged notices.
    std::vector<int> clubes;
    // The scan ends at four clubs because the stages use indexes 0 to 3: three changes need a next
    // club each, and the offers take clubs 1 to 3.
    for (int t = 0; t < w.geral.numtimes && clubes.size() < 4; ++t)
        if (!w.times[size_t(t)].humano && w.tecnicoValido(w.times[size_t(t)].tecnico))
            clubes.push_back(t);
    if (clubes.size() < 4) return false;
    int vistos = 0;

    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm65*>(&f)) {
            ++vistos;
            foto(d, "TForm65", "resign");
            testkit::click(d->btnao);
        }
    });
    // The toolbar's "Opções" icon (x 110..147 of the 800 x 66 picture) drops
    // the game menu; then its item.
    Image* barra = principal.nova_barra;
    // The point scales with the toolbar: at 800 x 66 it is (128, 30), at 1200 x 99 it is (192,
    // 45). Multiplying before dividing keeps the integer division from dropping the fraction too
    // early.
    testkit::click(barra, QPoint(128 * barra->width() / 800, 30 * barra->height() / 66));
    testkit::choose(principal.menujogo, QString::fromUtf8("Se demitir"));

    AvisoDemissao a;
    a.time = humano;
    a.tecnico = w.times[size_t(humano)].tecnico;
    a.sucessor = w.times[size_t(clubes[0])].tecnico;
    a.frase = frasedemissao(w, humano, false);
    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm31*>(&f)) {
            ++vistos;
            foto(d, "TForm31", "dismissal");
            testkit::click(d->btcontinuar);
        }
    });
    decisoes(w).demissao(w, a);

    // Row i pairs the manager of club i with that of club i + 1, so the last row, i = 2, reads the
    // fourth club.
    for (int i = 0; i < 3; ++i)
        w.demissoesrodada.push_back({clubes[size_t(i)], w.times[size_t(clubes[size_t(i)])].tecnico,
                                     w.times[size_t(clubes[size_t(i + 1)])].tecnico, i + 1});
    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm57*>(&f)) {
            ++vistos;
            foto(d, "TForm57", "managerchanges");
            testkit::click(d->btcontinuar);
        }
    });
    decisoes(w).trocastecnicos(w);
    // Takes the staged rows out again, so that they do not stay in the career.
    w.demissoesrodada.clear();

    PedidoPropostas p;
    p.tecnico = w.times[size_t(humano)].tecnico;
    for (int i = 0; i < 3; ++i) p.times[i] = clubes[size_t(i + 1)];
    testkit::expectModal([&](Form& f) {
        if (auto* d = qobject_cast<TForm30*>(&f)) {
            ++vistos;
            foto(d, "TForm30", "joboffers");
            testkit::click(d->btrejeitar);
        }
    });
    decisoes(w).propostas(w, p);
    // A dialog that did not open, or one of another class, leaves the count short of four.
    return vistos == 4;
}

// The tour's stop: the career's questions, the resignation ("Não"), and
// staged on the career without changing it, a dismissal notice, the round's
// manager changes and job offers (all rejected).
VZ_TOUR_STOP(Trecho::antesdosdias, 50, "career questions",
             [](TForm13*& principal, tour::Fotos& fotos) {
                 return std::string(tourperguntas(*principal, tour::fotografo(fotos))
                                        ? ""
                                        : "career questions' dialogs");
             });

}  // namespace vz
