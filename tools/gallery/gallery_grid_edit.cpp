// Gallery pages of the grid's editing: a role being chosen in a lineup's
// combo column with its list open, a column being dragged with its drop
// arrows, the date picker with its calendar open, and the editors on a form
// in their states (the edit box, the button editor, the drop-down and spin
// buttons, the popup list's scroll bar). Popups and drag windows float above
// the grid: each picture lays them over the grid's picture where they stand
// on the screen. The editors and the calendar are pictured with visual
// styles in use and again in the classic look ("-classic").
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "controls/canvas/draw.h"
#include "controls/grid/column_drag.h"
#include "controls/grid/combo_box.h"
#include "controls/grid/date_picker.h"
#include "controls/grid/date_popup.h"
#include "controls/grid/grid.h"
#include "controls/grid/number_edit.h"
#include "controls/grid/popup_control.h"
#include "platform/app.h"
#include "platform/format/format_settings.h"
#include "tools/gallery/gallery.h"

namespace {

using namespace vz;

void focusFor(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->setFocus(Qt::OtherFocusReason);
    processMessages();
}

QImage shot(QWidget* w) {
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img);
    return img;
}

// Where a floating window stands over a widget's picture.
QPoint over(QWidget* base, QWidget* floating) {
    return floating->pos() - base->mapToGlobal(QPoint(0, 0));
}

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct Jogador {
    int camisa;
    const char* nome;
    int posicao;  // 0 Goleiro .. 4 Atacante
    const char* funcao;
    int forca;
};

// A fictional starting eleven.
const Jogador kTitulares[] = {
    {1, "Rogélio Matuvé", 0, "Normal", 78},       {2, "Junélio Fariçuá", 1, "Ofensivo", 71},
    {3, "Tairon Bastuvé", 2, "Normal", 75},       {4, "Celvino Damasquiro", 2, "Normal", 69},
    {6, "Wandrélio Luzamba", 1, "Defensivo", 66}, {5, "Marcélio Teixambo", 3, "Volante", 74},
    {8, "Fabrélio Lacerumbo", 3, "Ofensivo", 77}, {10, "Djalvo Sampuré", 3, "Ofensivo", 84},
    {7, "Évelson Quirambo", 4, "Pela ponta", 72}, {9, "Baiaro Rezumbé", 4, "Pelo meio", 81},
    {11, "Nenélio Cardubá", 4, "Recuado", 70},
};
const char* const kPosicoes[] = {"Goleiro", "Lateral", "Zagueiro", "Meio Campo", "Atacante"};

TGxGrid* makeLineup() {
    auto* g = new TGxGrid;
    g->setObjectName("gridtitulares");
    g->resize(400, 230);
    g->SetRowSize(18);
    g->SetOptions(goHeader | goSelectFullRow);
    g->SetAppearanceOptions(0);
    g->SelectionColor = clGreen;
    g->SetHighlightedTextColor(clWhite);
    auto& cols = g->Columns();
    auto* camisa = cols.Add<TGxNumberColumn>("camisa");
    camisa->Header().SetCaption("Nº");
    camisa->SetWidth(30);
    camisa->SetAlignment(taCenter);
    auto* nome = cols.Add<TGxTextColumn>("nome");
    nome->Header().SetCaption("Nome");
    nome->SetWidth(140);
    auto* pos = cols.Add<TGxTextColumn>("posicaojog");
    pos->Header().SetCaption("Posição");
    pos->SetWidth(90);
    auto* funcao = cols.Add<TGxComboBoxColumn>("funcaojog");
    funcao->Header().SetCaption("Função");
    funcao->SetWidth(90);
    funcao->Style = cbsDropDownList;
    funcao->SetOptions(funcao->Options() | coEditing);
    auto* forca = cols.Add<TGxNumberColumn>("forca");
    forca->Header().SetCaption("F");
    forca->SetWidth(30);
    forca->SetAlignment(taCenter);
    g->BeginUpdate();
    for (const Jogador& j : kTitulares) {
        const int r = g->AddRow(1);
        g->SetCellTextByVariant("camisa", r, QString::number(j.camisa));
        g->SetCellTextByVariant("nome", r, QString::fromUtf8(j.nome));
        g->SetCellTextByVariant("posicaojog", r, kPosicoes[j.posicao]);
        g->SetCellTextByVariant("funcaojog", r, QString::fromUtf8(j.funcao));
        g->SetCellTextByVariant("forca", r, QString::number(j.forca));
    }
    g->EndUpdate();
    g->OnCellColoring = [](int, int row, TColor& cell, TColor&, TCellState state) {
        if (!(state & csSelected)) cell = row % 2 ? TColor(0xECFFFF) : clWhite;
    };
    return g;
}

