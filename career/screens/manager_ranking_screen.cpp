/*
 * Ranks the managers of one country, or of the world, and shows the selected one's name, points,
 * titles and career in pages. FormCreate or the country list picks a country and calls preenche,
 * which refills the grid and passes a row to mostratecnico; that sets tecnico_ and starts
 * mostracarreira at the first page. Rows lead back to managers through the hidden id column, an
 * index in w_.tecnicos. tecnico_ and primeira_ hold what the panel shows, and the page buttons and
 * the gallery link work from them.
 */
#include "career/screens/manager_ranking_screen.h"

#include <algorithm>
#include <vector>

#include "career/career_tables.h"
#include "career/rankings.h"
#include "career/screens/career_pictures.h"
#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "shell/country_record.h"
#include "shell/manager_record.h"
#include "shell/name_tables.h"
#include "shell/screens/consultas.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 780, kAltura = 580;
const TColor kVerdeHumano = rgb(0, 64, 0);

// Used by position in the constructor, FormCreate and mostratecnico, so the order matters.
const char* const kTextos[] = {
    "Internacional",                                                                         // 0
    "Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação",  // 1
    "Títulos",                                                                               // 2
    "Galeria de troféus",                                                                    // 3
};

// The label is a child of `pai`, which deletes it; callers keep the pointer only to change the
// text.
TMarkupLabel* rotulomarcado(QWidget* pai, const char* nome, int x, int y, int w, int h,
                            int tamanho) {
    auto* l = new TMarkupLabel(pai);
    l->setObjectName(nome);
    l->setBounds(x, y, w, h);
    l->setTransparent(true);
    l->setFont(CanvasFont{makeFont("Tahoma", tamanho), clWhite, 0});
    l->setShadowColor(clBlack);
    l->setShadowOffset(1);
    return l;
}

}  // namespace

// layout: ours where the rules give only roles: the title and the country
// list over the ranking on the left; on the right the selected manager's
// name, points, career with its page buttons, titles and the gallery's link;
// the note on the world ranking under the list.
TForm47::TForm47(QWidget* owner, int tecnico)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form47");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame

    combopais = listafigura(this, "combopais", 444, 16, 200);
    combopais->onChange = [this] { combopaisChange(); };
    btfechar = botaofechar(this, kLargura - 49, 14);
    btfechar->onClick = [this] { closeForm(); };

    // The columns passed false are hidden, as id is. The visible ones take 30 + 160 + 136 + 56 =
    // 382 of the 400 wide grid.
    grid1 = gradetabela(this, "grid1", 16, 56, 400, 470, 19, 18);
    colunanumero(grid1, "colocacao", "", 30);
    colunatexto(grid1, "gxtecnico", "Técnico", 160, taLeftJustify);
    colunatexto(grid1, "timeatual", "Time atual", 136, taLeftJustify);
    colunanumero(grid1, "Mundial", "M", 24, false);
    colunanumero(grid1, "lib", "L", 24, false);
    colunanumero(grid1, "sul", "S", 24, false);
    colunanumero(grid1, "nacional", "N", 24, false);
    colunanumero(grid1, "copa", "C", 24, false);
    colunanumero(grid1, "estadual", "E", 24, false);
    colunanumero(grid1, "pontos", "Pontos", 56);
    colunanumero(grid1, "id", "", 40, false);
    linhasalternadas(grid1);
    // Every cell of a human manager's row: bold, dark green.
    grid1->OnCellFormating = [this](int, int row, TColor& cor, uint8_t& estilo, TCellState) {
        // The manager comes from the row's id, not its position: row 0 is the first of the
        // ranking, not w_.tecnicos[0]. -1 covers rows outside the list.
        const int m = tecnicodalinha(row);
        if (m < 0 || !w_.tecnicos[size_t(m)].humano) return;
        cor = kVerdeHumano;
        estilo |= fsBold;
    };
    grid1->OnSelectCell = [this](int, int row) { mostratecnico(row); };

    // The panel starts 12 after the grid's right edge (16 + 400) and ends at 764, leaving the same
    // margin of 16 as on the left.
    const int x0 = 428, y0 = 56;
    painel = criapainel(this, "painel", x0, y0, 336, 470);
    lbnome = rotulomarcado(painel, "lbnome", 12, 8, 312, 22, 11);
    lbpontos = rotulomarcado(painel, "lbpontos", 12, 32, 210, 20, 10);
    // The career's page buttons stand beside the points, so the titles
    // have the panel's foot to themselves.
    btanterior = criabotao(painel, "btanterior", "<<", 232, 30, 44, 22);
    btproxima = criabotao(painel, "btproxima", ">>", 280, 30, 44, 22);
    btanterior->onClick = [this] { btanteriorClick(); };
    btproxima->onClick = [this] { btproximaClick(); };
    pcarreira = criapainel(painel, "pcarreira", 4, 56, 328, 238);
    legendapainel(pcarreira, 6);
    lbtitulos = criarotulo(painel, "lbtitulos", "", 12, 296, 10, clYellow);
    lbtitulos->setGeometry(12, 296, 150, 20);
    // The titles take the panel's foot, a long line wrapped.
    lbconquistas = criarotulo(painel, "lbconquistas", "", 12, 314, 8);
    // With autoSize off the label keeps the box given below, which ends exactly at the panel's
    // foot (314 + 156 = 470), and long lines wrap inside it.
    lbconquistas->autoSize = false;
    lbconquistas->setWordWrap(true);
    lbconquistas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbconquistas->setGeometry(12, 314, 312, 156);
    lbgaleria = rotulomarcado(painel, "lbgaleria", 196, 298, 128, 18, 9);
    lbgaleria->setHTMLText(sombra("<u>" + QString::fromUtf8(kTextos[3]) + "</u>"));
    lbgaleria->setCursorNumber(screen::crHandPoint);
    lbgaleria->onClick = [this] { lbgaleriaClick(); };

    lbobs = criarotulo(this, "lbobs", QString::fromUtf8(kTextos[1]), 16, 536, 8);
    lbobs->autoSize = false;
    lbobs->setGeometry(16, 536, kLargura - 32, 18);

    // Must stay last: it fills the grid and, through mostratecnico, writes to the labels and
    // buttons made above.
    FormCreate(tecnico);
}

