#include "shell/screens/main_screen.h"

#include <QPointer>

#include "controls/grid/grid.h"
#include "controls/smooth/smooth_label.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/gradient.h"
#include "platform/app.h"
#include "shell/name_tables.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {
QPointer<TForm13> g_atual;
}  // namespace

TForm13* TForm13::atual() { return g_atual.data(); }

// layout: ours where the rules give only roles (800 x 600 design space)
TForm13::TForm13(QWidget* owner) : Form(owner) {
    setObjectName("Form13");
    setClientSize(800, 600);
    g_atual = this;

    Gradient1 = new TGradient(this);
    Gradient1->setObjectName("Gradient1");
    Gradient1->setBounds(0, 0, 800, 600);
    Gradient1->setStyle(gsRadialT);

    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setBounds(16, 76, 60, 60);
    escudo->center = true;

    nometime = new smooth::TVzSmoothLabel(this);
    nometime->setObjectName("nometime");
    nometime->setBounds(86, 72, 300, 40);
    smooth::TFont fonte;
    fonte.name = "Arial";
    fonte.size = 22;
    fonte.bold = true;
    nometime->Caption().setFont(fonte);
    nometime->Caption().setLocation(smooth::plCenterLeft);

    gridview1 = new TGxGrid(this);
    gridview1->setObjectName("gridview1");
    gridview1->setBounds(8, 200, 560, 356);
    gridview1->SetRowSize(20);
    gridview1->SetHeaderSize(16);
    gridview1->SetOptions(goHeader | goSelectFullRow);

    pinfo_panel = criapainel(this, "pinfo_panel", 576, 200, 216, 356);

    btjogar = criabotaobrilho(this, "btjogar", "Escalar Time", 596, 160, 180, 32);
    FormCreate();
}

TForm13::~TForm13() {
    if (g_atual == this) g_atual = nullptr;
}

void TForm13::FormCreate() {
    atualizatela();
    scaleToScreen();
}

void TForm13::atualizatela() {
    atualizaelenco();
    mostraclube();
}

void TForm13::atualizaelenco() {}

void TForm13::mostraclube() {
    const World& w = mundo();
    if (!w.timeValido(w.geral.timeatual)) return;
    const time_& t = w.times[size_t(w.geral.timeatual)];
    nometime->Caption().setText(t.nome.utf8());
}

Form* abretelaprincipal() {
    auto* t = new TForm13();
    t->showForm();
    return t;
}

}  // namespace vz
