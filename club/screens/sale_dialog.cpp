/*
 * Sells a player by auction or by listing him, with prices typed in thousands. The radio buttons
 * run ck1Click, which enables one price box and runs its change handler. Both handlers share
 * caixapreco, which keeps the amount label and the confirm button in step with the text. bt1Click
 * then reads the enabled box and either lists the player or starts the auction and shows its
 * screen. Cancelling changes nothing in the world.
 */
#include "club/screens/sale_dialog.h"

#include "club/auction.h"
#include "club/screens/auction_screen.h"
#include "club/screens/club_screens.h"
#include "club/transfers.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Venda de jogador";
const char* const kVendaDo = "Venda do jogador:";
const char* const kLeilao = "Vender jogador no leilão";
const char* const kFixo = "Colocar à venda à espera de um comprador:";
const char* const kInicial = "Preço inicial:";
const char* const kFixado = "Preço fixado:";
const char* const kMilhares = "(em milhares de $)";
const char* const kMulta = "Multa estimada para este jogador:";
const char* const kDoTotal = "% do valor total";
const char* const kNotaMulta =
    "(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o tempo de "
    "contrato que falta)";
const char* const kIniciar = "Iniciar leilão";       // the button as the dialog opens
const char* const kIniciarOpcao = "Iniciar Leilão";  // as the auction option sets it
const char* const kColocar = "Colocar à venda";
const char* const kCancelar = "Cancelar";
const char* const kReposto = "1000";  // a box that holds no price above 0

constexpr int kLargura = 480, kAltura = 380, kAlturaSemMulta = 290;
// Six digits keep the amount inside int32_t: 999999 thousands make 999,999,000, while a seventh
// digit could pass the limit of 2,147,483,647 once multiplied by 1000.
constexpr int kDigitos = 6;

// The box comes back without a change handler; the constructor attaches one after the first text
// is in.
Edit* caixa(QWidget* pai, const char* nome, int x, int y) {
    auto* e = new Edit(pai);
    e->setObjectName(nome);
    e->setBounds(x, y, 90, 24);
    e->setMaxLength(kDigitos);
    e->setFont(makeFont("Tahoma", 10));
    return e;
}

}  // namespace

// layout: ours
TForm44::TForm44(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), jogador_(jogador) {
    setObjectName("Form44");
    const World& w = mundo();
    const bool valido = w.jogadorValido(jogador);
    // This points into the world's player list and serves the constructor alone. The dialog keeps
    // the index and looks the player up again when it acts.
    const vz::jogador_* j = valido ? &w.jogadores[size_t(jogador)] : nullptr;
    const int multa = valido ? multaestimada(w, jogador) : 0;
    // Without a fine the form shrinks from 380 to 290 and the buttons move up from y 328 to 238.
    // The fine's labels start at 252, where the buttons would then lie, so they have to be hidden
    // in that case.
    const int altura = multa > 0 ? kAltura : kAlturaSemMulta;
    molduradialogo(this, kLargura, altura);

    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTitulo), 22, 16, 12, clYellow);
    Label2 = criarotulo(this, "Label2", QString::fromUtf8(kVendaDo), 22, 48);
    Label3 = criarotulo(this, "Label3", j ? qs(j->nome.utf8()) : QString(), 150, 46, 10, clYellow);

    ck1 = criaradio(this, "ck1", QString::fromUtf8(kLeilao), 22, 84, 420);
    Label4 = criarotulo(this, "Label4", QString::fromUtf8(kInicial), 46, 114);
    Edit1 = caixa(this, "Edit1", 150, 110);
    criarotulo(this, "milhares1", QString::fromUtf8(kMilhares), 250, 114, 8, clSilver);
    lbvalor1 = criarotulo(this, "lbvalor1", QString(), 150, 138, 9, clYellow);
    lbvalor1->autoSize = false;
    lbvalor1->setBounds(150, 138, 300, 18);

    ck2 = criaradio(this, "ck2", QString::fromUtf8(kFixo), 22, 166, 420);
    Label5 = criarotulo(this, "Label5", QString::fromUtf8(kFixado), 46, 196);
    Edit2 = caixa(this, "Edit2", 150, 192);
    criarotulo(this, "milhares2", QString::fromUtf8(kMilhares), 250, 196, 8, clSilver);
    lbvalor2 = criarotulo(this, "lbvalor2", QString(), 150, 220, 9, clYellow);
    lbvalor2->autoSize = false;
    lbvalor2->setBounds(150, 220, 300, 18);

    Label6 = criarotulo(this, "Label6", QString::fromUtf8(kMulta), 22, 252);
    Label7 = criarotulo(this, "Label7", QString::number(multa) + QString::fromUtf8(kDoTotal), 260,
                        252, 9, clYellow);
    Label8 = criarotulo(this, "Label8", QString::fromUtf8(kNotaMulta), 22, 274, 8, clSilver);
    Label8->autoSize = false;
    Label8->setWordWrap(true);
    Label8->setBounds(22, 274, kLargura - 44, 34);
    for (Label* l : {Label6, Label7, Label8}) l->setVisible(multa > 0);

    bt1 = criabotao(this, "bt1", QString::fromUtf8(kIniciar), 110, altura - 52, 130, 32);
    bt1->onClick = [this] { bt1Click(); };
    GradButton1 =
        criabotao(this, "GradButton1", QString::fromUtf8(kCancelar), 250, altura - 52, 120, 32);
    GradButton1->onClick = [this] { closeForm(); };

    // Both boxes start at his value in thousands; a listed player opens on
    // the fixed price with his asking price.
    const QString valor = j ? QString::number(milharesvenda(j->passe)) : QString();
    // The texts go in before the handlers are attached, so filling the boxes does not run
    // caixapreco. The ck1Click call below makes the first pass, for the chosen box.
    Edit1->setText(valor);
    Edit2->setText(j && j->avenda ? QString::number(milharesvenda(j->precovenda)) : valor);
    Edit1->onChange = [this] { Edit1Change(); };
    Edit2->onChange = [this] { Edit2Change(); };
    const bool listado = j && j->avenda;
    ck1->setChecked(!listado);
    ck2->setChecked(listado);
    ck1->onClick = [this] { ck1Click(); };
    ck2->onClick = [this] { ck1Click(); };
    ck1Click();
    // ck1Click has just put the option's spelling on the button; this brings back the opening one,
    // which stays until an option is clicked.
    if (!listado) bt1->setCaption(QString::fromUtf8(kIniciar));
}

