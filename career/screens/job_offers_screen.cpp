/*
 * Asks a manager which of up to four inviting clubs he takes and returns the answer as a slot
 * number. The constructor builds a radio button and a badge for each slot of pedido_.times, hides
 * the slots without a valid club and picks the first valid one. radioClick records the slot in
 * escolha_ and refills the squad grid, btassumirClick ends the modal run with mrOk, and
 * perguntapropostas turns both into a RespostaPropostas. No manager is moved here; the world is
 * read through const references.
 */
#include "career/screens/job_offers_screen.h"

#include "career/job_offers.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/main_screen_pictures.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Convite para ser técnico";
const char* const kTexto =
    "Os clubes abaixo lhe convidaram para ser técnico, deseja aceitar algum convite?";
const char* const kPlantel = "Plantel - ";
const char* const kClassificacao = "Classificação";
const char* const kAssumir = "Assumir time";
const char* const kRejeitar = "Rejeitar todos";

// The four radio rows stand at y 100, 126, 152 and 178, above the squad's caption at 210; a longer
// step or a fifth row would run into it.
constexpr int kLargura = 640, kAltura = 500;
constexpr int kRadioY = 100, kRadioPasso = 26;

}  // namespace

// layout: ours. The title and the manager's name, the line of the
// invitation, the offers one under the other, the chosen club's squad, the
// three buttons.
TForm30::TForm30(QWidget* owner, const PedidoPropostas& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), pedido_(pedido) {
    const World& w = mundo();
    setObjectName("Form30");
    molduradialogo(this, kLargura, kAltura);
    lbtitulo = titulodialogo(this, kTitulo);
    lbtecnico = criarotulo(this, "lbtecnico",
                           w.tecnicoValido(pedido.tecnico)
                               ? qs(w.tecnicos[size_t(pedido.tecnico)].nome.utf8())
                               : QString(),
                           24, 44, 10);
    lbtexto = criarotulo(this, "lbtexto", QString::fromUtf8(kTexto), 24, 70, 9, clSilver);

    // Every slot gets its widgets, valid or not, so r[k] and escudo[k] are never null and k is the
    // slot's index in pedido_.times. Invalid slots are hidden without closing the gap: with only
    // slots 0 and 2 valid, the second offer stays at y 152 and is still answered as 2.
    for (int k = 0; k < 4; ++k) {
        const int y = kRadioY + kRadioPasso * k;
        auto* e = new Image(this);
        e->setObjectName(QString("escudo%1").arg(k + 1));
        e->setBounds(28, y + 1, 18, 18);
        escudo[size_t(k)] = e;
        auto* b = criaradio(this, QString("r%1").arg(k + 1), QString(), 52, y, 420);
        b->onClick = [this, k] { radioClick(k); };
        r[size_t(k)] = b;
        const int t = pedido.times[k];
        if (!w.timeValido(t)) {
            b->hide();
            e->hide();
            continue;
        }
        // The caption is read as markup, so the offer's text is escaped first.
        b->setCaption(qs(escapamarkup(textoproposta(w, t))));
        // The club's small badge as it is, whatever its size.
        e->setPicture(carregafigura(caminhominiescudo(w, t, pastasdados())));
    }

    lbplantel = criarotulo(this, "lbplantel", QString(), 24, 210, 10, clYellow);
    // The column names below are the keys radioClick writes by, so a rename must be made in both
    // places. The widths add up to 564 of the grid's 592.
    gridplantel = criagrade(this, "gridplantel", 24, 234, kLargura - 48, 196, 18, 16);
    linhasalternadas(gridplantel);
    colunaimagem(gridplantel, "idolo", "", 18, &condicoes());
    colunatexto(gridplantel, "posicao", "P", 20);
    colunatexto(gridplantel, "nome", "Nome", 150, taLeftJustify);
    colunanumero(gridplantel, "forca", "Força", 44);
    colunatexto(gridplantel, "energia", "Energia", 52);
    colunatexto(gridplantel, "salario", "Salário", 70, taRightJustify);
    colunatexto(gridplantel, "passe", "Passe", 80, taRightJustify);
    colunatexto(gridplantel, "caracteristica", "Característica", 90);
    colunanumero(gridplantel, "idade", "Idade", 40);

    const int yb = kAltura - 56;
    btclassificacao =
        criabotao(this, "btclassificacao", QString::fromUtf8(kClassificacao), 24, yb, 120, 30);
    btclassificacao->setEnabled(formaregistrada("TForm36"));
    btclassificacao->onClick = [this] { abreregistrada(this, "TForm36"); };
    btassumir =
        criabotao(this, "btassumir", QString::fromUtf8(kAssumir), kLargura - 288, yb, 120, 30);
    // Stays disabled until radioClick accepts a slot; with no valid offer the manager can only
    // refuse.
    btassumir->setEnabled(false);
    btassumir->onClick = [this] { btassumirClick(); };
    btrejeitar =
        criabotao(this, "btrejeitar", QString::fromUtf8(kRejeitar), kLargura - 144, yb, 120, 30);
    btrejeitar->ModalResult = mrCancel;

    // The first offer is chosen and its squad shown.
    for (int k = 0; k < 4; ++k)
        if (!r[size_t(k)]->isHidden()) {
            // radioClick is called outright, so the squad and escolha_ are set without relying on
            // setChecked to fire onClick. The test above uses isHidden() because the form is not
            // shown yet, and isVisible() would be false for every button.
            r[size_t(k)]->setChecked(true);
            radioClick(k);
            break;
        }
}

