#include "career/screens/tour/history_tour.h"

#include <set>

#include "career/honours.h"
#include "career/screens/champions_screen.h"
#include "career/screens/club_record_screen.h"
#include "career/screens/player_history_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/career_driver.h"
#include "platform/testkit/testkit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/title_record.h"
#include "shell/world.h"

#include <map>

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
        if (w.geral.temporada >= alvo && w.geral.rodada >= 6) break;
        jogacarreira(w, decisoes, proxima, opcoes);
    }
}

// The toolbar's icon at its place on the 800-wide picture.
void icone(TForm13& principal, int x) {
    Image* barra = principal.nova_barra;
    testkit::click(barra, QPoint(x * barra->width() / 800, 20 * barra->height() / 66));
}

// The league club with the most titles.
int maiscampeao(const World& w) {
    std::map<int, int> titulos;
    for (const titulo_& t : w.titulos)
        if (t.colocacao == 1 && t.time >= 0 && t.time < w.geral.numtimes) ++titulos[t.time];
    int melhor = w.geral.timeatual, mais = 0;
    for (auto [time, n] : titulos)
        if (n > mais) {
            mais = n;
            melhor = time;
        }
    return melhor;
}

}  // namespace

std::string tourhistoricos(TForm13& principal,
                           const std::function<void(Form*, const char*, const char*)>& foto) {
    World& w = mundo();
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
        testkit::clickRow(principal.gridview1, r);
        const int j = principal.jogadorselecionado();
        const size_t n = j > 0 ? jogosdojogador(w, j).size() : 0;
        if (n > mais) {
            mais = n;
            linha = r;
        }
    }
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

    // The record and the trophy room of the club with the most titles, by
    // the links of the club browser opened on it.
    testkit::expectModal([&](Form& b) {
        if (b.objectName() != "Form14") return;
        auto* lbretrospecto = b.findChild<QWidget*>("lbretrospecto");
        auto* lbtrofeus = b.findChild<QWidget*>("lbtrofeus");
        auto* bt3 = b.findChild<QWidget*>("bt3");
        if (!lbretrospecto || !lbtrofeus || !bt3) return;
        testkit::expectModal([&](Form& r) {
            if (!qobject_cast<TForm55*>(&r)) return;
            ve("TForm55");
            foto(&r, "TForm55", "clubrecord");
            testkit::key(&r, Qt::Key_Escape);
        });
        testkit::click(lbretrospecto);
        testkit::expectModal([&](Form& r) {
            auto* g = qobject_cast<TForm74*>(&r);
            if (!g) return;
            ve("TForm74");
            foto(g, "TForm74", "trophies");
            testkit::click(g->GradButton1);
        });
        testkit::click(lbtrofeus);
        testkit::click(bt3);
    });
    principal.abrenavegador(maiscampeao(w));

    // The champions by the toolbar's "Campeões": the first division, the
    // cup, the first continental cup and a national-team tournament.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm29*>(&f);
        if (!c) return;
        ve("TForm29");
        foto(c, "TForm29", "champions");
        for (auto [tipo, oque] :
             {std::pair{2, "champions-cup"}, std::pair{4, "champions-continental"},
              std::pair{7, "champions-worldcup"}}) {
            for (size_t i = 0; i < c->opcoes().size(); ++i) {
                if (c->opcoes()[i].tipo != tipo) continue;
                testkit::choose(c->combo1, int(i));
                foto(c, "TForm29", oque);
                break;
            }
        }
        testkit::click(c->GradButton1);
    });
    icone(principal, 610);  // "Campeões"

    w = guardado;
    std::string faltam;
    for (const char* f : {"TForm16", "TForm55", "TForm74", "TForm29"})
        if (!vistos.count(f)) faltam += std::string(faltam.empty() ? "" : ", ") + f;
    return faltam;
}

// The tour's stop after the days: the history screens, on a copy of the
// career played two seasons on.
VZ_TOUR_STOP(Trecho::depoisdosdias, 20, "history screens",
             [](TForm13*& principal, tour::Fotos& fotos) {
                 const std::string faltam = tourhistoricos(*principal, tour::fotografo(fotos));
                 return faltam.empty() ? faltam : "history screens not shown: " + faltam;
             });

}  // namespace vz
