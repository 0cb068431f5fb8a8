/*
 * Builds a dialog directly on the form: the frame first, then the title and button as siblings of
 * the panel. That order matters, because Qt stacks later siblings on top and a panel made last
 * would cover them.
 */
#include "shell/screens/dialog_kit.h"

#include "controls/widgets/grad_button.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {

const char* const kContinuar = "Continuar >>";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kMargem = 8;           // from the form's edges to the panel's
constexpr int kTituloX = 24, kTituloY = 18;
constexpr int kBotaoL = 120, kBotaoA = 30;

}  // namespace

void molduradialogo(Form* f, int largura, int altura) {
    f->setClientSize(largura, altura);
    f->setColor(kFundo);
    f->tileBackground = true;
    // A 400 x 200 form gets a 384 x 184 panel at (8, 8).
    criapainel(f, "painel", kMargem, kMargem, largura - 2 * kMargem, altura - 2 * kMargem);
}

Label* titulodialogo(Form* f, const char* titulo, int tamanho) {
    return criarotulo(f, "lbtitulo", QString::fromUtf8(titulo), kTituloX, kTituloY, tamanho,
                      clYellow);
}

TGradButton* botaocontinuar(Form* f, int largura, int y) {
    TGradButton* b = criabotao(f, "btcontinuar", QString::fromUtf8(kContinuar),
                               (largura - kBotaoL) / 2, y, kBotaoL, kBotaoA);
    b->ModalResult = mrOk;
    // Both keys go through Click, so they close the dialog by the same path as the button.
    f->answerKey(Qt::Key_Return, [b] { b->Click(); });
    f->answerKey(Qt::Key_Escape, [b] { b->Click(); });
    return b;
}

void fechacomenter(Form* f) { f->closeOnKey(Qt::Key_Return); }

}  // namespace vz
