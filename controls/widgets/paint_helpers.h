// Drawing helpers the controls of this folder share on top of the platform
// canvas: lines as the desktop draws them (the end point left out) and the
// rounding the controls' colour arithmetic uses.
#pragma once
#include <QPainter>
#include <cmath>

#include "platform/color.h"

namespace vz {

// A one-pixel line from (x1, y1) to (x2, y2) without its end point.
void gdiLine(QPainter& p, int x1, int y1, int x2, int y2, TColor color);
// A polyline of such lines: each segment leaves out its end point, so only
// the last point of the whole line stays undrawn.
void gdiPolyline(QPainter& p, std::initializer_list<QPoint> pts, TColor color);
void setPixelColor(QPainter& p, int x, int y, TColor color);

// Nearest integer, an exact half going to the even neighbour.
inline int roundEven(double v) { return int(std::nearbyint(v)); }

inline int redOf(TColor c) { return int(c & 255); }
inline int greenOf(TColor c) { return int((c >> 8) & 255); }
inline int blueOf(TColor c) { return int((c >> 16) & 255); }

}  // namespace vz
