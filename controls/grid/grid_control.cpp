/*
 * Draws up the grid's geometry, repaint requests, scroll bars and column reactions, while row
 * counts, heights and cell values come from virtual calls that a derived grid such as TGxGrid
 * answers. Vertical positions are summed from TopRow downwards over the shown rows, so TopRow and
 * the vertical bar's position, counted in shown rows, have to agree. Property setters store a
 * value and then invalidate what it affects. The engine's parts of clearing, inserting, deleting,
 * moving and sorting run before TGxGrid changes its store, whereas those for row height and
 * visibility run after it.
 */
#include "controls/grid/grid_control.h"

#include <QApplication>
#include <QImage>

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>
#include "platform/handler.h"

#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "platform/app.h"
#include "platform/format/format_settings.h"
#include "platform/handler.h"

namespace vz {

TGxCustomGridControl::TGxCustomGridControl(QWidget* parent) : TGxScrollControl(parent) {
    font_.font = makeFont("Tahoma", 8);
    font_.color = clWindowText;
    // The column list of the class the grid names (made while the grid is
    // built: the base class's choice).
    columns_ = GetColumnsClass()(this);
    // A display is built for each style up front, and current_ is a plain pointer to one of them.
    // SetHeaderStyle only repoints it, so displays_ has to keep its objects for as long as the
    // grid draws.
    displays_[hsAuto] = std::make_unique<TDefaultStyleDisplay>(this);
    displays_[hsFlatBorders] = std::make_unique<TFlatStyleDisplay>(this);
    displays_[hsOffice2007] = std::make_unique<TOffice2007StyleDisplay>(this);
    displays_[hsOldStyle] = std::make_unique<TOldStyleDisplay>(this);
    displays_[hsOutlook] = std::make_unique<TOutlookStyleDisplay>(this);
    displays_[hsVista] = std::make_unique<TVistaStyleDisplay>(this);
    current_ = displays_[hsAuto].get();
    setFocusPolicy(Qt::StrongFocus);
    resize(250, 150);
    VertScrollBar()->SetAutoHide(hideScrollBar_);
    recomputeLineWidths();
}

TGxCustomGridControl::~TGxCustomGridControl() {
    // An editor bound now reports to this grid no longer; an external editor
    // is no child of the grid's any more (its owner frees it).
    SetInplaceEditor(nullptr);
    for (int i = 0; i < columns_->ColumnCount(); ++i)
        if (TGxCustomEdit* e = columns_->ColumnAt(i)->InplaceEdit; e && e->parentWidget() == this)
            e->setParent(nullptr);
    // The columns go first: their notifications must not reach a half-gone grid.
    columns_.reset();
}

// ---- properties ----

void TGxCustomGridControl::recomputeLineWidths() {
    // Starts from zero, so lines left over from earlier options vanish. With goGrid, both line
    // directions and ao3DGridLines, the four sides are 1 and gap is 2; without the 3D option only
    // right and bottom are 1 and gap is 1. With vertical lines only, gap is 0 and rows touch. Row
    // positions and scroll distances include gap, so whatever changes these options must call this
    // before anything is measured.
    lines_ = {};
    if (options_ & goGrid) {
        if (gridLinesStyle_ != lsHorizontalOnly && gridLinesStyle_ != lsActiveHorzOnly) {
            lines_.right = 1;
            if (appearance_ & ao3DGridLines) lines_.left = 1;
        }
        if (gridLinesStyle_ != lsVerticalOnly) {
            lines_.bottom = 1;
            if (appearance_ & ao3DGridLines) lines_.top = 1;
        }
    }
    lines_.gap = lines_.top + lines_.bottom;
}

void TGxCustomGridControl::SetOptions(TGridOptions v) {
    if (v == options_) return;
    // The exclusive-or leaves just the bits that differ. It has to be taken before options_ is
    // overwritten, because afterwards both sides would be equal and the columns would not be laid
    // out again.
    bool indicatorChanged = (v ^ options_) & goIndicator;
    options_ = v;
    if (indicatorChanged) {
        columns_->RecalcLayout(false);
        if (OnIndicatorChange) OnIndicatorChange();
    }
    recomputeLineWidths();
    InvalidateAll();
    UpdateEditorPosition();
    UpdateHorzScrollBar();
}

void TGxCustomGridControl::SetAppearanceOptions(TAppearanceOptions v) {
    if (v == appearance_) return;
    appearance_ = v;
    recomputeLineWidths();
    InvalidateAll();
}

void TGxCustomGridControl::SetBorderStyle(TBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    LayoutBars();
    ClientSizeChanged();
    InvalidateAll();
}

void TGxCustomGridControl::SetCaption(const QString& v) {
    if (v == caption_) return;
    caption_ = v;
    TRect b = BodyRect();
    // Starts at x 0 rather than at the body's left edge, so the indicator strip beside the rows is
    // redrawn too.
    InvalidateRectangle({0, b.top, ClientWidth(), b.bottom});
}

void TGxCustomGridControl::SetEnableVisualStyles(bool v) {
    if (v == visualStyles_) return;
    visualStyles_ = v;
    InvalidateAll();
}

void TGxCustomGridControl::SetFixedCols(int v) {
    if (v == fixedCols_) return;
    fixedCols_ = v;
    columns_->SetFixedCount(v);
    InvalidateAll();
}

// Expands to several statements, including a return from the calling setter. Code placed after it,
// as in SetHeaderSize, therefore runs only when the value really changed, and it must not stand
// under an if without braces.
#define VZ_STORE_REPAINT(field, v) \
    if (field == v) return;        \
    field = v;                     \
    InvalidateAll()

void TGxCustomGridControl::SetFooterSize(int v) { VZ_STORE_REPAINT(footerSize_, v); }
void TGxCustomGridControl::SetGridLinesColor(TColor v) { VZ_STORE_REPAINT(gridLinesColor_, v); }
void TGxCustomGridControl::SetInactiveSelectionColor(TColor v) {
    VZ_STORE_REPAINT(inactiveSelection_, v);
}
void TGxCustomGridControl::SetInputSize(int v) { VZ_STORE_REPAINT(inputSize_, v); }
void TGxCustomGridControl::SetSlidesOptions(TSlideOptions v) {
    VZ_STORE_REPAINT(slidesOptions_, v);
}
void TGxCustomGridControl::SetSlideSelectionColor(TColor v) {
    VZ_STORE_REPAINT(slideSelection_, v);
}
void TGxCustomGridControl::SetSortedStyle(TSortedStyle v) { VZ_STORE_REPAINT(sortedStyle_, v); }
void TGxCustomGridControl::SetHeaderSize(int v) {
    VZ_STORE_REPAINT(headerSize_, v);
    // Rows begin below the header, so an open editor has to move along with its cell.
    UpdateEditorPosition();
}
void TGxCustomGridControl::SetColor(TColor v) { VZ_STORE_REPAINT(color_, v); }
#undef VZ_STORE_REPAINT

TGxColumnsClass TGxCustomGridControl::GetColumnsClass() const {
    return [](ColumnListOwner* owner) { return std::make_unique<TGxColumns>(owner); };
}

void TGxCustomGridControl::SetGridFont(const CanvasFont& f) {
    font_ = f;
    // Columns that follow the grid's font take it again.
    for (int i = 0; i < columns_->ColumnCount(); ++i) {
        TGxCustomColumn* c = columns_->ColumnAt(i);
        // Columns with a font of their own are left alone; TakeGridFont must come after font_ is
        // stored so that the new font is there to take.
        if (c->ParentFont()) c->TakeGridFont();
    }
    InvalidateAll();
}

void TGxCustomGridControl::viewScaleChanged() {
    // The form scaled the grid: its rows, header, columns, fonts and pictures
    // are drawn at the form's factor, so it shows the same rows and columns
    // and a press lands on the row drawn under it. The client area in the
    // design's pixels changed with it.
    ClientSizeChanged();
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
    UpdateEditorPosition();
    InvalidateAll();
}

void TGxCustomGridControl::SetGridLinesStyle(TGridLinesStyle v) {
    if (v == gridLinesStyle_) return;
    gridLinesStyle_ = v;
    recomputeLineWidths();
    InvalidateAll();
}

void TGxCustomGridControl::SetGridStyle(TGridStyle v) {
    if (v == gridStyle_) return;
    gridStyle_ = v;
    // gridStyle_ already holds the new style when this runs, so code called from here that reads
    // the field sees v, not the style being left.
    BeforeGridStyleChange();
    if (v == gsSlides) {
        EndEditing();
        LeaveInputLine();
    }
    columns_->RecalcLayout(false);
    InvalidateAll();
    UpdateEditorPosition();
    UpdateHorzScrollBar();
    UpdateVertScrollBar();
}

void TGxCustomGridControl::SetHeaderStyle(THeaderStyle v) {
    if (v == headerStyle_) return;
    headerStyle_ = v;
    // Each style needs an entry made in the constructor; a new style without one would leave
    // current_ null.
    current_ = displays_[v].get();
    InvalidateAll();
}

void TGxCustomGridControl::SetHideScrollBar(bool v) {
    hideScrollBar_ = v;
    VertScrollBar()->SetAutoHide(v);
}

void TGxCustomGridControl::SetHighlightedTextColor(TColor v) {
    if (v == highlightedText_) return;
    highlightedText_ = v;
    RefreshSelection();
}

void TGxCustomGridControl::SetRowSize(int v) {
    // Zero and negative sizes are refused, since rowSize_ stands in as the height of rows that do
    // not exist. TGxGrid's override also passes the size to its store as the default row height.
    if (v <= 0 || v == rowSize_) return;
    rowSize_ = v;
    InvalidateArea(gaBody);
    InvalidateArea(gaInput);
    InvalidateArea(gaIndicator);
    UpdateEditorPosition();
}

void TGxCustomGridControl::SetSlideSize(int v) {
    if (v == slideSize_) return;
    slideSize_ = v;
    UpdateVertScrollBar();
    InvalidateAll();
}

// ---- update bracket ----

void TGxCustomGridControl::EndUpdate() {
    // Brackets nest: at a count of 2 the first call lowers it to 1 and returns, and the second
    // reaches 0 and repaints. The test keeps the count from going negative, and a call without an
    // open bracket still repaints.
    if (UpdateCount > 0) --UpdateCount;
    if (UpdateCount > 0) return;
    InvalidateArea(gaBody);
    if (options_ & goHeader) InvalidateArea(gaHeader);
    if (options_ & goIndicator) InvalidateArea(gaIndicator);
    UpdateVertScrollBar();
}

// ---- geometry ----

TRect TGxCustomGridControl::AreaRect(int area) const {
    // Right edges follow the horizontal scroll: with an indicator of 12, columns 300 wide and a
    // scroll of 50, colsRight is 262.
    const int cw = ClientWidth(), ch = ClientHeight();
    const int ind = IndicatorWidth();
    const int H = HorzPos();
    const int colsRight = ind + columns_->VisibleWidth() - H;
    // Slides: the body is all below the header and there is no footer; the
    // other areas are as in a report.
    if (gridStyle_ == gsSlides && area == gaBody)
        return {0, (options_ & goHeader) ? headerSize_ : 0, cw, ch};
    if (gridStyle_ == gsSlides && area == gaFooter) return {};
    switch (area) {
    case gaBody: {
        int top = (options_ & goHeader) ? headerSize_ : 0;
        // The input line lies between header and rows. With a header of 20, an input size of 17
        // and a bottom line of 1, the body starts at 20 + 17 + 6 + 1 = 44; in a client height of
        // 200 with a footer of 15 it ends at 200 - 15 - 4 - 1 = 180.
        if (options_ & goInput) top += inputSize_ + 6 + lines_.bottom;
        int bottom = (options_ & goFooter) ? ch - footerSize_ - 4 - lines_.bottom : ch;
        return {ind, top, std::min(colsRight, cw), bottom};
    }
    case gaFooter: return {ind, ch - footerSize_ - 4 - lines_.bottom, colsRight, ch};
    case gaHeader: return {ind, 0, colsRight, headerSize_};
    case gaIndicator: return {0, 0, kIndicatorWidth, ch};
    case gaInput: {
        int top = (options_ & goHeader) ? headerSize_ : 0;
        return {ind, top, colsRight, top + inputSize_ + 6 + lines_.bottom};
    }
    default: return {0, 0, cw, ch};
    }
}

void TGxCustomGridControl::InvalidateArea(int area) {
    // AreaRect returns a rectangle for a header, input line or indicator even when its option is
    // off, so the options are tested here; otherwise pixels belonging to other areas would be
    // redrawn. The body counts as shown in either grid style.
    bool shown = area == gaBody || (area == gaFooter && (options_ & goFooter)) ||
                 (area == gaHeader && (options_ & goHeader)) ||
                 (area == gaIndicator && (options_ & goIndicator)) ||
                 (area == gaInput && (options_ & goInput));
    if (shown) InvalidateRectangle(AreaRect(area));
}

int TGxCustomGridControl::RowHeightOrDefault(int row) {
    // Lets geometry be asked for a row outside the data, such as the place just after the last
    // one, without reading a row that does not exist.
    return row >= 0 && row < GetRowCount() ? GetRowHeight(row) : rowSize_;
}

int TGxCustomGridControl::RowExtent(int row) {
    return gridStyle_ == gsSlides ? slideSize_ : RowHeightOrDefault(row);
}

int TGxCustomGridControl::GetRowTop(int row) {
    int y = BodyRect().top + lines_.top;
    const int n = GetRowCount();
    // Sums from TopRow and skips hidden rows. With the body at 20, no top line, a gap of 1, TopRow
    // 2, heights of 18 and row 3 hidden, row 5 starts at 20 + 19 + 19 = 58. A row at or above
    // TopRow gets the top of the body, and rows past the end count with the default height.
    for (int r = TopRow; r < row; ++r) {
        if (r >= n)
            y += rowSize_ + lines_.gap;
        else if (GetRowVisible(r))
            y += GetRowHeight(r) + lines_.gap;
    }
    return y;
}

TRect TGxCustomGridControl::GetRowRect(int row) {
    int top = GetRowTop(row);
    return {0, top, BodyRect().right, top + RowHeightOrDefault(row) + lines_.bottom};
}

int TGxCustomGridControl::GetSlideTop(int row) {
    int y = BodyRect().top;
    // Stops at the last row, so an index past the end gives the place after the last shown slide,
    // where GetRowTop would go on adding default heights.
    for (int r = TopRow; r < row && r < GetRowCount(); ++r)
        if (GetRowVisible(r)) y += slideSize_ + lines_.gap;
    return y;
}

TRect TGxCustomGridControl::GetSlideRect(int row) {
    int top = GetSlideTop(row) + lines_.gap;
    return {0, top, ClientWidth(), top + slideSize_};
}

int TGxCustomGridControl::GetCellTop(int col, int row) {
    if (gridStyle_ == gsReport) return GetRowTop(row);
    // In slides each column has its own place inside the slide, so the column index must be valid;
    // in a report it is not looked at. The -1 at the end means no place, not a coordinate.
    if (gridStyle_ == gsSlides && columns_->IsValidIndex(col))
        return GetSlideTop(row) + columns_->ColumnAt(col)->SlideBounds.Top();
    return -1;
}

TRect TGxCustomGridControl::GetCellRect(int col, int row) {
    if (!columns_->IsValidIndex(col)) return {};
    TGxCustomColumn* c = columns_->ColumnAt(col);
    if (gridStyle_ == gsSlides) {
        int top = GetSlideTop(row) + c->SlideBounds.Top();
        return {c->SlideBounds.Left(), top, c->SlideBounds.Left() + c->SlideBounds.Width(),
                top + c->SlideBounds.Height()};
    }
    // Fixed columns stay put while the others scroll: at a scroll of 50 a column at 200 is drawn
    // at 150, and a fixed one at 12 stays at 12. The test uses the column's position in the
    // display order, not its index.
    int left = c->ColumnLeft - (c->Position() >= fixedCols_ ? HorzPos() : 0);
    int top = GetRowTop(row);
    return {left, top, left + c->Width(), top + RowHeightOrDefault(row)};
}

int TGxCustomGridControl::CountFittingRows(bool includeAbove) {
    const TRect b = BodyRect();
    const int budget = b.height();
    int sum = 0, count = 0;
    const int n = GetRowCount();
    int r = TopRow;
    for (; r < n; ++r) {
        if (!GetRowVisible(r)) continue;
        int e = RowExtent(r) + lines_.gap;
        // Returning here means rows above TopRow are considered only when the rows below ran out
        // with space left. With a body of 100 and rows of 20 including the gap, TopRow 8 of 10
        // gives 2 rows, and includeAbove adds rows 7, 6 and 5 for a total of 5.
        if (sum + e > budget) return count;
        sum += e;
        ++count;
    }
    if (includeAbove)
        for (r = TopRow - 1; r >= 0; --r) {
            if (!GetRowVisible(r)) continue;
            int e = RowExtent(r) + lines_.gap;
            if (sum + e > budget) break;
            sum += e;
            ++count;
        }
    return count;
}

int TGxCustomGridControl::NextVisibleRow(int from) {
    // The search includes from itself. When no shown row follows, from comes back unchanged, so
    // the result may be a hidden row and a caller that cares has to check it.
    for (int r = std::max(from, 0); r < GetRowCount(); ++r)
        if (GetRowVisible(r)) return r;
    return from;
}

int TGxCustomGridControl::PriorVisibleRow(int from) {
    // Mirrors NextVisibleRow upwards; a start past the end is pulled back to the last row, but
    // when nothing is found the original from is returned, even for an empty grid.
    for (int r = std::min(from, GetRowCount() - 1); r >= 0; --r)
        if (GetRowVisible(r)) return r;
    return from;
}

void TGxCustomGridControl::SetRowVisible(int index, bool value) {
    // Moves only the bounds of the shown rows. The row's own flag must have been changed already,
    // as TGxGrid does: when hiding, the searches below start at index itself and would return it
    // if it still counted as shown.
    if (value) {
        if (index < FirstVisibleRow) FirstVisibleRow = index;
        if (index > LastVisibleRow) LastVisibleRow = index;
    } else {
        if (index == FirstVisibleRow) FirstVisibleRow = NextVisibleRow(index);
        if (index == LastVisibleRow) LastVisibleRow = PriorVisibleRow(index);
    }
}

void TGxCustomGridControl::SetRowHeight(int index, int height) {
    // Only reports the change; TGxGrid stores the new height before calling this, so a handler
    // that asks for the height gets the new one.
    callHandler(OnChangeRowHeight, index, height);
}

int TGxCustomGridControl::GetVertScrollDelta(int oldPos, int newPos) {
    // Moves TopRow as a side effect and returns how many pixels the picture shifts, negative when
    // scrolling towards the end. Positions count shown rows, not indexes.
    int delta = 0;
    const int n = GetRowCount();
    const int lineWidths = lines_.top + lines_.bottom;
    if (oldPos < newPos) {
        int count = 0;
        while (TopRow < n) {
            if (GetRowVisible(TopRow)) {
                ++count;
                // Breaks on the shown row after the last one counted, so TopRow does not stop on a
                // hidden row in between. From 0 to 2 with row 1 hidden and extents of 19, rows 0
                // and 2 give -38 and TopRow becomes 3.
                if (count > newPos - oldPos) break;
                delta -= RowExtent(TopRow) + lineWidths;
            }
            ++TopRow;
        }
    } else if (oldPos > newPos) {
        int count = 0;
        while (TopRow - 1 >= 0 && count < oldPos - newPos) {
            // Steps back before testing, so the loop ends with TopRow on the last shown row it
            // counted and hidden rows add nothing to the distance.
            --TopRow;
            if (GetRowVisible(TopRow)) {
                ++count;
                delta += RowExtent(TopRow) + lineWidths;
            }
        }
    }
    return delta;
}

int TGxCustomGridControl::GetColumnsClientWidth() const {
    return ClientWidth() -
           (gridStyle_ == gsReport && (options_ & goIndicator) ? kIndicatorWidth : 0);
}

int TGxCustomGridControl::GetHorzOverflow() {
    int cols = columns_->VisibleWidth();
    if (ClientWidth() - IndicatorWidth() >= cols) return 0;
    // With a client width of 300, an indicator of 12 and columns 350 wide, 62 pixels do not fit.
    return cols + IndicatorWidth() - ClientWidth();
}

// ---- scroll bars ----

void TGxCustomGridControl::UpdateHorzScrollBar() {
    TGxScrollBar* h = HorzScrollBar();
    if (gridStyle_ == gsSlides) {
        h->SetVisible(false);
        return;
    }
    h->SetMax(columns_->VisibleWidth() + IndicatorWidth());
    h->SetPageSize(ClientWidth() + 1);
    h->LargeChange = h->PageSize() - 10;
    // The bar appears only when the page is smaller than the range: a client width of 300 gives a
    // page of 301, so content 350 wide shows it.
    h->SetVisible(h->PageSize() < h->Max());
    h->SetPosition(GetTrackPos(h));
}

void TGxCustomGridControl::UpdateVertScrollBar() {
    TGxScrollBar* v = VertScrollBar();
    // A single row counts as nothing to scroll, so its range is 0 even when it is taller than the
    // body.
    int total = GetRowCount() == 1 ? 0 : GetVisibleRowCount();
    // The rows from the top row whose whole extent fits in the body.
    int fit = 0, sum = 0;
    const int budget = BodyRect().height();
    for (int r = TopRow; r < GetRowCount(); ++r) {
        if (!GetRowVisible(r)) continue;
        sum += RowExtent(r) + lines_.gap;
        // A row that fits only in part ends the count. With 10 shown rows of which 4 fit, the page
        // becomes 5 and the range 10.
        if (sum > budget) break;
        ++fit;
    }
    if (fit < total) {
        // The bar's position stops where the last page begins: a page that
        // shrinks is set before the range, one that grows after it, so the
        // position moves back only as far as the new last page asks.
        if (fit + 1 < v->PageSize()) {
            v->SetPageSize(fit + 1);
            v->SetMax(total);
        } else {
            v->SetMax(total);
            v->SetPageSize(fit + 1);
        }
        v->LargeChange = v->PageSize();
    } else {
        v->SetMax(0);
    }
    // When at most one shown row fails to fit, the position is taken from TopRow again, so the bar
    // and the rows agree after the range has changed.
    if (total <= fit + 1) v->SetPosition(shownRowsAbove(TopRow));
}

int TGxCustomGridControl::shownRowsAbove(int row) {
    int above = 0;
    // Adds 1 for each shown row: with row 1 hidden, the count above row 4 is 3. This is the unit
    // of the vertical bar's position, and TGxGrid::ShiftRows compares the two.
    for (int r = 0; r < row && r < GetRowCount(); ++r) above += GetRowVisible(r);
    return above;
}

// ---- column list reactions ----

void TGxCustomGridControl::ForgetColumn(TGxCustomColumn* column) {
    // The grid refers to these columns by plain pointers, so they are cleared before a column goes
    // away; otherwise a later repaint or sort could follow a pointer to a freed object.
    if (SortedColumn == column) SortedColumn = nullptr;
    if (HotColumn == column) HotColumn = nullptr;
    if (DownColumn == column) DownColumn = nullptr;
}

void TGxCustomGridControl::ColumnListChanged(int operation, int, int) {
    // TGxGrid calls this before its store follows the new column list, so for these operations the
    // edit ends while the store still has its old columns.
    if (operation == 1 || operation == 2) EndEditing();
    UpdateHorzScrollBar();
}

void TGxCustomGridControl::ColumnListNotify(int operation) {
    if (operation != 2) UpdateEditorPosition();
    InvalidateAll();
}

void TGxCustomGridControl::ColumnChangeNotify(TGxCustomColumn* column, TColumnChangeKind kind,
                                              int param) {
    // Before the grid's window exists nothing is drawn, told or sorted.
    if (!testAttribute(Qt::WA_WState_Created)) return;
    const int index = column->GetIndex();
    // These changes can move or hide the cell being edited, so the editor is placed anew before
    // the handlers and repaints below.
    if (IsEditing() &&
        (kind == ccPosition || kind == ccSortedOn || kind == ccVisibility || kind == ccWidth))
        UpdateEditorPosition();
    switch (kind) {
    case ccInputValue: RefreshColumn(column, gaInput); return;
    case ccPosition:
        callHandler(OnColumnMove, index, param, column->Position());
        InvalidateAll();
        break;
    case ccVisibility:
        UpdateHorzScrollBar();
        InvalidateAll();
        break;
    case ccAppearance: RefreshColumn(column, gaColumn); break;
    case ccSlideBounds:
        RefreshSlideLayout(column);
        if (OnSlideChange) OnSlideChange(index);
        break;
    case ccSortedOff:
        RefreshColumn(column, gaHeader);
        if (appearance_ & aoIndicateSortedColumn) RefreshColumn(column, gaBody);
        // The column is forgotten only if it is still the sorted one; if another column has taken
        // over in the meantime, that one stays.
        if (SortedColumn == column) SortedColumn = nullptr;
        break;
    case ccWidth:
        if (!IsUpdating()) {
            RefreshColumn(column, gaColumn);
            // Everything right of the column moves: drawn again.
            int right = column->DisplayLeft();
            // In slides only the header strip depends on the columns to the left, so the redraw
            // stops at the header's height; in a report it runs down the whole client area.
            InvalidateRectangle(
                {right, 0, ClientWidth(), gridStyle_ == gsSlides ? headerSize_ : ClientHeight()});
        }
        callHandler(OnColumnResize, index);
        UpdateHorzScrollBar();
        break;
    case ccSortedOn:
    case ccSortKind:
        // Changing the sort kind of an unsorted column does nothing here. For a sorted one, the
        // virtual SortColumn reaches the derived grid, which reorders the rows.
        if (column->Sorted()) {
            RefreshColumn(column, gaHeader);
            SortColumn(column, column->SortKind() == skAscending);
        }
        break;
    }
}

void TGxCustomGridControl::SortColumn(TGxCustomColumn* column, bool) {
    if (!column || !(column->Options() & coCanSort)) return;
    // The edit ends before any row moves, since the editor belongs to a cell at a row index. No
    // data is reordered here: TGxGrid calls this first and then sorts its store, so OnSortColumn
    // runs with the rows still in their old order. The direction it reports is the column's
    // SortKind, not the flag passed in.
    EndEditing();
    SortedColumn = column;
    callHandler(OnSortColumn, column->GetIndex(), column->SortKind() == skAscending);
}

void TGxCustomGridControl::RefreshCell(int col, int row) {
    if (!IsCellValid(col, row)) return;
    TRect r = gridStyle_ == gsSlides ? GetCellRect(col, row) : GetCellRect(col, row);
    // GetCellRect leaves out the line under the cell, so it is added here to be redrawn with it.
    r.bottom += lines_.bottom;
    InvalidateRectangle(r);
}

void TGxCustomGridControl::RefreshColumn(TGxCustomColumn* column, int area) {
    if (IsUpdating() || !column) return;
    // gaColumn takes the full client height; another area gives only its top and bottom, as left
    // and right are replaced by the column's own edges.
    TRect r = area == gaColumn ? ClientRect() : AreaRect(area);
    int left = column->ColumnLeft - (column->Position() < fixedCols_ ? 0 : HorzPos());
    r.left = left;
    r.right = left + column->Width();
    InvalidateRectangle(r);
}

// ---- rows (engine parts) ----

void TGxCustomGridControl::ClearRows() {
    TopRow = 0;
    SelectedColumn = 0;
    // -1 means no row is selected, and TGxGrid::InsertRow relies on it: it selects SelectedRow +
    // 1, which is row 0 in a grid without selection.
    SelectedRow = -1;
    EndEditing();
}

void TGxCustomGridControl::DeleteRow(int) { EndEditing(); }

void TGxCustomGridControl::InsertRow(int index) {
    EndEditing();
    // Runs before the store has the new row. If rows 0 and 1 are hidden and a row goes in at 1,
    // FirstVisibleRow changes from 2 to 1, and with the bar at its start TopRow follows, so the
    // new row comes into view.
    if (index < FirstVisibleRow) FirstVisibleRow = index;
    if (VertScrollBar()->Position() == 0) TopRow = FirstVisibleRow;
}

void TGxCustomGridControl::MoveRow(int, int) {
    InvalidateAll();
    EndEditing();
}

// ---- cell values for painting ----

TColor TGxCustomGridControl::GetCellBaseColor(int col, int) {
    return columns_->IsValidIndex(col) ? columns_->ColumnAt(col)->Color() : color_;
}

// Asked while painting too (the hint marks): the later report.
void TGxCustomGridControl::GetCellHint(int col, int row, QString& value) {
    if (QString v = value; callHandlerLater(OnCellHint, col, row, v)) value = v;
}

bool TGxCustomGridControl::CanSelectCell(int col, int row) {
    bool accept = true;
    // The handler works on a copy, which is taken over only when callHandler returns true;
    // otherwise the answer stays yes and the cell can be selected.
    if (bool a = accept; callHandler(OnBeforeSelect, col, row, a)) accept = a;
    return accept;
}

int TGxCustomGridControl::GetSelectedCount() {
    int n = 0;
    // Selection is a flag on each row with no running total, so every call walks all rows, hidden
    // ones included.
    for (int r = 0; r < GetRowCount(); ++r) n += GetRowSelected(r);
    return n;
}

int TGxCustomGridControl::GetShownRowCount() {
    return GetRowCount() > 0 && columns_->ColumnCount() > 0 ? GetVisibleRowCount() : 0;
}

void TGxCustomGridControl::BuildText(char separator, std::string& buffer) {
    // The text begins with the separator itself. Cells a, b and c, d in two rows with ';' give
    // ';a;b;', a line break and then 'c;d': rows end with a separator and a break, except that
    // nothing follows the very last cell. A grid without rows or columns gives the separator
    // alone.
    buffer.assign(1, separator);
    const int rows = GetRowCount(), cols = columns_->ColumnCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            QString v;
            GetCellString(c, r, v);
            std::string t = v.toLatin1().toStdString();
            std::string out;
            for (size_t i = 0; i < t.size(); ++i) {
                // A '%' goes before a line break that belongs to a cell's text, which sets it
                // apart from the break that ends a row.
                if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') out += '%';
                out += t[i];
            }
            buffer += out;
            if (r == rows - 1 && c == cols - 1) break;
            buffer += separator;
            if (c == cols - 1) buffer += "\r\n";
        }
}

