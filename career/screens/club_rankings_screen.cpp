/*
 * Shows two club rankings, one by placings and one by points, in two grids that share the same
 * place on the form. The country box chooses whose ranking is shown and the two buttons choose the
 * grid. Each grid remembers the country it was last built for, so a button rebuilds its grid only
 * when the choice has changed since. Both grids draw their badges from one shared image list,
 * filled as clubs first appear. The figures come from the ranking functions; the code here only
 * lays them out.
 */
#include "career/screens/club_rankings_screen.h"

#include <QFontMetrics>
#include <algorithm>

#include "career/rankings.h"
#include "career/screens/career_pictures.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 820, kAltura = 600;
constexpr int kTopoLista = 108;

const char* const kTextos[] = {
    "Ranking por Colocação",        // 0
    "Ranking por pontos corridos",  // 1
    "Legenda: (PG/GP/GC)",          // 2
    "Internacional",                // 3
};

// The kind columns of a list, kinds 1..6 in order.
const char* const kColunas[7] = {
    "", "gxnacional", "gxcopa", "gxestadual", "gxlibertadores", "gxmundial", "gxsulamericana"};

// Builds the names that tell the two grids' columns apart: coluna("gxid", 2) gives "gxid2". The
// build methods also write some of these names out in full, so both spellings must stay in step.
QString coluna(const char* nome, int sufixo) { return QString("%1%2").arg(nome).arg(sufixo); }

