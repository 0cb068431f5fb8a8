/*
 * Visits the player history window by script: it plays the career on so that there is a past to
 * show, double-clicks the squad's most used player and photographs the windows that open. All this
 * runs on the world in play, so a copy is taken first and put back at the end. The result names
 * the expected windows that never opened and is empty when all did.
 */
#include "career/screens/history_tour.h"

#include <set>

#include "career/honours.h"
#include "career/screens/player_history_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "loop/career_driver.h"
#include "platform/testing.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

// Plays the career in play on, headless, until two more seasons are over and
// the next one has a few league rounds.
void jogaduastemporadas(World& w) {
    static DecisoesCarreira decisoes;
    ProximaTela proxima = telainicialcarga(w);
    OpcoesCarreira opcoes;
    opcoes.dias = 1;
    const int alvo = w.geral.temporada + 2;
    for (int d = 0; d < 1000; ++d) {
        // Started in season 5, the target is 7 and play stops there from round 6 on. The limit of
        // 1000 steps ends the loop even if that point is never reached.
        if (w.geral.temporada >= alvo && w.geral.rodada >= 6) break;
        jogacarreira(w, decisoes, proxima, opcoes);
    }
}

}  // namespace

std::string tourhistoricos(TForm13& principal,
                           const std::function<void(Form*, const char*, const char*)>& foto) {
    World& w = mundo();
    // A full copy, taken before the first simulated day; any later and the restore would keep
    // played matches.
    const World guardado = w;
    jogaduastemporadas(w);
    std::set<std::string> vistos;
    auto ve = [&](const char* forma) { vistos.insert(forma); };

    // A player's history by a double click on the squad: the squad's player
    // with the most matches this season.
    const int linhas = principal.gridview1->GetRowCount();
    int linha = 0;
    size_t mais = 0;
    for (int r = 0; r < linhas; ++r) {
        // The click comes first because jogadorselecionado answers for the selected row. On a tie
        // the earlier row stays, and if nobody has played it is row 0.
        testkit::clickRow(principal.gridview1, r);
        const int j = principal.jogadorselecionado();
        const size_t n = j > 0 ? jogosdojogador(w, j).size() : 0;
        if (n > mais) {
            mais = n;
            linha = r;
        }
    }
    // The handler is registered before the double click that opens the window, and it must close
    // that window at its end.
    testkit::expectModal([&](Form& f) {
        auto* h = qobject_cast<TForm16*>(&f);
        if (!h) return;
        ve("TForm16");
        foto(h, "TForm16", "playerhistory");
        if (h->GradButton2->isVisible()) {
            testkit::click(h->GradButton2);
            foto(h, "TForm16", "playerhistory-page2");
        }
        if (h->gridview1->GetRowCount() > 0) {
            testkit::expectModal([&](Form& s) {
                foto(&s, "TForm52", "playerhistory-report");
                s.closeForm();
            });
            testkit::doubleClickRow(h->gridview1, 0);
        }
        testkit::click(h->GradButton1);
    });
    if (linhas > 0) testkit::doubleClickRow(principal.gridview1, linha);

    w = guardado;
    std::string faltam;
    for (const char* f : {"TForm16"})
        if (!vistos.count(f)) faltam += std::string(faltam.empty() ? "" : ", ") + f;
    return faltam;
}

}  // namespace vz
