/*
 * Asks the manager whether to lend a player to a computer club. TForm59 takes the club and the
 * player from the request, puts their names between a shared heading and a shared foot built by
 * topopergunta and pepergunta, and keeps pointers to the parts they return. perguntaemprestimo
 * runs it modally and gives back the answer; no loan is made here.
 */
#include "club/screens/loan_request_dialog.h"

#include "club/screens/club_screens.h"
#include "club/screens/question_kit.h"
#include "controls/widgets/grad_button.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/player_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Proposta de empréstimo";
const char* const kDivisao = "ª divisão)";
const char* const kQuer = "Está querendo por empréstimo o jogador:";
const char* const kPergunta = "Deseja emprestar o jogador?";
constexpr int kLargura = 420, kAltura = 220;

}  // namespace

// layout: ours. The asking club (badge on the right), the player, the
// question and the two buttons.
TForm59::TForm59(QWidget* owner, const PedidoEmprestimoComputador& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form59");
    const TopoPergunta topo = topopergunta(this, kLargura, kAltura, kTitulo, pedido.time);
    lbtitulo = topo.lbtitulo;
    escudo = topo.escudo;
    QString clube;
    // An invalid club number leaves the line empty and avoids indexing outside the club list.
    // Otherwise the division follows the name: division 2 gives the name and then "(2ª divisão)".
    if (w.timeValido(pedido.time)) {
        const time_& c = w.times[size_t(pedido.time)];
        clube = qs(c.nome.utf8() + " (" + std::to_string(c.divisao) + kDivisao);
    }
    lbclube = criarotulo(this, "lbclube", clube, 24, 50, 11);
    lbquer = criarotulo(this, "lbquer", QString::fromUtf8(kQuer), 24, 86, 9, clSilver);
    // The name is likewise left empty for an invalid player number.
    lbjogador = criarotulo(this, "lbjogador",
                           w.jogadorValido(pedido.jogador)
                               ? qs(w.jogadores[size_t(pedido.jogador)].nome.utf8())
                               : QString(),
                           24, 106, 11, clYellow);
    const PePergunta pe = pepergunta(this, kLargura, kPergunta, 140, 172);
    lbpergunta = pe.lbpergunta;
    // The members' names do not show their roles: bt3 is the yes button and GradButton1 the no
    // button.
    bt3 = pe.sim;
    GradButton1 = pe.nao;
}

RespostaSimNao perguntaemprestimo(QWidget* dono, const PedidoEmprestimoComputador& pedido) {
    auto* f = new TForm59(dono, pedido);
    // Only mrYes lends the player; any other way of closing the question is a refusal.
    return RespostaSimNao{false, f->showModal() == mrYes};
}

// The registry opens the question with a request made up of jogadorcontrato() and
// clubecomputador(), in the order player, club.
VZ_FORM(TForm59, "a computer club's loan request for a human's player", "`loanrequest`",
        [](QWidget* o) {
            return new TForm59(o, PedidoEmprestimoComputador{jogadorcontrato(), clubecomputador()});
        });

}  // namespace vz
