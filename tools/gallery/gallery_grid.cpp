// Gallery pages of the grid: a squad table shaped like the main screen's, a
// tree column, each header style, and rows past the bottom with the bars;
// each with visual styles in use and again in the classic look ("-classic").
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "controls/canvas/classic.h"
#include "controls/grid/grid.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "tools/gallery/gallery.h"

namespace {

using namespace vz;

// ---- pictures drawn for the page (the game's own come from its screens) ----

QPixmap shirtIcon(int number, QColor body, QColor text) {
    // A new QPixmap has undefined contents, so it is cleared to transparent before anything is
    // drawn; the other icon functions do the same.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is symmetrical about x = 8: each point at x has a partner at 16 - x, such as
    // (15.5, 4.5) and (0.5, 4.5). Move both together to keep the shirt straight.
    QPainterPath shirt;
    shirt.moveTo(4, 1);
    shirt.lineTo(6, 2.5);
    shirt.lineTo(10, 2.5);
    shirt.lineTo(12, 1);
    shirt.lineTo(15.5, 4.5);
    shirt.lineTo(13, 7);
    shirt.lineTo(12.5, 15);
    shirt.lineTo(3.5, 15);
    shirt.lineTo(3, 7);
    shirt.lineTo(0.5, 4.5);
    shirt.closeSubpath();
    p.setPen(QPen(body.darker(160), 1));
    p.setBrush(body);
    p.drawPath(shirt);
    QFont f = makeFont("Arial", 6, true);
    p.setFont(f);
    p.setPen(text);
    // The box runs from x = 2 to 14, so the number is centred on the shirt's own axis at x = 8.
    p.drawText(QRect(2, 4, 12, 11), Qt::AlignCenter, QString::number(number));
    return pm;
}

QPixmap flagIcon(QColor a, QColor b, QColor c, bool vertical) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QColor cs[] = {a, b, c};
    // Vertical stripes start at x = 1, 6 and 11, each 5 wide. Horizontal ones start at y = 3, 6
    // and 9, because i * 10 / 3 rounds down; they are 4 high, so each covers the last row of the
    // one before and no gap is left.
    for (int i = 0; i < 3; ++i) {
        if (vertical)
            p.fillRect(QRect(1 + i * 5, 3, 5, 10), cs[i]);
        else
            p.fillRect(QRect(1, 3 + i * 10 / 3, 15, 4), cs[i]);
    }
    p.setPen(QColor(90, 90, 90));
    // With a one-pixel pen this frame covers columns 0 to 15 and rows 2 to 13. Its right side
    // falls on the stripes' last column, so it has to be drawn after them.
    p.drawRect(QRect(0, 2, 15, 11));
    return pm;
}

// A code with no case, such as 0 or 2, gives a fully transparent picture. SquadPictures relies on
// this to fill the unused places in its list.
QPixmap conditionIcon(int code) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (code) {
    case 1:  // suspended: a red card
        p.setPen(QColor(120, 0, 0));
        p.setBrush(QColor(220, 30, 30));
        p.drawRoundedRect(QRectF(4.5, 2.5, 7, 11), 1, 1);
        break;
    case 3:  // injured: a red cross on white
        p.setPen(QColor(150, 150, 150));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.fillRect(QRect(6, 4, 4, 9), QColor(210, 20, 20));
        p.fillRect(QRect(3, 7, 10, 3), QColor(210, 20, 20));
        break;
    case 4:  // three yellow cards
        p.setPen(QColor(140, 110, 0));
        p.setBrush(QColor(250, 210, 20));
        // Each card lies 4 pixels right of and 1 below the one before, partly covering it. The
        // third spans x = 9.5 to 15.5, which still fits the 16-pixel picture.
        for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(1.5 + i * 4, 2.5 + i, 6, 9), 1, 1);
        break;
    case 12:  // idol: a gold star
    {
        QPolygonF star;
        // The ten corners alternate between radius 7 and radius 3, 36 degrees apart. Starting at
        // -90 degrees puts the first at (8, 1.5), the top point, because y grows downwards.
        for (int i = 0; i < 10; ++i) {
            double r = i % 2 ? 3.0 : 7.0, a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
        }
        p.setPen(QColor(150, 110, 0));
        p.setBrush(QColor(255, 200, 40));
        p.drawPolygon(star);
        break;
    }
    default: break;
    }
    return pm;
}

