/*
 * Settles the career's save name and then saves. salvajogonatela is the way in: when the career
 * has no name it opens TForm40, which has escolhenomesave judge the typed text and asks through
 * TForm41 before an existing file is accepted. Neither dialog calls salvajogo; they only settle
 * the name, and salvajogonatela reads it back from the career, not from the modal result.
 */
#include "shell/screens/save_name_dialog.h"

#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/save_file.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {
const char* const kTituloSalvar = "Salvar jogo";
// Two blanks before "um", as the game writes it.
const char* const kTextoSalvar =
    "Como é a primeira vez que vai salvar você tem que escolher  um nome para o arquivo a ser "
    "salvo:";
const char* const kConfirmacao = "Confirmação";
const char* const kSobrescrever = "O arquivo já existe, sobrescreve-lo?";
constexpr int kMaxNomeSave = 30;
}  // namespace

// layout: ours
TForm40::TForm40(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form40");
    setCaption("Salvar");
    setClientSize(400, 176);
    setColor(rgb(10, 50, 20));
    tileBackground = true;
    criapainel(this, "painel", 8, 8, 384, 160);
    criarotulo(this, "lbtitulo", QString::fromUtf8(kTituloSalvar), 24, 18, 12, clYellow);
    auto* texto = criarotulo(this, "lbtexto", QString::fromUtf8(kTextoSalvar), 24, 48);
    texto->autoSize = false;
    texto->setWordWrap(true);
    texto->setBounds(24, 48, 352, 36);
    edtnome = new Edit(this);
    edtnome->setObjectName("edtnome");
    edtnome->setMaxLength(kMaxNomeSave);
    edtnome->setFont(makeFont("Tahoma", 10));
    edtnome->setBounds(24, 92, 352, 24);
    btsalvar = criabotao(this, "btsalvar", "Salvar", 150, 128, 100, 28);
    // The field starts empty, so the button starts disabled and then follows the text. Blanks
    // alone do enable it; judging the name is left to escolhenomesave.
    btsalvar->setEnabled(false);
    edtnome->onChange = [this] { btsalvar->setEnabled(!edtnome->text().isEmpty()); };
    btsalvar->onClick = [this] { btsalvarClick(); };
    onShow = [this] { edtnome->setFocus(); };
}

void TForm40::btsalvarClick() {
    World& w = mundo();
    const std::string nome = utf8(edtnome->text());
    // The final false means that overwriting has not been agreed to yet, so a taken name comes
    // back as confirmar.
    switch (escolhenomesave(w, pastasav(), nome, false)) {
    case NomeSave::definido: setModalResult(mrOk); return;
    case NomeSave::invalido: {
        // The name stays in the field for the user to mend.
        const std::string motivo = motivonomesave(nome);
        // When motivonomesave has no reason to give, the general save error is shown in its place.
        messageBox(QString::fromUtf8(motivo.empty() ? kMsgErroSalvar : motivo.c_str()), QString(),
                   MB_OK | MB_ICONWARNING);
        edtnome->setFocus();
        return;
    }
    case NomeSave::confirmar: {
        auto* c = new TForm41(this);
        // An answer other than mrYes, Escape included, leaves this dialog open with the typed name
        // still in the field.
        if (c->showModal() == mrYes) {
            // The same name goes in again, now with overwriting agreed to.
            escolhenomesave(w, pastasav(), nome, true);
            setModalResult(mrOk);
        }
        return;  // "Não": another name
    }
    }
}

// layout: ours
TForm41::TForm41(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form41");
    setCaption(QString::fromUtf8(kConfirmacao));
    setClientSize(320, 120);
    setColor(rgb(10, 50, 20));
    tileBackground = true;
    criapainel(this, "painel", 6, 6, 308, 108);
    auto* texto = criarotulo(this, "lbtexto", QString::fromUtf8(kSobrescrever), 20, 30, 10);
    texto->autoSize = false;
    texto->setAlignment(Qt::AlignCenter);
    texto->setBounds(16, 26, 288, 24);
    btsim = criabotao(this, "btsim", "Sim", 70, 72, 80, 28);
    // The buttons carry their answer as a modal result, so they need no click handler;
    // btsalvarClick compares it with mrYes.
    btsim->ModalResult = mrYes;
    btnao = criabotao(this, "btnao", "Não", 170, 72, 80, 28);
    btnao->ModalResult = mrNo;
    closeOnKey(Qt::Key_Escape);  // as "Não": the name dialog stays for another name
}

// Returns true only when salvajogo reports salvo. A career that already has a name skips the
// dialogs, so later saves ask nothing here.
bool salvajogonatela(QWidget* owner) {
    World& w = mundo();
    if (w.geral.nomesave.empty()) {
        auto* d = new TForm40(owner);
        d->showModal();
        if (w.geral.nomesave.empty()) return false;  // left without a name: nothing saved
    }
    const ResultadoSalvar r = salvajogo(w);
    if (r.resultado == Salvou::erro) {
        messageBox(qs(r.mensagem), QString(), MB_OK | MB_ICONERROR);
        return false;
    }
    // A result that is neither erro nor salvo gives false without a message.
    return r.resultado == Salvou::salvo;
}

VZ_FORM(TForm40, "the save-name dialog", "`savename`", [](QWidget* o) { return new TForm40(o); });

VZ_FORM(TForm41, "the confirmation before a save overwrites a file", "`overwrite`",
        [](QWidget* o) { return new TForm41(o); });

}  // namespace vz