// Chooses the first ranking and looks for `tecnico` in it. With two countries or more, paises_ is
// built in step with the combo's lines, so a line number gives the country to rank.
void TForm47::FormCreate(int tecnico) {
    lbobs->setVisible(w_.geral.estaduaison != 0);
    if (w_.paises.size() < 2) {
        // One country: no list, its ranking.
        combopais->hide();
        // paises_ stays empty on this path, so combopaisChange would find no country and do
        // nothing. A world without countries falls back to kPaisBrasil.
        preenche(w_.paises.empty() ? kPaisBrasil : w_.paises[0].pais, tecnico);
        return;
    }
    preenchepaises(combopais, w_);
    for (const pais_& p : w_.paises) paises_.push_back(p.pais);
    combopais->addItem(QString::fromUtf8(kTextos[0]), bandeirainternacional());
    paises_.push_back(-1);
    // This is a line of the combo, not a country code, so it indexes both the combo and paises_.
    const int linha = paisinicialranking(w_, tecnico);
    combopais->setItemIndex(linha);
    // Called after the index is set, so `tecnico` ends up selected even if setItemIndex fires
    // combopaisChange, which fills the list with no manager to look for.
    preenche(paises_[size_t(linha)], tecnico);
}

// Made to fill a small screen by its opener, the form shows its content
// centred across it.
void TForm47::formShow() {
    // The children are moved relative to where they stand, so a second run on a later show would
    // push them further right; the flag allows one move.
    if (centrado_) return;
    centrado_ = true;
    // For example, at a scale of 1 a form 1024 wide gives (1024 - 780) / 2 = 122, and each child
    // moves right by that much.
    const int dx = (width() - scaled(kLargura)) / 2;
    // A form no wider than its layout is left alone. Below, child windows are skipped because
    // their position is on the screen, not inside the form.
    if (dx <= 0) return;
    for (QObject* o : children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) c->move(c->x() + dx, c->y());
}

void TForm47::combopaisChange() {
    const int i = combopais->itemIndex();
    // Covers an empty selection (-1) and a change fired while FormCreate has added combo lines but
    // not yet their entries in paises_.
    if (i < 0 || i >= static_cast<int>(paises_.size())) return;
    preenche(paises_[size_t(i)], -1);
}

