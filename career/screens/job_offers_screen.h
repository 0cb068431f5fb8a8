// TForm30, "Convite para ser técnico": computer clubs invite a human manager
// to take them over (up to four, one radio button each with the club's small
// badge). Choosing one shows its squad; "Classificação" opens the standings;
// "Assumir time" takes the chosen club (the core's takeover: a manager with a
// club swaps with the offering club's manager, a club without a manager moves
// nobody out); "Rejeitar todos", or any other way out, takes none.
#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TMarkupRadioButton;

class TForm30 : public Form {
    Q_OBJECT
public:
    TForm30(QWidget* owner, const PedidoPropostas& pedido);

    // The slot 0..3 chosen, -1 while none.
    int escolha() const { return escolha_; }
    // A radio button: the slot's squad is shown.
    void radioClick(int slot);
    void btassumirClick();

    Label *lbtitulo = nullptr, *lbtecnico = nullptr, *lbtexto = nullptr, *lbplantel = nullptr;
    std::array<TMarkupRadioButton*, 4> r{};
    std::array<Image*, 4> escudo{};
    TGxGrid* gridplantel = nullptr;
    TGradButton *btclassificacao = nullptr, *btassumir = nullptr, *btrejeitar = nullptr;

private:
    PedidoPropostas pedido_;
    int escolha_ = -1;
};

// The job-offer question answered by TForm30, modal over `dono`.
RespostaPropostas perguntapropostas(QWidget* dono, const PedidoPropostas& pedido);

}  // namespace vz
