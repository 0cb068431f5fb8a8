// TForm18, a club's matches of the season: every fixture of the club, played
// or not, oldest first, with a filter by competition; a double click on a
// played match opens its stored report. The rows come from the career core
// (career/club_history.h); the screen changes nothing in the game.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TVzComboBox;
struct World;

class TForm18 : public Form {
    Q_OBJECT
public:
    TForm18(QWidget* owner, int time);

    void combo1Select();
    void list1DblClick();
    void bt3Click();  // "X"

    // The fixture of a list row (its hidden id): -1 for a match not played yet.
    int partidadalinha(int row) const;
    int time() const { return time_; }

    Image* escudo = nullptr;
    Label* Label1 = nullptr;  // the club's name
    TVzComboBox* combo1 = nullptr;
    TGradButton* bt3 = nullptr;
    TGxGrid* list1 = nullptr;

private:
    void FormCreate();
    void listajogos(int tipo);

    World& w_;
    int time_;
};

}  // namespace vz