QPixmap moraleIcon(int level) {
    // 0 (very low) .. 14 (very high): a face from red to green.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    double t = level / 14.0;
    // Level 0 gives (0.85, 0.3, 0.2) and level 14 gives (0.25, 0.85, 0.2). fromRgbF needs parts
    // between 0 and 1, which levels from 0 to 14 keep to.
    QColor face = QColor::fromRgbF(0.85 - 0.6 * t, 0.3 + 0.55 * t, 0.2);
    p.setPen(face.darker(170));
    p.setBrush(face);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPoint(QPointF(5.5, 6));
    p.drawPoint(QPointF(10.5, 6));
    // The mouth's control point moves from 2.5 above its ends at level 0, a frown, through a
    // straight line at level 7, to 2.5 below them at level 14, a smile.
    double curve = (t - 0.5) * 5;
    QPainterPath mouth;
    mouth.moveTo(4.5, 10);
    mouth.quadTo(8, 10 + curve, 11.5, 10);
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    return pm;
}

// One player of the table. camisa, condicao and moral are also written to picture columns, so they
// must stay within the lists SquadPictures fills: 0 to 23, 0 to 12 and 0 to 14. pos is an index
// into kPosicoes, 0 to 4. The ids must run on from 101 in table order, because the grid's
// formatting callback turns an id back into an array index.
struct Jogador {
    int id, camisa, pos;
    const char* nome;
    int lado, forca, energia, salario, passe, gols, idade, moral, condicao;
    const char* car;
    bool avenda, emprestado;
};

// A fictional squad.
const Jogador kElenco[] = {
    {101, 1, 0, "Rogélio Matuvé", 0, 78, 100, 5400, 1200000, 0, 33, 9, 0, "Ref/Col", false, false},
    {102, 12, 0, "Alemírio Pirumbé", 0, 64, 100, 1800, 350000, 0, 24, 7, 0, "Ref", false, false},
    {103, 2, 1, "Junélio Fariçuá", 1, 71, 88, 3100, 780000, 1, 27, 8, 0, "Vel/Cru", false, false},
    {104, 3, 1, "Tairon Bastuvé", 0, 75, 96, 4200, 950000, 2, 29, 10, 12, "Mar/Cab", false, false},
    {105, 4, 1, "Celvino Damasquiro", 0, 69, 61, 2600, 540000, 0, 31, 6, 3, "Mar", false, false},
    {106, 6, 1, "Wandrélio Luzamba", 1, 66, 93, 2200, 470000, 0, 22, 9, 0, "Vel/Res", true, false},
    {107, 5, 2, "Marcélio Teixambo", 0, 74, 79, 3900, 880000, 3, 28, 8, 4, "Des/Mar", false, false},
    {108, 8, 2, "Fabrélio Lacerumbo", 1, 77, 97, 4800, 1400000, 5, 25, 11, 0, "Pas/Vis", false,
     true},
    {109, 10, 3, "Djalvo Sampuré", 1, 84, 92, 8900, 3100000, 11, 26, 12, 12, "Dri/Fin", false,
     false},
    {110, 7, 3, "Évelson Quirambo", 0, 72, 85, 3300, 820000, 4, 23, 7, 0, "Vel/Dri", false, false},
    {111, 9, 4, "Baiaro Rezumbé", 0, 81, 74, 7200, 2600000, 14, 30, 9, 1, "Fin/Cab", false, false},
    {112, 11, 4, "Nenélio Cardubá", 1, 70, 99, 2900, 690000, 6, 19, 13, 0, "Fin/Vel", false, false},
    {113, 19, 4, "Paulírio Siquembá", 0, 67, 100, 2000, 420000, 2, 34, 5, 0, "Cab", true, false},
};

const char* const kPosicoes[] = {"Goleiro", "Defensor", "Meio-campo", "Meia", "Atacante"};

