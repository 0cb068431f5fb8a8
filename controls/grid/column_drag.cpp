/*
 * Runs the two drag windows. Start stores the column and shows the box, after which the pointer's
 * moves and release are passed on as screen points through the two callbacks. The paint event and
 * Render both draw through DrawColumnDragBox, so window and image look alike. The arrow is a plain
 * red fill that its window mask cuts to shape.
 */
#include "controls/grid/column_drag.h"

#include <QPainter>
#include <QRegion>

#include "controls/canvas/draw.h"
#include "controls/grid/columns.h"
#include "controls/grid/grid_control.h"

namespace vz {

namespace {
constexpr int kBelowPointer = 4;  // the box's bottom this far below the pointer
}  // namespace

void DrawColumnDragBox(Canvas& c, TStyleDisplay& display, TGxCustomColumn* column, const TRect& r) {
    display.canvas = &c;
    display.ShowSortArrow = false;
    display.DrawHeader(column, r);
    // The canvas is a local of the caller, so the display must not keep its address after this
    // call.
    display.canvas = nullptr;
    DrawPolyline(c, {{0, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, -1}}, clBlack);
}

TColumnDragBox::TColumnDragBox(TGxCustomGridControl* grid)
    : TGxFlyoutControl(grid), grid_(grid), display_(std::make_unique<TDefaultStyleDisplay>(grid)) {
    hide();
}

TColumnDragBox::~TColumnDragBox() = default;

void TColumnDragBox::Start(TGxCustomColumn* column, QPoint pointer) {
    display_->ShowSortArrow = false;
    font = grid_->GridFont();
    column_ = column;
    grab_ = mapFromGlobal(pointer);
    show();
    update();
}

void TColumnDragBox::PointerMoved(QPoint screen) {
    if (BoxMoved) BoxMoved(this, screen);
    // A box 100 by 20 with the pointer at (300, 200) goes to (250, 184).
    move(screen.x() - width() / 2, screen.y() - height() + kBelowPointer);
}

void TColumnDragBox::PointerReleased(Qt::MouseButton b, QPoint screen) {
    if (b != Qt::LeftButton) return;
    // Hidden before the report, so the drop handler already finds the box gone.
    hide();
    if (BoxDropped) BoxDropped(this, screen);
}

QImage TColumnDragBox::Render() {
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    Canvas c(&img);
    c.font = font;
    if (column_) DrawColumnDragBox(c, *display_, column_, {0, 0, width(), height()});
    return img;
}

void TColumnDragBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Canvas c(&p);
    c.font = font;
    if (column_) DrawColumnDragBox(c, *display_, column_, {0, 0, width(), height()});
}

TDragArrow::TDragArrow(QWidget* parent) : TGxFlyoutControl(parent) {
    resize(kSize, kSize);
    hide();
}

QPolygon TDragArrow::Outline(int kind) {
    if (kind == 1)
        return QPolygon({QPoint(-1, 5), QPoint(4, -1), QPoint(9, 5), QPoint(6, 5), QPoint(6, 9),
                         QPoint(3, 9), QPoint(3, 4), QPoint(0, 5)});
    return QPolygon({QPoint(5, 0), QPoint(3, 0), QPoint(3, 4), QPoint(0, 4), QPoint(4, 9),
                     QPoint(9, 4), QPoint(6, 4), QPoint(6, 0)});
}

void TDragArrow::SetKind(int kind) {
    kind_ = kind;
    // Until the first SetKind there is no mask, and the fill would show as a square.
    setMask(QRegion(Outline(kind), Qt::WindingFill));
    update();
}

void TDragArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(clRed));
}

}  // namespace vz
