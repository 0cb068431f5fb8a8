// TForm59, "Proposta de empréstimo": a computer club asks to borrow a player
// the human offered for loan. "Sim" lends him for 180 days (the core's loan),
// "Não" keeps him offered, so the request may come again before a later
// round. The main screen's pre-round events ask through the decisions; this
// dialog answers.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;

class TForm59 : public Form {
    Q_OBJECT
public:
    TForm59(QWidget* owner, const PedidoEmprestimoComputador& pedido);

    Image* escudo = nullptr;
    Label *lbtitulo = nullptr, *lbclube = nullptr, *lbquer = nullptr, *lbjogador = nullptr,
          *lbpergunta = nullptr;
    TGradButton *bt3 = nullptr, *GradButton1 = nullptr;  // "Sim", "Não"
};

// The loan question answered by TForm59, modal over `dono`; a dialog closed
// any other way than "Sim" lends nobody.
RespostaSimNao perguntaemprestimo(QWidget* dono, const PedidoEmprestimoComputador& pedido);

}  // namespace vz
