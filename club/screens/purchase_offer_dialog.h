// TForm68, "Proposta de compra": a computer club offers to buy one of the
// human's players before a match day. It shows the buying club, the player
// with his card and the offer the core priced; "Sim" sells him at that price
// (the core's sale: the buyer pays the fee once), "Não" keeps him. The main
// screen's pre-round events ask through the decisions; this dialog answers.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;

class TForm68 : public Form {
    Q_OBJECT
public:
    TForm68(QWidget* owner, const PedidoCompraComputador& pedido);

    Image* escudo = nullptr;
    Label *lbtitulo = nullptr, *lbclube = nullptr, *lbquer = nullptr, *lbjogador = nullptr,
          *lbvalor = nullptr, *lboferta = nullptr;
    // The player's card.
    Label *lbnome = nullptr, *lbforca = nullptr, *lbidade = nullptr, *lbcaract1 = nullptr,
          *lbcaract2 = nullptr, *lbposicao = nullptr, *lbpasse = nullptr;
    Label* lbpergunta = nullptr;
    TGradButton *bt3 = nullptr, *GradButton1 = nullptr;  // "Sim", "Não"
};

// The purchase question answered by TForm68, modal over `dono`; a dialog
// closed any other way than "Sim" keeps the player.
RespostaSimNao perguntacompra(QWidget* dono, const PedidoCompraComputador& pedido);

}  // namespace vz
