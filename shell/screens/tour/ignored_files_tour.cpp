// The tour's stop of the notice of the files left out: as a new world of a
// few bad files shows it, and with a list longer than its box, scrolled to
// its end.
#include <QScrollBar>

#include "controls/widgets/grad_button.h"
#include "platform/testing.h"
#include "shell/screens/ignored_files_dialog.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/team_files.h"

namespace vz {

namespace {

// Opens the notice twice, with a short and a long list, and photographs each. The result is empty
// when both were seen, otherwise the text that names the failed stop.
std::string tourignorados(TForm13* principal, tour::Fotos& fotos) {
    const auto foto = tour::fotografo(fotos);
    std::vector<std::string> poucos = {
        avisoclube("meu_clube.t11",
                   "o elenco está incompleto (um time precisa de pelo menos 1 "
                   "goleiro e 11 jogadores de linha)"),
        avisoclube("copia.t11", "o arquivo só tem zeros"),
        avisoclube("times_antigos.t11", "é uma pasta, não um arquivo"),
        avisoselecao("29.s11", "o arquivo brasil.s11 é da mesma seleção e vale no lugar dele")};
    // The long list is the 4 short notices plus 40 more, for copia1.t11 to copia40.t11, 44 in all,
    // enough to need scrolling.
    std::vector<std::string> muitos = poucos;
    for (int k = 1; k <= 40; ++k)
        muitos.push_back(avisoclube("copia" + std::to_string(k) + ".t11",
                                    "não está no formato dos arquivos do jogo (o byte de formato "
                                    "é 0, e o jogo lê o 11)"));
    // Counts only forms that really are the notice: for another form the handlers return before
    // counting, and the final test for 2 then fails.
    int vistos = 0;
    // The handler must be set before the notice opens, since it is what photographs the dialog and
    // presses its button while the call below is waiting.
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TFormArquivosIgnorados*>(&f);
        if (!d) return;
        ++vistos;
        foto(d, "TFormArquivosIgnorados", "ignorados");
        testkit::click(d->btcontinuar);
    });
    mostraarquivosignorados(principal, poucos, kIntroducaoNovoJogo);
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TFormArquivosIgnorados*>(&f);
        if (!d) return;
        ++vistos;
        // Sent before the photo so that it shows the end of the list.
        testkit::key(d, Qt::Key_End);
        foto(d, "TFormArquivosIgnorados", "ignorados-longa");
        testkit::click(d->btcontinuar);
    });
    mostraarquivosignorados(principal, muitos, kIntroducaoEditor);
    return vistos == 2 ? "" : "the notice of the files left out";
}

}  // namespace

VZ_TOUR_STOP(Trecho::antesdosdias, 5, "files left out",
             [](TForm13*& principal, tour::Fotos& fotos) {
                 return tourignorados(principal, fotos);
             });

}  // namespace vz
