// varzelan-tour DIR [--seed S] [--days N] [--season] [--screen WxH]: drives the real
// screens offscreen
// with scripted input along the player's road and writes a picture of every
// screen shown into DIR, named NN-TFormXX-what.png in the order shown:
//
//   the main menu, "Novo Jogo", the set-up (every country ticked, the other
//   choices at their defaults), the club choice (the first club, "Técnico 1"),
//   the builder's window, the main screen and the screens it opens (the
//   contract dialog on a player among them, the dialogs of the pre-round
//   events), the play
//   road for N days (the lineup screen, the round screen at kick-off, half
//   time and full time with the live match and every dialog a match opens,
//   the day's report), or with --season day after day (expired contracts
//   renewed through the contract dialog) to the season summary and the next
//   season's first main screen (and on into that season until the
//   continental cups' knockout bracket, when the first season had none), saving through the name
//   dialog, back to the main menu, the team editor (its loading screen, main screen and dialogs),
//   "Carregar Jogo", the load screen, loading, and the main screen again.
//
// It is a test program, not the game: timers, message boxes and dialogs are
// the test kit's, saves and settings go to a temporary folder, and the screen
// is an offscreen one of 1024 x 768 (or W x H by --screen: the whole program
// then takes its scale there as on a desktop of that size, and the pictures
// are in the screen's pixels). Buttons, rows, menu
// items and keys are pressed as a person presses them: mouse and key events sent to the window at
// the control's place (platform/testkit/testkit.h), so a control covered by another widget fails
// its step. A step that cannot be taken ends the tour with status 1 and the step's name. Every
// screen pictured is checked as a person sees it (its controls on top, its texts inside their
// boxes); what is found is listed at the end and the tour ends with status 1.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "club/screens/tour/business_tour.h"
#include "club/screens/tour/contract_tour.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "editor/screens/editor_screens.h"
#include "editor/screens/tour/editor_tour.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/season_summary_screen.h"
#include "matchday/screens/tour/match_tour.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/program_scale.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "season/queries.h"
#include "season/screens/bracket_screens.h"
#include "season/screens/tournament_screen.h"
#include "shell/save_file.h"
#include "shell/screens/club_choice_10.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/club_colours_dialog.h"
#include "shell/screens/custom_championship_screen.h"
#include "shell/screens/list_colours_dialog.h"
#include "shell/screens/load_screen.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/options_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/setup_screen.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/screens/world_builder_window.h"
#include "shell/world.h"

namespace {

using namespace vz;

// A step that cannot be taken.
struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Tour {
public:
    explicit Tour(QString dir) : dir_(std::move(dir)) {}

    int& numero() { return n_; }
    const QString& pasta() const { return dir_; }

    // Writes NN-<form class>-<what>.png of a form (or of any widget), and
    // checks the screen as a person sees it (shell/screens/tour/layout_check.h).
    void foto(QWidget* w, const char* forma, const char* oque) {
        processMessages();
        testkit::checkScreen(w);
        const QString nome =
            QString("%1-%2-%3.png").arg(++n_, 2, 10, QChar('0')).arg(forma).arg(oque);
        if (!testkit::saveScreenshot(w, dir_ + "/" + nome))
            throw Falha(std::string("picture ") + nome.toStdString());
        std::printf("%s\n", qPrintable(nome));
    }

    // The shown top-level form of a class.
    template <class F>
    F* aberta(const char* passo) {
        processMessages();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F*>(w); f && f->isVisible()) return f;
        throw Falha(passo);
    }

private:
    QString dir_;
    int n_ = 0;
};

// A step a dialog's script could not take (the kit cancelled the dialog).
void confere(const std::string& nome) {
    auto& falhas = testkit::stepFailures();
    if (falhas.empty()) return;
    const std::string f = falhas.front().toStdString();
    falhas.clear();
    throw Falha(nome + ": " + f);
}

void passo(const char* nome, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Falha&) {
        throw;
    } catch (const std::exception& e) {
        throw Falha(std::string(nome) + ": " + e.what());
    }
    confere(nome);
}

