/*
 * Implements a GDI+ style flat drawing interface on top of Qt's QPainter, QImage and QPainterPath.
 * Create functions hand out heap objects through an out parameter, and the caller releases each
 * with its matching delete or dispose call. Setters on pens, brushes and formats only store state;
 * the drawing functions turn it into Qt pens, brushes and flags at the moment of drawing. Shape
 * fills go through fill, strings through prepared and qtFlags, and encoded image streams through
 * load. A graphics made from an image paints straight into that image's pixels, so it must be
 * deleted before the image is.
 */
#include "platform/gdiplus.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "platform/app.h"
#include "platform/codec_pictures.h"
#include "platform/fonts.h"
#include "platform/graphics.h"

namespace vz::gdip {

// ---- objects --------------------------------------------------------------

struct GpGraphics {
    // The painter used for drawing. It is either borrowed from the caller, who must keep it alive
    // as long as this object, or the same painter that own holds.
    QPainter* p = nullptr;
    // Set only for a graphics opened on an image. Deleting the graphics then ends this painter; a
    // borrowed one is left running.
    std::unique_ptr<QPainter> own;
    int smoothing = SmoothingModeDefault;
    int textHint = 0;
    // Copies the stored modes to the painter. The drawing functions call it each time because the
    // mode setters never touch the painter, and because the caller can reach the same painter
    // through GdipGetDC and change its hints between two calls.
    void apply() const {
        p->setRenderHint(QPainter::Antialiasing, smoothing == SmoothingModeAntiAlias ||
                                                     smoothing == SmoothingModeHighQuality);
        // Text is antialiased for the hints accepted by GdipSetTextRenderingHint except 1 and 2.
        p->setRenderHint(QPainter::TextAntialiasing, textHint != 1 && textHint != 2);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
};

struct GpPen {
    QColor color;
    float width = 1;
    DashStyle dash = DashStyleSolid;
    // Builds the Qt pen afresh for each stroke, so a dash style set after creation shows from the
    // next drawing call on.
    QPen qpen() const {
        // Qt treats width 0 as a cosmetic pen, one pixel wide under any transform, so zero and
        // negative widths still give a visible hairline.
        QPen q(color, width <= 0 ? 0 : width);
        // Qt's own defaults are a square cap and a bevel join. The flat cap stops a line exactly
        // at its end points, and the miter join keeps the corners of rectangles sharp.
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        switch (dash) {
        case DashStyleDash: q.setStyle(Qt::DashLine); break;
        case DashStyleDot: q.setStyle(Qt::DotLine); break;
        case DashStyleDashDot: q.setStyle(Qt::DashDotLine); break;
        case DashStyleDashDotDot: q.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
        return q;
    }
};

struct GpPath {
    QPainterPath path;
    // Number of points as GDI+ counts them, kept by hand in the GdipAddPath functions because
    // QPainterPath counts its elements differently. It also limits how many surround colours a
    // path gradient made from this path accepts.
    int points = 0;
    // True while the next line or arc must continue the current figure with a joining line rather
    // than start a new one.
    bool figureOpen = false;
};

// One structure for the different brush kinds: kind decides which fields mean anything, and the
// setters refuse a brush of the wrong kind, so fields of another kind keep their defaults.
struct GpBrush {
    enum Kind { Solid, Linear, PathGradient, Hatch, Texture } kind = Solid;
    QColor color;    // solid
    QPointF p1, p2;  // linear
    QColor c1, c2;
    WrapMode wrap = WrapModeTile;
    bool gamma = false;
    QImage pattern;     // hatch and texture
    QPainterPath path;  // path gradient
    // Copied from the path's point count when the brush is made; later additions to that path
    // change neither this nor the outline stored here.
    int points = 0;
    QPointF centre;
    QColor centreColour = Qt::black;
    std::vector<QColor> surround{QColor(Qt::white)};
    // Preset blend, both lists of the same length and filled together. When it holds two or more
    // colours it replaces centreColour and surround.
    std::vector<QColor> blendColours;
    std::vector<float> blendPositions;
};

struct GpRegion {
    QPainterPath path;
};
struct GpFontFamily {
    QString family;
    bool heavy = false;  // a stand-in for a face heavier than bold
};
struct GpFont {
    // Set to a whole pixel size, so its metrics differ slightly from those at emPx.
    QFont font;
    // The em size in pixels before rounding; the side padding of text is a sixth of it.
    float emPx = 0;
    // The height of a line of text: the face's line spacing at the em size
    // itself, as GDI+ measures it. The font is drawn at the whole pixel size
    // nearest the em (8 points are 10.67 pixels, drawn at 11), but a line
    // taken at that rounded size would stand a pixel taller (13 for 12) and
    // every list of lines would grow by it.
    double linePx = 0;
};
// The flags must stay the first member, since GdipCreateStringFormat fills it by position and
// leaves the rest at these defaults.
struct GpStringFormat {
    int flags = 0;
    StringAlignment align = StringAlignmentNear, lineAlign = StringAlignmentNear;
    StringTrimming trimming = StringTrimmingCharacter;
    HotkeyPrefix prefix = HotkeyPrefixNone;
};
struct GpImage {
    QImage img;  // ARGB32 premultiplied, ready to paint and to be painted on
    ImageFormat format = ImageFormatMemoryBMP;
    // What is reported to callers as the pixel format. It describes the source or the format asked
    // for, not the storage, which is the premultiplied form above.
    int pixelFormat = PixelFormat32bppARGB;
};
struct GpImageAttributes {
    bool keyOn = false;
    // Inclusive bounds of the colour key, compared channel by channel in keyed; their alpha bytes
    // are not looked at.
    ARGB low = 0, high = 0;
};

namespace {
// Unpacks alpha from the top byte, then red, green and blue: 0x80FF0000 becomes red 255 with alpha
// 128. QColor takes alpha last, hence the order of the arguments.
QColor qc(ARGB c) {
    return QColor(int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255), int(c >> 24));
}
ARGB argb(const QColor& c) {
    return ARGB(c.alpha()) << 24 | ARGB(c.red()) << 16 | ARGB(c.green()) << 8 | ARGB(c.blue());
}
// Blends all four channels, alpha included, from a at t = 0 to b at t = 1, rounding to the nearest
// step: halfway from 0 to 255 gives 128.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto l = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(l(a.red(), b.red()), l(a.green(), b.green()), l(a.blue(), b.blue()),
                  l(a.alpha(), b.alpha()));
}

// Hatch patterns, 8 x 8, one byte per row (bit 7 = leftmost pixel).
bool hatchBit(int style, int x, int y) {
    static const uint8_t explicitRows[][8] = {
        /*36 ZigZag*/ {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},
        /*37 Wave*/ {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03},
        /*38 DiagonalBrick*/ {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81},
        /*39 HorizontalBrick*/ {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},
        /*40 Weave*/ {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},
        /*41 Plaid*/ {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0},
        /*42 Divot*/ {0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01},
        /*43 DottedGrid*/ {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00},
        /*44 DottedDiamond*/ {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00},
        /*45 Shingle*/ {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01},
        /*46 Trellis*/ {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99},
        /*47 Sphere*/ {0x77, 0x98, 0xF8, 0xF8, 0x77, 0x89, 0x8F, 0x8F},
        /*48 SmallGrid*/ {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
        /*49 SmallCheckerBoard*/ {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},
        /*50 LargeCheckerBoard*/ {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},
        /*51 OutlinedDiamond*/ {0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41, 0x80},
        /*52 SolidDiamond*/ {0x08, 0x1C, 0x3E, 0x7F, 0x3E, 0x1C, 0x08, 0x00},
    };
    static const uint8_t confetti[2][8] = {{0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04},
                                           {0x8C, 0x0D, 0xC0, 0xD8, 0x19, 0x01, 0x30, 0x34}};
    static const int bayer[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    static const int percents[] = {5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};
    // A remainder that is never negative, which x - y needs: for x = 0, y = 3 plain % 4 gives -3,
    // while this gives 1, so diagonals continue unbroken across the cell and its neighbours.
    auto m = [](int v, int n) { return ((v % n) + n) % n; };
    switch (style) {
    case 0: return y == 0;
    case 1: return x == 0;
    case 2: return x == y;
    case 3: return x + y == 7;
    case 4: return x == 0 || y == 0;
    case 5: return x == y || x + y == 7;
    case 18: return m(x - y, 4) == 0;
    case 19: return m(x + y, 4) == 0;
    case 20: return m(x - y, 4) < 2;
    case 21: return m(x + y, 4) < 2;
    case 22: return m(x - y, 8) < 3;
    case 23: return m(x + y, 8) < 3;
    case 24: return m(x, 4) == 0;
    case 25: return m(y, 4) == 0;
    case 26: return m(x, 2) == 0;
    case 27: return m(y, 2) == 0;
    case 28: return m(x, 4) < 2;
    case 29: return m(y, 4) < 2;
    // The y < 4 test keeps the diagonal in the upper half of the cell only, which breaks it into
    // dashes when the cell repeats.
    case 30: return m(x - y, 4) == 0 && y < 4;
    case 31: return m(x + y, 4) == 0 && y < 4;
    // Row 0 is drawn in its left half and row 4 in its right half, giving staggered dashes. The
    // next case does the same with columns.
    case 32: return y % 4 == 0 && (y < 4 ? x < 4 : x >= 4);
    case 33: return x % 4 == 0 && (x < 4 ? y < 4 : y >= 4);
    case 34: return (confetti[0][y] >> (7 - x)) & 1;
    case 35: return (confetti[1][y] >> (7 - x)) & 1;
    default:
        // The matrix holds each value from 0 to 63 once, so comparing with a threshold lights
        // exactly that many pixels, evenly spread. Style 8 takes 20 percent: 20 * 64 / 100 is 12
        // in whole numbers, so 12 of the 64 pixels are set.
        if (style >= 6 && style <= 17) return bayer[y][x] < percents[style - 6] * 64 / 100;
        // The table starts at style 36, so style 38 reads entry 2. Shifting by 7 - x brings the
        // leftmost pixel's bit down to bit 0.
        if (style >= 36 && style <= 52) return (explicitRows[style - 36][y] >> (7 - x)) & 1;
        return (x + y) % 2 == 0;
    }
}

// Makes the Qt brush for a stored one. fill uses it for the kinds other than path gradients, and
// GdipDrawString uses it for every kind.
QBrush qbrush(const GpBrush& b) {
    switch (b.kind) {
    case GpBrush::Solid: return QBrush(b.color);
    case GpBrush::Linear: {
        QLinearGradient g(b.p1, b.p2);
        g.setColorAt(0, b.c1);
        g.setColorAt(1, b.c2);
        // Qt blends linearly between stops, so the curve is approximated by 31 stops between the
        // two ends already set. Between black and white the stop at t = 0.25 comes out as 136,
        // where a plain blend gives 64. Alpha is not a light level and stays linear.
        if (b.gamma) {
            // Gamma correction blends the colours in linear light (gamma
            // 2.2): the middle of black to white is 186, not 128.
            constexpr int kStops = 32;
            constexpr double kGamma = 2.2;
            auto lin = [](int v) { return std::pow(v / 255.0, kGamma); };
            for (int i = 1; i < kStops; ++i) {
                double t = double(i) / kStops;
                auto ch = [&](int a, int c) {
                    return int(
                        std::lround(255.0 * std::pow((1 - t) * lin(a) + t * lin(c), 1 / kGamma)));
                };
                g.setColorAt(
                    t, QColor(ch(b.c1.red(), b.c2.red()), ch(b.c1.green(), b.c2.green()),
                              ch(b.c1.blue(), b.c2.blue()),
                              int(std::lround(b.c1.alpha() + (b.c2.alpha() - b.c1.alpha()) * t))));
            }
        }
        // Beyond its two points the gradient holds its end colours (clamp), starts over (tile) or
        // runs back and forth (the flip modes).
        g.setSpread(b.wrap == WrapModeClamp  ? QGradient::PadSpread
                    : b.wrap == WrapModeTile ? QGradient::RepeatSpread
                                             : QGradient::ReflectSpread);
        return QBrush(g);
    }
    case GpBrush::Hatch:
    case GpBrush::Texture: return QBrush(b.pattern);
    case GpBrush::PathGradient:
        // Reached when text is drawn with a path gradient, since fill paints that kind itself.
        // Text gets the plain boundary colour.
        return QBrush(b.surround.empty() ? QColor(Qt::white) : b.surround.front());
    }
    return QBrush();
}

// Finds the colour of one ring. With blend positions 0, 0.25 and 1, t = 0.5 falls in the second
// segment, a third of the way along it: (0.5 - 0.25) / 0.75.
QColor pathColourAt(const GpBrush& b, double t) {  // t: 0 at the boundary, 1 at the centre
    if (b.blendColours.size() >= 2) {
        const auto& pos = b.blendPositions;
        for (size_t i = 1; i < b.blendColours.size(); ++i)
            if (t <= pos[i] || i + 1 == b.blendColours.size()) {
                double span = pos[i] - pos[i - 1];
                // Two equal neighbouring positions make a hard colour step; taking the second
                // colour there avoids dividing by zero.
                double u = span > 0 ? std::clamp((t - pos[i - 1]) / span, 0.0, 1.0) : 1.0;
                return mix(b.blendColours[i - 1], b.blendColours[i], u);
            }
    }
    QColor edge = b.surround.empty() ? QColor(Qt::white) : b.surround.front();
    return mix(edge, b.centreColour, t);
}

// Fills a shape with a brush; the path gradient paints rings of the brush's
// path shrunk toward its centre point, from the boundary colour inwards.
void fill(GpGraphics* g, const GpBrush& b, const QPainterPath& shape) {
    g->apply();
    if (b.kind != GpBrush::PathGradient) {
        g->p->fillPath(shape, qbrush(b));
        return;
    }
    QRectF box = b.path.boundingRect();
    // One ring for every two pixels of the longer side, so each ring moves in by about one pixel
    // on either side: a 100 x 40 box gets 50 rings. The limits keep tiny shapes smooth and stop
    // large ones from costing more than 128 fills.
    int steps = std::clamp(int(std::max(box.width(), box.height()) / 2), 8, 128);
    g->p->save();
    // The rings follow the brush's own path, which may reach outside the shape being filled, so
    // the shape becomes a clip. It is intersected with the clip in force, and the restore at the
    // end removes it again.
    g->p->setClipPath(shape, Qt::IntersectClip);
    // Goes from the boundary inwards, each smaller ring painted over the larger ones before it.
    // The reverse order would leave only the outermost colour. t stops just short of 1, where the
    // ring would shrink to nothing.
    for (int k = 0; k < steps; ++k) {
        double t = double(k) / steps;
        QTransform tr;
        // Qt applies these steps to a point in reverse order: move the centre to the origin,
        // shrink, move back. The centre point therefore stays fixed while the outline closes in on
        // it.
        tr.translate(b.centre.x(), b.centre.y());
        tr.scale(1 - t, 1 - t);
        tr.translate(-b.centre.x(), -b.centre.y());
        g->p->fillPath(tr.map(b.path), pathColourAt(b, t));
    }
    g->p->restore();
}

QPainterPath rectPath(float x, float y, float w, float h) {
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// Layout of a string as the text functions lay it out: generic padding of a
// sixth of the em on each side.
struct Layout {
    QString text;
    int qflags = 0;
    QRectF area;  // where the glyphs go
    bool origin = false;
};

// Turns the caller's UTF-16 text into the string to lay out: a negative length means the text ends
// at a zero character, and null gives an empty string. Drawing and measuring share it so that both
// see the same characters, apart from trailing spaces.
QString prepared(const char16_t* text, int length, const GpStringFormat* f, bool measuring) {
    if (!text) return QString();
    if (length < 0) {
        length = 0;
        while (text[length]) ++length;
    }
    QString s = QString::fromUtf16(text, length);
    if (f && f->prefix != HotkeyPrefixNone) {
        QString out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == '&') {
                // A doubled ampersand stands for one real ampersand and a single one is dropped:
                // "Save && E&xit" becomes "Save & Exit". The extra ++i skips the second of the
                // pair, which would otherwise be examined again.
                if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
                continue;
            }
            out += s[i];
        }
        s = out;
    }
    // Trailing spaces do not count towards a measured width unless the format asks for them.
    if (measuring && !(f && (f->flags & StringFormatFlagsMeasureTrailingSpaces))) {
        while (!s.isEmpty() && s.back() == ' ') s.chop(1);
    }
    return s;
}

// Translates the format into Qt alignment and wrapping flags; a null format means left, top and
// wrapped. Text placed at a bare point has no width to wrap in, so origin turns wrapping off.
int qtFlags(const GpStringFormat* f, bool origin) {
    int fl = 0;
    StringAlignment a = f ? f->align : StringAlignmentNear,
                    la = f ? f->lineAlign : StringAlignmentNear;
    fl |= a == StringAlignmentCenter ? Qt::AlignHCenter
          : a == StringAlignmentFar  ? Qt::AlignRight
                                     : Qt::AlignLeft;
    fl |= la == StringAlignmentCenter ? Qt::AlignVCenter
          : la == StringAlignmentFar  ? Qt::AlignBottom
                                      : Qt::AlignTop;
    if (!origin && !(f && (f->flags & StringFormatFlagsNoWrap))) fl |= Qt::TextWordWrap;
    return fl;
}
}  // namespace

// ---- graphics -------------------------------------------------------------

Status GdipCreateFromPainter(QPainter* painter, GpGraphics** g) {
    if (!painter || !g) return InvalidParameter;
    auto* gg = new GpGraphics;
    gg->p = painter;
    *g = gg;
    return Ok;
}

// Opens a painter directly on the image's pixels. Qt allows one active painter per image, so a
// second graphics on the same image has to wait until the first is deleted.
Status GdipGetImageGraphicsContext(GpImage* image, GpGraphics** g) {
    if (!image || !g || image->img.isNull()) return InvalidParameter;
    auto* gg = new GpGraphics;
    gg->own = std::make_unique<QPainter>(&image->img);
    gg->p = gg->own.get();
    *g = gg;
    return Ok;
}

Status GdipDeleteGraphics(GpGraphics* g) {
    delete g;
    return Ok;
}

Status GdipGraphicsClear(GpGraphics* g, ARGB color) {
    if (!g) return InvalidParameter;
    g->p->save();
    // Source mode replaces the pixels instead of blending, so clearing with a transparent colour
    // really erases what was there. The save and restore around it bring the previous mode back.
    g->p->setCompositionMode(QPainter::CompositionMode_Source);
    QRect all =
        g->p->device() ? QRect(0, 0, g->p->device()->width(), g->p->device()->height()) : QRect();
    // The fill rectangle is given in logical coordinates, so the device area is mapped back
    // through the inverse transform; otherwise a moved or scaled painter would clear the wrong
    // area. A clip in force still limits the fill.
    g->p->fillRect(g->p->transform().inverted().mapRect(all), qc(color));
    g->p->restore();
    return Ok;
}

// Hands out the very painter this object draws with, so whatever the caller changes on it stays in
// effect for later drawing here. GdipReleaseDC only checks that the same painter comes back.
Status GdipGetDC(GpGraphics* g, QPainter** dc) {
    if (!g || !dc) return InvalidParameter;
    *dc = g->p;
    return Ok;
}

Status GdipReleaseDC(GpGraphics* g, QPainter* dc) {
    return g && dc == g->p ? Ok : InvalidParameter;
}

Status GdipSetTextRenderingHint(GpGraphics* g, int hint) {
    if (!g || hint < 0 || hint > 5) return InvalidParameter;
    g->textHint = hint;
    return Ok;
}

Status GdipSetSmoothingMode(GpGraphics* g, int mode) {
    if (!g || mode < 0 || mode > 5) return InvalidParameter;
    g->smoothing = mode;
    return Ok;
}

Status GdipGetSmoothingMode(GpGraphics* g, int* mode) {
    // The default mode is reported as no smoothing, which is also how apply treats it.
    if (!g || !mode) return InvalidParameter;
    *mode = g->smoothing == SmoothingModeDefault ? SmoothingModeNone : g->smoothing;
    return Ok;
}

Status GdipDrawPath(GpGraphics* g, GpPen* pen, GpPath* path) {
    if (!g || !pen || !path) return InvalidParameter;
    g->apply();
    g->p->strokePath(path->path, pen->qpen());
    return Ok;
}

Status GdipFillPath(GpGraphics* g, GpBrush* brush, GpPath* path) {
    if (!g || !brush || !path) return InvalidParameter;
    fill(g, *brush, path->path);
    return Ok;
}

Status GdipFillRectangle(GpGraphics* g, GpBrush* brush, float x, float y, float w, float h) {
    if (!g || !brush) return InvalidParameter;
    // Negative sizes are refused because Qt would accept the rectangle and fill it on the other
    // side of the corner. Zero is allowed and paints nothing.
    if (w < 0 || h < 0) return InvalidParameter;
    fill(g, *brush, rectPath(x, y, w, h));
    return Ok;
}

Status GdipDrawRectangle(GpGraphics* g, GpPen* pen, float x, float y, float w, float h) {
    if (!g || !pen) return InvalidParameter;
    g->apply();
    g->p->strokePath(rectPath(x, y, w, h), pen->qpen());
    return Ok;
}

Status GdipDrawLine(GpGraphics* g, GpPen* pen, float x1, float y1, float x2, float y2) {
    if (!g || !pen) return InvalidParameter;
    g->apply();
    g->p->setPen(pen->qpen());
    g->p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    return Ok;
}

Status GdipDrawLineI(GpGraphics* g, GpPen* pen, int x1, int y1, int x2, int y2) {
    return GdipDrawLine(g, pen, float(x1), float(y1), float(x2), float(y2));
}

// Draws at a bare point when the layout has neither width nor height, otherwise inside the
// rectangle. Both ways indent the text by a sixth of the em, the same padding GdipMeasureString
// adds, so a measured box leaves room for the text.
Status GdipDrawString(GpGraphics* g, const char16_t* text, int length, GpFont* font,
                      const RectF* layout, GpStringFormat* format, GpBrush* brush) {
    if (!g || !font || !layout || !brush || !text) return InvalidParameter;
    QString s = prepared(text, length, format, false);
    bool origin = layout->width <= 0 && layout->height <= 0;
    float pad = font->emPx / 6;
    g->apply();
    // Font, pen and clip are all changed below; the matching restore keeps them from leaking into
    // later drawing on a painter that may belong to the caller.
    g->p->save();
    g->p->setFont(font->font);
    g->p->setPen(QPen(qbrush(*brush), 1));
    int fl = qtFlags(format, origin);
    if (origin) {
        QFontMetricsF fm(font->font);
        drawWithWeight(*g->p, [&](QPointF o) {
            // Qt's drawText at a point expects the baseline, while the layout gives the top of the
            // line, hence the ascent. o is the offset handed in by drawWithWeight.
            g->p->drawText(o + QPointF(layout->x + pad, layout->y + fm.ascent()), s);
        });
    } else {
        // Padding comes off both sides: a 100 pixel wide layout with a 12 pixel em leaves 96 for
        // the glyphs. The lower bound stops a very narrow layout from giving a negative width.
        QRectF r(layout->x + pad, layout->y, std::max(0.f, layout->width - 2 * pad),
                 layout->height);
        // Qt shortens a single line only, so the ellipsis applies just when wrapping is off. Path
        // trimming cuts the middle and keeps both ends; the other ellipsis modes cut at the right.
        if (format && format->trimming >= StringTrimmingEllipsisCharacter &&
            (format->flags & StringFormatFlagsNoWrap))
            s = QFontMetricsF(font->font)
                    .elidedText(s,
                                format->trimming == StringTrimmingEllipsisPath ? Qt::ElideMiddle
                                                                               : Qt::ElideRight,
                                r.width());
        // The clip is the full layout rectangle without the padding, so glyphs that overhang the
        // text area slightly are not cut off.
        if (!(format && (format->flags & StringFormatFlagsNoClip)) && layout->height > 0)
            g->p->setClipRect(QRectF(layout->x, layout->y, layout->width, layout->height),
                              Qt::IntersectClip);
        if (layout->height <= 0) r.setHeight(1e6);
        drawWithWeight(*g->p, [&](QPointF o) { g->p->drawText(r.translated(o), fl, s); });
    }
    g->p->restore();
    return Ok;
}

// Measures by letting Qt lay out the text at the rounded pixel size, then counting lines and
// multiplying by the exact line height. The result box starts at the layout's own corner and is
// never larger than a layout that sets a width or height.
Status GdipMeasureString(GpGraphics* g, const char16_t* text, int length, GpFont* font,
                         const RectF* layout, GpStringFormat* format, RectF* box,
                         int* codepointsFitted, int* linesFilled) {
    if (!g || !font || !layout || !box || !text) return InvalidParameter;
    QString s = prepared(text, length, format, true);
    // Only the width decides here: without one there is nothing to wrap against, whatever the
    // height.
    bool origin = layout->width <= 0;
    float pad = font->emPx / 6;
    QFontMetricsF fm(font->font);
    // Alignment is taken out because it would only move the box inside the huge measuring
    // rectangle; the size alone is wanted.
    int fl = qtFlags(format, origin) &
             ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom);
    double wrapWidth = origin ? 1e6 : std::max(1.0, double(layout->width) - 2 * pad);
    QRectF b = s.isEmpty() ? QRectF() : fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), fl, s);
    // Height and line spacing both come from the rounded font, so their quotient is the number of
    // lines, and rounding removes small font differences. At least one line is counted for text
    // that is not empty.
    int lines = s.isEmpty() ? 0 : std::max(1, int(std::lround(b.height() / fm.lineSpacing())));
    double w = s.isEmpty() ? 0 : b.width() + 2 * pad;
    // Uses the unrounded line height: three lines of a font with linePx 12 give 36, even where the
    // rounded font spaces them 13 apart.
    double h = lines * font->linePx;
    if (!origin) w = std::min<double>(w, layout->width);
    if (layout->height > 0) h = std::min<double>(h, layout->height);
    *box = RectF{layout->x, layout->y, float(w), float(h)};
    if (codepointsFitted) *codepointsFitted = length < 0 ? int(s.size()) : length;
    if (linesFilled) *linesFilled = lines;
    return Ok;
}