// The role of a forward chosen in the lineup: the combo editor over the
// cell, its list open under it.
void pageEditing(gallery::Shots& shots) {
    std::unique_ptr<TGxGrid> g(makeLineup());
    auto* funcao = static_cast<TGxComboBoxColumn*>(g->ColumnByName("funcaojog"));
    // A forward's roles (the lineup screen fills the list for the row).
    funcao->Items = {"Recuado", "Pelo meio", "Pela ponta"};
    focusFor(g.get());
    const int row = 9, col = funcao->GetIndex();
    g->SelectCell(col, row, true, Qt::NoModifier);
    g->EditCell(col, row, QString());
    auto* combo = dynamic_cast<TGxComboBox*>(g->InplaceEditor.data());
    if (!combo) return;
    combo->DropDown();
    TGxPopupList* list = combo->List();
    list->SetHotIndex(2);  // the pointer over "Pela ponta"
    processMessages();
    QImage grid = g->Render();
    QImage pop = shot(list);
    const QPoint at = over(g.get(), list);
    QImage sheet(grid.width(), std::max(grid.height(), at.y() + pop.height()),
                 QImage::Format_RGB32);
    sheet.fill(toQColor(clBtnFace));
    QPainter p(&sheet);
    p.drawImage(0, 0, grid);
    p.drawImage(at, pop);
    p.end();
    shots.save("TGxGrid-editing", sheet);
    combo->SetDropped(false);
    g->EndEditing();
}

// "Posição" being dragged to the right of "Função": the header copy under
// the pointer, the arrows at the drop place.
void pageDrag(gallery::Shots& shots) {
    std::unique_ptr<TGxGrid> g(makeLineup());
    focusFor(g.get());
    g->SetSelectedRow(2);
    TGxCustomColumn* pos = g->ColumnByName("posicaojog");
    TGxCustomColumn* funcao = g->ColumnByName("funcaojog");
    const int x = pos->DisplayLeft() + 30;
    const int to = funcao->DisplayLeft() + funcao->Width() - 25;
    mouse(g.get(), QEvent::MouseButtonPress, {x, 8});
    mouse(g.get(), QEvent::MouseMove, {x + 6, 9});
    mouse(g.get(), QEvent::MouseMove, {to, 11});
    processMessages();
    constexpr int kMargin = 16;  // room for the arrow above the header
    QImage grid = g->Render();
    QImage sheet(grid.width(), grid.height() + kMargin, QImage::Format_RGB32);
    sheet.fill(toQColor(clBtnFace));
    QPainter p(&sheet);
    p.drawImage(0, kMargin, grid);
    if (g->DragBox()->isVisible())
        p.drawImage(over(g.get(), g->DragBox()) + QPoint(0, kMargin), g->DragBox()->Render());
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 2; ++i) {
        TDragArrow* a = g->DropArrow(i);
        if (!a->isVisible()) continue;
        QPainterPath path;
        path.addPolygon(QPolygonF(TDragArrow::Outline(a->Kind())));
        path.setFillRule(Qt::WindingFill);
        p.save();
        p.translate(over(g.get(), a) + QPoint(0, kMargin));
        p.setClipRect(0, 0, TDragArrow::kSize, TDragArrow::kSize);
        p.fillPath(path, toQColor(clRed));
        p.restore();
    }
    p.end();
    shots.save("TGxGrid-drag", sheet);
    mouse(g.get(), QEvent::MouseButtonRelease, {to, 11});
}

// A date picker on a form with its month open: today framed, the chosen
// day highlighted, the neighbouring months' days in grey, the Today button
// held down.
void pageDatePicker(gallery::Shots& shots) {
    setDateSource([] { return EncodeDate(2011, 3, 14); });
    QWidget form;
    form.resize(200, 210);
    QPalette pal = form.palette();
    pal.setColor(QPalette::Window, toQColor(clBtnFace));
    form.setPalette(pal);
    form.setAutoFillBackground(true);
    auto* picker = new TGxDatePicker(&form);
    picker->setGeometry(10, 10, 151, 21);
    CanvasFont f;
    f.font = makeFont("Tahoma", 8);
    picker->SetFont(f);
    picker->TodayCaption = "Hoje";
    picker->NoneCaption = "Nenhum";
    picker->SetAsDateTime(EncodeDate(2011, 3, 22));
    focusFor(&form);
    picker->setFocus();
    picker->DropDown();
    TGxDatePopup* cal = picker->Calendar();
    cal->TodayButton()->PressAt();
    processMessages();
    QImage base = shot(&form);
    QImage pop = shot(cal);
    QPainter p(&base);
    p.drawImage(over(&form, cal), pop);
    p.end();
    shots.save("TGxDatePicker", base);
    picker->SetDropped(false);
    setDateSource(nullptr);
}

