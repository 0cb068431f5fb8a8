/*
 * Shows a computer club's bid for one of the human's players and returns the answer as a yes or
 * no. The constructor stacks three parts: the heading and badge from topopergunta, the offer with
 * a card describing the player, and the question with its two buttons from pepergunta.
 * perguntacompra runs the dialog modally and reads its result, while the registration at the end
 * opens it on a sample bid.
 */
#include "club/screens/purchase_offer_dialog.h"

#include "club/screens/club_screens.h"
#include "club/screens/question_kit.h"
#include "controls/widgets/grad_button.h"
#include "platform/form_registry.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/rounding.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Proposta de compra";
const char* const kQuer = "Está querendo comprar o jogador:";
const char* const kValor = "Valor da proposta:";
const char* const kForca = "Força: ";
const char* const kIdade = "Idade: ";
const char* const kPasse = "Passe: ";
const char* const kPergunta = "Deseja aceitar a proposta e vender o jogador?";
constexpr int kLargura = 440, kAltura = 330;

// Converts stored money to whole units with rounding; both the offer and the player's value pass
// through it before they are formatted.
int32_t inteiras(moeda m) { return static_cast<int32_t>(divarredonda(m, kMoedaEscala)); }

}  // namespace

// layout: ours. The buyer at the top (badge on the right), the offer under
// it, the player's card in a panel, the question and the two buttons.
TForm68::TForm68(QWidget* owner, const PedidoCompraComputador& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form68");
    // Player and buyer are accepted or refused together: if either index is invalid, both pointers
    // below are null and the dialog opens with blank names and an empty card.
    const bool valido = w.jogadorValido(pedido.jogador) && w.timeValido(pedido.comprador);
    const jogador_* j = valido ? &w.jogadores[size_t(pedido.jogador)] : nullptr;
    const time_* c = valido ? &w.times[size_t(pedido.comprador)] : nullptr;

    const TopoPergunta topo =
        topopergunta(this, kLargura, kAltura, kTitulo, valido ? pedido.comprador : -1);
    lbtitulo = topo.lbtitulo;
    escudo = topo.escudo;
    lbclube = criarotulo(this, "lbclube", c ? qs(c->nome.utf8()) : QString(), 24, 46, 11);
    lbquer = criarotulo(this, "lbquer", QString::fromUtf8(kQuer), 24, 76, 9, clSilver);
    lbjogador = criarotulo(this, "lbjogador", j ? qs(j->nome.utf8()) : QString(), 24, 94, 10);
    lbvalor = criarotulo(this, "lbvalor", QString::fromUtf8(kValor), 24, 122, 9, clSilver);
    // The offer arrives in the stored money scale, unlike the amount TForm49 shows, so it has to
    // be converted first.
    lboferta = criarotulo(this, "lboferta", qs(formatadinheiro(inteiras(pedido.oferta))), 150, 120,
                          11, clYellow);

    // The player's card.
    criapainel(this, "cartao", 24, 148, kLargura - 48, 96);
    auto texto = [&](const char* nome, const std::string& t, int x, int y, TColor cor = clWhite) {
        return criarotulo(this, nome, qs(t), x, y, 9, cor);
    };
    // Without a valid player none of the card's labels are created, so code that uses them must
    // allow for that.
    if (j) {
        lbnome = texto("lbnome", j->nome.utf8(), 36, 156, clYellow);
        // A position outside the table is pulled to its nearest end: 7 is shown as entry 4 and -1
        // as entry 0.
        const int pos = std::clamp<int>(j->posicao, 0, 4);
        lbposicao = texto("lbposicao", std::string(posicoes[size_t(pos)]), 260, 156);
        lbforca = texto("lbforca", kForca + std::to_string(j->forca), 36, 180);
        lbidade = texto("lbidade", kIdade + std::to_string(j->idade), 140, 180);
        lbpasse = texto("lbpasse", kPasse + formatadinheiro(inteiras(j->passe)), 260, 180);
        // A characteristic outside the table leaves its label empty.
        lbcaract1 = texto("lbcaract1", nomecaracteristica(j->caract1), 36, 208, clSilver);
        lbcaract2 = texto("lbcaract2", nomecaracteristica(j->caract2), 200, 208, clSilver);
    }

    // The question goes at 254 and the buttons at 282, below the card, which ends at 148 + 96 =
    // 244.
    const PePergunta pe = pepergunta(this, kLargura, kPergunta, 254, 282);
    lbpergunta = pe.lbpergunta;
    bt3 = pe.sim;
    GradButton1 = pe.nao;
}

RespostaSimNao perguntacompra(QWidget* dono, const PedidoCompraComputador& pedido) {
    auto* f = new TForm68(dono, pedido);
    // Closing the dialog in any way other than with mrYes refuses the sale.
    return RespostaSimNao{false, f->showModal() == mrYes};
}

VZ_FORM(TForm68, "a computer club's purchase offer for a human's player", "`purchaseoffer`",
        [](QWidget* o) {
            PedidoCompraComputador p;
            p.jogador = jogadorcontrato();
            p.comprador = clubecomputador();
            if (mundo().jogadorValido(p.jogador))
                p.oferta = mundo().jogadores[size_t(p.jogador)].passe;
            return new TForm68(o, p);
        });

}  // namespace vz
