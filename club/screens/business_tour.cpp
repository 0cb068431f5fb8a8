#include "club/screens/business_tour.h"

#include <map>
#include <set>
#include <string>

#include "club/screens/bank_loan_dialog.h"
#include "controls/widgets/grad_button.h"
#include "platform/testing.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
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

}  // namespace

std::string tournegocios(TForm13& principal, const Foto& foto) {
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

    testkit::handleModals(nullptr);

    std::string faltam;
    for (const char* c : {"TForm22", "TForm28"})
        if (!vistos.count(c)) faltam += std::string(faltam.empty() ? "" : " ") + c;
    return faltam;
}

}  // namespace vz