bool TGxCustomGridControl::Focused() const {
    // The editor takes the keyboard focus while a cell is edited, yet the grid still counts as
    // focused.
    return hasFocus() || (InplaceEditor && InplaceEditor->hasFocus());
}

bool TGxCustomGridControl::CanMoveRow(int from, int to) {
    bool accept = true;
    if (bool a = accept; callHandler(OnRowMove, from, to, a)) accept = a;
    return accept;
}

void TGxCustomGridControl::focusInEvent(QFocusEvent* e) {
    InvalidateArea(gaIndicator);
    QWidget::focusInEvent(e);
}

bool TGxCustomGridControl::FocusLeftGrid(QFocusEvent* e) const {
    // The program losing the user, or a menu opening, is no leaving.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return false;
    // Qt has already recorded the new focus holder when it delivers this event. No holder at all
    // counts as leaving, while a child of the grid, such as an editor placed on it, does not.
    QWidget* to = QApplication::focusWidget();
    return !to || (to != this && !isAncestorOf(to));
}

void TGxCustomGridControl::focusOutEvent(QFocusEvent* e) {
    // Leaving the grid stores and ends an edit; the focus going to the
    // editor over a cell is no leaving.
    if (FocusLeftGrid(e)) {
        guardHandler([this] { ApplyEditing(); });
        EndEditing();
    }
    QWidget::focusOutEvent(e);
}

