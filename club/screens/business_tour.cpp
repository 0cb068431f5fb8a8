#include "club/screens/business_tour.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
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

QAction* item(QMenu* m, const char* texto) {
    for (QAction* a : m->actions())
        if (a->text().section('\t', 0, 0) == QString::fromUtf8(texto)) return a;
    return nullptr;
}

// A key pressed on a form, as the keyboard sends it.
void tecla(QWidget* f, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, m);
    QCoreApplication::sendEvent(f, &e);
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
        tecla(&f, Qt::Key_Escape);
    };
    tecla(&principal, Qt::Key_F, Qt::ControlModifier);

    // The bank loan, before and after a loan paid back at once.
    acoes["TForm28"] = [&](Form& f) {
        auto& d = dynamic_cast<TForm28&>(f);
        foto(&d, "TForm28", "loan");
        d.bt1->Click();
        foto(&d, "TForm28", "loan-taken");
        d.bt2->Click();
        d.GradButton2->Click();
    };
    if (QAction* a = item(principal.menufinancas, "Empréstimo bancário")) a->trigger();

    testkit::handleModals(nullptr);

    std::string faltam;
    for (const char* c : {"TForm22", "TForm28"})
        if (!vistos.count(c)) faltam += std::string(faltam.empty() ? "" : " ") + c;
    return faltam;
}

}  // namespace vz
