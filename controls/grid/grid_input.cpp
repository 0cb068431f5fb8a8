// The grid's input side: keys, mouse presses, moves and releases, the wheel,
// column and row sizing, sorting by header clicks, hints and the incremental
// search. Key codes are Qt's (Qt::Key_Down ...).
#include <QKeyEvent>

#include "controls/canvas/draw.h"
#include "controls/grid/column_drag.h"
#include "controls/grid/grid_control.h"
#include "platform/app.h"
#include "platform/graphics.h"
#include "platform/handler.h"
#include "platform/services.h"
#include "platform/testing.h"

namespace vz {

namespace {
// A search lasts as long as the gaps between typed characters stay below this: searchFor restarts
// the timer on each one.
constexpr int kSearchDelay = 700;    // ms without typing starts a new search
constexpr int kCellHintWidth = 250;  // width limit of a cell's hint
constexpr int kDragThreshold = 3;    // pixels before a header press becomes a drag
constexpr int kMinSizedRow = 8;      // a row sized by the mouse keeps this much
}  // namespace

TGxCustomGrid::TGxCustomGrid(QWidget* parent) : TGxCustomGridControl(parent) {
    searchTimer_ = std::make_unique<Timer>(this, kSearchDelay);
    searchTimer_->setEnabled(false);
    // When the time runs out, the collected text is dropped and the timer switches itself off, so
    // the next character begins a new search instead of lengthening the old one.
    searchTimer_->onTimer = [this] {
        searchText_.clear();
        searchTimer_->setEnabled(false);
    };
    HorzScrollBar()->LargeChange = 10;
    HorzScrollBar()->SmallChange = 5;
    VertScrollBar()->LargeChange = 10;
    screen::registerCursor(crHorzSplit, resources::cursor("HORZSPLIT"));
    screen::registerCursor(crColumnNoDrag, resources::cursor("COLUMNNODRAG"));
    screen::registerCursor(crVertSplit, resources::cursor("VERTSPLIT"));
    screen::registerCursor(crIndicatorSelect, resources::cursor("INDICATORSELECT"));
    // The box reports back through these two callbacks. While a column is dragged, MouseMove and
    // MouseUp only pass it the pointer in screen coordinates.
    dragBox_ = std::make_unique<TColumnDragBox>(this);
    dragBox_->BoxMoved = [this](TColumnDragBox*, QPoint p) { BoxMoved(p); };
    dragBox_->BoxDropped = [this](TColumnDragBox*, QPoint p) { BoxDropped(p); };
    // The first arrow points down onto the header, the second up at it.
    for (auto& a : arrows_) a = std::make_unique<TDragArrow>(this);
    arrows_[0]->SetKind(2);
    arrows_[1]->SetKind(1);
}

// A hint still showing is taken down with the grid it belongs to.
TGxCustomGrid::~TGxCustomGrid() { hideHint(); }

// ---- geometry queries ----

int TGxCustomGrid::AreaAt(int x, int y) {
    auto inside = [&](int area) {
        TRect r = AreaRect(area);
        return x >= r.left && x < r.right - 1 + 1 && y >= r.top && y < r.bottom;
    };
    // In the slide style everything that is not header counts as body, so the footer, input line
    // and indicator are not told apart there.
    if (GridStyle() == gsSlides)
        return (Options() & goHeader) && y < HeaderSize() ? gaHeader : gaBody;
    // The first area that holds the point wins, and an area whose option is off is not tried. A
    // point in none of them is reported as gaColumn, which the mouse handlers' switches treat in
    // their default branch.
    if ((Options() & goHeader) && inside(gaHeader)) return gaHeader;
    if ((Options() & goInput) && inside(gaInput)) return gaInput;
    if (inside(gaBody)) return gaBody;
    if ((Options() & goFooter) && inside(gaFooter)) return gaFooter;
    if ((Options() & goIndicator) && inside(gaIndicator)) return gaIndicator;
    return gaColumn;
}

// Columns are tried in display order, not index order, and both edges count. A column at 40 that
// is 60 wide takes x from 40 to 100; if its neighbour starts at 100, that pixel still belongs to
// the left one. Returns null beyond the last column.
TGxCustomColumn* TGxCustomGrid::ColumnAtX(int x) {
    for (int p = 0; p < Columns().ColumnCount(); ++p) {
        TGxCustomColumn* c = Columns().ColumnAtPosition(p);
        if (!c->Visible()) continue;
        int l = c->DisplayLeft();
        if (l <= x && x <= l + c->Width()) return c;
    }
    return nullptr;
}

// x only has to lie between 0 and the body's right edge, so the indicator strip finds rows too.
// The result is -1 outside the body or below the last row.
int TGxCustomGrid::RowAtY(int x, int y) {
    TRect body = BodyRect();
    if (x < 0 || x >= body.right || y < body.top || y >= body.bottom) return -1;
    const auto& lw = GridLineWidths();
    int t = body.top;
    // Counting starts at the top row in view and passes over hidden rows. With a body top of 20,
    // rows 18 high and a single line pixel at the bottom, the first row takes y 20 to 38 and the
    // next starts at 39.
    for (int r = TopRow; r < GetRowCount(); ++r) {
        if (!GetRowVisible(r)) continue;
        if (y <= t + GetRowHeight(r) + lw.top) return r;
        t += GetRowHeight(r) + lw.top + lw.bottom;
    }
    return -1;
}

// Column and row are looked up separately in the report style, so one may be -1 while the other is
// valid. Callers must check both, as IsCellValid does, before using the cell.
TPoint TGxCustomGrid::CellAtPoint(int x, int y) {
    if (GridStyle() == gsSlides) {
        int row = -1;
        for (int r = TopRow; r < GetRowCount(); ++r) {
            if (!GetRowVisible(r)) continue;
            TRect s = GetSlideRect(r);
            if (y >= s.top && y < s.bottom) {
                row = r;
                break;
            }
        }
        int col = -1;
        // Columns are searched only within a slide that was hit. The loop does not stop at a
        // match, so where cell rectangles overlap the highest column index is taken.
        if (row >= 0)
            for (int c = 0; c < Columns().ColumnCount(); ++c)
                if (Columns().ColumnAt(c)->Visible() && GetCellRect(c, row).contains(x, y)) col = c;
        return {col, row};
    }
    TGxCustomColumn* c = ColumnAtX(x);
    return {c ? c->GetIndex() : -1, RowAtY(x, y)};
}

// Finds the column whose right edge is close enough to be gripped for sizing, or null. Hidden and
// fixed-size columns have no grip.
TGxCustomColumn* TGxCustomGrid::BorderColumnAt(int x) {
    const int fixedRight = IndicatorWidth() + Columns().FixedWidth();
    for (int p = 0; p < Columns().ColumnCount(); ++p) {
        TGxCustomColumn* c = Columns().ColumnAtPosition(p);
        if (!c->Visible() || (c->Options() & coFixedSize)) continue;
        // A scrolled column's edge may lie beneath the fixed columns. It must not be gripped
        // there, so positions left of the fixed part's right side are refused to it.
        if (c->Position() >= FixedCols() && x <= fixedRight) continue;
        int r = c->DisplayLeft() + c->Width();
        // The grip reaches three pixels to the left and two to the right: an edge at 100 answers
        // to x from 97 to 102.
        if (r - 3 <= x && x <= r + 2) return c;
    }
    return nullptr;
}

// Row borders can be gripped only over the indicator strip. Returns the row above the border, or
// -1.
int TGxCustomGrid::RowBorderAt(int x, int y) {
    TRect body = BodyRect();
    if (x > kIndicatorWidth || y < body.top) return -1;
    int b = body.top;
    for (int r = TopRow; r < GetRowCount(); ++r) {
        if (!GetRowVisible(r)) continue;
        b += GetRowHeight(r) + GridLineWidths().gap;
        // b is the bottom of row r with its line gap added. For b = 100 the grip is y 98 to 100.
        if (b - 3 < y && y < b + 1) return r;
    }
    return -1;
}

// ---- hints ----

void TGxCustomGrid::showHint(int kind, const QString& text, TPoint at) {
    // The state is recorded before the early returns below, so the handlers can go by hintKind_
    // even when no window is shown. The kinds are 0 none, 1 footer, 2 header, 3 text that does not
    // fit and 4 a cell's own hint.
    hintKind_ = kind;
    hintText_ = text;
    hintPos_ = at;
    // A cell's hint is at most 250 pixels wide; the others as wide as the
    // grid's client area.
    hint_ = MeasureHint(kind == 4 ? kCellHintWidth : ClientWidth(), text);
    if (testkit::active()) return;
    QWidget* w = window();
    if (!w || !w->isActiveWindow()) return;
    ShowHintAt(mapToGlobal(ClientToControl(QPoint(at.x, at.y))), hint_, this);
}

void TGxCustomGrid::hideHint() {
    // Kind 0 means there is nothing to take down, so the mouse handlers can call this on every
    // move at little cost.
    if (hintKind_ == 0) return;
    hintKind_ = 0;
    hintText_.clear();
    hint_ = {};
    if (!testkit::active()) HideHint();
}

// ---- keys ----

void TGxCustomGrid::keyPressEvent(QKeyEvent* e) {
    // The key is passed on by reference. Whoever sets it to 0 uses it up, and then its character
    // is not delivered by KeyPress either.
    int key = e->key();
    KeyDown(key, e->modifiers());
    QString text = e->text();
    if (!text.isEmpty() && key != 0) {
        QChar ch = text[0];
        KeyPress(ch);
    }
    // The event is accepted even when the grid had no use for the key, so it does not travel on to
    // the parent widget.
    e->accept();
}

void TGxCustomGrid::keyReleaseEvent(QKeyEvent* e) {
    int key = e->key();
    KeyUp(key, e->modifiers());
    e->accept();
}

void TGxCustomGrid::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    // The base class goes first and may clear the key; HandleKey sees only what is left. KeyPress
    // follows the same order with the character.
    TGxCustomGridControl::KeyDown(key, shift);
    if (key != 0) HandleKey(key, shift);
}

