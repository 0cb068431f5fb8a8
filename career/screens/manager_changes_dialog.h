// TForm57, "Demissões na rodada!": the computer clubs' manager changes of
// the round's board reviews, one line each (club with its small badge, the
// manager who left, the one who came, the reason). The review shows it while
// its list is filled (the list is emptied when the review returns), only when
// the option to see the changes is on. "Continuar >>" closes it (Enter and
// Esc press it); in fast mode it closes itself after a second.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
namespace smooth {
class TVzSmoothPanel;
}
class Timer;

class TForm57 : public Form {
    Q_OBJECT
public:
    explicit TForm57(QWidget* owner);

    Label *lbtitulo = nullptr, *lbclube = nullptr, *lbantigo = nullptr, *lbnovo = nullptr,
          *lbmotivo = nullptr;
    ScrollBox* ScrollBox1 = nullptr;
    smooth::TVzSmoothPanel* lista = nullptr;  // the list panel
    TGradButton* btcontinuar = nullptr;
    Timer* Timer1 = nullptr;  // fast mode: closes the dialog after a second

private:
    ImageList escudos_{18, 18};
};

// Shows the round's changes (w.demissoesrodada), modal over `dono`.
void mostratrocastecnicos(QWidget* dono);

}  // namespace vz
