// The load screen (TForm21, "Carregar jogo"): the saved careers of "sav/" with
// a preview of the selected one, deleting one, and loading one into the game
// (the core's load reads into a fresh World and replaces the career in play
// only when the whole file is accepted).
#pragma once
#include <string>

#include "platform/form.h"

namespace vz {

class Label;
class TGxGrid;
class TGradButton;

class TForm21 : public Form {
    Q_OBJECT
public:
    explicit TForm21(QWidget* owner = nullptr);

    TGxGrid* grid1 = nullptr;
    Label *lbtecnicot = nullptr, *lbtecnico = nullptr, *lbano = nullptr;
    Label *lbtimet = nullptr, *lbtime = nullptr;
    Label *lbproximot = nullptr, *lbproximo = nullptr;
    TGradButton *btcarregar = nullptr, *btcancelar = nullptr, *btapagar = nullptr;

    void previajogo();
    void carregajogo();
    void apagaclick();
    const std::string& arquivo() const { return arquivo_; }

private:
    std::string arquivo_;  // the selected file, with its extension
};

}  // namespace vz
