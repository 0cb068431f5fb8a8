// The club-colours dialog (TForm86, "Cores do time"): the human on screen
// gives his club a main and a secondary colour; the main screen shows them at
// once.
#pragma once
#include "platform/form.h"

namespace vz {

class Shape;
class TGradButton;

class TForm86 : public Form {
    Q_OBJECT
public:
    explicit TForm86(QWidget* owner = nullptr);
    Shape* cor1 = nullptr;  // "Cor principal:"
    Shape* cor2 = nullptr;  // "Cor secundária:"
    TGradButton* btok = nullptr;
    void escolhe(Shape* s);
    void btokClick();
};

}  // namespace vz
