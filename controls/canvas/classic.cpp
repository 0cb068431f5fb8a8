/*
 * Answers whether visual styles are in use and draws either a themed part or the classic look out
 * of edges, fills and arrow glyphs. The classic functions do not ask about the theme themselves: a
 * caller tries the themed part first and falls back when it returns false. The scroll button and
 * thumb are built on DrawEdge, which paints the rings and hands back the rectangle left for the
 * face.
 */
#include "controls/canvas/classic.h"

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "platform/handler.h"
#include "platform/themes.h"

namespace vz {

namespace {
// Scheme 2 of the colour-scheme table, entries 0 to 21 ("-" entries are 0).
constexpr TColor kScheme2[22] = {0,        0xCE9266, 0xCF9365, 0xFFEFE3, 0xF0D9C2, 0,
                                 0xEEE7DD, 0x8B4215, 0xFFC69A, 0xFFD2AF, 0xFFEFE3, 0xCF9365,
                                 0,        0,        0,        0,        0xE9CFB8, 0xA2E7FF,
                                 0x69BDFF, 0x3C8CFB, 0xFFEFE3, 0xFFD6B6};
}  // namespace

bool ThemesAvailable() {
    try {
        // The theme's own state is asked only when the application is themed. Whatever either call
        // throws leaves as the one runtime_error below.
        return themes::appThemed() && themes::themeActive();
    } catch (...) {
        throw std::runtime_error("Error in Themes");
    }
}

bool ThemesInUse() {
    // Stays false when ThemesAvailable throws, since the assignment is then never reached; the
    // control paints its classic look.
    bool on = false;
    guardHandler([&] { on = ThemesAvailable(); }, true);
    return on;
}

bool DrawThemedPart(Canvas& c, const TRect& r, const char* themeClass, int part, int state) {
    return themes::drawPart(c.painter(), qrect(r), themeClass, part, state);
}

TColor SchemeColor(int colour, int scheme) {
    // The remainder keeps the sign in C++, so a negative colour stays negative and has to be
    // caught by the range test below. Scheme 128 becomes 0 and so means scheme 2; colour 131
    // becomes entry 3.
    scheme %= 128;
    colour %= 128;
    if (scheme == 0) scheme = 2;
    if (scheme != 2 || colour < 0 || colour >= 22) return 0;
    return kScheme2[colour];
}

TRect DrawEdge(Canvas& c, const TRect& r, EdgeKind kind) {
    TColor outerTL, outerBR, innerTL, innerBR;
    // Cleared by the single-ring kinds, which shrink r by 1 on each side instead of 2: a 20 x 20
    // rectangle comes back as 18 x 18 rather than 16 x 16.
    bool inner = true;
    switch (kind) {
    case EDGE_RAISED:
        outerTL = cl3DLight, outerBR = cl3DDkShadow, innerTL = clBtnHighlight,
        innerBR = clBtnShadow;
        break;
    case EDGE_SUNKEN:
        outerTL = clBtnShadow, outerBR = clBtnHighlight, innerTL = cl3DDkShadow,
        innerBR = cl3DLight;
        break;
    case EDGE_ETCHED:
        outerTL = clBtnShadow, outerBR = clBtnHighlight, innerTL = clBtnHighlight,
        innerBR = clBtnShadow;
        break;
    case EDGE_BUMP:
        outerTL = clBtnHighlight, outerBR = clBtnShadow, innerTL = clBtnShadow,
        innerBR = clBtnHighlight;
        break;
    case BDR_RAISEDINNER:
        outerTL = clBtnHighlight, outerBR = clBtnShadow, innerTL = innerBR = 0, inner = false;
        break;
    // Any value not listed above is drawn this way too, so the four colours are set on every path.
    default:  // BDR_SUNKENOUTER
        outerTL = clBtnShadow, outerBR = clBtnHighlight, innerTL = innerBR = 0, inner = false;
        break;
    }
    Frame3D(c, r, outerTL, outerBR);
    TRect in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (!inner) return in;
    Frame3D(c, in, innerTL, innerBR);
    return {in.left + 1, in.top + 1, in.right - 1, in.bottom - 1};
}

void DrawArrowGlyph(Canvas& c, const TRect& r, ArrowKind arrow, int size, TColor color) {
    // A triangle of `size` rows, widening by 2 pixels per row.
    TPoint mid = r.center();
    // With size 3 centred on (10, 10), the up arrow fills rows 9, 10 and 11 with widths 1, 3 and
    // 5; the down arrow gives 5, 3 and 1. Left and right do the same with columns.
    for (int i = 0; i < size; ++i) {
        int half = i;
        switch (arrow) {
        case ARROW_UP:
            FillRect(
                c, {mid.x - half, mid.y - size / 2 + i, mid.x + half + 1, mid.y - size / 2 + i + 1},
                color);
            break;
        case ARROW_DOWN:
        case ARROW_COMBO:
            FillRect(c,
                     {mid.x - (size - 1 - i), mid.y - size / 2 + i, mid.x + (size - 1 - i) + 1,
                      mid.y - size / 2 + i + 1},
                     color);
            break;
        case ARROW_LEFT:
            FillRect(
                c, {mid.x - size / 2 + i, mid.y - half, mid.x - size / 2 + i + 1, mid.y + half + 1},
                color);
            break;
        case ARROW_RIGHT:
            FillRect(c,
                     {mid.x - size / 2 + i, mid.y - (size - 1 - i), mid.x - size / 2 + i + 1,
                      mid.y + (size - 1 - i) + 1},
                     color);
            break;
        }
    }
}

void DrawScrollButton(Canvas& c, const TRect& r, ArrowKind arrow, bool pushed, bool disabled) {
    TRect in;
    if (pushed) {
        FrameRect(c, r, clBtnShadow);
        in = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    } else {
        in = DrawEdge(c, r, EDGE_RAISED);
    }
    FillRect(c, in, clBtnFace);
    // A quarter of the shorter side, at least 2: a 16 x 16 button gets an arrow of size 4.
    int size = std::max(2, std::min(r.width(), r.height()) / 4);
    // Both corners move by one, so the arrow keeps its size and shifts right and down with the
    // press.
    TRect g = pushed ? TRect{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1} : r;
    if (disabled) {
        // The light copy, one pixel right and down, goes first; the shadow arrow then covers all
        // but its rim, which gives the engraved look.
        DrawArrowGlyph(c, {g.left + 1, g.top + 1, g.right + 1, g.bottom + 1}, arrow, size,
                       clBtnHighlight);
        DrawArrowGlyph(c, g, arrow, size, clBtnShadow);
    } else {
        DrawArrowGlyph(c, g, arrow, size, clBtnText);
    }
}

void DrawScrollTrack(Canvas& c, const TRect& r, bool pressed) {
    if (r.empty()) return;
    if (pressed) {
        FillRect(c, r, cl3DDkShadow);
        return;
    }
    // Equal colours sit on the diagonals of the 2 x 2 tile, so its repetition makes a
    // checkerboard. Qt lays the tiles from the painter's brush origin, not from r's corner.
    QImage pattern(2, 2, QImage::Format_RGB32);
    QColor a = toQColor(clBtnHighlight), b = toQColor(clScrollBar);
    pattern.setPixel(0, 0, a.rgb());
    pattern.setPixel(1, 1, a.rgb());
    pattern.setPixel(1, 0, b.rgb());
    pattern.setPixel(0, 1, b.rgb());
    QBrush brush(pattern);
    c.painter().fillRect(qrect(r), brush);
}

void DrawScrollThumb(Canvas& c, const TRect& r) {
    if (r.empty()) return;
    TRect in = DrawEdge(c, r, EDGE_RAISED);
    FillRect(c, in, clBtnFace);
}

}  // namespace vz
