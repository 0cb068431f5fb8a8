// The friendlies TForm81: the human on turn books friendlies for his club on
// the free friendly days (club/friendlies.h): a date, an opponent among every
// other club, at home or away, then "Marcar amistoso". A computer opponent's
// fee is confirmed on TForm84 and paid at once. Opened from the main screen,
// or at a new season's start in pre-season mode (the dates end at the first
// league or state-championship day). Only "X" closes it.
#pragma once
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;
class TVzComboBox;

class TForm81 : public Form {
    Q_OBJECT
public:
    TForm81(QWidget* owner, int time, bool pretemporada);

    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;  // title, club, season start
    TVzComboBox *combo1 = nullptr, *ComboBox1 = nullptr,
                *combo3 = nullptr;  // date, opponent, where
    Label* lbresultado = nullptr;
    TGradButton *bt1 = nullptr, *GradButton2 = nullptr;  // "Marcar amistoso", "X"

    void combo1Select();
    void ComboBox1Select();
    void bt1Click();
    // The calendar days offered and the opponents, in the lists' order.
    const std::vector<int>& dias() const { return dias_; }
    const std::vector<int>& adversarios() const { return adversarios_; }

private:
    void datasamistosos();
    int time_;
    bool pretemporada_;
    std::vector<int> dias_, adversarios_;
};

class TForm84 : public Form {
    Q_OBJECT
public:
    TForm84(QWidget* owner, const PedidoAmistoso& pedido);
    Label *Label1 = nullptr, *Label2 = nullptr;
    TGradButton *btsim = nullptr, *btnao = nullptr;
};

}  // namespace vz