// The hourglass while a list is built.
struct Ampulheta {
    // The destructor puts the cursor back however the building method is left. Copying is barred
    // because a copy's destructor would end the hourglass early.
    Ampulheta() { screen::setCursor(screen::crHourGlass); }
    ~Ampulheta() { screen::setCursor(screen::crDefault); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

}  // namespace

// layout: ours: the two mode buttons along the top, the
// country box at the right with the points legend under it, one list at a
// time below.
TForm71::TForm71(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form71");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame
    closeOnKey(Qt::Key_Escape);

    btfechar = botaofechar(this, kLargura - 49, 14);
    btfechar->onClick = [this] { closeForm(); };

    bt1 = criabotao(this, "bt1", QString::fromUtf8(kTextos[0]), 16, 52, 200, 28);
    bt1->onClick = [this] { bt1Click(); };
    bt2 = criabotao(this, "bt2", QString::fromUtf8(kTextos[1]), 226, 52, 220, 28);
    bt2->onClick = [this] { bt2Click(); };

    combopais = listafigura(this, "combopais", kLargura - 246, 52, 230);
    combopais->onChange = [this] { combopaisChange(); };
    lblegenda = criarotulo(this, "lblegenda", QString::fromUtf8(kTextos[2]), kLargura - 246, 80, 9);
    lblegenda->setGeometry(kLargura - 246, 80, 230, 18);

    for (int n = 1; n <= 2; ++n) {
        // Both grids get the same bounds, so just one of them may be visible at a time; the button
        // handlers see to that.
        TGxGrid* g = gradetabela(this, coluna("listr", n), 16, kTopoLista, kLargura - 32,
                                 kAltura - kTopoLista - 16, 20, 18);
        colunanumero(g, coluna("gxcolocacao", n).toUtf8().constData(), "", 34);
        colunaimagem(g, coluna("gxescudo", n).toUtf8().constData(), "", 24, &escudos_);
        // A hidden column that carries the club's index, from which timedalinha finds the club of
        // a row.
        colunanumero(g, coluna("gxid", n).toUtf8().constData(), "", 10, false);
        colunatexto(g, coluna("gxclube", n).toUtf8().constData(), "Clube", n == 1 ? 150 : 160,
                    taLeftJustify);
        // Kinds 4 and 6 have no title here because theirs depends on the country; montacolunas
        // fills them in at each build.
        const char* titulos[7] = {"", "Nacional", "Copa", "Estadual", "", "Mundial", ""};
        for (int k = 1; k <= 6; ++k)
            colunatexto(g, coluna(kColunas[k], n).toUtf8().constData(), titulos[k],
                        n == 1 ? 80 : 78);
        colunatexto(g, coluna("gxtotal", n).toUtf8().constData(), n == 1 ? "Total" : "Total pts",
                    n == 1 ? 64 : 62);
        linhasalternadas(g);
        (n == 1 ? listr1 : listr2) = g;
    }

    // Comes last because it fills the box and the grids created above.
    FormCreate();
}

void TForm71::FormCreate() {
    const EntradasRanking e = entradasranking(w_);
    // Kept parallel to the items of combopais: entry i of the box stands for paises_[i], and -1
    // marks the international ranking.
    paises_ = e.paises;
    for (int p : paises_) {
        if (p == -1)
            combopais->addItem(QString::fromUtf8(kTextos[3]), bandeirainternacional());
        else
            combopais->addItem(qs(std::string(nomeSeguro(nomespaises, p))), bandeiras().get(p));
    }
    combopais->setVisible(e.visivel);
    combopais->setItemIndex(e.inicial);
    // Marks each club's badge as not yet looked up. It must precede the first build, since escudo
    // answers -1 for a club beyond the end of this table.
    indiceescudo_.assign(w_.times.size(), -2);
    // The screen opens on the placings, both lists built for the entry shown.
    montapontos(paisatual());
    bt1Click();
}

// An entry out of range gives -1, the same value as the international ranking.
int TForm71::paisdaentrada(int entrada) const {
    if (entrada < 0 || entrada >= static_cast<int>(paises_.size())) return -1;
    return paises_[static_cast<size_t>(entrada)];
}

int TForm71::paisatual() const {
    // A single country: the box is hidden and its one entry is the list's.
    return paisdaentrada(std::max(0, combopais->itemIndex()));
}

// Reads the club's index back from the hidden column of the given grid, or gives -1 for a null
// grid or a row outside it. Any grid other than listr1 is read with the second grid's column name.
int TForm71::timedalinha(TGxGrid* lista, int row) const {
    if (!lista || row < 0 || row >= lista->GetRowCount()) return -1;
    QString s;
    lista->GetCellString(lista->ColumnByName(lista == listr1 ? "gxid1" : "gxid2")->GetIndex(), row,
                         s);
    return s.toInt();
}

void TForm71::bt1Click() {
    pontos_ = false;
    lblegenda->hide();
    // The country may have changed while the other grid was in view. If 3 is chosen in points
    // mode, construida2_ becomes 3 but construida1_ keeps its old value, so this grid is built
    // again here.
    if (construida1_ != paisatual()) montacolocacao(paisatual());
    listr1->show();
    listr2->hide();
    bt1->SetColorScheme(csGrass);
    bt2->SetColorScheme(csNeoSilver);
}

void TForm71::bt2Click() {
    pontos_ = true;
    // The same test for the points grid; if its country is unchanged, the rows already there are
    // shown again.
    if (construida2_ != paisatual()) montapontos(paisatual());
    listr2->show();
    listr1->hide();
    lblegenda->show();
    bt2->SetColorScheme(csGrass);
    bt1->SetColorScheme(csNeoSilver);
}

// Rebuilds only the grid in view. The other keeps its old rows until its button is clicked and the
// remembered country is found to differ.
void TForm71::combopaisChange() {
    if (pontos_)
        montapontos(paisatual());
    else
        montacolocacao(paisatual());
}

// Gives the club's index in the shared image list, or -1 when there is no badge to show. The table
// holds -2 for a club not yet looked up, -1 for one without a usable badge and otherwise the
// index, so each badge is fetched and added once for both grids.
int TForm71::escudo(int time) {
    if (time < 0 || time >= static_cast<int>(indiceescudo_.size())) return -1;
    // A reference, so that the result assigned below is stored in the table for the next call.
    int& i = indiceescudo_[static_cast<size_t>(time)];
    if (i == -2) {
        // Only a badge of exactly 18 x 18 is shown.
        const QPixmap p = escudopequeno(w_, time);
        i = (!p.isNull() && p.width() == 18 && p.height() == 18) ? escudos_.add(p) : -1;
    }
    return i;
}

// Fits the kind columns to the country before the rows are filled. Kind 1 is not touched and stays
// as created; kinds 4 and 5 share one flag, while kind 6 has its own.
void TForm71::montacolunas(TGxGrid* lista, int sufixo, int pais) {
    const ColunasRanking c = colunasranking(w_, pais);
    auto col = [&](int k) { return lista->ColumnByName(coluna(kColunas[k], sufixo)); };
    col(4)->Header().SetCaption(qs(c.nome1));
    col(6)->Header().SetCaption(qs(c.nome2));
    col(2)->SetVisible(c.copa);
    col(3)->SetVisible(c.estadual);
    col(4)->SetVisible(c.continentais);
    col(5)->SetVisible(c.continentais);
    col(6)->SetVisible(c.continental2);
}

// Builds the placings grid from nothing for one country. The rows are appended in the order
// rankingcolocacao returns them.
void TForm71::montacolocacao(int pais) {
    Ampulheta a;
    montacolunas(listr1, 1, pais);
    // Paired with EndUpdate below; the clearing and all the new rows fall between the two.
    listr1->BeginUpdate();
    listr1->ClearRows();
    for (const LinhaRankingColocacao& l : rankingcolocacao(w_, pais)) {
        const int r = listr1->AddRow(1);
        // Cells are addressed by column name, so hiding or moving a column does not disturb the
        // filling.
        listr1->SetCellTextByVariant("gxcolocacao1", r, QString::number(l.colocacao));
        if (const int e = escudo(l.time); e >= 0)
            listr1->SetCellTextByVariant("gxescudo1", r, QString::number(e));
        // Written for each row, as timedalinha relies on it.
        listr1->SetCellTextByVariant("gxid1", r, QString::number(l.time));
        listr1->SetCellTextByVariant("gxclube1", r, qs(l.nome));
        for (int k = 1; k <= 6; ++k)
            listr1->SetCellTextByVariant(coluna(kColunas[k], 1), r, qs(l.pontos[k]));
        listr1->SetCellTextByVariant("gxtotal1", r, QString::number(l.total));
    }
    listr1->EndUpdate();
    // Leaves no row selected after a rebuild, so a selection from the former country does not
    // carry over.
    listr1->SetSelectedRow(-1);
    // Recorded once the rows are in place; bt1Click compares it with the country chosen.
    construida1_ = pais;
    ++construcoes1_;
}

// The counterpart of montacolocacao for the second grid. Its kind columns take the text of
// campanhas, the form that the legend explains, and its total is the club's points.
void TForm71::montapontos(int pais) {
    Ampulheta a;
    montacolunas(listr2, 2, pais);
    listr2->BeginUpdate();
    listr2->ClearRows();
    for (const LinhaRankingPontos& l : rankingpontos(w_, pais)) {
        const int r = listr2->AddRow(1);
        listr2->SetCellTextByVariant("gxcolocacao2", r, QString::number(l.colocacao));
        if (const int e = escudo(l.time); e >= 0)
            listr2->SetCellTextByVariant("gxescudo2", r, QString::number(e));
        listr2->SetCellTextByVariant("gxid2", r, QString::number(l.time));
        listr2->SetCellTextByVariant("gxclube2", r, qs(l.nome));
        for (int k = 1; k <= 6; ++k)
            listr2->SetCellTextByVariant(coluna(kColunas[k], 2), r, qs(l.campanhas[k]));
        listr2->SetCellTextByVariant("gxtotal2", r, QString::number(l.pontos));
    }
    listr2->EndUpdate();
    listr2->SetSelectedRow(-1);
    // Recorded for bt2Click, apart from construida1_, because the two grids can hold different
    // countries at the same time.
    construida2_ = pais;
    ++construcoes2_;
}

VZ_FORM(TForm71,
        "the all-time club rankings of a country or of the world (\"Internacional\"): by placing "
        "points, or by the points, goals for and against of every match",
        "`clubrankings`, `clubrankings-points`, `clubrankings-world`",
        [](QWidget* o) { return new TForm71(o); });

}  // namespace vz
