// The keys each screen answers of its own, pressed on every registered form
// as a person presses them with no control holding the focus: Esc and Enter
// close the screens whose descriptions say so and no others (no default
// button takes Enter from anywhere), and neither F10 nor the Menu key drops a
// menu anywhere.
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <map>

#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/testkit/testkit.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

// What a key does on a screen: closes it, nothing, or an act of its own
// that other tests follow (a day's loop, a commit).
enum class Tecla { fecha, nada, age };
using enum Tecla;

struct Teclas {
    Tecla esc, enter;
};

// Every registered screen: Esc, then Enter.
const std::map<QString, Teclas>& tabela() {
    static const std::map<QString, Teclas> t = {
        {"TFormArquivosIgnorados", {fecha, fecha}},
        {"TForm1", {nada, nada}},
        {"TForm2", {nada, nada}},
        {"TForm3", {nada, nada}},
        {"TForm4", {fecha, age}},  // Enter is "Ok"
        {"TForm5", {nada, age}},   // Enter is "Adicionar"
        {"TForm6", {fecha, age}},  // Enter is "OK"
        {"TForm7", {nada, nada}},
        {"TForm8", {nada, nada}},
        {"TForm9", {nada, nada}},
        {"TForm10", {nada, nada}},
        {"TForm11", {nada, nada}},
        {"TForm12", {nada, nada}},
        {"TForm13", {nada, nada}},
        {"TForm14", {nada, fecha}},
        {"TForm15", {fecha, age}},  // Enter shows the meetings
        {"TForm16", {nada, nada}},
        {"TForm17", {fecha, nada}},
        {"TForm18", {nada, fecha}},
        {"TForm19", {nada, nada}},
        {"TForm20", {nada, fecha}},
        {"TForm21", {fecha, nada}},
        {"TForm22", {fecha, nada}},
        {"TForm23", {nada, nada}},
        {"TForm24", {fecha, nada}},
        {"TForm25", {nada, nada}},
        {"TForm26", {nada, age}},  // Enter starts the new season
        {"TForm27", {fecha, nada}},
        {"TForm28", {fecha, nada}},
        {"TForm29", {nada, fecha}},
        {"TForm30", {nada, nada}},
        {"TForm31", {fecha, fecha}},
        {"TForm32", {fecha, nada}},
        {"TForm34", {nada, nada}},
        {"TForm35", {fecha, nada}},
        {"TForm36", {fecha, nada}},
        {"TForm37", {nada, nada}},
        {"TForm38", {nada, nada}},
        {"TForm39", {nada, nada}},
        {"TForm40", {nada, nada}},
        {"TForm41", {fecha, nada}},
        {"Tform43", {nada, nada}},
        {"TForm44", {nada, nada}},
        {"TForm45", {fecha, nada}},
        {"TForm46", {nada, age}},  // Enter opens a human side's match
        {"TForm47", {nada, nada}},
        {"TForm48", {nada, nada}},
        {"TForm49", {nada, nada}},
        {"TForm50", {nada, nada}},
        {"TForm52", {nada, nada}},
        {"TForm53", {nada, nada}},
        {"TForm54", {nada, nada}},
        {"TForm55", {fecha, nada}},
        {"TForm56", {nada, nada}},
        {"TForm57", {fecha, fecha}},
        {"TForm58", {fecha, nada}},
        {"TForm59", {nada, nada}},
        {"TForm60", {nada, nada}},
        {"TForm61", {fecha, nada}},  // Esc is the first button
        {"TForm62", {nada, nada}},
        {"TForm63", {nada, nada}},
        {"TForm64", {fecha, nada}},
        {"TForm65", {nada, nada}},
        {"TForm66", {nada, age}},  // Enter is "Continuar >>"
        {"TForm67", {nada, age}},  // Enter is "Continuar >>", the day's loop
        {"TForm68", {nada, nada}},
        {"TForm69", {fecha, nada}},
        {"TForm71", {fecha, nada}},
        {"TForm72", {nada, nada}},
        {"TForm73", {nada, nada}},
        {"TForm74", {nada, nada}},
        {"TForm75", {nada, nada}},
        {"TForm76", {nada, nada}},
        {"TForm77", {nada, nada}},
        {"TForm78", {fecha, fecha}},
        {"TForm79", {nada, nada}},
        {"TForm80", {nada, nada}},
        {"TForm81", {nada, nada}},
        {"TForm82", {nada, nada}},
        {"TForm84", {nada, nada}},
        {"TForm85", {fecha, nada}},
        {"TForm86", {fecha, nada}},
        {"TForm87", {nada, nada}},
        {"TForm88", {fecha, fecha}},
    };
    return t;
}

// Builds the form, shows it as a modal dialog, takes the focus from its
// controls and presses the key; whether it closed. A menu left open by the
// key is a failure.
bool fechapela(const QString& nome, const FormFactory& fabrica, int tecla) {
    QPointer<Form> f = fabrica(nullptr);
    if (!f) {
        ADD_FAILURE() << "not built";
        return false;
    }
    bool fechou = false;
    testkit::expectModal([&](Form& g) {
        QApplication::setActiveWindow(&g);
        if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
        testkit::key(&g, tecla);
        processMessages();
        if (QWidget* p = QApplication::activePopupWidget()) {
            ADD_FAILURE() << nome.toStdString() << ": a key dropped a menu";
            p->close();
        }
        fechou = g.modalResult() != mrNone || !g.isVisible();
        if (!fechou) g.closeForm();
    });
    f->showModal();
    vzt::flushDeletes();
    return fechou;
}

}  // namespace

class FormKeys : public ScreenTest {};

TEST_F(FormKeys, EveryScreenClosesOnTheKeysItsDescriptionGivesAndNoOthers) {
    novacarreira();
    for (const auto& [nome, fabrica] : registeredForms()) {
        SCOPED_TRACE(nome.toStdString());
        const auto it = tabela().find(nome);
        ASSERT_NE(it, tabela().end()) << "a screen with no row in the table of keys";
        const Teclas t = it->second;
        // Modal questions the keys open are answered as nobody did.
        if (t.esc != age) {
            EXPECT_EQ(fechapela(nome, fabrica, Qt::Key_Escape), t.esc == fecha);
        }
        if (t.enter != age) {
            EXPECT_EQ(fechapela(nome, fabrica, Qt::Key_Return), t.enter == fecha);
        }
        for (int k : {int(Qt::Key_F10), int(Qt::Key_Menu)})
            EXPECT_FALSE(fechapela(nome, fabrica, k)) << k;
        EXPECT_TRUE(testkit::stepFailures().empty());
        testkit::stepFailures().clear();
    }
}

}  // namespace vz::telas
