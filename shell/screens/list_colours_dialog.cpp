/*
 * Edits the five position colours directly in the current career's geral record, with no working
 * copy, so closing the dialog has nothing to confirm or undo. A swatch click or the defaults
 * button changes the record through the settings functions, and mostracores then copies the record
 * back to the swatches. One index, 0 to 4, ties together the caption, the swatch and the stored
 * colour.
 */
#include "shell/screens/list_colours_dialog.h"

#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace vz {

namespace {
const char* const kTitulo = "Cores de fundo da Lista";
const char* const kPosicoes[5] = {"Goleiros:", "Laterais:", "Zagueiros:", "Meias:", "Atacantes:"};
// Rows start at 50, 84, 118, 152 and 186; the last swatch ends at 212, clear of the buttons at
// 230.
constexpr int kLinha = 34, kTopo = 50;
}  // namespace

// layout: ours (a swatch per position, one under the other)
TForm64::TForm64(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form64");
    setCaption(QString::fromUtf8(kTitulo));
    setClientSize(300, 290);
    setColor(rgb(10, 50, 20));
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    criapainel(this, "painel", 8, 8, 284, 274);
    criarotulo(this, "lbtitulo", QString::fromUtf8(kTitulo), 24, 18, 11, clYellow);
    for (int i = 0; i < 5; ++i) {
        criarotulo(this, QString("lbcor%1").arg(i), QString::fromUtf8(kPosicoes[i]), 30,
                   kTopo + 6 + i * kLinha);
        auto* s = new Shape(this);
        s->setObjectName(QString("cor%1").arg(i));
        s->setBounds(140, kTopo + i * kLinha, 120, 26);
        s->kind = Shape::RoundRect;
        s->penColor = clWhite;
        s->setCursorNumber(screen::crHandPoint);
        // The index is captured by value, so each swatch keeps its own position after the loop
        // ends.
        s->onClick = [this, i] { escolhecor(i); };
        cores[size_t(i)] = s;
    }
    btpadrao = criabotao(this, "btpadrao", QString::fromUtf8("Cores Padrão"), 30, 230, 110, 30);
    btpadrao->onClick = [this] { corespadraoClick(); };
    btfechar = criabotao(this, "btfechar", "Fechar", 160, 230, 100, 30);
    btfechar->onClick = [this] { closeForm(); };
    // The squad list is refreshed only if list colours are switched on and a main screen exists;
    // the dialog can also be open without one.
    onClose = [](CloseAction&) {
        // The new colours show at once in the main screen's squad list.
        if (mundo().geral.coresnalista)
            if (TForm13* t = TForm13::atual()) t->atualizaelenco();
    };
    mostracores();
}

void TForm64::mostracores() {
    for (int i = 0; i < 5; ++i) {
        cores[size_t(i)]->brushColor = TColor(mundo().geral.cores[i]);
        // brushColor is a plain assignment, so the shape is told of the change separately.
        cores[size_t(i)]->changed();
    }
}

void TForm64::escolhecor(int posicao) {
    // The dialog starts from the stored colour and writes the choice into c; on a false return the
    // record is left as it was.
    TColor c = TColor(mundo().geral.cores[posicao]);
    if (!executeColorDialog(c, this)) return;
    // The vz:: prefix is required: inside the class the plain name finds this one-argument method,
    // not the settings function.
    vz::escolhecor(mundo().geral, posicao, int32_t(c));
    mostracores();
}

void TForm64::corespadraoClick() {
    corespadrao(mundo().geral);
    mostracores();
}

VZ_FORM(TForm64, "the list colours of the options", "`listcolours`",
        [](QWidget* o) { return new TForm64(o); });

}  // namespace vz
