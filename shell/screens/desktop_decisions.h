// The desktop's dialogs for the career's questions. The main screen's
// decisions answer every question a human can be asked with a dialog; those
// dialogs live in the screen libraries above this one (the club's, the
// career's), which put them here when they are installed. A question whose
// dialog is not installed keeps the computer's answer, as a career without a
// display does.
#pragma once
#include <functional>

#include "shell/decisions.h"

namespace vz {

struct DialogosMesa {
    // "Proposta de compra" (TForm68) and "Proposta de empréstimo" (TForm59).
    std::function<RespostaSimNao(World&, const PedidoCompraComputador&)> compracomputador;
    std::function<RespostaSimNao(World&, const PedidoEmprestimoComputador&)> emprestimocomputador;
    // The death notice (TForm72); the main screen then refills its squad.
    std::function<void(World&, int jogador)> falecimento;
    // "Deseja mesmo se demitir do time atual?" (TForm65).
    std::function<RespostaSimNao(World&, int time)> confirmademissao;
    // "Demitido!" (TForm31), with the names of the notice.
    std::function<void(World&, const AvisoDemissao&)> demissao;
    // "Demissões na rodada!" (TForm57), shown before the list is emptied.
    std::function<void(World&)> trocastecnicos;
    // "Convite para ser técnico" (TForm30).
    std::function<RespostaPropostas(World&, const PedidoPropostas&)> propostas;
    // The national-team call-up (TForm77) of the human national team of club
    // row `selecao`: the human picks the squad and commits it.
    std::function<void(World&, int selecao)> convocacao;
};
DialogosMesa& dialogosmesa();

// The desktop's answers: every question a human can be asked, by the dialogs
// above. In w.decisoes from the program's first screen on (the screens'
// installation puts them there); a new game and a load keep them.
Decisions& decisoesmesa();

}  // namespace vz
