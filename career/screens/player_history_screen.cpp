/*
 * Shows one player's career as paged markup text beside a grid of his matches of the season, both
 * read from the shared World. The constructor builds the widgets and ends with FormCreate, which
 * checks the player and fills both halves; after that the paging buttons reload the career text
 * and leave the grid alone. primeira_ and proxima_ carry the page position from one click to the
 * next, and a hidden column gives each match row the id of the report that a double click opens.
 */
#include "career/screens/player_history_screen.h"

#include <algorithm>

#include "career/career_tables.h"
#include "career/honours.h"
#include "controls/grid/column_classes.h"
#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/format/format_settings.h"
#include "season/screens/competition_kit.h"
#include "shell/dates.h"
#include "shell/player_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 800, kAltura = 476;
// The constructor picks these by position, so inserting or reordering a text means changing the
// kTextos indexes there too.
const char* const kTextos[] = {
    "Histórico da Carreira",     // 0
    "Jogos na temporada atual",  // 1
    ">>",                        // 2
    "<<",                        // 3
};

}  // namespace

// layout: ours: the player's position and name across the top, the career
// table on the left with its paging buttons under it, the season's matches on
// the right.
TForm16::TForm16(QWidget* owner, int jogador)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      w_(mundo()),
      jogador_(jogador) {
    setObjectName("Form16");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame

    MarkupLabel1 = new TMarkupLabel(this);
    MarkupLabel1->setObjectName("MarkupLabel1");
    // Ends at 60 + 680 = 740, short of the close button at 751.
    MarkupLabel1->setBounds(60, 10, kLargura - 120, 28);
    MarkupLabel1->setTransparent(true);
    MarkupLabel1->setFont(CanvasFont{makeFont("Tahoma", 14, true), clWhite, 0});
    MarkupLabel1->setShadowColor(clBlack);
    MarkupLabel1->setShadowOffset(1);
    GradButton1 = botaofechar(this, kLargura - 49, 12);
    GradButton1->onClick = [this] { GradButton1Click(); };

    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTextos[0]), 16, 46, 10);
    infojt = criapainel(this, "infojt", 16, 68, 344, 356);
    legendapainel(infojt, 10);
    infojt->PictureContainer = &iconeseventos();
    GradButton3 = criabotao(this, "GradButton3", QString::fromUtf8(kTextos[3]), 16, 432, 60, 26);
    GradButton2 = criabotao(this, "GradButton2", QString::fromUtf8(kTextos[2]), 300, 432, 60, 26);
    GradButton3->onClick = [this] { GradButton3Click(); };
    GradButton2->onClick = [this] { GradButton2Click(); };
    // Both start hidden and mostracarreira decides which to show; it never runs for an invalid
    // player, who therefore gets no paging.
    GradButton2->hide();
    GradButton3->hide();

    Label2 = criarotulo(this, "Label2", QString::fromUtf8(kTextos[1]), 376, 46, 10);
    gridview1 = gradetabela(this, "gridview1", 376, 68, kLargura - 392, 390, 19, 18);
    colunanumero(gridview1, "gxid", "", 40, false);
    // The date column: a click on its header sorts the matches by date.
    auto* data = gridview1->Columns().Add<TGxDateColumn>("gxdata");
    data->Header().SetCaption("Data");
    data->SetWidth(74);
    data->SetAlignment(taCenter);
    data->Header().SetAlignment(taCenter);
    colunatexto(gridview1, "gxjogo", "Jogo", 220, taLeftJustify);
    colunatexto(gridview1, "gxnota", "Nota", 40);
    linhasalternadas(gridview1);
    // The cell's position is dropped: the handler works on the selected row, so it counts on the
    // click having selected it.
    gridview1->OnCellDblClick = [this](int, int) { gridview1DblClick(); };

    FormCreate();
}

void TForm16::FormCreate() {
    primeira_ = 0;
    // Without a valid player the heading, the career text and the grid stay empty.
    if (jogador_ < 1 || !w_.jogadorValido(jogador_)) {
        infojt->Caption().SetHTMLText("");
        return;
    }
    MarkupLabel1->setHTMLText(qs(titulojogador(w_, jogador_)));
    mostracarreira(-1);
    listajogos();
}

void TForm16::mostracarreira(int primeira) {
    const t_info info = carreirajogador(w_, jogador_, primeira);
    infojt->Caption().SetHTMLText(info.texto);
    infojt->update();
    proxima_ = info.proxima;
    GradButton2->setVisible(info.proxima > 0);
    GradButton3->setVisible(info.anterior > 0);
    // The opening call passes -1, stored here as 0, so that GradButton3Click subtracts a page from
    // a real row number.
    primeira_ = std::max(primeira, 0);
}

void TForm16::listajogos() {
    gridview1->BeginUpdate();
    gridview1->ClearRows();
    const int data = gridview1->ColumnByName("gxdata")->GetIndex();
    for (const LinhaJogoJogador& j : jogosdojogador(w_, jogador_)) {
        const int r = adicionalinha(gridview1, {{"gxid", QString::number(j.sumula)},
                                                {"gxjogo", qs(j.jogo)},
                                                {"gxnota", qs(FloatToStr(j.nota))}});
        // Stored as a date value, not as text, so that the order is by time: as day-first text,
        // 02/05 would come before 10/04.
        gridview1->GetCell(data, r)->SetAsDateTime(j.data);
    }
    gridview1->EndUpdate();
    // The newest match on top.
    TGxCustomColumn* c = gridview1->ColumnByName("gxdata");
    // Sorting can move the rows, so an index returned by adicionalinha is good only inside the
    // loop above; the hidden gxid is what ties a row to its report.
    c->SetSortKind(skDescending);
    c->SetSorted(true);
    gridview1->SetSelectedRow(-1);
}

int TForm16::sumuladalinha(int row) const {
    if (row < 0 || row >= gridview1->GetRowCount()) return -1;
    QString id;
    gridview1->GetCellString(gridview1->ColumnByName("gxid")->GetIndex(), row, id);
    return id.toInt();
}

void TForm16::GradButton1Click() { closeForm(); }

void TForm16::GradButton2Click() {
    if (proxima_ > 0) mostracarreira(proxima_);
}

// Forward paging takes its start from the core, but going back subtracts a fixed page from the
// current start, held at 0 when less than a page lies before it.
void TForm16::GradButton3Click() { mostracarreira(std::max(0, primeira_ - kPaginaJogador)); }

void TForm16::gridview1DblClick() {
    const int s = sumuladalinha(gridview1->GetSelectedRow());
    if (s < 0) return;
    abresumula(this, s, 1);
}

// The player is read from consultas::jogadorconsulta when the form is created, so it has to be set
// before that.
VZ_FORM(TForm16,
        "a player's history: his career by season and club, a page at a time, and his matches of "
        "the season with their ratings, opening their reports",
        "`playerhistory`", [](QWidget* o) { return new TForm16(o, consultas::jogadorconsulta); });

}  // namespace vz
