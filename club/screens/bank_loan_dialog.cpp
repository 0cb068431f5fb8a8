/*
 * Lets one club take or repay a loan and shows where it stands. The dialog keeps only the club's
 * index: cash, debt and interest are read from the world each time mostra runs, so each button
 * changes the world first and then calls mostra. The rules on who may borrow or repay come from
 * the finance functions, which also decide whether each button is enabled.
 */
#include "club/screens/bank_loan_dialog.h"

#include "club/finances.h"
#include "controls/widgets/grad_button.h"
#include "platform/form_registry.h"
#include "shell/basic_types.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/money_text.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kCaixa = "Dinheiro em caixa:";
const char* const kDivida = "Valor já emprestado:";
const char* const kJuros = "Juros semanais:";
const char* const kZero = "0 mil";  // the debt and interest without a debt
const char* const kPegar = "Pegar 500 mil emprestado";
const char* const kPagar = "Pagar 500 mil";

constexpr int kColunaValor = 190;

// An amount label of fixed width, starting at 190 and ending at 360, inside the 380-wide frame.
Label* valor(QWidget* pai, const char* nome, int y) {
    Label* l = criarotulo(pai, nome, QString(), kColunaValor, y, 9, clYellow);
    l->autoSize = false;
    l->setBounds(kColunaValor, y, 170, 18);
    return l;
}

}  // namespace

// layout: ours
TForm28::TForm28(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), time_(time) {
    setObjectName("Form28");
    molduradialogo(this, 380, 220);
    closeOnKey(Qt::Key_Escape);
    GradButton2 = criabotao(this, "GradButton2", "X", 336, 14, 24, 22);
    GradButton2->onClick = [this] { closeForm(); };
    Label2 = criarotulo(this, "Label2", QString::fromUtf8(kCaixa), 40, 58);
    lbcaixa = valor(this, "lbcaixa", 58);
    Label3 = criarotulo(this, "Label3", QString::fromUtf8(kDivida), 40, 82);
    lbdivida = valor(this, "lbdivida", 82);
    Label4 = criarotulo(this, "Label4", QString::fromUtf8(kJuros), 40, 106);
    lbjuros = valor(this, "lbjuros", 106);
    bt1 = criabotao(this, "bt1", QString::fromUtf8(kPegar), 24, 150, 190, 32);
    bt1->onClick = [this] { bt1Click(); };
    bt2 = criabotao(this, "bt2", QString::fromUtf8(kPagar), 226, 150, 130, 32);
    bt2->onClick = [this] { bt2Click(); };
    mostra();
}

// The cash, the debt and its interest, the buttons by the rules, and the
// main screen's cash label.
void TForm28::mostra() {
    const World& w = mundo();
    // With an invalid club the labels stay blank and the buttons untouched, and the lookup in
    // times below is never reached.
    if (!w.timeValido(time_)) return;
    // The finance table may be shorter than the club list; a club beyond its end counts as having
    // no debt.
    const int32_t divida = time_ < int(w.financas.size()) ? w.financas[size_t(time_)].divida : 0;
    lbcaixa->setCaption(qs(formatadinheiro(int32_t(unidadesMoeda(w.times[size_t(time_)].caixa)))));
    lbdivida->setCaption(divida > 0 ? qs(formatadinheiro(divida)) : QString::fromUtf8(kZero));
    lbjuros->setCaption(divida > 0 ? qs(formatadinheiro(jurossemanais(divida)))
                                   : QString::fromUtf8(kZero));
    bt1->setEnabled(podepegaremprestimo(w, time_));
    bt2->setEnabled(podepagaremprestimo(w, time_));
    // The main screen may not be open, so its label is updated only when atual finds one.
    if (TForm13* t = TForm13::atual()) t->mostracaixa();
}

void TForm28::bt1Click() {
    // No result is checked here: mostra reads the world again, so the labels show what the call
    // really did.
    pegaemprestimo(mundo(), time_);
    mostra();
}

void TForm28::bt2Click() {
    pagaemprestimo(mundo(), time_);
    mostra();
}

// The club on turn is read when the form is built, not when it is registered.
VZ_FORM(TForm28, "the bank loan: borrow or repay 500 000 at a time up to the division's ceiling",
        "`loan`, `loan-taken`", [](QWidget* o) { return new TForm28(o, mundo().geral.timeatual); });

}  // namespace vz