// A click on an icon of the main screen's toolbar, at a point of the bar's
// 800 x 66 picture.
void icone(TForm13* principal, int x, int y) {
    Image* barra = principal->nova_barra;
    testkit::click(barra, QPoint(x * barra->width() / 800, y * barra->height() / 66));
}

// The shown menu of the main screen's "Jogo" icon.
QMenu* menujogo(TForm13* principal) {
    icone(principal, 128, 27);
    if (!principal->menujogo->isVisible()) throw Falha("the game menu does not open");
    return principal->menujogo;
}

// The tour's stops of a stretch of the road, registered by the screen
// folders (shell/screens/tour/tour_kit.h), in their order, each a step.
void paradas(Tour& t, tour::Trecho trecho, TForm13*& principal) {
    const std::vector<tour::ParadaTour> todas = tour::paradas(trecho);
    if (todas.empty()) throw Falha("no stops of the screen folders (are their objects linked?)");
    for (const tour::ParadaTour& p : todas)
        passo(p.nome, [&] {
            tour::Fotos fotos{t.pasta(), t.numero() + 1};
            std::string falta;
            try {
                falta = p.parada(principal, fotos);
            } catch (...) {
                t.numero() = fotos.n - 1;
                throw;
            }
            t.numero() = fotos.n - 1;
            if (!falta.empty()) throw Falha(std::string(p.nome) + ": " + falta);
        });
}

