// The new-contract dialog TForm24 and the player's counter-demand TForm25.
// The main screen opens TForm24 on the player selected in its squad grid;
// the manager types a weekly salary (the arrows step it by 500), picks a
// length and offers it. The core (club/contracts.h) decides: signed at once,
// over the limit (a message box, the dialog stays), or too low, which asks
// the counter-demand question; the main screen's decisions answer it with
// TForm25 ("Aceitar" signs at the demand and closes both, "Recusar" leaves
// the manager free to offer again). A signed contract closes TForm24 with
// the result OK; the main screen then shows the player's new salary.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;
class TGxSpinEdit;
class TVzComboBox;

class TForm24 : public Form {
    Q_OBJECT
public:
    TForm24(QWidget* owner, int jogador);
    ~TForm24() override;
    // The contract dialog while it is open (the counter-demand opens over it).
    static TForm24* atual();

    int jogador() const { return jogador_; }
    // The length chosen in the length box, in months.
    int meses() const;
    // The salary in the box, whole units (0 when it holds none).
    int32_t oferta() const;

    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TGxSpinEdit* Edit1 = nullptr;  // the new salary, with its up-down arrows
    TVzComboBox* combom = nullptr;
    TGradButton *CHButton1 = nullptr, *bt3 = nullptr;

    void Edit1Change();
    // The arrows: up adds 500 while the salary is at most 9 999 499, down
    // takes 500 off while it is above 500.
    void UpDown1Click(bool sobe);
    // "Oferecer".
    void CHButton1Click();
    // "Cancelar".
    void bt3Click();

private:
    int jogador_;
};

class TForm25 : public Form {
    Q_OBJECT
public:
    TForm25(QWidget* owner, const PedidoContraproposta& pedido);
    Label *Label1 = nullptr, *Label2 = nullptr;
    TGradButton *button1 = nullptr, *button2 = nullptr;  // "Aceitar", "Recusar"
};

// The counter-demand question answered by TForm25, modal over `dono`.
RespostaSimNao perguntacontraproposta(QWidget* dono, const PedidoContraproposta& pedido);

}  // namespace vz
