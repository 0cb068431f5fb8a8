/*
 * Plays match days without a user and takes pictures on the way. tourjoga and tourresumo install
 * trata as the answer to modal forms, start the day or the new season, and let segue work the
 * visible screens until a main screen or a season summary shows; then they remove the handler.
 * TourPartida keeps the forms seen, the days counted and the last error between calls, while
 * EstadoDia lasts for a single call.
 */
#include "matchday/screens/tour/match_tour.h"

#include <QApplication>
#include <QPointer>
#include <stdexcept>

#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/callup_screen.h"
#include "matchday/screens/day_report_screen.h"
#include "matchday/screens/engine_test_screen.h"
#include "matchday/screens/lineup_screen.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_dialogs.h"
#include "matchday/screens/round_screen.h"
#include "matchday/screens/season_summary_screen.h"
#include "matchday/screens/shootout_screens.h"
#include "matchday/screens/state_finals_screen.h"
#include "platform/app.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLimiteTiques = 200000;  // a day is some thousands of ticks at most

template <class F>
F* visivel() {
    return testkit::shown<F>();
}

// The form's class without the namespace ("TForm88").
QString classe(const Form& f) {
    // Qt gives the qualified name: in "vz::TForm88" the last colon is at index 3, so the text from
    // index 4 on is kept.
    QString c = QString::fromLatin1(f.metaObject()->className());
    const int i = c.lastIndexOf(':');
    return i >= 0 ? c.mid(i + 1) : c;
}

// Fires the dialog's timers, one enabled timer at a time, until it closes.
void corretimers(Form& f, const std::function<void()>& antes = {}) {
    // The children are searched again on each pass, because a handler can stop its timer and start
    // another. The loop ends when the form has a result, when no timer is enabled, or after 200
    // firings. A ten-kick shoot-out takes 21: two per kick and one to close. The callback runs
    // before each firing, while the timer is still pending, which is the moment for a picture.
    for (int i = 0; i < 200 && f.modalResult() == mrNone; ++i) {
        Timer* proximo = nullptr;
        for (Timer* tm : f.findChildren<Timer*>())
            if (tm->enabled()) {
                proximo = tm;
                break;
            }
        if (!proximo) break;
        if (antes) antes();
        testkit::fireTimer(*proximo);
    }
}

// What was already done in this run. It keeps the lineup and half-time pictures to one each even
// if those screens open again, whereas the seen forms in t last across days.
struct EstadoDia {
    bool escalou = false, intervalo = false;
};

