// The national-team call-up TForm77: a human national coach searches the
// players of his country who play for the clubs of the game, moves them into
// his squad with ">>" and out with "<<", and commits the squad with
// "Continuar >>", the screen's only way out. The limits (3 goalkeepers, 20
// outfield players) and the commit are the call-up rules' (career/callup.h);
// the screen asks them again on every press.
#pragma once
#include "career/callup.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGxEdit;
class TGxGrid;
class TGradButton;
class TMarkupCheckBox;
class TMarkupLabel;
class TVzComboBox;

class TForm77 : public Form {
    Q_OBJECT
public:
    // `selecao`: the club row of the human national team being called up.
    TForm77(QWidget* owner, int selecao);

    // The search filter as the controls hold it.
    FiltroConvocacao filtro() const;
    const Convocacao& convocacao() const { return convocacao_; }

    Image* imgescudo = nullptr;
    TMarkupLabel *lbselecao = nullptr, *lbtitulo = nullptr, *lblimite = nullptr;
    TGxEdit* edtnome = nullptr;
    TVzComboBox *cbposicao = nullptr, *cbforca = nullptr, *cbidade = nullptr, *cbvalor = nullptr,
                *cbcaract1 = nullptr, *cbcaract2 = nullptr;
    TMarkupCheckBox* ckestrelas = nullptr;
    TGradButton* GradButton3 = nullptr;  // "Procurar"
    TMarkupLabel* lbstatus = nullptr;
    TGxGrid* gfind = nullptr;
    TGradButton *GradButton1 = nullptr, *GradButton2 = nullptr;  // ">>", "<<"
    TGxGrid* gsel = nullptr;
    TMarkupLabel *lbgoleiros = nullptr, *lblinha = nullptr;
    TGradButton* bt2 = nullptr;  // "Continuar >>"

    void GradButton3Click();
    void GradButton1Click();
    void GradButton2Click();
    void bt2Click();

private:
    // The player of a grid's selected row, 0 when no row is selected.
    int selecionado(TGxGrid* g) const;
    void preencheconvocados();
    // The buttons and counters after every press, selection and search.
    void atualiza();
    // The content is centred across the screen.
    void centraliza();

    int selecao_;
    Convocacao convocacao_;
};

}  // namespace vz
