// TForm19, "Galeria de Troféus": a manager's titles grouped by competition,
// a heading row for each competition (its name beside a golden cup) over
// one row per title with the year, the club's badge, the club and its
// country's flag. Opened on a manager (the main screen's managers menu for
// the human's own, the managers' ranking's link); on none it stays empty.
// The rows come from the career core (career/honours.h).
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
struct World;

class TForm19 : public Form {
    Q_OBJECT
public:
    // `tecnico`: the manager whose titles are shown, -1 for none.
    TForm19(QWidget* owner, int tecnico);

    // Whether a list row is a competition's heading.
    bool cabecalho(int row) const;

    Label* Label1 = nullptr;             // the manager's name
    TGradButton* GradButton1 = nullptr;  // "X"
    TGxGrid* grid1 = nullptr;
    // The icons (0 a plain shield, 1 the cup of the headings) and, from 2,
    // the badges of the clubs listed.
    ImageList ImageList1{18, 18};

private:
    void FormCreate(int tecnico);

    World& w_;
};

}  // namespace vz
