/*
 * Lists the messages given by caixaemails, shows the text of the selected one and, where
 * lemensagem asks for it, a yes/no question about a fine. FormCreate fills the grid once, and each
 * row carries its message's index in w_.mensagens in the hidden id column. gridSelect goes from
 * the row to that index and keeps it in mensagem_, which the two answer buttons hand to the news
 * core. Closing by the "X" rewrites the main screen's unread label.
 */
#include "career/screens/mailbox_screen.h"

#include "career/screens/career_pictures.h"
#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "news/news.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "shell/message_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 600, kAltura = 448;

// The texts are used by position, so a new one goes at the end or the indices in the constructor
// shift.
const char* const kTextos[] = {
    "Sua caixa de emails",                         // 0
    "Deseja multar o jogador em 30% do salário?",  // 1
    "Sim",                                         // 2
    "Não",                                         // 3
};

}  // namespace

// layout: ours where the rules give only roles: the title with its
// envelope, the list above, the text below, the fine question in the lower
// right corner of the text.
TForm62::TForm62(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form62");
    setCaption(QString::fromUtf8(kTextos[0]));
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame

    Image1 = new Image(this);
    Image1->setObjectName("Image1");
    Image1->setBounds(16, 8, 48, 40);
    Image1->setPicture(figuracaixaemails());
    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTextos[0]), 72, 18, 14);
    Label1->setFont(makeFont("Tahoma", 14, true));
    Label1->setGeometry(72, 14, 320, 28);

    grid = gradetabela(this, "grid", 16, 56, kLargura - 32, 214, 19, 18);
    // The list's order is not that of w_.mensagens, so the row number cannot stand in for the
    // message; mensagemdalinha reads this column instead.
    colunanumero(grid, "id", "", 40, false);
    // The cell's "0" or "1" serves twice: it picks the picture, and the formatting handler below
    // reads it as the read flag.
    colunaimagem(grid, "lido", "", 24, &marcasemail());
    colunatexto(grid, "assunto", "", 300, taLeftJustify);
    colunatexto(grid, "from", "", 150, taLeftJustify);
    colunatexto(grid, "gxdata", "", 80);
    linhasalternadas(grid);
    // An unread message's subject, sender and date are bold.
    grid->OnCellFormating = [this](int col, int row, TColor&, uint8_t& estilo, TCellState) {
        if (row < 0 || row >= grid->GetRowCount()) return;
        if (col == grid->ColumnByName("lido")->GetIndex()) return;
        QString lido;
        grid->GetCellString(grid->ColumnByName("lido")->GetIndex(), row, lido);
        // toInt() gives 0 for an empty cell too, so a row without a flag counts as unread.
        if (lido.toInt() == 0) estilo |= fsBold;
    };
    grid->OnSelectCell = [this](int, int row) { gridSelect(row); };

    // Made before pmulta, which shares its parent: later siblings are stacked on top, so in the
    // other order the memo would cover the question. The panel ends at x 576 and y 424, 8 inside
    // the memo's edges at 584 and 432.
    Memo1 = new Memo(this);
    Memo1->setObjectName("Memo1");
    Memo1->setBounds(16, 280, kLargura - 32, 152);
    Memo1->setReadOnly(true);
    Memo1->setFont(makeFont("Tahoma", 10));

    // The fine question, over the text's lower right corner.
    pmulta = criapainel(this, "pmulta", kLargura - 292, 358, 268, 66);
    lbmulta = criarotulo(pmulta, "lbmulta", QString::fromUtf8(kTextos[1]), 10, 8, 8);
    lbmulta->setGeometry(10, 8, 250, 18);
    btsim = criabotao(pmulta, "btsim", QString::fromUtf8(kTextos[2]), 44, 32, 80, 24);
    btnao = criabotao(pmulta, "btnao", QString::fromUtf8(kTextos[3]), 144, 32, 80, 24);
    btsim->onClick = [this] { btsimClick(); };
    btnao->onClick = [this] { btnaoClick(); };

    // The corner's "X" comes last: the window opens with the focus on the
    // messages, which the arrows read one by one.
    GradButton1 = botaofechar(this, kLargura - 49, 14);
    GradButton1->onClick = [this] { GradButton1Click(); };

    // Comes last because it hides, clears and fills the widgets made above.
    FormCreate();
}

void TForm62::FormCreate() {
    pmulta->hide();
    Memo1->clear();
    grid->BeginUpdate();
    grid->ClearRows();
    for (const LinhaMensagem& m : caixaemails(w_))
        adicionalinha(grid, {{"id", QString::number(m.id)},
                             {"lido", m.lida ? "1" : "0"},
                             {"assunto", qs(m.assunto)},
                             {"from", qs(m.remetente)},
                             {"gxdata", qs(m.data)}});
    grid->EndUpdate();
    // Nothing is selected at the start, so no message counts as read before the user picks it.
    // Should this call fire OnSelectCell, gridSelect refuses row -1.
    grid->SetSelectedRow(-1);
}

int TForm62::mensagemdalinha(int row) const {
    if (row < 0 || row >= grid->GetRowCount()) return -1;
    QString id;
    grid->GetCellString(grid->ColumnByName("id")->GetIndex(), row, id);
    return id.toInt();
}

void TForm62::gridSelect(int row) {
    const int m = mensagemdalinha(row);
    // The id was stored when the grid was filled, so it is checked against the list's present size
    // before indexing.
    if (m < 0 || m >= static_cast<int>(w_.mensagens.size())) return;
    mensagem_ = m;
    Memo1->setPlainText(qs(textomensagem(w_, w_.mensagens[static_cast<size_t>(m)])));
    // The return value of lemensagem decides whether the question shows, so moving to a message
    // without one also hides the panel left by the previous message.
    pmulta->setVisible(lemensagem(w_, m));
    // The grid is not refilled after a read; this flag alone changes the picture and, once
    // repainted, removes the bold from the row's other cells.
    grid->SetCellTextByVariant("lido", row, "1");
    grid->update();
}

void TForm62::respondemulta(bool multar) {
    // The vz:: is needed: the plain name would find this member, which takes one argument.
    // mensagem_ is a valid index here, since the buttons' panel is shown only by gridSelect, after
    // it has set it.
    vz::respondemulta(w_, mensagem_, multar);
    pmulta->hide();
}

void TForm62::btsimClick() { respondemulta(true); }
void TForm62::btnaoClick() { respondemulta(false); }

// "X", its only way out, has the main screen count the unread again.
void TForm62::GradButton1Click() {
    // Without a main screen there is no label to refresh, and the form just closes.
    if (TForm13* t = TForm13::atual())
        t->label32->setHTMLText(qs(textonaolidas(naolidas(w_, w_.geral.timeatual))));
    closeForm();
}

VZ_FORM(TForm62,
        "the mailbox: the human club's messages, the text of the selected one, the fine question",
        "`mailbox`, `mailbox-fine` (season), `mailbox-read`",
        [](QWidget* o) { return new TForm62(o); });

}  // namespace vz
