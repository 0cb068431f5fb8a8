// The stadium expansion TForm10: the current seats and the room left per
// sector, four entry boxes for the seats to add, "Pedir orçamento" for a
// quote (club/stadium.h) and "Iniciar construção", shown only for a quote
// asked in this dialog, which pays it and books the works. Only "X" closes
// it without works.
#pragma once
#include "club/stadium.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

class TForm10 : public Form {
    Q_OBJECT
public:
    TForm10(QWidget* owner, int time);

    Label* Label1 = nullptr;      // "Capacidade atual:..."
    Edit* edits[4] = {};          // seats to add per sector
    Label* maximos[4] = {};       // "(máximo + N)"
    Label* lbmensagem = nullptr;  // the quote or the refusal
    TGradButton *GradButton1 = nullptr, *btconstruir = nullptr, *GradButton2 = nullptr;

    // "Pedir orçamento".
    void GradButton1Click();
    // "Iniciar construção".
    void btconstruirClick();
    const orcamentoobra_& orcamento() const { return orcamento_; }

private:
    int time_;
    orcamentoobra_ orcamento_;
};

}  // namespace vz
