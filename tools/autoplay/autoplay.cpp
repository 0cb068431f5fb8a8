// varzelan-autoplay: plays whole careers through the real screens, offscreen,
// as a person would: every press is a mouse or key event sent to the window at
// the control's place (platform/testkit/testkit.h), so a covered, hidden or disabled
// control fails its step. A seeded generator chooses what the person does:
//
//   from the main menu, a new game with the options given (humans, formats,
//   states, all countries), each human's club picked in the club choice; or a
//   saved career loaded through "Carregar Jogo" (--load FILE);
//   each day: the main screen's pre-round events, now and then one of its
//   screens (menus, icons, keys) opened, used a little and closed, a save and
//   a load back through the menu, a human resigning; expired contracts
//   renewed; the lineup (sometimes another formation or player); the round
//   on its fastest clock, sometimes a live match opened by a click on its
//   score, substitutions at half time; every penalty and shoot-out taken by
//   click; the day's report, the auction, the tournament screen, the season
//   summary;
//   every question the career asks (a dialog or a message box) answered by a
//   seeded random press of one of its own buttons or of its own keys (the
//   keys each screen answers, as it declares them: Esc or Enter where they
//   close it, the main screen's F keys, the round's speeds); a key a dialog
//   does not have, pressed, must leave it as it was.
//
// It is a test program, not the game: timers, message boxes and dialogs are
// the test kit's, saves and settings go to a temporary folder. Offscreen, the
// screen is one of 1024 x 768 (or W x H by --screen), which the program takes
// as it takes a desktop of that size. After every
// day the career's invariants are checked (the soak's); the first view of
// every screen is checked as a person sees it. A crash is the sanitizers' or
// the system's; anything else found ends the run with status 1, saying what
// and where, with a picture of the screens in --out. On success the last line
// is "autoplay: D days, A actions, Q questions", after the figures by kind.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "club/screens/contract_dialog.h"
#include "club/screens/tour/business_tour.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "editor/screens/editor_screens.h"
#include "matchday/screens/callup_screen.h"
#include "matchday/screens/day_report_screen.h"
#include "matchday/screens/lineup_screen.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_dialogs.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/round_screen.h"
#include "matchday/screens/season_summary_screen.h"
#include "matchday/screens/shootout_screens.h"
#include "matchday/screens/state_finals_screen.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/program_scale.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "season/screens/tournament_screen.h"
#include "shell/calendar_day_record.h"
#include "shell/player_record.h"
#include "shell/random.h"
#include "shell/round_state_record.h"
#include "shell/save_file.h"
#include "shell/screens/club_choice_10.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/load_screen.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/main_screen.h"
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
#include "tests/support/loop/invariants.h"

namespace {

using namespace vz;

constexpr int kDoisAnos = 2;  // the contract dialog's length box: "2 anos"

// Something found: ends the run with its description.
struct Achado : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OpcoesAutoplay {
    std::string carregar;  // --load FILE
    int humanos = 1;
    bool estados = false;
    int formato = 2;
    bool todos = false;  // --countries all
    int dias = 0, temporadas = 0;
    uint32_t semente = 1;
    QString saida;
    // How often the person takes a side road (one in N main screens).
    int telas = 4, salvar = 40, demissao = 120;
};

// The form's class without the namespace ("TForm88").
QString classe(const QWidget& f) {
    QString c = QString::fromLatin1(f.metaObject()->className());
    const int i = c.lastIndexOf(':');
    return i >= 0 ? c.mid(i + 1) : c;
}

template <class F>
F* visivel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<F*>(w); f && f->isVisible()) return f;
    return nullptr;
}

bool aberta(const QPointer<Form>& f) { return f && f->isVisible() && f->modalResult() == mrNone; }

// Every screen opened, counted by its kind once each time it shows (a round
// screen looked at tick after tick, or a main screen shown again for the next
// human, counts once per showing).
class ContaTelas : public QObject {
public:
    explicit ContaTelas(std::map<QString, long>& n) : n_(n) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* f = qobject_cast<Form*>(o); f && f->isWindow()) ++n_[classe(*f)];
        return false;
    }

private:
    std::map<QString, long>& n_;
};

class Autoplay {
public:
    explicit Autoplay(const OpcoesAutoplay& o) : o_(o) {
        rng_.randseed = o.semente ? o.semente : 1;
        if (!o.saida.isEmpty() && QDir().mkpath(o.saida))
            log_ = std::fopen(qPrintable(o.saida + "/autoplay.log"), "w");
    }
    // The log could not be written where --out says (main() says so).
    bool semlog() const { return !o_.saida.isEmpty() && !log_; }
    ~Autoplay() {
        if (log_) std::fclose(log_);
    }

    int run();
    void falha(const std::string& o_que);

private:
    // --- the person's hand ------------------------------------------------
    int sorteia(int n) { return n <= 1 ? 0 : int(rng_.Random(n)); }
    bool chance(int n) { return n > 0 && sorteia(n) == 0; }
    void anota(const QString& s);
    void clica(QWidget* w, const QString& oque);
    void clica(QWidget* w, QPoint p, const QString& oque);
    void tecla(QWidget* w, int key, Qt::KeyboardModifiers m, const QString& oque);
    // One of the form's own keys at random, among those `vale` takes (false
    // when it has none).
    bool teclapropria(Form& f, const std::function<bool(const Form::FormKey&)>& vale);
    // Esc on a dialog that does not answer it: the dialog stays as it was.
    void escalheio(Form& f);
    void escolhe(QComboBox* c, int i, const QString& oque);
    void linha(TGxGrid* g, int r, const QString& oque);
    void arrasta(QWidget* de, QPoint a, QWidget* para, QPoint b, const QString& oque);
    void confere(const QString& passo);
    void olha(QWidget* f);

    // --- the road ----------------------------------------------------------
    void novojogo();
    void carrega(const QString& arquivo);
    void dia();
    void principal(TForm13& p);
    void passeio(TForm13& p);
    void salvaecarrega(TForm13& p);
    void invariantes(const char* onde);
    void rodada(TForm46& r);
    void renova(TForm13& p);

    // --- the dialogs -------------------------------------------------------
    bool dialogo(Form& f);
    void escalacao(TForm87& e);
    void aovivo(TForm88& v);
    void convocacao(TForm77& d);
    void qualquer(Form& f, int profundidade);
    void timers(Form& f);
    int caixa(const testkit::Box& b);