// Puts a dot before each digit that has a multiple of three digits left from it to the end. For
// 1200000, seven digits, that is at i = 1 and i = 4, giving 1.200.000. The test i > 0 stops 350000
// from starting with a dot. It expects zero or more, since a minus sign would be counted as a
// digit.
QString milhares(int64_t v) {
    QString s = QString::number(v), out;
    for (int i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) out += '.';
        out += s[i];
    }
    return out;
}

// Keeps the pictures alive as long as the grid.
struct SquadPictures {
    ImageList shirts{16, 16}, conditions{16, 16}, moral{16, 16}, flags{16, 16};
    SquadPictures() {
        // Pictures are added from 0 upwards without gaps, so a picture's place in its list equals
        // the number it was drawn for: shirt 10 is at place 10. Skipping an unused condition code
        // would shift those after it.
        for (int n = 0; n < 24; ++n) shirts.add(shirtIcon(n, QColor(20, 110, 40), Qt::white));
        for (int c = 0; c <= 12; ++c) conditions.add(conditionIcon(c));
        for (int m = 0; m < 15; ++m) moral.add(moraleIcon(m));
        // These three take places 0, 1 and 2, the numbers makeSquadGrid writes into the nac
        // column, so their order matters.
        flags.add(flagIcon(QColor(0, 150, 60), QColor(250, 210, 0), QColor(0, 60, 160), false));
        flags.add(flagIcon(QColor(0, 80, 180), Qt::white, QColor(210, 20, 40), true));
        flags.add(flagIcon(QColor(110, 180, 230), Qt::white, QColor(110, 180, 230), false));
    }
};

// Shows and activates the window before asking for the focus, because Qt gives keyboard focus only
// within the active window. Pending events are then handled so that a picture taken next shows the
// focused state.
void focusFor(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->setFocus(Qt::OtherFocusReason);
    processMessages();
}

