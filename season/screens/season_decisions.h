// The season's questions and notices asked through its screens while the day
// loop and the new season's start run: the state finals report (TForm66) and
// the pre-season friendlies question (TForm85). Every other question goes on
// to the decisions in place before.
#pragma once
#include "shell/decisions.h"

class QWidget;

namespace vz {

class DecisoesTemporada : public DecisoesEncadeadas {
public:
    DecisoesTemporada(Decisions* outras, QWidget* dono) : DecisoesEncadeadas(outras), dono_(dono) {}
    void campeoesestaduais(World& w, const RelatorioEstaduais& r) override;
    RespostaSimNao amistosospretemporada(World& w) override;

private:
    QWidget* dono_;
};

}  // namespace vz
