// The main screen (TForm13): the home screen of a match day for the human
// manager on turn: the toolbar, the club panel, the squad grid with the
// player panel, the next match with the head-to-head record, and the play
// button. One instance exists while a match day waits for its humans; the
// screen shows, the core decides.
#pragma once
#include "platform/form.h"

namespace vz {

class Image;
class Label;
class Timer;
class TGradient;
class TGxGrid;
class TVzGlowButton;
namespace smooth {
class TVzSmoothLabel;
class TVzSmoothPanel;
class TVzSmoothProgressBar;
}  // namespace smooth

class TForm13 : public Form {
    Q_OBJECT
public:
    explicit TForm13(QWidget* owner = nullptr);
    ~TForm13() override;
    // The one main screen while it is open (the dialogs over it refresh it).
    static TForm13* atual();

    TGradient* Gradient1 = nullptr;
    Image* nova_barra = nullptr;
    Image* escudo = nullptr;
    smooth::TVzSmoothLabel* nometime = nullptr;
    TGxGrid* gridview1 = nullptr;
    smooth::TVzSmoothPanel* pinfo_panel = nullptr;
    TVzGlowButton* btjogar = nullptr;

    void atualizatela();
    void atualizaelenco();
    void mostraclube();

private:
    void FormCreate();
};

// Opens the main screen of the career in play.
Form* abretelaprincipal();

}  // namespace vz