// Builds the columns, fills one row per player and then installs the colouring callbacks. The
// caller owns the returned grid, and pics must outlive it because the picture columns hold
// pointers into pics.
TGxGrid* makeSquadGrid(SquadPictures& pics) {
    auto* g = new TGxGrid;
    g->setObjectName("gridview1");
    g->resize(620, 300);
    g->SetRowSize(20);
    g->SetHeaderSize(16);
    g->SetOptions(goHeader | goSelectFullRow);
    g->SetAppearanceOptions(0);
    g->SelectionColor = clGreen;
    g->SetHighlightedTextColor(clWhite);
    g->SetGridLinesColor(rgb(225, 225, 225));
    auto& cols = g->Columns();
    auto number = [&](const char* name, const char* caption, int width, bool shown) {
        auto* c = cols.Add<TGxNumberColumn>(name);
        c->Header().SetCaption(caption);
        c->SetWidth(width);
        c->SetVisible(shown);
        c->SetAlignment(taCenter);
        return c;
    };
    // The one alignment is used for both the cells and the header, so a caption lines up with its
    // values.
    auto text = [&](const char* name, const char* caption, int width, TAlignment a = taCenter) {
        auto* c = cols.Add<TGxTextColumn>(name);
        c->Header().SetCaption(caption);
        c->SetWidth(width);
        c->SetAlignment(a);
        c->Header().SetAlignment(a);
        return c;
    };
    auto image = [&](const char* name, const char* caption, int width, const ImageList* list) {
        auto* c = cols.Add<TGxImageColumn>(name);
        c->Header().SetCaption(caption);
        c->SetWidth(width);
        c->SetAlignment(taCenter);
        c->Images = list;
        return c;
    };
    // The hidden id has to stay the first column: OnCellFormating below reads it as column 0 to
    // find the player.
    number("id", "", 30, false);
    image("status", "", 22, &pics.shirts);
    image("nac", "", 22, &pics.flags);
    text("posicaojog", "P", 20);
    image("condicao", "", 22, &pics.conditions);
    text("nome", "Nome", 128, taLeftJustify);
    text("funcaojog", "Lado", 32);
    number("forca", "F", 28, true);
    auto* energia = cols.Add<TGxProgressColumn>("energia");
    energia->Header().SetCaption("Energia");
    energia->SetWidth(76);
    energia->SetProgressStyle(psGradient);
    energia->SetShowText(true);
    energia->SetProgressColor(rgb(230, 60, 30));
    // The squad's energia runs from 61 to 100 and only the 61 lies under this bound, so the table
    // has values on both sides of it.
    energia->SetHighValueBound(70);
    energia->SetLowValueBound(0);
    energia->SetHighValueColor(rgb(40, 170, 40));
    energia->SetMargin(3);
    text("salario", "Salário", 56, taRightJustify);
    text("passe", "Passe", 72, taRightJustify);
    text("gols", "G", 22);
    text("habilidades", "Car.", 58);
    text("idade", "I", 22);
    image("moral", "M", 22, &pics.moral);
    // Hidden columns holding plain numbers. The visible passe and salario are formatted text,
    // which does not sort by amount, so pageSquad sorts by passet instead.
    number("passet", "", 10, false);
    number("salariot", "", 10, false);
    number("gxstatus", "", 10, false);

    // The rows are filled between BeginUpdate and EndUpdate; the two calls must stay paired around
    // the loop.
    g->BeginUpdate();
    int nac = 0;
    for (const Jogador& j : kElenco) {
        int r = g->AddRow(1);
        g->SetCellTextByVariant("id", r, QString::number(j.id));
        g->SetCellTextByVariant("status", r, QString::number(j.camisa));
        // Every fifth player gets flag 1, which here means ids 105 and 110; id 109 gets flag 2 and
        // the rest flag 0. The counter is advanced in the first test, so it moves on once for each
        // row.
        g->SetCellTextByVariant("nac", r,
                                QString::number(nac++ % 5 == 4 ? 1
                                                : j.id == 109  ? 2
                                                               : 0));
        // Only the first byte of the position's name is shown, so that letter must be plain ASCII.
        // Meio-campo and Meia both appear as M.
        g->SetCellTextByVariant("posicaojog", r, QString(QChar(kPosicoes[j.pos][0])));
        g->SetCellTextByVariant("condicao", r, QString::number(j.condicao));
        g->SetCellTextByVariant("nome", r, QString::fromUtf8(j.nome));
        g->SetCellTextByVariant("funcaojog", r, j.lado ? "E" : "D");
        g->SetCellTextByVariant("forca", r, QString::number(j.forca));
        g->SetCellTextByVariant("energia", r, QString::number(j.energia));
        g->SetCellTextByVariant("salario", r, milhares(j.salario));
        g->SetCellTextByVariant("salariot", r, QString::number(j.salario));
        // From one million up the value is shown in millions with one decimal and a comma, so
        // 3100000 becomes "3,1 mi". Below that, whole thousands are kept and the remainder
        // dropped, so 350000 becomes "350 mil".
        QString passe = j.passe >= 1000000
                            ? QString::number(j.passe / 1000000.0, 'f', 1).replace('.', ',') + " mi"
                            : QString::number(j.passe / 1000) + " mil";
        g->SetCellTextByVariant("passe", r, "$" + passe);
        // The hint carries the full amount, such as $3.100.000, because the short text in the cell
        // loses digits.
        g->CellByVariant("passe", r)->SetHint("$" + milhares(j.passe).toStdString());
        g->SetCellTextByVariant("passet", r, QString::number(j.passe));
        g->SetCellTextByVariant("gols", r, QString::number(j.gols));
        g->SetCellTextByVariant("habilidades", r, QString::fromUtf8(j.car));
        g->SetCellTextByVariant("idade", r, QString::number(j.idade));
        g->SetCellTextByVariant("moral", r, QString::number(j.moral));
        // Conditions 1 and 3, the suspended and the injured, are marked "3" and all others "0". In
        // this squad that marks ids 111 and 105.
        g->SetCellTextByVariant("gxstatus", r, j.condicao == 1 || j.condicao == 3 ? "3" : "0");
    }
    g->EndUpdate();
    // Striped rows; selected cells keep the grid's selection colours.
    g->OnCellColoring = [](int, int row, TColor& cell, TColor&, TCellState state) {
        if (state & csSelected) return;
        cell = row % 2 ? TColor(0xECFFFF) : clWhite;
    };
    g->OnCellFormating = [g](int col, int row, TColor& color, uint8_t&, TCellState state) {
        const QString name = g->Columns().ColumnAt(col)->Name;
        // The player is found by the id in the row, not by the row number, so the match holds
        // whatever order the rows are in: id 109 leads to kElenco[8].
        const Jogador& j = kElenco[g->GetCell(0, row)->GetAsInteger() - 101];
        // Ages above 31 turn red, so 33 is red and 31 still blue. Only this test spares selected
        // cells. The later tests run in order, so for a player with both flags the emprestado
        // green would replace the avenda maroon in passe.
        if (name == "idade" && !(state & csSelected)) color = j.idade > 31 ? clRed : clBlue;
        if (name == "passe" && j.avenda) color = clMaroon;
        if ((name == "passe" || name == "nome") && j.emprestado) color = clGreen;
    };
    return g;
}

