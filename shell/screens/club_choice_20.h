// The club choice for divisions of 20 (TForm56): each human in turn types a
// name and picks a club from the drop-down lists of the country's divisions
// (or Brazil's regional division); after the last one the builder's window
// opens. The rules are the core's (newgame/club_choice.h).
#pragma once
#include <array>

#include "shell/screens/club_choice_screen.h"

namespace vz {

class TVzComboBox;

class TForm56 : public TelaEscolhaClube {
    Q_OBJECT
public:
    TForm56(QWidget* owner, NovoJogoPtr novo);

    std::array<TVzComboBox*, 6> combod{};  // [1..5]: the divisions and the regional one

    // The club selected in the lists, -1 when none.
    int timeescolhido() const override;
    void montadivisoes();
    NovoJogo& novo() { return *novo_; }

private:
    void listaclick(int d);
    // After a human's choice his club reads "[name]" in its list.
    void mostraclubes() override { montadivisoes(); }
};

}  // namespace vz
