// The state finals report (TForm66): every state's champion, runner-up and
// top scorer of the season, shown after both legs of the state finals. The
// evaluation (titles, archives, prizes, the regional division) is the
// core's (loop/state_finals.h); the screen shows its result and goes on
// with "Continuar >>", Enter, or by itself after three seconds in fast mode.
#pragma once
#include "loop/state_finals.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Label;
class TGxGrid;
class TMarkupLabel;
class TVzGlowButton;
class Timer;

class TForm66 : public Form {
    Q_OBJECT
public:
    TForm66(QWidget* owner, const RelatorioEstaduais& relatorio);
    TMarkupLabel *Label1 = nullptr, *Label3 = nullptr;
    TGxGrid* gcamp = nullptr;
    TVzGlowButton* xibutton2 = nullptr;  // "Continuar >>"
    Timer* Timer1 = nullptr;             // fast mode
    // Whether "Continuar >>" dismisses the humans left without a national
    // division before the screen closes (the day's report, not a look at it).
    bool demissoes = false;
    void GradButton2Click();
};

}  // namespace vz