void pageSquad(gallery::Shots& shots) {
    // Declared before the grid so that it is destroyed after it; the grid's columns point at these
    // lists.
    SquadPictures pics;
    std::unique_ptr<TGxGrid> g(makeSquadGrid(pics));
    g->ColumnByName("nome")->SetSorted(true);
    g->SetSelectedRow(3);
    focusFor(g.get());
    shots.save("TGxGrid-squad", g->Render());
    // The same table sorted by a hidden key ("Passe" sorts by passet) and
    // without the focus: the selection in the inactive colour.
    g->clearFocus();
    g->ColumnByName("passet")->SetSorted(true);
    processMessages();
    shots.save("TGxGrid-squad-unfocused", g->Render());
}

void pageTree(gallery::Shots& shots) {
    TGxGrid g;
    g.resize(300, 240);
    g.SetRowSize(18);
    g.SetOptions(goHeader | goSelectFullRow | goGrid);
    g.SetGridLinesStyle(lsHorizontalOnly);
    g.SetAppearanceOptions(0);
    auto* t = g.Columns().Add<TGxTreeColumn>("clube");
    t->Header().SetCaption("País / clube");
    t->SetWidth(190);
    t->SetShowLines(true);
    auto* n = g.Columns().Add<TGxNumberColumn>("nivel");
    n->Header().SetCaption("Nível");
    n->SetWidth(60);
    struct Item {
        const char* name;
        int level;
        bool expanded;
    } items[] = {
        {"Brasil", 0, true},          {"Paulistânia FC", 1, true},    {"Sub-20", 2, true},
        {"Sub-17", 2, true},          {"Ribeira EC", 1, true},        {"Porto Alvo AC", 1, true},
        {"Argentina", 0, false},      {"Club Los Cerros", 1, true},   {"Itália", 0, true},
        {"Virtus Lagomare", 1, true}, {"Calcio Montefeltro", 1, true}};
    // The rows from the top level down to the latest item: parents[n] is the latest row at level
    // n.
    std::vector<int> parents;
    int nivel = 5;
    for (const Item& it : items) {
        int row;
        if (it.level == 0) {
            row = g.AddRow(1);
            parents.assign(1, row);
        } else {
            // An item may be at most one level deeper than the one before it; otherwise this would
            // read past the end of parents.
            int parent = parents[size_t(it.level - 1)];
            g.AddChildRow(parent, true);
            // The new child's row number comes from LastAddedRow, so it must be read before
            // another row is added.
            row = g.LastAddedRow;
            // Cutting back to it.level entries drops the previous item's branch. At Sub-17, level
            // 2, the list holds Brasil, Paulistânia and Sub-20; Sub-20 is dropped and Sub-17 takes
            // its place.
            parents.resize(size_t(it.level));
            parents.push_back(row);
        }
        g.SetCellTextByVariant("clube", row, QString::fromUtf8(it.name));
        // The values count 5, 4, 3, 2, 1 and then start again at 5.
        g.SetCellTextByVariant("nivel", row, QString::number(nivel--));
        if (nivel < 1) nivel = 5;
    }
    // Collapsing waits until all rows are in. The loop takes row r to be items[r], which needs the
    // items listed in tree order, each child below its parent.
    for (int r = 0; r < g.GetRowCount(); ++r)
        if (QString::fromUtf8(items[r].name) == "Argentina") g.SetRowExpanded(r, false);
    g.SetSelectedRow(2);
    focusFor(&g);
    shots.save("TGxGrid-tree", g.Render());
}

