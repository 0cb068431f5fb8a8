// The sale TForm44 ("Venda de jogador") of a player of the human's club:
// either an auction at once, from a start price (the auction screen TForm23
// opens on his lot), or a listing at a fixed asking price for buyers to
// come. Prices are typed in thousands; a player under contract shows the
// share of the fee his termination fine will take.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TMarkupRadioButton;

class TForm44 : public Form {
    Q_OBJECT
public:
    TForm44(QWidget* owner, int jogador);

    Label *Label1 = nullptr, *Label2 = nullptr,
          *Label3 = nullptr;                            // title, "Venda do jogador:", name
    TMarkupRadioButton *ck1 = nullptr, *ck2 = nullptr;  // auction, fixed price
    Label *Label4 = nullptr, *Label5 = nullptr;         // "Preço inicial:", "Preço fixado:"
    Edit *Edit1 = nullptr, *Edit2 = nullptr;
    Label *lbvalor1 = nullptr, *lbvalor2 = nullptr;                 // the amounts in words
    Label *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;  // the termination fine
    TGradButton *bt1 = nullptr,
                *GradButton1 = nullptr;  // "Iniciar leilão" / "Colocar à venda", "Cancelar"

    void Edit1Change();
    void Edit2Change();
    void ck1Click();
    void bt1Click();
    int jogador() const { return jogador_; }

private:
    void caixapreco(Edit* e, Label* valor);
    int jogador_;
    bool repondo_ = false;
};

}  // namespace vz
