// The club choice for divisions of 20 (TForm56): each human in turn types a
// name and picks a club from the drop-down lists of the country's divisions
// (or Brazil's regional division); after the last one the builder's window
// opens. The rules are the core's (shell/newgame/club_choice.h).
#pragma once
#include <array>

#include "platform/form.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

class Edit;
class Label;
class TVzComboBox;
class TVzGlowButton;

class TForm56 : public Form {
    Q_OBJECT
public:
    TForm56(QWidget* owner, NovoJogoPtr novo);

    Label* Label10 = nullptr;  // "Time n"
    Edit* edtnome = nullptr;
    TVzComboBox* combopais = nullptr;
    std::array<TVzComboBox*, 6> combod{};  // [1..5]: the divisions and the regional one
    TVzGlowButton* btescolher = nullptr;

    // The club selected in the lists, -1 when none.
    int timeescolhido() const;
    void montadivisoes();
    void escolheclick();
    NovoJogo& novo() { return *novo_; }

private:
    void listaclick(int d);
    void atualizabotao();
    void mostrahumano();
    NovoJogoPtr novo_;
};

}  // namespace vz