namespace {
// Returns a copy in which the pixels inside the key range are fully transparent. Without an active
// key it returns the source, which costs nothing because QImage shares its data.
QImage keyed(const QImage& src, const GpImageAttributes* a) {
    if (!a || !a->keyOn) return src;
    // The key is given in plain colours, while stored pixels are premultiplied by their alpha.
    // Converting first makes a half-transparent pixel compare by its true colour, and also keeps
    // the stored image unchanged.
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    auto in = [a](int v, int shift) {
        int lo = (a->low >> shift) & 255, hi = (a->high >> shift) & 255;
        return v >= lo && v <= hi;
    };
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // A pixel is removed only when red, green and blue are all within bounds. Zero clears its
        // alpha as well as its colour.
        for (int x = 0; x < out.width(); ++x)
            if (in(qRed(line[x]), 16) && in(qGreen(line[x]), 8) && in(qBlue(line[x]), 0))
                line[x] = 0;
    }
    return out;
}
}  // namespace

Status GdipDrawImageRect(GpGraphics* g, GpImage* image, float x, float y, float w, float h) {
    if (!g || !image) return InvalidParameter;
    g->apply();
    g->p->drawImage(QRectF(x, y, w, h), image->img);
    return Ok;
}

Status GdipDrawImageRectRect(GpGraphics* g, GpImage* image, float dx, float dy, float dw, float dh,
                             float sx, float sy, float sw, float sh, Unit srcUnit,
                             GpImageAttributes* attrs, void*, void*) {
    if (!g || !image) return InvalidParameter;
    // Source coordinates are passed to Qt as image pixels, so other units are turned down rather
    // than misread.
    if (srcUnit != UnitPixel) return NotImplemented;
    g->apply();
    g->p->drawImage(QRectF(dx, dy, dw, dh), keyed(image->img, attrs), QRectF(sx, sy, sw, sh));
    return Ok;
}