// The editors on a form, one row a kind, one column a state: normal, hot
// (the pointer over it), pressed and disabled. Beside them a popup list of
// twenty roles with its scroll bar: the arrow under the pointer, then the
// thumb held.
void pageEditors(gallery::Shots& shots) {
    constexpr int kLabel = 130, kColumn = 130, kRow = 34, kTop = 22;
    const char* const states[] = {"normal", "hot", "pressed", "disabled"};
    const char* const kinds[] = {"TGxEdit", "TGxCustomButtonEdit", "TGxComboBox", "TGxSpinEdit",
                                 "TGxDatePicker"};
    QWidget form;
    form.resize(kLabel + 4 * kColumn + 10, kTop + 5 * kRow + 190);
    QPalette pal = form.palette();
    pal.setColor(QPalette::Window, toQColor(clBtnFace));
    form.setPalette(pal);
    form.setAutoFillBackground(true);
    CanvasFont f;
    f.font = makeFont("Tahoma", 8);
    const QStringList roles = {"Recuado", "Pelo meio",    "Pela ponta", "Armador",
                               "Volante", "Libero",       "Ofensivo",   "Defensivo",
                               "Normal",  "Centroavante", "Ponta",      "Segundo volante",
                               "Lateral", "Ala",          "Zagueiro",   "Meia",
                               "Goleiro", "Falso nove",   "Box to box", "Fixo"};
    std::vector<TGxSpinButtons*> spins;
    for (int k = 0; k < 5; ++k)
        for (int st = 0; st < 4; ++st) {
            TGxEdit* e = nullptr;
            switch (k) {
            case 0: e = new TGxEdit(&form); break;
            case 1: e = new TGxCustomButtonEdit(&form); break;
            case 2: {
                auto* combo = new TGxComboBox(&form);
                combo->SetItems(roles);
                combo->SetItemIndex(2);
                e = combo;
                break;
            }
            case 3: {
                auto* spin = new TGxSpinEdit(&form);
                spin->SetValue(72);
                e = spin;
                break;
            }
            default: {
                auto* picker = new TGxDatePicker(&form);
                picker->SetAsDateTime(EncodeDate(2011, 3, 22));
                e = picker;
                break;
            }
            }
            e->setGeometry(kLabel + st * kColumn, kTop + k * kRow, kColumn - 20, 21);
            e->SetFont(f);
            if (k == 0) e->SetText(QString::fromUtf8("Djalvo Sampuré"));
            if (k == 1) e->SetText("Paulistânia");
            if (st == 3) e->setEnabled(false);
            if (auto* b = dynamic_cast<TGxCustomButtonEdit*>(e)) {
                b->Button()->SetHot(st == 1);
                b->Button()->SetPressed(st == 2);
            }
            if (auto* spin = dynamic_cast<TGxSpinEdit*>(e)) {
                if (st == 1) spin->Buttons()->SetHotButtons(sbUp);
                if (st == 2) spins.push_back(spin->Buttons());
            }
        }
    // The list of a combo opened under it, with the pointer over its
    // down arrow, and again with its thumb held.
    std::vector<TGxPopupList*> lists;
    for (int i = 0; i < 2; ++i) {
        auto* combo = new TGxComboBox(&form);
        combo->setGeometry(kLabel + i * kColumn, kTop + 5 * kRow, kColumn - 20, 21);
        combo->SetFont(f);
        combo->SetItems(roles);
        combo->SetItemIndex(4);
        combo->DropDown();
        TGxPopupList* list = combo->List();
        TGxVertScrollBar& bar = list->ScrollBar();
        bar.SetPosition(3);
        if (i == 0)
            bar.PartState[1] = 1;
        else
            bar.PartState[2] = 3;
        lists.push_back(list);
    }
    form.show();
    processMessages();
    for (TGxSpinButtons* b : spins) b->Press(sbDown);
    processMessages();
    QImage sheet = shot(&form);
    QPainter p(&sheet);
    for (TGxPopupList* list : lists) p.drawImage(over(&form, list), shot(list));
    p.setPen(Qt::black);
    p.setFont(makeFont("Tahoma", 8));
    for (int st = 0; st < 4; ++st) p.drawText(kLabel + st * kColumn, 14, states[st]);
    for (int k = 0; k < 5; ++k) p.drawText(6, kTop + k * kRow + 14, kinds[k]);
    p.drawText(6, kTop + 5 * kRow + 14, "TGxPopupList");
    p.end();
    shots.save("TGxEditors", sheet);
    for (TGxSpinButtons* b : spins) b->Press(0);
}

void pageEditorsBothWays(gallery::Shots& shots) {
    pageEditors(shots);
    gallery::withClassicLook(shots, pageEditors);
}

void pageDatePickerBothWays(gallery::Shots& shots) {
    pageDatePicker(shots);
    gallery::withClassicLook(shots, pageDatePicker);
}

void pageGridEditing(gallery::Shots& shots) {
    pageEditing(shots);
    pageDrag(shots);
}

}  // namespace

VZ_GALLERY_PAGE("TGxGrid", pageGridEditing);
VZ_GALLERY_PAGE("TGxDatePicker", pageDatePickerBothWays);
VZ_GALLERY_PAGE("TGxEditors", pageEditorsBothWays);
