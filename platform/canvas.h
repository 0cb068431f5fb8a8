// A GDI-like canvas over QPainter: pen, brush and font, the shapes, text out
// and measured text, pictures, clipping. Rectangles are QRect (x, y, width,
// height); a shape given by (x1, y1, x2, y2) excludes its right and bottom
// edges, as on the desktop framework.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <memory>

#include "platform/color.h"

namespace vz {

class Graphic;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
enum class BrushStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    FDiagonal,
    BDiagonal,
    Cross,
    DiagCross
};

struct CanvasPen {
    TColor color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};
struct CanvasBrush {
    TColor color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};
struct CanvasFont {
    QFont font;
    TColor color = clWindowText;
    int escapement = 0;  // tenths of a degree, counter-clockwise
};

// Text drawing flags (the values of the desktop's DrawText).
enum DrawTextFlags : unsigned {
    DT_LEFT = 0x0,
    DT_TOP = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_EXTERNALLEADING = 0x200,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_PATH_ELLIPSIS = 0x4000,
    DT_END_ELLIPSIS = 0x8000,
    DT_WORD_ELLIPSIS = 0x40000,
};

class Canvas {
public:
    // Draws through a painter someone else owns (a control's paint event).
    explicit Canvas(QPainter* p);
    // Draws on an image (a bitmap's canvas); the canvas owns its painter.
    explicit Canvas(QImage* img);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
    QPainter& painter() { return *p_; }

    void moveTo(int x, int y) { pos_ = QPoint(x, y); }
    void lineTo(int x, int y);
    QPoint penPos() const { return pos_; }
    void rectangle(int x1, int y1, int x2, int y2);
    void roundRect(int x1, int y1, int x2, int y2, int w, int h);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const QPolygon& pts);
    void polyline(const QPolygon& pts);
    void fillRect(const QRect& r);   // brush only
    void frameRect(const QRect& r);  // one-pixel frame in the brush colour
    void textOut(int x, int y, const QString& s);
    // Clipped to the rectangle; the text starts at (x, y).
    void textRect(const QRect& r, int x, int y, const QString& s);
    int textWidth(const QString& s) const;
    int textHeight(const QString& s) const;
    QSize textExtent(const QString& s) const;
    // DrawText: returns the height of the text; with DT_CALCRECT it only
    // measures and sets r's width and height.
    int drawText(const QString& s, QRect& r, unsigned flags);
    void draw(int x, int y, const Graphic& g);
    void stretchDraw(const QRect& r, const Graphic& g);
    void drawImage(int x, int y, const QImage& img) { p_->drawImage(x, y, img); }
    // Copies a rectangle of an image into a rectangle of this canvas.
    void copyRect(const QRect& dest, const QImage& src, const QRect& srcRect);
    // Pixels (on image canvases; a painter canvas reads nothing: clNone).
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor c);
    // Clipping: the rectangle or region replaces the clip; reset removes it.
    void clipRect(const QRect& r);
    void clipRegion(const QPainterPath& region);
    void intersectClip(const QRect& r);
    void resetClip();

private:
    QPen qpen() const;
    QBrush qbrush() const;
    QFont qfont() const;
    std::unique_ptr<QPainter> own_;
    QPainter* p_;
    QImage* img_ = nullptr;
    QPoint pos_;
};

// Removes the '&' marks of a caption ("&&" stands for one '&').
QString stripPrefix(const QString& s);

}  // namespace vz
