// The season's questions and notices asked through its screens while the day
// loop and the new season's start run: the state finals report (TForm66) and
// the pre-season friendlies question (TForm85). Every other question goes on
// to the decisions in place before.
#pragma once
#include "loop/day_loop.h"
#include "shell/decisions.h"

class QWidget;

namespace vz {

class Form;

class DecisoesTemporada : public DecisoesEncadeadas {
public:
    DecisoesTemporada(Decisions* outras, QWidget* dono) : DecisoesEncadeadas(outras), dono_(dono) {}
    bool campeoesestaduais(World& w, const RelatorioEstaduais& r) override;
    RespostaSimNao amistosospretemporada(World& w) override;
    void marcaamistosos(World& w, int time) override;

private:
    QWidget* dono_;
};

// Leaves a season screen (the day's report, the season summary) for the one
// the career goes on to: runs `passo` (the day loop's next step, the new
// season's start) with the season's screens answering their questions and
// the decisions in place before restored after it, then hides `tela`, opens
// what comes next and closes `tela`.
void seguetemporada(Form& tela, ProximaTela (*passo)(World&));

}  // namespace vz
