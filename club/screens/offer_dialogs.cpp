/*
 * Puts the player purchase talks on screen and turns what the user answers into results the deal
 * code can use. TForm60 turns typed thousands into whole units in valorproposta_, keeps its offer
 * button in step with the buyer's cash, and hands the amount to fazproposta, whose result decides
 * which window refreshes, closes or speaks next. TForm49 and TForm61 only ask or inform: their
 * buttons carry modal results, which the two pergunta functions reduce to a yes or no. The
 * registrations at the end open each dialog with sample data taken from the current world.
 */
#include "club/screens/offer_dialogs.h"

#include "club/offers.h"
#include "club/screens/club_browser.h"
#include "club/screens/club_screens.h"
#include "controls/grid/edit.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/rounding.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

// The dialogs' fixed texts.
const char* const kTituloProposta = "Fazer proposta pelo jogador";
const char* const kValorPasse = "Valor do passe:";
const char* const kSuaProposta = "Sua proposta:";
const char* const kMilhares = "(em milhares de $)";
const char* const kCancelar = "Cancelar";
const char* const kProporCompra = "Propor compra";
const char* const kAtencao = "Atenção";
const char* const kQuerComprar = " está querendo comprar o jogador: ";
const char* const kDesejaVender = "Deseja vende-lo por este preço?";
const char* const kSim = "Sim";
const char* const kNao = "Não";
const char* const kAceitar = "Aceitar";
const char* const kRecusar = "Recusar";
const char* const kOk = "OK";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kDigitos = 6;          // the offer box holds at most 999 999 thousand

// Gives the player's value in whole units, divided with rounding from the stored money scale. An
// invalid index gives 0, so the constructor can call this before it checks the player; the box
// then opens on "0" and the offer button stays disabled.
int32_t passe(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return 0;
    return int32_t(divarredonda(w.jogadores[size_t(jogador)].passe, kMoedaEscala));
}

}  // namespace

// layout: ours
TForm60::TForm60(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), jogador_(jogador) {
    setObjectName("Form60");
    setClientSize(400, 250);
    setColor(kFundo);
    tileBackground = true;

    const World& w = mundo();
    const int32_t valor = passe(w, jogador);
    criapainel(this, "painel", 8, 8, 384, 234);
    lbtitulo = rotulopainel(this, "lbtitulo", 24, 16, 352, 24, 12, true);
    lbtitulo->setHTMLText(sombra(QString::fromUtf8(kTituloProposta)));
    lbnome = rotulopainel(this, "lbnome", 24, 46, 352, 20, 11, true);
    lbnome->setFont(CanvasFont{makeFont("Tahoma", 11, true), clYellow, 0});
    // The name is escaped because the label reads markup; an invalid player leaves the line blank.
    lbnome->setHTMLText(sombra(w.jogadorValido(jogador)
                                   ? qs(escapamarkup(w.jogadores[size_t(jogador)].nome.utf8()))
                                   : QString()));
    lbpasse = rotulopainel(this, "lbpasse", 24, 76, 352, 18);
    lbpasse->setHTMLText(
        sombra("<b>" + QString::fromUtf8(kValorPasse) + "</b> " + qs(formatadinheiro(valor))));
    lbproposta = rotulopainel(this, "lbproposta", 24, 110, 110, 18, 9, true);
    lbproposta->setHTMLText(sombra(QString::fromUtf8(kSuaProposta)));
    Edit1 = new TGxEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(136, 106, 90, 24);
    Edit1->SetFont(CanvasFont{makeFont("Tahoma", 10), clWindowText, 0});
    Edit1->SetAlignment(taRightJustify);
    // The length limit agrees with the 999999 cap in Edit1Change, so the number typed is the
    // number offered.
    Edit1->setMaxLength(kDigitos);
    lbmilhares = rotulopainel(this, "lbmilhares", 234, 110, 150, 18, 8);
    lbmilhares->setHTMLText(sombra(QString::fromUtf8(kMilhares)));
    lbvalor = rotulopainel(this, "lbvalor", 136, 136, 240, 20, 9, true);

    bt2 = criabotao(this, "bt2", QString::fromUtf8(kCancelar), 84, 196, 110, 30);
    bt2->onClick = [this] { setModalResult(mrCancel); };
    bt1 = criabotao(this, "bt1", QString::fromUtf8(kProporCompra), 206, 196, 110, 30);
    bt1->setEnabled(false);
    bt1->onClick = [this] { bt1Click(); };

    // The box opens on the value in thousands, weighed as a typed amount
    // would be; then the offer is the exact value, and the label shows it.
    // An exact value above the cash is never offered from here.
    Edit1->SetText(QString::number(valor / 1000));
    // Called by hand because OnChange is not attached yet. A value of 1 234 567 puts "1234" in the
    // box, which this call turns into 1 234 000; the next line then restores the exact 1 234 567.
    Edit1Change();
    valorproposta_ = valor;
    lbvalor->setHTMLText(sombra(qs(formatadinheiro(valorproposta_))));
    // Edit1Change weighed the shortened amount, so the exact one needs its own test: with cash of
    // 1 234 200, an offer of 1 234 000 passes and 1 234 567 does not. This step can only switch
    // the button off.
    if (!caixasuficiente(w, w.geral.timeatual, valorproposta_)) bt1->setEnabled(false);
    // Attached after the opening text is set, so the exact value stands until the user edits the
    // box; from then on the amount is a multiple of 1000.
    Edit1->OnChange = [this] { Edit1Change(); };
    onShow = [this] { Edit1->setFocus(); };
}

