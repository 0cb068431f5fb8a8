// The lineup screen (TForm87): the squad with each player's availability,
// the pitch with eighteen shirts (eleven starters and seven substitutes),
// the formation list and its automatic lineup, the tactic lists, the captain
// and the set-piece taker, the keep-lineup box, and the two ways out: "Jogar
// >>" (the commit into the club's lineup row) and "<< Administrar Time". The
// players are dragged from the list onto the shirts, shirts onto shirts and a
// starter's shirt onto another place of the pitch. Every rule is the core's
// (matchday/rules/lineup_rules.h); the screen keeps its EscalacaoTela and draws it.
#pragma once
#include <array>
#include <functional>

#include "matchday/rules/lineup_rules.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Image;
class Label;
class Panel;
class TGradient;
class TGxGrid;
class TMarkupCheckBox;
class TMarkupLabel;
class TVzComboBox;
class TVzGlowButton;
class TGradButton;

class TForm87 : public Form {
    Q_OBJECT
public:
    // The lineup of geral.timeatual: a club (selecao false) or a national team.
    TForm87(QWidget* owner = nullptr, bool selecao = false);

    // What follows a commit: set by the opener (the main screen passes the
    // turn on; the tournament screen its next national team). Without it
    // the turn moves on by the core's rule and the round screen opens after
    // the last human.
    std::function<void(TForm87&)> aposconfirmar;

    // --- the components -----------------------------------------------
    TGradient* Gradient1 = nullptr;
    Panel* Panel1 = nullptr;  // the pitch and the bench
    Image* Image1 = nullptr;  // the pitch
    Image* Image3 = nullptr;  // the overlay shown while a starter's shirt is dragged
    std::array<Image*, 19> camisa{};
    std::array<TMarkupLabel*, 19> labescal{};
    TMarkupLabel* Label2 = nullptr;  // the selected player's status
    TGxGrid* gridview1 = nullptr;
    TVzComboBox *combtat = nullptr, *comboej = nullptr, *combomarc = nullptr,
                *combo_cataq = nullptr, *combo1 = nullptr, *combo2 = nullptr;
    TMarkupCheckBox* ckescalacao = nullptr;
    TVzGlowButton *bt_irprojogo = nullptr, *bt_voltar = nullptr;
    // The developer's buttons, hidden: "Button1" (the engine test form),
    // "go simul", "limpa" and "Button4" (nothing). Ctrl+Shift+F12 shows them.
    std::array<TGradButton*, 4> Button{};

    const EscalacaoTela& escalacao() const { return e_; }
    // --- what the screen does ----------------------------------------
    void combtatClick();
    void bt_irprojogoClick();
    void bt_voltarClick();
    // A drop: the selected player of the list onto shirt `vaga`; shirt a onto
    // shirt b; a starter's shirt onto the pitch at (x, y).
    void soltalista(int vaga);
    void soltacamisa(int origem, int destino);
    void soltanocampo(int vaga, int x, int y);

private:
    void FormCreate();
    void preencheelenco();
    void atualizaicones();
    void mostracamisas();
    void colocacamisa(int vaga);
    void mostravaga(int vaga);
    int jogadorselecionado() const;
    EscalacaoTela e_;
    std::vector<int> itens_;  // the player behind each item of the captain's and taker's lists
    bool montando_ = false;
};

// The icons of the squad list: shirts numbered 0..28 of the starters (0..28),
// the substitutes (29..57) and the players not chosen (58..86), an
// unavailable player (87) and one who cannot be chosen (88); 24 x 18.
const ImageList& iconesescalacao();

// Opens the lineup screen of geral.timeatual modally.
void escalanatela(QWidget* owner, bool selecao = false);

}  // namespace vz