// ---- fitting to the content ----

namespace {
// A canvas to measure on, with no picture behind it.
struct MeasureCanvas {
    // Must be declared before the canvas: members are initialised in order of declaration, and the
    // canvas takes this image's address.
    QImage img{1, 1, QImage::Format_RGB32};
    Canvas c{&img};
};
}  // namespace

TColumnDisplay& TGxCustomGridControl::layCellToMeasure(int col, int row, Canvas& c,
                                                       const TRect& rect) {
    TGxCustomColumn* column = columns_->ColumnAt(col);
    TColumnDisplay& d = column->Display();
    // The display now points at the caller's local canvas, so the caller has to set this back to
    // null before that canvas goes out of scope.
    d.canvas = &c;
    d.Rect = rect;
    // Set anew for each cell, because FormatCell changes colour and style on this same canvas and
    // a bold cell would otherwise widen the ones measured after it.
    c.font = column->Font();
    const TCellState state = CellPaintState(col, row);
    QString text;
    GetDrawText(col, row, text);
    if (QString t = text; callHandlerLater(OnApplyCell, col, row, t)) text = t;
    d.Text = text;
    // Comes last because it reaches the canvas through the display set above and leaves the font
    // with which the caller then measures.
    FormatCell(col, row, state, text);
    return d;
}

