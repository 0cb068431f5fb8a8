// The new-game set-up (TForm9): the countries whose leagues are played, the
// league format, the competitions, the number of human managers, and the
// custom championship mode; "Iniciar Jogo >>" leads to the club choice of
// the format or to the custom championship screen. The rules are the core's
// (newgame/setup.h).
#pragma once
#include "platform/form.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

class TGxGrid;
class TGradButton;
class TMarkupCheckBox;
class TMarkupRadioButton;
class TVzComboBox;
class TVzGlowButton;

class TForm9 : public Form {
    Q_OBJECT
public:
    explicit TForm9(QWidget* owner = nullptr, NovoJogoPtr novo = nullptr);

    TMarkupRadioButton *rd1 = nullptr, *rd2 = nullptr;
    TGxGrid* list1 = nullptr;
    TVzGlowButton* VzGlowButton1 = nullptr;  // "Sel. todas"
    TVzComboBox* ComboBox1 = nullptr;        // league format
    TVzComboBox* ComboBox2 = nullptr;        // human managers
    TVzComboBox* combo1 = nullptr;           // starting country (never shown)
    TMarkupCheckBox *ckestadual = nullptr, *ckcopa = nullptr, *ckinter1 = nullptr,
                    *ckinter2 = nullptr, *ckcopamundo = nullptr, *ckeurocopa = nullptr,
                    *ckcopaamerica = nullptr;
    TGradButton *GradButton1 = nullptr, *GradButton2 = nullptr;

    NovoJogo& novo() { return *novo_; }
    void iniciarClick();
    void voltarClick();
    void modo(bool real);

private:
    void mostracaixas();
    void mostralista();
    NovoJogoPtr novo_;
};

}  // namespace vz
