/*
 * Takes the seats to add in four sectors, asks for a quote and starts the works from it.
 * GradButton1Click reads the boxes, calls pedeorcamento and keeps the quote in orcamento_;
 * btconstruirClick hands that stored quote to iniciaobra. The visibility of the start button links
 * the two steps: it appears when a quote has been made and is hidden again at each new request.
 */
#include "club/screens/expansion_dialog.h"

#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "shell/world_fwd.h"

namespace vz {

namespace {

// The order is the sector numbering: index 0 is sector 1 for textomaximo, and the same index
// places the entry in the request.
const char* const kSetores[4] = {"Geral:", "Arquibancada:", "Cadeiras:", "Camarotes:"};
const char* const kPedir = "Pedir orçamento";
const char* const kConstruir = "Iniciar construção";

constexpr int kLargura = 460, kAltura = 330;
// The rows start at 56, 86, 116 and 146, so the last box, 24 high, ends at 170, above the message
// at 180.
constexpr int kTopoSetores = 56, kAlturaSetor = 30;
constexpr int kDigitos = 6;

}  // namespace

// layout: ours
TForm10::TForm10(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), time_(time) {
    setObjectName("Form10");
    molduradialogo(this, kLargura, kAltura);
    const World& w = mundo();
    Label1 = criarotulo(this, "Label1", qs(capacidadeatual(w, time)), 22, 20, 10, clYellow);
    GradButton2 = criabotao(this, "GradButton2", "X", kLargura - 44, 16, 24, 22);
    GradButton2->onClick = [this] { closeForm(); };
    for (int s = 0; s < 4; ++s) {
        const int y = kTopoSetores + s * kAlturaSetor;
        criarotulo(this, QString("setor%1").arg(s + 1), QString::fromUtf8(kSetores[s]), 30, y + 4);
        edits[s] = new Edit(this);
        edits[s]->setObjectName(QString("Edit%1").arg(s + 1));
        edits[s]->setBounds(150, y, 90, 24);
        edits[s]->setMaxLength(kDigitos);
        edits[s]->setFont(makeFont("Tahoma", 10));
        maximos[s] = criarotulo(this, QString("maximo%1").arg(s + 1),
                                qs(textomaximo(w, time, s + 1)), 252, y + 4, 9, clSilver);
    }
    lbmensagem = criarotulo(this, "lbmensagem", QString(), 30, 184);
    // The quote and the refusals share this label, so it has a fixed box of 400 by 70 in which
    // longer texts wrap.
    lbmensagem->autoSize = false;
    lbmensagem->setWordWrap(true);
    lbmensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbmensagem->setBounds(30, 180, kLargura - 60, 70);
    GradButton1 = criabotao(this, "GradButton1", QString::fromUtf8(kPedir), 60, 270, 160, 32);
    GradButton1->onClick = [this] { GradButton1Click(); };
    btconstruir = criabotao(this, "btconstruir", QString::fromUtf8(kConstruir), 240, 270, 160, 32);
    btconstruir->onClick = [this] { btconstruirClick(); };
    btconstruir->hide();  // only a quote asked here can be started
}

void TForm10::GradButton1Click() {
    lbmensagem->setCaption(QString());
    // Hidden before the new request, so an earlier quote cannot be started if this one is refused.
    btconstruir->hide();
    int32_t pedidos[4];
    for (int s = 0; s < 4; ++s) pedidos[s] = leassentos(utf8(edits[s]->text()));
    const ResultadoOrcamento r = pedeorcamento(mundo(), time_, pedidos);
    // Stored whatever the result; the visibility set below keeps a refused quote from being
    // started with the button.
    orcamento_ = r.orcamento;
    lbmensagem->setCaption(qs(r.mensagem));
    btconstruir->setVisible(r.resultado == Orcamento::feito);
}

void TForm10::btconstruirClick() {
    World& w = mundo();
    // Uses the stored quote, not the boxes: seats typed after the quote count only once a new one
    // is asked.
    const ResultadoObra r = iniciaobra(w, time_, orcamento_);
    // The main screen's cash is redrawn before the result is looked at; atual() may be null when
    // that screen does not exist.
    if (TForm13* t = TForm13::atual()) t->mostracaixa();
    if (r.resultado == Obra::iniciada) {
        closeForm();
        return;
    }
    // On a refusal the dialog stays open with the reason, and the start button stays visible for
    // another try.
    lbmensagem->setCaption(qs(r.mensagem));
}

VZ_FORM(TForm10, "the stadium expansion: seats per sector, the quote, the start of the works",
        "`quote`", [](QWidget* o) { return new TForm10(o, mundo().geral.timeatual); });

}  // namespace vz