void TGxCustomGrid::KeyPress(QChar& key) {
    TGxCustomGridControl::KeyPress(key);
    if (!key.isNull()) HandleChar(key);
}

void TGxCustomGrid::WMScroll(TGxScrollBarKind kind, int code) {
    // Scrolling ends an edit: the editor would be left over another cell.
    if (kind == skHorizontal || IsEditing()) EndEditing();
    // The rows may have changed since the range was set.
    if (kind == skVertical) UpdateVertScrollBar();
    TGxCustomGridControl::WMScroll(kind, code);
}

void TGxCustomGrid::HandleKey(int& key, Qt::KeyboardModifiers shift) {
    if (Options() & goDisableKeys) return;
    // With an editor open, arrows, Home and End are left alone here because they move within the
    // text. Tab and the page keys still act on the grid.
    const bool editing = EditState & (kEditingCell | kEditingInput);
    if (editing && (key == Qt::Key_End || key == Qt::Key_Home || key == Qt::Key_Left ||
                    key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down))
        return;
    switch (key) {
    case Qt::Key_Tab: MoveRight(true); break;
    case Qt::Key_Backtab: MoveLeft(); break;
    // The first press goes to the top row in view, and only from there does the next one turn a
    // page. With TopRow 20 and row 25 selected, the selection goes to 20, then back by n rows.
    case Qt::Key_PageUp: {
        int n = CountFittingRows(false);
        if (SelectedRow > TopRow)
            SetSelectedRow(TopRow);
        else
            pageBy(-n);
        break;
    }
    case Qt::Key_PageDown: {
        int n = CountFittingRows(false);
        // The last row of the page, counted over the shown rows.
        int last = TopRow, seen = 0;
        // Hidden rows take no place on the page, so last can lie further down than TopRow + n - 1.
        // With TopRow 10, n = 3 and row 11 hidden, last becomes 13.
        for (int r = TopRow; r < GetRowCount() && seen < n; ++r)
            if (GetRowVisible(r)) last = r, ++seen;
        // As with PageUp, the selection first goes to the edge of the page. From there it turns a
        // page, or goes to the last row when fewer than n rows remain: row 95 of 100 with n = 10
        // gives 105, so the last row is selected.
        if (SelectedRow < last)
            SetSelectedRow(last);
        else if (SelectedRow + n > GetRowCount())
            SelectLastRow(Qt::NoModifier);
        else
            pageBy(n);
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = key == Qt::Key_Home;
        // With multi-row selection the rows passed over are marked as well. From row 5 of 20, Home
        // marks 0 to 5 and End marks 5 to 19; hidden rows are left out.
        if (IsMultiRowSelect() && IsRowValid(SelectedRow) &&
            SelectedRow != (home ? 0 : GetRowCount() - 1)) {
            int a = home ? 0 : SelectedRow, b = home ? SelectedRow : GetRowCount() - 1;
            for (int r = a; r <= b; ++r)
                if (GetRowVisible(r)) SetRowSelected(r, true);
            // Remembered so that a later mouse release on an empty part of the grid clears the
            // marked range.
            rangeSelecting_ = true;
        }
        // Home and End go either to the first and last row or to the first and last column, as
        // HomeEndBehaviour says. The row move needs a valid selected column.
        if (HomeEndBehaviour == hebTopBottom) {
            if (Columns().IsValidIndex(SelectedColumn)) {
                if (home)
                    SelectFirstRow(shift);
                else
                    SelectLastRow(shift);
            }
        } else if (home) {
            SelectFirstColumn();
        } else {
            SelectLastColumn();
        }
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool left = key == Qt::Key_Left;
        // When whole rows are selected and no single cell is marked, a column move would not be
        // visible, so Left and Right scroll sideways instead. The input line always moves by
        // column.
        if (InputFocused || !(Options() & goSelectFullRow) ||
            (AppearanceOptions() & aoIndicateSelectedCell)) {
            if (left)
                SelectPriorColumn();
            else
                SelectNextColumn();
        } else if (left) {
            HorzScrollBar()->LineUp();
        } else {
            HorzScrollBar()->LineDown();
        }
        break;
    }
    case Qt::Key_Up: SelectPriorRow(shift); break;
    case Qt::Key_Down: SelectNextRow(shift, false); break;
    default: break;
    }
}