// A slot out of range or without a valid club returns before anything changes, so escolha_ is
// either -1 or a slot with a club.
void TForm30::radioClick(int slot) {
    const World& w = mundo();
    if (slot < 0 || slot > 3 || !w.timeValido(pedido_.times[slot])) return;
    escolha_ = slot;
    btassumir->setEnabled(true);
    const int t = pedido_.times[slot];
    lbplantel->setCaption(qs(kPlantel + w.times[size_t(t)].nome.utf8()));
    gridplantel->ClearRows();
    gridplantel->BeginUpdate();
    for (const LinhaElencoProposta& l : elencoproposta(w, t)) {
        const int row = gridplantel->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            gridplantel->SetCellTextByVariant(coluna, row, v);
        };
        poe("idolo", l.idolo ? "12" : "0");  // the idol's picture of the condition icons
        poe("posicao", qs(l.posicao));
        poe("nome", qs(l.nome));
        poe("forca", QString::number(l.forca));
        poe("energia", qs(l.energia));
        poe("salario", qs(l.salario));
        poe("passe", qs(l.passe));
        poe("caracteristica", qs(l.caracteristica));
        poe("idade", QString::number(l.idade));
    }
    gridplantel->EndUpdate();
}

void TForm30::btassumirClick() {
    if (escolha_ < 0) return;
    setModalResult(mrOk);
}

// The form must outlive showModal because escolha() is read afterwards: closing only hides it, and
// deleteLater frees it once the answer is copied.
RespostaPropostas perguntapropostas(QWidget* dono, const PedidoPropostas& pedido) {
    auto* f = new TForm30(dono, pedido);
    f->closeAction = CloseAction::Hide;
    const int resultado = f->showModal();
    RespostaPropostas r;
    r.automatico = false;
    // The result decides, not escolha_ alone: choosing slot 2 and then refusing gives -1, although
    // escolha_ is still 2.
    r.escolha = resultado == mrOk ? f->escolha() : -1;
    f->deleteLater();
    return r;
}

// Opened from the registry there is no real request, so one is made up for the current manager
// with a single club in slot 0.
VZ_FORM(TForm30, "job offers to a manager", "`joboffers`", [](QWidget* o) {
    PedidoPropostas p;
    p.tecnico = mundo().geral.tecnicoatual;
    p.times[0] = clubecomputador();
    return new TForm30(o, p);
});

}  // namespace vz