// A price box: empty clears its amount and the button; no price above 0
// puts "1000" back and the button waits for the next edit.
void TForm44::caixapreco(Edit* e, Label* valor) {
    // The setText below can come back here through onChange. The flag stops that nested call,
    // which would take the reset "1000" for a typed price and enable the button.
    if (repondo_) return;
    const QString t = e->text();
    if (t.isEmpty()) {
        valor->setCaption(QString());
        bt1->setEnabled(false);
        return;
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    // Text that is no whole number fails as well as 0 and negatives: "12a", "-" and "0" are all
    // reset.
    if (!ok || n <= 0) {
        // The reset text is selected whole, so the next key replaces it
        // (typed after it, "-7" would read 10007), and the label shows it.
        repondo_ = true;
        e->setText(QString::fromUtf8(kReposto));
        e->selectAll();
        repondo_ = false;
        bt1->setEnabled(false);
        valor->setCaption(qs(formatadinheiro(int32_t(QString::fromUtf8(kReposto).toInt()) * 1000)));
        return;
    }
    bt1->setEnabled(true);
    // The label shows the full amount: 250 in the box reads as 250000 in money.
    valor->setCaption(qs(formatadinheiro(int32_t(n) * 1000)));
}

void TForm44::Edit1Change() { caixapreco(Edit1, lbvalor1); }
void TForm44::Edit2Change() { caixapreco(Edit2, lbvalor2); }

// Both radio buttons come here, so the choice is read from ck1 and not from the one clicked.
// Running the chosen box's handler matters because the button's state may still come from the
// other box: an empty auction price disables it, and switching to a valid fixed price must enable
// it again.
void TForm44::ck1Click() {
    const bool leilao = ck1->Checked();
    Edit1->setEnabled(leilao);
    Edit2->setEnabled(!leilao);
    bt1->setCaption(QString::fromUtf8(leilao ? kIniciarOpcao : kColocar));
    if (leilao)
        Edit1Change();
    else
        Edit2Change();
}

void TForm44::bt1Click() {
    World& w = mundo();
    const bool leilao = ck1->Checked();
    const QString t = (leilao ? Edit1 : Edit2)->text();
    // The 100 is a fallback for an empty box, a state in which caixapreco has already disabled the
    // button.
    const int32_t milhares = t.isEmpty() ? 100 : t.toInt();
    if (!leilao) {
        colocaavenda(w, jogador_, milhares);
        setModalResult(mrOk);
        return;
    }
    estadoleilao_ l;
    // leiloajogador fills `l` with the auction's state. When it returns false the dialog stays
    // open and the manager can change the price or the option.
    if (!leiloajogador(w, l, jogador_, milhares)) return;
    // An auction that is already closed after the start has no bidding to show, so the dialog ends
    // without the auction screen.
    if (l.fase == FaseLeilao::fechado) {
        setModalResult(mrOk);
        return;
    }
    // The dialog hides first so it does not stand behind the auction, which is why the new screen
    // takes owner() as its parent and not this form. `l` is local, but showModal holds this method
    // until the screen closes, so it outlives its use there. mrOk is set last, so whoever opened
    // the dialog goes on after the auction.
    hide();
    auto* a = new TForm23(owner(), l);
    a->showModal();
    setModalResult(mrOk);
}

// The registry has no player to pass, so the form takes the one jogadorcontrato() gives when it is
// opened.
VZ_FORM(TForm44, "selling a player: asking price or auction", "`sale`",
        [](QWidget* o) { return new TForm44(o, jogadorcontrato()); });

}  // namespace vz
