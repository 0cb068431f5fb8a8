/*
 * Lays out a club's finance statement as a fixed table of captions and amounts. The constructor
 * walks kExtrato twice, first to find the dialog's height and then to place the labels, so both
 * passes must use the same row and heading heights. The amounts come from extratofinancas in one
 * call and are matched to the captions by position alone. The statement is not refreshed while
 * open.
 */
#include "club/screens/finance_statement_dialog.h"

#include <algorithm>

#include "club/finances.h"
#include "controls/widgets/grad_button.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/money_text.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// The statement's lines in their order: a section heading above some of
// them, the caption, and whether the line is a sum (drawn in yellow).
struct Linha_ {
    const char* secao;  // "Entradas:", "Saídas:" or null
    const char* texto;
    bool soma;
};
// Each row's position ties it to the same position in the constructor's amounts, and row 14, the
// weekly interest, is treated apart there. Inserting or moving a row means changing kLinhas, the
// amounts and that index together.
constexpr Linha_ kExtrato[TForm22::kLinhas] = {
    {"Entradas:", "Ingressos...........:", false},
    {nullptr, "Venda jogadores:", false},
    {nullptr, "Prêmios..............:", false},
    {nullptr, "Empréstimo........:", false},
    {nullptr, "Patrocínio.........:", false},
    {nullptr, "Sub-total:", true},
    {"Saídas:", "Compra jogadores:", false},
    {nullptr, "Estádio................:", false},
    {nullptr, "Salários...............:", false},
    {nullptr, "Juros empréstimo:", false},
    {nullptr, "Multa rescisão....:", false},
    {nullptr, "Diversos.............:", false},
    {nullptr, "Sub-total:", true},
    {nullptr, "Saldo:", true},
    {nullptr, "Juros semanais:", false},
    {nullptr, "Salário semanal:", false},
    {nullptr, "Dinheiro em caixa:", true},
};
const char* const kSemJuros = "$0";  // the interest line without a debt

constexpr int kLargura = 340, kTopo = 44, kAlturaLinha = 19, kAlturaSecao = 22;
constexpr int kColunaTexto = 40, kColunaValor = 170, kLarguraValor = 140;

// The formatter is given a 32-bit number, so a larger amount is clamped first and does not wrap
// round: 3 000 000 000 is shown as 2 147 483 647.
QString dinheiro(int64_t v) {
    return "$" + qs(formatanumero(int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX))));
}

}  // namespace

// layout: ours
TForm22::TForm22(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form22");
    closeOnKey(Qt::Key_Escape);

    // Adds up the height before the frame is made: 44 at the top, 17 rows of 19, two headings of
    // 22 and 20 below give 431.
    int altura = kTopo;
    for (const Linha_& l : kExtrato) altura += kAlturaLinha + (l.secao ? kAlturaSecao : 0);
    altura += 20;
    molduradialogo(this, kLargura, altura);

    const World& w = mundo();
    GradButton2 = criabotao(this, "GradButton2", "X", kLargura - 44, 14, 24, 22);
    GradButton2->onClick = [this] { GradButton2Click(); };

    const ExtratoFinancas e = extratofinancas(w, time);
    // Same order as kExtrato: index 5 is the income subtotal, 12 the spending subtotal, 13 the
    // balance and 16 the cash.
    const int64_t montantes[kLinhas] = {e.ingressos,      e.vendas,     e.premios,
                                        e.emprestimo,     e.patrocinio, e.subtotalentradas,
                                        e.compras,        e.estadio,    e.salarios,
                                        e.juros,          e.multas,     e.diversos,
                                        e.subtotalsaidas, e.saldo,      e.jurossemanais,
                                        e.folha,          e.caixa};
    // Repeats the steps of the height pass: the first heading is at 44 and its first row at 66;
    // six rows later the second heading is at 180 and its first row at 202.
    int y = kTopo;
    int secao = 0;
    for (int i = 0; i < kLinhas; ++i) {
        const Linha_& l = kExtrato[i];
        if (l.secao) {
            criarotulo(this, QString("secao%1").arg(++secao), QString::fromUtf8(l.secao), 22, y + 2,
                       10, clYellow);
            y += kAlturaSecao;
        }
        const TColor cor = l.soma ? clYellow : clWhite;
        criarotulo(this, QString("texto%1").arg(i + 1), QString::fromUtf8(l.texto), kColunaTexto, y,
                   9, cor);
        // The interest line shows "$0" without a debt.
        const QString v =
            (i == 14 && e.emprestimo <= 0) ? QString::fromUtf8(kSemJuros) : dinheiro(montantes[i]);
        Label* r = criarotulo(this, QString("valor%1").arg(i + 1), v, kColunaValor, y, 9, cor);
        // With automatic sizing off, the label keeps its full width and the right alignment takes
        // effect, so the amounts line up at 170 + 140 = 310.
        r->autoSize = false;
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r->setBounds(kColunaValor, y, kLarguraValor, kAlturaLinha - 2);
        // Kept by row so that valor() can return the label; its argument must lie between 0 and
        // 16.
        valores_[i] = r;
        y += kAlturaLinha;
    }
}

void TForm22::GradButton2Click() { closeForm(); }

// Opened from the registry, the statement is that of the club on turn.
VZ_FORM(
    TForm22,
    "the club's finance statement: the season's income and spending, the debt's interest, the cash",
    "`statement`", [](QWidget* o) { return new TForm22(o, mundo().geral.timeatual); });

}  // namespace vz