// Refills the grid for one country, or the world for -1, then selects `tecnico` if he is ranked
// there.
void TForm47::preenche(int pais, int tecnico) {
    const std::vector<LinhaRankingTecnico> linhas = rankingtecnicos(w_, pais);
    grid1->BeginUpdate();
    grid1->ClearRows();
    for (const LinhaRankingTecnico& l : linhas) {
        const int r = grid1->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            grid1->SetCellTextByVariant(coluna, r, v);
        };
        poe("colocacao", QString::number(l.colocacao));
        poe("gxtecnico", qs(l.nome));
        poe("timeatual", qs(l.timeatual));
        poe("Mundial", QString::number(l.mundial));
        poe("lib", QString::number(l.lib));
        poe("sul", QString::number(l.sul));
        poe("nacional", QString::number(l.nacional));
        poe("copa", QString::number(l.copa));
        poe("estadual", QString::number(l.estadual));
        poe("pontos", QString::number(l.pontos));
        poe("id", QString::number(l.tecnico));
    }
    grid1->EndUpdate();
    // The position in `linhas` serves as the grid row because the grid was emptied and filled in
    // that same order; sorting the grid in between would select the wrong manager.
    const int row = linharanking(linhas, tecnico);
    if (row >= 0) {
        grid1->SetSelectedRow(row);
        grid1->ScrollToRow(row);
        // Called outright, so the panel is filled whether or not SetSelectedRow fires
        // OnSelectCell.
        mostratecnico(row);
    } else {
        grid1->SetSelectedRow(-1);
        // Blanks the panel, which would otherwise keep a manager from the ranking shown before.
        mostratecnico(-1);
    }
}

int TForm47::tecnicodalinha(int row) const {
    if (row < 0 || row >= grid1->GetRowCount()) return -1;
    QString id;
    grid1->GetCellString(grid1->ColumnByName("id")->GetIndex(), row, id);
    return id.toInt();
}

// A row outside the list sets tecnico_ to -1, and every text of the panel is then emptied rather
// than left from the last selection.
void TForm47::mostratecnico(int row) {
    tecnico_ = tecnicodalinha(row);
    const bool ha = tecnico_ >= 0;
    lbnome->setHTMLText(ha ? qs(marcacaonometecnico(w_, tecnico_)) : QString());
    lbpontos->setHTMLText(ha ? qs(marcacaopontostecnico(w_, tecnico_)) : QString());
    const QString titulos = ha ? qs(titulostecnico(w_, tecnico_)) : QString();
    // Each line ends in CR LF; the label breaks lines on LF.
    lbconquistas->setText(QString(titulos).replace("\r\n", "\n"));
    // The caption shows only above at least one title, so a manager without any has no bare
    // heading.
    lbtitulos->setText(titulos.isEmpty() ? QString() : QString::fromUtf8(kTextos[2]));
    // Each newly selected manager starts at his first page, whatever page the previous one was on.
    mostracarreira(0);
}

// Shows the career page that begins at `primeira`; carreiratecnico supplies the text and tells
// whether there are pages before and after it.
void TForm47::mostracarreira(int primeira) {
    if (tecnico_ < 0) {
        pcarreira->Caption().SetHTMLText("");
        btproxima->hide();
        btanterior->hide();
        return;
    }
    const t_info info = carreiratecnico(w_, tecnico_, primeira);
    primeira_ = std::max(primeira, 0);
    pcarreira->Caption().SetHTMLText(info.texto);
    // A following page cannot start at 0, so values below 1 mean there is none and the button is
    // hidden.
    btproxima->setVisible(info.proxima >= 1);
    btanterior->setVisible(info.anterior >= 1);
    // The start of the next page travels on the button itself; btproximaClick reads it back
    // instead of working it out.
    btproxima->setProperty("proxima", info.proxima);
}

void TForm47::btproximaClick() {
    // A property never set reads as 0, so a click before any career was shown does nothing.
    const int proxima = btproxima->property("proxima").toInt();
    if (proxima >= 1) mostracarreira(proxima);
}

// Going back subtracts a page from the start now shown and stops at 0, so a start smaller than one
// page still leads to the first entry.
void TForm47::btanteriorClick() { mostracarreira(std::max(primeira_ - kPaginaTecnico, 0)); }

void TForm47::lbgaleriaClick() {
    if (tecnico_ < 0) return;
    // Set before the form is opened, since abreregistrada is given only the owner and a form name,
    // with no room for the manager.
    consultas::jogadorconsulta = tecnico_;
    abreregistrada(this, "TForm19");
}

// Opened from the registry, the manager to select comes from consultas::jogadorconsulta, the same
// shared variable lbgaleriaClick writes.
VZ_FORM(TForm47,
        "the ranking of managers (\"Ranking de Técnicos\") by country or of the world, with the "
        "selected one's career, titles and trophy gallery",
        "`managersranking`, `managersranking-world`",
        [](QWidget* o) { return new TForm47(o, consultas::jogadorconsulta); });

}  // namespace vz
