// Column and row dragging of the grid's input side. A header pressed and
// moved more than 3 pixels becomes a drag: a copy of the header follows the
// pointer, two red arrows show where the column will land, and dropping it
// on the header band moves it there (below the band it may hide it). A row
// pressed and moved more than 5 pixels (with goRowMoving) is dragged: a red
// line with an arrow at each end shows where it will land.
#include "controls/canvas/draw.h"
#include "controls/grid/column_drag.h"
#include "controls/grid/grid_control.h"
#include "platform/app.h"
#include "platform/handler.h"
#include "platform/testing.h"

namespace vz {

namespace {
constexpr int kRowDragThreshold = 5;  // pixels before a row press becomes a drag
constexpr int kArrowAbove = 12;       // the down arrow's top above the header
constexpr int kArrowHalf = 4;         // the arrows' tip from their left edge
}  // namespace

QPoint TGxCustomGrid::toScreen(int x, int y) const {
    return mapToGlobal(ClientToControl(QPoint(x, y)));
}

QPoint TGxCustomGrid::toClient(QPoint screen) const {
    return ControlToClient(mapFromGlobal(screen));
}

// ---- columns ----

void TGxCustomGrid::startColumnDrag(int x, int y) {
    TGxCustomColumn* c = pressedColumn_;
    if (!c) return;
    columnDragging_ = true;
    QPoint at = toScreen(c->ColumnLeft, 0);
    dragBox_->setGeometry(at.x(), at.y(), fromViewLength(c->Width()), fromViewLength(HeaderSize()));
    dragBox_->Start(c, toScreen(x, y));
}

int TGxCustomGrid::DropPositionAt(TGxCustomColumn* column, int x) {
    const int p = column->Position();
    const int fixedEnd = IndicatorWidth() + Columns().FixedWidth();
    TGxCustomColumn* previous = nullptr;
    for (int pos = 0; pos < Columns().ColumnCount(); ++pos) {
        TGxCustomColumn* c = Columns().ColumnAtPosition(pos);
        if (!c->Visible() && c != column) continue;
        const int left = c->DisplayLeft(), right = left + c->Width();
        if (left <= x && x <= right) {
            int result = p;
            if (c != column) {
                if (x > right - c->Width() / 2)
                    result = c->Position() + (p >= c->Position() ? 1 : 0);
                else if (c->Position() >= p)
                    result = previous ? previous->Position() : c->Position();
                else
                    result = c->Position();
            }
            // A column half hidden under the fixed ones takes no drop.
            if (result >= FixedCols() && left < fixedEnd) result = p;
            return result;
        }
        previous = c;
    }
    return p;
}

bool TGxCustomGrid::columnDropAllowed(int from, int to) const {
    // With the fixed columns locked, columns stay on their side of them.
    return !(Options() & goLockFixedCols) || (to >= FixedCols() && from >= FixedCols());
}

void TGxCustomGrid::BoxMoved(QPoint screen) {
    TGxCustomColumn* column = dragBox_->Column();
    if (!column) return;
    const QPoint p = toClient(screen);
    const TRect band{0, 0, std::min(AreaRect(gaHeader).right, ClientWidth()), BodyRect().top};
    if (band.contains(p.x(), p.y())) {
        const int from = column->Position(), to = DropPositionAt(column, p.x());
        if (columnDropAllowed(from, to)) {
            if (Columns().ColumnAtPosition(to)->Visible()) ShowDropArrows(from, to);
            screen::setCursor(screen::crDefault);
            return;
        }
    }
    HideDropArrows();
    screen::setCursor(crColumnNoDrag);
}

void TGxCustomGrid::BoxDropped(QPoint screen) {
    screen::setCursor(screen::crDefault);
    TGxCustomColumn* column = dragBox_->Column();
    if (column) {
        const QPoint p = toClient(screen);
        const TRect band{0, 0, std::min(AreaRect(gaHeader).right, ClientWidth()), BodyRect().top};
        if (band.contains(p.x(), p.y())) {
            const int from = column->Position(), to = DropPositionAt(column, p.x());
            if (columnDropAllowed(from, to)) Columns().MoveColumn(from, to);
        } else if (Options() & goCanHideColumn) {
            // Dropped off the header: the column is put away.
            column->SetVisible(false);
        }
        RefreshColumn(column, gaColumn);
    }
    pressedColumn_ = nullptr;
    mouseDownPoint_ = {-1, -1};
    DownColumn = nullptr;
    HideDropArrows();
    columnDragging_ = false;
}

void TGxCustomGrid::ShowDropArrows(int from, int to) {
    if (from == to) {
        HideDropArrows();
        return;
    }
    TGxCustomColumn* t = Columns().ColumnAtPosition(to);
    TGxCustomColumn* m = Columns().ColumnAtPosition(from);
    // Moving right, the column lands after the target; moving left, before it.
    const bool after =
        (m->Visible() && from < to && t->HeaderPlace() > 1) || (!m->Visible() && from < to);
    const int x = after ? t->ColumnLeft + t->Width() : t->ColumnLeft;
    QPoint s = toScreen(x, 0);
    if (t->Position() >= FixedCols()) s.rx() -= HorzPos();
    arrows_[0]->move(s.x() - kArrowHalf, s.y() - kArrowAbove);
    arrows_[1]->move(s.x() - kArrowHalf, s.y() + HeaderSize() - 1);
    for (auto& a : arrows_) {
        a->show();
        if (!testkit::active()) a->raise();
    }
}

void TGxCustomGrid::HideDropArrows() {
    for (auto& a : arrows_)
        if (a->isVisible()) a->hide();
}

// ---- rows ----

int TGxCustomGrid::DropRowAt(int, int y) {
    const TRect body = BodyRect();
    if (y < body.top) return -1;
    const int gap = GridLineWidths().gap;
    int top = body.top;
    for (int r = TopRow; r < GetRowCount(); ++r) {
        if (!GetRowVisible(r)) continue;
        if (top > body.bottom) break;
        const int h = GridStyle() == gsSlides ? SlideSize() : GetRowHeight(r);
        if (top < y && y <= top + h + gap) return y > top + h / 2 ? r + 1 : r;
        top += h + gap;
    }
    return -1;
}

void TGxCustomGrid::rowDragMove(int x, int y) {
    if (!rowDragging_) {
        if (!PointMovedBeyond({x, y}, mouseDownPoint_, kRowDragThreshold)) return;
        rowDragging_ = true;
        dropRow_ = -1;
        setCursor(screen::cursor(screen::crDrag));
    }
    const int target = DropRowAt(x, y);
    if (target == dropRow_) return;
    if (dropRow_ >= 0) invalidateDropIndicator(dropRow_);
    // At the edges of the view the rows roll on under the pointer.
    if (target >= 0 && target == TopRow)
        VertScrollBar()->LineUp();
    else if (target >= 0 && target == TopRow + CountFittingRows(false))
        VertScrollBar()->LineDown();
    dropRow_ = target;
    if (dropRow_ >= 0) invalidateDropIndicator(dropRow_);
}

void TGxCustomGrid::rowDragEnd(int x, int y) {
    int target = DropRowAt(x, y);
    if (dropRow_ >= 0) invalidateDropIndicator(dropRow_);
    dropRow_ = -1;
    const int from = dragRow_;
    rowDragging_ = false;
    dragRow_ = -1;
    setCursor(screen::cursor(screen::crDefault));
    if (target < 0) return;
    // Dropped before row `target`: below its own place the row lands one
    // higher, as it leaves its place first.
    if (from < target) --target;
    if (CanMoveRow(from, target) && from != -1) {
        MoveRow(from, target);
        callHandler(OnAfterRowMove, from, target);
        SetSelectedRow(target);
    }
}

int TGxCustomGrid::dropIndicatorY(int row) {
    const int y = GetRowTop(row);
    return row == TopRow ? y : y - 1;
}

void TGxCustomGrid::invalidateDropIndicator(int row) {
    const int y0 = dropIndicatorY(row), right = GetRowRect(row).right;
    InvalidateRectangle({0, y0 - 5, 7, y0 + 6});
    InvalidateRectangle({right - 7, y0 - 5, right + 1, y0 + 6});
    InvalidateRectangle({7, y0, right, y0 + 1});
}

void TGxCustomGrid::drawDropIndicator(Canvas& c, int row) {
    const int y0 = dropIndicatorY(row), r = GetRowRect(row).right;
    c.pen = {clRed, 1, PenStyle::Solid};
    c.brush = {clRed, BrushStyle::Solid};
    c.polygon(
        QPolygon({QPoint(0, y0 - 2), QPoint(2, y0 - 2), QPoint(2, y0 - 5), QPoint(7, y0),
                  QPoint(2, y0 + 5), QPoint(2, y0 + 2), QPoint(0, y0 + 2), QPoint(0, y0 - 2)}));
    c.polygon(QPolygon({QPoint(r - 1, y0 - 2), QPoint(r - 3, y0 - 2), QPoint(r - 3, y0 - 5),
                        QPoint(r - 8, y0), QPoint(r - 3, y0 + 5), QPoint(r - 3, y0 + 2),
                        QPoint(r - 1, y0 + 2), QPoint(r - 1, y0 - 2)}));
    DrawLine(c, 8, y0, r - 8, y0, clRed);
}

}  // namespace vz