// A page move: the selection moves n shown rows and the view a page with
// it. A grid that scrolls to each selected row (AutoScroll) has already
// moved part of the way; the bar adds only the rest, so the selected row
// stays in view.
void TGxCustomGrid::pageBy(int n) {
    // For n = 10, if selecting the row already moved the bar from 20 to 24, only 6 more are added
    // and it ends at 30. The position must be read before MoveSelectionBy for this to work.
    const int before = VertScrollBar()->Position();
    MoveSelectionBy(n);
    VertScrollBar()->MoveBy(n - (VertScrollBar()->Position() - before));
}

// A character is offered in turn to the Enter handling, the column's play object, the editor and
// the incremental search. While an editor is open none of them gets it here.
void TGxCustomGrid::HandleChar(QChar ch) {
    if (EditState & (kEditingCell | kEditingInput)) return;
    if ((Options() & goDisableKeys) || ch == QChar(27)) return;
    const bool enter = ch == QChar('\r') || ch == QChar('\n');
    if (enter && WantReturns) {
        if (!InputFocused) {
            switch (SelectionMoveDirection) {
            case mdUp: SelectPriorRow(Qt::NoModifier); break;
            case mdDown: SelectNextRow(Qt::NoModifier, false); break;
            case mdLeft: SelectPriorColumn(); break;
            case mdRight: SelectNextColumn(); break;
            default: break;
            }
        } else if (InputEnterMode == imAllways) {
            // The editor's text must be applied to the input line before AcceptInput takes the
            // line over as a row.
            ApplyEditing();
            AcceptInput();
        }
    }
    if (!Columns().IsValidIndex(SelectedColumn) || !(InputFocused || IsRowValid(SelectedRow)))
        return;
    TGxCustomColumn* column = Columns().ColumnAt(SelectedColumn);
    // A play object gets the character when the column can be edited or its kind has flag 1. It is
    // not used on the input line or in a read-only grid.
    if (TColumnPlay* play = column->Play();
        play && !ReadOnly && !InputFocused &&
        ((column->Options() & coEditing) || (column->GetKindFlags() & 1))) {
        if (PreparePlay(SelectedColumn, SelectedRow, GetCellRect(SelectedColumn, SelectedRow)))
            play->KeyPress(ch);
    }
    if (enter || ch == QChar('\t')) return;
    if (column->IsKeyAccepted(ch)) {
        // Typing starts editing with the character (when the cell may be
        // edited).
        if (InputFocused)
            EditInputCellWithChar(SelectedColumn, ch);
        else
            EditCellWithChar(SelectedColumn, SelectedRow, ch);
        // Editing may have been refused. Only an editor that really opened uses up the character;
        // otherwise it can still go to the search.
        if (IsEditing()) return;
    }
    // The search is for columns that cannot be edited, where typing has no other meaning.
    if (!InputFocused && !(column->Options() & coEditing)) searchFor(ch);
}

