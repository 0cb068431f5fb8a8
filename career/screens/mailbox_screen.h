// TForm62, the mailbox: the messages of the human club on turn, newest
// first, the text of the selected one below the list, and for a suspension
// report the board's question whether to fine the player. Selecting a
// message reads it; the "X" closes the screen and writes the main screen's
// unread label. The rows and texts come from the news core (news/news.h).
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
struct World;
namespace smooth {
class TVzSmoothPanel;
}

class TForm62 : public Form {
    Q_OBJECT
public:
    explicit TForm62(QWidget* owner = nullptr);

    void gridSelect(int row);
    void btsimClick();
    void btnaoClick();
    void GradButton1Click();  // "X"

    // The message of a list row (its hidden id), -1 outside the list.
    int mensagemdalinha(int row) const;

    Image* Image1 = nullptr;  // the envelope
    Label* Label1 = nullptr;  // "Sua caixa de emails"
    TGradButton* GradButton1 = nullptr;
    TGxGrid* grid = nullptr;
    Memo* Memo1 = nullptr;
    smooth::TVzSmoothPanel* pmulta = nullptr;
    Label* lbmulta = nullptr;
    TGradButton *btsim = nullptr, *btnao = nullptr;

private:
    void FormCreate();
    void respondemulta(bool multar);

    World& w_;
    int mensagem_ = -1;  // the message shown in the memo
};

}  // namespace vz
