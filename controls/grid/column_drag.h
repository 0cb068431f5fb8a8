// The windows of column dragging: TColumnDragBox, a floating copy of the
// dragged column's header that follows the pointer, and TDragArrow, one of
// the two small red arrows that show where the column will land (above and
// below the header band). Both are frameless top-most flyouts. The grid
// (grid_drag.cpp) starts the drag, hands the box the pointer's moves and the
// release, and answers the box's reports.
#pragma once
#include <QPoint>
#include <functional>
#include <memory>

#include "controls/grid/scroll.h"
#include "controls/grid/style_displays.h"

namespace vz {

class TGxCustomColumn;
class TGxCustomGridControl;

// The dragged header: the column's header without its sort arrow, and a
// black line along the bottom and right edges.
void DrawColumnDragBox(Canvas& c, TStyleDisplay& display, TGxCustomColumn* column, const TRect& r);

class TColumnDragBox : public TGxFlyoutControl {
public:
    explicit TColumnDragBox(TGxCustomGridControl* grid);
    ~TColumnDragBox() override;
    TGxCustomGridControl* Grid() const { return grid_; }
    TGxCustomColumn* Column() const { return column_; }
    CanvasFont font;
    // The grid's answers to the box's moves and its drop (screen points).
    std::function<void(TColumnDragBox*, QPoint)> BoxMoved, BoxDropped;
    // Starts following the pointer (at a screen point) with the column.
    void Start(TGxCustomColumn* column, QPoint pointer);
    // The pointer moved: the grid hears of it, then the box centres itself
    // on the pointer with its bottom 4 pixels below it.
    void PointerMoved(QPoint screen);
    // The left button came up: the box hides and the grid hears of the drop.
    void PointerReleased(Qt::MouseButton b, QPoint screen);
    QImage Render();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TGxCustomGridControl* grid_;
    TGxCustomColumn* column_ = nullptr;
    std::unique_ptr<TDefaultStyleDisplay> display_;
    QPoint grab_;
};

// A 9 x 9 red arrow: kind 1 points up (shown below the header), kind 2
// points down (shown above it).
class TDragArrow : public TGxFlyoutControl {
public:
    static constexpr int kSize = 9;
    explicit TDragArrow(QWidget* parent = nullptr);
    int Kind() const { return kind_; }
    void SetKind(int kind);
    // The arrow's outline (the window's shape).
    static QPolygon Outline(int kind);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int kind_ = 0;
};

}  // namespace vz