void TGxCustomGrid::searchFor(QChar ch) {
    int searchCol = -1;
    // There is one search column; if several carry the option, the one with the highest index is
    // used.
    for (int c = 0; c < Columns().ColumnCount(); ++c)
        if (Columns().ColumnAt(c)->Options() & coSearchColumn) searchCol = c;
    if (searchCol < 0 || GetRowCount() == 0) return;
    // Switching off and on again starts the interval anew, so the delay counts from the latest
    // character and not from the first.
    searchTimer_->setEnabled(false);
    searchTimer_->setEnabled(true);
    searchText_ += ch;
    auto matches = [&](int r) {
        if (!GetRowVisible(r)) return false;
        QString t;
        GetCellString(searchCol, r, t);
        return t.startsWith(searchText_, Qt::CaseInsensitive);
    };
    int found = -1;
    // The search runs from the row after the selected one to the end, then from the top down to
    // the selected row itself. With row 5 of 10 selected the order is 6 to 9, then 0 to 5.
    for (int r = SelectedRow + 1; r < GetRowCount() && found < 0; ++r)
        if (matches(r)) found = r;
    for (int r = 0; r <= SelectedRow && r < GetRowCount() && found < 0; ++r)
        if (matches(r)) found = r;
    // Without a match the selection stays, and the typed text is kept until the timer clears it.
    if (found < 0) return;
    SetSelectedRow(found);
    if (!IsUpdating()) ScrollToRow(found);
}

// Makes a column's play object ready for one cell. The object belongs to the column and is shared
// by its cells, so this must come before every key or mouse event passed to it. False means that
// OnBeforeEdit refused or the column has no play object, and nothing may be forwarded.
bool TGxCustomGrid::PreparePlay(int col, int row, const TRect& rect) {
    bool accept = true;
    // The handler works on a copy, which counts only when callHandler reports true; with no answer
    // the cell is accepted.
    if (bool a = accept; callHandler(OnBeforeEdit, col, row, a)) accept = a;
    if (!accept) return false;
    TGxCustomColumn* column = Columns().ColumnAt(col);
    TColumnPlay* play = column->Play();
    if (!play) return false;
    play->ColumnIndex = col;
    play->RowIndex = row;
    play->Grid = this;
    play->Rect = rect;
    FillPlayInfo(*play);
    play->ValueChanged = [this](TColumnPlay& p) { PlayValueChanged(p); };
    play->Toggle = [this](TColumnPlay& p) { PlayToggle(p); };
    return true;
}

// ---- mouse ----

void TGxCustomGrid::drawSizingLines() { InvalidateAll(); }

void TGxCustomGrid::Paint(Canvas& c, const TRect& clip) {
    TGxCustomGridControl::Paint(c, clip);
    // Sizing feedback: inverted lines where the column's edges will be, or
    // where the row's bottom will be.
    const int ch = ClientHeight(), cw = ClientWidth();
    // During sizing only these lines move; the column keeps its width until MouseUp sets it.
    if (columnSizing_ && sizingColumn_) {
        int left = sizingColumn_->DisplayLeft() - (sizingColumn_->GetIndex() == 0 ? 0 : 1);
        // The line lies on the last pixel of the future width: a column at 40, 60 wide and dragged
        // by 15, gets it at 114.
        int right = sizingColumn_->DisplayLeft() + sizingColumn_->Width() + sizeDelta_ - 1;
        InvertRect(c, {left, 0, left + 1, ch});
        InvertRect(c, {right, 0, right + 1, ch});
    }
    if (sizingRow_ >= 0) InvertRect(c, {0, sizingRowY_, cw, sizingRowY_ + 1});
    if (rowDragging_ && dropRow_ >= 0) drawDropIndicator(c, dropRow_);
}

bool TGxCustomGrid::focusNextPrevChild(bool next) {
    // Returning false makes Qt deliver Tab as an ordinary key press, and HandleKey then moves
    // between cells. With no cell to move to, Tab leaves the grid as usual.
    if (WantTabs && Columns().VisibleCount() > 0 && (GetRowCount() > 0 || InputFocused))
        return false;
    return TGxCustomGridControl::focusNextPrevChild(next);
}

void TGxCustomGrid::changeEvent(QEvent* e) {
    // The program lost the user: no press, drag or pressed header lingers.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        pressedColumn_ = nullptr;
        mouseDownPoint_ = {-1, -1};
        pressedCell_ = {-1, -1};
        HideDropArrows();
        dragBox_->hide();
        if (DownColumn) {
            // DownColumn is cleared before the refresh so that the header is repainted as not
            // pressed. MouseUp keeps the same order.
            TGxCustomColumn* c = DownColumn;
            DownColumn = nullptr;
            RefreshColumn(c, gaHeader);
        }
        setCursor(screen::cursor(screen::crDefault));
        RefreshSelection();
    }
    TGxCustomGridControl::changeEvent(e);
}