// An empty box clears the amount; text that is no whole number of 1 or
// more only disables the button (the label keeps the last amount).
void TForm60::Edit1Change() {
    const QString t = Edit1->text();
    // Neither early return touches valorproposta_, which still holds the previous amount. The
    // disabled button is what keeps that old amount from being offered, so each of these paths
    // must switch it off.
    if (t.isEmpty()) {
        lbvalor->setHTMLText("");
        bt1->setEnabled(false);
        return;
    }
    bool ok = false;
    const long long n = t.trimmed().toLongLong(&ok);
    if (!ok || n < 1) {
        bt1->setEnabled(false);
        return;
    }
    // "250" becomes 250 000. The product is formed as long long and its largest value, 999 999
    // 000, fits in int32_t, so the cast loses nothing. The amount has to be stored before
    // regravalor, which reads it.
    valorproposta_ = int32_t(std::min<long long>(n, 999999) * 1000);
    lbvalor->setHTMLText(sombra(qs(formatadinheiro(valorproposta_))));
    regravalor();
}

void TForm60::regravalor() {
    const World& w = mundo();
    // The cash tested belongs to timeatual, the same club bt1Click buys for. One condition drives
    // both the button and the colour, so the two cannot disagree.
    const bool pode = valorproposta_ >= 1 && caixasuficiente(w, w.geral.timeatual, valorproposta_);
    bt1->setEnabled(pode);
    // Black while the offer can be made, red when the cash falls short.
    lbvalor->setFont(CanvasFont{makeFont("Tahoma", 9, true), pode ? clBlack : clRed, 0});
}

