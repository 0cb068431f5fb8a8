// TForm31, "Demitido!": a human manager has lost his club - his board fired
// him, he resigned, or the club is out of the next national league. The
// moves are made before it opens: it shows the names of the notice (the
// manager who left and his successor; the club record already names the
// successor as its manager), the board's sentence and the club's badge.
// "Continuar >>" closes it; Enter and Esc press it.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;

class TForm31 : public Form {
    Q_OBJECT
public:
    TForm31(QWidget* owner, const AvisoDemissao& aviso);

    Image* escudo = nullptr;
    Label *lbtitulo = nullptr, *lbtecnico = nullptr, *lbfrase = nullptr, *lbsucessor = nullptr,
          *lbespere = nullptr;
    TGradButton* btcontinuar = nullptr;  // "Continuar >>"
};

// Shows the notice, modal over `dono`.
void avisodemissao(QWidget* dono, const AvisoDemissao& aviso);

}  // namespace vz
