#include "shell/screens/club_colours_dialog.h"

#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/club_colours.h"
#include "shell/club_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {
const char* const kTitulo = "Cores do time";
}  // namespace

// layout: ours
TForm86::TForm86(QWidget* owner)
    : Form(owner, FormOptions{false, true, true, Position::ScreenCenter}) {
    setObjectName("Form86");
    setCaption(QString::fromUtf8(kTitulo));
    setClientSize(250, 140);
    setColor(rgb(0, 110, 40));
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    // A small window with a title bar: its close box closes it as Esc does,
    // storing nothing (the window manager keeps that box whatever the window
    // asks, so one that did nothing would look broken); Alt+F4 does not.
    systemClose = SystemClose::CloseBox;
    const World& w = mundo();
    const int time = w.geral.timeatual;
    const bool valido = w.timeValido(time);
    auto swatch = [this](const char* nome, const char* rotulo, int y, int32_t cor) {
        criarotulo(this, QString(nome) + "t", QString::fromUtf8(rotulo), 16, y + 5);
        auto* s = new Shape(this);
        s->setObjectName(nome);
        s->setBounds(140, y, 90, 26);
        s->kind = Shape::RoundRect;
        s->penColor = clWhite;
        s->brushColor = TColor(cor);
        s->setCursorNumber(screen::crHandPoint);
        s->onClick = [this, s] { escolhe(s); };
        return s;
    };
    cor1 = swatch("cor1", "Cor principal:", 16, valido ? w.times[size_t(time)].cores[0] : 0);
    cor2 = swatch("cor2", "Cor secundária:", 52, valido ? w.times[size_t(time)].cores[1] : 0);
    btok = criabotao(this, "btok", "OK", 85, 96, 80, 28);
    btok->onClick = [this] { btokClick(); };
}

// Confirming the standard dialog gives the swatch the colour; nothing is
// stored before "OK".
void TForm86::escolhe(Shape* s) {
    TColor c = s->brushColor;
    if (!executeColorDialog(c, this)) return;
    s->brushColor = c;
    s->changed();
}

void TForm86::btokClick() {
    World& w = mundo();
    if (mudacorestime(w, w.geral.timeatual, int32_t(cor1->brushColor), int32_t(cor2->brushColor)))
        if (TForm13* t = TForm13::atual()) {
            t->mostraclube();
            t->atualizaelenco();
        }
    closeForm();
}

VZ_FORM(TForm86, "the club colours of the options", "`clubcolours`",
        [](QWidget* o) { return new TForm86(o); });

}  // namespace vz
