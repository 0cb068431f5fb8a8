// The club choice for divisions of 10 and for every custom championship
// (TForm11): one panel per division with a radio button per division slot;
// each human in turn types a name and picks a club; after the last one the
// builder's window opens. The rules are the core's (newgame/club_choice.h).
#pragma once
#include <array>
#include <vector>

#include "shell/screens/club_choice_screen.h"

namespace vz {

class TMarkupRadioButton;

class TForm11 : public TelaEscolhaClube {
    Q_OBJECT
public:
    TForm11(QWidget* owner, NovoJogoPtr novo);

    std::array<QWidget*, 5> paineis{};                       // [1..4]
    std::array<std::vector<TMarkupRadioButton*>, 5> radios;  // [1..4], slot order

    // The first selected radio's club in slot order, -1 when none.
    int timeescolhido() const override;
    void preencheclubes();

private:
    void mostraclubes() override { preencheclubes(); }
    // The last human's radio is cleared and disabled before the build.
    void antesdeconstruir() override { preencheclubes(); }
};

}  // namespace vz