int run(Tour& t, uint32_t semente, int dias, bool temporada) {
    auto* menu = new TForm1();
    Application::instance()->setMainForm(menu);
    mundo().rng.randseed = semente;
    menu->showForm();
    t.foto(menu, "TForm1", "menu");

    // "Novo Jogo": the set-up with its defaults, every country ticked.
    passo("novo jogo", [&] { testkit::click(menu->botao(1)); });
    TForm9* conf = t.aberta<TForm9>("set-up screen");
    passo("sel. todas", [&] { testkit::click(conf->VzGlowButton1); });
    // A season's road goes through the state championships too, to their
    // finals' report.
    if (temporada) passo("estaduais", [&] { testkit::click(conf->ckestadual); });
    t.foto(conf, "TForm9", "setup");
    passo("iniciar jogo", [&] { testkit::click(conf->GradButton2); });

    // The club choice: the first club of the first list, "Técnico 1".
    TForm56* escolha = t.aberta<TForm56>("club choice");
    passo("choose club", [&] {
        testkit::fill(escolha->edtnome, QString::fromUtf8("Técnico 1"));
        testkit::choose(escolha->combod[1], 1);
        if (!escolha->btescolher->isEnabled()) throw Falha("club choice: button disabled");
    });
    t.foto(escolha, "TForm56", "clubchoice");

    // The builder's window, pictured halfway through the build.
    bool construiu = false;
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm12*>(&f);
        if (!c) return;
        c->onProgresso = [&, c](int p) {
            if (p == 60) t.foto(c, "TForm12", "builder");
        };
        testkit::fireTimer(*c->Timer1);
        construiu = true;
    });
    passo("build the world", [&] { testkit::click(escolha->btescolher); });
    if (!construiu) throw Falha("builder's window");

    TForm13* principal = t.aberta<TForm13>("main screen");
    testkit::fireTimer(*principal->Timer1);  // the pre-round events, half a second later
    t.foto(principal, "TForm13", "main");
    passo("head-to-head", [&] { testkit::click(principal->Image13); });
    t.foto(principal, "TForm13", "main-headtohead");
    passo("player panel", [&] { testkit::clickRow(principal->gridview1, 0); });

    // The screens the main screen opens: the options by their menu item
    // (the list colours from there), the club colours by their link, "Sobre
    // o jogo" by its menu item; each closed by its own button.
    passo("options", [&] {
        bool visto = false;
        testkit::expectModal([&](Form& f) {
            auto* o = qobject_cast<TForm32*>(&f);
            if (!o) return;
            visto = true;
            t.foto(o, "TForm32", "options");
            testkit::expectModal([&](Form& c) {
                t.foto(&c, "TForm64", "listcolours");
                if (auto* l = qobject_cast<TForm64*>(&c)) testkit::click(l->btfechar);
            });
            testkit::click(o->Image1);
            confere("list colours");
            testkit::click(o->btfechar);
        });
        testkit::choose(menujogo(principal), QString::fromUtf8("Opções"));
        if (!visto) throw Falha("options: the menu item opens no options");
    });
    passo("club colours", [&] {
        testkit::expectModal([&](Form& f) {
            t.foto(&f, "TForm86", "clubcolours");
            if (auto* c = qobject_cast<TForm86*>(&f)) testkit::click(c->btok);
        });
        testkit::click(principal->lb_cores);
    });

    passo("about", [&] {
        testkit::expectModal([&](Form& f) {
            t.foto(&f, "TForm45", "about");
            if (auto* s = qobject_cast<TForm45*>(&f)) testkit::click(s->btfechar);
        });
        testkit::choose(menujogo(principal), "Sobre o jogo");
    });

    // The stops at the first main screen, each folder's (VZ_TOUR_STOP): the
    // contract dialog, the club's business, the pre-round events' dialogs,
    // the club browser, the career's questions.
    paradas(t, tour::Trecho::antesdosdias, principal);

    // The play road: "Escalar Time" each day, the lineup screen, the round
    // on its clock with the live match and every dialog, the day's report,
    // then the next day's main screen; with --season, day after day to the
    // season summary and the next season's first main screen. The first
    // day is pictured screen by screen, later days by their main screen.
    TourPartida partida;
    int renovados = 0;
    bool chavecontinental = false;
    bool novatemporada = false;  // the season summary has been passed
    partida.foto = [&](Form* f, const char* forma, const char* oque) { t.foto(f, forma, oque); };
    for (int d = 1; temporada || d <= dias; ++d) {
        const std::string nome = "play day " + std::to_string(d);
        const int antes = diasjogados();
        partida.fotosdodia = d == 1;
        Form* proxima = nullptr;
        // Expired contracts are renewed through the contract dialog first, so
        // the human keeps eleven players to line up all season.
        passo(nome.c_str(), [&] {
            renovados += renovacontratos(*principal);
            proxima = tourdia(*principal, partida);
        });
        if (diasjogados() == antes) throw Falha(nome + ": no round was played " + partida.erro);
        // The national-team tournament of the year: its screen takes the
        // human national teams' turns until a main screen opens again.
        for (int k = 0; !proxima && k < 60; ++k) {
            TForm75* torneio = TForm75::atual();
            if (!torneio || !torneio->isVisible()) break;
            if (partida.vistos.insert("TForm75").second) t.foto(torneio, "TForm75", "tournament");
            passo("tournament day",
                  [&] { proxima = tourjoga([&] { testkit::click(torneio->btjogar); }, partida); });
            if (!partida.erro.empty()) throw Falha("tournament day: " + partida.erro);
        }
        if (auto* resumo = qobject_cast<TForm26*>(proxima)) {
            TForm13* nova = nullptr;
            passo("season summary", [&] { nova = tourresumo(*resumo, partida); });
            if (!nova) throw Falha("the next season's main screen");
            principal = nova;
            testkit::fireTimer(*principal->Timer1);
            if (novatemporada)
                throw Falha("a second season summary before the continental bracket");
            novatemporada = true;
            t.foto(principal, "TForm13", "main-newseason");
            // The continental cups reach their knockouts in the second
            // season: its days go on until their bracket is pictured.
            if (chavecontinental || !mundo().geral.continentalon) break;
            std::printf("season 1: days %d\n", diasjogados());
            continue;
        }
        principal = qobject_cast<TForm13*>(proxima);
        if (!principal) throw Falha(nome + ": no main screen after the day");
        testkit::fireTimer(*principal->Timer1);
        if (d <= 3 || !temporada) {
            const std::string foto = "main-day" + std::to_string(d);
            t.foto(principal, "TForm13", foto.c_str());
        }
        // Once the continental cups are in their knockouts: their bracket,
        // from the matches icon's menu.
        if (temporada && !chavecontinental && mundo().geral.continentalon &&
            matamatacontinental(mundo())) {
            chavecontinental = true;
            passo("continental bracket", [&] {
                bool vista = false;
                testkit::expectModal([&](Form& f) {
                    auto* c = qobject_cast<TForm69*>(&f);
                    if (!c) return;
                    vista = true;
                    t.foto(c, "TForm69", "continental");
                    testkit::click(c->GradButton1);
                });
                icone(principal, 181, 27);
                testkit::choose(principal->menujogos,
                                QString::fromUtf8("2ª fase - Competições internacionais"));
                if (!vista) throw Falha("no continental bracket");
            });
            if (novatemporada) break;
        }
        if (temporada && d > 800) throw Falha("no continental bracket after 800 days");
    }
    if (temporada) std::printf("days %d\ncontracts %d\n", diasjogados(), renovados);

    // The stops after the days: the career's screens, the history screens, the
    // competition screens and on to the national-team tournament.
    paradas(t, tour::Trecho::depoisdosdias, principal);

    // Saving through the name dialog, opened by F2: a name already taken
    // asks before it overwrites ("Não": another name is typed).
    passo("save", [&] {
        const QString pasta = QString::fromStdString(pastasav());
        QDir().mkpath(pasta);
        QFile tomado(pasta + "/antigo.s11");
        if (!tomado.open(QIODevice::WriteOnly) || tomado.write("x") != 1)
            throw Falha("save: cannot write a taken name");
        tomado.close();
        bool perguntou = false;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm40*>(&f);
            if (!d) return;
            testkit::fill(d->edtnome, "antigo");
            testkit::expectModal([&](Form& c) {
                auto* q = qobject_cast<TForm41*>(&c);
                if (!q) return;
                perguntou = true;
                t.foto(q, "TForm41", "overwrite");
                testkit::click(q->btnao);
            });
            testkit::click(d->btsalvar);
            testkit::fill(d->edtnome, "tour");
            t.foto(d, "TForm40", "savename");
            testkit::click(d->btsalvar);
        });
        testkit::key(principal, Qt::Key_F2);
        QFile::remove(pasta + "/antigo.s11");
        if (!perguntou) throw Falha("save: no question for a taken name");
        if (!QFileInfo::exists(pasta + "/tour.s11")) throw Falha("save: no file written");
    });

    // Back to the main menu, as a new run of the program would show it.
    passo("back to the menu", [&] {
        principal->closeForm();
        mostramenu();
    });
    t.foto(menu, "TForm1", "menu-again");

    // "Editor de Times": the loading screen, the main screen with clubs and
    // with national teams, and each dialog, looked at and cancelled.
    passo("team editor", [&] {
        const int antes = t.numero();
        t.numero() = tourEditor(t.pasta(), antes + 1, *menu) - 1;
        if (t.numero() - antes < 11) throw Falha("team editor screens");
        if (!menu->isVisible()) throw Falha("back to the menu from the editor");
    });

    // "Carregar Jogo": the load screen with the saved career selected.
    bool carregou = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm21*>(&f);
        if (!d) return;
        for (int r = 0; r < d->grid1->GetRowCount(); ++r) {
            QString nome;
            d->grid1->GetCellString(0, r, nome);
            if (nome == "tour.s11") testkit::clickRow(d->grid1, r);
        }
        t.foto(d, "TForm21", "load");
        testkit::click(d->btcarregar);
        carregou = true;
    });
    passo("load", [&] { testkit::click(menu->botao(2)); });
    if (!carregou) throw Falha("load screen");
    TForm13* carregada = t.aberta<TForm13>("main screen after loading");
    t.foto(carregada, "TForm13", "main-loaded");

    // A side trip: the custom championship and its club choice, from a new
    // "Novo Jogo" (as a new run of the program would start it).
    passo("leave the loaded career", [&] {
        carregada->closeForm();
        mostramenu();
        testkit::click(menu->botao(1));
    });
    TForm9* conf2 = t.aberta<TForm9>("set-up screen, custom mode");
    passo("custom mode", [&] { testkit::click(conf2->rd2); });
    t.foto(conf2, "TForm9", "setup-custom");
    passo("custom championship", [&] { testkit::click(conf2->GradButton2); });
    TForm39* pers = t.aberta<TForm39>("custom championship screen");
    passo("tick countries", [&] {
        const int marca = pers->list1->ColumnByName("marcado")->GetIndex();
        for (int r = 0; r < pers->list1->GetRowCount() && !pers->btcontinuar->isEnabled(); ++r)
            testkit::clickCell(pers->list1, marca, r);
        if (!pers->btcontinuar->isEnabled()) throw Falha("custom championship: too few clubs");
    });
    t.foto(pers, "TForm39", "custom");
    passo("continue", [&] { testkit::click(pers->btcontinuar); });
    TForm11* dez = t.aberta<TForm11>("club choice of the custom championship");
    t.foto(dez, "TForm11", "clubchoice-custom");

    // A display of other than 96 pixels per inch: the program's first
    // screen warns of large fonts.
    passo("large fonts", [&] {
        screen::setTestMetrics(screen::width(), screen::height(), 120);
        auto* previo = new TForm1();
        previo->showForm();
        QEvent ativa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(previo, &ativa);
        TForm17* aviso = t.aberta<TForm17>("large-fonts warning");
        t.foto(aviso, "TForm17", "largefonts");
        testkit::click(aviso->btok);
        delete previo;
        screen::clearTestMetrics();
    });
    return 0;
}