    const OpcoesAutoplay& o_;
    Gerador rng_;
    FILE* log_ = nullptr;
    QString onde_;  // the step under way, for a finding
    long acoes_ = 0, perguntas_ = 0, dias_ = 0;
    std::map<QString, long> porpergunta_, portela_;
    std::set<QString> olhadas_;
    int profundidade_ = 0;
    int ultimodia_ = -1, ultimatemporada_ = -1;
    std::vector<std::pair<int, int>> pontosperdidos_;
    // The day (and season) of the last load: the marks saved with it stay
    // until that day's close.
    int diacarregado_ = -1, temporadacarregada_ = -1;
    int salvos_ = 0, carregados_ = 0, demissoes_ = 0;
    std::string achado_;      // the first finding inside a dialog
    bool renovando_ = false;  // the contract dialogs renew for two years
    bool passeio_ = false;    // on a side road: its screens are the person's
    QString acarregar_;       // the saved career the load screen loads
    bool salvou_ = false;     // saved at this turn of the main screen
};

// ---------------------------------------------------------------- the hand --

void Autoplay::anota(const QString& s) {
    onde_ = s;
    if (log_) {
        std::fprintf(log_, "%ld %s\n", acoes_, qPrintable(s));
        std::fflush(log_);
    }
}

void Autoplay::confere(const QString& passo) {
    auto& falhas = testkit::stepFailures();
    if (!falhas.empty()) {
        const QString f = falhas.front();
        falhas.clear();
        throw Achado((passo + ": " + f).toStdString());
    }
    auto& erros = testkit::errorsThroughQt();
    if (!erros.empty()) {
        const QString f = erros.front();
        erros.clear();
        throw Achado((passo + ": an error reached Qt: " + f).toStdString());
    }
}

void Autoplay::clica(QWidget* w, const QString& oque) {
    ++acoes_;
    anota("click " + oque);
    testkit::click(w);
    processMessages();
}

void Autoplay::clica(QWidget* w, QPoint p, const QString& oque) {
    ++acoes_;
    anota("click " + oque);
    testkit::click(w, p);
    processMessages();
}

void Autoplay::tecla(QWidget* w, int key, Qt::KeyboardModifiers m, const QString& oque) {
    ++acoes_;
    anota("key " + oque);
    testkit::key(w, key, m);
    processMessages();
}

// A key of a screen's own that a person presses as it comes (the
// developer's chords aside).
bool simples(const Form::FormKey& k) {
    return k.mods == Qt::NoModifier || k.mods == Form::anyModifiers;
}

// The name of a key as the log writes it.
QString nometecla(const Form::FormKey& k) {
    QString n = QKeySequence(k.key).toString();
    if (k.mods != Form::anyModifiers && (k.mods & Qt::ControlModifier)) n = "Ctrl+" + n;
    if (k.mods != Form::anyModifiers && (k.mods & Qt::ShiftModifier)) n = "Shift+" + n;
    return n;
}

bool Autoplay::teclapropria(Form& f, const std::function<bool(const Form::FormKey&)>& vale) {
    std::vector<Form::FormKey> teclas;
    for (const Form::FormKey& k : f.keys())
        if (vale(k)) teclas.push_back(k);
    if (teclas.empty()) return false;
    const Form::FormKey k = teclas[size_t(sorteia(int(teclas.size())))];
    const Qt::KeyboardModifiers m = k.mods == Form::anyModifiers ? Qt::NoModifier : k.mods;
    tecla(&f, k.key, m, nometecla(k) + " on " + classe(f));
    return true;
}

void Autoplay::escalheio(Form& f) {
    if (f.keyPreview || f.swallowKeys) return;
    for (const Form::FormKey& k : f.keys())
        if (k.key == Qt::Key_Escape) return;
    QPointer<Form> g(&f);
    const size_t dialogos = testkit::modalsShown().size();
    tecla(&f, Qt::Key_Escape, Qt::NoModifier, "Esc (not its key) on " + classe(f));
    if (!aberta(g)) throw Achado("Esc closes a dialog that does not answer it");
    if (testkit::modalsShown().size() != dialogos)
        throw Achado("Esc opens a dialog over one that does not answer it");
}

void Autoplay::escolhe(QComboBox* c, int i, const QString& oque) {
    ++acoes_;
    anota(QString("choose %1 of %2").arg(i).arg(oque));
    testkit::choose(c, i);
    processMessages();
}

void Autoplay::linha(TGxGrid* g, int r, const QString& oque) {
    ++acoes_;
    anota(QString("row %1 of %2").arg(r).arg(oque));
    testkit::clickRow(g, r);
    processMessages();
}

void Autoplay::arrasta(QWidget* de, QPoint a, QWidget* para, QPoint b, const QString& oque) {
    ++acoes_;
    anota("drag " + oque);
    testkit::press(de, a);
    testkit::moveTo(de, a + QPoint(20, 0));
    testkit::moveTo(para, b);
    testkit::release(para, b);
    processMessages();
}

// The first view of every screen is checked as a person sees it.
void Autoplay::olha(QWidget* f) {
    const QString c = classe(*f);
    if (!olhadas_.insert(c).second) return;
    processMessages();
    testkit::checkScreen(f);
    if (!testkit::screenProblems().empty())
        throw Achado("layout of " + c.toStdString() + ": " +
                     testkit::screenProblems().front().toStdString());
}

void Autoplay::falha(const std::string& o_que) {
    std::fprintf(stderr, "varzelan-autoplay: %s\n  at action %ld: %s\n  season %d, day %d\n",
                 o_que.c_str(), acoes_, qPrintable(onde_), int(mundo().geral.temporada),
                 int(mundo().geral.dia));
    if (log_) std::fprintf(log_, "FINDING: %s\n", o_que.c_str());
    if (o_.saida.isEmpty()) return;
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<Form*>(w))
            testkit::saveScreenshot(
                w, QString("%1/failure-%2-%3.png").arg(o_.saida).arg(++n).arg(classe(*w)));
}

// ----------------------------------------------------------------- the road --

