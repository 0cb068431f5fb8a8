// TForm16, a player's history: his career by season and club, a page at a
// time, and his matches of the season with the rating of each; a double
// click on a match opens its stored report. The texts and rows come from the
// career core (career/career_tables.h, career/honours.h); the screen changes
// nothing in the game.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TMarkupLabel;
namespace smooth {
class TVzSmoothPanel;
}
struct World;

class TForm16 : public Form {
    Q_OBJECT
public:
    TForm16(QWidget* owner, int jogador);

    void GradButton1Click();  // "X"
    void GradButton2Click();  // ">>"
    void GradButton3Click();  // "<<"
    void gridview1DblClick();

    int jogador() const { return jogador_; }
    // The first career row of the page shown.
    int paginaatual() const { return primeira_; }
    // The stored report of a match row (its hidden id).
    int sumuladalinha(int row) const;

    TMarkupLabel* MarkupLabel1 = nullptr;  // position and name
    Label *Label1 = nullptr, *Label2 = nullptr;
    smooth::TVzSmoothPanel* infojt = nullptr;  // the career table
    TGradButton *GradButton1 = nullptr, *GradButton2 = nullptr, *GradButton3 = nullptr;
    TGxGrid* gridview1 = nullptr;

private:
    void FormCreate();
    void mostracarreira(int primeira);
    void listajogos();

    World& w_;
    int jogador_;
    int primeira_ = 0;
    int proxima_ = -1;
};

}  // namespace vz
