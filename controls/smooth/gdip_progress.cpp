/*
 * Draws a progress bar with its value as text, in layers: background, bar, dark shades at the
 * ends, text, and white highlights on top. Draw takes its geometry from GetInsideRect, which
 * leaves room for the background's border, and GetProgressRect, which turns a position into the
 * bar's rectangle inside that. The text comes from a printf format that IsNumberFormat checks both
 * when it is set through setValueFormat and when it is used.
 */
#include "controls/smooth/gdip_progress.h"

#include <algorithm>
#include <cstdio>

namespace vz::smooth {

namespace {
constexpr float kShadeWidth = 10;
constexpr uint8_t kShadeAlpha = 30;
constexpr uint8_t kGlassTopAlpha = 180;
constexpr uint8_t kGlassBottomAlpha = 255;
constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000;

std::u16string utf16(const std::string& s) {
    QString q = QString::fromStdString(s);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}

// The value text's font: the face as given (no stand-in), bold 1, italic 2,
// underline 4, size in points.
std::unique_ptr<TGPFont> valueFont(const TFont& f) {
    TGPFontFamily family(QString::fromStdString(f.name));
    int style = (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0);
    return std::make_unique<TGPFont>(&family, float(f.size), style, gp::UnitPoint);
}

void gradientBand(TGPGraphics* g, const gp::RectF& r, gp::ARGB c1, gp::ARGB c2,
                  gp::LinearGradientMode mode) {
    if (r.width <= 0 || r.height <= 0) return;
    // The gradient is laid out one unit beyond the band on each side, so the point where its
    // pattern repeats does not fall on the band's edge. A band 10 wide thus shows a 12-wide
    // gradient from 1/12 to 11/12.
    TGPLinearGradientBrush b({r.x - 1, r.y - 1, r.width + 2, r.height + 2}, c1, c2, mode);
    g->FillRectangleRect(&b, r);
}

void shadeEnds(TGPGraphics* g, const gp::RectF& s) {
    gradientBand(g, {s.x, s.y, kShadeWidth, s.height}, MakeAlphaColor(kShadeAlpha, kBlack),
                 MakeAlphaColor(0, kBlack), gp::LinearGradientModeHorizontal);
    gradientBand(g, {s.x + s.width - kShadeWidth, s.y, kShadeWidth, s.height},
                 MakeAlphaColor(0, kBlack), MakeAlphaColor(kShadeAlpha, kBlack),
                 gp::LinearGradientModeHorizontal);
}
}  // namespace

// Accepts at most one floating-point conversion, because snprintf is given exactly one double:
// "%d" or a second "%f" would make it read an argument of the wrong type or one that is not there.
// "%.0f%%" passes, its doubled % being skipped as literal text, and so does text with no
// conversion.
bool IsNumberFormat(const std::string& f) {
    int conversions = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (++i >= f.size()) return false;
        if (f[i] == '%') continue;
        while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) ++i;
        auto digits = [&] {
            size_t n = 0;
            while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i, ++n;
            return n;
        };
        if (digits() > 2) return false;
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (digits() > 2) return false;
        }
        if (i >= f.size() || std::string_view("fFeEgGaA").find(f[i]) == std::string_view::npos)
            return false;
        if (++conversions > 1) return false;
    }
    return true;
}

std::string FormatProgressValue(const std::string& format, double value) {
    if (!IsNumberFormat(format)) return {};
    // With width and precision held to two digits, the longest number, a negative 309-digit double
    // with 99 decimals, takes 410 characters. Literal text beyond the buffer is cut by snprintf,
    // which still ends the string.
    char buf[512];
    std::snprintf(buf, sizeof buf, format.c_str(), value);
    return buf;
}

TGDIPProgress::TGDIPProgress()
    : FBackGroundFill(std::make_unique<TGDIPFill>()), FProgressFill(std::make_unique<TGDIPFill>()) {
    FBackGroundFill->OnChange = [this] { Changed(); };
    FProgressFill->OnChange = [this] { Changed(); };
}

void TGDIPProgress::Changed() {
    if (OnChange) OnChange();
}

void TGDIPProgress::setBackGroundFill(const TGDIPFill& f) {
    if (&f != FBackGroundFill.get()) FBackGroundFill->Assign(&f);
}

void TGDIPProgress::setProgressFill(const TGDIPFill& f) {
    if (&f != FProgressFill.get()) FProgressFill->Assign(&f);
}

// A refused format leaves the old one in place; an equal one is accepted without a report.
bool TGDIPProgress::setValueFormat(const std::string& f) {
    if (!IsNumberFormat(f)) return false;
    if (f != FValueFormat) {
        FValueFormat = f;
        Changed();
    }
    return true;
}

// The copied fills and font report their own changes; the plain values are
// taken without a report of the appearance's own.
void TGDIPProgress::Assign(const TGDIPProgress* s) {
    if (!s || s == this) return;
    FBackGroundFill->Assign(s->FBackGroundFill.get());
    FProgressFill->Assign(s->FProgressFill.get());
    FValueFormat = s->FValueFormat;
    FValueType = s->FValueType;
    FValuePositionTop = s->FValuePositionTop;
    FValuePositionLeft = s->FValuePositionLeft;
    FValuePosition = s->FValuePosition;
    FValueVisible = s->FValueVisible;
    setFont(s->FFont);
    FTransparent = s->FTransparent;
}

