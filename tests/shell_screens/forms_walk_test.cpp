// Every registered form is built over a running career and walked: nothing
// throws, every control lies inside its parent's client area, and no two
// controls of a form share an object name. And every form of the index is
// linked into a program that shows screens.
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <map>
#include <set>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "tests/support/paths.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {
// What a control shows: a picture control that is not stretched shows its
// picture only, as far as the control reaches (the main menu's buttons are
// wider than the pictures they centre, and run past the window's edge).
QRect mostrado(QWidget* w) {
    if (auto* i = dynamic_cast<Image*>(w); i && !i->stretch && !i->shown().isNull())
        return i->pictureRect().intersected(i->rect()).translated(w->pos());
    return w->geometry();
}

void confere(QWidget* pai, const QString& forma, std::set<QString>& nomes) {
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        // Named controls are the form's; the insides of a control have no name.
        const bool nomeado = !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
        if (nomeado) {
            EXPECT_TRUE(nomes.insert(w->objectName()).second)
                << forma.toStdString() << ": two controls named " << w->objectName().toStdString();
        }
        if (nomeado && !w->isHidden()) {
            EXPECT_TRUE(pai->rect().contains(mostrado(w)))
                << forma.toStdString() << ": " << w->objectName().toStdString() << " at " << w->x()
                << "," << w->y() << " " << w->width() << "x" << w->height() << " outside "
                << pai->objectName().toStdString() << " " << pai->width() << "x" << pai->height();
        }
        confere(w, forma, nomes);
    }
}
}  // namespace

class FormsWalk : public ScreenTest {};

TEST_F(FormsWalk, EveryRegisteredFormBuildsWithItsControlsInside) {
    novacarreira();
    ASSERT_FALSE(registeredForms().empty());
    for (const auto& [nome, fabrica] : registeredForms()) {
        SCOPED_TRACE(nome.toStdString());
        Form* f = nullptr;
        ASSERT_NO_THROW(f = fabrica(nullptr));
        ASSERT_NE(f, nullptr);
        QPointer<Form> guarda(f);
        std::set<QString> nomes;
        confere(f, nome, nomes);
        delete guarda.data();
        flushDeletes();
    }
}

// The forms register themselves in their own source files; a screens
// library linked as usual (as an archive) would drop the forms nothing else names.
// Every form of docs/forms.md has its row here, and is registered by name
// unless only the screen owning it opens it; every registered form has a row.
TEST(FormIndex, EveryFormOfTheIndexIsLinkedAndRegistered) {
    std::map<QString, FormRow> linhas;
    for (const FormRow& r : formIndex()) linhas[r.name] = r;
    QFile doc(QString::fromUtf8(VZ_SOURCE_DIR) + "/docs/forms.md");
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression linha("^\\| `(\\w+)` \\|");
    std::set<QString> listadas;
    for (const QString& l : QString::fromUtf8(doc.readAll()).split('\n')) {
        const QRegularExpressionMatch m = linha.match(l);
        if (!m.hasMatch()) continue;
        const QString nome = m.captured(1);
        SCOPED_TRACE(nome.toStdString());
        listadas.insert(nome);
        const auto it = linhas.find(nome);
        ASSERT_NE(it, linhas.end()) << "in the index but not linked into the program";
        EXPECT_EQ(registeredForms().count(nome) == 1, it->second.byName);
    }
    EXPECT_FALSE(listadas.empty());
    for (const auto& [nome, linhaforma] : linhas)
        EXPECT_TRUE(listadas.count(nome)) << nome.toStdString() << " is missing from docs/forms.md";
    for (const auto& [nome, fabrica] : registeredForms())
        EXPECT_TRUE(linhas.count(nome)) << nome.toStdString() << " has no row of the index";
}

}  // namespace vz::telas
