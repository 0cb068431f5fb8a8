#include "club/screens/tour/business_tour.h"

#include <QPointer>
#include <map>
#include <set>
#include <string>

#include "club/auction.h"
#include "club/screens/auction_screen.h"
#include "club/screens/bank_loan_dialog.h"
#include "club/screens/expansion_dialog.h"
#include "club/screens/friendlies_screen.h"
#include "club/screens/retirement_dialog.h"
#include "club/screens/sale_dialog.h"
#include "club/screens/shirt_number_dialog.h"
#include "club/screens/stadium_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/tour/match_tour.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

using Foto = std::function<void(Form*, const char*, const char*)>;

// The finances icon of the main screen's toolbar opens its menu: a click at
// its place in the bar's 800 x 66 picture.
void menufinancas(TForm13& principal) {
    Image* barra = principal.nova_barra;
    testkit::click(barra, QPoint(242 * barra->width() / 800, 25 * barra->height() / 66));
}

QAction* item(QMenu* m, const char* texto) {
    for (QAction* a : m->actions())
        if (a->text().section('\t', 0, 0) == QString::fromUtf8(texto)) return a;
    return nullptr;
}

// A lot of a computer club the human can bid for: the cheapest player of a
// computer club with a long squad.
int lotecomputador(const World& w) {
    int melhor = -1;
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        const jogador_& j = w.jogadores[p];
        if (!w.timeValido(j.time) || w.times[size_t(j.time)].humano || j.forca < 25) continue;
        if (j.time >= w.numTimesEmJogo()) continue;
        if (melhor < 0 || j.passe < w.jogadores[size_t(melhor)].passe) melhor = int(p);
    }
    return melhor;
}

// A key pressed on a form, as the keyboard sends it.
void tecla(QWidget* f, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    testkit::key(f, key, m);
}

}  // namespace

