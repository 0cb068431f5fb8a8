/*
 * Shows the modal notice that a player has died: a title, the fixed news text, the player's name,
 * the lost points and a closing button. The form reads the name from the world and changes nothing
 * there. avisofalecimento builds it for a given player and comes back when the notice is closed.
 */
#include "club/screens/death_notice_dialog.h"

#include "club/screens/club_screens.h"
#include "controls/widgets/grad_button.h"
#include "platform/form_registry.h"
#include "shell/player_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Falecimento do jogador";
const char* const kTexto =
    "Temos o pesar de comunicar que o jogador faleceu após o treinamento de hoje, teve um infarto "
    "cardíaco. Sua idade avançada contribuiu pra isso.";
const char* const kPontos =
    "O seu clube foi responsabilizado pela morte e irá perder 5 pontos no campeonato.";
const char* const kFechar = "Fechar";

constexpr int kLargura = 420, kAltura = 250;

// Makes a label for a paragraph: automatic sizing is turned off so that the text wraps inside a
// fixed box. The width leaves 24 pixels on each side, 420 - 48 = 372; the caller gives a height
// that must hold the wrapped lines.
Label* caixatexto(QWidget* pai, const char* nome, const char* texto, int y, int altura) {
    Label* l = criarotulo(pai, QString::fromUtf8(nome), QString::fromUtf8(texto), 24, y, 9);
    l->autoSize = false;
    l->setWordWrap(true);
    l->setGeometry(24, y, kLargura - 48, altura);
    return l;
}

}  // namespace

// layout: ours. The title, the news, the player's name, the lost points and
// the button.
TForm72::TForm72(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form72");
    molduradialogo(this, kLargura, kAltura);
    lbtitulo = titulodialogo(this, kTitulo);
    lbtexto = caixatexto(this, "lbtexto", kTexto, 52, 54);
    // An invalid player number leaves the name empty instead of indexing outside the player list.
    lbnome = criarotulo(
        this, "lbnome",
        w.jogadorValido(jogador) ? qs(w.jogadores[size_t(jogador)].nome.utf8()) : QString(), 24,
        112, 12, clYellow);
    lbpontos = caixatexto(this, "lbpontos", kPontos, 146, 40);
    // Centred by its own width: (420 - 100) / 2 = 160.
    bt3 = criabotao(this, "bt3", QString::fromUtf8(kFechar), (kLargura - 100) / 2, 200, 100, 30);
    bt3->ModalResult = mrOk;
}

// The modal result is dropped, as the notice asks nothing.
void avisofalecimento(QWidget* dono, int jogador) { (new TForm72(dono, jogador))->showModal(); }

VZ_FORM(TForm72, "the notice of a player's death", "`death`",
        [](QWidget* o) { return new TForm72(o, jogadorcontrato()); });

}  // namespace vz