void Autoplay::novojogo() {
    auto* menu = new TForm1();
    Application::instance()->setMainForm(menu);
    mundo().rng.randseed = o_.semente;
    menu->showForm();
    olha(menu);
    clica(menu->botao(1), "Novo Jogo");
    auto* conf = visivel<TForm9>();
    if (!conf) throw Achado("the set-up screen does not open");
    olha(conf);
    if (o_.todos) {
        clica(conf->VzGlowButton1, "Sel. todas");
    } else {
        // The starting country's league alone.
        const ConfiguracaoNovoJogo& c = conf->novo().c;
        for (size_t i = 0; i < c.lista.size(); ++i)
            if (c.lista[i].pais == c.paisinicial && !c.lista[i].marcado) {
                ++acoes_;
                anota("tick the starting country");
                testkit::clickCell(conf->list1, conf->list1->ColumnByName("marcado")->GetIndex(),
                                   int(i));
            }
    }
    escolhe(conf->ComboBox1, o_.formato == 4 ? 0 : 1, "league format");
    escolhe(conf->ComboBox2, o_.humanos - 1, "human managers");
    if (o_.estados != conf->novo().c.estadual) {
        if (!conf->ckestadual->isVisible()) throw Achado("no state championships to tick");
        clica(conf->ckestadual, "ckestadual");
    }
    clica(conf->GradButton2, "Iniciar jogo");
    confere("set-up");

    // Each human picks a club: his name, a club of a list.
    bool construiu = false;
    testkit::expectModal([&](Form& f) {
        if (auto* c = qobject_cast<TForm12*>(&f)) {
            testkit::fireTimer(*c->Timer1);
            construiu = true;
        }
    });
    for (int h = 1; h <= o_.humanos && !construiu; ++h) {
        processMessages();
        TelaEscolhaClube* e = visivel<TForm56>();
        if (!e) e = visivel<TForm11>();
        if (!e) throw Achado("the club choice does not open for human " + std::to_string(h));
        olha(e);
        testkit::fill(e->edtnome, QString::fromUtf8("Técnico %1").arg(h));
        ++acoes_;
        for (int tentativa = 0; tentativa < 50 && !e->btescolher->isEnabled(); ++tentativa) {
            if (auto* v = qobject_cast<TForm56*>(e)) {
                const int lista = 1 + sorteia(o_.formato == 4 ? 4 : 2);
                TVzComboBox* c = v->combod[size_t(lista)];
                if (!c || !c->isVisible() || c->count() < 2) continue;
                escolhe(c, 1 + sorteia(c->count() - 1), "club list");
            } else if (auto* d = qobject_cast<TForm11*>(e)) {
                std::vector<TMarkupRadioButton*> livres;
                for (auto& l : d->radios)
                    for (TMarkupRadioButton* r : l)
                        if (r && r->isVisible() && r->isEnabled()) livres.push_back(r);
                if (livres.empty()) break;
                clica(livres[size_t(sorteia(int(livres.size())))], "club");
            }
        }
        if (!e->btescolher->isEnabled()) throw Achado("no club can be chosen");
        int antes = int(testkit::messageBoxes().size());
        clica(e->btescolher, "Escolher");
        // A club another human took: another one, until a press is taken
        // (no new message); the turn then goes to the next human.
        for (int k = 0; k < 20 && int(testkit::messageBoxes().size()) > antes && !construiu; ++k) {
            if (auto* v = qobject_cast<TForm56*>(e)) {
                TVzComboBox* c = v->combod[1];
                escolhe(c, 1 + sorteia(c->count() - 1), "club list");
            }
            antes = int(testkit::messageBoxes().size());
            clica(e->btescolher, "Escolher");
        }
        confere("club choice");
    }
    if (!construiu) throw Achado("the builder's window never showed");
}

void Autoplay::carrega(const QString& arquivo) {
    TForm1* menu = qobject_cast<TForm1*>(Application::instance()->mainForm());
    if (!menu) {
        menu = new TForm1();
        Application::instance()->setMainForm(menu);
    }
    mostramenu();
    acarregar_ = arquivo;
    clica(menu->botao(2), "Carregar Jogo");
    const bool carregou = acarregar_.isEmpty();
    acarregar_.clear();
    confere("load");
    if (!carregou) throw Achado("the load screen does not load " + arquivo.toStdString());
    ++carregados_;
    diacarregado_ = mundo().geral.dia;
    temporadacarregada_ = mundo().geral.temporada;
}

void Autoplay::invariantes(const char* onde) {
    const World& w = mundo();
    if (w.geral.temporada != ultimatemporada_) pontosperdidos_.clear();
    ultimatemporada_ = w.geral.temporada;
    const bool carregado =
        carregados_ > 0 && w.geral.temporada == temporadacarregada_ && w.geral.dia == diacarregado_;
    const auto erros =
        vzt::invariantes(w, pontosperdidos_, std::string_view(onde) == "season summary", carregado);
    if (!erros.empty())
        throw Achado(std::string("career invariant broken (") + onde + "): " + erros.front());
}

void Autoplay::salvaecarrega(TForm13& p) {
    // F2 asks for a name the first time only (the dialog's handler gives it).
    const size_t caixas = testkit::messageBoxes().size();
    tecla(&p, Qt::Key_F2, Qt::NoModifier, "F2");
    confere("save");
    const QString nome = QString::fromStdString(mundo().geral.nomesave.utf8());
    const QString arquivo = nome.endsWith(".s11") ? nome : nome + ".s11";
    if (nome.isEmpty() || !QFileInfo::exists(QString::fromStdString(pastasav()) + "/" + arquivo))
        throw Achado("F2 saved nothing");
    for (size_t k = caixas; k < testkit::messageBoxes().size(); ++k)
        if (testkit::messageBoxes()[k].text.startsWith(QString::fromUtf8(kMsgErroSalvar)))
            throw Achado("F2 did not save: " + testkit::messageBoxes()[k].text.toStdString());
    // A save counts only when its file loads back.
    {
        auto prova = std::make_unique<World>();
        const ResultadoCarga r = carregajogo(*prova, pastasav(), arquivo.toStdString());
        if (r.resultado != Carregou::carregado)
            throw Achado("the file F2 saved does not load back: " + mensagemcarga(r));
    }
    ++salvos_;
    if (!chance(2)) return;
    // Back to the menu, as a new run of the program shows it, and the
    // career loaded back.
    anota("leave to the menu");
    p.closeForm();
    processMessages();
    carrega(arquivo);
}

