// The shirt number TForm82 ("Escolher número"): the numbers 1..28 of the
// human's club with the players who wear them, and "Sem número"; "OK" gives
// the player the chosen number, taking it from a team-mate who wore it
// (career/callup.h), and the main screen's squad shows every number again.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

class TForm82 : public Form {
    Q_OBJECT
public:
    TForm82(QWidget* owner, int jogador);

    Label* Label1 = nullptr;  // the player's name and position
    ListView* lista = nullptr;
    TGradButton *button1 = nullptr, *GradButton1 = nullptr;  // "OK", "Cancelar"

    void button1Click();
    int jogador() const { return jogador_; }

private:
    int jogador_;
};

}  // namespace vz
