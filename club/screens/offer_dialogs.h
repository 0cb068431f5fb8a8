// The club browser's deal dialogs: the offer for another club's player
// TForm60 ("Fazer proposta pelo jogador"), the selling human's answer in hot
// seat TForm49 ("Atenção") and the player's salary demand or the seller's
// refusal TForm61. The deal is the core's (club/offers.h): TForm60 passes
// the amount on; the questions the deal asks on the way (the selling human,
// the salary demand) come back through the decisions to TForm49 and TForm61.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/decisions.h"

namespace vz {

class TGradButton;
class TGxEdit;
class TMarkupLabel;

class TForm60 : public Form {
    Q_OBJECT
public:
    TForm60(QWidget* owner, int jogador);

    int jogador() const { return jogador_; }
    // The amount "Propor compra" offers, whole units.
    int32_t valorproposta() const { return valorproposta_; }

    TMarkupLabel *lbtitulo = nullptr, *lbnome = nullptr, *lbpasse = nullptr, *lbproposta = nullptr,
                 *lbmilhares = nullptr, *lbvalor = nullptr;
    TGxEdit* Edit1 = nullptr;
    TGradButton *bt2 = nullptr, *bt1 = nullptr;  // "Cancelar", "Propor compra"

    void Edit1Change();
    void bt1Click();

private:
    // "Propor compra" and the amount's colour for the amount to offer.
    void regravalor();
    int jogador_;
    int32_t valorproposta_ = 0;
};

class TForm49 : public Form {
    Q_OBJECT
public:
    TForm49(QWidget* owner, const PedidoVendaHumano& pedido);
    Image* escudo = nullptr;
    TMarkupLabel *lbtecnico = nullptr, *lbpedido = nullptr, *lbvalor = nullptr,
                 *lbpergunta = nullptr;
    TGradButton *bt1 = nullptr, *bt2 = nullptr;  // "Sim", "Não"
};

class TForm61 : public Form {
    Q_OBJECT
public:
    // The salary demand ("Aceitar" / "Recusar").
    TForm61(QWidget* owner, const PedidoAumento& pedido);
    // A message under a single "OK".
    TForm61(QWidget* owner, const std::string& mensagem);
    TMarkupLabel* Label1 = nullptr;
    TGradButton *bt2 = nullptr, *btconf = nullptr;  // "Aceitar"/"OK", "Recusar"

private:
    void monta(const QString& texto, bool exigencia);
};

// The questions answered at the desktop, modal over `dono`.
RespostaSimNao perguntavendahumanos(QWidget* dono, const PedidoVendaHumano& pedido);
RespostaSimNao perguntaaumento(QWidget* dono, const PedidoAumento& pedido);

}  // namespace vz