// A screen of the main screen's menus, icons and keys, opened, used a little
// (the dialog handler's random presses) and closed.
void Autoplay::passeio(TForm13& p) {
    struct Caminho {
        const char* nome;
        std::function<void()> abre;
    };
    auto icone = [&](int x, int y, const char* oque) {
        Image* barra = p.nova_barra;
        clica(barra, QPoint(x * barra->width() / 800, y * barra->height() / 66), oque);
    };
    auto menu = [&](int x, int y, PopupMenu* m, const char* oque) {
        icone(x, y, oque);
        if (!m->isVisible()) throw Achado(std::string("the menu of ") + oque + " does not open");
        std::vector<QAction*> itens;
        for (QAction* a : m->actions()) {
            const QString t = a->text();
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
            // Leaving the program and resigning are roads of their own.
            if (t.startsWith("Sair") || t.startsWith("Se demitir") || t.startsWith("Salvar"))
                continue;
            itens.push_back(a);
        }
        if (itens.empty()) {
            m->hide();
            return;
        }
        const QString t = itens[size_t(sorteia(int(itens.size())))]->text().section('\t', 0, 0);
        ++acoes_;
        anota("menu item " + t);
        testkit::choose(m, t);
        processMessages();
    };
    std::vector<Caminho> caminhos = {
        {"Jogo", [&] { menu(128, 27, p.menujogo, "Jogo"); }},
        {"Jogos", [&] { menu(181, 27, p.menujogos, "Jogos"); }},
        {"Finanças", [&] { menu(242, 25, p.menufinancas, "Finanças"); }},
        {"Classificação", [&] { icone(295, 24, "Classificação"); }},
        {"Estádio", [&] { icone(362, 24, "Estádio"); }},
        {"Times", [&] { icone(439, 20, "Ver todos os times"); }},
        {"Procurar", [&] { icone(506, 20, "Procurar jogador"); }},
        {"Técnicos", [&] { menu(562, 20, p.menutecnicos, "Técnicos"); }},
        {"Campeões", [&] { icone(610, 20, "Campeões"); }},
        {"Artilheiros", [&] { icone(651, 20, "Artilheiros"); }},
        {"Rankings", [&] { menu(700, 20, p.menurankings, "Rankings"); }},
        {"squad",
         [&] {
             if (p.gridview1->GetRowCount() < 1) return;
             const int r = sorteia(p.gridview1->GetRowCount());
             linha(p.gridview1, r, "squad");
             ++acoes_;
             anota("squad menu");
             testkit::click(p.gridview1, testkit::cellPoint(p.gridview1, 1, r), Qt::RightButton);
             processMessages();
             if (!p.menuelenco->isVisible()) return;
             std::vector<QString> itens;
             for (QAction* a : p.menuelenco->actions())
                 if (!a->isSeparator() && a->isEnabled() && a->isVisible())
                     itens.push_back(a->text().section('\t', 0, 0));
             if (itens.empty()) {
                 p.menuelenco->hide();
                 return;
             }
             const QString t = itens[size_t(sorteia(int(itens.size())))];
             anota("squad menu item " + t);
             testkit::choose(p.menuelenco, t);
             processMessages();
         }},
    };
    // The screen's keys, each a road, as it declares them (F2, the save, has
    // a road of its own).
    for (const Form::FormKey& k : p.keys())
        if (k.key != Qt::Key_F2)
            caminhos.push_back({"a key", [&p, this, k] {
                                    const Qt::KeyboardModifiers m =
                                        k.mods == Form::anyModifiers ? Qt::NoModifier : k.mods;
                                    tecla(&p, k.key, m, nometecla(k));
                                }});
    QPointer<TForm13> g(&p);
    const Caminho& c = caminhos[size_t(sorteia(int(caminhos.size())))];
    struct Flag {
        bool& f;
        explicit Flag(bool& x) : f(x) { f = true; }
        ~Flag() { f = false; }
    } flag(passeio_);
    c.abre();
    confere(QString("side road ") + c.nome);
    // A menu left open (nothing in it to choose) is closed as a person does.
    if (g)
        for (QMenu* m : g->findChildren<QMenu*>())
            if (m->isVisible()) m->hide();
}

void Autoplay::principal(TForm13& p) {
    // The main screen may be freed by any step (a resignation, a load).
    QPointer<TForm13> g(&p);
    auto segue = [&] { return g && visivel<TForm13>() == g.data(); };
    olha(&p);
    if (p.Timer1->enabled()) testkit::fireTimer(*p.Timer1);  // the pre-round events
    confere("pre-round events");
    if (!segue()) return;  // a dismissal or a job taken moved on
    // At every human's turn, a loaded career's first one too.
    invariantes("main screen");
    for (int k = 0; chance(o_.telas) && k < 3 && segue(); ++k) passeio(*g);
    if (!segue()) return;
    // A save (and a load back) is a side road: the day is played on, from
    // this screen or from the one the load opened, which saves no more.
    if (!salvou_ && chance(o_.salvar)) {
        salvou_ = true;
        salvaecarrega(*g);
        if (!segue()) return;
    }
    if (chance(o_.demissao)) {
        ++demissoes_;
        Image* barra = g->nova_barra;
        clica(barra, QPoint(128 * barra->width() / 800, 27 * barra->height() / 66), "Jogo");
        PopupMenu* m = g->menujogo;
        bool pode = false;
        for (QAction* a : m->actions())
            pode = pode || (a->text().startsWith("Se demitir") && a->isEnabled());
        if (pode && m->isVisible()) {
            ++acoes_;
            anota("menu item Se demitir");
            testkit::choose(m, "Se demitir");
            processMessages();
        } else if (m->isVisible()) {
            m->hide();
        }
        confere("resignation");
        if (!segue()) return;
    }
    // Expired contracts renewed, so the squad keeps eleven players.
    renova(*g);
    confere("contracts");
    if (!segue() || !g->btjogar->isVisible() || !g->btjogar->isEnabled()) return;
    salvou_ = false;
    clica(g->btjogar, "Jogar");
}

// Every player of the squad whose contract has expired is offered his salary
// for two years (his counter-demand accepted), through the contract dialog.
void Autoplay::renova(TForm13& p) {
    World& w = mundo();
    const double hoje = w.calendario[std::clamp(w.geral.dia, 1, 366)].data;
    struct Flag {
        bool& f;
        explicit Flag(bool& x) : f(x) { f = true; }
        ~Flag() { f = false; }
    } flag(renovando_);
    QPointer<TForm13> g(&p);
    for (int r = 0; g && r < p.gridview1->GetRowCount(); ++r) {
        QString id;
        p.gridview1->GetCellString(0, r, id);
        const int j = id.toInt();
        if (!w.jogadorValido(j) || w.jogadores[size_t(j)].contratoate >= hoje) continue;
        linha(p.gridview1, r, "squad (expired contract)");
        if (!p.contrato->isEnabled()) continue;  // on loan here
        clica(p.contrato, "Propor contrato");
    }
}

