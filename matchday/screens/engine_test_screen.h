// Tform89, the engine test form: a developer's screen, opened from the
// lineup screen by Ctrl+Shift+F12 only, that runs the quick-result model,
// the zone resolution and the whole play-by-play engine many times on two of
// the day's lineup rows and prints the totals, and lists the quick model's
// percentage tables (matchday/rules/engine_test_rules.h).
//
// It works on a copy of the career taken when it opens: the rows, players,
// matches, events, cards and injuries its runs touch, the engine trace and
// the screens it opens (the live match, the shoot-out) all belong to the
// copy, which goes with the form. Nothing it does reaches the career.
#pragma once
#include <memory>

#include "matchday/rules/engine_test_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"
#include "shell/world.h"

namespace vz {

class TGradButton;
class TGxSpinEdit;
class TMarkupCheckBox;
class TMarkupLabel;
class TVzComboBox;
struct World;

class Tform89 : public Form {
    Q_OBJECT
public:
    explicit Tform89(QWidget* owner);
    ~Tform89() override;

    // The career copy the form works on.
    World& copia() { return *copia_; }

    TVzComboBox *combo1 = nullptr, *combo2 = nullptr;
    TGxSpinEdit* Edit1 = nullptr;          // repetitions
    TMarkupCheckBox* CheckBox1 = nullptr;  // "sem eventos hum."
    TGradButton* Button[12] = {};          // Button1 .. Button11 ([1..11])
    TGradButton* btfechar = nullptr;
    // The outputs. placar: the score of "nsr"'s match; Label1: "Button2"'s
    // count; Label2: "show rating"; Label3: the rows as "run" plays them;
    // Label4, Label5: each side's statistics while "nsr" plays.
    Label *placar = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr,
          *Label4 = nullptr, *Label5 = nullptr;
    // MarkupLabel[k]: 1 the events and 14 the engine's steps of "nsr"'s
    // runs; 2 the matches and 3 the totals of "Button1"; 4 the scores and 5
    // the counts of "run"; 6 the counts, 10 and 11 each side's totals and 15
    // the shares of "nsr"; 7, 8 and 9 the tables "tabela", "tabela neutro"
    // and "tabela peso maior campo".
    TMarkupLabel* MarkupLabel[16] = {};

private:
    void FormCreate();
    void ButtonClick(int n);
    // The rows chosen; false (with a message) when the two are not two
    // different rows of the day.
    bool linhas(int& linha1, int& linha2);
    void mostra(int k, const std::string& texto);

    std::unique_ptr<World> copia_;
    LinhasGuardadas guardadas_;
    // The dialogs the copy's matches ask (injury, penalty, shoot-out takers).
    CamadaDecisoes decisoes_;
};

// Opens the engine test form modally over `dono`.
void abretestemotor(QWidget* dono);

}  // namespace vz