Status GdipSetClipRegion(GpGraphics* g, GpRegion* region, CombineMode mode) {
    if (!g || !region) return InvalidParameter;
    QPainterPath cur = g->p->hasClipping() ? g->p->clipPath() : QPainterPath();
    switch (mode) {
    case CombineModeReplace: g->p->setClipPath(region->path, Qt::ReplaceClip); break;
    // With no clip in force, Qt takes an intersection as the region itself.
    case CombineModeIntersect: g->p->setClipPath(region->path, Qt::IntersectClip); break;
    case CombineModeUnion:
        g->p->setClipPath(g->p->hasClipping() ? cur.united(region->path) : cur, Qt::ReplaceClip);
        if (!g->p->hasClipping()) g->p->setClipping(false);
        break;
    case CombineModeXor:
        g->p->setClipPath(cur.subtracted(region->path).united(region->path.subtracted(cur)),
                          Qt::ReplaceClip);
        break;
    case CombineModeExclude: {
        // Without a clip everything is visible, but cur is then an empty path and subtracting from
        // it would hide it all. A square of two million units stands in for the unbounded plane.
        if (!g->p->hasClipping()) {
            QPainterPath all;
            all.addRect(QRectF(-1e6, -1e6, 2e6, 2e6));
            cur = all;
        }
        g->p->setClipPath(cur.subtracted(region->path), Qt::ReplaceClip);
        break;
    }
    }
    return Ok;
}