void Autoplay::rodada(TForm46& r) {
    // Sometimes a person opens a match by a click on its score.
    if (r.ralt1->enabled() && chance(400)) {
        std::vector<QWidget*> placares;
        for (QWidget* l : r.findChildren<QWidget*>())
            if (l->objectName().startsWith("labp1") && l->isVisible() &&
                testkit::unreachable(l, l->rect().center()).isEmpty())
                placares.push_back(l);
        if (!placares.empty()) {
            clica(placares[size_t(sorteia(int(placares.size())))], "a score");
            confere("live match opened by its score");
            return;
        }
    }
    // Now and then one of the screen's keys: a speed, or Enter and Space,
    // which open a human side's match.
    if (r.ralt1->enabled() && chance(300) && teclapropria(r, simples)) {
        confere("a key of the round screen");
        return;
    }
    if (r.ralt1->enabled()) {
        ++acoes_;
        testkit::fireTimer(*r.ralt1);
        confere("round clock");
    }
}

void Autoplay::dia() {
    processMessages();
    const World& w = mundo();
    if (w.geral.dia != ultimodia_) {
        ultimodia_ = w.geral.dia;
        ++dias_;
    }
    if (auto* r = visivel<TForm67>()) {
        olha(r);
        // "Continuar >>", or its key.
        if (chance(2))
            tecla(r, Qt::Key_Return, Qt::NoModifier, "Enter (report)");
        else
            clica(r->bt3, "Continuar (report)");
        confere("day's report");
        return;
    }
    if (auto* r = visivel<TForm46>()) {
        olha(r);
        if (r->ralt1->enabled()) {
            rodada(*r);
            return;
        }
    }
    if (passaleilaodia()) {
        ++acoes_;
        confere("auction");
        return;
    }
    if (auto* s = visivel<TForm26>()) {
        olha(s);
        invariantes("season summary");
        if (chance(2))
            tecla(s, Qt::Key_Return, Qt::NoModifier, "Enter (season summary)");
        else
            clica(s->bt3, "Continuar (season summary)");
        confere("season summary");
        return;
    }
    if (TForm75* t = TForm75::atual(); t && t->isVisible()) {
        olha(t);
        // Now and then the options by F3, the screen's key (F2, the save,
        // has its road on the main screen).
        if (chance(o_.telas * 2)) {
            tecla(t, Qt::Key_F3, Qt::NoModifier, "F3 (tournament)");
            confere("options from the tournament");
            return;
        }
        clica(t->btjogar, "Jogar (tournament)");
        confere("tournament day");
        return;
    }
    if (auto* p = visivel<TForm13>()) {
        principal(*p);
        return;
    }
    if (visivel<TForm46>()) return;  // between two clocks of the round screen
    if (visivel<TForm1>()) throw Achado("back at the main menu");
    throw Achado("no screen of the game shows");
}

// ------------------------------------------------------------- the dialogs --

int Autoplay::caixa(const testkit::Box& b) {
    if (!passeio_ && !renovando_) {
        ++perguntas_;
        ++porpergunta_["message box: " + b.text.left(40)];
    }
    std::vector<int> r;
    switch (b.flags & 0xF) {
    case MB_OKCANCEL: r = {mrOk, mrCancel}; break;
    case MB_ABORTRETRYIGNORE: r = {mrAbort, mrRetry, mrIgnore}; break;
    case MB_YESNOCANCEL: r = {mrYes, mrNo, mrCancel}; break;
    case MB_YESNO: r = {mrYes, mrNo}; break;
    case MB_RETRYCANCEL: r = {mrRetry, mrCancel}; break;
    default: r = {mrOk}; break;
    }
    ++acoes_;
    anota("message box " + b.text.left(60));
    return r[size_t(sorteia(int(r.size())))];
}

// Fires the dialog's timers, one enabled timer at a time, until it closes.
void Autoplay::timers(Form& f) {
    QPointer<Form> g(&f);
    for (int i = 0; i < 400 && aberta(g); ++i) {
        Timer* proximo = nullptr;
        for (Timer* tm : f.findChildren<Timer*>())
            if (tm->enabled()) {
                proximo = tm;
                break;
            }
        if (!proximo) break;
        testkit::fireTimer(*proximo);
    }
}

void Autoplay::escalacao(TForm87& e) {
    QPointer<TForm87> g(&e);
    if (chance(4)) escolhe(e.combtat, sorteia(e.combtat->count()), "formation");
    if (chance(4)) {
        std::vector<int> livres;
        for (size_t i = 0; i < e.escalacao().lista.size(); ++i)
            if (e.escalacao().lista[i].estado == kLivre) livres.push_back(int(i));
        if (!livres.empty()) {
            const int r = livres[size_t(sorteia(int(livres.size())))];
            const int vaga = 1 + sorteia(11);
            const QPoint em = testkit::cellPoint(e.gridview1, 2, r);
            arrasta(e.gridview1, em, e.camisa[size_t(vaga)],
                    e.camisa[size_t(vaga)]->rect().center(), "a player onto a shirt");
        }
    }
    // "Jogar >>" by a click, or now and then by the focus keys: Tab until
    // the button holds the focus, and Space on it.
    if (chance(4)) {
        for (int k = 0; k < 80 && aberta(QPointer<Form>(g.data())) && !e.bt_irprojogo->hasFocus();
             ++k) {
            ++acoes_;
            anota("key Tab (lineup)");
            testkit::key(&e, Qt::Key_Tab);
        }
        if (!e.bt_irprojogo->hasFocus()) throw Achado("Tab never reaches \"Jogar >>\"");
        tecla(e.bt_irprojogo, Qt::Key_Space, Qt::NoModifier, "Space on Jogar (lineup)");
    } else {
        clica(e.bt_irprojogo, "Jogar (lineup)");
    }
    // Another formation when that one left a starter's shirt empty.
    for (int f = 0; f < 10 && aberta(QPointer<Form>(g.data())); ++f) {
        if (g->combtat->currentIndex() != f) escolhe(g->combtat, f, "formation");
        clica(g->bt_irprojogo, "Jogar (lineup)");
    }
    if (aberta(QPointer<Form>(g.data()))) {
        int livres = 0;
        for (const linhaelenco_& l : g->escalacao().lista) livres += l.estado <= 2;
        throw Achado("no lineup of eleven for club " + std::to_string(g->escalacao().time) +
                     (g->escalacao().selecao ? " (national team)" : "") + ": " +
                     std::to_string(livres) + " of " + std::to_string(g->escalacao().lista.size()) +
                     " players can play");
    }
}