std::string tournegocios(TForm13& principal, const Foto& foto) {
    World& w = mundo();
    const int humano = w.geral.timeatual;
    // What each dialog does when it shows, by its class; the dialogs seen.
    std::map<QString, std::function<void(Form&)>> acoes;
    std::set<QString> vistos;
    testkit::handleModals([&](Form& f) {
        const QString c = QString(f.metaObject()->className()).section("::", -1);
        const auto it = acoes.find(c);
        if (it == acoes.end()) return false;
        vistos.insert(c);
        it->second(f);
        return true;
    });

    // The finance statement (Ctrl+F).
    acoes["TForm22"] = [&](Form& f) {
        foto(&f, "TForm22", "statement");
        testkit::key(&f, Qt::Key_Escape);
    };
    testkit::key(&principal, Qt::Key_F, Qt::ControlModifier);

    // The bank loan, before and after a loan paid back at once.
    acoes["TForm28"] = [&](Form& f) {
        auto& d = dynamic_cast<TForm28&>(f);
        foto(&d, "TForm28", "loan");
        testkit::click(d.bt1);
        foto(&d, "TForm28", "loan-taken");
        testkit::click(d.bt2);
        testkit::click(d.GradButton2);
    };
    menufinancas(principal);
    testkit::choose(principal.menufinancas, QString::fromUtf8("Empréstimo bancário"));

    // The stadium (F6), a quote for 2 000 seats more in the stands, the works.
    acoes["TForm10"] = [&](Form& f) {
        auto& d = dynamic_cast<TForm10&>(f);
        testkit::fill(d.edits[1], "2000");
        testkit::click(d.GradButton1);
        foto(&d, "TForm10", "quote");
        if (d.btconstruir->isVisible()) testkit::click(d.btconstruir);
        if (d.isVisible()) testkit::click(d.GradButton2);
    };
    acoes["TForm8"] = [&](Form& f) {
        auto& e = dynamic_cast<TForm8&>(f);
        foto(&e, "TForm8", "stadium");
        if (e.bt1->isVisible()) {
            testkit::click(e.bt1);
            foto(&e, "TForm8", "works");
        }
        testkit::click(e.GradButton2);
    };
    tecla(&principal, Qt::Key_F6);

    // A friendly (F9): the first date, a computer club of the same country, away.
    acoes["TForm84"] = [&](Form& f) {
        auto& c = dynamic_cast<TForm84&>(f);
        foto(&c, "TForm84", "friendly-fee");
        testkit::click(c.btsim);
    };
    acoes["TForm81"] = [&](Form& f) {
        auto& a = dynamic_cast<TForm81&>(f);
        const std::vector<int>& adv = a.adversarios();
        size_t k = 0;
        while (k < adv.size() && (w.times[size_t(adv[k])].humano ||
                                  w.times[size_t(adv[k])].pais != w.times[size_t(humano)].pais))
            ++k;
        if (!a.dias().empty() && k < adv.size()) {
            testkit::choose(a.combo1, 0);
            testkit::choose(a.ComboBox1, int(k));
            testkit::click(a.bt1);
        }
        foto(&a, "TForm81", "friendly-booked");
        testkit::click(a.GradButton2);
    };
    tecla(&principal, Qt::Key_F9);

    // The sale dialog on the last player of the squad, cancelled.
    acoes["TForm44"] = [&](Form& f) {
        auto& d = dynamic_cast<TForm44&>(f);
        foto(&d, "TForm44", "sale");
        testkit::click(d.GradButton1);
    };
    testkit::clickRow(principal.gridview1, principal.gridview1->GetRowCount() - 1);
    if (principal.vender->isEnabled()) testkit::click(principal.vender);

    // The auction: a computer club's lot with the human bidding too little.
    const int lote = lotecomputador(w);
    if (lote > 0) {
        estadoleilao_ l;
        l.loteleilao = lote;
        l.lotesleilao = 1;
        abreleilao(w, l);
        if (l.fase == FaseLeilao::lances) {
            auto* a = new TForm23(nullptr, l);
            a->showForm();
            vistos.insert("TForm23");
            foto(a, "TForm23", "bidding");
            testkit::fill(a->Edit1, "1");
            testkit::click(a->CHButton1);
            foto(a, "TForm23", "result");
            a->Timer1->setEnabled(false);
            a->Timer2->setEnabled(false);
            a->closeForm();
        }
    }

    // Retirement: the first player old enough, cancelled.
    acoes["TForm48"] = [&](Form& f) {
        foto(&f, "TForm48", "retirement");
        testkit::click(dynamic_cast<TForm48&>(f).CHButton1);
    };
    for (int r = 0; r < principal.gridview1->GetRowCount() && !vistos.count("TForm48"); ++r) {
        testkit::clickRow(principal.gridview1, r);
        if (principal.aposentar->isEnabled()) testkit::click(principal.aposentar);
    }
    if (!vistos.count("TForm48")) {
        // Nobody is old enough: the dialog of the first player, as it looks.
        testkit::clickRow(principal.gridview1, 0);
        (new TForm48(&principal, principal.jogadorselecionado()))->showModal();
    }

    // The shirt numbers of the first player.
    acoes["TForm82"] = [&](Form& f) {
        foto(&f, "TForm82", "shirtnumbers");
        testkit::click(dynamic_cast<TForm82&>(f).GradButton1);
    };
    // The squad menu by a right click on the first player's row.
    testkit::clickRow(principal.gridview1, 0);
    testkit::click(principal.gridview1, testkit::cellPoint(principal.gridview1, 2, 0),
                   Qt::RightButton);
    if (QAction* a = item(principal.menuelenco, "Escolher número"); a && a->isEnabled())
        testkit::choose(principal.menuelenco, QString::fromUtf8("Escolher número"));
    else if (principal.menuelenco->isVisible())
        testkit::key(principal.menuelenco, Qt::Key_Escape);

    // The referee of the next match.
    acoes["TForm80"] = [&](Form& f) {
        foto(&f, "TForm80", "referee");
        f.closeForm();
    };
    if (principal.icon_arbitro->isVisible()) testkit::click(principal.icon_arbitro);
    testkit::handleModals(nullptr);

    std::string faltam;
    for (const char* c : {"TForm22", "TForm28", "TForm8", "TForm10", "TForm81", "TForm84",
                          "TForm44", "TForm23", "TForm48", "TForm82", "TForm80"})
        if (!vistos.count(c)) faltam += std::string(faltam.empty() ? "" : " ") + c;
    return faltam;
}

bool passaleilaodia() {
    QPointer<TForm23> a = TForm23::atual();
    if (!a || !a->isVisible()) return false;
    for (int k = 0; k < 100 && a && a->isVisible(); ++k) {
        if (a->leilao().fase == FaseLeilao::lances)
            a->CHButton1->Click();  // an empty box: no bid
        else if (a->Timer1->enabled())
            testkit::fireTimer(*a->Timer1);
        else if (a->Timer2->enabled())
            testkit::fireTimer(*a->Timer2);
        else
            break;
    }
    return true;
}

void instalaleilaotour() { passaleilaotour() = passaleilaodia; }

// The tour's stop: the club's business (money, stadium, friendlies, sale and
// auction, retirement, shirt numbers, the referee).
VZ_TOUR_STOP(Trecho::antesdosdias, 20, "business", [](TForm13*& principal, tour::Fotos& fotos) {
    const std::string faltam = tournegocios(*principal, tour::fotografo(fotos));
    return faltam.empty() ? faltam : "business screens not shown: " + faltam;
});

}  // namespace vz
