// The transfer log TForm58 ("Últimas transferências"): the archived player
// transfers of every club or of one club, newest first, or the managers'
// moves to new clubs. The main screen's menus open it on every club's
// transfers or on the managers' moves, the club browser's "Transfers" link
// on its club; the club list switches between every club and one club. The
// rows are the core's (club/transfer_log_view.h).
#pragma once
#include "club/transfer_log_view.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGxGrid;
class TGradButton;
class TMarkupLabel;
class TVzComboBox;

class TForm58 : public Form {
    Q_OBJECT
public:
    TForm58(QWidget* owner, ModoTransferencias modo, int time);

    ModoTransferencias modo() const { return modo_; }
    int timetransferencias() const { return time_; }

    TMarkupLabel *lbtitulo = nullptr, *lbsubtitulo = nullptr;
    TVzComboBox* combopais = nullptr;
    TGxGrid* Gridview1 = nullptr;
    TGradButton* bt3 = nullptr;  // "X"

    void listatransferencias();
    void combopaisChange();

private:
    ModoTransferencias modo_;
    int time_;
};

}  // namespace vz
