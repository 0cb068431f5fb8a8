// The cup bracket screens: TForm35, a country's national cup (31 ties from
// the last 32), and TForm69, the knockout phase of a continental cup (15 ties
// from the last 16). Each tie shows its two clubs in their colours and the
// result of both legs and any shoot-out; the champion shows once there is
// one. Modal over the main screen and the fixtures screen; they change
// nothing in the game. What stands where comes from season/views/bracket_view.h.
#pragma once
#include <QFont>
#include <array>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TVzComboBox;
struct World;
struct Chave;

// Where a tie stands on a bracket of `rodadas` rounds drawn from both sides
// towards the final in the middle: the first half of every round on the
// left, the second half on the right.
struct LugarConfronto {
    int x = 0, y = 0;      // the first club's label
    bool direita = false;  // a tie of the right half
    int rodada = 1;        // 1 = the first column
};
LugarConfronto lugarconfronto(int rodadas, int n);
// The width of a club's label on a bracket of `rodadas` rounds.
int larguranome(int rodadas);

// What the two bracket screens share: the tie labels, the result labels,
// the mini badges of the first column, the champion.
class TelaChave : public Form {
    Q_OBJECT
public:
    TelaChave(QWidget* owner, const char* nome, int rodadas);
    // Clears every tie and shows the bracket.
    void mostra(const Chave& c);

    int confrontos() const { return confrontos_; }
    Label* time(int n, int lado) const {
        return times_[static_cast<size_t>(n)][static_cast<size_t>(lado - 1)];
    }
    Label* placar(int n) const { return placares_[static_cast<size_t>(n)]; }
    Image* escudo(int k) const { return escudos_[static_cast<size_t>(k)]; }

    Label* Label1 = nullptr;   // the title
    Label* Label62 = nullptr;  // the champion
    TGradButton* GradButton1 = nullptr;

protected:
    World& w_;

private:
    void limpa();
    int rodadas_;
    int confrontos_;
    std::array<std::array<Label*, 2>, 32> times_{};
    std::array<Label*, 32> placares_{};
    std::array<Image*, 33> escudos_{};
};

class TForm35 : public TelaChave {
    Q_OBJECT
public:
    explicit TForm35(QWidget* owner = nullptr);
    void combopaisChange();
    void mostrachave();
    int linhapais() const { return linhapais_; }
    TVzComboBox* combopais = nullptr;

private:
    int linhapais_ = 0;
};

class TForm69 : public TelaChave {
    Q_OBJECT
public:
    // `copaconsulta`: the cup the opener wants shown, 4 or 6.
    explicit TForm69(QWidget* owner = nullptr, int copaconsulta = 4);
    void combo1Change();
    void mostrachave(int tipo, int bloco);
    TVzComboBox* combo1 = nullptr;
};

// Makes a window fill the screen on the small screens (640 x 480 and
// 800 x 600), as the bracket and scorer screens are opened there.
void preencheatela(Form* f);

}  // namespace vz
