// The match day's questions asked through the dialogs while the round screen
// lives: the injury replacement (TForm53), the penalty taker and the
// narration of a kick (TForm34, TForm54), the shoot-out takers (TForm37).
// Every other question goes on to the decisions in place before.
#pragma once
#include <QPointer>

#include "shell/decisions.h"

class QWidget;

namespace vz {

class TForm34;

class DecisoesPartida : public DecisoesEncadeadas {
public:
    DecisoesPartida(Decisions* outras, QWidget* dono) : DecisoesEncadeadas(outras), dono_(dono) {}
    RespostaContusao substitutocontusao(World& w, const PedidoContusao& p) override;
    RespostaPenalti cobrancapenalti(World& w, const PedidoPenalti& p) override;
    void penaltinarrado(World& w, const NarracaoPenalti& n) override;
    RespostaBatedores ordembatedores(World& w, const PedidoBatedores& p) override;

private:
    QWidget* dono_;
    QPointer<TForm34> penalti_;  // the taker's dialog, kept open for the narration
};

}  // namespace vz
