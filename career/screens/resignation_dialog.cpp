/*
 * Asks for confirmation before a resignation and hands the answer back to the caller without
 * acting on it. The buttons have no click handlers: each carries a modal result, which
 * perguntademissao reads from showModal.
 */
#include "career/screens/resignation_dialog.h"

#include "controls/widgets/grad_button.h"
#include "platform/form_registry.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {

const char* const kTitulo = "Confirmação";
const char* const kPergunta = "Deseja mesmo se demitir do time atual?";
const char* const kSim = "Sim";
const char* const kNao = "Não";

constexpr int kLargura = 340, kAltura = 140;

}  // namespace

// layout: ours. The title, the question and the two buttons.
TForm65::TForm65(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form65");
    molduradialogo(this, kLargura, kAltura);
    titulodialogo(this, kTitulo);
    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kPergunta), 24, 52, 9);
    // The pair is centred: 60 to 160 and 180 to 280 in a width of 340.
    btsim = criabotao(this, "btsim", QString::fromUtf8(kSim), kLargura / 2 - 110, 88, 100, 30);
    btsim->ModalResult = mrYes;
    btnao = criabotao(this, "btnao", QString::fromUtf8(kNao), kLargura / 2 + 10, 88, 100, 30);
    btnao->ModalResult = mrNo;
}

RespostaSimNao perguntademissao(QWidget* dono) {
    auto* f = new TForm65(dono);
    // Only mrYes counts as a yes, so closing the dialog by other means is a refusal.
    return RespostaSimNao{false, f->showModal() == mrYes};
}

VZ_FORM(TForm65, "the resignation question (\"Confirmação\")", "`resign`",
        [](QWidget* o) { return new TForm65(o); });

}  // namespace vz
