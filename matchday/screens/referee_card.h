// The referee card TForm80 ("Árbitro"): a small tool window with the
// referee's name and his technique and strictness, each as a cylinder bar
// of 0..5 without text. The main screen opens it from the referee icon of
// the next match.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TProgressCyl;

class TForm80 : public Form {
    Q_OBJECT
public:
    // `arbitro`: row 1..42 of the referees (anything else shows nobody).
    TForm80(QWidget* owner, int arbitro);

    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;  // name, "Técnica:", "Rigor:"
    TProgressCyl *bartecnica = nullptr, *barrigor = nullptr;
};

}  // namespace vz