void Autoplay::aovivo(TForm88& v) {
    const World& w = mundo();
    // Substitutions at half time: a bench shirt onto a starter's.
    if (w.rodadaatual->intervaloativo && chance(2)) {
        for (int k = 0, n = 1 + sorteia(2); k < n; ++k) {
            const int de = 12 + sorteia(7), para = 2 + sorteia(10);
            QWidget* a = v.camisa[size_t(de)];
            QWidget* b = v.camisa[size_t(para)];
            if (!a || !b || !a->isVisible() || !b->isVisible()) continue;
            ++acoes_;
            anota(QString("substitution %1 for %2").arg(de).arg(para));
            testkit::press(a, a->rect().center());
            testkit::moveTo(b, b->rect().center());
            testkit::release(b, b->rect().center());
            processMessages();
        }
    }
    // "Voltar ao jogo >>", or one of its keys (Enter, Space, Esc).
    if (chance(2) && teclapropria(v, simples)) return;
    clica(v.bt_irprojogo, "Voltar ao jogo");
}

void Autoplay::convocacao(TForm77& d) {
    auto convoca = [&](int posicao, bool goleiros, int quantos) {
        escolhe(d.cbposicao, posicao, "position");
        clica(d.GradButton3, "Procurar");
        for (int r = 0; r < d.gfind->GetRowCount(); ++r) {
            const Convocacao& c = d.convocacao();
            if ((goleiros ? c.goleiros : c.linha) >= quantos) break;
            QString id;
            d.gfind->GetCellString(d.gfind->ColumnByName("gxid")->GetIndex(), r, id);
            const int j = id.toInt();
            if (!mundo().jogadorValido(j) ||
                (mundo().jogadores[size_t(j)].posicao == 0) != goleiros)
                continue;
            linha(d.gfind, r, "players found");
            if (d.GradButton1->isEnabled()) clica(d.GradButton1, "Convocar");
        }
    };
    convoca(0, true, kMaxGoleiros);
    convoca(5, false, kMaxLinha);
    if (!d.bt2->isEnabled()) throw Achado("the call-up found no squad to commit");
    clica(d.bt2, "Continuar (call-up)");
}

// Any other dialog: Esc pressed when it is not the dialog's (nothing may
// change), a few seeded random presses of its own controls (its buttons,
// rows, lists, boxes) and keys, then its buttons, or one of its keys, until
// it closes.
void Autoplay::qualquer(Form& f, int profundidade) {
    QPointer<Form> g(&f);
    const QString c = classe(f);
    if (chance(3)) escalheio(f);
    auto botoes = [&] {
        std::vector<QWidget*> b;
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&f) || !w->isEnabled() || w->window() != &f) continue;
            // Buttons, and labels and pictures that answer a click (the "X").
            auto* e = dynamic_cast<EventSink*>(w);
            if (dynamic_cast<TGradButton*>(w) || dynamic_cast<TVzCustomGlowButton*>(w) ||
                dynamic_cast<Button*>(w) ||
                (e && e->onClick && !dynamic_cast<TMarkupButtonBase*>(w))) {
                // A person presses what shows on top at its middle.
                if (testkit::unreachable(w, w->rect().center()).isEmpty()) b.push_back(w);
            }
        }
        return b;
    };
    // One use: a row, a list, a box, a radio or a button, at random.
    auto usa = [&](bool combotoes) {
        std::vector<QWidget*> alvos;
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&f) || !w->isEnabled() || w->window() != &f) continue;
            if (dynamic_cast<TGxGrid*>(w) || dynamic_cast<QComboBox*>(w) ||
                dynamic_cast<TCustomMarkupCheckBox*>(w) || dynamic_cast<TMarkupRadioButton*>(w) ||
                dynamic_cast<QLineEdit*>(w)) {
                if (dynamic_cast<TGxGrid*>(w) ||
                    testkit::unreachable(w, w->rect().center()).isEmpty())
                    alvos.push_back(w);
            }
        }
        if (combotoes)
            for (QWidget* b : botoes()) alvos.push_back(b);
        // Now and then one of its own keys.
        if (combotoes && chance(4) && teclapropria(f, simples)) {
            timers(f);
            return true;
        }
        if (alvos.empty()) return false;
        QWidget* a = alvos[size_t(sorteia(int(alvos.size())))];
        const QString nome = c + "." + a->objectName();
        if (auto* grid = dynamic_cast<TGxGrid*>(a)) {
            if (grid->GetRowCount() > 0) linha(grid, sorteia(grid->GetRowCount()), nome);
        } else if (auto* cb = dynamic_cast<QComboBox*>(a)) {
            if (cb->count() > 0) escolhe(cb, sorteia(cb->count()), nome);
        } else if (auto* e = dynamic_cast<QLineEdit*>(a)) {
            ++acoes_;
            anota("fill " + nome);
            testkit::fill(e, QString::number(1 + sorteia(5000)));
        } else {
            clica(a, nome);
        }
        timers(f);
        return true;
    };
    // Used a little (deeper dialogs only close).
    const int usos = profundidade > 2 ? 0 : sorteia(4);
    for (int k = 0; k < usos && aberta(g); ++k)
        if (!usa(true)) break;
    // Then its buttons, chosen at random, until it closes; with no button
    // enabled, something else first (a choice that enables one).
    for (int k = 0; k < 24 && aberta(g); ++k) {
        const std::vector<QWidget*> b = botoes();
        if (b.empty() || (k >= 12 && chance(2))) {
            if (!usa(false) && b.empty()) break;
            continue;
        }
        // A key of its own now and then in place of a button.
        if (chance(6) && teclapropria(f, simples)) {
            timers(f);
            continue;
        }
        QWidget* a = b[size_t(sorteia(int(b.size())))];
        clica(a, c + "." + a->objectName());
        timers(f);
    }
    // Its way out, when it has one that says so.
    for (QWidget* b : aberta(g) ? botoes() : std::vector<QWidget*>{}) {
        const QString n = b->objectName().toLower();
        QString texto;
        if (auto* l = dynamic_cast<QLabel*>(b)) texto = l->text();
        if (auto* l = dynamic_cast<TGradButton*>(b)) texto = l->caption();
        if (auto* l = dynamic_cast<TVzCustomGlowButton*>(b)) texto = l->caption();
        if (auto* l = dynamic_cast<QAbstractButton*>(b)) texto = l->text();
        texto = texto.trimmed().toLower();
        if (n.contains("fechar") || n.contains("sair") || n.contains("voltar") ||
            n.contains("cancel") || n.contains("close") || texto == "x" || texto == "fechar" ||
            texto == "ok" || texto.startsWith("voltar") || texto == "cancelar") {
            clica(b, c + "." + b->objectName());
            timers(f);
            break;
        }
    }
    // Still open: a person waits for what the dialog shows on its own (an
    // auction's result, which its timer closes), then tries its own keys,
    // one by one, the way out of a dialog whose description closes it by a
    // key.
    if (aberta(g)) timers(f);
    std::vector<Form::FormKey> teclas;
    for (const Form::FormKey& k : aberta(g) ? f.keys() : std::vector<Form::FormKey>{})
        if (simples(k)) teclas.push_back(k);
    for (size_t i = 0; i < teclas.size() && aberta(g); ++i) {
        const Form::FormKey k = teclas[i];
        tecla(&f, k.key, Qt::NoModifier, nometecla(k) + " on " + c);
        timers(f);
    }
    if (aberta(g)) throw Achado("a dialog it cannot leave: " + c.toStdString());
}

