/*
 * Shows the matches between two clubs, chosen in two boxes or given when the window opens.
 * FormCreate loads both boxes from one list of clubs and remembers their rows in times_, so that a
 * box position can be turned back into a club. Both ways in, the opening pair and the button,
 * write the two names and then call mostraconfrontos, which replaces the grid, the match count and
 * the totals.
 */
#include "career/screens/head_to_head_screen.h"

#include "career/club_history.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "season/screens/competition_kit.h"
#include "shell/club_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 640, kAltura = 500;
const char* const kTextos[] = {
    "Mostrar confrontos",  // 0
};

}  // namespace

// layout: ours: the two club lists side by side and the button under them;
// the names and totals over the list.
TForm15::TForm15(QWidget* owner, int timea, int timeb)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form15");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame
    // Enter shows the meetings, Esc closes.
    answerKey(Qt::Key_Return, [this] { bt3Click(); });
    closeOnKey(Qt::Key_Escape);

    c1 = criacombo(this, "c1", 16, 16, 270);
    c2 = criacombo(this, "c2", kLargura - 286, 16, 270);
    bt3 = criabotao(this, "bt3", QString::fromUtf8(kTextos[0]), (kLargura - 180) / 2, 46, 180, 28);
    bt3->onClick = [this] { bt3Click(); };

    Label1 = criarotulo(this, "Label1", "", 16, 84, 10);
    Label1->setGeometry(16, 84, 290, 20);
    Label2 = criarotulo(this, "Label2", "", kLargura - 306, 84, 10);
    Label2->setGeometry(kLargura - 306, 84, 290, 20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = criarotulo(this, "Label5", "", 16, 106, 9);
    Label5->setGeometry(16, 106, 290, 18);
    Label6 = criarotulo(this, "Label6", "", kLargura - 306, 106, 9);
    Label6->setGeometry(kLargura - 306, 106, 290, 18);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = criarotulo(this, "Label4", "", (kLargura - 120) / 2, 96, 10);
    Label4->setGeometry((kLargura - 120) / 2, 96, 120, 20);
    Label4->setAlignment(Qt::AlignCenter);

    Gridview1 = gradetabela(this, "Gridview1", 16, 132, kLargura - 32, kAltura - 148, 19, 18);
    colunatexto(Gridview1, "gxano", "Ano", 44);
    colunatexto(Gridview1, "gxestadio", "Local", 150, taLeftJustify);
    // The first club is aligned right and the second left, so both names lean on the score between
    // them and a row reads as one result.
    colunatexto(Gridview1, "gxt1", "", 120, taRightJustify);
    colunatexto(Gridview1, "gxp", "", 40);
    colunatexto(Gridview1, "gxt2", "", 120, taLeftJustify);
    colunatexto(Gridview1, "gxcamp", "Competição", 130, taLeftJustify);
    linhasalternadas(Gridview1);

    FormCreate(timea, timeb);
}

// Each club goes into times_ and into both boxes in the same pass, which keeps position i the same
// club in all three. Sorting or filtering one box alone would break timedaposicao.
void TForm15::FormCreate(int timea, int timeb) {
    for (const TimeConfronto& t : timesconfronto(w_)) {
        times_.push_back(t.time);
        c1->addItem(qs(t.nome));
        c2->addItem(qs(t.nome));
    }
    // Goes from club row back to box position; a club that isn't in the list gives -1, which
    // leaves its box without a choice.
    auto posicao = [this](int time) {
        for (size_t i = 0; i < times_.size(); ++i)
            if (times_[i] == time) return static_cast<int>(i);
        return -1;
    };
    c1->setItemIndex(timea >= 0 ? posicao(timea) : -1);
    c2->setItemIndex(timeb >= 0 ? posicao(timeb) : -1);
    // The meetings appear at once only when both clubs are valid. Opened with -1, the window waits
    // for the button with its labels and grid empty.
    if (w_.timeValido(timea) && w_.timeValido(timeb)) {
        Label1->setText(nomeclube(w_, timea));
        Label2->setText(nomeclube(w_, timeb));
        mostraconfrontos(timea, timeb);
    }
}

// A box with nothing chosen has position -1 and comes out as -1 here, which bt3Click takes as no
// club.
int TForm15::timedaposicao(int posicao) const {
    if (posicao < 0 || posicao >= static_cast<int>(times_.size())) return -1;
    return times_[static_cast<size_t>(posicao)];
}

void TForm15::bt3Click() {
    const int a = timedaposicao(c1->itemIndex()), b = timedaposicao(c2->itemIndex());
    // Two clubs, and two different ones.
    if (a < 0 || b < 0 || c1->itemIndex() == c2->itemIndex()) return;
    Label1->setText(nomeclube(w_, a));
    Label2->setText(nomeclube(w_, b));
    // The totals of the previous pair go before the new search, so they never stand under the new
    // names.
    Label5->clear();
    Label6->clear();
    mostraconfrontos(a, b);
}

void TForm15::mostraconfrontos(int timea, int timeb) {
    // The vz:: is needed: the bare name would find this method itself, not the career core's
    // function that collects the meetings.
    const Confrontos c = vz::mostraconfrontos(w_, timea, timeb);
    // A message too long for the count's label: told in a box instead.
    if (c.ilegivel) {
        // When the history can't be read, jogos carries the message instead of the match count.
        // Grid, count and totals are emptied first, so nothing of an earlier pair stays behind the
        // box.
        Gridview1->ClearRows();
        Label4->clear();
        Label5->clear();
        Label6->clear();
        messageBox(qs(c.jogos), QString(), MB_OK | MB_ICONWARNING);
        return;
    }
    Gridview1->BeginUpdate();
    Gridview1->ClearRows();
    for (const LinhaConfronto& l : c.linhas)
        adicionalinha(Gridview1, {{"gxano", qs(l.ano)},
                                  {"gxestadio", qs(l.local)},
                                  {"gxt1", qs(l.time1)},
                                  {"gxp", qs(l.placar)},
                                  {"gxt2", qs(l.time2)},
                                  {"gxcamp", qs(l.campeonato)}});
    Gridview1->EndUpdate();
    // No row is left selected after filling, so the list opens without a highlighted match.
    Gridview1->SetSelectedRow(-1);
    Label4->setText(qs(c.jogos));
    Label5->setText(qs(c.totais1));
    Label6->setText(qs(c.totais2));
}

// The pair is read from consultas::confrontotimes when the window is created; it must be set
// before opening, with -1 for no club.
VZ_FORM(TForm15, "the head-to-head history of two clubs", "`headtohead`", [](QWidget* o) {
    return new TForm15(o, consultas::confrontotimes[0], consultas::confrontotimes[1]);
});

}  // namespace vz
