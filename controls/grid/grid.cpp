#include "controls/grid/grid.h"

#include <QStringList>
#include <algorithm>
#include <set>

#include "controls/grid/column_displays.h"
#include "platform/app.h"
#include "platform/format/format_settings.h"
#include "platform/handler.h"

namespace vz {

TGxGrid::TGxGrid(QWidget* parent) : TGxCustomGrid(parent) {
    store_ = std::make_unique<TCells>(static_cast<CellColumnSource*>(this));
    store_->DefaultRowHeight = RowSize();
    store_->OnCellChange = [this](int col, int row) {
        if (IsUpdating()) return;
        RefreshCell(col, row);
        callHandler(OnChange, col, row);
    };
    store_->OnCompare = [this](TCell* a, TCell* b, int& cmp) { DoCompare(a, b, cmp); };
}

TGxGrid::~TGxGrid() {
    // The columns leave before the store they tell about.
    Columns().Clear();
    store_.reset();
}

// ---- the store's questions ----

int TGxGrid::cellKind(int col) const { return Columns().ColumnAt(col)->CellKind(); }
uint8_t TGxGrid::cellFontStyle(int col) const { return Columns().ColumnAt(col)->FontStyle(); }
uint32_t TGxGrid::cellColor(int col) const { return Columns().ColumnAt(col)->Color(); }
const void* TGxGrid::columnHandle(int col) const { return Columns().ColumnAt(col); }
void TGxGrid::getVirtualValue(const void* column, int col, int row, std::string& text) {
    QString t = QString::fromStdString(text);
    static_cast<TGxCustomColumn*>(const_cast<void*>(column))->GetVirtualValue(col, row, t);
    text = t.toStdString();
}
void TGxGrid::setVirtualValue(const void* column, int col, int row, const std::string& text) {
    static_cast<TGxCustomColumn*>(const_cast<void*>(column))
        ->SetVirtualValue(col, row, QString::fromStdString(text));
}

void TGxGrid::ColumnListChanged(int operation, int index, int toIndex) {
    TGxCustomGridControl::ColumnListChanged(operation, index, toIndex);
    store_->ColumnsChanged(operation, index, toIndex);
    recountVisibleBounds();
}

// ---- cells ----

TCell* TGxGrid::CellByVariant(const GridVariant& col, const GridVariant& row) {
    int c, r;
    ResolveCellAddress(col, row, c, r);
    return store_->GetCell(c, r);
}

TColor TGxGrid::GetCellBaseColor(int col, int row) {
    TGxCustomColumn* c = Columns().ColumnAt(col);
    if (c->ParentCellColor() || !IsCellValid(col, row)) return c->Color();
    return store_->GetCell(col, row)->Color;
}

void TGxGrid::GetCellHint(int col, int row, QString& value) {
    if (IsCellValid(col, row)) value = QString::fromStdString(store_->GetCell(col, row)->Hint());
    if (QString v = value; callHandlerLater(OnCellHint, col, row, v)) value = v;
}

void TGxGrid::GetCellInfo(int col, int row, TCellInfo& info) {
    TCell* cell = store_->GetCell(col, row);
    info.data = cell->Data;
    switch (Columns().ColumnAt(col)->CellKind()) {
    case ckIncrement: info.asInteger = row; break;
    case ckBoolean: info.asBoolean = cell->GetAsBoolean(); break;
    case ckDateTime: info.asDateTime = cell->GetAsDateTime(); break;
    case ckFloat: info.asFloat = cell->GetAsFloat(); break;
    case 5: info.data = cell->Data; break;
    case ckGuid:
    case ckString:
    case ckVirtual: info.asString = cell->GetAsString(); break;
    case ckInteger: info.asInteger = cell->GetAsInteger(); break;
    default: break;
    }
}

void TGxGrid::GetCellString(int col, int row, QString& value) {
    // Outside the grid: nothing read, no error for the caller.
    if (!IsCellValid(col, row)) return;
    value = QString::fromStdString(store_->GetCell(col, row)->GetAsString());
}

void TGxGrid::SetCellString(int col, int row, const QString& value) {
    if (!IsCellValid(col, row)) return;
    store_->GetCell(col, row)->SetAsString(value.toStdString());
}

void TGxGrid::GetDrawText(int col, int row, QString& value) {
    TCellInfo info;
    GetCellInfo(col, row, info);
    value = Columns().ColumnAt(col)->GetCellText(info);
}

void TGxGrid::GetFitHintText(int col, int row, QString& value) {
    TCellInfo info;
    GetCellInfo(col, row, info);
    value = Columns().ColumnAt(col)->GetHintText(info);
}

bool TGxGrid::IsCellEmpty(int col, int row) { return store_->GetCell(col, row)->Empty(); }

// ---- rows ----

int TGxGrid::GetRowHeight(int index) {
    int h = store_->GetRow(index)->Height;
    // Asked while painting and once per row: the later report.
    if (int m = h; callHandlerLater(OnMeasuringRowHeight, index, m)) h = m;
    return h;
}

int TGxGrid::GetRowParent(int index) {
    const TRow* r = store_->GetRow(index);
    if (r->Level <= 0 || !r->Parent) return -1;
    return store_->IndexOfRow(r->Parent);
}

int TGxGrid::GetNextSibling(int index) {
    const int level = store_->GetRow(index)->Level;
    for (int i = index + 1; i < GetRowCount(); ++i) {
        int l = store_->GetRow(i)->Level;
        if (l < level) return -1;
        if (l == level) return i;
    }
    return -1;
}

void TGxGrid::recountVisibleBounds() {
    const int n = GetRowCount();
    FirstVisibleRow = n ? NextVisibleRow(0) : 0;
    LastVisibleRow = n ? PriorVisibleRow(n - 1) : 0;
}

// After a row appeared (shown) or went at index, the rows painted move and
// the top row and the bar follow, by where the row lies against the top row.
// The rows that move are drawn again (the extent is how far they move); where
// only the bar moves, the whole body: the rows under the top row may hold
// other data now.
void TGxGrid::ShiftRows(int index, int, bool shown) {
    TGxScrollBar* v = VertScrollBar();
    const TRect body = BodyRect();
    int top = body.top;
    if (GetVisibleRowCount() == 0) {
        top = GetRowTop(index);
        TopRow = 0;
    } else if (index == TopRow) {
        // The top row goes: with the bar at its end the rows above come down
        // a line, otherwise the next shown row takes its place.
        if (!shown) {
            if (v->IsAtEnd())
                v->LineUp();
            else
                while (TopRow < GetRowCount() - 1 && !GetRowVisible(TopRow)) ++TopRow;
        }
    } else if (index > TopRow) {
        top = GridStyle() == gsSlides ? GetSlideTop(index) : GetRowTop(index);
        if (v->IsAtEnd()) v->LineUp();
    } else if (!v->IsAtStart()) {
        // Above the rows in view: only the bar moves.
        v->BeginUpdate();
        if (shown || v->IsAtEnd())
            v->LineDown();
        else
            v->LineUp();
        v->EndUpdate();
    } else if (shown) {
        TopRow = index;
    }
    // The bar counts the shown rows above the top row. A row inserted above
    // it moves the bar a line while the top row keeps its index, and a row
    // deleted just above it or hidden above it at the start leaves the bar
    // where it was: the bar would then stop a row short of the last row or
    // the first. Where it counts otherwise it takes the count, without
    // scrolling.
    if (const int above = shownRowsAbove(TopRow); v->Position() != above) {
        v->BeginUpdate();
        v->SetPosition(above);
        v->EndUpdate();
    }
    InvalidateRectangle({0, std::max(top, body.top), body.right, body.bottom});
    UpdateVertScrollBar();
}

void TGxGrid::SetRowHeight(int index, int height) {
    if (GetRowHeight(index) == height) return;
    store_->GetRow(index)->Height = height;
    TGxCustomGridControl::SetRowHeight(index, height);
    InvalidateRectangle({0, GetRowTop(index), ClientWidth(), BodyRect().bottom});
    UpdateVertScrollBar();
}

void TGxGrid::SetRowSize(int v) {
    if (v <= 0) return;
    TGxCustomGridControl::SetRowSize(v);
    store_->DefaultRowHeight = v;
}

void TGxGrid::SetRowVisible(int index, bool value) {
    if (GetRowVisible(index) == value) return;
    store_->SetRowShown(index, value);
    ShiftRows(index, GridStyle() == gsSlides ? SlideSize() : GetRowHeight(index), value);
    TGxCustomGridControl::SetRowVisible(index, value);
}

void TGxGrid::SetRowSelected(int index, bool value) {
    if (!IsRowValid(index) || store_->GetRow(index)->Selected == value) return;
    store_->GetRow(index)->Selected = value;
    if (GridStyle() == gsSlides)
        RefreshSlide(index, SlidesOptions() & soHideSelection);
    else
        RefreshRow(index, false);
}

void TGxGrid::SelectRange(int from, int to, bool value) {
    if (!IsRowValid(from) || !IsRowValid(to)) return;
    int a = std::min(from, to), b = std::max(from, to);
    for (int r = a; r <= b; ++r) store_->GetRow(r)->Selected = value;
    RefreshRows(a, b);
}

void TGxGrid::SetRowExpanded(int row, bool value) {
    TRow* rec = store_->GetRow(row);
    if (rec->ChildCount == 0 || rec->Expanded == value) return;
    const int level = rec->Level;
    int r = row + 1;
    while (r < GetRowCount() && store_->GetRow(r)->Level > level) {
        if (!value) {
            if (store_->GetRow(r)->TreeVisible) {
                store_->SetRowTreeVisible(r, false);
                ShiftRows(r, GetRowHeight(r), false);
            }
            ++r;
        } else {
            store_->SetRowTreeVisible(r, true);
            ShiftRows(r, GetRowHeight(r), true);
            // A collapsed row keeps its own subtree hidden.
            if (!store_->GetRow(r)->Expanded) r += store_->DescendantCount(r);
            ++r;
        }
    }
    rec->Expanded = value;
    recountVisibleBounds();
    UpdateVertScrollBar();
    RefreshRow(row, false);
    DoExpand(row);
}

void TGxGrid::fillDefaults(int row) {
    if (!(Options() & goUseDefaultValues)) return;
    for (int c = 0; c < Columns().ColumnCount(); ++c) {
        TGxCustomColumn* col = Columns().ColumnAt(c);
        if (!col->DefaultValue.isEmpty()) SetCellString(c, row, col->DefaultValue);
    }
}

int TGxGrid::AddRow(int count) {
    if (count < 1) return LastAddedRow;
    const int old = GetRowCount();
    store_->AddRows(count);
    for (int r = old; r < GetRowCount(); ++r) fillDefaults(r);
    if (!IsUpdating()) {
        if (GridLinesStyle() == lsFramed && (Options() & goGrid) && GetRowCount() > 1 && old > 0)
            RefreshRow(old - 1, false);
        InvalidateRectangle({0, GetRowTop(old), ClientWidth(), BodyRect().bottom});
    }
    LastAddedRow = GetRowCount() - 1;
    LastVisibleRow = GetRowCount() - 1;
    if (!IsUpdating()) UpdateVertScrollBar();
    return LastAddedRow;
}

void TGxGrid::AppendRows(int count) {
    if (count > 0) store_->AddRows(count);
    LastAddedRow = GetRowCount() - 1;
    LastVisibleRow = GetRowCount() - 1;
    InvalidateAll();
    UpdateEditorPosition();
    // The bar learns of the new rows now, so rows past the bottom can be
    // reached without waiting for another change.
    if (!IsUpdating()) UpdateVertScrollBar();
}

void TGxGrid::AddChildRow(int parentIndex, bool atEnd) {
    const int position =
        atEnd ? parentIndex + store_->DescendantCount(parentIndex) + 1 : parentIndex + 1;
    store_->AddChildRow(parentIndex, position);
    // Rows after the new one moved down: the selection and the range's
    // anchor stay on their rows.
    if (SelectedRow >= position) ++SelectedRow;
    if (AnchorRow >= position) ++AnchorRow;
    fillDefaults(position);
    if (store_->GetRow(position)->visible()) ShiftRows(position, RowSize(), true);
    if (store_->GetRow(parentIndex)->ChildCount == 1) RefreshRow(parentIndex, false);
    LastAddedRow = position;
    recountVisibleBounds();
    UpdateVertScrollBar();
}

void TGxGrid::InsertRow(int index) {
    if (index < 0 || index > GetRowCount()) throw EListError::outOfBounds(index);
    TGxCustomGridControl::InsertRow(index);
    LastAddedRow = index;
    store_->InsertRow(index);
    if (AnchorRow >= 0 && index <= AnchorRow) ++AnchorRow;
    recountVisibleBounds();
    ShiftRows(index, GridStyle() == gsSlides ? SlideSize() : RowSize(), true);
    // The selection moves one row down wherever the row went in (onto the
    // same data when it went in at or before it, onto the next row when
    // after); a grid without selection selects its first row. Both through
    // the selection's own step, with its events.
    SetSelectedRow(SelectedRow + 1);
    UpdateVertScrollBar();
}

void TGxGrid::DeleteRow(int index) {
    TGxCustomGridControl::DeleteRow(index);
    TRow* rec = store_->GetRow(index);
    TRow* selected = IsRowValid(SelectedRow) ? store_->GetRow(SelectedRow) : nullptr;
    TRow* anchor = IsRowValid(AnchorRow) ? store_->GetRow(AnchorRow) : nullptr;
    // Children go with their row, the last one first.
    const int descendants = store_->DescendantCount(index);
    if (descendants > 0) {
        for (int r = index + descendants; r > index; --r) store_->DeleteRow(r);
        rec->ChildCount = 0;
        InvalidateAll();
    }
    if (rec->Parent) rec->Parent->ChildCount--;
    const int extent = GridStyle() == gsSlides ? SlideSize() : GetRowHeight(index);
    const bool wasVisible = GetRowVisible(index);
    store_->DeleteRow(index);
    if (wasVisible && index < TopRow && TopRow > 0) --TopRow;
    recountVisibleBounds();
    ShiftRows(index, extent, false);
    // A selection whose row is still there follows it. One whose row went,
    // and a grid without selection, keep their index; when that is not
    // below the new last shown row (-1 for an empty grid), the old cell is
    // deselected and the last shown row becomes the selected one, without a
    // selection event.
    const int now = selected ? store_->IndexOfRow(selected) : -1;
    if (now >= 0) {
        SelectedRow = now;
    } else {
        const int last = GetRowCount() ? PriorVisibleRow(GetRowCount() - 1) : -1;
        if (SelectedRow >= last) {
            callHandler(OnDeselectCell, SelectedColumn, SelectedRow);
            SelectedRow = last;
        }
        if (IsRowValid(SelectedRow) && (Options() & goSelectFullRow) && !IsMultiRowSelect())
            store_->GetRow(SelectedRow)->Selected = true;
    }
    AnchorRow = anchor ? store_->IndexOfRow(anchor) : (AnchorRow >= 0 ? SelectedRow : -1);
    RefreshSelection();
    UpdateVertScrollBar();
}

void TGxGrid::MoveRow(int from, int to) {
    TGxCustomGridControl::MoveRow(from, to);
    if (from == to) return;
    TRow* selected = IsRowValid(SelectedRow) ? store_->GetRow(SelectedRow) : nullptr;
    const bool toWasVisible = GetRowVisible(to);
    store_->MoveRow(from, to);
    if (selected) SelectedRow = store_->IndexOfRow(selected);
    recountVisibleBounds();
    if (!toWasVisible) ShiftRows(to, GetRowHeight(to), true);
}

void TGxGrid::ExchangeRows(int a, int b) {
    store_->ExchangeRows(a, b);
    if (SelectedRow == a)
        SelectedRow = b;
    else if (SelectedRow == b)
        SelectedRow = a;
    recountVisibleBounds();
    if (!IsUpdating()) {
        RefreshRow(a, false);
        RefreshRow(b, false);
    }
}

void TGxGrid::ClearRows() {
    TGxCustomGridControl::ClearRows();
    store_->ClearRows();
    TopRow = FirstVisibleRow = LastVisibleRow = 0;
    InvalidateArea(gaBody);
    InvalidateArea(gaIndicator);
    UpdateHorzScrollBar();
    UpdateVertScrollBar();
}

void TGxGrid::SortColumn(TGxCustomColumn* column, bool ascending) {
    if (!column || !(column->Options() & coCanSort)) return;
    TGxCustomGridControl::SortColumn(column, ascending);
    TRow* selected = IsRowValid(SelectedRow) ? store_->GetRow(SelectedRow) : nullptr;
    store_->Sort(column->GetIndex(), column->SortType(), !ascending,
                 column->Options() & coFullResort);
    if (selected) SetSelectedRow(store_->IndexOfRow(selected));
    if (SelectedRow >= 0) ScrollToRow(SelectedRow);
    int skip = VertScrollBar()->Position(), r = 0;
    for (; r < GetRowCount(); ++r) {
        if (!GetRowVisible(r)) continue;
        if (skip-- == 0) break;
    }
    TopRow = std::min(r, std::max(0, GetRowCount() - 1));
    recountVisibleBounds();
    InvalidateArea(gaBody);
    if (Options() & goIndicator) InvalidateArea(gaIndicator);
    callHandler(OnAfterSort, column->GetIndex());
}

void TGxGrid::CalculateFooter(bool visibleOnly) {
    for (int c = 0; c < Columns().ColumnCount(); ++c) {
        TGxCustomColumn* col = Columns().ColumnAt(c);
        TFormulaKind kind = col->Footer().FormulaKind();
        if (kind == fkNone) continue;
        const int n = GetRowCount();
        if (n == 0) {
            col->Footer().SetCaption("0");
            continue;
        }
        auto counts = [&](int r) { return !visibleOnly || GetRowVisible(r); };
        auto value = [&](int r) { return store_->GetCell(c, r)->GetAsFloat(); };
        double v = 0;
        if (kind != fkCount && kind != fkCustom && counts(0)) v = value(0);
        switch (kind) {
        case fkAverage:
            for (int r = 1; r < n; ++r)
                if (counts(r)) v += value(r);
            v /= n;  // divided by all the rows, as the footer has always done
            break;
        case fkCount: v = n; break;
        case fkDistinct: {
            std::set<QString> seen;
            for (int r = 0; r < n; ++r)
                if (counts(r)) {
                    QString t;
                    GetCellString(c, r, t);
                    seen.insert(t.toLower());
                }
            v = double(seen.size());
            break;
        }
        case fkMaximum:
            for (int r = 1; r < n; ++r)
                if (counts(r)) v = std::max(v, value(r));
            break;
        case fkMinimum:
            for (int r = 1; r < n; ++r)
                if (counts(r)) v = std::min(v, value(r));
            break;
        case fkSum:
            for (int r = 1; r < n; ++r)
                if (counts(r)) v += value(r);
            break;
        case fkCustom:
            if (OnColumnFooterValue) OnColumnFooterValue(c, v);
            break;
        default: break;
        }
        if (OnFooterCalculate) OnFooterCalculate(c, v);
        col->Footer().SetCaption(QString::fromStdString(FloatToStr(v)));
    }
}

void TGxGrid::SetStartRowCount(int v) {
    if (v == startRowCount_ || v < 0) return;
    const int current = GetRowCount();
    if (v > current)
        AddRow(v - current);
    else
        for (int i = 0; i < current - v; ++i) DeleteRow(0);
    startRowCount_ = v;
    InvalidateAll();
}

// ---- painting and input hand-over ----

bool TGxGrid::PrepareCellPaint(int col, int row, TCellState state) {
    TGxCustomGridControl::PrepareCellPaint(col, row, state);
    TCellInfo info;
    GetCellInfo(col, row, info);
    TGxCustomColumn* column = Columns().ColumnAt(col);
    TColumnDisplay& d = column->Display();
    switch (column->CellKind()) {
    case ckIncrement: d.IntegerValue = row; break;
    case ckBoolean: d.BooleanValue = info.asBoolean; break;
    case ckDateTime: d.DateTimeValue = info.asDateTime; break;
    case ckFloat: d.FloatValue = info.asFloat; break;
    case ckInteger: d.IntegerValue = info.asInteger; break;
    case 5: d.IntegerValue = info.data; break;
    default:
        // A text cell's picture (a string column's image) is its Data.
        d.Text = QString::fromStdString(info.asString);
        d.IntegerValue = info.data;
        break;
    }
    FormatCell(col, row, state, d.Text);
    return true;
}

void TGxGrid::FormatCell(int col, int row, TCellState state, const QString&) {
    Canvas* c = Columns().ColumnAt(col)->Display().canvas;
    if (!c || !IsCellValid(col, row)) return;
    uint8_t style = store_->GetCell(col, row)->FontStyle;
    if (state & csBoldTextSelection) style |= fsBold;
    TColor color = c->font.color;
    // The text is drawn in the colour and style the handler left.
    DoCellFormating(col, row, color, style, state);
    c->font.color = color;
    c->font.font.setBold(style & fsBold);
    c->font.font.setItalic(style & fsItalic);
    c->font.font.setUnderline(style & fsUnderline);
    c->font.font.setStrikeOut(style & fsStrikeOut);
}

// Asked while painting: the later report.
void TGxGrid::DoCellFormating(int col, int row, TColor& color, uint8_t& style, TCellState state) {
    TColor c = color;
    uint8_t s = style;
    if (callHandlerLater(OnCellFormating, col, row, c, s, state)) {
        color = c;
        style = s;
    }
}

// Asked for many pairs of one sort: the later report. A failed comparison
// counts as equal; the sort stays within its rows whatever it is told.
void TGxGrid::DoCompare(TCell* c1, TCell* c2, int& compare) {
    if (int c = compare; callHandlerLater(OnCompare, c1, c2, c)) compare = c;
}

void TGxGrid::DoExpand(int row) { callHandler(OnExpand, row); }

void TGxGrid::GetTreeInfo(int col, int row, TColumnDisplay& d) {
    if (std::string_view(Columns().ColumnAt(col)->ClassName()) != "TGxTreeColumn" ||
        !IsRowValid(row))
        return;
    const TRow* r = store_->GetRow(row);
    d.Grid = this;
    d.TreeNeighbours = [this](int& rw, int& sibling) { GetTreeNeighbours(rw, sibling); };
    d.Row = row;
    d.FirstRow = row == FirstVisibleRow;
    d.LastSibling = GetNextSibling(row) == -1;
    d.ChildCount = r->ChildCount;
    d.Level = r->Level;
    d.Expanded = r->Expanded;
}

void TGxGrid::GetTreeNeighbours(int& row, int& sibling) {
    if (!IsRowValid(row)) {
        sibling = -1;
        row = -1;
        return;
    }
    sibling = GetNextSibling(row);
    row = GetRowParent(row);
}

void TGxGrid::FillPlayInfo(TColumnPlay& play) {
    const int col = play.ColumnIndex, row = play.RowIndex;
    play.Level = GetRowLevel(row);
    switch (Columns().ColumnAt(col)->CellKind()) {
    case ckBoolean: play.BooleanValue = store_->GetCell(col, row)->GetAsBoolean(); break;
    case ckInteger: play.IntegerValue = store_->GetCell(col, row)->GetAsInteger(); break;
    case ckString: {
        QString t;
        GetDrawText(col, row, t);
        play.Text = t;
        break;
    }
    default: break;
    }
}

void TGxGrid::PlayValueChanged(TColumnPlay& play) {
    const int col = play.ColumnIndex, row = play.RowIndex;
    bool accept = true;
    if (bool a = accept; callHandler(OnEditAccept, col, row, play.Text, a)) accept = a;
    if (!accept) return;
    int kind = Columns().ColumnAt(col)->CellKind();
    if (kind == ckBoolean)
        store_->GetCell(col, row)->SetAsBoolean(play.BooleanValue);
    else if (kind == ckInteger)
        store_->GetCell(col, row)->SetAsInteger(play.IntegerValue);
    callHandler(OnAfterEdit, col, row,
                QString::fromStdString(store_->GetCell(col, row)->GetAsString()));
}

void TGxGrid::PlayToggle(TColumnPlay& play) {
    SetRowExpanded(play.RowIndex, !GetRowExpanded(play.RowIndex));
}

}  // namespace vz
