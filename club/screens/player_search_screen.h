// The player search TForm27: the human on turn finds players of every club
// in play by name, position, side, characteristics, nationality, age,
// strength, value, country of the club and the sale, loan and idol flags
// (club/player_search.h decides), and opens the club browser on the club
// of a player found by a double click on his row.
#pragma once
#include "club/player_search.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGxEdit;
class TGxGrid;
class TGradButton;
class TMarkupCheckBox;
class TMarkupLabel;
class TVzComboBox;

class TForm27 : public Form {
    Q_OBJECT
public:
    explicit TForm27(QWidget* owner);

    // The filters as the controls hold them.
    FiltroBusca filtro() const;

    TGxEdit* Edit1 = nullptr;
    TVzComboBox *c2 = nullptr, *combo_lado = nullptr, *c5 = nullptr, *c6 = nullptr, *c7 = nullptr,
                *c3 = nullptr, *c1 = nullptr, *c4 = nullptr, *combopais = nullptr;
    TMarkupCheckBox *ckpais = nullptr, *ckavenda = nullptr, *ckemp = nullptr, *ckestrela = nullptr;
    TGradButton *button2 = nullptr, *btfechar = nullptr;  // "Procurar", "X"
    TGxGrid* gfind = nullptr;
    TMarkupLabel* Label9 = nullptr;

    void button2Click();
    void gfindDblClick();
    void gfindHeaderClick(int coluna);

private:
    std::vector<int> paises_;  // combopais's country ids by item
    bool decrescente_ = false;
};

}  // namespace vz