void TForm60::bt1Click() {
    World& w = mundo();
    if (valorproposta_ < 1) return;
    // The world is passed for writing and the deal may ask its own questions before it returns, so
    // the screens are refreshed only after this call.
    const ResultadoNegocio r = fazproposta(w, jogador_, w.geral.timeatual, valorproposta_);
    // There may be no club browser open, so each use of this pointer below is guarded.
    TForm14* navegador = TForm14::atual();
    switch (r.resultado) {
    case Negocio::comprado:
        // The player has changed clubs, so both squad lists are redrawn before the dialog closes.
        if (TForm13* t = TForm13::atual()) t->atualizaelenco();
        if (navegador) {
            navegador->mostraelenco();
            navegador->mostramensagem(qs(r.mensagem));
        }
        setModalResult(mrOk);
        return;
    case Negocio::recusadovendedor:
        // The offer dialog gets its result and leaves the screen before the refusal appears. The
        // refusal is owned by this dialog's owner, not by the dialog itself, so it is centred on a
        // window that is still visible.
        setModalResult(mrCancel);
        hide();
        (new TForm61(owner(), r.mensagem))->showModal();
        return;
    case Negocio::jogadorrecusou:
        // The browser receives the message as it is, while avisopartida receives it escaped. The
        // notice runs on top of this dialog, which closes afterwards.
        if (navegador) navegador->mostramensagem(qs(r.mensagem));
        avisopartida(this, escapamarkup(r.mensagem));
        setModalResult(mrCancel);
        return;
    case Negocio::vendedornegou:
    // Both outcomes close the dialog without showing r.mensagem.
    case Negocio::aumentorecusado: setModalResult(mrCancel); return;
    // No modal result is set here, so the dialog stays open and another amount can be tried.
    case Negocio::invalido: messageBox(qs(r.mensagem)); return;
    }
}

// layout: ours
TForm49::TForm49(QWidget* owner, const PedidoVendaHumano& p)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form49");
    setClientSize(420, 230);
    setColor(kFundo);
    tileBackground = true;
    setCaption(QString::fromUtf8(kAtencao));
    const World& w = mundo();
    // The names enter the labels' markup escaped: they show as written.
    auto nomeclube = [&](int t) {
        return w.timeValido(t) ? qs(escapamarkup(w.times[size_t(t)].nome.utf8())) : QString();
    };
    criapainel(this, "painel", 8, 8, 404, 214);
    auto* titulo = rotulopainel(this, "lbtitulo", 24, 16, 200, 22, 12, true);
    titulo->setHTMLText(sombra(QString::fromUtf8(kAtencao)));
    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setBounds(24, 40, 60, 60);
    escudo->center = true;  // the badge at its own size
    mostrafigura(escudo, caminhoescudo(w, p.vendedor, pastasdados()));
    lbtecnico = rotulopainel(this, "lbtecnico", 96, 60, 308, 20, 10, true);
    // The manager is reached through the selling club, so the club's index is checked before it is
    // used to look up the manager's. If either fails, the label stays empty.
    if (w.timeValido(p.vendedor) && w.tecnicoValido(w.times[size_t(p.vendedor)].tecnico))
        lbtecnico->setHTMLText(sombra(
            qs(escapamarkup(w.tecnicos[size_t(w.times[size_t(p.vendedor)].tecnico)].nome.utf8()))));
    lbpedido = rotulopainel(this, "lbpedido", 24, 104, 380, 34);
    lbpedido->setHTMLText(sombra(nomeclube(p.comprador) + QString::fromUtf8(kQuerComprar) +
                                 (w.jogadorValido(p.jogador)
                                      ? qs(escapamarkup(w.jogadores[size_t(p.jogador)].nome.utf8()))
                                      : QString())));
    lbvalor = rotulopainel(this, "lbvalor", 24, 140, 380, 20, 11, true);
    lbvalor->setFont(CanvasFont{makeFont("Tahoma", 11, true), clYellow, 0});
    // The amount is already in whole units, as TForm60 sends it, so it is not divided by the money
    // scale here.
    lbvalor->setHTMLText(sombra(qs(formatadinheiro(p.valor))));
    lbpergunta = rotulopainel(this, "lbpergunta", 24, 164, 380, 18);
    lbpergunta->setHTMLText(sombra(QString::fromUtf8(kDesejaVender)));
    bt1 = criabotao(this, "bt1", QString::fromUtf8(kSim), 100, 188, 100, 26);
    // The buttons need no click handler: the modal result they carry is what showModal hands back
    // to perguntavendahumanos.
    bt1->ModalResult = mrYes;
    bt2 = criabotao(this, "bt2", QString::fromUtf8(kNao), 220, 188, 100, 26);
    bt2->ModalResult = mrNo;
}