void pageStyles(gallery::Shots& shots) {
    // styles and names are matched by position. A new style needs an entry in both, and the 6 in
    // the sheet's height and in the loop changed as well.
    const THeaderStyle styles[] = {hsAuto,     hsFlatBorders, hsOffice2007,
                                   hsOldStyle, hsOutlook,     hsVista};
    const char* names[] = {"hsAuto",     "hsFlatBorders", "hsOffice2007",
                           "hsOldStyle", "hsOutlook",     "hsVista"};
    const int w = 360, h = 96;
    // Each style takes a band of 114 pixels: 18 for its name and 96 for its grid. Six bands and a
    // margin of 4 make the sheet 688 high.
    QImage sheet(w, 6 * (h + 18) + 4, QImage::Format_RGB32);
    sheet.fill(toQColor(clBtnFace));
    QPainter p(&sheet);
    p.setFont(makeFont("Tahoma", 8, true));
    for (int i = 0; i < 6; ++i) {
        // A new grid for each style, so no setting or selection carries over from the one before.
        TGxGrid g;
        g.resize(w, h);
        g.SetHeaderStyle(styles[i]);
        g.SetOptions(goHeader | goGrid | goIndicator | goFooter | goSelectFullRow);
        g.SetAppearanceOptions(0);
        auto* a = g.Columns().Add<TGxTextColumn>("nome");
        a->Header().SetCaption("Nome");
        a->SetWidth(130);
        a->Footer().SetCaption("3 jogadores");
        auto* b = g.Columns().Add<TGxNumberColumn>("forca");
        b->Header().SetCaption("Força");
        b->SetWidth(70);
        b->Footer().SetFormulaKind(fkSum);
        auto* c = g.Columns().Add<TGxTextColumn>("posicao");
        c->Header().SetCaption("Posição");
        c->Header().SetAlignment(taCenter);
        c->SetWidth(110);
        const char* nomes[] = {"Djalvo Sampuré", "Baiaro Rezumbé", "Tairon Bastuvé"};
        const char* pos[] = {"Meia", "Atacante", "Defensor"};
        int forca[] = {84, 81, 75};
        for (int r = 0; r < 3; ++r) {
            g.AddRow(1);
            g.SetCellTextByVariant("nome", r, QString::fromUtf8(nomes[r]));
            g.SetCellTextByVariant("forca", r, QString::number(forca[r]));
            g.SetCellTextByVariant("posicao", r, pos[r]);
        }
        // Called once the three rows are in, so that the sum under forca covers them all: 84 + 81
        // + 75 = 240.
        g.CalculateFooter(false);
        b->SetSorted(true);
        g.SetSelectedRow(1);
        p.setPen(Qt::black);
        p.drawText(4, i * (h + 18) + 13, names[i]);
        p.drawImage(0, i * (h + 18) + 18, g.Render());
    }
    // The painter would otherwise stay active on the sheet until the function returns, so it is
    // ended before the picture is saved.
    p.end();
    shots.save("TGxGrid-styles", sheet);
}

// Builds the event by Qt's rules: button is the one that caused the event, none for a move, while
// held is the state after it, so a release no longer counts the left button.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    // sendEvent delivers the event before it returns and does not take ownership, so a local event
    // object is enough.
    QCoreApplication::sendEvent(w, &e);
}

