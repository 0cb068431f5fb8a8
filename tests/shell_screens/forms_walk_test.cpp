// Every registered form is built over a running career and walked: nothing
// throws, every control lies inside its parent's client area, and no two
// controls of a form share an object name.
#include <QPointer>
#include <set>

#include "platform/form.h"
#include "platform/form_registry.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {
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
            EXPECT_TRUE(pai->rect().contains(w->geometry()))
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

}  // namespace vz::telas
