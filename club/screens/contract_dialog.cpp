/*
 * Lets the human offer a player a new salary and contract length, and shows the player's
 * counter-demand as a yes-or-no question. TForm24 fills its texts and starting salary from
 * telacontrato, then passes each offer to ofertacontrato; the result of that call decides whether
 * the dialog closes, shows a message or waits for another try. The open TForm24 is reachable
 * through one shared pointer, set in its constructor and cleared in its destructor.
 * perguntacontraproposta runs TForm25 modally and turns its modal result into the answer.
 */
#include "club/screens/contract_dialog.h"

#include <QPointer>

#include "club/contracts.h"
#include "club/screens/club_screens.h"
#include "controls/grid/number_edit.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {

// The dialogs' fixed texts.
const char* const kSalarioAtual = "Salário atual: ";
const char* const kNovoSalario = "Novo salário:";
const char* const kContratoPor = "Contrato por:";
const char* const kDuracoes[3] = {"6 meses", "1 ano", "2 anos"};  // kMesesContrato's order
const char* const kOferecer = "Oferecer";
const char* const kCancelar = "Cancelar";
const char* const kJogadorDisse = "Jogador disse:-Não aceito só isso! quero no mínimo: ";
const char* const kAceitar = "Aceitar";
const char* const kRecusar = "Recusar";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kDigitos = 7;          // the salary box holds at most 9 999 999
constexpr int32_t kPasso = 500;      // the arrows' step
// The highest salary that still takes a step up: 9 999 499 + 500 = 9 999 999, the box's maximum.
// From 9 999 500 on, the up arrow changes nothing.
constexpr int32_t kMaiorAntesDeSubir = 9999499;

// A QPointer turns null by itself when the form is destroyed, so atual() gives null and not a
// dangling pointer once the dialog is gone.
QPointer<TForm24> g_aberto;

Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int tamanho = 9,
              TColor cor = clWhite) {
    return criarotulo(pai, QString::fromUtf8(nome), texto, x, y, tamanho, cor);
}

}  // namespace

// layout: ours
TForm24::TForm24(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), jogador_(jogador) {
    setObjectName("Form24");
    setClientSize(380, 250);
    setColor(kFundo);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    g_aberto = this;

    const TelaContrato t = telacontrato(mundo(), jogador);
    criapainel(this, "painel", 8, 8, 364, 234);
    Label1 = rotulo(this, "Label1", qs(t.nome), 24, 20, 12, clYellow);
    Label2 = rotulo(this, "Label2", QString::fromUtf8(kSalarioAtual) + qs(t.salarioatual), 24, 54);
    Label3 = rotulo(this, "Label3", qs(t.termino), 24, 76);
    Label4 = rotulo(this, "Label4", QString::fromUtf8(kNovoSalario), 24, 116);

    Edit1 = new TGxSpinEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(140, 112, 130, 24);
    Edit1->SetFont(CanvasFont{makeFont("Tahoma", 10), clWindowText, 0});
    Edit1->SetOptions(0);  // whole numbers, no sign
    Edit1->SetMax(9999999);
    Edit1->setMaxLength(kDigitos);
    Edit1->SetAlignment(taRightJustify);
    // The value is set before OnChange is attached, because Edit1Change uses CHButton1, which is
    // created further down.
    Edit1->SetValue(t.salario);
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit1->Buttons()->OnSpin = [this](TSpinButtonSet b) {
        if (b & sbUp) UpDown1Click(true);
        if (b & sbDown) UpDown1Click(false);
    };

    combom = criacombo(this, "combom", 140, 150, 130);
    for (const char* d : kDuracoes) combom->addItem(QString::fromUtf8(d));
    combom->setItemIndex(0);
    combom->setLabelCaption(QString::fromUtf8(kContratoPor));
    combom->setLabelFont(CanvasFont{makeFont("Tahoma", 9, true), clWhite, 0});
    combom->setLabelPosition(lpLeftCenter);
    combom->setLabelTransparent(true);

    CHButton1 = criabotao(this, "CHButton1", QString::fromUtf8(kOferecer), 86, 196, 100, 30);
    CHButton1->setEnabled(false);
    CHButton1->onClick = [this] { CHButton1Click(); };
    bt3 = criabotao(this, "bt3", QString::fromUtf8(kCancelar), 194, 196, 100, 30);
    bt3->onClick = [this] { bt3Click(); };
    // The offer button was created disabled; this call enables it when the starting salary is
    // above zero.
    Edit1Change();
    onShow = [this] { Edit1->setFocus(); };
}

