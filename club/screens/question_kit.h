#pragma once
// What the questions of a computer club about one of the human's players
// share (its purchase offer, TForm68; its loan request, TForm59): the frame
// with the title and the asking club's badge at the top, and at the foot the
// question with "Sim" (mrYes) and "Não" (mrNo). Each dialog lays out the
// player between them.
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

struct TopoPergunta {
    Label* lbtitulo = nullptr;
    Image* escudo = nullptr;
};
struct PePergunta {
    Label* lbpergunta = nullptr;
    TGradButton* sim = nullptr;  // bt3
    TGradButton* nao = nullptr;  // GradButton1
};

// The form `largura` x `altura` in the dialogs' colours over the tiled
// background, its panel, the title and the badge of `clube` (none for an
// invalid club) on the right.
TopoPergunta topopergunta(Form* f, int largura, int altura, const char* titulo, int clube);
// The question at `y` and the two buttons, centred, at `ybotoes`.
PePergunta pepergunta(Form* f, int largura, const char* pergunta, int y, int ybotoes);

}  // namespace vz
