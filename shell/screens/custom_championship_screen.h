// The custom championship screen (TForm39, "modo fantasia"): the countries
// whose clubs join the one pseudo-country of the championship, its format and
// its cup; "Continuar >>" leads to the club choice.
#pragma once
#include "platform/form.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

class Label;
class TGxGrid;
class TGradButton;
class TMarkupCheckBox;
class TVzComboBox;

class TForm39 : public Form {
    Q_OBJECT
public:
    TForm39(QWidget* owner, NovoJogoPtr novo);

    QWidget* Panel1 = nullptr;
    TGxGrid* list1 = nullptr;
    Label *lbpaises = nullptr, *lbselecionados = nullptr, *lbtimes = nullptr, *lblimite = nullptr;
    TVzComboBox* formulaper = nullptr;
    TMarkupCheckBox* ckcopaper = nullptr;
    TGradButton *btvoltar = nullptr, *btcontinuar = nullptr;
    // The set-up screen, hidden behind this one.
    Form* configuracao = nullptr;

    void continuarClick();
    void voltarClick();

private:
    void marcalinha(int row);
    void mostracontagem();
    NovoJogoPtr novo_;
};

}  // namespace vz
