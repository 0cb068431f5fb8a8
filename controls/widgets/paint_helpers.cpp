/*
 * Draws lines one pixel wide as filled rectangles, without the painter's pen: level and upright
 * lines in one fill, slanting ones pixel by pixel.
 */
#include "controls/widgets/paint_helpers.h"

#include <cstdlib>

namespace vz {

void setPixelColor(QPainter& p, int x, int y, TColor color) {
    p.fillRect(QRect(x, y, 1, 1), toQColor(color));
}

void gdiLine(QPainter& p, int x1, int y1, int x2, int y2, TColor color) {
    QColor c = toQColor(color);
    if (y1 == y2) {
        if (x1 == x2) return;
        // Going left, the end point is the smaller x, so the fill starts one after it: from 5 to 2
        // it covers 3 to 5.
        int from = x1 < x2 ? x1 : x2 + 1, to = x1 < x2 ? x2 - 1 : x1;
        p.fillRect(QRect(from, y1, to - from + 1, 1), c);
        return;
    }
    if (x1 == x2) {
        int from = y1 < y2 ? y1 : y2 + 1, to = y1 < y2 ? y2 - 1 : y1;
        p.fillRect(QRect(x1, from, 1, to - from + 1), c);
        return;
    }
    // Bresenham, stopping before the end point.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    while (x != x2 || y != y2) {
        p.fillRect(QRect(x, y, 1, 1), c);
        int e2 = 2 * err;
        // Both tests read the e2 taken before the step, so one pass can move diagonally.
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
}

void gdiPolyline(QPainter& p, std::initializer_list<QPoint> pts, TColor color) {
    const QPoint* prev = nullptr;
    for (const QPoint& q : pts) {
        if (prev) gdiLine(p, prev->x(), prev->y(), q.x(), q.y(), color);
        prev = &q;
    }
}

}  // namespace vz