bool Autoplay::dialogo(Form& f) {
    const QString c = classe(f);
    // A question is what the career asks; the screens the person opened
    // (the road's, a side road's, the contracts renewed) are not.
    static const std::set<QString> estrada = {"TForm87", "TForm88", "TForm40", "TForm21",
                                              "TForm12"};
    if (!passeio_ && !renovando_ && !estrada.count(c)) {
        ++perguntas_;
        ++porpergunta_[c];
    }
    QPointer<Form> g(&f);
    struct Nivel {
        int& p;
        explicit Nivel(int& x) : p(x) { ++p; }
        ~Nivel() { --p; }
    } nivel(profundidade_);
    try {
        olha(&f);
        // The death of a player of a human club costs his club five points.
        if (c == "TForm72") pontosperdidos_.push_back({mundo().geral.timeatual, 5});
        if (auto* d = qobject_cast<TForm24*>(&f); d && renovando_) {
            if (d->combom->currentIndex() != kDoisAnos) escolhe(d->combom, kDoisAnos, "years");
            clica(d->CHButton1, "Propor (contract)");
            if (aberta(g)) clica(d->bt3, "Cancelar (contract)");  // over the limit
        } else if (auto* d = qobject_cast<TForm25*>(&f); d && renovando_) {
            clica(d->button1, "Aceitar (counter-demand)");
        } else if (auto* d = qobject_cast<TForm40*>(&f)) {
            testkit::fill(d->edtnome, QString("autoplay%1").arg(o_.semente));
            ++acoes_;
            clica(d->btsalvar, "Salvar");
        } else if (auto* d = qobject_cast<TForm21*>(&f); d && !acarregar_.isEmpty()) {
            for (int r = 0; r < d->grid1->GetRowCount(); ++r) {
                QString nome;
                d->grid1->GetCellString(0, r, nome);
                if (nome == acarregar_) linha(d->grid1, r, "saved careers");
            }
            clica(d->btcarregar, "Carregar");
            acarregar_.clear();
        } else if (auto* e = qobject_cast<TForm87*>(&f)) {
            escalacao(*e);
        } else if (auto* v = qobject_cast<TForm88*>(&f)) {
            aovivo(*v);
        } else if (auto* d = qobject_cast<TForm53*>(&f)) {
            // "Substituir" waits for a row; "Fechar" when nobody can come on.
            if (d->ListView1->GetRowCount() > 0)
                linha(d->ListView1, sorteia(d->ListView1->GetRowCount()), "replacements");
            clica(d->bt1, "OK (injury)");
        } else if (auto* d = qobject_cast<TForm34*>(&f)) {
            if (d->bt1->isVisible()) {
                if (d->ListView1->GetRowCount() > 0)
                    linha(d->ListView1, sorteia(d->ListView1->GetRowCount()), "takers");
                clica(d->bt1, "Bater (penalty)");
            } else {
                timers(*d);
            }
        } else if (auto* d = qobject_cast<TForm54*>(&f)) {
            timers(*d);
        } else if (auto* d = qobject_cast<TForm37*>(&f)) {
            clica(d->bt1, "shoot-out takers");
            clica(d->btp, "shoot-out order");
        } else if (auto* d = qobject_cast<TForm38*>(&f)) {
            timers(*d);
        } else if (auto* d = qobject_cast<TForm77*>(&f)) {
            convocacao(*d);
        } else if (c == "TVzSmoothMessageDialogForm") {
            // The game's message box, drawn whole: its keys are Enter (its
            // button in hand) and Esc.
            if (chance(2))
                tecla(&f, Qt::Key_Return, Qt::NoModifier, "Enter on the message");
            else
                tecla(&f, Qt::Key_Escape, Qt::NoModifier, "Esc on the message");
        } else if (f.objectName() == "Form30") {
            // The job offers: one of the clubs taken half the time.
            // (The controls have no meta-object of their own: found by their type.)
            std::vector<QWidget*> radios;
            for (QWidget* r : f.findChildren<QWidget*>())
                if (dynamic_cast<TMarkupRadioButton*>(r) && r->isVisibleTo(&f) && r->isEnabled())
                    radios.push_back(r);
            auto* assumir = f.findChild<QWidget*>("btassumir");
            auto* rejeitar = f.findChild<QWidget*>("btrejeitar");
            if (!radios.empty() && assumir && chance(2)) {
                clica(radios[size_t(sorteia(int(radios.size())))], "a job offer");
                clica(assumir, "Assumir");
            } else if (rejeitar) {
                clica(rejeitar, "Rejeitar");
            }
        } else {
            qualquer(f, profundidade_);
        }
        if (aberta(g)) timers(f);
        if (aberta(g)) throw Achado("a dialog it cannot leave: " + c.toStdString());
    } catch (const std::exception& a) {
        // The finding is kept for the road to report; the dialog is left.
        if (achado_.empty()) {
            achado_ = c.toStdString() + ": " + a.what();
            falha(achado_);
        }
        if (aberta(g)) g->setModalResult(mrCancel);
    }
    return true;
}

