#pragma once
// The frame the game's small dialogs share (the notices and questions of the
// career and of the club: dismissal, manager changes, resignation, job
// offers, a player's death or retirement, the offers about a player...): the
// dark green form under the tiled background picture, the glass panel inside
// it and the yellow title at its top left; and the "Continuar >>" that closes
// a notice; and Enter closing a screen. Each dialog lays out its own content
// inside the frame.
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

// Makes `f` `largura` x `altura` in the dialogs' colour under the tiled
// background, and lays the panel 8 pixels inside its edges.
void molduradialogo(Form* f, int largura, int altura);
// The dialog's title ("lbtitulo"), yellow Tahoma of `tamanho` points at the
// panel's top left.
Label* titulodialogo(Form* f, const char* titulo, int tamanho = 12);
// "Continuar >>" ("btcontinuar"), 120 x 30 centred across `largura` at `y`:
// it closes the dialog with mrOk, and Enter and Esc press it.
TGradButton* botaocontinuar(Form* f, int largura, int y);
// Enter closes `f`, whatever control has the focus.
void fechacomenter(Form* f);

}  // namespace vz
