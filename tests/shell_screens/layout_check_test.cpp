// The check of a shown screen as a person sees it: a control a person
// presses that another widget covers at its middle, and a text wider or
// taller than its box, are each named with the form, the control and its
// rectangle; what a person cannot see or press (hidden, disabled, scrolled
// away) and what elides on purpose is left alone.
#include <QFontMetrics>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/screens/tour/layout_check.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

template <class W>
W* poe(Form* f, const char* nome, QRect r) {
    auto* w = new W(f);
    w->setObjectName(nome);
    w->setGeometry(r);
    return w;
}

Label* rotulo(Form* f, const char* nome, const QString& texto, QRect r) {
    auto* l = new Label(f, texto);
    l->setObjectName(nome);
    l->autoSize = false;
    l->setGeometry(r);
    return l;
}

}  // namespace

class Layout : public ScreenTest {};

TEST_F(Layout, ACoveredControlAndACutTextAreNamedWithTheirPlaces) {
    auto* f = new Form();
    f->setClientSize(400, 300);
    // A button a label made later covers; a picture with a click, covered
    // too; a button covered only while disabled or hidden.
    auto* b = poe<Button>(f, "bt1", QRect(20, 20, 100, 30));
    rotulo(f, "tampa", "", QRect(40, 25, 80, 20));
    auto* i = poe<Image>(f, "img", QRect(200, 20, 40, 40));
    i->onClick = [] {};
    rotulo(f, "tampa2", "", QRect(210, 30, 20, 20));
    auto* desligado = poe<Button>(f, "bt2", QRect(20, 100, 100, 30));
    desligado->setEnabled(false);
    auto* escondido = poe<Button>(f, "bt3", QRect(20, 140, 100, 30));
    rotulo(f, "tampa3", "", QRect(20, 100, 100, 80));
    escondido->hide();
    // A label whose text is wider than its box; one whose text fits; one
    // that wraps a long text over the lines its box holds.
    const QString longo = QString::fromUtf8("Renovar automaticamente contratos encerrados");
    rotulo(f, "cortado", longo, QRect(150, 200, 60, 16));
    rotulo(f, "cabe", "Sim", QRect(150, 230, 60, 16));
    Label* quebra = rotulo(f, "quebra", longo, QRect(250, 200, 140, 80));
    quebra->setWordWrap(true);
    f->showForm();

    const std::vector<QString> p = testkit::layoutProblems(f);
    const QFontMetrics fm(f->findChild<Label*>("cortado")->font());
    const std::vector<QString> esperado = {
        "Form bt1 (20,20 100x30) is covered at 69,34 by Form tampa (40,25 80x20)",
        "Form img (200,20 40x40) is covered at 219,39 by Form tampa2 (210,30 20x20)",
        QString("Form cortado (150,200 60x16): \"%1\" takes %2x%3 in a box of 60x16")
            .arg(longo)
            .arg(fm.size(0, longo).width())
            .arg(fm.size(0, longo).height()),
    };
    EXPECT_EQ(p, esperado);

    // Raised above its cover and given room, nothing is left to report.
    b->raise();
    i->raise();
    f->findChild<Label*>("cortado")->setGeometry(20, 200, 370, 16);
    EXPECT_TRUE(testkit::layoutProblems(f).empty())
        << testkit::layoutProblems(f).front().toStdString();
    f->closeForm();
}

}  // namespace vz::telas
