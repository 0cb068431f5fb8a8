/*
 * Draws lines, frames, gradients, text, hints and pictures through the canvas's Qt painter. Most
 * shapes come down to solid fills of whole pixels, so their edges do not depend on pen rules.
 * Functions that change the painter's mode, transform or layout direction save it first and
 * restore it after, so the next drawing call is not affected. Hints take two steps: MeasureHint
 * breaks and sizes the text, then ShowHintAt shows those lines.
 */
#include "controls/canvas/draw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <cmath>

#include "controls/canvas/blend.h"
#include "platform/graphics.h"

namespace vz {

void DrawLine(Canvas& c, int x1, int y1, int x2, int y2, TColor color) {
    QPainter& p = c.painter();
    QColor q = toQColor(color);
    // The end point is left out: [x1, x2) going right, (x2, x1] going left.
    if (y1 == y2) {
        if (x2 == x1) return;
        // From x 10 to 5 this gives a = 6, b = 11: pixels 6 to 10, with the start drawn and the
        // end left out.
        int a = x2 > x1 ? x1 : x2 + 1, b = x2 > x1 ? x2 : x1 + 1;
        p.fillRect(QRect(a, y1, b - a, 1), q);
        return;
    }
    if (x1 == x2) {
        int a = y2 > y1 ? y1 : y2 + 1, b = y2 > y1 ? y2 : y1 + 1;
        p.fillRect(QRect(x1, a, 1, b - a), q);
        return;
    }
    // A slanted line: every pixel of the Bresenham walk but the last.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    int x = x1, y = y1;
    // Both tests use the error taken before either update, so one step can move diagonally. From
    // (0, 0) to (3, 1) it paints (0, 0), (1, 0) and (2, 1).
    while (!(x == x2 && y == y2)) {
        p.fillRect(QRect(x, y, 1, 1), q);
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
}

void DrawPolyline(Canvas& c, std::initializer_list<TPoint> pts, TColor color) {
    // Each segment omits its end point, which the next segment paints as its start. To close a
    // figure, repeat the first point at the end; a single point draws nothing.
    const TPoint* prev = nullptr;
    for (const TPoint& p : pts) {
        if (prev) DrawLine(c, prev->x, prev->y, p.x, p.y, color);
        prev = &p;
    }
}

void FillRect(Canvas& c, const TRect& r, TColor color) {
    if (r.empty()) return;
    c.painter().fillRect(qrect(r), toQColor(color));
}

void SetPixel(Canvas& c, int x, int y, TColor color) {
    c.painter().fillRect(QRect(x, y, 1, 1), toQColor(color));
}

void FrameRect(Canvas& c, const TRect& r, TColor color) {
    if (r.empty()) return;
    FillRect(c, {r.left, r.top, r.right, r.top + 1}, color);
    FillRect(c, {r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillRect(c, {r.left, r.top, r.left + 1, r.bottom}, color);
    FillRect(c, {r.right - 1, r.top, r.right, r.bottom}, color);
}

void Frame3D(Canvas& c, const TRect& r, TColor topLeft, TColor bottomRight) {
    if (r.empty()) return;
    // The top and left strips stop one pixel short, so the top-right and bottom-left corners take
    // the bottomRight colour.
    FillRect(c, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillRect(c, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillRect(c, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillRect(c, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void InvertRect(Canvas& c, const TRect& r) {
    if (r.empty()) return;
    QPainter& p = c.painter();
    p.save();
    // This raster operation ignores the fill colour and flips what is already there; a second call
    // on the same rectangle restores the pixels.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(qrect(r), Qt::black);
    p.restore();
}

void DrawRaisedPanel(Canvas& c, const TRect& r, bool dark) {
    // The fill leaves out the outer ring, which the frame then paints.
    FillRect(c, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, clBtnFace);
    Frame3D(c, r, clBtnHighlight, dark ? clWindowFrame : clBtnShadow);
}

void DrawFocusRect(Canvas& c, const TRect& r) {
    if (r.empty()) return;
    QPainter& p = c.painter();
    p.save();
    // XOR with white inverts a pixel, so drawing the same rectangle again removes the dots.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor w(255, 255, 255);
    // Walk the outline once, inverting every other pixel.
    int i = 0;
    auto dot = [&](int x, int y) {
        if ((i++ & 1) == 0) p.fillRect(QRect(x, y, 1, 1), w);
    };
    for (int x = r.left; x < r.right; ++x) dot(x, r.top);
    for (int y = r.top + 1; y < r.bottom; ++y) dot(r.right - 1, y);
    for (int x = r.right - 2; x >= r.left; --x) dot(x, r.bottom - 1);
    for (int y = r.bottom - 2; y > r.top; --y) dot(r.left, y);
    p.restore();
}

void DrawFocusFrame(Canvas& c, const TRect& r, bool solid) {
    if (solid)
        FrameRect(c, r, clHighlight);
    else
        DrawFocusRect(c, r);
}

void DrawHorizontalGradient(Canvas& c, const TRect& r, TColor from, TColor to) {
    int w = r.width();
    if (r.empty()) return;
    // Four columns take the fractions 0, 0.25, 0.5 and 0.75, so a channel going from 0 to 100
    // reads 0, 25, 50, 75.
    for (int i = 0; i < w; ++i)
        FillRect(c, {r.left + i, r.top, r.left + i + 1, r.bottom},
                 MixColors(from, to, double(i) / w));
}

void DrawVerticalGradient(Canvas& c, const TRect& r, TColor from, TColor to) {
    int h = r.height();
    if (r.empty()) return;
    for (int i = 0; i < h; ++i)
        FillRect(c, {r.left, r.top + i, r.right, r.top + i + 1},
                 MixColors(from, to, double(i) / h));
}

void DrawTextAligned(Canvas& c, const TRect& r, bool rightToLeft, const QString& text,
                     int alignment) {
    unsigned flags =
        DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DT_EXTERNALLEADING;
    // Any alignment other than 1 or 2 falls back to left.
    flags |= alignment == 1 ? DT_RIGHT : alignment == 2 ? DT_CENTER : DT_LEFT;
    QRect q = qrect(r);
    c.painter().save();
    if (rightToLeft) c.painter().setLayoutDirection(Qt::RightToLeft);
    c.drawText(text, q, flags);
    c.painter().restore();
}

void DrawTextWrapped(Canvas& c, const TRect& r, bool rightToLeft, const QString& text, bool wrap,
                     int vertical, int horizontal) {
    unsigned flags = DT_NOPREFIX;
    flags |= horizontal == 1 ? DT_RIGHT : horizontal == 2 ? DT_CENTER : DT_LEFT;
    QRect q = qrect(r);
    if (wrap) {
        flags |= DT_WORDBREAK;
        // Measured on a copy, because DT_CALCRECT writes the text's extent into the rectangle it
        // is given.
        QRect m = q;
        c.drawText(text, m, flags | DT_CALCRECT);
        // The desktop's vertical flags work only for single lines, so a wrapped block is placed by
        // moving its top. QRect's bottom() is inclusive, hence the + 1. For r from 10 to 50 and
        // text 12 high, bottom gives top 38 and centre gives 10 + 14 = 24. A block taller than r
        // starts above it.
        if (vertical == 1)
            q.setTop(q.bottom() + 1 - m.height());
        else if (vertical == 2)
            q.setTop(q.top() + int(std::nearbyint((r.bottom - (m.y() + m.height())) / 2.0)));
    } else {
        flags |= DT_SINGLELINE;
        flags |= vertical == 1 ? DT_BOTTOM : vertical == 2 ? DT_VCENTER : DT_TOP;
    }
    c.painter().save();
    if (rightToLeft) c.painter().setLayoutDirection(Qt::RightToLeft);
    c.drawText(text, q, flags);
    c.painter().restore();
}

void DrawVerticalText(Canvas& c, const TRect& r, const QString& text) {
    QPainter& p = c.painter();
    p.save();
    // The origin must move to r's bottom-left corner before the turn; afterwards x runs up the
    // screen and y to the right, so the text is centred across r's width.
    p.translate(r.left, r.bottom);
    p.rotate(-90);
    // In the turned frame the rectangle runs from the bottom of r upwards.
    QRect q(0, 0, r.height(), r.width());
    // The text goes straight to the painter here, so the canvas's font and colour have to be set
    // by hand.
    p.setFont(c.font.font);
    p.setPen(toQColor(c.font.color));
    drawWithWeight(p, [&](QPointF o) {
        p.drawText(QRectF(q).translated(o), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text);
    });
    p.restore();
}

QSize WideTextExtent(const Canvas& c, const QString& text) { return c.textExtent(text); }

int WideTextWidthWrapped(Canvas& c, const QString& text) {
    // An empty rectangle will do: without DT_WORDBREAK its width does not limit the lines.
    QRect r(0, 0, 0, 0);
    c.drawText(text, r, DT_CALCRECT | DT_NOPREFIX);
    return r.width();
}

namespace {
// The hint window's margins around its text.
constexpr int kHintMarginX = 6, kHintMarginY = 2;
}  // namespace

HintLayout MeasureHint(int maxWidth, const QString& text) {
    const QFont font = QToolTip::font();
    const QFontMetrics fm(font);
    QStringList out;
    int width = 0;
    // Each paragraph is laid out by itself, so the text's own line breaks survive.
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the next createLine, as it decides where this line
            // ends; the minimum of 1 covers a zero or negative limit.
            line.setLineWidth(std::max(1, maxWidth));
            // Trimming drops the space at the break so that it does not widen the window; leading
            // spaces go as well.
            const QString part = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            width = std::max(width, fm.horizontalAdvance(part));
            out << part;
            any = true;
        }
        layout.endLayout();
        // A paragraph that yields no line still counts as a blank one in the text and the height.
        if (!any) out << QString();
    }
    return {out.join('\n'),
            QSize(width + kHintMarginX, int(out.size()) * fm.height() + kHintMarginY)};
}

void ShowHintAt(QPoint screenPos, const HintLayout& hint, QWidget* owner) {
    QString shown = hint.lines;
    // The hint window reads a text that looks like markup as markup: such a
    // text is handed over escaped, its lines kept.
    if (Qt::mightBeRichText(shown))
        shown = "<p style='white-space:pre'>" + shown.toHtmlEscaped() + "</p>";
    QToolTip::showText(screenPos, shown, owner);
}

// Qt has one tooltip for the whole application, so this hides it whichever control showed it.
void HideHint() { QToolTip::hideText(); }

void DrawAlphaGraphic(Canvas& c, int x, int y, const QImage& img) {
    QPainter& p = c.painter();
    p.save();
    // Source-over weighs each pixel by its alpha; an opaque picture simply replaces what is
    // beneath.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    smoothOnScaledScreen(p);
    p.drawImage(x, y, img);
    p.restore();
}

}  // namespace vz