// Answers one form by its class and returns true when it dealt with it, false when it left the
// form open. The first picture of most forms depends on primeira, true only when the class was not
// yet in t.vistos. With fotografaoutros false, a form that no branch handles is not photographed.
bool trata(Form& f, TourPartida& t, EstadoDia& dia, bool fotografaoutros = true) {
    const QString c = classe(f);
    const bool primeira = t.vistos.insert(c).second;
    auto foto = [&](Form* alvo, const char* oque) {
        t.foto(alvo, qPrintable(classe(*alvo)), oque);
    };
    if (auto* e = qobject_cast<TForm87*>(&f)) {
        const bool fotos = t.fotosdodia && !dia.escalou;
        dia.escalou = true;
        if (fotos) foto(e, "lineup");
        testkit::choose(e->combtat, 3);  // "4-4-2"
        if (fotos) foto(e, "lineup-442");
        if (fotos) {
            // The engine test form behind its key: the quick model's table
            // and a run of the whole engine on the day's rows, when there
            // are two; closed, it leaves the career as it was.
            testkit::expectModal([&](Form& m) {
                auto* teste = qobject_cast<Tform89*>(&m);
                if (!teste) return;
                testkit::click(teste->Button[9]);
                if (teste->combo1->count() >= 2) {
                    testkit::click(teste->CheckBox1);
                    testkit::click(teste->Button[6]);
                }
                foto(teste, "enginetest");
                testkit::click(teste->btfechar);
            });
            // Pressed after expectModal, because the key opens the test form modally and the
            // callback must already be waiting to work it and close it.
            testkit::key(e, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        }
        // The click can close and destroy the form. The QPointer turns null when that happens, so
        // the checks below do not touch a dead object.
        QPointer<TForm87> aberta(e);
        testkit::click(e->bt_irprojogo);
        // Another formation when that one left a starter's shirt empty.
        for (int f = 0; f < 10 && aberta && aberta->isVisible(); ++f) {
            // Tries the formations 0 to 9 in turn, choosing only when the index differs from the
            // current one. The loop's f is the formation and hides the form of the same name.
            if (aberta->combtat->currentIndex() != f) testkit::choose(aberta->combtat, f);
            testkit::click(aberta->bt_irprojogo);
        }
        // Still open means that no formation was accepted. The error counts the players whose
        // estado is 2 or less, so states 0, 2 and 3 count as two, and the back button leaves the
        // screen.
        if (aberta && aberta->isVisible()) {
            int livres = 0;
            for (const linhaelenco_& l : aberta->escalacao().lista) livres += l.estado <= 2;
            t.erro = "no lineup of eleven for club " + std::to_string(aberta->escalacao().time) +
                     (aberta->escalacao().selecao ? " (national team)" : "") + ": " +
                     std::to_string(livres) + " of " +
                     std::to_string(aberta->escalacao().lista.size()) + " players can play";
            testkit::click(aberta->bt_voltar);
        }
        return true;
    }
    if (auto* v = qobject_cast<TForm88*>(&f)) {
        const World& w = mundo();
        // Half-time is photographed once per run, with the round screen too if it is visible. If
        // the first live screen seen is already at half-time, "live" is not taken later, because
        // primeira has been used up.
        if (w.rodadaatual->intervaloativo && t.fotosdodia && !dia.intervalo) {
            dia.intervalo = true;
            if (auto* r = visivel<TForm46>()) foto(r, "halftime");
            foto(v, "live-halftime");
        } else if (primeira) {
            foto(v, "live");
        }
        testkit::click(v->bt_irprojogo);
        return true;
    }
    if (auto* d = qobject_cast<TForm53*>(&f)) {
        if (d->ListView1->GetRowCount() > 0) testkit::clickRow(d->ListView1, 0);
        if (primeira) foto(d, "injury");
        testkit::click(d->bt1);
        return true;
    }
    if (auto* d = qobject_cast<TForm34*>(&f)) {
        // The form has two faces. With bt1 visible a taker is to be chosen; otherwise its timers
        // narrate the kick. The narration has its own key in t.vistos, so its picture does not
        // depend on whether the choice was photographed.
        if (d->bt1->isVisible()) {
            if (d->ListView1->GetRowCount() > 0) testkit::clickRow(d->ListView1, 0);
            if (primeira) foto(d, "penalty-taker");
            testkit::click(d->bt1);
        } else {
            bool fotografou = !t.vistos.insert("TForm34-narration").second;
            corretimers(*d, [&] {
                if (!fotografou && d->Timer2->enabled()) {
                    foto(d, "penalty-kick");
                    fotografou = true;
                }
            });
        }
        return true;
    }
    if (auto* d = qobject_cast<TForm54*>(&f)) {
        if (primeira) foto(d, "penalty");
        corretimers(*d);
        return true;
    }
    if (auto* d = qobject_cast<TForm37*>(&f)) {
        if (primeira) foto(d, "shootout-takers");
        // This has to come first: it empties the left list, and btpClick returns without closing
        // while a player remains there.
        testkit::click(d->bt1);
        if (primeira) foto(d, "shootout-order");
        testkit::click(d->btp);
        return true;
    }
    if (auto* d = qobject_cast<TForm38*>(&f)) {
        corretimers(*d, [&] {
            // Timer5 is pending only once the winner is up, so the picture shows all the kicks.
            if (primeira && d->Timer5->enabled()) foto(d, "shootout");
        });
        return true;
    }
    if (auto* d = qobject_cast<TForm66*>(&f)) {
        foto(d, "statefinals");
        testkit::click(d->xibutton2);
        return true;
    }
    // The national-team call-up: the goalkeepers searched and three sent in,
    // then twenty outfield players of the whole list, and "Continuar >>".
    if (auto* d = qobject_cast<TForm77*>(&f)) {
        // Searches with one position filter and sends in rows until the wanted count is reached.
        // The count is read afresh before each row, so a player who could not be added does not
        // use up a place. Position 0 marks a goalkeeper: with goleiros false such a row is
        // skipped.
        auto convoca = [&](int posicao, bool goleiros, int quantos) {
            testkit::choose(d->cbposicao, posicao);
            testkit::click(d->GradButton3);
            for (int r = 0; r < d->gfind->GetRowCount(); ++r) {
                const Convocacao& c = d->convocacao();
                if ((goleiros ? c.goleiros : c.linha) >= quantos) break;
                QString id;
                d->gfind->GetCellString(d->gfind->ColumnByName("gxid")->GetIndex(), r, id);
                const int j = id.toInt();
                if (!mundo().jogadorValido(j) ||
                    (mundo().jogadores[size_t(j)].posicao == 0) != goleiros)
                    continue;
                testkit::clickRow(d->gfind, r);
                if (d->GradButton1->isEnabled()) testkit::click(d->GradButton1);
            }
        };
        convoca(0, true, kMaxGoleiros);
        convoca(5, false, kMaxLinha);
        if (primeira) foto(d, "callup");
        // The error is recorded and the form closed by hand, and true is still returned because
        // the form has been dealt with.
        if (!d->bt2->isEnabled()) {
            t.erro = "the call-up found no squad to commit";
            d->closeForm();
            return true;
        }
        testkit::click(d->bt2);
        return true;
    }
    if (auto* d = qobject_cast<TForm85*>(&f)) {
        if (primeira) foto(d, "friendlies");
        testkit::click(d->btnao);
        return true;
    }
    // The job offers (a career screen, known here by its name): a manager
    // without a club takes the first offer, one with a club rejects them, so
    // the road goes on with a human on a club.
    if (f.objectName() == "Form30") {
        const World& w = mundo();
        const int h = w.geral.tecnicoatual;
        // An invalid manager counts as having a club, so the offers are rejected. If the button is
        // absent or disabled, the form falls through to the general case below.
        const bool semclube = w.tecnicoValido(h) && w.tecnicos[size_t(h)].time < 0;
        auto* b = f.findChild<TGradButton*>(semclube ? "btassumir" : "btrejeitar");
        if (b && b->isEnabled()) {
            if (primeira && fotografaoutros) foto(&f, "joboffers");
            testkit::click(b);
            return true;
        }
    }
    if (primeira && fotografaoutros) foto(&f, "dialog");
    // Forgets the class again, so that a later call that does take pictures still sees it as new.
    if (!fotografaoutros && primeira) t.vistos.erase(c);
    return false;
}

// Goes on along the road: rounds on their clock, reports continued, until a
// main screen or the season summary shows.
Form* segue(TourPartida& t, EstadoDia& dia, bool fotosrodada) {
    // Each pass does one thing: continues a report, fires the round's clock, passes the auction,
    // or finds the end. The result is null when none of the known screens is visible or the limit
    // of passes runs out.
    bool inicio = false, relatorio = false;
    // The hook refers to this function's parameters, so it must be cleared before the return.
    // Clearing fotosrodada inside it limits the full-time picture to the first round that ends.
    TForm46::aofinal = [&](TForm46& r) {
        if (fotosrodada && t.fotosdodia) t.foto(&r, "TForm46", "fulltime");
        fotosrodada = false;
    };
    Form* fim = nullptr;
    for (int i = 0; i < kLimiteTiques && !fim; ++i) {
        if (auto* r = visivel<TForm67>()) {
            if (!relatorio && t.fotosdodia) t.foto(r, "TForm67", "report");
            relatorio = true;
            testkit::click(r->bt3);
            ++t.dias;
            continue;
        }
        if (auto* r = visivel<TForm46>()) {
            if (!inicio && fotosrodada && t.fotosdodia) t.foto(r, "TForm46", "kickoff");
            inicio = true;
            if (r->ralt1->enabled()) testkit::fireTimer(*r->ralt1);
            continue;
        }
        // The day's auction before the main screen: no bid.
        if (passaleilaotour() && passaleilaotour()()) continue;
        if (auto* p = visivel<TForm13>()) fim = p;
        if (auto* s = visivel<TForm26>()) fim = s;
        if (!fim) break;
    }
    TForm46::aofinal = nullptr;
    return fim;
}

}  // namespace

