/*
 * Turns two colours into a 256-entry ramp, gives each pixel of a small picture a ramp entry by the
 * layout's formula, and stretches that picture over the control when it paints. The setters for
 * colours and layout store their value and call rebuild, which makes ramp and picture at once or,
 * inside a BeginUpdate/EndUpdate bracket, only marks the work as pending. The border setters just
 * ask for a repaint, since the border is drawn on the widget and is not part of the picture.
 */
#include "controls/widgets/gradient.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/canvas/blend.h"
#include "controls/widgets/widget_types.h"
#include "platform/app.h"

namespace vz {

namespace {

constexpr int kDefaultSize = 100;
constexpr int kLimit = 100;   // shift and rotation run from -100 to 100
constexpr int kRadius = 180;  // the radial patterns' radius: 180 x sqrt(2) still indexes the ramp
// Two halves of 181 pixels: the middle columns 180 and 181 both have distance 0, the outer ones 0
// and 361 both have 180.
constexpr int kRadialFull = 2 * kRadius + 2;  // 362
constexpr int kRadialHalf = kRadius + 1;      // 181

QRgb pixelOf(int r, int g, int b) { return QRgb(r << 16 | g << 8 | b); }

// Distance from the centre line of a 362-wide radial pattern.
int centreDistance(int v) { return v <= kRadius ? kRadius - v : v - (kRadius + 1); }
int radial(int dx, int dy) { return roundEven(std::sqrt(double(dx * dx + dy * dy))); }

}  // namespace

// Shift moves one end first, then rotation folds the shifted pair. For a channel from 0 to 200,
// shift 50 raises the start to 100 and shift -50 lowers the end to 100; at either limit the ends
// meet and the ramp is one colour. Both values must already lie within -100 to 100, as the setters
// ensure.
TGradientColors BuildGradientRamp(TColor begin, TColor end, bool reverse, int shift, int rotation) {
    TColor s = colorToRGB(reverse ? end : begin), e = colorToRGB(reverse ? begin : end);
    int S[3] = {redOf(s), greenOf(s), blueOf(s)}, E[3] = {redOf(e), greenOf(e), blueOf(e)};
    for (int c = 0; c < 3; ++c) {
        if (shift > 0) S[c] += mulDiv(E[c] - S[c], shift, 100);
        if (shift < 0) E[c] += mulDiv(E[c] - S[c], shift, 100);
    }
    // Rotation becomes a count of ramp entries: 20 gives k = 51, so the ramp reaches E at entry
    // 204 and is back at S at 255; -20 starts at E, reaches S at entry 51 and returns to E.
    const int k = mulDiv(255, rotation, 100);
    TGradientColors ramp{};
    for (int i = 0; i < 256; ++i) {
        int v[3];
        for (int c = 0; c < 3; ++c) {
            const int D = E[c] - S[c];
            if (k == 0) {
                v[c] = S[c] + i * D / 255;
            } else if (k > 0) {
                // Up to E at n, back to S at 255.
                const int n = 255 - k;
                // At rotation 100, n is 0 and the first branch is never taken, so nothing divides
                // by zero; the whole ramp then runs from E to S.
                v[c] = i < n ? S[c] + i * D / n : S[c] + (255 - i) * D / k;
            } else {
                // From E, down to S at m, back to E at 255.
                const int m = -k;
                // At rotation -100, m is 255 and the first branch covers all entries, which keeps
                // the zero divisor 255 - m out of reach.
                v[c] = i <= m ? E[c] - i * D / m : E[c] - (255 - i) * D / (255 - m);
            }
        }
        ramp[size_t(i)] = pixelOf(v[0], v[1], v[2]);
    }
    return ramp;
}

QImage BuildGradientPattern(TGradientStyle style, const TGradientColors& r) {
    struct Size {
        int w, h;
    };
    auto sizeOf = [](TGradientStyle s) -> Size {
        switch (s) {
        case gsRadialC: return {kRadialFull, kRadialFull};
        case gsRadialT:
        case gsRadialB: return {kRadialFull, kRadialHalf};
        case gsRadialL:
        case gsRadialR: return {kRadialHalf, kRadialFull};
        case gsRadialTL:
        case gsRadialTR:
        case gsRadialBL:
        case gsRadialBR: return {kRadialHalf, kRadialHalf};
        case gsLinearH: return {256, 1};
        case gsLinearV: return {1, 256};
        case gsReflectedH: return {1, 512};
        case gsReflectedV: return {512, 1};
        // Sizes and index formulas belong together: x + y for this one ends at 127 + 128 = 255,
        // the last ramp entry.
        case gsDiagonalLF:
        case gsDiagonalLB: return {128, 129};
        case gsArrowL:
        case gsArrowR: return {129, 256};
        case gsArrowU:
        case gsArrowD: return {256, 129};
        case gsRadialRect: return {512, 512};
        default: return {256, 256};
        }
    };
    const Size sz = sizeOf(style);
    QImage img(sz.w, sz.h, QImage::Format_RGB32);
    for (int y = 0; y < sz.h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < sz.w; ++x) {
            int i = 0;
            switch (style) {
            case gsRadialC: i = radial(centreDistance(x), centreDistance(y)); break;
            case gsRadialT: i = radial(centreDistance(x), y); break;
            case gsRadialB: i = radial(centreDistance(x), kRadius - y); break;
            case gsRadialL: i = radial(x, centreDistance(y)); break;
            case gsRadialR: i = radial(kRadius - x, centreDistance(y)); break;
            case gsRadialTL: i = radial(x, y); break;
            case gsRadialTR: i = radial(kRadius - x, y); break;
            case gsRadialBL: i = radial(x, kRadius - y); break;
            case gsRadialBR: i = radial(kRadius - x, kRadius - y); break;
            case gsLinearH: i = x; break;
            case gsLinearV: i = y; break;
            // Index 0 falls on the middle rows 255 and 256, so the start colour lies in the centre
            // and the end colour on both edges.
            case gsReflectedH: i = y <= 255 ? 255 - y : y - 256; break;
            case gsReflectedV: i = x <= 255 ? 255 - x : x - 256; break;
            case gsDiagonalLF: i = x + y; break;
            case gsDiagonalLB: i = y - x + 127; break;
            case gsDiagonalRF: i = std::abs(x + y - 255); break;
            case gsDiagonalRB: i = std::abs(x - y); break;
            case gsArrowL: i = y <= 127 ? 255 - x - y : y - x; break;
            case gsArrowR: i = y <= 127 ? x - y + 127 : x + y - 128; break;
            case gsArrowU: i = x <= 127 ? 255 - x - y : x - y; break;
            case gsArrowD: i = x <= 127 ? y - x + 127 : x + y - 128; break;
            case gsDiamond:
                i = y <= 127 ? (x <= 127 ? 255 - x - y : x - y) : (x <= 127 ? y - x : x + y - 255);
                break;
            case gsButterfly:
                i = y <= 127 ? (x <= 127 ? x - y + 128 : 383 - x - y)
                             : (x <= 127 ? x + y - 128 : y - x + 128);
                break;
            case gsRadialRect: i = std::min({x, y, 511 - x, 511 - y}); break;
            case gsCustom: break;
            }
            // The formulas stay within the ramp for their own picture sizes, so the clamp only
            // matters if a size or formula changes.
            line[x] = r[size_t(std::clamp(i, 0, 255))];
        }
    }
    return img;
}