void TGxCustomGridControl::BestFitColumn(int col, int mode, bool visibleOnly) {
    if (!columns_->IsValidIndex(col)) return;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    MeasureCanvas m;
    m.c.font = font_;
    int width = 8;
    // Mode 1 measures only the cells, 2 only the header, and other values both. The header's width
    // replaces the starting 8, so that minimum holds only when the header is left out.
    if (mode != 1) {
        current_->canvas = &m.c;
        width = current_->MeasureHeader(column);
    }
    if (mode != 2) {
        for (int r = 0; r < GetRowCount(); ++r) {
            if (visibleOnly && !GetRowVisible(r)) continue;
            TColumnDisplay& d =
                layCellToMeasure(col, r, m.c, {0, 0, column->Width(), GetRowHeight(r)});
            width = std::max(width, d.GetTextWidth());
        }
        column->Display().canvas = nullptr;
    }
    // A widest text of 60 and a padding of 4 give 2 * 4 + 60 + 5 = 73.
    column->SetWidth(2 * column->Padding() + width + 5);
}

void TGxCustomGridControl::FitRowHeight(int row) {
    if (!IsRowValid(row)) return;
    MeasureCanvas m;
    // Starting from the default size means a row with little text returns to that height but does
    // not shrink below it.
    int height = rowSize_;
    for (int i = 0; i < columns_->ColumnCount(); ++i) {
        TGxCustomColumn* column = columns_->ColumnAt(i);
        if (!column->Visible()) continue;
        TColumnDisplay& d = layCellToMeasure(
            i, row, m.c, {0, 0, column->Width() + lines_.left - lines_.right, rowSize_});
        height = std::max(height, d.GetTextExtent().height());
        d.canvas = nullptr;
    }
    // The virtual call lets the derived grid store the height; TGxGrid returns early when it is
    // unchanged, so no event is raised then.
    SetRowHeight(row, height);
}