// Holds one shared hook, empty until someone assigns it; segue tests it before the call. A true
// result means it did something, and segue then looks at the screens again.
std::function<bool()>& passaleilaotour() {
    static std::function<bool()> passa;
    return passa;
}

// The handler goes in before joga runs, since that call can already open modal forms. It refers to
// the local dia, so it is removed before returning. The result may be null.
Form* tourjoga(const std::function<void()>& joga, TourPartida& t) {
    EstadoDia dia;
    testkit::handleModals([&](Form& f) { return trata(f, t, dia); });
    joga();
    Form* proxima = segue(t, dia, true);
    testkit::handleModals(nullptr);
    return proxima;
}

Form* tourdia(TForm13& principal, TourPartida& t) {
    return tourjoga([&] { testkit::click(principal.btjogar); }, t);
}

// Each call starts with a fresh EstadoDia, so nothing done for an earlier form of the same day is
// remembered except through t.
bool tourtrata(Form& f, TourPartida& t) {
    EstadoDia dia;
    return trata(f, t, dia, false);
}

// The picture comes before the click, which leaves the summary. No kick-off or full-time pictures
// are taken on this road, and the result is null if it ends anywhere but on a main screen.
TForm13* tourresumo(TForm26& resumo, TourPartida& t) {
    EstadoDia dia;
    testkit::handleModals([&](Form& f) { return trata(f, t, dia); });
    t.foto(&resumo, "TForm26", "summary");
    testkit::click(resumo.bt3);
    Form* proxima = segue(t, dia, false);
    testkit::handleModals(nullptr);
    return qobject_cast<TForm13*>(proxima);
}

}  // namespace vz