void TGxCustomGrid::MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y, bool dbl) {
    TGxScrollControl::MouseDown(b, s, x, y, dbl);
    mouseDownPoint_ = {x, y};
    // Kept for the release: cellRelease acts as a click only if the pointer is still on this cell.
    pressedCell_ = CellAtPoint(x, y);
    if (dbl) {
        // borderColumn_ was set by MouseMove while the pointer was over a column edge. A double
        // click there fits the width if the column's kind has flag 8, and is then not reported as
        // a header double click.
        if (borderColumn_ && (borderColumn_->GetKindFlags() & 8)) {
            BestFitColumn(borderColumn_->GetIndex(), 1, true);
            borderColumn_ = nullptr;
        } else {
            switch (AreaAt(x, y)) {
            case gaBody:
                if (IsCellValid(pressedCell_.x, pressedCell_.y))
                    callHandler(OnCellDblClick, pressedCell_.x, pressedCell_.y);
                break;
            case gaHeader:
                if (TGxCustomColumn* c = ColumnAtX(x)) callHandler(OnHeaderDblClick, c->GetIndex());
                break;
            case gaIndicator:
                if (Options() & goRowResizing) {
                    int r = RowBorderAt(x, y);
                    if (IsRowValid(r)) FitRowHeight(r);
                }
                break;
            default: break;
            }
        }
        // A double click is complete here. Returning now keeps it from also starting a press, a
        // sizing or a selection.
        mouseDownPoint_ = {-1, -1};
        return;
    }
    if (isVisible() && focusPolicy() != Qt::NoFocus) FocusIfOnForm();
    if (Columns().ColumnCount() == 0 || (b != Qt::LeftButton && b != Qt::RightButton)) return;
    leftDown_ = b == Qt::LeftButton;
    // The edge grip is tested before the areas, because the same point also lies in the header and
    // would otherwise press a column.
    if (b == Qt::LeftButton && (Options() & goHeader) && y < HeaderSize()) {
        if (TGxCustomColumn* c = BorderColumnAt(x)) {
            sizingColumn_ = c;
            columnSizing_ = true;
            sizeDelta_ = 0;
            drawSizingLines();
            return;
        }
    }
    switch (AreaAt(x, y)) {
    case gaBody: cellPress(b, s, x, y); break;
    case gaHeader:
        if (b != Qt::LeftButton) break;
        pressedColumn_ = ColumnAtX(x);
        // Only a clickable column stays recorded as pressed. Since dragging and sorting both start
        // from pressedColumn_, they too depend on coCanClick.
        if (pressedColumn_ && (pressedColumn_->Options() & coCanClick)) {
            headerPressed_ = true;
            DownColumn = pressedColumn_;
            RefreshColumn(pressedColumn_, gaHeader);
        } else {
            pressedColumn_ = nullptr;
        }
        break;
    case gaIndicator:
        if ((Options() & goRowResizing) && RowBorderAt(x, y) >= 0) {
            sizingRow_ = RowBorderAt(x, y);
            sizingRowY_ = y;
            drawSizingLines();
        } else {
            // The pointer is in the strip, so only y matters; the strip's width is passed as an x
            // that lies beside it.
            int r = RowAtY(IndicatorWidth(), y);
            if (r >= 0) SetSelectedRow(r);
        }
        break;
    case gaInput: break;
    default:
        // A press outside cells, header, indicator and input line closes the editor, but only if
        // its value could be applied. A refused value keeps it open.
        if (TryApplyEditing()) EndEditing();
    }
}

void TGxCustomGrid::cellPress(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    if (EditState & kEditingCell) {
        // If the value is refused, the press ends here: the editor stays open and the selection
        // does not move.
        if (!TryApplyEditing()) return;
        EndEditing();
    } else if (EditState & kEditingInput) {
        // A typed entry of the input line becomes a row.
        if (!TryApplyEditing()) return;
        AcceptInput();
        EndEditing();
    }
    if (GridStyle() == gsReport) LeaveInputLine();
    // Must be noted before SelectCell below changes the selection. cellRelease uses it to tell a
    // second click on a cell from the first.
    clickedSelected_ = pressedCell_.x == SelectedColumn && pressedCell_.y == SelectedRow;
    bool left = b == Qt::LeftButton;
    int row = pressedCell_.y, col = pressedCell_.x;
    // A press on a row of a multi-row selection that starts a drag (the
    // grid drags by itself, or the press's handler began one) leaves the
    // selection as it is until the drag ends.
    deferredSelect_ =
        IsMultiRowSelect() && IsRowValid(row) && GetRowSelected(row) && drag::source() == this;
    if (deferredSelect_) left = false;
    if (!IsRowValid(row)) return;
    // A press beside the columns but on a row still selects that row, with the column that was
    // selected before.
    if (!IsCellValid(col, row)) col = SelectedColumn;
    // Arms row moving: MouseMove considers a row drag only while dragRow_ is valid and the left
    // button is down.
    dragRow_ = row;
    TGxCustomColumn* column = Columns().ColumnAt(col);
    TRect cell = GetCellRect(col, row);
    if (TColumnPlay* play = column->Play();
        play && ((column->Options() & coEditing) || (column->GetKindFlags() & 1)) && !ReadOnly &&
        PreparePlay(col, row, cell))
        play->MouseDown(b, s, x - cell.left, y - cell.top);
    SelectCell(col, row, left, s);
    // A row cut off at the bottom of the body is brought fully into view.
    if (cell.bottom > BodyRect().bottom) {
        if (GridStyle() == gsSlides)
            VertScrollBar()->LineDown();
        else
            ScrollToRow(row);
    }
}

void TGxCustomGrid::dragEnded(QWidget* target) {
    // Only a press that cellPress deferred is settled here. If the drag found a target, the
    // selection remains as it was.
    if (!deferredSelect_) return;
    deferredSelect_ = false;
    // Cancelled: the selected cell is selected as a plain click selects it.
    if (!target) SelectCell(SelectedColumn, SelectedRow, true, Qt::NoModifier);
}

