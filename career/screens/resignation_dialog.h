// TForm65, "Confirmação": the main screen's "Se demitir" asks "Deseja mesmo
// se demitir do time atual?". "Sim" confirms (the core then lets the human
// leave his club and shows the dismissal notice); "Não", or any other way
// out, changes nothing.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;

class TForm65 : public Form {
    Q_OBJECT
public:
    explicit TForm65(QWidget* owner);

    Label* Label1 = nullptr;
    TGradButton *btsim = nullptr, *btnao = nullptr;  // "Sim", "Não"
};

// The resignation question answered by TForm65, modal over `dono`.
RespostaSimNao perguntademissao(QWidget* dono);

}  // namespace vz