QImage TGxCustomGridControl::Render() {
    ensurePolished();
    QImage img(size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before painting in case the grid leaves
    // some untouched.
    img.fill(Qt::white);
    render(&img);
    return img;
}

}  // namespace vz

namespace vz {

namespace {
bool sameWord(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds ASCII letters only, independent of the locale: 'L' is 76 and becomes 108, 'l', so
        // 'LAST' matches 'Last'.
        if (x >= 'A' && x <= 'Z') x = char(x + 32);
        if (y >= 'A' && y <= 'Z') y = char(y + 32);
        if (x != y) return false;
    }
    return true;
}
}  // namespace

void TGxCustomGridControl::ResolveCellAddress(const GridVariant& col, const GridVariant& row,
                                              int& c, int& r) {
    auto fail = [&](const char* what, const GridVariant& v) {
        throw Exception(std::string("Invalid ") + what + " '" + v.text() + "' for '" + ClassName() +
                        ":" + objectName().toStdString() + "'.");
    };
    auto number = [&](const GridVariant& v, const char* what) {
        // A number given as an integer is taken as it is; only text has to be parsed, and text
        // that is no number throws with the grid's class and object name in the message.
        if (!v.isText()) return std::get<int>(v.v);
        int n;
        if (!TryStrToInt(v.text(), n)) fail(what, v);
        return n;
    };
    const std::string rt = row.text();
    // The words are tried before numbers, in any letter case. The result is not checked against
    // the grid: 'Last' gives -1 when there are no rows, and 'Selected' gives -1 when nothing is
    // selected.
    if (sameWord(rt, "First"))
        r = 0;
    else if (sameWord(rt, "Last"))
        r = GetRowCount() - 1;
    else if (sameWord(rt, "Selected"))
        r = SelectedRow;
    else
        r = number(row, "Rowname");
    // A column is looked up as a word, then as a name, then as a number. A column named 'First' is
    // therefore not reachable by that name, while one named '3' wins over index 3 when the address
    // is text.
    const std::string ct = col.text();
    if (sameWord(ct, "First"))
        c = 0;
    else if (sameWord(ct, "Last"))
        c = columns_->ColumnCount() - 1;
    else if (sameWord(ct, "Selected"))
        c = SelectedColumn;
    else if (TGxCustomColumn* named =
                 col.isText() ? columns_->FindColumnByName(QString::fromStdString(ct)) : nullptr)
        c = named->GetIndex();
    else
        c = number(col, "Columnname");
}

QString TGxCustomGridControl::GetCellTextByVariant(const GridVariant& col, const GridVariant& row) {
    int c, r;
    ResolveCellAddress(col, row, c, r);
    QString v;
    // In TGxGrid an address outside the grid leaves v as it is, so the result is an empty string;
    // only an address that cannot be parsed throws.
    GetCellString(c, r, v);
    return v;
}

void TGxCustomGridControl::SetCellTextByVariant(const GridVariant& col, const GridVariant& row,
                                                const QString& value) {
    int c, r;
    ResolveCellAddress(col, row, c, r);
    // TGxGrid ignores a write outside the grid without an error, so callers cannot tell from this
    // call whether the text was stored.
    SetCellString(c, r, value);
}

}  // namespace vz
