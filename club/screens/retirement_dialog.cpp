/*
 * Retires one player and puts a junior with a chosen name and position in his place. The
 * constructor fills the box and the combo from the player's record, so confirming at once keeps
 * both. GradButton1Click reads them back, has aposentajogador change the world, tells the main
 * screen and closes with mrOk. Cancelling leaves the world as it was and novojogador() at 0.
 */
#include "club/screens/retirement_dialog.h"

#include "club/player_life.h"
#include "club/screens/club_screens.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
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

const char* const kTitulo = "Aposentadoria do jogador";
const char* const kExplicacoes[3] = {
    "Ao aposentar um jogador você ganha a oportunidade de promover um novo jogador dos juniores "
    "do seu time para substituir o jogador aposentado.",
    "Este novo jogador promovido terá entre 17 e 20 anos e sua força será conhecida após a "
    "promoção.",
    "Escolha um nome e a posição do o novo jogador dos juniores ou se quiser poderá deixar o "
    "mesmo nome do jogador que vai se aposentar."};
const char* const kNome = "Nome do jogador a ser promovido:";
const char* const kPosicao = "Posição:";
// The order is the position code: the combo's row is compared with `posicao` and handed to
// aposentajogador, so moving a name here changes what the choice means.
const char* const kPosicoes[5] = {"Goleiro", "Lateral", "Zagueiro", "Meio-Campo", "Atacante"};
const char* const kAposentar = "Aposentar";
const char* const kCancelar = "Cancelar";

constexpr int kLargura = 460, kAltura = 360;
constexpr int kNomeMaximo = 20;

}  // namespace

// layout: ours
TForm48::TForm48(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), jogador_(jogador) {
    setObjectName("Form48");
    molduradialogo(this, kLargura, kAltura);
    const World& w = mundo();
    // An invalid player still gets a dialog, with an empty name and position 0; GradButton1Click
    // then refuses to retire anyone.
    const bool valido = w.jogadorValido(jogador);
    const std::string nome = valido ? w.jogadores[size_t(jogador)].nome.utf8() : std::string();
    const int posicao = valido ? w.jogadores[size_t(jogador)].posicao : 0;

    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTitulo), 22, 16, 12, clYellow);
    Label2 = criarotulo(this, "Label2", qs(nome), 22, 42, 10);
    Label* explicacoes[3] = {};
    // Each explanation has a fixed height and 6 pixels below it, so y runs 70, 124, 162 and ends
    // at 216. The name row and the combo are placed from that last y, so a taller text pushes them
    // down towards the buttons.
    const int alturas[3] = {48, 32, 48};
    int y = 70;
    for (int i = 0; i < 3; ++i) {
        explicacoes[i] = criarotulo(this, QString("Label%1").arg(i + 3),
                                    QString::fromUtf8(kExplicacoes[i]), 22, y, 9, clSilver);
        explicacoes[i]->autoSize = false;
        explicacoes[i]->setWordWrap(true);
        explicacoes[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        explicacoes[i]->setBounds(22, y, kLargura - 44, alturas[i]);
        y += alturas[i] + 6;
    }
    Label3 = explicacoes[0];
    Label4 = explicacoes[1];
    Label5 = explicacoes[2];
    Label6 = criarotulo(this, "Label6", QString::fromUtf8(kNome), 22, y + 6);
    Edit1 = new Edit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(240, y + 2, 190, 24);
    Edit1->setMaxLength(kNomeMaximo);
    Edit1->setFont(makeFont("Tahoma", 10));
    Edit1->setText(qs(nome));
    combo1 = criacombo(this, "combo1", 240, y + 36, 190);
    for (const char* p : kPosicoes) combo1->addItem(QString::fromUtf8(p));
    // A position outside 0..4 selects the first row. The click then sees a difference from the
    // record and passes 0 on as a real choice.
    combo1->setItemIndex(posicao >= 0 && posicao < 5 ? posicao : 0);
    combo1->setLabelCaption(QString::fromUtf8(kPosicao));
    combo1->setLabelFont(CanvasFont{makeFont("Tahoma", 9, true), clWhite, 0});
    combo1->setLabelPosition(lpLeftCenter);
    combo1->setLabelTransparent(true);
    GradButton1 =
        criabotao(this, "GradButton1", QString::fromUtf8(kAposentar), 110, kAltura - 52, 110, 32);
    GradButton1->onClick = [this] { GradButton1Click(); };
    CHButton1 =
        criabotao(this, "CHButton1", QString::fromUtf8(kCancelar), 240, kAltura - 52, 110, 32);
    CHButton1->onClick = [this] { closeForm(); };
}

void TForm48::GradButton1Click() {
    const std::string nome = utf8(Edit1->text());
    // An empty name keeps the dialog open with nothing changed, so the manager can type one.
    if (nome.empty()) return;
    World& w = mundo();
    if (!w.jogadorValido(jogador_)) return;
    const int escolhida = combo1->itemIndex();
    // An unchanged position goes out as -1: for a player at 3, choosing row 3 passes -1 and
    // choosing row 4 passes 4.
    const int posicao = escolhida == w.jogadores[size_t(jogador_)].posicao ? -1 : escolhida;
    novo_ = aposentajogador(w, jogador_, nome, posicao);
    // A result of 0 or less means no newcomer, so the dialog stays open without mrOk and the main
    // screen is not told.
    if (novo_ <= 0) return;
    // With no main screen the retirement still stands and the dialog still closes.
    if (TForm13* t = TForm13::atual()) t->promovido(jogador_, novo_);
    setModalResult(mrOk);
}

VZ_FORM(TForm48, "a player's retirement and the youth player promoted", "`retirement`",
        [](QWidget* o) { return new TForm48(o, jogadorcontrato()); });

}  // namespace vz