// Rows past the bottom and columns past the right edge: the grid's two bars
// (the pointer over the vertical bar's thumb, the horizontal bar's right
// arrow held down), and beside them the hand-drawn bar of the popup lists
// (the pointer over its down arrow).
void pageScroll(gallery::Shots& shots) {
    TGxGrid g;
    g.resize(330, 200);
    g.SetOptions(goHeader | goSelectFullRow | goGrid);
    g.SetAppearanceOptions(0);
    auto* inc = g.Columns().Add<TGxIncrementColumn>("n");
    inc->Header().SetCaption("#");
    inc->SetWidth(28);
    auto* rod = g.Columns().Add<TGxTextColumn>("rodada");
    rod->Header().SetCaption("Rodada");
    // The columns add up to 28 + 200 + 120 = 348 pixels against a grid 330 wide, which is what
    // calls for the horizontal bar. Narrower columns would lose it.
    rod->SetWidth(200);
    auto* dt = g.Columns().Add<TGxDateColumn>("data");
    dt->Header().SetCaption("Data");
    dt->SetWidth(120);
    const char* clubes[] = {"Paulistânia", "Ribeira",          "Porto Alvo",
                            "Anhumbé",     "Vilarumbá do Sul", "Atlético Cerrado"};
    for (int r = 0; r < 30; ++r) {
        g.AddRow(1);
        // The opponent is two places further on, wrapping at six, so a club never meets itself:
        // row 5 pairs Atlético Cerrado with Ribeira.
        g.SetCellTextByVariant(
            "rodada", r,
            QString::fromUtf8(clubes[r % 6]) + " x " + QString::fromUtf8(clubes[(r + 2) % 6]));
        // Each row's date is seven days after the one above, giving a round a week.
        g.GetCell(2, r)->SetAsDateTime(40537 + 7 * r);
    }
    g.SetSelectedRow(12);
    g.ScrollToRow(12);
    // The grid is shown and its events handled before the bars' windows and thumb position are
    // read below, as those depend on the finished layout.
    focusFor(&g);
    QWidget* vbar = g.VertScrollBar()->Window();
    QWidget* hbar = g.HorzScrollBar()->Window();
    sendMouse(vbar, QEvent::MouseMove, qrect(g.VertScrollBar()->ThumbRect()).center());
    // The press lands 8 pixels in from the bar's right end, on its arrow. The release is sent only
    // after Render(), so the picture catches the arrow held down.
    sendMouse(hbar, QEvent::MouseButtonPress, {hbar->width() - 8, 8});
    processMessages();
    QImage grid = g.Render();
    sendMouse(hbar, QEvent::MouseButtonRelease, {hbar->width() - 8, 8});

    // The hand-drawn bar of the popup lists beside it.
    class Popup : public TGxControl {
    public:
        Popup() { resize(120, 200); }
    } popup;
    popup.ScrollBar().SetMax(20);
    popup.ScrollBar().SetPageSize(40);
    popup.ScrollBar().SetPosition(7);
    popup.ScrollBar().SetVisible(true);
    // No mouse event is sent to this bar; the pointer's effect on the down arrow is set directly
    // in its part state.
    popup.ScrollBar().PartState[1] = 1;
    popup.show();
    processMessages();
    QImage pop(popup.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before the popup is rendered onto it.
    pop.fill(Qt::white);
    popup.render(&pop);

    // Room for both pictures side by side with a gap of 12 pixels, as high as the taller one.
    QImage sheet(grid.width() + pop.width() + 12, std::max(grid.height(), pop.height()),
                 QImage::Format_RGB32);
    sheet.fill(toQColor(clBtnFace));
    QPainter p(&sheet);
    p.drawImage(0, 0, grid);
    p.drawImage(grid.width() + 12, 0, pop);
    p.end();
    shots.save("TGxGrid-scroll", sheet);
}

// Gathers the four pages under the PageFn signature, so that pageGrid can draw the same set
// directly and through withClassicLook.
void pageThemedParts(gallery::Shots& shots) {
    pageSquad(shots);
    pageTree(shots);
    pageStyles(shots);
    pageScroll(shots);
}

void pageGrid(gallery::Shots& shots) {
    pageThemedParts(shots);
    // The second run saves under the same names plus the suffix, so it does not overwrite the
    // themed pictures.
    gallery::withClassicLook(shots, pageThemedParts);
}

}  // namespace

VZ_GALLERY_PAGE("TGxGrid", pageGrid);
