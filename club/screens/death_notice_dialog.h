// TForm72, "Falecimento do jogador": the notice that an old player of the
// human's club died after today's training. The death and the five league
// points the club loses are the core's (the main screen's pre-round events);
// the notice only tells, and "Fechar" closes it.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

class TForm72 : public Form {
    Q_OBJECT
public:
    TForm72(QWidget* owner, int jogador);

    Label *lbtitulo = nullptr, *lbtexto = nullptr, *lbnome = nullptr, *lbpontos = nullptr;
    TGradButton* bt3 = nullptr;  // "Fechar"
};

// Shows the notice of the death of `jogador`, modal over `dono`.
void avisofalecimento(QWidget* dono, int jogador);

}  // namespace vz