TForm24::~TForm24() {
    // Clears the pointer only if it still names this form, so destroying an older dialog does not
    // unregister a newer one.
    if (g_aberto == this) g_aberto = nullptr;
}

TForm24* TForm24::atual() { return g_aberto.data(); }

int TForm24::meses() const {
    // With nothing selected the index is negative; that and an index past the last entry fall back
    // to the first length, which keeps the table access in range.
    const int i = combom->itemIndex();
    return kMesesContrato[i >= 0 && i < 3 ? i : 0];
}

// Parses the box's text on each call, so it sees what is typed at that moment. Text that is no
// number, zero and negative values give 0, which callers take as no offer. The cap at 9 999 999
// comes before the cast, so the value fits in 32 bits.
int32_t TForm24::oferta() const {
    bool ok = false;
    const long long v = Edit1->text().toLongLong(&ok);
    return ok && v > 0 ? int32_t(std::min<long long>(v, 9999999)) : 0;
}

void TForm24::Edit1Change() { CHButton1->setEnabled(oferta() > 0); }

// Works from oferta(), so an empty box counts as 0 and one step up gives 500. A step down needs
// more than 500, which keeps the salary positive: 501 becomes 1, while 500 stays 500.
void TForm24::UpDown1Click(bool sobe) {
    const int32_t v = oferta();
    if (sobe && v <= kMaiorAntesDeSubir)
        Edit1->SetValue(v + kPasso);
    else if (!sobe && v > kPasso)
        Edit1->SetValue(v - kPasso);
}

void TForm24::CHButton1Click() {
    const int32_t a = oferta();
    // Checked again here although the button is disabled without an offer, since this public
    // method can also be called directly.
    if (a <= 0) return;
    // A counter-demand is asked and answered inside this call, with TForm25 open over this dialog,
    // so the result already includes the manager's answer.
    const ResultadoContrato r = ofertacontrato(mundo(), jogador_, meses(), a);
    switch (r.resultado) {
    case Contrato::assinado: setModalResult(mrOk); return;
    case Contrato::acimadolimite: messageBox(qs(r.mensagem)); return;
    case Contrato::recusado:  // the manager may offer again
    case Contrato::invalido: return;
    }
}

void TForm24::bt3Click() { setModalResult(mrCancel); }

// layout: ours
TForm25::TForm25(QWidget* owner, const PedidoContraproposta& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form25");
    molduradialogo(this, 420, 150);
    Label1 = rotulo(this, "Label1", QString::fromUtf8(kJogadorDisse), 24, 26);
    Label2 =
        rotulo(this, "Label2", qs(textoexigencia(pedido.salarioexigido)), 24, 52, 12, clYellow);
    button1 = criabotao(this, "button1", QString::fromUtf8(kAceitar), 100, 96, 100, 30);
    // The buttons need no click handler: their ModalResult ends showModal, which returns that
    // value to perguntacontraproposta.
    button1->ModalResult = mrYes;
    button2 = criabotao(this, "button2", QString::fromUtf8(kRecusar), 220, 96, 100, 30);
    button2->ModalResult = mrNo;
}

RespostaSimNao perguntacontraproposta(QWidget* dono, const PedidoContraproposta& pedido) {
    auto* f = new TForm25(dono, pedido);
    const int r = f->showModal();
    // Any result but mrYes counts as a refusal, including a dialog closed without either button.
    return RespostaSimNao{false, r == mrYes};
}

VZ_FORM(TForm24, "a player's new contract", "`contrato`",
        [](QWidget* o) { return new TForm24(o, jogadorcontrato()); });

VZ_FORM(TForm25, "the player's counter-demand to a contract offer", "`contraproposta`",
        [](QWidget* o) {
            PedidoContraproposta p;
            p.jogador = jogadorcontrato();
            // Opened from the registry there is no real offer, so the demand is computed for the
            // first contract length.
            p.salarioexigido = exigenciacontrato(mundo(), p.jogador, kMesesContrato[0]);
            return new TForm25(o, p);
        });

}  // namespace vz