int Autoplay::run() {
    ContaTelas contador(portela_);
    qApp->installEventFilter(&contador);
    testkit::handleModals([this](Form& f) { return dialogo(f); });
    testkit::chooseMessageBoxAnswers([this](const testkit::Box& b) { return caixa(b); });
    try {
        if (!o_.carregar.empty()) {
            const QString origem = QString::fromStdString(o_.carregar);
            const QString nome = QFileInfo(origem).fileName();
            QFile::remove(QString::fromStdString(pastasav()) + "/" + nome);
            QDir().mkpath(QString::fromStdString(pastasav()));
            if (!QFile::copy(origem, QString::fromStdString(pastasav()) + "/" + nome))
                throw Achado("cannot read " + o_.carregar);
            carrega(nome);
        } else {
            novojogo();
        }
        const int temporada0 = mundo().geral.temporada;
        ultimodia_ = mundo().geral.dia;
        long passos = 0, diaanterior = dias_;
        while (true) {
            if (!achado_.empty()) throw Achado(achado_);
            if (o_.dias > 0 && dias_ >= o_.dias) break;
            if (o_.temporadas > 0 && mundo().geral.temporada - temporada0 >= o_.temporadas) break;
            // A day is some thousands of steps at most (the round's ticks).
            if (dias_ != diaanterior) diaanterior = dias_, passos = 0;
            if (++passos > 200000) throw Achado("the road stalls: no day goes by");
            dia();
        }
        if (!achado_.empty()) throw Achado(achado_);
    } catch (const Achado& a) {
        if (achado_.empty()) falha(a.what());
        return 1;
    } catch (const std::exception& e) {
        if (achado_.empty()) falha(std::string("a step failed: ") + e.what());
        return 1;
    }
    std::printf("careers 1\nseasons %d\nsaves %d\nloads %d\nresignations %d\n",
                mundo().geral.temporada, salvos_, carregados_, demissoes_);
    for (const auto& [k, n] : porpergunta_) std::printf("question %s: %ld\n", qPrintable(k), n);
    for (const auto& [k, n] : portela_) std::printf("screen %s: %ld\n", qPrintable(k), n);
    std::printf("autoplay: %ld days, %ld actions, %ld questions\n", dias_, acoes_, perguntas_);
    return 0;
}

const char* const kUso =
    "usage: varzelan-autoplay [--load FILE] [--humans N] [--states] [--format 2|4]\n"
    "                         [--countries all] [--days N | --seasons N] [--seed S]\n"
    "                         [--out DIR] [--screens N] [--saves N] [--resign N]\n"
    "                         [--screen WxH]\n"
    "  --screens, --saves, --resign: one main screen in N opens a side screen,\n"
    "  saves (and loads back half the time), resigns; 0 never\n"
    "  --screen: the offscreen screen's pixels (1024x768; 640x480 to 4096x4096)\n";

}  // namespace

int main(int argc, char** argv) {
    OpcoesAutoplay o;
    o.dias = 20;
    int largura = 1024, altura = 768;
    auto numero = [&](int& i, long minimo, long maximo, long& v) {
        if (i + 1 >= argc) return false;
        char* fim = nullptr;
        v = std::strtol(argv[++i], &fim, 10);
        return fim && !*fim && v >= minimo && v <= maximo;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        long v = 0;
        if (a == "--load" && i + 1 < argc) {
            // From where the run was started: the run then works in a
            // temporary folder of its own.
            o.carregar =
                QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath().toStdString();
        } else if (a == "--states") {
            o.estados = true;
        } else if (a == "--countries" && i + 1 < argc && std::string(argv[i + 1]) == "all") {
            o.todos = true;
            ++i;
        } else if (a == "--out" && i + 1 < argc) {
            o.saida = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
        } else if (a == "--humans" && numero(i, 1, 6, v)) {
            o.humanos = int(v);
        } else if (a == "--format" && numero(i, 2, 4, v) && (v == 2 || v == 4)) {
            o.formato = int(v);
        } else if (a == "--days" && numero(i, 1, 100000, v)) {
            o.dias = int(v);
            o.temporadas = 0;
        } else if (a == "--seasons" && numero(i, 1, 1000, v)) {
            o.temporadas = int(v);
            o.dias = 0;
        } else if (a == "--screens" && numero(i, 0, 1000000, v)) {
            o.telas = int(v);
        } else if (a == "--saves" && numero(i, 0, 1000000, v)) {
            o.salvar = int(v);
        } else if (a == "--resign" && numero(i, 0, 1000000, v)) {
            o.demissao = int(v);
        } else if (a == "--seed" && numero(i, 0, 0xFFFFFFFFl, v)) {
            o.semente = uint32_t(v);
        } else if (a == "--screen" && i + 1 < argc) {
            char resto = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &largura, &altura, &resto) != 2 ||
                largura < 640 || altura < 480 || largura > 4096 || altura > 4096) {
                std::fprintf(stderr, "%s", kUso);
                return 2;
            }
        } else {
            std::fprintf(stderr, "%s", kUso);
            return 2;
        }
    }
    QTemporaryDir temp;
    if (!temp.isValid()) {
        std::fprintf(stderr, "varzelan-autoplay: no temporary folder\n");
        return 1;
    }
    // Offscreen (the default), a screen of the size asked for, which the
    // game sees as it sees a desktop of that size: its windows are checked
    // against the screen they are shown on. On a desktop, the desktop's own.
    if (const QByteArray p = qgetenv("QT_QPA_PLATFORM"); p.isEmpty() || p == "offscreen") {
        if (!useOffscreenScreen(temp.filePath("screen.json"), largura, altura)) {
            std::fprintf(stderr, "varzelan-autoplay: cannot write the screen's description\n");
            return 1;
        }
    }
    testkit::setActive(true);
    Application app(argc, argv);
    tour::usapastatemporaria(temp.path());
    instalatelas();
    int status = 0;
    {
        Autoplay a(o);
        if (a.semlog()) {
            std::fprintf(stderr, "varzelan-autoplay: cannot write the log into --out %s\n",
                         qPrintable(o.saida));
            return 2;
        }
        status = a.run();
    }
    testkit::handleModals(nullptr);
    testkit::chooseMessageBoxAnswers(nullptr);
    delete Application::instance()->mainForm();
    return status;
}
