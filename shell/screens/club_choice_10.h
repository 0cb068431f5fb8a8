// The club choice for divisions of 10 and for every custom championship
// (TForm11): one panel per division with a radio button per division slot;
// each human in turn types a name and picks a club; after the last one the
// builder's window opens. The rules are the core's (shell/newgame/club_choice.h).
#pragma once
#include <array>
#include <vector>

#include "platform/form.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

class Edit;
class Label;
class TMarkupRadioButton;
class TVzComboBox;
class TVzGlowButton;

class TForm11 : public Form {
    Q_OBJECT
public:
    TForm11(QWidget* owner, NovoJogoPtr novo);

    Label* Label10 = nullptr;  // "Time n"
    Edit* edtnome = nullptr;
    TVzComboBox* combopais = nullptr;
    std::array<QWidget*, 5> paineis{};                       // [1..4]
    std::array<std::vector<TMarkupRadioButton*>, 5> radios;  // [1..4], slot order
    TVzGlowButton* btescolher = nullptr;

    // The first selected radio's club in slot order, -1 when none.
    int timeescolhido() const;
    void preencheclubes();
    void escolheclick();

private:
    void atualizabotao();
    void mostrahumano();
    NovoJogoPtr novo_;
};

}  // namespace vz
