// The bank loan TForm28: the club of the human on turn borrows or repays in
// steps of 500 000 up to its division's ceiling (club/finances.h); the
// dialog shows the cash, the debt and its weekly interest, and every move
// writes the cash into the main screen's cash label. "X" and Esc close it.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;

class TForm28 : public Form {
    Q_OBJECT
public:
    TForm28(QWidget* owner, int time);

    Label *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    Label *lbcaixa = nullptr, *lbdivida = nullptr, *lbjuros = nullptr;
    TGradButton *bt1 = nullptr, *bt2 = nullptr, *GradButton2 = nullptr;

    // "Pegar 500 mil emprestado".
    void bt1Click();
    // "Pagar 500 mil".
    void bt2Click();

private:
    void mostra();
    int time_;
};

}  // namespace vz
