/*
 * Lists a club's shirt numbers and gives the chosen one to a player. The list's row is the number
 * itself, with row 0 for none, so the constructor selects a row by `camisa` and button1Click
 * passes the selected row straight to escolhecamisa. The rows from numeroscamisa must keep that
 * order.
 */
#include "club/screens/shirt_number_dialog.h"

#include "career/callup.h"
#include "club/screens/club_screens.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Escolher número";
const char* const kOk = "OK";
const char* const kCancelar = "Cancelar";

constexpr int kLargura = 320, kAltura = 440;

}  // namespace

// layout: ours
TForm82::TForm82(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), jogador_(jogador) {
    setObjectName("Form82");
    setCaption(QString::fromUtf8(kTitulo));
    molduradialogo(this, kLargura, kAltura);
    const World& w = mundo();
    QString titulo;
    // These defaults serve an invalid player: the title stays empty, numeroscamisa is asked for
    // club -1 and row 0 is selected.
    int time = -1, atual = 0;
    if (w.jogadorValido(jogador)) {
        const vz::jogador_& j = w.jogadores[size_t(jogador)];
        const std::string posicao = j.posicao >= 0 && j.posicao < 5
                                        ? std::string(posicoes[size_t(j.posicao)].substr(0, 1))
                                        : std::string();
        titulo = qs(j.nome.utf8() + " - " + posicao);
        time = j.time;
        // A number outside 0..28 has no row and counts as none: 10 selects row 10, 35 selects row
        // 0.
        atual = j.camisa >= 0 && j.camisa <= 28 ? j.camisa : 0;
    }
    Label1 = criarotulo(this, "Label1", titulo, 22, 18, 11, clYellow);
    lista = new ListView(this);
    lista->setObjectName("lista");
    lista->setBounds(22, 50, kLargura - 44, kAltura - 120);
    lista->setFont(makeFont("Tahoma", 9));
    for (const std::string& e : numeroscamisa(w, time)) lista->addItem(qs(e));
    lista->setCurrentRow(atual);
    button1 = criabotao(this, "button1", QString::fromUtf8(kOk), 50, kAltura - 56, 100, 30);
    button1->onClick = [this] { button1Click(); };
    GradButton1 =
        criabotao(this, "GradButton1", QString::fromUtf8(kCancelar), 170, kAltura - 56, 100, 30);
    GradButton1->onClick = [this] { closeForm(); };
}

void TForm82::button1Click() {
    const int numero = lista->selectedIndex();
    // With no row selected the index is below 0; the world is left alone, yet the dialog still
    // closes.
    if (numero >= 0 && numero <= 28) {
        // The world changes first, because the main screen's squad is redrawn right after it.
        escolhecamisa(mundo(), jogador_, numero);
        // The team-mate who lost the number shows none any more.
        if (TForm13* t = TForm13::atual()) t->mostracamisas();
    }
    closeForm();
}

VZ_FORM(TForm82, "the shirt numbers: the club's numbers and who wears them", "`shirtnumbers`",
        [](QWidget* o) { return new TForm82(o, jogadorcontrato()); });

}  // namespace vz
