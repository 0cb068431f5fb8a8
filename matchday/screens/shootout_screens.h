// The penalty shoot-out: the takers' screen (TForm37), where a human orders
// his players on the pitch, and the shoot-out screen (TForm38), which plays
// the kicks the core has decided (round/round_driver.h, disputapenaltis)
// one by one on its timers, five each and then sudden death, and shows the
// winner.
#pragma once
#include <vector>

#include "platform/form.h"
#include "round/round_view.h"
#include "shell/decisions.h"

namespace vz {

class Image;
class Label;
class TGradButton;
class TGxGrid;
class TMarkupLabel;
class TVzGlowButton;
class Timer;

class TForm37 : public Form {
    Q_OBJECT
public:
    TForm37(QWidget* owner, const PedidoBatedores& pedido);
    Image* escudo = nullptr;
    TGxGrid *l1 = nullptr, *l2 = nullptr;  // "Jogadores disponíveis:", "Batedores na ordem:"
    TGradButton* GradButton2 = nullptr;    // ">>"
    TGradButton* bt1 = nullptr;            // "Automático"
    TVzGlowButton* btp = nullptr;          // "Próximo >>"
    void GradButton2Click();
    void bt1Click();
    void btpClick();
    // The order the human gave (empty until "Próximo >>").
    const std::vector<int>& ordem() const { return ordem_; }

private:
    void passa(int linha);
    std::vector<int> ordem_;
};

class TForm38 : public Form {
    Q_OBJECT
public:
    TForm38(QWidget* owner, const disputa_& d);
    Label *nome1 = nullptr, *nome2 = nullptr;
    Image *escudo1 = nullptr, *escudo2 = nullptr;
    TMarkupLabel *placar1 = nullptr, *placar2 = nullptr;
    TGxGrid *lista1 = nullptr, *lista2 = nullptr;
    TMarkupLabel* vencedor = nullptr;
    // Timer3 shows the first club's taker, Timer1 his kick, Timer4 the second
    // club's taker, Timer2 his kick; Timer5 closes after the winner.
    Timer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr,
          *Timer5 = nullptr;
    int chutesmostrados() const { return proximo_; }

private:
    void batedor();
    void chute();
    void fimdisputa();
    disputa_ d_;
    int proximo_ = 0;  // the next kick of d_.cobrancas
    int gols_[2] = {};
};

// Plays the kicks of a shoot-out on its screen, modally.
void mostradisputa(QWidget* owner, const disputa_& d);

}  // namespace vz
