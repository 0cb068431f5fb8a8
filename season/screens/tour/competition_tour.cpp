#include "season/screens/tour/competition_tour.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "matchday/screens/report_screen.h"
#include "matchday/screens/tour/match_tour.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "season/calendar.h"
#include "season/screens/bracket_screens.h"
#include "season/screens/fixtures_screen.h"
#include "season/screens/invitation_dialog.h"
#include "season/screens/scorers_screen.h"
#include "season/screens/standings_screen.h"
#include "season/screens/tournament_groups_screen.h"
#include "season/screens/tournament_screen.h"
#include "shell/main_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// A season's match days, and a few more: the tournament of the year comes
// within them.
constexpr int kLimiteDias = 90;

// The pictures; one that cannot be saved ends the tour.
struct Fotos {
    tour::Fotos fotos;
    void tira(QWidget* w, const char* forma, const char* oque) {
        if (!fotos.tira(w, forma, oque))
            throw std::runtime_error("picture " + std::string(forma) + "-" + oque);
    }
};

template <class F>
F* visivel() {
    return testkit::shown<F>();
}

// Each screen's own close button, as a person closes it.
constexpr std::pair<const char*, const char*> kFechar[] = {
    {"TForm36", "GradButton1"}, {"TForm63", "GradButton1"}, {"TForm20", "GradButton1"},
    {"TForm35", "GradButton1"}, {"TForm69", "GradButton1"}, {"TForm52", "bt_irprojogo"},
    {"TForm78", "GradButton1"}};

void fecha(Form& f, const char* forma) {
    for (const auto& [classe, botao] : kFechar)
        if (std::string_view(classe) == forma) {
            auto* b = f.findChild<QWidget*>(botao);
            if (!b) throw std::runtime_error(std::string(forma) + ": no " + botao);
            testkit::click(b);
            return;
        }
    // A window the tour does not know (the blank one that takes a script
    // left waiting) is closed by code.
    f.closeForm();
}

// The modal that the step opens is pictured and closed by its button; a step
// that opens none fails.
void mostra(Fotos& fotos, const char* passo, const char* forma, const char* oque,
            const std::function<void()>& abre, const std::function<void(Form&)>& antes = {},
            const std::function<void(Form&)>& depois = {}) {
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        visto = true;
        if (antes) antes(f);
        fotos.tira(&f, forma, oque);
        if (depois) depois(f);
        fecha(f, forma);
    });
    abre();
    if (!testkit::stepFailures().empty())
        throw std::runtime_error(std::string(passo) + ": " +
                                 testkit::stepFailures().front().toStdString());
    if (!visto) throw std::runtime_error(passo);
}

// A click on an icon of the main screen's toolbar, at a point of the bar's
// 800 x 66 picture.
void icone(TForm13* principal, int x, int y) {
    Image* barra = principal->nova_barra;
    testkit::click(barra, QPoint(x * barra->width() / 800, y * barra->height() / 66));
}

}  // namespace

