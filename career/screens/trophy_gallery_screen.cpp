/*
 * Builds the window with one manager's titles and fills it once, from the constructor. The rows of
 * galeriatrofeus go into a grid, where a heading is recognised afterwards by its empty year cell
 * alone: cabecalho reads that cell back, and the colouring and formatting handlers ask it for the
 * cells they draw. Picture cells hold an index as text, which for badges points into the form's
 * own ImageList1.
 */
#include "career/screens/trophy_gallery_screen.h"

#include "career/honours.h"
#include "career/screens/career_pictures.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "shell/manager_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 460, kAltura = 470;
const TColor kSelecao = rgb(20, 110, 40);
const TColor kCabecalho = rgb(255, 215, 174);  // #FFD7AE

const char* const kTextos[] = {
    "Galeria de Troféus",  // 0
};

}  // namespace

// layout: ours where the rules give only roles: the manager's name over the
// list, which has no column captions.
TForm19::TForm19(QWidget* owner, int tecnico)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form19");
    setCaption(QString::fromUtf8(kTextos[0]));
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame

    GradButton1 = botaofechar(this, kLargura - 49, 14);
    GradButton1->onClick = [this] { closeForm(); };
    Label1 = criarotulo(this, "Label1", "", 16, 16, 11, clYellow);
    Label1->autoSize = false;
    Label1->setGeometry(16, 16, kLargura - 80, 22);

    const ImageList& icones = iconesgaleria();
    // The gallery's icons go in before any badge, so that they keep their own indexes; the "1"
    // that FormCreate writes for a heading's cup depends on it.
    for (int i = 0; i < icones.count(); ++i) ImageList1.add(icones.get(i));
    // The grid keeps 16 units free at the sides and below: 460 - 32 = 428 wide, and 48 + 406 = 454
    // of the 470 in height.
    grid1 = criagrade(this, "grid1", 16, 48, kLargura - 32, kAltura - 64, 20, 0);
    grid1->SetOptions(goSelectFullRow);  // no column captions
    grid1->SelectionColor = kSelecao;
    grid1->SetHighlightedTextColor(clWhite);
    colunatexto(grid1, "gxano", "Ano", 48);
    colunaimagem(grid1, "gxescudo", "", 26, &ImageList1);
    colunatexto(grid1, "gxclube", "Clube", 300, taLeftJustify);
    colunaimagem(grid1, "gxpais", "", 28, &bandeiras());
    linhasalternadas(grid1);
    // A competition's heading: bold on light orange (a selected one keeps
    // the selection's colours).
    auto alternadas = grid1->OnCellColoring;
    // Assigning the handler replaces the one linhasalternadas set, so that one is kept in the
    // capture and called first; the heading's colour then overrides the stripe.
    grid1->OnCellColoring = [this, alternadas](int col, int row, TColor& cor, TColor& linha,
                                               TCellState estado) {
        if (alternadas) alternadas(col, row, cor, linha, estado);
        if (cabecalho(row) && !(estado & csSelected)) cor = kCabecalho;
    };
    grid1->OnCellFormating = [this](int, int row, TColor&, uint8_t& estilo, TCellState estado) {
        if (cabecalho(row) && !(estado & csSelected)) estilo |= fsBold;
    };

    // Runs last, since it writes cells by column name and appends badges after the icons.
    FormCreate(tecnico);
}

// An invalid manager, such as -1, gets an empty name over the list.
void TForm19::FormCreate(int tecnico) {
    grid1->BeginUpdate();
    grid1->ClearRows();
    Label1->setText(w_.tecnicoValido(tecnico) ? qs(w_.tecnicos[size_t(tecnico)].nome.utf8())
                                              : QString());
    for (const LinhaGaleria& l : galeriatrofeus(w_, tecnico)) {
        const int r = grid1->AddRow(1);
        grid1->SetCellTextByVariant("gxano", r, qs(l.ano));
        grid1->SetCellTextByVariant("gxclube", r, qs(l.clube));
        grid1->SetCellTextByVariant("gxpais", r, QString::number(l.pais));
        if (l.cabecalho) {
            grid1->SetCellTextByVariant("gxescudo", r, "1");
            continue;
        }
        // The club's own small badge, a new picture for every row; a club
        // without one leaves the cell empty.
        const QPixmap escudo = miniescudo(w_, l.time);
        if (!escudo.isNull())
            grid1->SetCellTextByVariant("gxescudo", r, QString::number(ImageList1.add(escudo)));
    }
    grid1->EndUpdate();
    // Starts with no row selected; a selected heading would show neither its colour nor its bold
    // type.
    grid1->SetSelectedRow(-1);
}

// A title row must carry a year, or it would be drawn as a heading. A row out of range, such as
// -1, is no heading.
bool TForm19::cabecalho(int row) const {
    if (row < 0 || row >= grid1->GetRowCount()) return false;
    QString ano;
    grid1->GetCellString(grid1->ColumnByName("gxano")->GetIndex(), row, ano);
    return ano.isEmpty();
}

// The builder receives only an owner, so the manager comes from consultas::jogadorconsulta, which
// has to be set before the form is created.
VZ_FORM(TForm19,
        "a manager's trophy gallery (\"Galeria de Troféus\"): his titles by competition, with the "
        "clubs' badges and flags",
        "`trophygallery`", [](QWidget* o) { return new TForm19(o, consultas::jogadorconsulta); });

}  // namespace vz
