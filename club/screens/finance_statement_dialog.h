// The finance statement TForm22: the season's income and spending of the
// club of the human on turn, from its finance row (club/finances.h), with
// the weekly interest and wage bill and the cash. It only shows; "X" and Esc
// close it.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

class TForm22 : public Form {
    Q_OBJECT
public:
    TForm22(QWidget* owner, int time);

    // The amount of a statement line by its caption's row (0 the first line
    // under "Entradas:"), as shown.
    Label* valor(int linha) const { return valores_[linha]; }
    static constexpr int kLinhas = 17;

    TGradButton* GradButton2 = nullptr;  // "X"

    void GradButton2Click();

private:
    Label* valores_[kLinhas] = {};
};

}  // namespace vz
