#include "club/screens/loan_request_dialog.h"

#include "controls/widgets/grad_button.h"
#include "shell/lookups.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Proposta de empréstimo";
const char* const kDivisao = "ª divisão)";
const char* const kQuer = "Está querendo por empréstimo o jogador:";
const char* const kPergunta = "Deseja emprestar o jogador?";
const char* const kSim = "Sim";
const char* const kNao = "Não";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kLargura = 420, kAltura = 220;

}  // namespace

// layout: ours. The asking club (badge on the right), the player, the
// question and the two buttons.
TForm59::TForm59(QWidget* owner, const PedidoEmprestimoComputador& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form59");
    setClientSize(kLargura, kAltura);
    setColor(kFundo);
    tileBackground = true;

    criapainel(this, "painel", 8, 8, kLargura - 16, kAltura - 16);
    lbtitulo = criarotulo(this, "lbtitulo", QString::fromUtf8(kTitulo), 24, 18, 12, clYellow);
    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setBounds(kLargura - 88, 18, 64, 64);
    escudo->stretch = escudo->proportional = escudo->center = true;
    QString clube;
    if (w.timeValido(pedido.time)) {
        const time_& c = w.times[size_t(pedido.time)];
        escudo->setPicture(carregafigura(caminhoescudo(w, pedido.time, pastasdados())));
        clube = qs(c.nome.utf8() + " (" + std::to_string(c.divisao) + kDivisao);
    }
    lbclube = criarotulo(this, "lbclube", clube, 24, 50, 11);
    lbquer = criarotulo(this, "lbquer", QString::fromUtf8(kQuer), 24, 86, 9, clSilver);
    lbjogador = criarotulo(this, "lbjogador",
                           w.jogadorValido(pedido.jogador)
                               ? qs(w.jogadores[size_t(pedido.jogador)].nome.utf8())
                               : QString(),
                           24, 106, 11, clYellow);
    lbpergunta = criarotulo(this, "lbpergunta", QString::fromUtf8(kPergunta), 24, 140, 9);
    bt3 = criabotao(this, "bt3", QString::fromUtf8(kSim), kLargura / 2 - 110, 172, 100, 30);
    bt3->modalResult = mrYes;
    GradButton1 =
        criabotao(this, "GradButton1", QString::fromUtf8(kNao), kLargura / 2 + 10, 172, 100, 30);
    GradButton1->modalResult = mrNo;
}

RespostaSimNao perguntaemprestimo(QWidget* dono, const PedidoEmprestimoComputador& pedido) {
    auto* f = new TForm59(dono, pedido);
    return RespostaSimNao{false, f->showModal() == mrYes};
}

}  // namespace vz