int tourCompeticoes(const QString& pasta, int primeiro, TForm13*& principal) {
    QDir().mkpath(pasta);
    Fotos fotos{{pasta, primeiro}};

    mostra(fotos, "standings", "TForm36", "standings",
           [&] { testkit::key(principal, Qt::Key_F5); });
    // The fixtures, on the round just played, and the report of its first
    // played match (a double-click on its row).
    mostra(
        fotos, "fixtures", "TForm63", "fixtures",
        [&] { testkit::key(principal, Qt::Key_T, Qt::ControlModifier); },
        [&](Form& f) { testkit::click(static_cast<TForm63&>(f).bt3); },
        [&](Form& f) {
            auto& j = static_cast<TForm63&>(f);
            const auto p = j.partidas();
            for (size_t r = 0; r < p.size(); ++r)
                if (p[r] >= 0) {
                    mostra(fotos, "match report", "TForm52", "report",
                           [&] { testkit::doubleClickRow(j.t1, static_cast<int>(r)); });
                    break;
                }
        });
    mostra(fotos, "scorers", "TForm20", "scorers", [&] { icone(principal, 650, 20); });
    mostra(fotos, "cup bracket", "TForm35", "cup", [&] {
        // The matches icon's menu.
        icone(principal, 181, 27);
        testkit::choose(principal->menujogos, "Tabela Copa");
    });

    // On to the national-team tournament: every window that opens on the way
    // gets its answer from the script (the invitation is pictured and the
    // first national team offered taken, the tournament's table pictured,
    // anything else cancelled).
    // The match days go through the match-day screens (the lineup, the
    // round on its clock, the report), their dialogs answered as in the
    // match day's tour, pictured only when first seen.
    TourPartida partida;
    partida.fotosdodia = false;
    partida.vistos = {"TForm87", "TForm88", "TForm53", "TForm34", "TForm54", "TForm37", "TForm38"};
    partida.foto = [&](Form* f, const char* forma, const char* oque) {
        fotos.tira(f, forma, oque);
    };
    bool pendente = false, convite = false;
    const char* tabela = nullptr;  // the table's picture when it is asked for
    auto roteiro = [&] {
        if (pendente) return;
        pendente = true;
        testkit::expectModal([&](Form& f) {
            pendente = false;
            if (auto* c = qobject_cast<TForm76*>(&f)) {
                if (!convite) fotos.tira(c, "TForm76", "invitation");
                convite = true;
                for (int i = 1; i <= 8 && c->escolha() == 0; ++i)
                    if (c->r[static_cast<size_t>(i - 1)]->isEnabled() &&
                        c->r[static_cast<size_t>(i - 1)]->isVisible())
                        testkit::click(c->r[static_cast<size_t>(i - 1)]);
                testkit::click(c->btok);
                return;
            }
            if (qobject_cast<TForm78*>(&f) && tabela) fotos.tira(&f, "TForm78", tabela);
            tabela = nullptr;
            if (!tourtrata(f, partida)) {
                const QString c = QString::fromLatin1(f.metaObject()->className()).section(':', -1);
                fecha(f, qPrintable(c));
            }
        });
    };
    auto mostratabela = [&](const char* oque, const std::function<void()>& abre) {
        roteiro();
        tabela = oque;
        abre();
        if (tabela) throw std::runtime_error("tournament table");
    };
    bool torneio = false, grupos = false, chave = false;
    for (int d = 0; d < kLimiteDias; ++d) {
        roteiro();
        if (TForm75* t = visivel<TForm75>()) {
            if (!torneio) fotos.tira(t, "TForm75", "tournament");
            torneio = true;
            const int fase = mundo().geral.fasetorneio;
            if (!grupos || (!chave && fase >= 5)) {
                mostratabela(fase >= 5 ? "bracket" : "groups", [&] { testkit::click(t->Label2); });
                chave = chave || fase >= 5;
                grupos = true;
                roteiro();
            }
            tourjoga([&] { testkit::click(t->btjogar); }, partida);
        } else if (TForm13* m = visivel<TForm13>()) {
            principal = m;
            testkit::fireTimer(*principal->Timer1);  // the pre-round events
            // Back on the main screen after the tournament's knockouts: done.
            if (chave) break;
            // The human national team is out, or there is none: the table
            // of the knockouts from the day report's place.
            const geral_& g = mundo().geral;
            if (g.fasetorneio >= 5 && torneiodoano(mundo()) >= 7) {
                mostratabela("bracket", [&] { abreregistrada(principal, "TForm78"); });
                break;
            }
            roteiro();
            tourjoga([&] { testkit::click(principal->btjogar); }, partida);
        } else {
            throw std::runtime_error("neither a main screen nor the tournament screen");
        }
    }
    // A script still waiting would answer the next step's dialog: a blank
    // window takes it.
    if (pendente) (new Form())->showModal();
    if (TForm13* m = visivel<TForm13>()) principal = m;
    if (!visivel<TForm13>()) throw std::runtime_error("main screen after the tournament");
    return fotos.fotos.n;
}

// The tour's stop after the days: the competition screens, and on to the
// national-team tournament.
VZ_TOUR_STOP(Trecho::depoisdosdias, 30, "competitions",
             [](TForm13*& principal, tour::Fotos& fotos) {
                 fotos.n = tourCompeticoes(fotos.pasta, fotos.n, principal);
                 return std::string();
             });

}  // namespace vz
