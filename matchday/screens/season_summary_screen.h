// The season summary (TForm26): created at the end of a season, it runs the
// rollover (loop/season_summary.h) and shows the season just ended: the
// champions, runners-up and top scorers of the selected country's divisions
// and national cup, and of the international club competitions, with the
// prize each place was paid. "Continuar >>" (a click, Enter, or the fast
// mode's timer) starts the new season and opens its first screen. The
// pre-season friendlies question is TForm85.
#pragma once
#include "loop/season_summary.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Image;
class Label;
class TGxGrid;
class TVzComboBox;
class TVzGlowButton;
class Timer;

class TForm26 : public Form {
    Q_OBJECT
public:
    // `novatemporada` false shows the season in play without its rollover
    // (the form walk's picture of the screen).
    explicit TForm26(QWidget* owner = nullptr, bool novatemporada = true);
    Image* Image1 = nullptr;
    TVzComboBox* combopais = nullptr;
    TGxGrid *gridc = nullptr, *gridi = nullptr;
    TVzGlowButton* bt3 = nullptr;  // "Continuar >>"
    Timer* Timer1 = nullptr;       // fast mode
    const ResumoTemporada& resumo() const { return resumo_; }
    void campeoesnacionais(int linhapais);
    void bt3Click();

private:
    void preenche(TGxGrid* g, const std::vector<LinhaResumo>& linhas);
    ResumoTemporada resumo_;
    ImageList escudos_{18, 18};
    bool continuou_ = false;
};

// "Amistosos de Pré-temporada": "Sim" or "Não".
class TForm85 : public Form {
    Q_OBJECT
public:
    explicit TForm85(QWidget* owner = nullptr);
    bool sim() const { return sim_; }
    TVzGlowButton *btsim = nullptr, *btnao = nullptr;

private:
    bool sim_ = false;
};

}  // namespace vz