TGradient::TGradient(QWidget* parent) : Control(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kDefaultSize, kDefaultSize);
    rebuild();
}

void TGradient::setColorBegin(TColor c) {
    if (c == colorBegin_) return;
    colorBegin_ = c;
    // A new colour ends the use of the system colours; setting the colour already in place returns
    // above and leaves the flag alone.
    useSysColors_ = false;
    rebuild();
}
void TGradient::setColorEnd(TColor c) {
    if (c == colorEnd_) return;
    colorEnd_ = c;
    useSysColors_ = false;
    rebuild();
}
void TGradient::setStyle(TGradientStyle s) {
    if (s == style_) return;
    style_ = s;
    rebuild();
}
void TGradient::setReverse(bool on) {
    if (on == reverse_) return;
    reverse_ = on;
    rebuild();
}
void TGradient::setShift(int v) {
    // Clamped before the comparison, so 150 on a control already at 100 causes no rebuild.
    v = std::clamp(v, -kLimit, kLimit);
    if (v == shift_) return;
    shift_ = v;
    rebuild();
}
void TGradient::setRotation(int v) {
    v = std::clamp(v, -kLimit, kLimit);
    if (v == rotation_) return;
    rotation_ = v;
    rebuild();
}
void TGradient::setBorderColor(TColor c) {
    if (c == borderColor_) return;
    borderColor_ = c;
    update();
}
void TGradient::setBorderWidth(int w) {
    if (w == borderWidth_) return;
    borderWidth_ = w;
    update();
}