// Takes one unit off the right and bottom, as Draw does when it fills the background, then half
// the border rounded up. With a border of 3, k is 4 / 2 = 2, and 0, 0, 100, 20 becomes 2, 2, 97,
// 17.
IntRect TGDIPProgress::GetInsideRect(const IntRect& r) const {
    IntRect ir{r.left, r.top, r.right - 1, r.bottom - 1};
    if (FBackGroundFill->BorderColor() != clNone) {
        const int bw = FBackGroundFill->BorderWidth();
        const int k = bw == 1 ? 1 : (bw + 1) / 2;
        ir = {ir.left + k, ir.top + k, ir.right - k, ir.bottom - k};
    }
    return ir;
}

// The bar's border takes half its width off each side. Inside 2 to 97, a border of 2 leaves 93, so
// position 50 of 0 to 100 gives 46.5, starting at 3. The length stops at full, but a position
// under the minimum would make it negative, so callers must exclude that; an empty or reversed
// range gives 0.
gp::RectF TGDIPProgress::GetProgressRect(const IntRect& r, double minimum, double maximum,
                                         double position) const {
    const IntRect ir = GetInsideRect(r);
    const int b = FProgressFill->BorderWidth();
    const bool border = FProgressFill->BorderColor() != clNone && b != 0;
    double full = ir.right - ir.left;
    if (border) full -= b;
    double width = 0;
    if (maximum - minimum > 0)
        width = std::min(full, (position - minimum) / (maximum - minimum) * full);
    if (border)
        return {float(ir.left + b / 2.0), float(ir.top + b / 2.0), float(width),
                float(ir.bottom - b - ir.top)};
    return {float(ir.left), float(ir.top), float(width), float(ir.bottom - ir.top)};
}

void TGDIPProgress::Draw(TGPGraphics* g, const IntRect& rect, double minimum, double maximum,
                         double position) {
    if (!g) return;
    const IntRect ir = GetInsideRect(rect);
    const gp::RectF inside{float(ir.left), float(ir.top), float(ir.width()), float(ir.height())};
    if (!FTransparent)
        FBackGroundFill->Fill(g, {float(rect.left), float(rect.top), float(rect.width() - 1),
                                  float(rect.height() - 1)});
    if (position > minimum) {
        const gp::RectF pr = GetProgressRect(rect, minimum, maximum, position);
        FProgressFill->Fill(g, pr);
        if (pr.width > 0) shadeEnds(g, pr);
    }
    if (!FTransparent) shadeEnds(g, inside);
    if (FValueVisible) {
        double pos = position;
        if (pos < minimum) pos = minimum;
        if (pos > maximum) pos = maximum;
        double number = pos;
        // From 20 to 70, position 45 reads (45 - 20) / 50 * 100 = 50. An empty range shows the
        // maximum instead of dividing by zero.
        if (FValueType == vtPercentage)
            number = maximum > minimum ? (pos - minimum) / (maximum - minimum) * 100 : maximum;
        const std::u16string text = utf16(FormatProgressValue(FValueFormat, number));
        std::unique_ptr<TGPFont> font = valueFont(FFont);
        TGPStringFormat format(0, 0);
        gp::RectF box;
        // The width must be known before the font can be chosen below, so the text is measured in
        // FFont whichever font then draws it.
        g->MeasureString(text, font.get(), inside, &format, box);
        const float tw = box.width, th = box.height;
        const gp::RectF pr = GetProgressRect(rect, minimum, maximum, pos);
        float yoff = (inside.height - th) / 2;
        const float x0 = float(rect.left);
        float x = 0;
        // The two progress positions fall back to the inside left edge when the bar is narrower
        // than the text. vpCustom counts both offsets from rect's corner and replaces the vertical
        // centring.
        switch (FValuePosition) {
        case vpProgressCenter:
            x = pr.width >= tw ? inside.x + (pr.width - tw) / 2 : inside.x;
            break;
        case vpProgressRight: x = pr.width >= tw ? inside.x + pr.width - tw : inside.x; break;
        case vpCenter: x = x0 + (inside.width - tw) / 2; break;
        case vpLeft: x = inside.x; break;
        case vpRight: x = x0 + inside.width - tw; break;
        case vpCustom:
            x = x0 + float(FValuePositionLeft);
            yoff = float(FValuePositionTop);
            break;
        }
        // Over the progress part the text takes the progress font.
        const TFont& f = pr.x + pr.width > x + tw / 2 ? FProgressFont : FFont;
        // The bar's end is compared with the middle of the text: text from 40, 20 wide, changes
        // font once the bar goes past 50.
        std::unique_ptr<TGPFont> drawFont = valueFont(f);
        TGPSolidBrush brush(MakeAlphaColor(255, f.color));
        g->DrawString(text, drawFont.get(), {x, float(rect.top) + yoff}, &format, &brush);
    }
    // The highlights come after the text and so lie over it: white fading out down the upper 40
    // percent of the height, and growing to nearly solid over the lowest fifth.
    if (!FTransparent) {
        gradientBand(g, {inside.x, inside.y, inside.width, inside.height / 2.5f},
                     MakeAlphaColor(kGlassTopAlpha, kWhite), MakeAlphaColor(0, kWhite),
                     gp::LinearGradientModeVertical);
        gradientBand(g,
                     {inside.x, inside.y + inside.height - inside.height / 5, inside.width,
                      inside.height / 5},
                     MakeAlphaColor(0, kWhite), MakeAlphaColor(kGlassBottomAlpha, kWhite),
                     gp::LinearGradientModeVertical);
    }
}

}  // namespace vz::smooth
