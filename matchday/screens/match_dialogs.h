// The dialogs a human club's match opens from inside a clock tick: the
// injury replacement (TForm53), the penalty its manager takes (TForm34: he
// picks the taker, then the kick is narrated) and the penalty his side only
// defends (TForm54: narrated). The core decides who may come on, who takes
// and faces the kick and whether it is scored (matchday/matchday.h); these
// dialogs ask and narrate. None of them lets a key close it; the lists and
// buttons are reached by mouse and by keyboard alike.
#pragma once
#include <QString>

#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class Image;
class Label;
class TGxGrid;
class TMarkupLabel;
class TVzGlowButton;
class Timer;

class TForm53 : public Form {
    Q_OBJECT
public:
    TForm53(QWidget* owner, const PedidoContusao& pedido);
    Label *Label1 = nullptr, *Label2 = nullptr;  // the headline, the instruction
    TGxGrid* ListView1 = nullptr;
    TVzGlowButton* bt1 = nullptr;  // "Substituir" or "Fechar"
    // The player chosen, -1 for none.
    int substitutoescolhido() const { return escolhido_; }
    void bt1Click();

protected:
    void formShow() override;

private:
    PedidoContusao pedido_;
    int escolhido_ = -1;
};

// The narration of a kick, line by line on two one-shot timers, then the
// outcome held on screen for a moment before the dialog closes. Each dialog
// shows a line in its own label (markup or plain text).
class NarradorPenalti : public Form {
    Q_OBJECT
public:
    NarradorPenalti(QWidget* owner, bool markup);
    Image* escudo = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr;
    // Starts the narration of the kick with its opening line.
    void narra(const NarracaoPenalti& n);
    const QString& linha() const { return linha_; }

protected:
    void mostra(const QString& texto);
    virtual void mostralinha(const QString& texto) = 0;
    QString nome(int jogador) const;
    NarracaoPenalti n_;
    QString linha_;
    bool humano_ = false;  // the human took the kick (TForm34's lines and sounds)
    bool markup_;          // the lines are markup (names escaped)
};

class TForm34 : public NarradorPenalti {
    Q_OBJECT
public:
    TForm34(QWidget* owner, const PedidoPenalti& pedido);
    TGxGrid* ListView1 = nullptr;
    TVzGlowButton* bt1 = nullptr;   // "Bater"
    TMarkupLabel* info1 = nullptr;  // the narration, in the button's place
    int batedorpenalti() const { return batedor_; }
    void bt1Click();

protected:
    void formShow() override;
    void mostralinha(const QString& texto) override;

private:
    int batedor_ = 0;
};

class TForm54 : public NarradorPenalti {
    Q_OBJECT
public:
    TForm54(QWidget* owner, const NarracaoPenalti& n);
    Label* info1 = nullptr;  // the narration, as plain text

protected:
    void mostralinha(const QString& texto) override;
};

// The narration's lines (the game's own texts), by the draws of the kick.
QString linhaabertura(const NarracaoPenalti& n, const QString& batedor);
QString linhacorrida(const NarracaoPenalti& n);
QString linhadesfecho(const NarracaoPenalti& n, const QString& batedor, const QString& goleiro);

}  // namespace vz
