// TForm15, the head-to-head history: two clubs chosen from every club of
// the world (league clubs, foreign clubs and national teams) and every
// match they ever played against each other, with the totals of both sides.
// Opened on two clubs (the next-opponent panel) or on none (the rankings
// menu). The rows come from the career core (career/club_history.h).
#pragma once
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TVzComboBox;
struct World;

class TForm15 : public Form {
    Q_OBJECT
public:
    // `timea`, `timeb`: the clubs to open on, -1 for none.
    TForm15(QWidget* owner, int timea, int timeb);

    void bt3Click();  // "Mostrar confrontos"

    // The club row of a combo position, -1 outside the list.
    int timedaposicao(int posicao) const;

    TVzComboBox *c1 = nullptr, *c2 = nullptr;
    TGradButton* bt3 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;
    TGxGrid* Gridview1 = nullptr;
    Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;

private:
    void FormCreate(int timea, int timeb);
    void mostraconfrontos(int timea, int timeb);

    World& w_;
    std::vector<int> times_;  // combo position -> club row
};

}  // namespace vz