// Switches off clipping altogether, including a clip the caller had set on a borrowed painter
// before handing it over.
Status GdipResetClip(GpGraphics* g) {
    if (!g) return InvalidParameter;
    g->p->setClipping(false);
    return Ok;
}

// ---- pens and brushes -------------------------------------------------------

Status GdipCreatePen1(ARGB color, float width, Unit, GpPen** pen) {
    if (!pen) return InvalidParameter;
    *pen = new GpPen{qc(color), width};
    return Ok;
}

Status GdipSetPenDashStyle(GpPen* pen, DashStyle style) {
    if (!pen || style < 0 || style > 4) return InvalidParameter;
    pen->dash = style;
    return Ok;
}

Status GdipDeletePen(GpPen* pen) {
    delete pen;
    return Ok;
}

Status GdipCreateSolidFill(ARGB color, GpBrush** brush) {
    if (!brush) return InvalidParameter;
    auto* b = new GpBrush;
    b->color = qc(color);
    *brush = b;
    return Ok;
}

static GpBrush* linear(QPointF p1, QPointF p2, ARGB c1, ARGB c2, WrapMode wrap) {
    auto* b = new GpBrush;
    b->kind = GpBrush::Linear;
    b->p1 = p1;
    b->p2 = p2;
    b->c1 = qc(c1);
    b->c2 = qc(c2);
    b->wrap = wrap;
    return b;
}

