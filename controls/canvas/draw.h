// Drawing helpers shared by the grid, the smooth controls and the buttons, on
// the platform's GDI-like canvas: lines that leave out their end point, fills
// and frames of TRect rectangles, raised panels, focus frames, one-line-per-
// pixel gradients, single-line, wrapped and vertical text, text extents,
// pictures blended by their alpha, inverting, clipping.
//
// What is particular to one control stays in that control; this library keeps
// what several draw alike. The look with visual styles switched off is in
// classic.h.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>

#include "controls/canvas/rect.h"
#include "platform/canvas.h"

class QWidget;

namespace vz {

inline QRect qrect(const TRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }
inline TRect trect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

// A one-pixel line from (x1, y1) to (x2, y2), the end point left out, as the
// desktop draws it; horizontal and vertical lines are exact.
void DrawLine(Canvas& c, int x1, int y1, int x2, int y2, TColor color);
// Lines through the points in turn, the last point left out.
void DrawPolyline(Canvas& c, std::initializer_list<TPoint> pts, TColor color);
void FillRect(Canvas& c, const TRect& r, TColor color);
void SetPixel(Canvas& c, int x, int y, TColor color);
// A one-pixel frame inside r.
void FrameRect(Canvas& c, const TRect& r, TColor color);
// A 3-D frame of width 1: topLeft colour on the top and left edges,
// bottomRight on the bottom and right edges.
void Frame3D(Canvas& c, const TRect& r, TColor topLeft, TColor bottomRight);
// Inverts the pixels of r (the desktop's destination invert).
void InvertRect(Canvas& c, const TRect& r);

// r shrunk by 1 filled clBtnFace inside a 3-D frame: clBtnHighlight at the
// top-left, clWindowFrame (dark) or clBtnShadow at the bottom-right.
void DrawRaisedPanel(Canvas& c, const TRect& r, bool dark);
// solid: a clHighlight frame; otherwise the dotted focus rectangle.
void DrawFocusFrame(Canvas& c, const TRect& r, bool solid);
// The dotted focus rectangle: every other pixel of the outline inverted.
void DrawFocusRect(Canvas& c, const TRect& r);

// One line per pixel column (row): MixColors(from, to, offset / size), so the
// first line has `from` and the last one is one step short of `to`.
void DrawHorizontalGradient(Canvas& c, const TRect& r, TColor from, TColor to);
void DrawVerticalGradient(Canvas& c, const TRect& r, TColor from, TColor to);
// One horizontal line per pixel row from c1 at the top towards c2.
inline void DrawGradientBand(Canvas& c, const TRect& r, TColor c1, TColor c2) {
    DrawVerticalGradient(c, r, c1, c2);
}

// Single line, vertically centred, end ellipsis, '&' shown as it is;
// alignment 0 left, 1 right, 2 centre.
void DrawTextAligned(Canvas& c, const TRect& r, bool rightToLeft, const QString& text,
                     int alignment);
inline void DrawTextInRect(Canvas& c, const TRect& r, int alignment, bool rightToLeft,
                           const QString& text) {
    DrawTextAligned(c, r, rightToLeft, text, alignment);
}
// horizontal 1 right, 2 centre, else left; vertical 1 bottom, 2 centre, else
// top. With wrap the text breaks at words and the block is placed as a whole.
void DrawTextWrapped(Canvas& c, const TRect& r, bool rightToLeft, const QString& text, bool wrap,
                     int vertical, int horizontal);
// The text turned 90 degrees (reading upwards), one line at the bottom of r.
void DrawVerticalText(Canvas& c, const TRect& r, const QString& text);

QSize WideTextExtent(const Canvas& c, const QString& text);
inline int WideTextWidth(const Canvas& c, const QString& text) {
    return WideTextExtent(c, text).width();
}
inline int WideTextHeight(const Canvas& c, const QString& text) {
    return WideTextExtent(c, text).height();
}
// The width the platform's text drawing computes for the text, lines broken
// only at line breaks.
int WideTextWidthWrapped(Canvas& c, const QString& text);

// A hint as the hint window shows it: the text broken at word boundaries
// into lines no wider than the limit (a single word wider than that stays
// whole, as do the text's own line breaks), and the window's size: the
// lines' extent in the hint font plus the window's margins.
struct HintLayout {
    QString lines;  // the text with its line breaks
    QSize size;
};
HintLayout MeasureHint(int maxWidth, const QString& text);
// Shows a measured hint with its top-left corner at a screen point, for the
// control `owner`; a text that looks like markup is shown as it is written.
void ShowHintAt(QPoint screenPos, const HintLayout& hint, QWidget* owner);
void HideHint();

// A picture with an alpha channel blended onto the canvas at (x, y); other
// pictures drawn as they are.
void DrawAlphaGraphic(Canvas& c, int x, int y, const QImage& img);

// The canvas clip becomes the rectangle.
inline void ClipToRect(Canvas& c, const TRect& r) { c.clipRect(qrect(r)); }
inline void SelectClipRect(Canvas& c, const TRect& r) { ClipToRect(c, r); }

}  // namespace vz