// The modes are tried in a fixed order: column drag, row drag, column sizing, row sizing. Each
// returns while it is active, so hints, hot headers and cursors change only on a free move.
void TGxCustomGrid::MouseMove(Qt::KeyboardModifiers s, int x, int y) {
    TGxScrollControl::MouseMove(s, x, y);
    if (Rolling() || Columns().ColumnCount() == 0) return;
    // The dragged header follows the pointer wherever it goes.
    if (columnDragging_) {
        dragBox_->PointerMoved(toScreen(x, y));
        return;
    }
    if (rowDragging_ || (leftDown_ && dragRow_ >= 0 && (Options() & goRowMoving))) {
        // rowDragMove decides whether the drag has really begun. Until then the move goes on as an
        // ordinary one.
        rowDragMove(x, y);
        if (rowDragging_) return;
    }
    if (columnSizing_ && sizingColumn_) {
        int right = sizingColumn_->DisplayLeft() + sizingColumn_->Width();
        // The change in width is limited so that MinWidth remains. With the right edge at 100,
        // width 60 and MinWidth 20, x = 130 gives +30, while x = 30 gives -40 and not -70.
        sizeDelta_ = std::max(x - right, sizingColumn_->MinWidth - sizingColumn_->Width());
        drawSizingLines();
        return;
    }
    if (sizingRow_ >= 0 && (Options() & goRowResizing)) {
        // For a row whose top is at 50 the line cannot go above 58, so the height set on release
        // is at least 8.
        sizingRowY_ = std::max(y, GetRowTop(sizingRow_) + kMinSizedRow);
        drawSizingLines();
        return;
    }
    const int area = AreaAt(x, y);
    // Outside the cells a text-fit or cell hint goes.
    if (area != gaBody && (hintKind_ == 3 || hintKind_ == 4)) hideHint();
    if (area == gaHeader) {
        // Also remembered for a double click, which MouseDown uses to fit the column.
        borderColumn_ = BorderColumnAt(x);
        setCursor(screen::cursor(borderColumn_ ? crHorzSplit : screen::crDefault));
        bool dragging = pressedColumn_ && leftDown_ &&
                        !(pressedColumn_->Options() & coDisableMoving) &&
                        !(Options() & goDisableColumnMoving);
        if (!dragging) {
            TGxCustomColumn* c = ColumnAtX(x);
            TGxCustomColumn* oldHot = HotColumn;
            HotColumn = c;
            if (c && !c->Header().Hint.isEmpty()) {
                // The hint is shown once on entering a header, not again for each pixel moved
                // within it.
                if (c != headerHintColumn_) {
                    headerHintColumn_ = c;
                    showHint(2, c->Header().Hint, {c->DisplayLeft(), HeaderSize() + 2});
                }
            } else {
                headerHintColumn_ = nullptr;
                if (hintKind_ == 2) hideHint();
            }
            // The headers are repainted only when the style has flag 1 and the hot column changed;
            // both the old and the new one are refreshed.
            if ((CurrentDisplay().GetStyleFlags() & 1) && oldHot != HotColumn) {
                RefreshColumn(oldHot, gaHeader);
                RefreshColumn(HotColumn, gaHeader);
            }
        } else if (PointMovedBeyond({x, y}, mouseDownPoint_, kDragThreshold)) {
            startColumnDrag(x, y);
        }
        return;
    }
    // From here on the pointer is off the header, so its hint and hot column are withdrawn before
    // the other areas are handled.
    if (hintKind_ == 2) hideHint();
    headerHintColumn_ = nullptr;
    if (HotColumn) {
        TGxCustomColumn* old = HotColumn;
        HotColumn = nullptr;
        RefreshColumn(old, gaHeader);
    }
    switch (area) {
    case gaFooter: {
        TGxCustomColumn* c = ColumnAtX(x);
        if (c && !c->Footer().Hint.isEmpty()) {
            if (c != hintColumn_) {
                hintColumn_ = c;
                showHint(1, c->Footer().Hint, {c->DisplayLeft(), ClientHeight() + 2});
            }
        } else {
            hideHint();
            hintColumn_ = nullptr;
        }
        break;
    }
    case gaBody: moveOverCells(s, x, y); break;
    case gaIndicator:
        if ((Options() & goRowResizing) && RowBorderAt(x, y) >= 0)
            setCursor(screen::cursor(crVertSplit));
        else if (RowAtY(0, y) >= 0)
            setCursor(screen::cursor(crIndicatorSelect));
        else
            setCursor(screen::cursor(screen::crDefault));
        break;
    default: hideHint(); setCursor(screen::cursor(screen::crDefault));
    }
}