Status GdipCreateLineBrushFromRect(const RectF* r, ARGB c1, ARGB c2, LinearGradientMode mode,
                                   WrapMode wrap, GpBrush** brush) {
    if (!r || !brush || r->width == 0 || r->height == 0) return InvalidParameter;
    // Turns the named direction into an angle and leaves the geometry to the angle version.
    // Diagonals are passed as scalable so that they run from corner to corner, whatever the
    // proportions; the comparison relies on the diagonal modes coming last in the enumeration.
    float a = mode == LinearGradientModeVertical           ? 90.f
              : mode == LinearGradientModeForwardDiagonal  ? 45.f
              : mode == LinearGradientModeBackwardDiagonal ? 135.f
                                                           : 0.f;
    return GdipCreateLineBrushFromRectWithAngle(
        r, c1, c2, a, mode >= LinearGradientModeForwardDiagonal, wrap, brush);
}

Status GdipCreateLineBrush(const PointF* p1, const PointF* p2, ARGB c1, ARGB c2, WrapMode wrap,
                           GpBrush** brush) {
    // Equal points give no direction for a gradient. This case and null arguments are reported as
    // OutOfMemory, unlike the InvalidParameter of the rectangle versions.
    if (!p1 || !p2 || !brush || (p1->x == p2->x && p1->y == p2->y)) return OutOfMemory;
    *brush = linear(QPointF(p1->x, p1->y), QPointF(p2->x, p2->y), c1, c2, wrap);
    return Ok;
}

