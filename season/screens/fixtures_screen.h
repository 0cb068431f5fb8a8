// TForm63, the fixtures screen: the matches of one round of a country's
// league (every division in one list), of a state championship (every group)
// or of a continental cup's group phase, with the results, crowds and gates
// of the matches played; a double click on a played match opens its report.
// Modal over the main screen; it changes nothing in the game.
#pragma once
#include <vector>

#include "controls/widgets/grad_button.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGxGrid;
class TVzComboBox;
struct World;

class TForm63 : public Form {
    Q_OBJECT
public:
    explicit TForm63(QWidget* owner = nullptr);

    void btnacClick();
    void btestadualClick();
    // The continental views: kind 4 or 6, block 1 or 2.
    void btcontinentalClick(int tipo, int bloco);
    void bt3Click();          // "<"
    void GradButton3Click();  // ">"
    void c1Click();
    void bt1Click();  // "Tabela 2ª fase"
    void t1DblClick();
    void combopaisChange();
    void combo1Change();

    int tipo() const { return tipo_; }
    int chave() const { return chave_; }
    int entrada() const;
    // The fixture (or -1, -2) of each grid row.
    std::vector<int> partidas() const;

    TGradButton *btnac = nullptr, *btestadual = nullptr, *btlib = nullptr, *btsul = nullptr,
                *bteuro = nullptr, *btuefa = nullptr;
    TGradButton* bt1 = nullptr;  // "Tabela 2ª fase"
    TGradButton *bt3 = nullptr, *GradButton3 = nullptr;
    TGradButton* GradButton1 = nullptr;  // "X"
    TVzComboBox *combopais = nullptr, *combo1 = nullptr, *c1 = nullptr;
    TGxGrid* t1 = nullptr;
    Label* lbrodada = nullptr;

private:
    void FormCreate();
    void abrevisao(int tipo, int chave, TGradButton* botao, TColorScheme visual);
    void preencherodadas();
    void mostrarodada(int rodada, int turno);
    void selecionaentrada(int e);

    World& w_;
    int tipo_ = 1;
    int chave_ = 0;
    int linhapais_ = 0;
    int estado_ = 0;
    std::vector<int> estadoslista_;
    ImageList figuras_{18, 18};
};

}  // namespace vz