void TGradient::setUseSysColors(bool on) {
    if (on == useSysColors_) return;
    useSysColors_ = on;
    if (on) loadSysColors();
}

// The colours of the active window caption and its gradient, as the RGB
// values the desktop gives for them now.
void TGradient::loadSysColors() {
    // The bracket joins both colour changes into one rebuild; if neither colour differs, nothing
    // is pending and none happens.
    BeginUpdate();
    setColorBegin(colorToRGB(clActiveCaption));
    setColorEnd(colorToRGB(clGradientActiveCaption));
    // Set again because either setter clears it when its colour changes.
    useSysColors_ = true;
    EndUpdate();
}

// A change of the desktop's settings (its colours) loads the system colours
// again while they are in use.
bool TGradient::event(QEvent* e) {
    const bool done = Control::event(e);
    if ((e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::ThemeChange) &&
        useSysColors_)
        loadSysColors();
    return done;
}

void TGradient::EndUpdate() {
    // Brackets nest and the outermost one rebuilds; an EndUpdate without a BeginUpdate leaves the
    // count at zero.
    if (updateCount_ > 0) --updateCount_;
    if (updateCount_ == 0 && pending_) rebuild();
}

void TGradient::rebuild() {
    pending_ = true;
    if (updateCount_ > 0) return;
    pending_ = false;
    const TGradientColors ramp =
        BuildGradientRamp(colorBegin_, colorEnd_, reverse_, shift_, rotation_);
    // paintEvent draws nothing while this is set, as a custom builder may be halfway through
    // changing pattern_. The guard object clears it on every way out, an exception from OnCustom
    // included.
    building_ = true;
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{building_};
    ++builds_;
    if (style_ != gsCustom) {
        pattern_ = BuildGradientPattern(style_, ramp);
    } else if (OnCustom) {
        OnCustom(*this, ramp, pattern_);
    } else {
        // No builder: a 2 x 2 checker of the two colours (before the shift).
        const QRgb s = toQColor(reverse_ ? colorEnd_ : colorBegin_).rgb(),
                   e = toQColor(reverse_ ? colorBegin_ : colorEnd_).rgb();
        pattern_ = QImage(2, 2, QImage::Format_RGB32);
        pattern_.setPixel(0, 0, s);
        pattern_.setPixel(1, 1, s);
        pattern_.setPixel(0, 1, e);
        pattern_.setPixel(1, 0, e);
    }
    update();
}

void TGradient::paintEvent(QPaintEvent*) {
    if (building_) return;
    QPainter p(this);
    QRect r = rect();
    if (borderWidth_ > 0) {
        // A pen of the border's width drawn inside the frame.
        const int b = borderWidth_;
        QColor c = toQColor(borderColor_);
        p.fillRect(QRect(0, 0, width(), b), c);
        p.fillRect(QRect(0, height() - b, width(), b), c);
        p.fillRect(QRect(0, 0, b, height()), c);
        p.fillRect(QRect(width() - b, 0, b, height()), c);
        // A border at least half as wide as the control leaves this rectangle empty, and the test
        // below then skips the picture.
        r.adjust(b, b, -b, -b);
    }
    if (r.isEmpty() || pattern_.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(r, pattern_);
}

}  // namespace vz