void TGxCustomGrid::moveOverCells(Qt::KeyboardModifiers s, int x, int y) {
    TPoint cell = CellAtPoint(x, y);
    // The play object and the cursor follow every move, but the hint is worked out only when the
    // pointer enters another cell.
    const bool same = cell == hoverCell_;
    hoverCell_ = cell;
    if (IsCellValid(cell.x, cell.y)) {
        TGxCustomColumn* column = Columns().ColumnAt(cell.x);
        TRect r = GetCellRect(cell.x, cell.y);
        if (column->Play() && !ReadOnly && PreparePlay(cell.x, cell.y, r))
            column->Play()->MouseMove(s, x - r.left, y - r.top);
    }
    if (!IsCellValid(cell.x, cell.y)) {
        if (hintKind_ == 3 || hintKind_ == 4) hideHint();
        return;
    }
    // A hint would lie over the open editor of this cell.
    if ((EditState & kEditingCell) && cell.x == EditCol && cell.y == EditRow) {
        hideHint();
        return;
    }
    TGxCustomColumn* column = Columns().ColumnAt(cell.x);
    setCursor(screen::cursor(column->Cursor()));
    if (same) return;
    TRect r = GetCellRect(cell.x, cell.y);
    if (column->Options() & coShowTextFitHint) {
        QString text;
        GetDrawText(cell.x, cell.y, text);
        // Measuring text needs a canvas, and none is at hand outside painting. A one-pixel image
        // is enough, since nothing is drawn on it.
        QImage img(1, 1, QImage::Format_RGB32);
        Canvas c(&img);
        c.font = column->Font();
        TColumnDisplay& d = column->Display();
        d.canvas = &c;
        d.Rect = r;
        d.Text = text;
        int w = d.GetTextWidth();
        // The canvas is local to this block, so the column's display must not keep a pointer to
        // it.
        d.canvas = nullptr;
        // Five pixels are allowed for margins: in a column 100 wide, text of 95 still fits and
        // text of 96 brings up the hint.
        if (w + 5 > column->Width()) {
            QString hint;
            GetFitHintText(cell.x, cell.y, hint);
            // The handler can replace the hint's text; an empty text suppresses it.
            if (QString h = hint; callHandler(OnApplyCell, cell.x, cell.y, h)) hint = h;
            if (hint.isEmpty())
                hideHint();
            else
                showHint(3, hint, {r.left, r.top});
            // Text that does not fit takes precedence, so the cell's own hint is not asked for.
            return;
        }
    }
    if (hintKind_ == 3) hideHint();
    QString hint;
    GetCellHint(cell.x, cell.y, hint);
    if (hint.isEmpty())
        hideHint();
    else
        showHint(4, hint, {r.left + column->Width(), r.top - 20});
}

void TGxCustomGrid::MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    TGxScrollControl::MouseUp(b, s, x, y);
    if (columnDragging_) {
        // The drag box has the release: it drops the column.
        dragBox_->PointerReleased(b, toScreen(x, y));
        // The button counts as released only if the box has ended the drag.
        if (!columnDragging_) leftDown_ = false;
        return;
    }
    // The header branch below needs the pressed column, so it is copied before the press is
    // cleared.
    TGxCustomColumn* pressed = pressedColumn_;
    pressedColumn_ = nullptr;
    TPoint down = mouseDownPoint_;
    mouseDownPoint_ = {-1, -1};
    // The drop is carried out before dragRow_ is reset on the next line.
    if (rowDragging_) rowDragEnd(x, y);
    dragRow_ = -1;
    headerPressed_ = false;
    leftDown_ = false;
    if (columnSizing_) {
        TGxCustomColumn* c = sizingColumn_;
        // The sizing state is cleared before the width is set, so a repaint caused by SetWidth no
        // longer draws the lines.
        columnSizing_ = false;
        sizingColumn_ = nullptr;
        borderColumn_ = nullptr;
        if (c) c->SetWidth(c->Width() + sizeDelta_);
        drawSizingLines();
        return;
    }
    if (sizingRow_ >= 0) {
        int r = sizingRow_;
        sizingRow_ = -1;
        // The height is the distance from the row's top to the line: a top at 50 and a line at 90
        // give 40.
        SetRowHeight(r, sizingRowY_ - GetRowTop(r));
        drawSizingLines();
        return;
    }
    if (DownColumn) {
        TGxCustomColumn* c = DownColumn;
        DownColumn = nullptr;
        callHandler(OnHeaderClick, c->GetIndex());
        RefreshColumn(c, gaHeader);
    }
    if (b != Qt::LeftButton) {
        EndEditing();
        return;
    }
    (void)down;
    switch (AreaAt(x, y)) {
    case gaBody: cellRelease(b, s, x, y); break;
    case gaFooter:
        if (TGxCustomColumn* c = ColumnAtX(x)) callHandler(OnFooterClick, c->GetIndex());
        break;
    case gaHeader:
        // Sorting needs press and release on the same header; sliding off to another column before
        // letting go sorts nothing.
        if (TGxCustomColumn* c = ColumnAtX(x); c && c == pressed && (c->Options() & coCanSort)) {
            // A sorted column turns round; another becomes the sorted one.
            if (c->Sorted())
                c->SetSortKind(c->SortKind() == skAscending ? skDescending : skAscending);
            else
                c->SetSorted(true);
        }
        break;
    case gaInput:
        // The input line opens its editor on release; the press does nothing there.
        if (TGxCustomColumn* c = ColumnAtX(x)) EditInputCell(c->GetIndex(), QString());
        break;
    case gaIndicator: break;
    default:
        // A release on the empty part of the grid drops the range that Home or End marked.
        if (rangeSelecting_) {
            ClearSelection();
            rangeSelecting_ = false;
        }
    }
}

