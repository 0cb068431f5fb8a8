// Selection and navigation of the grid engine: the selected cell, the rows'
// selected flags, range selections, the moves of the keyboard and scrolling
// a row or a column into view.
#include "controls/grid/grid_control.h"
#include "platform/handler.h"

namespace vz {

// Moves the selection and returns false only when the target is refused. The fields change first
// and events and repaints follow, in separate branches for the input line, single cells, Ctrl,
// Shift and one full row. Nearly all selecting methods here end in this one, so a rule added here
// holds for them too.
bool TGxCustomGridControl::SelectCell(int col, int row, bool clearRange,
                                      Qt::KeyboardModifiers shift) {
    if (!CanSelectCell(col, row)) return false;
    const bool withShift = shift & Qt::ShiftModifier, withCtrl = shift & Qt::ControlModifier;
    // A plain move after a range drops the whole range. It has to happen before the old position
    // is read below: the reset leaves row -1 and column 0, and the move then counts as coming from
    // there.
    if ((EditState & kRangeSelecting) && clearRange && !withShift && !withCtrl)
        ResetMultiSelection();
    if (!Columns().IsValidIndex(col) || !Columns().ColumnAt(col)->Enabled) return false;

    const int oldCol = SelectedColumn, oldRow = SelectedRow;
    SelectedColumn = col;
    SelectedRow = row;
    const bool changed = oldCol != col || oldRow != row;
    if (changed) {
        // The fields already hold the new cell at this point, so a handler that needs the cell
        // being left must use its arguments.
        if (IsCellValid(oldCol, oldRow)) callHandler(OnDeselectCell, oldCol, oldRow);
        if (EditState & kEditingCell) EndEditing();
    }
    if (AutoScroll && IsRowValid(row)) ScrollToRow(row);
    // In the input line only the column counts. Row flags stay untouched and OnSelectCell is not
    // called.
    if (InputFocused) {
        if (oldCol != col) {
            callHandler(OnInputSelectCell, col);
            RefreshColumn(Columns().ColumnAt(col), gaInput);
            if (Columns().IsValidIndex(oldCol)) RefreshColumn(Columns().ColumnAt(oldCol), gaInput);
        }
        return true;
    }
    if (GetRowCount() == 0) return true;
    const bool slides = GridStyle() == gsSlides;
    // With soHideSelection a slide's background does not change with the selection, so repainting
    // its edges is enough.
    auto repaintRow = [&](int r) {
        if (slides)
            RefreshSlide(r, SlidesOptions() & soHideSelection);
        else
            RefreshRow(r, false);
    };

    // Single-cell mode leaves the rows' flags alone; the selection is just the two fields.
    // OnSelectCell is called even when the same cell is selected again.
    if (!(Options() & goSelectFullRow)) {
        if (changed) {
            if (oldRow != row) {
                if (slides) {
                    RefreshSlide(row, true);
                    RefreshSlide(oldRow, true);
                } else {
                    RefreshRowIndicator(row);
                    RefreshRowIndicator(oldRow);
                }
            }
            RefreshCell(col, row);
            RefreshCell(oldCol, oldRow);
        }
        callHandler(OnSelectCell, col, row);
        return true;
    }

    if (Options() & goMultiSelect) {
        // Ctrl alone flips the flag of this one row and makes it the anchor for a later Shift
        // selection. The row left behind is repainted because it loses the current mark.
        if (withCtrl && !withShift) {
            AnchorRow = row;
            EditState |= kRangeSelecting;
            if (IsRowValid(row)) SetRowSelected(row, !GetRowSelected(row));
            if (oldRow != row) repaintRow(oldRow);
            callHandler(OnSelectCell, col, row);
            return true;
        }
        if (withShift) {
            EditState |= kRangeSelecting;
            // The anchor does not move, so repeated Shift moves turn around the same row. With
            // anchor 5 and 20 rows, moving to 8 clears 0 to 4 and 9 to 19 and selects 5 to 8;
            // moving on to 3 clears 0 to 2 and 6 to 19 and selects 3 to 5. Ctrl held as well skips
            // the clearing, so earlier ranges stay.
            const int a = AnchorRow, last = GetRowCount() - 1;
            if (row > a) {
                if (!withCtrl) {
                    for (int r = 0; r < a; ++r) SetRowSelected(r, false);
                    for (int r = row + 1; r <= last; ++r) SetRowSelected(r, false);
                }
                SelectRange(a, row, true);
            } else {
                if (!withCtrl) {
                    for (int r = 0; r < row; ++r) SetRowSelected(r, false);
                    for (int r = a + 1; r <= last; ++r) SetRowSelected(r, false);
                }
                SelectRange(row, a, true);
            }
            if (oldRow != row) {
                repaintRow(row);
                repaintRow(oldRow);
            }
            callHandler(OnSelectCell, col, row);
            return true;
        }
    }

    // One selected row.
    if (oldRow == row && oldCol != col && (AppearanceOptions() & aoIndicateSelectedCell)) {
        RefreshCell(col, row);
        if (Columns().IsValidIndex(oldCol)) RefreshCell(oldCol, oldRow);
    }
    // The old row keeps its flag while a range is in progress, which is the case when the caller
    // passed clearRange as false.
    if (oldRow != row && !(EditState & kRangeSelecting) && IsRowValid(oldRow))
        SetRowSelected(oldRow, false);
    if (IsRowValid(row)) SetRowSelected(row, true);
    // A plain selection also sets the anchor, so a following Shift move extends from here.
    AnchorRow = row;
    // Between BeginUpdate and EndUpdate the repaints are left out, but OnSelectCell is still
    // called.
    if (!IsUpdating()) {
        repaintRow(row);
        repaintRow(oldRow);
    }
    callHandler(OnSelectCell, col, row);
    return true;
}

// Answers whether a cell is shown highlighted, not whether its row's flag is set. The cell's
// colour, text colour and paint state all ask here, which keeps them in agreement.
bool TGxCustomGridControl::IsCellSelected(int col, int row) {
    if (GridStyle() == gsSlides && !(AppearanceOptions() & aoHighlightSlideCells)) return false;
    if (InputFocused) return false;
    if (!Columns().IsValidIndex(col)) return false;
    if (Columns().ColumnAt(col)->Options() & coDontHighlight) return false;
    if (!Focused() && (AppearanceOptions() & aoHideSelection)) return false;
    const bool editing = (EditState & kEditingCell) && col == EditCol && row == EditRow;
    if (Options() & goSelectFullRow) {
        if (!IsRowValid(row) || !GetRowSelected(row)) return false;
        // In a selected row the current cell is the exception: it stays plain while being edited,
        // or when aoIndicateSelectedCell is to make it stand out.
        if (col == SelectedColumn && row == SelectedRow)
            return !(AppearanceOptions() & aoIndicateSelectedCell) && !editing;
        return true;
    }
    return col == SelectedColumn && row == SelectedRow && !editing;
}

void TGxCustomGridControl::SetSelectedRow(int index) {
    if (GetRowCount() == 0) return;
    // Index -1 passes this check and goes on to SelectCell, where CanSelectCell decides. Other
    // values out of range are ignored.
    if (index < -1 || index >= GetRowCount()) return;
    // The input line must be left first, since SelectCell returns before any row work while
    // InputFocused is set.
    LeaveInputLine();
    SelectCell(SelectedColumn, index, true, Qt::NoModifier);
}

void TGxCustomGridControl::SelectColumn(int index) {
    if (Columns().ColumnCount() > 0 && Columns().IsValidIndex(index))
        SelectCell(index, SelectedRow, true, Qt::NoModifier);
}

// Clears the flags only; SelectedRow and SelectedColumn keep their values. Rows that are not
// selected cause no SetRowSelected call.
void TGxCustomGridControl::ClearSelection() {
    for (int r = 0; r < GetRowCount(); ++r)
        if (GetRowSelected(r)) SetRowSelected(r, false);
}

// The flags are cleared inside one update block. The position is then written directly, so no
// select or deselect event is raised, and callers must set a new position themselves if they want
// one.
void TGxCustomGridControl::ResetMultiSelection() {
    BeginUpdate();
    ClearSelection();
    EndUpdate();
    EditState &= ~kRangeSelecting;
    SelectedRow = -1;
    SelectedColumn = 0;
}

void TGxCustomGridControl::SelectFirstRow(Qt::KeyboardModifiers shift) {
    LeaveInputLine();
    // A list without shown rows has no first row: Home leaves it without a
    // selection (a row 0 that does not exist would be read by the screens).
    if (GetVisibleRowCount() > 0) SelectCell(SelectedColumn, GetFirstVisibleRow(), true, shift);
    VertScrollBar()->First();
}

void TGxCustomGridControl::SelectLastRow(Qt::KeyboardModifiers shift) {
    LeaveInputLine();
    if (GetVisibleRowCount() > 0) SelectCell(SelectedColumn, GetLastVisibleRow(), true, shift);
    VertScrollBar()->Last();
}

void TGxCustomGridControl::SelectNextRow(Qt::KeyboardModifiers shift, bool tabAtEnd) {
    if (GetRowCount() == 0) return;
    int target;
    if (InputFocused) {
        LeaveInputLine();
        // From the input line, Down enters the rows at the first visible one.
        target = GetFirstVisibleRow();
    } else {
        // Nothing selected: Down does nothing (Home selects the first row).
        if (SelectedRow < 0) return;
        // On the last row Down stays put, or with tabAtEnd hands the focus on and puts the
        // selection back on the first row.
        if (SelectedRow == GetRowCount() - 1) {
            if (tabAtEnd) {
                TabToNextControl();
                SelectFirstRow(Qt::NoModifier);
            }
            return;
        }
        target = -1;
        // Hidden rows and rows that CanSelectCell refuses are passed over. If none is left, the
        // selection stays where it is.
        for (int r = SelectedRow + 1; r < GetRowCount(); ++r)
            if (GetRowVisible(r) && CanSelectCell(SelectedColumn, r)) {
                target = r;
                break;
            }
        if (target < 0) return;
    }
    SelectCell(SelectedColumn, target, true, shift);
    TRect r = GridStyle() == gsSlides ? GetSlideRect(target) : GetCellRect(SelectedColumn, target);
    // A row that ends at or below the body's bottom is scrolled up by one line. Equality counts,
    // so a row ending exactly at the edge scrolls as well.
    if (r.bottom >= BodyRect().bottom) VertScrollBar()->LineDown();
}

void TGxCustomGridControl::SelectPriorRow(Qt::KeyboardModifiers shift) {
    if (SelectedRow < 0) return;
    if (SelectedRow == GetFirstVisibleRow() && (Options() & goInput) && GridStyle() == gsReport) {
        // The input line takes the selection.
        SetInputFocused(true);
        return;
    }
    int target = -1;
    if (!InputFocused && GetRowCount() > 0)
        for (int r = SelectedRow; r >= 0; --r)
            if (GetRowVisible(r) && r != SelectedRow && CanSelectCell(SelectedColumn, r)) {
                target = r;
                break;
            }
    if (target < 0) return;
    SelectCell(SelectedColumn, target, true, shift);
    // With AutoScroll, SelectCell may already have brought the row into view. TopRow is then no
    // longer below it, and there is no second scroll.
    if (target < TopRow) VertScrollBar()->LineUp();
}

// Counts only visible rows and stops at the first or last of them, so a large delta ends at the
// edge. From row 2 with delta 3 and row 4 hidden, it passes 3, 5 and 6 and selects 6.
void TGxCustomGridControl::MoveSelectionBy(int delta) {
    int row = SelectedRow, passed = 0;
    if (delta > 0) {
        while (passed < delta && row < GetLastVisibleRow()) {
            ++row;
            if (GetRowVisible(row)) ++passed;
        }
    } else if (delta < 0) {
        while (passed < -delta && row > GetFirstVisibleRow()) {
            --row;
            if (GetRowVisible(row)) ++passed;
        }
    }
    SetSelectedRow(row);
}

void TGxCustomGridControl::SelectNextColumn() {
    if (!Columns().IsValidIndex(SelectedColumn)) return;
    TGxCustomColumn* c = Columns().ColumnAt(SelectedColumn)->NextUsable();
    SelectColumn(c->GetIndex());
    if (GridStyle() == gsReport) ScrollToColumn(c);
}

void TGxCustomGridControl::SelectPriorColumn() {
    if (!Columns().IsValidIndex(SelectedColumn)) return;
    TGxCustomColumn* c = Columns().ColumnAt(SelectedColumn)->PriorUsable();
    SelectColumn(c->GetIndex());
    if (GridStyle() == gsReport) ScrollToColumn(c);
}

// Within a row this moves to the next column. At the row's end it continues at the first visible
// column of the next row, while the input line hands the focus to the next control. The row is
// changed before the column, so a move to a new row makes two SelectCell calls.
void TGxCustomGridControl::MoveRight(bool tabAtEnd) {
    if (!Columns().IsValidIndex(SelectedColumn)) return;
    int place = Columns().ColumnAt(SelectedColumn)->HeaderPlace();
    if (place == 1 || place == 2) {
        SelectNextColumn();
    } else if (InputFocused) {
        TabToNextControl();
    } else {
        SelectNextRow(Qt::NoModifier, tabAtEnd);
        if (TGxCustomColumn* f = Columns().FirstVisible()) SelectColumn(f->GetIndex());
    }
}

// The mirror of MoveRight: at the row's start it goes on to the last visible column of the row
// above. In the input line it does nothing there.
void TGxCustomGridControl::MoveLeft() {
    if (!Columns().IsValidIndex(SelectedColumn)) return;
    int place = Columns().ColumnAt(SelectedColumn)->HeaderPlace();
    if (place == 2 || place == 3) {
        SelectPriorColumn();
    } else if (!InputFocused) {
        SelectPriorRow(Qt::NoModifier);
        if (TGxCustomColumn* l = Columns().LastVisible()) SelectColumn(l->GetIndex());
    }
}

void TGxCustomGridControl::SelectFirstColumn() {
    if (TGxCustomColumn* c = Columns().FirstVisible()) {
        SelectColumn(c->GetIndex());
        ScrollToColumn(c);
    }
}

void TGxCustomGridControl::SelectLastColumn() {
    if (TGxCustomColumn* c = Columns().LastVisible()) {
        SelectColumn(c->GetIndex());
        ScrollToColumn(c);
    }
}

void TGxCustomGridControl::ScrollToRow(int row) {
    // Distances below count visible rows only, since hidden ones take no place in the view.
    const int fit = CountFittingRows(false);
    int d = 0;
    if (row < TopRow + fit) {
        if (row >= TopRow) return;  // in view
        for (int r = row; r < TopRow; ++r) d += GetRowVisible(r);
        VertScrollBar()->MoveBy(-d);
    } else {
        // b walks from TopRow to the last visible row that fits, and the scroll is the number of
        // visible rows from there to the target. With TopRow 10, room for 5 and nothing hidden, b
        // is 14; row 17 then needs 3 steps and ends up last in view.
        int b = TopRow, steps = 0;
        while (steps < fit - 1 && b + 1 < GetRowCount()) {
            ++b;
            if (GetRowVisible(b)) ++steps;
        }
        for (int r = b; r < row; ++r) d += GetRowVisible(r);
        VertScrollBar()->MoveBy(d);
    }
    // Receives the distance without its direction: d is positive for a scroll up as well. A row
    // already in view returns earlier and never gets here.
    AfterScrollToRow(d);
}

// Fixed columns are always in place and are ignored. Others scroll just far enough: with an area
// ending at 400, a column of width 60 at 380 moves by 40. The left edge is tested first, so a
// column that is too wide and starts before the area shows its beginning.
void TGxCustomGridControl::ScrollToColumn(TGxCustomColumn* column) {
    if (!column || column->Position() < FixedCols()) return;
    int x = column->ColumnLeft - HorzPos();
    TRect r{IndicatorWidth() + Columns().FixedWidth(), 0, ClientWidth(), ClientHeight()};
    if (x < r.left)
        HorzScrollBar()->MoveBy(x - r.left);
    else if (x + column->Width() > r.right)
        HorzScrollBar()->MoveBy(x + column->Width() - r.right);
}

void TGxCustomGridControl::RefreshSelection() {
    if (InputFocused) InvalidateArea(gaInput);
    if (Columns().ColumnCount() == 0 || GetRowCount() == 0) return;
    if (!(Options() & goSelectFullRow)) {
        RefreshCell(SelectedColumn, SelectedRow);
        return;
    }
    // The comparison includes stop itself, one row beyond those that fit, so that a partly visible
    // row at the bottom is repainted as well.
    const int stop = TopRow + CountFittingRows(false);
    for (int r = TopRow; r < GetRowCount() && r <= stop; ++r)
        if (GetRowSelected(r)) {
            if (GridStyle() == gsSlides)
                RefreshSlide(r, false);
            else
                RefreshRow(r, false);
        }
}

void TGxCustomGridControl::RefreshRow(int row, bool frameOnly) {
    // Rows outside the span painted last are not on screen and need no repaint. LastPaintedRow is
    // one past that span, which at worst costs a needless request.
    if (!IsRowValid(row) || row < TopRow || row > LastPaintedRow) return;
    TRect r = GetRowRect(row);
    // Starting at 0 includes the indicator, so its mark is renewed together with the cells.
    r.left = 0;
    r.right = BodyRect().right;
    if (frameOnly) {
        InvalidateRectangle({r.left, r.top, r.right, r.top + 1});
        InvalidateRectangle({r.left, r.bottom - 1, r.right, r.bottom});
        InvalidateRectangle({r.left, r.top, r.left + 1, r.bottom});
        InvalidateRectangle({r.right - 1, r.top, r.right, r.bottom});
    } else {
        InvalidateRectangle(r);
    }
}

void TGxCustomGridControl::RefreshRowIndicator(int row) {
    if (!IsRowValid(row)) return;
    int top = GetRowTop(row);
    InvalidateRectangle({0, top - GridLineWidths().top, kIndicatorWidth,
                         top + RowHeightOrDefault(row) + GridLineWidths().bottom});
}

void TGxCustomGridControl::RefreshSlide(int row, bool frameOnly) {
    if (!IsRowValid(row)) return;
    TRect r = GetSlideRect(row);
    if (!frameOnly) {
        InvalidateRectangle(r);
        return;
    }
    // The strips are 4 pixels high and 3 wide, more than the two nested frame lines DrawSlides
    // draws, so the interior is left alone.
    InvalidateRectangle({r.left, r.top, r.right, r.top + 4});
    InvalidateRectangle({r.left, r.bottom - 4, r.right, r.bottom});
    InvalidateRectangle({r.left, r.top, r.left + 3, r.bottom});
    InvalidateRectangle({r.right - 3, r.top, r.right, r.bottom});
}

// The bounds may come in either order. One rectangle covers everything from the upper row's top to
// the lower row's bottom, the rows between included.
void TGxCustomGridControl::RefreshRows(int from, int to) {
    int a = std::min(from, to), b = std::max(from, to);
    if (GridStyle() == gsSlides) {
        InvalidateRectangle({0, GetSlideTop(a), ClientWidth(), GetSlideTop(b) + SlideSize()});
        return;
    }
    InvalidateRectangle({0, GetRowTop(a), BodyRect().right, GetRowRect(b).bottom});
}

}  // namespace vz