// layout: ours
TForm61::TForm61(QWidget* owner, const PedidoAumento& p)
    : Form(owner, FormOptions{true, true, false, Position::OwnerCenter}) {
    // The flag asks for the pair of answers; the message constructor passes false and gets a
    // single button.
    monta(qs(textoaumento(mundo(), p.jogador, p.fatoraumento, p.salariopedido)), true);
}

TForm61::TForm61(QWidget* owner, const std::string& mensagem)
    : Form(owner, FormOptions{true, true, false, Position::OwnerCenter}) {
    monta(qs(mensagem), false);
}

// `texto` is plain text (the player's name in it): escaped into the label's
// markup, it shows as written.
void TForm61::monta(const QString& texto, bool exigencia) {
    setObjectName("Form61");
    molduradialogo(this, 420, 170);
    Label1 = rotulopainel(this, "Label1", 24, 20, 372, 80, 10, true);
    Label1->setHTMLText(sombra(qs(escapamarkup(texto.toStdString()))));
    // In the 420 wide frame, two buttons of 100 at 94 and 226 leave 94 free on each side; a lone
    // button at 160 leaves 160 on each side.
    bt2 = criabotao(this, "bt2", QString::fromUtf8(exigencia ? kAceitar : kOk),
                    exigencia ? 94 : 160, 118, 100, 30);
    // "OK" gives mrYes as well, which does no harm because bt1Click ignores the result of a plain
    // message.
    bt2->ModalResult = mrYes;
    btconf = criabotao(this, "btconf", QString::fromUtf8(kRecusar), 226, 118, 100, 30);
    btconf->ModalResult = mrNo;
    // The second button is created in both forms and merely hidden under a message, so btconf
    // always points to a button once monta has run.
    btconf->setVisible(exigencia);
    // Esc acts as the first button.
    answerKey(Qt::Key_Escape, [this] { bt2->Click(); });
}

RespostaSimNao perguntavendahumanos(QWidget* dono, const PedidoVendaHumano& pedido) {
    auto* f = new TForm49(dono, pedido);
    // Only mrYes counts as consent; any other way of closing the dialog is a no.
    return RespostaSimNao{false, f->showModal() == mrYes};
}

RespostaSimNao perguntaaumento(QWidget* dono, const PedidoAumento& pedido) {
    auto* f = new TForm61(dono, pedido);
    return RespostaSimNao{false, f->showModal() == mrYes};
}

// Takes the player selected in the club browser when there is one, otherwise a player supplied by
// jogadoroutroclube.
VZ_FORM(TForm60, "the offer dialog for another club's player", "`offer`", [](QWidget* o) {
    TForm14* b = TForm14::atual();
    return new TForm60(
        o, b && b->jogadorselecionado() > 0 ? b->jogadorselecionado() : jogadoroutroclube());
});

VZ_FORM(TForm61, "a player's salary demand after a deal, or the seller's refusal",
        "`refused`, `salarydemand`",
        [](QWidget* o) { return new TForm61(o, std::string("Sua proposta não foi aceita")); });

VZ_FORM(TForm49, "a human manager's answer to another human's offer (hot seat)", "`hotseat`",
        [](QWidget* o) {
            const World& w = mundo();
            PedidoVendaHumano p;
            p.jogador = jogadoroutroclube();
            // With no valid player the seller is -1, which the constructor's checks turn into
            // empty labels.
            p.vendedor = w.jogadorValido(p.jogador) ? w.jogadores[size_t(p.jogador)].time : -1;
            p.comprador = w.geral.timeatual;
            p.valor = 1000000;
            return new TForm49(o, p);
        });

}  // namespace vz
