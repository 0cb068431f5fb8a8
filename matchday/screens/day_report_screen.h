// The day's report (TForm67): the results of the day's matches of the
// competition played, listed by country, cup or state, and the details of
// the match selected (clubs, score and shoot-out, venue, crowd and income,
// statistics, tactics, both lineups with substitutions and ratings, goals and
// cards). Its creation runs the standings work of the day (criarelatorio);
// "Continuar >>" (a click, Enter, or one second in fast mode) runs the day
// loop (continuadia) and opens the screen it names. Everything shown comes
// from the core (matchday/rules/day_report_rules.h).
#pragma once
#include <vector>

#include "matchday/rules/day_report_rules.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Image;
class Label;
class TGradButton;
class TGxGrid;
class TMarkupLabel;
class TVzComboBox;
class TVzGlowButton;
class Timer;
namespace smooth {
class TVzSmoothPanel;
}

class TForm67 : public Form {
    Q_OBJECT
public:
    explicit TForm67(QWidget* owner = nullptr);
    ~TForm67() override;

    TMarkupLabel* lbtitulo = nullptr;
    TVzComboBox *combopais = nullptr, *Combolib = nullptr, *combo1 = nullptr;
    TGxGrid* grid1 = nullptr;
    smooth::TVzSmoothPanel* pdetalhe = nullptr;
    Image *esc1 = nullptr, *esc2 = nullptr;
    TMarkupLabel *nome1 = nullptr, *nome2 = nullptr, *placar = nullptr, *penaltis = nullptr;
    TMarkupLabel *lb_estadio = nullptr, *lb_publico = nullptr, *lb_renda = nullptr;
    TMarkupLabel *estatisticas = nullptr, *taticas1 = nullptr, *taticas2 = nullptr;
    smooth::TVzSmoothPanel *escalacao1 = nullptr, *escalacao2 = nullptr, *cartoes1 = nullptr,
                           *cartoes2 = nullptr, *gols = nullptr;
    TGradButton* bt2 = nullptr;    // "Classificação"
    TVzGlowButton* bt3 = nullptr;  // "Continuar >>"
    Timer* Timer1 = nullptr;       // fast mode

    // The selected group (country row, cup 1..2) or state.
    int grupo() const { return grupo_; }
    void mostraresultados();
    void mostrapartida(int sumula);
    int sumulamostrada() const { return sumula_; }
    // "Classificação": the standings or the tournament's groups.
    void bt2Click();
    // "Continuar >>": the day loop, then the next screen.
    void bt3Click();

private:
    void FormCreate();
    void grid1SelectCell(int row);
    GrupoRelatorio grupos_;
    int grupo_ = 0;
    int sumula_ = -1;
    std::vector<LinhaResultado> linhas_;
    ImageList escudos_{18, 18};  // the grid's mini badges (0: none)
    bool continuou_ = false;
};

}  // namespace vz
