/*
 * Shows a club's stadium and lets the manager change ticket prices and start an expansion. The
 * constructor lays out empty labels and mostra fills them from one telaestadio snapshot. An arrow
 * goes through seta, which changes the price in the world and rewrites that one label. bt1Click
 * runs the expansion dialog and then calls mostra, since the works may have changed. Arrays count
 * sectors from 0, while seta and mudaingresso count from 1.
 */
#include "club/screens/stadium_screen.h"

#include "club/screens/expansion_dialog.h"
#include "club/stadium.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kSetores[4] = {"Geral", "Arquibancada", "Cadeiras", "Camarotes"};
const char* const kReferencias[4] = {"Ger.:", "Arq.:", "Cad.:", "Cam.:"};
const char* const kNomesSetas[4] = {"upg", "upa", "upc", "upcm"};
const char* const kExpandir = "Expandir estádio";

constexpr int kLargura = 460, kAltura = 300;
// The rows start at y 60, 90, 120 and 150, so the last ends at 180, above the works line at 196.
constexpr int kTopoSetores = 60, kAlturaSetor = 30;

}  // namespace

// layout: ours
TForm8::TForm8(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), time_(time) {
    setObjectName("Form8");
    molduradialogo(this, kLargura, kAltura);
    Label1 = criarotulo(this, "Label1", QString(), 22, 18, 11, clYellow);
    Label1->autoSize = false;
    Label1->setBounds(22, 18, kLargura - 80, 22);
    GradButton2 = criabotao(this, "GradButton2", "X", kLargura - 44, 16, 24, 22);
    GradButton2->onClick = [this] { closeForm(); };

    for (int s = 0; s < 4; ++s) {
        const int y = kTopoSetores + s * kAlturaSetor;
        criarotulo(this, QString("setor%1").arg(s + 1), QString::fromUtf8(kSetores[s]), 30, y + 4);
        lugares[s] = criarotulo(this, QString("lugares%1").arg(s + 1), QString(), 140, y + 4);
        // A fixed box keeps the figures right-aligned in one column whatever their length.
        lugares[s]->autoSize = false;
        lugares[s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lugares[s]->setBounds(140, y + 2, 80, 20);
        precos[s] =
            criarotulo(this, QString("preco%1").arg(s + 1), QString(), 250, y + 4, 9, clYellow);
        precos[s]->autoSize = false;
        precos[s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        precos[s]->setBounds(240, y + 2, 50, 20);
        // The sector's price arrows: up over down, as one up-down control.
        mais[s] = criabotao(this, QString(kNomesSetas[s]) + "mais", QString::fromUtf8("\u25B2"),
                            300, y - 1, 22, 15);
        // Each arrow is 15 high: the upper covers y - 1 to y + 14 and the lower goes on to y + 29,
        // where the next row's upper arrow begins. A smaller row height would make them overlap.
        menos[s] = criabotao(this, QString(kNomesSetas[s]) + "menos", QString::fromUtf8("\u25BC"),
                             300, y + 14, 22, 15);
        for (TGradButton* b : {mais[s], menos[s]}) b->setFont(makeFont("Verdana", 5));
        // `s` is captured by value because the click comes long after the loop has ended; the + 1
        // turns the array index into the sector number.
        menos[s]->onClick = [this, s] { seta(s + 1, false); };
        mais[s]->onClick = [this, s] { seta(s + 1, true); };
        referencias[s] = criarotulo(this, QString("referencia%1").arg(s + 1), QString(), 372, y + 4,
                                    8, clSilver);
    }
    lbobra = criarotulo(this, "lbobra", QString(), 30, 196, 9, clYellow);
    bt1 = criabotao(this, "bt1", QString::fromUtf8(kExpandir), 150, 236, 160, 32);
    bt1->onClick = [this] { bt1Click(); };
    // This has to come last: mostra writes to every label and to bt1 without checking for null.
    mostra();
}

void TForm8::mostra() {
    const TelaEstadio t = telaestadio(mundo(), time_);
    Label1->setCaption(qs(t.titulo));
    for (int s = 0; s < 4; ++s) {
        lugares[s]->setCaption(qs(t.lugares[s]));
        precos[s]->setCaption("$" + QString::number(t.ingresso[s]));
        referencias[s]->setCaption(QString::fromUtf8(kReferencias[s]) + " " + qs(t.referencia[s]));
        // The label was created empty, so it must be resized to its new text; the same goes for
        // the works line below.
        referencias[s]->adjustSize();
    }
    lbobra->setCaption(qs(t.obra));
    lbobra->adjustSize();
    // The works text decides both: while it is filled the line shows and the expansion button is
    // hidden, and when it is empty the reverse holds.
    lbobra->setVisible(!t.obra.empty());
    bt1->setVisible(t.obra.empty());
}

void TForm8::seta(int setor, bool sobe) {
    // The label takes the price mudaingresso returns, not its own sum, so it shows what the club
    // really has. For sector 2 going up the step is 1 and precos[1] is rewritten. `setor` must be
    // 1..4, as nothing checks it before the index.
    const int32_t preco = mudaingresso(mundo(), time_, setor, sobe ? 1 : -1);
    precos[setor - 1]->setCaption("$" + QString::number(preco));
}

void TForm8::bt1Click() {
    auto* d = new TForm10(this, time_);
    d->showModal();
    // The refresh runs however the expansion dialog was closed; if nothing was started it shows
    // the same state again.
    mostra();
}

// Opened from the registry, the screen takes the club on turn at that moment and keeps it in time_
// while it lives.
VZ_FORM(TForm8,
        "the stadium: seats, ticket prices with their arrows, the reference prices, the works "
        "under way",
        "`stadium`, `works`", [](QWidget* o) { return new TForm8(o, mundo().geral.timeatual); });

}  // namespace vz
