// What the two club-choice screens share (TForm56 for divisions of 20, TForm11
// for divisions of 10 and custom championships): the turn's caption, the name
// box, the country list and the choose button, and each human's turn. The
// screens differ only in how the clubs are shown and picked.
#pragma once

#include "platform/form.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

class Edit;
class Label;
class TVzComboBox;
class TVzGlowButton;

class TelaEscolhaClube : public Form {
    Q_OBJECT
public:
    Label* Label10 = nullptr;  // "Time n"
    Edit* edtnome = nullptr;
    TVzComboBox* combopais = nullptr;
    TVzGlowButton* btescolher = nullptr;

    // The club picked on the screen, -1 when none.
    virtual int timeescolhido() const = 0;
    void escolheclick();

protected:
    TelaEscolhaClube(QWidget* owner, NovoJogoPtr novo, const QString& nome);

    // The turn's caption at `rotulo` with "Seu nome:" under it, the name box
    // at `caixanome`, the country list at `pais` with width `largurapais`.
    void criacampos(QPoint rotulo, QRect caixanome, QPoint pais, int largurapais);
    void criabotao(QRect r);
    // The choice's set-up (state championships, the first human, Brazil's
    // row), the country list filled, the clubs and the first turn shown.
    void iniciaturnos();

    // The clubs of the country row on show.
    virtual void mostraclubes() = 0;
    // Just before the builder's window opens after the last human's choice.
    virtual void antesdeconstruir() {}

    void atualizabotao();
    void mostrahumano();
    NovoJogoPtr novo_;
};

}  // namespace vz