const char* const kUso =
    "usage: varzelan-tour DIR [--seed S] [--days N] [--season] [--screen WxH]\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "%s", kUso);
        return 2;
    }
    uint32_t semente = 1;
    int dias = 3;
    int largura = 1024, altura = 768;
    bool temporada = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--season") {
            temporada = true;
        } else if (a == "--screen" && i + 1 < argc) {
            int l = 0, h = 0;
            char resto = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &l, &h, &resto) != 2 || l < 640 || h < 480 ||
                l > 4096 || h > 4096) {
                std::fprintf(stderr,
                             "varzelan-tour: invalid --screen (WxH, 640x480 to 4096x4096)\n");
                return 2;
            }
            largura = l;
            altura = h;
        } else if ((a == "--seed" || a == "--days") && i + 1 < argc) {
            char* fim = nullptr;
            const unsigned long v = std::strtoul(argv[++i], &fim, 10);
            if (!fim || *fim || v > 0xFFFFFFFFul) {
                std::fprintf(stderr, "varzelan-tour: invalid %s\n", a.c_str());
                return 2;
            }
            if (a == "--seed")
                semente = uint32_t(v);
            else
                dias = int(v);
        } else {
            std::fprintf(stderr, "%s", kUso);
            return 2;
        }
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir temp;
    if (!QDir().mkpath(dir) || !temp.isValid()) {
        std::fprintf(stderr, "varzelan-tour: cannot create %s\n", argv[1]);
        return 1;
    }
    // An offscreen screen of the size asked for: the program takes its scale
    // there as on a desktop of that size (the user's QT_SCALE_FACTOR too).
    if (!useOffscreenScreen(temp.filePath("screen.json"), largura, altura)) {
        std::fprintf(stderr, "varzelan-tour: cannot write the screen's description\n");
        return 1;
    }
    testkit::setActive(true);
    Application app(argc, argv);
    tour::usapastatemporaria(temp.path());
    instalatelas();
    instalaleilaotour();
    Tour t(dir);
    int status = 0;
    try {
        status = run(t, semente, dias, temporada);
    } catch (const Falha& f) {
        std::fprintf(stderr, "varzelan-tour: step failed: %s\n", f.what());
        status = 1;
    }
    // Every screen pictured: its controls on top, its texts inside their boxes.
    for (const QString& p : testkit::screenProblems())
        std::fprintf(stderr, "varzelan-tour: screen: %s\n", qPrintable(p));
    // What the round screens' memory trims gave back.
    const memory::Trim& trim = memory::lastTrim();
    const double mib = 1024.0 * 1024.0;
    std::printf(
        "memory trims %d, resident largest %.1f MiB before, %.1f MiB after, %.1f MiB "
        "given back in all\n",
        trim.count, double(trim.largestBefore) / mib, double(trim.largestAfter) / mib,
        double(trim.freed) / mib);
    if (!testkit::screenProblems().empty()) status = 1;
    // The main menu lives to the end, as in the program: free it (and every
    // screen it still owns) before the application goes.
    delete Application::instance()->mainForm();
    return status;
}
