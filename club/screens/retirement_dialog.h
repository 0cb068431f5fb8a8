// The retirement TForm48 ("Aposentadoria do jogador"): a player of 32 or
// more of the human's club retires and a youth player of the club's juniors
// takes his place, with the name and position the manager chooses
// (club/player_life.h: aposentajogador). The main screen then shows the
// newcomer in the retired player's place.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TVzComboBox;

class TForm48 : public Form {
    Q_OBJECT
public:
    TForm48(QWidget* owner, int jogador);

    Label *Label1 = nullptr, *Label2 = nullptr;                     // the title, the player's name
    Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;  // the explanations
    Label* Label6 = nullptr;  // "Nome do jogador a ser promovido:"
    Edit* Edit1 = nullptr;
    TVzComboBox* combo1 = nullptr;                             // "Posição:"
    TGradButton *GradButton1 = nullptr, *CHButton1 = nullptr;  // "Aposentar", "Cancelar"

    // "Aposentar".
    void GradButton1Click();
    // The youth player promoted (0 until "Aposentar" did it).
    int novojogador() const { return novo_; }

private:
    int jogador_;
    int novo_ = 0;
};

}  // namespace vz
