// Rectangle arithmetic of the controls' drawing: integer rectangles as left,
// top, right, bottom (right and bottom excluded, as the desktop's), placing a
// box in a rectangle, touching tests. Plain C++: layout code and its tests
// use it without a display.
#pragma once

namespace vz {

struct TPoint {
    int x = 0, y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // The centre point as the platform computes it (halves rounded down).
    TPoint center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool operator==(const TRect&) const = default;
};

inline TRect inflated(TRect r, int dx, int dy) {
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

// value / max x 100.
inline double Percent(double max, double value) { return value / max * 100.0; }

// False when a lies entirely left, right, above or below b; shared edges count
// as touching.
inline bool RectsTouch(const TRect& a, const TRect& b) {
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

// Top-left corner of a w x h box placed in rect: horizontal 0 left, 1 right,
// 2 centre; vertical 0 top, 1 bottom, 2 centre; margin from the near edges.
inline TPoint AlignBox(int w, int h, int vertical, int horizontal, const TRect& rect, int margin) {
    TPoint c = rect.center();
    TPoint p;
    p.x = horizontal == 0   ? rect.left + margin
          : horizontal == 1 ? rect.right - w - margin
                            : c.x - w / 2;
    p.y = vertical == 0   ? rect.top + margin
          : vertical == 1 ? rect.bottom - h - margin
                          : c.y - h / 2;
    return p;
}

inline TRect ResizeRect(const TRect& r, int dLeft, int dTop, int dRight, int dBottom) {
    return {r.left + dLeft, r.top + dTop, r.right + dRight, r.bottom + dBottom};
}

// True when p lies outside the square of half-side tolerance around q (a
// press that became a drag).
inline bool PointMovedBeyond(TPoint p, TPoint q, int tolerance) {
    int dx = p.x - q.x, dy = p.y - q.y;
    return dx > tolerance || -dx > tolerance || dy > tolerance || -dy > tolerance;
}

}  // namespace vz
