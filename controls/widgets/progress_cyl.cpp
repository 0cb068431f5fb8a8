/*
 * Draws a progress bar shaded like a cylinder, with bevels, a border and a text. The setters keep
 * the settings, and applyPosition turns the position into a bar end and a percentage, asking for a
 * repaint when either changes. On a paint, look() gathers the settings into a CylLook and
 * DrawProgressCyl makes the image from that alone. Presets run through the same setters, with a
 * flag that keeps them from counting as custom changes. The range must stay at least one wide and
 * the lighting divisors nonzero, because the drawing divides by them; the setters see to both.
 */
#include "controls/widgets/progress_cyl.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/canvas/blend.h"
#include "controls/canvas/draw.h"
#include "platform/app.h"
#include "platform/handler.h"

namespace vz {

namespace {

constexpr int kDefaultWidth = 150, kDefaultHeight = 22;
// Indexed by the TCylinderEffect value in look(), so the entries must keep that enum's order.
// DrawProgressCyl divides the chosen entry by the bar's thickness to get the shade change per
// pixel.
constexpr int kStrength[] = {1, 51, 102, 153, 204, 255};
constexpr int kBevelStep = 64;
constexpr TColor clSys5 = clWindow, clSys13 = clHighlight, clSys15 = clBtnFace,
                 clSys16 = clBtnShadow;

// The lighting sets of the presets: IntensityRGB, Intensity, IntensityFactor,
// RangeRGB, ColorRGB, ColorFactor, LightAngle.
constexpr CylStyleValues kD{255, 4.0f, -1.0f, 255, 255, -1.0f, -3.0f};
constexpr CylStyleValues kG{255, 4.0f, -1.0f, 255, 255, 1.0f, -3.0f};
constexpr CylStyleValues kH{255, 3.0f, -0.8f, 255, 200, 1.0f, -3.0f};
constexpr CylStyleValues kK{255, 2.0f, -1.0f, 153, 0, 1.0f, -3.0f};
// With a negative RangeRGB, bright channels get a negative coefficient, which the negative
// ColorRGB turns positive again. The shading then runs the other way: a channel of 255 has a
// coefficient of about -1.216, giving 121 at k 0 and 182 where the distance times step is 50.
constexpr CylStyleValues kM{-100, 4.0f, -1.7f, -100, -100, -1.0f, -1.5f};
constexpr CylStyleValues kM6{-100, 4.0f, -1.7f, -100, -100, -1.0f, -1.6f};
constexpr CylStyleValues kP1{-50, 8.0f, -1.5f, -150, -80, -1.0f, -1.5f};
constexpr CylStyleValues kP2{255, 4.0f, -1.5f, 153, 0, 1.0f, -3.0f};
constexpr CylStyleValues kP3{200, 4.0f, -0.5f, 200, 200, -1.2f, -3.0f};
constexpr CylStyleValues kP4{255, 4.0f, -1.5f, 153, 0, 1.0f, -3.2f};
constexpr CylStyleValues kP5{-100, 4.0f, -1.5f, -80, -100, -1.0f, -1.5f};
constexpr CylStyleValues kP6{-100, 4.0f, -1.5f, -80, -100, -1.5f, -1.5f};

// One preset row. An empty optional leaves the bar's present setting alone, so what such a preset
// looks like depends partly on what was set before it.
struct Preset {
    TProEffect effect;
    TCylinderEffect cylinder;
    std::optional<TBevelCut> outer, inner;
    std::optional<int> border;
    std::optional<bool> showText;
    TFontEffect fontEffect;
    std::optional<TColor> shadow;
    TColor fore, back, foreLine;
    CylStyleValues backStyle, foreStyle;
};
using std::nullopt;
// Rows are filled by position, so their values must follow the field order of Preset. setProEffect
// looks a row up by its effect, not by its index, so the rows may stand in any order.
const Preset kPresets[] = {
    {demoSystem, ceMaximum, bvLowered, bvRaised, 2, true, feShadowBottomRight, clSys15, clSys15,
     0xFFFFFF, clSys13, kD, kD},
    {demoMetal, ceMaximum, bvNone, bvLowered, 2, false, feShadowBottomRight, 0xFFFFFF, 0xFFD47F,
     0xFFFFFF, 0x000000, kM6, kM6},
    {demoSunken, ceMaximum, bvNone, bvRaised, 2, true, feInvert, 0x000000, 0xFFFFFF, 0x000080,
     0x0000FF, kK, kD},
    {peGlassRed, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0x0000CC, 0x808080,
     0xFFFFFF, kG, kH},
    {peGlassOrange, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0x0080FF,
     0xC0C0C0, 0x000080, kG, kG},
    {peGlassYellow, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0x00CECE,
     0xC0C0C0, 0x000000, kG, kH},
    {peGlassGreen, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0x008000,
     0x808080, 0xFFFFFF, kG, kG},
    {peGlassCyan, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0x808000,
     0xC0C0C0, 0x00FFFF, kG, kG},
    {peGlassBlue, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0xD76B00,
     0x808080, 0xFFFFFF, kG, kH},
    {peGlassViolet, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0xB36666,
     0xC0C0C0, 0x000000, kG, kG},
    {peGlassPurple, ceMaximum, nullopt, nullopt, nullopt, nullopt, feNone, nullopt, 0x800080,
     0x808080, 0xFFFFFF, kG, kG},
    {peSystem1, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     clSys15, clSys5, clSys13, kD, kD},
    {peSystem2, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     clSys15, clSys5, clSys13, kM, kP1},
    {peSystem3, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     clSys16, clSys15, clSys5, kD, kD},
    {peSystem4, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     clSys16, clSys15, clSys5, kM, kM},
    {peSystem5, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, clSys5, clSys13,
     clSys13, kK, kD},
    {peSystem6, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, clSys5, clSys13,
     clSys13, kP2, kM},
    {peSystem7, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, clSys13, clSys16,
     clSys5, kK, kP3},
    {peSystem8, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, clSys13, clSys16,
     clSys15, kP4, kP5},
    {peUpLoad1, ceHigh, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, 0x0000B9, clSys5,
     0x000000, kD, kK},
    {peUpLoad2, ceHigh, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, clSys16, clSys15,
     0x000000, kP6, kP4},
    {peMetalRed, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0x0000FF, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalOrange, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0x0096FF, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalYellow, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0x00FFFF, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalCyan, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0xFFFF00, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalGreen, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0x40FF00, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalLightBlue, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0xFFD47F, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalBlue, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0xE69B00, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalViolet, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0xCE9B9B, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalDarkGray, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0x988B89, 0xFFFFFF, 0x000000, kM, kM},
    {peMetalGold, ceMaximum, nullopt, nullopt, nullopt, nullopt, feShadowBottomRight, clSys15,
     0x81CCFF, 0xFFFFFF, 0x000000, kM, kM},
    {peStdRed, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, 0x0000CC, 0x000066,
     0xFFFFFF, kK, kD},
    {peStdYellow, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, 0x00FFFF,
     0x009999, 0xFFFFFF, kK, kD},
    {peStdGreen, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, 0x33FF00,
     0x408000, 0xFFFFFF, kK, kD},
    {peStdBlue, ceMaximum, nullopt, nullopt, nullopt, nullopt, feInvert, nullopt, 0xD76B00,
     0x63301D, 0xFFFFFF, kK, kD},
};

// The shade at k pixels from the lit line: the distance counts alike on both sides, and the result
// is cut to 0..255. With ColorFactor -1, ColorRGB 255, step 18 and coefficient 1, k 0 gives 255
// and k -4 gives 255 - 72 = 183.
int channelValue(int k, int step, const CylStyleValues& s, float coefficient) {
    const double v = (std::abs(k) * step * double(s.ColorFactor) + s.ColorRGB) * coefficient;
    return std::clamp(int(std::trunc(v)), 0, 255);
}

QRgb litPixel(int k, int step, const CylStyleValues& s, const CylCoefficients& c) {
    return qRgb(channelValue(k, step, s, c.r), channelValue(k, step, s, c.g),
                channelValue(k, step, s, c.b));
}

// The four bevel colours.
struct BevelColours {
    TColor highlight, shadow, light, dark;
};
// The test is on the colour as given, before it is resolved: clBtnFace takes the four system
// shades, while a plain value of the same RGB takes the computed ones. Those have two shades only,
// so light equals highlight and dark equals shadow; a channel of 128 gives 192 and 64.
BevelColours bevelColours(TColor base) {
    if (base == clBtnFace) return {clBtnHighlight, clBtnShadow, cl3DLight, cl3DDkShadow};
    const TColor c = colorToRGB(base);
    auto shifted = [c](int d) {
        return rgb(std::clamp(redOf(c) + d, 0, 255), std::clamp(greenOf(c) + d, 0, 255),
                   std::clamp(blueOf(c) + d, 0, 255));
    };
    const TColor up = shifted(kBevelStep), down = shifted(-kBevelStep);
    return {up, down, up, down};
}

// A 3-D frame of the given width: top and left edges in one colour, bottom
// and right in the other.
void bevel(Canvas& c, TRect r, int width, TColor top, TColor bottom) {
    // Each pass draws a ring one pixel wide and moves inward; a rectangle used up before the width
    // is reached ends the loop.
    for (int i = 0; i < width && !r.empty(); ++i) {
        Frame3D(c, r, top, bottom);
        r = inflated(r, -1, -1);
    }
}

}  // namespace

// Turns a colour into one factor per channel, which channelValue multiplies by the falling light.
// With the kD values a channel of 255 gives (0 / 4 + 255) / 255 = 1, and a channel of 0 gives (255
// / 4) / 255 = 0.25, so even black shows some light. Intensity and RangeRGB must not be zero.
CylCoefficients cylCoefficients(TColor color, const CylStyleValues& s) {
    const TColor c = colorToRGB(color);
    auto k = [&s](int v) {
        return float(((v * double(s.IntensityFactor) + s.IntensityRGB) / s.Intensity + v) /
                     s.RangeRGB);
    };
    return {k(redOf(c)), k(greenOf(c)), k(blueOf(c))};
}

// The coordinate of the fore line, along x or, for a vertical bar, along y counted from the top.
// Range must not be zero. Both terms are rounded on their own, so joining them into one product
// could shift the line by a pixel. With width 150, f 4 and half the range, x is 4 + 75 - 4 = 75;
// the full range gives 146, held to 145.
int cylBarEnd(TProgressOrientation o, int width, int height, int f, int span, int range) {
    if (o == pbHorizontal) {
        const int x =
            f + roundEven(double(span) * width / range) - roundEven(double(span) * 2 * f / range);
        // The fore line at the maximum would fall one pixel past the bar area.
        return std::clamp(x, f + 1, std::max(f + 1, width - f - 1));
    }
    // Not clamped: an empty bar gives height - f, just past the last row drawn, so no fore line
    // shows, and a full one gives f, the first row.
    return height - f - roundEven(double(span) * height / range) +
           roundEven(double(span) * 2 * f / range);
}

QImage DrawProgressCyl(const CylLook& l, qreal pixelRatio) {
    const int W = l.width, H = l.height;
    QImage img(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    img.fill(toQColor(l.color));
    // From the outside in lie the outer bevel, the border, the inner bevel and the bar area. The
    // inner bevel starts at e and the bar area at f; bevel 1 and border 2 give 3 and 4. The
    // bevels' room is kept even when they are bvNone.
    const int e = l.bevelWidth + l.borderWidth, f = l.borderWidth + 2 * l.bevelWidth;
    const int iw = W - 2 * f, ih = H - 2 * f;
    // Besides having nothing to shade, a bar area without pixels would make the divisions by ih
    // and iw below fail, so the plain fill is returned.
    if (iw < 1 || ih < 1) return img;
    // 1, 2. The cylinder: brightest on the lit line, falling off linearly.
    if (l.orientation == pbHorizontal) {
        // Whole-number division: strength 255 over 14 rows gives 18, and a bar thicker than the
        // strength gives 0, which leaves it evenly shaded.
        const int step = l.strength / ih;
        for (int y = f; y < H - f; ++y) {
            // Writing QRgb values straight into the row relies on the 32-bit format the image was
            // created with.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            // LightAngle places the lit line as a fraction of the thickness: 14 rows and -3 start
            // k at -4, so it reaches 0 on the fifth row and 9 on the last. The two styles can
            // place their lines differently.
            const int kF = int(std::trunc(ih / l.foreStyle.LightAngle)) + (y - f);
            const int kB = int(std::trunc(ih / l.backStyle.LightAngle)) + (y - f);
            const QRgb fore = litPixel(kF, step, l.foreStyle, l.fore),
                       foreLine = litPixel(kF, step, l.foreStyle, l.foreLine),
                       back = litPixel(kB, step, l.backStyle, l.back);
            for (int x = f; x < W - f; ++x)
                line[x] = x < l.barEnd ? fore : x == l.barEnd ? foreLine : back;
        }
    } else {
        const int step = l.strength / iw;
        for (int x = f; x < W - f; ++x) {
            const int kF = int(std::trunc(iw / l.foreStyle.LightAngle)) + (x - f);
            const int kB = int(std::trunc(iw / l.backStyle.LightAngle)) + (x - f);
            const QRgb fore = litPixel(kF, step, l.foreStyle, l.fore),
                       foreLine = litPixel(kF, step, l.foreStyle, l.foreLine),
                       back = litPixel(kB, step, l.backStyle, l.back);
            // A vertical bar fills from the bottom, so the back colour lies above the fore line,
            // the reverse of the order along x.
            for (int y = f; y < H - f; ++y)
                img.setPixel(x, y, y < l.barEnd ? back : y == l.barEnd ? foreLine : fore);
        }
    }
    {
        // 3. The frame of the bar area and the bevels.
        Canvas c(&img);
        // Shares the bar area's rectangle, so it must come after the cylinder, whose pixels would
        // otherwise cover it.
        FrameRect(c, {f, f, W - f, H - f}, l.backBorderColor);
        const BevelColours b = bevelColours(l.bevelColor);
        // Gives the top-left colour, then the bottom-right one. Where both bevels run the same way
        // with no border between them, they touch, and one of them takes the light or dark shade
        // so that the two rings stay distinct.
        auto edges = [&](TBevelCut cut, bool inner) -> std::pair<TColor, TColor> {
            if (cut == bvSpace) return {l.color, l.color};
            if (inner) {
                if (cut == bvLowered)
                    return l.bevelOuter == bvLowered && l.borderWidth == 0
                               ? std::pair{b.dark, b.light}
                               : std::pair{b.shadow, b.highlight};
                return {l.bevelOuter == bvRaised && l.borderWidth == 0 ? b.light : b.highlight,
                        b.shadow};
            }
            if (cut == bvLowered) return {b.shadow, b.highlight};
            return {b.highlight,
                    l.bevelInner == bvRaised && l.borderWidth == 0 ? b.dark : b.shadow};
        };
        if (l.bevelInner != bvNone) {
            auto [top, bottom] = edges(l.bevelInner, true);
            bevel(c, {e, e, W - e, H - e}, l.bevelWidth, top, bottom);
        }
        if (l.bevelOuter != bvNone) {
            auto [top, bottom] = edges(l.bevelOuter, false);
            bevel(c, {0, 0, W, H}, l.bevelWidth, top, bottom);
        }
    }
    // The canvas above has ended with its block before the image it paints on is replaced. A ratio
    // of 1.5 turns 150 by 22 into 225 by 33.
    if (pixelRatio > 1) {
        // The screen's pixels: every pixel of the drawing a block of them,
        // the text drawn into that at its own resolution.
        img = img.scaled(int(std::ceil(img.width() * pixelRatio)),
                         int(std::ceil(img.height() * pixelRatio)), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
        // With the ratio set on the image, the canvas below still works in the W by H coordinates,
        // so the text positions need no scaling.
        img.setDevicePixelRatio(pixelRatio);
    }
    {
        Canvas c(&img);
        // 4. The text.
        if (l.showText && !l.text.isEmpty()) {
            CanvasFont font = l.font;
            // Tenths of a degree, anticlockwise: 2700 makes the text read downward and 900 upward.
            font.escapement = l.fontOrientation == foLeftToRight   ? 1
                              : l.fontOrientation == foTopToBottom ? 2700
                                                                   : 900;
            c.font = font;
            const int tw = c.textWidth(l.text), th = c.textHeight(l.text);
            // The point is the text's own top left corner, which turns with it: at the upper right
            // for downward text, at the lower left for upward text. In a bar of 22 by 150, a text
            // 30 long and 14 high starts at (17, 60) going down and at (5, 90) going up.
            QPoint at = l.fontOrientation == foLeftToRight ? QPoint((W - tw) / 2, (H - th) / 2 + 1)
                        : l.fontOrientation == foTopToBottom
                            ? QPoint(th + (W - th) / 2 - 1, (H - tw) / 2)
                            : QPoint((W - th) / 2 + 1, tw + (H - tw) / 2);
            // A tenth of a degree draws as level text.
            if (l.fontOrientation == foLeftToRight) c.font.escapement = 0;
            c.brush.style = BrushStyle::Clear;
            c.clipRect(QRect(0, 0, W, H));
            if (l.fontEffect == feInvert) {
                // White text on black, combined by exclusive-or: the text
                // shows in the inverse of whatever lies under it.
                QImage mask(img.width(), img.height(), QImage::Format_RGB32);
                // The mask has the image's pixel size and needs its ratio too, or the text would
                // land elsewhere and the mask would be drawn at another scale.
                mask.setDevicePixelRatio(img.devicePixelRatio());
                // Black is zero, and exclusive-or with zero leaves the bar unchanged around the
                // text.
                mask.fill(Qt::black);
                {
                    // This canvas lives in its own block so that painting on the mask is over
                    // before the mask is drawn.
                    Canvas m(&mask);
                    m.font = c.font;
                    m.font.color = clWhite;
                    m.brush.style = BrushStyle::Clear;
                    m.textOut(at.x(), at.y(), l.text);
                }
                c.painter().setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                c.painter().drawImage(0, 0, mask);
                c.painter().setCompositionMode(QPainter::CompositionMode_SourceOver);
            } else {
                // The shadow goes first, one pixel off, so that the text covers it; the copy in
                // font still holds the text colour to put back.
                if (l.fontEffect != feNone) {
                    const int d = l.fontEffect == feShadowTopLeft ? -1 : 1;
                    c.font.color = l.fontShadowColor;
                    c.textOut(at.x() + d, at.y() + d, l.text);
                    c.font.color = font.color;
                }
                c.textOut(at.x(), at.y(), l.text);
            }
        }
    }
    return img;
}

// ---- the colour styles --------------------------------------------------------

template <class T>
void TPCColorStyle::store(T& field, T v) {
    // An equal value returns without notice, so assigning a style its own values neither repaints
    // nor ends a preset.
    if (field == v) return;
    field = v;
    owner_->stylesChanged();
}
void TPCColorStyle::setIntensityRGB(int v) { store(v_.IntensityRGB, v); }
void TPCColorStyle::setIntensity(float v) {
    // Zero is ignored because cylCoefficients divides by Intensity; the same holds for RangeRGB
    // below.
    if (v != 0) store(v_.Intensity, v);
}
void TPCColorStyle::setIntensityFactor(float v) { store(v_.IntensityFactor, v); }
void TPCColorStyle::setRangeRGB(int v) {
    if (v != 0) store(v_.RangeRGB, v);
}
void TPCColorStyle::setColorRGB(int v) { store(v_.ColorRGB, v); }
void TPCColorStyle::setColorFactor(float v) { store(v_.ColorFactor, v); }
void TPCColorStyle::setLightAngle(float v) {
    // DrawProgressCyl divides the bar's thickness by the angle, so zero is ignored here too.
    if (v != 0) store(v_.LightAngle, v);
}
// Goes through the setters, so zero divisors are skipped and every changed value notifies the bar;
// a preset therefore assigns its styles while presetting_ is set.
void TPCColorStyle::Assign(const CylStyleValues& v) {
    setIntensityRGB(v.IntensityRGB);
    setIntensity(v.Intensity);
    setIntensityFactor(v.IntensityFactor);
    setRangeRGB(v.RangeRGB);
    setColorRGB(v.ColorRGB);
    setColorFactor(v.ColorFactor);
    setLightAngle(v.LightAngle);
}

// ---- the bar ------------------------------------------------------------------

TProgressCyl::TProgressCyl(QWidget* parent) : Control(parent) {
    // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
    // widget; it does so with an image of the widget's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_.font = makeFont("Arial", 9, true);
    font_.color = clBlack;
    resize(kDefaultWidth, kDefaultHeight);
    presetting_ = false;
    // Until this is set, applyPosition and paintEvent return at once. The call that follows works
    // out the first bar end and percentage.
    created_ = true;
    applyPosition();
}

// Any change of look made outside setProEffect turns the current preset into peCustom. Changes of
// position and range do not come through here and keep the preset.
void TProgressCyl::appearanceChanged() {
    if (!presetting_) proEffect_ = peCustom;
    update();
}

void TProgressCyl::stylesChanged() { appearanceChanged(); }

// With compare false, setting the value a field already has still repaints and ends a preset; with
// compare true it does nothing.
#define VZ_CYL_SETTER(Setter, field, Type, compare) \
    void TProgressCyl::Setter(Type v) {             \
        if (compare && field == v) return;          \
        field = v;                                  \
        appearanceChanged();                        \
    }
VZ_CYL_SETTER(setShowText, showText_, bool, false)
VZ_CYL_SETTER(setFontEffect, fontEffect_, TFontEffect, true)
VZ_CYL_SETTER(setFontShadowColor, fontShadowColor_, TColor, true)
VZ_CYL_SETTER(setFontOrientation, fontOrientation_, TFontOrientation, true)
VZ_CYL_SETTER(setForeColor, foreColor_, TColor, false)
VZ_CYL_SETTER(setForeLineColor, foreLineColor_, TColor, false)
VZ_CYL_SETTER(setBackColor, backColor_, TColor, false)
VZ_CYL_SETTER(setBackBorderColor, backBorderColor_, TColor, true)
VZ_CYL_SETTER(setColor, color_, TColor, false)
VZ_CYL_SETTER(setBevelColor, bevelColor_, TColor, false)
VZ_CYL_SETTER(setCylinderEffect, cylinderEffect_, TCylinderEffect, true)
#undef VZ_CYL_SETTER

void TProgressCyl::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    appearanceChanged();
}
void TProgressCyl::setTextDone(const QString& t) {
    if (t == textDone_) return;
    textDone_ = t;
    appearanceChanged();
}
void TProgressCyl::setFont(const CanvasFont& f) {
    font_ = f;
    appearanceChanged();
}

void TProgressCyl::setOrientation(TProgressOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    // Replaces any text direction chosen before, so a caller who wants another one must set it
    // after the orientation.
    fontOrientation_ = o == pbVertical ? foBottomToTop : foLeftToRight;
    appearanceChanged();
    applyPosition();
}

// True when frames of these widths would leave less than one pixel of bar in either direction. At
// height 22 with border 2, bevel 4 gives f 10 and leaves 2 rows, while bevel 5 gives f 12 and
// leaves none. It tests the present size only; DrawProgressCyl handles a bar that shrinks later.
bool TProgressCyl::leavesBarArea(int border, int bevel) const {
    const int f = border + 2 * bevel;
    return width() - 2 * f < 1 || height() - 2 * f < 1;
}

void TProgressCyl::setBevelInner(TBevelCut b) {
    if (b == bevelInner_) return;
    bevelInner_ = b;
    appearanceChanged();
}
void TProgressCyl::setBevelOuter(TBevelCut b) {
    if (b == bevelOuter_) return;
    bevelOuter_ = b;
    appearanceChanged();
}
void TProgressCyl::setBevelWidth(int w) {
    // A width that leaves no bar area is refused.
    if (w == bevelWidth_ || w < 0 || leavesBarArea(borderWidth_, w)) return;
    bevelWidth_ = w;
    appearanceChanged();
    // The bar area has moved with the bevel, so the bar end must be worked out again.
    applyPosition();
}
void TProgressCyl::setBorderWidth(int w) {
    // The test uses the present bevel width, so when both widths change, the order of the two
    // calls can decide whether one is refused.
    if (w == borderWidth_ || w < 0 || leavesBarArea(w, bevelWidth_)) return;
    borderWidth_ = w;
    appearanceChanged();
    applyPosition();
}

void TProgressCyl::setMin(int v) {
    // A minimum above the maximum is ignored and an equal one goes one below it, so the range
    // never becomes zero here: with maximum 100, 101 does nothing and 100 becomes 99. To move the
    // whole range up, set the maximum first.
    if (v > max_) return;
    if (v == max_) v = max_ - 1;
    min_ = v;
    position_ = std::clamp(position_, min_, max_);
    applyPosition();
}
void TProgressCyl::setMax(int v) {
    // The mirror of setMin: to move the whole range down, set the minimum first.
    if (v < min_) return;
    if (v == min_) v = min_ + 1;
    max_ = v;
    position_ = std::clamp(position_, min_, max_);
    applyPosition();
}
void TProgressCyl::setPosition(int v) {
    position_ = std::clamp(v, min_, max_);
    applyPosition();
}

void TProgressCyl::applyPosition() {
    if (!created_) return;
    const int span = position_ - min_, range = max_ - min_;
    const int f = borderWidth_ + 2 * bevelWidth_;
    // Exact halves go to the even number: 1 of 8 is 12.5 and shows 12, 3 of 8 is 37.5 and shows
    // 38.
    const int pct = roundEven(double(span) / range * 100);
    const int end = cylBarEnd(orientation_, width(), height(), f, span, range);
    // Small steps that change neither the bar end nor the percentage cost no repaint.
    // OnProgressDone lies behind this test as well, so setting the maximum again does not call it
    // twice, while a resize that moves the end of a full bar does call it.
    if (end == barEnd_ && pct == percent_) return;
    // Stored before the handler runs, so a handler that sets the position again is compared with
    // the current values.
    barEnd_ = end;
    percent_ = pct;
    if (position_ == max_) callHandler(OnProgressDone);
    update();
}

void TProgressCyl::setProEffect(TProEffect e) {
    proEffect_ = e;
    if (e == peCustom) return;
    const Preset* p = nullptr;
    for (const Preset& row : kPresets)
        if (row.effect == e) p = &row;
    // An effect without a row is kept as the current one but changes nothing else.
    if (!p) return;
    // Hidden while the setters below run, so no half-applied preset shows. The bar ends up
    // visible, whatever it was before.
    setVisible(false);
    // Without this flag the first setter would turn the effect into peCustom through
    // appearanceChanged.
    presetting_ = true;
    font_.color = clBlack;
    setBackBorderColor(clBlack);
    setColor(clBtnFace);
    setBevelColor(clBtnFace);
    setCylinderEffect(p->cylinder);
    if (p->outer) setBevelOuter(*p->outer);
    if (p->inner) setBevelInner(*p->inner);
    // Subject to the same check as any border: on a bar too small for it the old width stays.
    // Presets leave the bevel width alone.
    if (p->border) setBorderWidth(*p->border);
    if (p->showText) setShowText(*p->showText);
    setFontEffect(p->fontEffect);
    if (p->shadow) setFontShadowColor(*p->shadow);
    setForeColor(p->fore);
    setBackColor(p->back);
    setForeLineColor(p->foreLine);
    backStyle_.Assign(p->backStyle);
    foreStyle_.Assign(p->foreStyle);
    presetting_ = false;
    proEffect_ = e;
    setVisible(true);
}

CylLook TProgressCyl::look() const {
    CylLook l;
    l.width = width();
    l.height = height();
    l.orientation = orientation_;
    l.borderWidth = borderWidth_;
    l.bevelWidth = bevelWidth_;
    l.bevelInner = bevelInner_;
    l.bevelOuter = bevelOuter_;
    l.color = color_;
    l.backBorderColor = backBorderColor_;
    l.bevelColor = bevelColor_;
    l.foreStyle = foreStyle_.values();
    l.backStyle = backStyle_.values();
    l.fore = cylCoefficients(foreColor_, l.foreStyle);
    // The fore line is lit with the fore style, so its highlight lines up with that of the filled
    // part.
    l.foreLine = cylCoefficients(foreLineColor_, l.foreStyle);
    l.back = cylCoefficients(backColor_, l.backStyle);
    l.strength = kStrength[cylinderEffect_];
    l.barEnd = barEnd_;
    l.showText = showText_;
    // The percentage is the rounded one, so the done text can appear just before the maximum: 255
    // of 256 already rounds to 100. Otherwise the text follows the number, as in 42 and "%" giving
    // "42%".
    l.text =
        percent_ == 100 && !textDone_.isEmpty() ? textDone_ : QString::number(percent_) + text_;
    l.font = font_;
    l.fontEffect = fontEffect_;
    l.fontShadowColor = fontShadowColor_;
    l.fontOrientation = fontOrientation_;
    return l;
}

void TProgressCyl::paintEvent(QPaintEvent*) {
    if (!created_) return;
    // The whole bar is drawn anew on each paint into an image at the screen's pixel ratio, and
    // nothing is kept between paints.
    QPainter(this).drawImage(0, 0, DrawProgressCyl(look(), devicePixelRatioF()));
}

void TProgressCyl::resizeEvent(QResizeEvent* e) {
    Control::resizeEvent(e);
    // The bar end is a pixel position that depends on the widget's size, so it has to follow each
    // resize.
    applyPosition();
}

void TProgressCyl::enterEvent(QEnterEvent* e) {
    Control::enterEvent(e);
    hover_ = true;
    update();
}

void TProgressCyl::leaveEvent(QEvent* e) {
    Control::leaveEvent(e);
    hover_ = false;
    update();
}

}  // namespace vz
