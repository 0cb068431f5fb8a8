// Saving a career from the screens: the name dialog TForm40 ("Salvar") asked
// the first time, its confirmation TForm41 before an existing file is
// overwritten, and the save itself with its error box.
#pragma once
#include "platform/form.h"

namespace vz {

class Edit;
class Label;
class TGradButton;

class TForm40 : public Form {
    Q_OBJECT
public:
    explicit TForm40(QWidget* owner = nullptr);
    Edit* edtnome = nullptr;
    TGradButton* btsalvar = nullptr;
    void btsalvarClick();
};

class TForm41 : public Form {
    Q_OBJECT
public:
    explicit TForm41(QWidget* owner = nullptr);
    TGradButton* btsim = nullptr;
    TGradButton* btnao = nullptr;
};

// `salvajogo` with its dialogs: asks for a name when the career has none
// (nothing is saved, silently, when none is given), then writes the file and
// shows the error box when it cannot. True when the file was written.
bool salvajogonatela(QWidget* owner = nullptr);

}  // namespace vz
