// The builder's window (TForm12): "Voltando no Passado..." and a progress bar
// while the world of a new career is built. Half a second after it opens its
// timer starts the build once; on success the new career replaces the one in
// play and the first screen opens, on failure the message is shown and the
// main menu comes back.
#pragma once
#include "platform/form.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

class Label;
class Timer;
class TProgressCyl;

class TForm12 : public Form {
    Q_OBJECT
public:
    TForm12(QWidget* owner, NovoJogoPtr novo);

    Label* Label1 = nullptr;  // "Voltando no Passado..."
    TProgressCyl* barra = nullptr;
    Timer* Timer1 = nullptr;

    void Timer1Timer();
    // The club-choice screen that showed this window: closed with it.
    Form* escolha = nullptr;
    // Called after the bar moved (the tour takes its picture there).
    std::function<void(int)> onProgresso;

private:
    NovoJogoPtr novo_;
};

}  // namespace vz
