/*
 * Puts a tournament invitation to the human manager and returns the team chosen. perguntaconvite
 * builds a TForm76 from the request and runs it modally; radioClick records the place picked and
 * enables OK, btokClick ends the dialog, and the choice is then read back from the form. Places
 * are counted 0 to 7 in the arrays and 1 to 8 in the choice, where 0 means none.
 */
#include "season/screens/invitation_dialog.h"

#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "season/tournaments.h"
#include "shell/club_record.h"
#include "shell/markup_text.h"
#include "shell/national_team_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// The invitation as the main screen would make it: the first tier of the
// year's pots, every team that no human coaches free to choose.
PedidoConvite conviteexemplo() {
    const World& w = mundo();
    PedidoConvite p;
    for (int i = 0; i < 8; ++i) {
        const int t = w.geral.potes[0][i];
        p.selecoes[i] = t;
        // The validity test comes first because it guards the index into times; an empty place is
        // simply not available.
        p.disponivel[i] = w.timeValido(t) && !w.times[static_cast<size_t>(t)].humano;
    }
    return p;
}

constexpr int kLargura = 483, kAltura = 409;

// Indexed by torneio - 7, so 8 gives the Copa América; the constructor clamps first, so 12 would
// count as 9 and give the Eurocopa.
const char* const kTitulos[3] = {"Escolha da seleção para treinar na Copa do Mundo",
                                 "Escolha da seleção para treinar na Copa América",
                                 "Escolha da seleção para treinar na Eurocopa"};
const char* const kTexto =
    "Várias seleções lhe convidaram para treina-las na próxima copa.<BR> Abaixo listamos "
    "todos os convites. Escolha a seleção que você que ser técnico:";

}  // namespace

TForm76::TForm76(QWidget* owner, const PedidoConvite& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form76");
    setClientSize(kLargura, kAltura);
    setColor(clGreen);
    tileBackground = true;

    // layout: ours.
    lbtitulo = novorotulo(this, kTitulos[std::clamp(pedido.torneio, 7, 9) - 7]);
    lbtitulo->setObjectName("lbtitulo");
    lbtitulo->setGeometry(16, 16, kLargura - 32, 20);
    lbtitulo->setAlignment(Qt::AlignCenter);
    lbtitulo->setFont(makeFont("Tahoma", 10, true));
    lbtitulo->setFontColor(clYellow);
    lbtitulo->setTransparent(true);
    lbtitulo->setWordWrap(true);

    lbtexto = new TMarkupLabel(this);
    lbtexto->setObjectName("lbtexto");
    lbtexto->setBounds(24, 48, kLargura - 48, 48);
    lbtexto->setTransparent(true);
    CanvasFont f{makeFont("Tahoma", 8, true), clWhite};
    lbtexto->setFont(f);
    lbtexto->setHTMLText(kTexto);

    for (int i = 0; i < 8; ++i) {
        // Two columns of four, filled downwards: i = 5 gives x = 270 and y = 120 + 52 * 1 = 172.
        // The flag, 12 high, sits 4 lower to centre on the 20-high button.
        const int x = i < 4 ? 60 : 270, y = 120 + 52 * (i % 4);
        auto* bandeira = new Image(this);
        bandeira->setObjectName(QString("image%1").arg(i));
        bandeira->setBounds(x, y + 4, 18, 12);
        image[static_cast<size_t>(i)] = bandeira;
        auto* b = new TMarkupRadioButton(this);
        b->setObjectName(QString("r%1").arg(i + 1));
        b->setBounds(x + 24, y, 170, 20);
        b->setTransparent(true);
        b->setFont(f);
        b->onClick = [this, i] { radioClick(i + 1); };
        r[static_cast<size_t>(i)] = b;
        const int t = pedido.selecoes[i];
        // An empty place of the tier hides its button and shows no flag.
        if (t < 1 || !w.timeValido(t)) {
            // The button stays in r although hidden, so the other places keep their indexes.
            b->hide();
            bandeira->hide();
            continue;
        }
        // The caption is read as markup, so the name is escaped to show its characters as they
        // are.
        b->setCaption(qs(escapamarkup(w.times[static_cast<size_t>(t)].nome.utf8())));
        bandeira->setPicture(bandeirapais(paisdaselecao(w, t)));
        b->setEnabled(pedido.disponivel[i]);
    }

    btok = new TGradButton(this);
    btok->setObjectName("btok");
    btok->setCaption("OK");
    btok->SetColorScheme(csNeoGrass);
    btok->setGradient(true);
    btok->setFont(makeFont("Tahoma", 9, true));
    btok->setBounds((kLargura - 100) / 2, 350, 100, 30);
    btok->setEnabled(false);
    btok->onClick = [this] { btokClick(); };
}

void TForm76::radioClick(int i) {
    // The range test must precede the index into r; a disabled button marks a team that cannot be
    // chosen.
    if (i < 1 || i > 8 || !r[static_cast<size_t>(i - 1)]->isEnabled()) return;
    escolha_ = i;
    btok->setEnabled(true);
}

void TForm76::btokClick() {
    if (escolha_ < 1) return;
    setModalResult(mrOk);
}

RespostaConvite perguntaconvite(QWidget* dono, const PedidoConvite& pedido) {
    RespostaConvite r;
    auto* f = new TForm76(dono, pedido);
    // Hidden on closing, the form still exists when its choice is read below; deleteLater then
    // frees it.
    f->closeAction = CloseAction::Hide;
    f->showModal();
    if (f->escolha() >= 1) {
        r.automatico = false;
        r.escolha = f->escolha();
    }
    f->deleteLater();
    return r;
}

VZ_FORM(TForm76, "the invitation to a national-team tournament", "`invitation`",
        [](QWidget* o) { return new TForm76(o, conviteexemplo()); });

}  // namespace vz