void TGxCustomGrid::cellRelease(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    TPoint cell = CellAtPoint(x, y);
    const bool onPressed = cell == pressedCell_;
    // The click is reported before any editor opens. Only the row is checked, so the column can be
    // -1 here.
    if (onPressed && IsRowValid(cell.y)) callHandler(OnCellClick, cell.x, cell.y);
    if (!Columns().IsValidIndex(cell.x)) return;
    if (rangeSelecting_ && cell.y < 0) {
        ClearSelection();
        return;
    }
    if (!onPressed || !IsCellValid(cell.x, cell.y)) return;
    TGxCustomColumn* column = Columns().ColumnAt(cell.x);
    TRect r = GetCellRect(cell.x, cell.y);
    if (TColumnPlay* play = column->Play();
        play && ((column->Options() & coEditing) || (column->GetKindFlags() & 1)) && !ReadOnly &&
        PreparePlay(cell.x, cell.y, r))
        play->MouseUp(b, s, x - r.left, y - r.top);
    int indent = 0;
    // The column may indent its text by the row's level. A click within the indent selects the
    // cell but does not open the editor.
    column->AdjustEditIndent(GetRowLevel(cell.y), indent);
    TRect edit{r.left + indent, r.top, r.right, r.bottom};
    // With goSecondClickEdit the first click only selects; editing starts when the cell was
    // already the selected one at the press. Without the option a single click is enough.
    if (edit.contains(x, y) && !((Options() & goSecondClickEdit) && !clickedSelected_) &&
        (column->GetEditAbilities() & 1) && !ReadOnly)
        EditCell(cell.x, cell.y, QString());
}

bool TGxCustomGrid::DoMouseWheel(bool down, Qt::KeyboardModifiers shift) {
    if (!TGxScrollControl::DoMouseWheel(down, shift)) return false;
    // The wheel is used up but does not scroll, since the open editor would be left over another
    // cell.
    if (EditState & kEditingCell) return true;
    TGxScrollBar* v = VertScrollBar();
    TGxScrollBar* h = HorzScrollBar();
    const bool page = shift & Qt::ControlModifier;
    const bool vRange = v->Max() > 0;
    const bool hRange = h->Max() > h->PageSize();
    if (down) {
        // Wheel down goes to the vertical bar until its end. The horizontal bar takes over only in
        // the report style, when it has a range and no vertical bar is visible.
        if (vRange && !v->IsAtEnd()) {
            if (page)
                v->PageDown();
            else
                v->LineDown();
        } else if (GridStyle() == gsReport && hRange && !v->Visible()) {
            if (page)
                h->PageDown();
            else
                h->LineDown();
        }
    } else if (!vRange) {
        // Wheel up moves sideways only when there is no vertical range at all. The Ctrl key turns
        // line steps into pages on either bar.
        if (GridStyle() == gsReport && hRange) {
            if (page)
                h->PageUp();
            else
                h->LineUp();
        }
    } else if (page) {
        v->PageUp();
    } else {
        v->LineUp();
    }
    return true;
}

void TGxCustomGrid::focusInEvent(QFocusEvent* e) {
    TGxCustomGridControl::focusInEvent(e);
    // An empty grid has no row to show as selected, so the focus goes to the input line if there
    // is one.
    if (GetRowCount() > 0)
        RefreshSelection();
    else if (Options() & goInput)
        SetInputFocused(true);
    InvalidateArea(gaBody);
}

void TGxCustomGrid::focusOutEvent(QFocusEvent* e) {
    hideHint();
    // Losing the focus abandons a sizing or drag in progress: the flags are cleared without the
    // new width or position being applied.
    columnSizing_ = headerPressed_ = columnDragging_ = rowDragging_ = false;
    TGxCustomGridControl::focusOutEvent(e);
    RefreshSelection();
    InvalidateArea(gaBody);
    if (HotColumn) {
        HotColumn = nullptr;
        if (Options() & goHeader) InvalidateArea(gaHeader);
    }
    // The indicator's place must be invalidated while dropRow_ still names it; the next line
    // resets it.
    if (dropRow_ >= 0) invalidateDropIndicator(dropRow_);
    dragRow_ = sizingRow_ = dropRow_ = -1;
    sizingColumn_ = pressedColumn_ = DownColumn = nullptr;
    if (dragBox_->isVisible()) dragBox_->hide();
    HideDropArrows();
    screen::setCursor(screen::crDefault);
}

void TGxCustomGrid::ClientSizeChanged() {
    // The size is first taken when the window is made (its first size
    // event): the bars' ranges and automatic widths are set up then.
    if (sizing_ || !testAttribute(Qt::WA_WState_Created)) return;
    sizing_ = true;
    const int cw = ClientWidth(), ch = ClientHeight();
    // Height and width are handled apart, each against its last value, so a change in one does not
    // rebuild the other's bar.
    if (ch != lastHeight_) {
        if (GridStyle() == gsSlides)
            InvalidateAll();
        else {
            if (Options() & goFooter) InvalidateArea(gaFooter);
            InvalidateArea(gaBody);
        }
        lastHeight_ = ch;
        UpdateVertScrollBar();
    }
    if (cw != lastWidth_) {
        InvalidateAll();
        lastWidth_ = cw;
        UpdateHorzScrollBar();
        Columns().DistributeAutoWidths(nullptr, false);
        if (!Caption().isEmpty() && GetVisibleRowCount() == 0) InvalidateArea(gaBody);
    }
    // The cells may have moved, so an open editor would no longer lie over its own.
    EndEditing();
    sizing_ = false;
}

void TGxCustomGrid::leaveEvent(QEvent* e) {
    // The row drag itself goes on when the pointer leaves; only the mark for the drop place is
    // removed.
    if (rowDragging_ && dropRow_ >= 0) {
        invalidateDropIndicator(dropRow_);
        dropRow_ = -1;
    }
    hideHint();
    if (HotColumn) {
        TGxCustomColumn* old = HotColumn;
        HotColumn = nullptr;
        RefreshColumn(old, gaHeader);
    }
    // Forgetting the cell makes a return to it count as entering, so its hint can appear again.
    hoverCell_ = {-1, -1};
    TGxCustomGridControl::leaveEvent(e);
}

void TGxCustomGrid::enterEvent(QEnterEvent* e) { TGxCustomGridControl::enterEvent(e); }

}  // namespace vz