Status GdipCreateLineBrushFromRectWithAngle(const RectF* r, ARGB c1, ARGB c2, float angle,
                                            bool scalable, WrapMode wrap, GpBrush** brush) {
    if (!r || !brush || r->width == 0 || r->height == 0) return InvalidParameter;
    // The gradient runs along the angle (clockwise from the x axis) and spans
    // the rectangle: colour 1 at the first corner the lines reach, colour 2 at
    // the last. A scalable angle is measured in the rectangle's own proportions.
    double rad = angle * M_PI / 180.0;
    double dx = std::cos(rad), dy = std::sin(rad);
    // For a 100 x 50 rectangle at 45 degrees, scaling turns the direction into (0.894, 0.447), and
    // the gradient runs from (0, 0) to (100, 50). Without it the direction stays at a true 45
    // degrees and the line runs from (12.5, -12.5) to (87.5, 62.5).
    if (scalable) {
        dx *= r->width;
        dy *= r->height;
    }
    // A unit direction makes the projections below true distances, so they can be added back to
    // the centre as offsets.
    double len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    QPointF corners[4] = {{r->x, r->y},
                          {r->x + r->width, r->y},
                          {r->x, r->y + r->height},
                          {r->x + r->width, r->y + r->height}};
    double lo = 1e30, hi = -1e30;
    // Projects the four corners on the direction; the smallest and largest values are where the
    // first and last colour lines touch the rectangle.
    for (auto& c : corners) {
        double t = c.x() * dx + c.y() * dy;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    QPointF centre(r->x + r->width / 2, r->y + r->height / 2);
    // lo and hi are measured from the coordinate origin, so the centre's own projection is
    // subtracted to make them offsets from the centre. The gradient line then passes through the
    // middle of the rectangle.
    double tc = centre.x() * dx + centre.y() * dy;
    QPointF dir(dx, dy);
    *brush = linear(centre + dir * (lo - tc), centre + dir * (hi - tc), c1, c2, wrap);
    return Ok;
}

Status GdipSetLineGammaCorrection(GpBrush* brush, bool on) {
    if (!brush || brush->kind != GpBrush::Linear) return InvalidParameter;
    brush->gamma = on;
    return Ok;
}

Status GdipCreateHatchBrush(int style, ARGB fore, ARGB back, GpBrush** brush) {
    if (!brush || style < 0 || style >= HatchStyleTotal) return InvalidParameter;
    auto* b = new GpBrush;
    b->kind = GpBrush::Hatch;
    // The pattern is rendered once here, as one 8 x 8 tile that Qt repeats; both colours keep
    // their alpha.
    b->pattern = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
    QColor f = qc(fore), k = qc(back);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b->pattern.setPixelColor(x, y, hatchBit(style, x, y) ? f : k);
    *brush = b;
    return Ok;
}

Status GdipCreateTexture(GpImage* image, WrapMode wrap, GpBrush** brush) {
    if (!image || !brush || image->img.isNull()) return InvalidParameter;
    auto* b = new GpBrush;
    b->kind = GpBrush::Texture;
    b->wrap = wrap;
    QImage img = image->img;
    if (wrap == WrapModeTileFlipX || wrap == WrapModeTileFlipY || wrap == WrapModeTileFlipXY) {
        // Only the plain Y flip leaves the X direction alone, and the other way round, so each
        // test rules out the single mode that does not flip its axis.
        bool fx = wrap != WrapModeTileFlipY, fy = wrap != WrapModeTileFlipX;
        // A mirrored tiling is made from one larger tile holding the picture and its mirror
        // images: a 16 x 16 picture flipped both ways becomes a 32 x 32 tile. Repeating that tile
        // gives the alternating pattern with no further work when painting.
        QImage big(img.width() * (fx ? 2 : 1), img.height() * (fy ? 2 : 1), img.format());
        QPainter p(&big);
        p.drawImage(0, 0, img);
        if (fx) p.drawImage(img.width(), 0, img.mirrored(true, false));
        if (fy) p.drawImage(0, img.height(), img.mirrored(false, true));
        if (fx && fy) p.drawImage(img.width(), img.height(), img.mirrored(true, true));
        img = big;
    }
    b->pattern = img;
    *brush = b;
    return Ok;
}

// Copies the path into a new brush and puts the centre at the average of its vertices, with curves
// flattened to short lines first. The centre stays changeable through
// GdipSetPathGradientCenterPoint.
Status GdipCreatePathGradientFromPath(GpPath* path, GpBrush** brush) {
    if (!path || !brush || path->points < 2) return OutOfMemory;
    auto* b = new GpBrush;
    b->kind = GpBrush::PathGradient;
    b->path = path->path;
    b->points = path->points;
    b->wrap = WrapModeClamp;
    QPolygonF poly = path->path.toFillPolygon();
    QPointF sum;
    int n = 0;
    for (const QPointF& p : poly) sum += p, ++n;
    // A closed polygon repeats its first point at the end, which would pull the average towards
    // it. For a square with corners at 0 and 10 the four corners give (5, 5), while counting the
    // first one twice would give (4, 4).
    if (poly.size() > 1 && poly.first() == poly.last()) sum -= poly.last(), --n;
    b->centre = n > 0 ? sum / n : path->path.boundingRect().center();
    *brush = b;
    return Ok;
}

Status GdipSetPathGradientCenterColor(GpBrush* b, ARGB color) {
    if (!b || b->kind != GpBrush::PathGradient) return InvalidParameter;
    b->centreColour = qc(color);
    return Ok;
}

Status GdipGetPathGradientPointCount(GpBrush* b, int* count) {
    if (!b || !count || b->kind != GpBrush::PathGradient) return InvalidParameter;
    *count = b->points;
    return Ok;
}

Status GdipSetPathGradientSurroundColorsWithCount(GpBrush* b, const ARGB* colors, int* count) {
    // At least one colour and no more than the path's points are accepted, so callers can use
    // GdipGetPathGradientPointCount to learn the limit.
    if (!b || !colors || !count || b->kind != GpBrush::PathGradient || *count <= 0 ||
        *count > b->points)
        return InvalidParameter;
    b->surround.clear();
    for (int i = 0; i < *count; ++i) b->surround.push_back(qc(colors[i]));
    return Ok;
}

Status GdipSetPathGradientCenterPoint(GpBrush* b, const PointF* p) {
    if (!b || !p || b->kind != GpBrush::PathGradient) return InvalidParameter;
    b->centre = QPointF(p->x, p->y);
    return Ok;
}

Status GdipSetPathGradientCenterPointI(GpBrush* b, const Point* p) {
    // Only the point is checked here, because it is read before the call; the float version checks
    // the brush.
    if (!p) return InvalidParameter;
    PointF f{float(p->x), float(p->y)};
    return GdipSetPathGradientCenterPoint(b, &f);
}

Status GdipSetPathGradientWrapMode(GpBrush* b, WrapMode wrap) {
    if (!b || b->kind != GpBrush::PathGradient) return InvalidParameter;
    b->wrap = wrap;
    return Ok;
}

// Position 0 is the boundary and 1 the centre. The list must start and end exactly there, and
// pathColourAt walks it in order, so the positions in between must not decrease.
Status GdipSetPathGradientPresetBlend(GpBrush* b, const ARGB* colors, const float* positions,
                                      int count) {
    if (!b || !colors || !positions || count < 2 || b->kind != GpBrush::PathGradient)
        return InvalidParameter;
    if (positions[0] != 0.f || positions[count - 1] != 1.f) return InvalidParameter;
    // Both lists are replaced together, since pathColourAt uses one index for the two.
    b->blendColours.clear();
    b->blendPositions.assign(positions, positions + count);
    for (int i = 0; i < count; ++i) b->blendColours.push_back(qc(colors[i]));
    return Ok;
}

Status GdipDeleteBrush(GpBrush* brush) {
    delete brush;
    return Ok;
}

// ---- text -----------------------------------------------------------------

Status GdipCreateStringFormat(int flags, uint16_t, GpStringFormat** format) {
    if (!format) return InvalidParameter;
    *format = new GpStringFormat{flags};
    return Ok;
}

Status GdipSetStringFormatAlign(GpStringFormat* f, StringAlignment a) {
    if (!f || a < 0 || a > 2) return InvalidParameter;
    f->align = a;
    return Ok;
}

Status GdipSetStringFormatLineAlign(GpStringFormat* f, StringAlignment a) {
    if (!f || a < 0 || a > 2) return InvalidParameter;
    f->lineAlign = a;
    return Ok;
}

Status GdipSetStringFormatTrimming(GpStringFormat* f, StringTrimming t) {
    if (!f || t < 0 || t > 5) return InvalidParameter;
    f->trimming = t;
    return Ok;
}

Status GdipSetStringFormatHotkeyPrefix(GpStringFormat* f, HotkeyPrefix p) {
    if (!f || p < 0 || p > 2) return InvalidParameter;
    f->prefix = p;
    return Ok;
}

Status GdipDeleteStringFormat(GpStringFormat* f) {
    delete f;
    return Ok;
}

// Finds an installed family for the name, after passing it through fontFamilyFor. The result is
// set to null first, so the caller never keeps an old pointer when the family is not found.
Status GdipCreateFontFamilyFromName(const char16_t* name, void*, GpFontFamily** family) {
    if (!name || !family) return InvalidParameter;
    *family = nullptr;
    // Must come before the lookup, which sees only the families Qt already knows.
    loadFonts();
    QString n = fontFamilyFor(QString::fromUtf16(name));
    if (!QFontDatabase::families().contains(n, Qt::CaseInsensitive)) return FontFamilyNotFound;
    *family = new GpFontFamily{n, heavyFace(QString::fromUtf16(name))};
    return Ok;
}

Status GdipDeleteFontFamily(GpFontFamily* family) {
    delete family;
    return Ok;
}

Status GdipCreateFont(const GpFontFamily* family, float emSize, int style, Unit unit,
                      GpFont** font) {
    if (!family || !font || emSize <= 0) return InvalidParameter;
    // Sizes become pixels at 96 per inch: 8 points are 8 * 96 / 72 = 10.67 pixels. Units not
    // listed below count as pixels already.
    float px = emSize;  // fixed 96 dpi
    switch (unit) {
    case UnitPoint: px = emSize * 96.f / 72.f; break;
    case UnitInch: px = emSize * 96.f; break;
    case UnitDocument: px = emSize * 96.f / 300.f; break;
    case UnitMillimeter: px = emSize * 96.f / 25.4f; break;
    default: break;
    }
    QFont f(family->family);
    // Qt wants a whole pixel size of at least 1, so 10.67 becomes 11, and a tiny em that rounds to
    // 0 is raised to 1.
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold((style & FontStyleBold) || family->heavy);
    f.setItalic(style & FontStyleItalic);
    f.setUnderline(style & FontStyleUnderline);
    f.setStrikeOut(style & FontStyleStrikeout);
    // Fallback when no raw font is available: the line spacing of the rounded font, scaled back to
    // the exact em size.
    double line = QFontMetricsF(f).lineSpacing() * px / f.pixelSize();
    QRawFont raw = QRawFont::fromFont(f);
    if (raw.isValid()) {
        // A raw font accepts fractional sizes, so its metrics can be read at the exact em.
        raw.setPixelSize(px);
        line = raw.ascent() + raw.descent() + raw.leading();
    }
    *font = new GpFont{f, px, line};
    return Ok;
}

Status GdipDeleteFont(GpFont* font) {
    delete font;
    return Ok;
}

// ---- paths and regions ------------------------------------------------------

Status GdipCreatePath(FillMode mode, GpPath** path) {
    if (!path) return InvalidParameter;
    auto* p = new GpPath;
    p->path.setFillRule(mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    *path = p;
    return Ok;
}

Status GdipClosePathFigure(GpPath* path) {
    if (!path) return InvalidParameter;
    // Closing is skipped when no figure is open. Clearing the flag makes the next line or arc
    // start with a move, so it is not joined to the closed figure.
    if (path->figureOpen) path->path.closeSubpath();
    path->figureOpen = false;
    return Ok;
}

Status GdipAddPathLine(GpPath* path, float x1, float y1, float x2, float y2) {
    if (!path) return InvalidParameter;
    // In an open figure the start point is reached by a line from the current end, which links
    // separate segments into one outline.
    if (path->figureOpen)
        path->path.lineTo(x1, y1);
    else
        path->path.moveTo(x1, y1);
    path->path.lineTo(x2, y2);
    path->figureOpen = true;
    path->points += 2;
    return Ok;
}

Status GdipAddPathArc(GpPath* path, float x, float y, float w, float h, float start, float sweep) {
    if (!path || w <= 0 || h <= 0) return InvalidParameter;
    QRectF r(x, y, w, h);
    // GDI+ measures angles clockwise and Qt counterclockwise, so both are negated. Start 180 with
    // sweep 90 runs from the left edge to the top, the upper left corner of a rounded rectangle.
    // In an open figure arcTo draws the joining line itself.
    if (!path->figureOpen) path->path.arcMoveTo(r, -start);
    path->path.arcTo(r, -start, -sweep);
    path->figureOpen = true;
    // An arc counts as Bezier pieces of up to 90 degrees, three points each plus the starting one:
    // a sweep of 90 adds 4 points, 180 adds 7 and a full turn 13.
    int segments = std::max(1, int(std::ceil(std::min(360.f, std::fabs(sweep)) / 90.f)));
    path->points += 1 + 3 * segments;
    return Ok;
}

Status GdipAddPathEllipse(GpPath* path, float x, float y, float w, float h) {
    if (!path) return InvalidParameter;
    path->path.addEllipse(QRectF(x, y, w, h));
    // Qt adds an ellipse as a closed figure of its own, so whatever follows must start a new one.
    path->figureOpen = false;
    // One starting point and four quarter curves of three points each.
    path->points += 13;
    return Ok;
}

Status GdipGetPointCount(GpPath* path, int* count) {
    if (!path || !count) return InvalidParameter;
    *count = path->points;
    return Ok;
}

Status GdipDeletePath(GpPath* path) {
    delete path;
    return Ok;
}

Status GdipCreateRegionRect(const RectF* r, GpRegion** region) {
    if (!r || !region) return InvalidParameter;
    *region = new GpRegion{rectPath(r->x, r->y, r->width, r->height)};
    return Ok;
}

Status GdipCreateRegionPath(GpPath* path, GpRegion** region) {
    if (!path || !region) return InvalidParameter;
    *region = new GpRegion{path->path};
    return Ok;
}

Status GdipDeleteRegion(GpRegion* region) {
    delete region;
    return Ok;
}

// ---- images -----------------------------------------------------------------

static Status load(const std::vector<uint8_t>& b, GpImage** image) {
    if (!image) return InvalidParameter;
    *image = nullptr;
    QString ext;
    ImageFormat fmt = ImageFormatUndefined;
    // Each length test comes first so that the byte tests never read past the end of a short
    // stream.
    if (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
        ext = "PNG", fmt = ImageFormatPNG;
    else if (b.size() >= 6 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F')
        ext = "GIF", fmt = ImageFormatGIF;
    else if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8)
        ext = "JPG", fmt = ImageFormatJPEG;
    else if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M')
        ext = "BMP", fmt = ImageFormatBMP;
    else
        return UnknownImageFormat;
    auto g = pictures::create(ext);
    if (!g) return UnknownImageFormat;
    // Decoding errors arrive as exceptions, while callers of this interface expect only status
    // codes. Nothing has been allocated for the result yet, so returning here leaks nothing.
    try {
        g->loadFromBytes(b.data(), b.size());
    } catch (const PictureError&) {
        return InvalidParameter;
    }
    auto* img = new GpImage;
    QImage q = g->toImage();
    img->format = fmt;
    // Has to be worked out from the decoded image before the conversion below, after which every
    // image has an alpha channel.
    img->pixelFormat = fmt == ImageFormatGIF                          ? PixelFormat8bppIndexed
                       : q.hasAlphaChannel() && fmt == ImageFormatPNG ? PixelFormat32bppARGB
                                                                      : PixelFormat24bppRGB;
    img->img = q.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    *image = img;
    return Ok;
}

Status GdipLoadImageFromStream(const std::vector<uint8_t>& b, GpImage** i) { return load(b, i); }
Status GdipLoadImageFromStreamICM(const std::vector<uint8_t>& b, GpImage** i) { return load(b, i); }
Status GdipCreateBitmapFromStream(const std::vector<uint8_t>& b, GpBitmap** i) {
    return load(b, i);
}
Status GdipCreateBitmapFromStreamICM(const std::vector<uint8_t>& b, GpBitmap** i) {
    return load(b, i);
}

// Makes an empty bitmap of the given size. Wrapping pixels the caller already has is not
// supported, so scan0 must be null, and stride then has no role.
Status GdipCreateBitmapFromScan0(int w, int h, int stride, int format, uint8_t* scan0,
                                 GpBitmap** bitmap) {
    if (!bitmap || w <= 0 || h <= 0 || w > 16384 || h > 16384 || scan0) return InvalidParameter;
    auto* img = new GpImage;
    img->img = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    // QImage does not initialise its pixels, so without this the bitmap would start with whatever
    // was in memory.
    img->img.fill(Qt::transparent);
    img->pixelFormat = format;
    *bitmap = img;
    return Ok;
}

Status GdipCreateBitmapFromImage(const QImage& q, GpBitmap** bitmap) {
    if (!bitmap || q.isNull()) return InvalidParameter;
    auto* img = new GpImage;
    img->img = q.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    img->pixelFormat = q.hasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat24bppRGB;
    *bitmap = img;
    return Ok;
}

Status GdipGetImageWidth(GpImage* image, unsigned* w) {
    if (!image || !w) return InvalidParameter;
    *w = unsigned(image->img.width());
    return Ok;
}

Status GdipGetImageHeight(GpImage* image, unsigned* h) {
    if (!image || !h) return InvalidParameter;
    *h = unsigned(image->img.height());
    return Ok;
}

Status GdipGetImageFormat(GpImage* image, ImageFormat* format) {
    if (!image || !format) return InvalidParameter;
    *format = image->format;
    return Ok;
}

Status GdipGetImagePixelFormat(GpImage* image, int* format) {
    if (!image || !format) return InvalidParameter;
    *format = image->pixelFormat;
    return Ok;
}

Status GdipBitmapGetPixel(GpBitmap* bitmap, int x, int y, ARGB* color) {
    // The bounds are checked before the read, so a position outside the image is an error and not
    // a colour. pixelColor undoes the premultiplication, so the caller gets the plain colour with
    // its alpha.
    if (!bitmap || !color || !bitmap->img.valid(x, y)) return InvalidParameter;
    *color = argb(bitmap->img.pixelColor(x, y));
    return Ok;
}

Status GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, QImage* out, ARGB background) {
    if (!bitmap || !out) return InvalidParameter;
    // The result has no alpha, so the bitmap is painted over a solid background; forcing the
    // background's alpha to 255 means callers may pass a colour without one.
    QImage img(bitmap->img.size(), QImage::Format_RGB32);
    img.fill(qc(background | 0xFF000000u));
    QPainter p(&img);
    p.drawImage(0, 0, bitmap->img);
    // The painter is ended before the image is handed over, because Qt makes a full copy of an
    // image that is still being painted on.
    p.end();
    *out = img;
    return Ok;
}

Status GdipDisposeImage(GpImage* image) {
    delete image;
    return Ok;
}

Status GdipCreateImageAttributes(GpImageAttributes** attrs) {
    if (!attrs) return InvalidParameter;
    *attrs = new GpImageAttributes;
    return Ok;
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes* a, ColorAdjustType, bool enable, ARGB low,
                                       ARGB high) {
    if (!a) return InvalidParameter;
    // The bounds are stored even when the key is switched off; keyed looks at them only while
    // keyOn is set.
    a->keyOn = enable;
    a->low = low;
    a->high = high;
    return Ok;
}

Status GdipDisposeImageAttributes(GpImageAttributes* a) {
    delete a;
    return Ok;
}

// Lends the pixels without copying them. The pointer belongs to the image and is valid only until
// GdipDisposeImage.
const QImage* imageOf(const GpImage* image) { return image ? &image->img : nullptr; }

}  // namespace vz::gdip
