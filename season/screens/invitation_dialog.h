// TForm76, the invitation to coach a national team: the national teams of
// one tier that invite the human manager on turn, one radio button each;
// a team already coached by a human is shown but cannot be chosen. OK is
// the only way out, and it stays disabled until a choice is made. The main
// screen's invitation events ask through the decisions interface (which
// opens no dialog when no team can be chosen); this dialog answers.
#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;
class TMarkupRadioButton;
class TMarkupLabel;

class TForm76 : public Form {
    Q_OBJECT
public:
    TForm76(QWidget* owner, const PedidoConvite& pedido);

    // The choice 1..8, 0 while none is made.
    int escolha() const { return escolha_; }
    void radioClick(int i);
    void btokClick();

    Label* lbtitulo = nullptr;
    TMarkupLabel* lbtexto = nullptr;
    std::array<TMarkupRadioButton*, 8> r{};
    std::array<Image*, 8> image{};
    TGradButton* btok = nullptr;

private:
    int escolha_ = 0;
};

// The dialog's answer to the invitation question: it opens modally and
// returns the team chosen.
RespostaConvite perguntaconvite(QWidget* dono, const PedidoConvite& pedido);

}  // namespace vz
