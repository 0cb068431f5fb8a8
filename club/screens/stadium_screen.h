// The stadium TForm8 of the club of the human on turn: its name and seats,
// the ticket price of each sector with its arrows (each step changes the
// price in the club at once), the reference prices of the club's division,
// and "Expandir estádio", which opens the expansion dialog TForm10 while no
// works are under way. Only "X" closes it.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

class TForm8 : public Form {
    Q_OBJECT
public:
    TForm8(QWidget* owner, int time);

    Label* Label1 = nullptr;  // the title
    Label* lugares[4] = {};   // seats per sector
    Label* precos[4] = {};    // ticket prices
    Label* referencias[4] = {};
    // The price arrows of sectors 1..4 (upg, upa, upc, upcm): down and up.
    TGradButton* menos[4] = {};
    TGradButton* mais[4] = {};
    Label* lbobra = nullptr;  // the works under way
    TGradButton *bt1 = nullptr, *GradButton2 = nullptr;

    // A price arrow of sector 1..4.
    void seta(int setor, bool sobe);
    // "Expandir estádio".
    void bt1Click();
    // Shows the stadium again (after works are started).
    void mostra();

private:
    int time_;
};

}  // namespace vz
