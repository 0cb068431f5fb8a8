/*
 * Resolves system colours to RGB, then works channel by channel: the integer blends use weights or
 * ratios, the floating ones round halves to even. The contrast functions build on each other, from
 * luminance to ratio to the choice of a text colour. None keeps state.
 */
#include "controls/canvas/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vz {

TColor BlendColors(TColor a, TColor b, int w) {
    if (w < 0 || w > 255) throw std::invalid_argument("BlendColors: weight outside 0..255");
    a = colorToRGB(a);
    b = colorToRGB(b);
    // The weights sum to 255 but the shift divides by 256, so white blended with white gives 65025
    // >> 8 = 254.
    const uint32_t v = uint32_t(w), iv = 255u - v;
    // Red and blue packed together (no carry: 255 x 255 fits in 16 bits),
    // then green.
    uint32_t rb = ((v * (a & 0xFF00FFu) + iv * (b & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t g = ((v * (a & 0x00FF00u) + iv * (b & 0x00FF00u)) >> 8) & 0x00FF00u;
    return rb | g;
}

TColor MixColors(TColor c1, TColor c2, double t) {
    c1 = colorToRGB(c1);
    c2 = colorToRGB(c2);
    auto ch = [t](int a, int b) {
        return std::clamp(int(std::nearbyint(b * t + a * (1.0 - t))), 0, 255);
    };
    return rgb(ch(redOf(c1), redOf(c2)), ch(greenOf(c1), greenOf(c2)), ch(blueOf(c1), blueOf(c2)));
}

int BlendChannel(int src, int dst, int alpha) {
    // Each term is rounded before the sum: alpha 100, src 2, dst 1 gives 1 + 1 = 2, though the
    // exact sum is 1.39.
    double v = std::nearbyint(alpha * src / 255.0) + std::nearbyint((1.0 - alpha / 255.0) * dst);
    return std::clamp(int(v), 0, 255);
}

TColor ScaleColor(TColor c, int num, int den) {
    c = colorToRGB(c);
    // Integer division truncates: 255 x 245 / 256 gives 244. den must not be 0.
    return rgb(redOf(c) * num / den, greenOf(c) * num / den, blueOf(c) * num / den);
}

double RelativeLuminance(TColor c) {
    c = colorToRGB(c);
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

double ContrastRatio(TColor a, TColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 also keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColor(TColor text, TColor background, double minimum) {
    if (ContrastRatio(text, background) >= minimum) return text;
    return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack
                                                                                    : clWhite;
}

std::string MarkupColor(TColor c) {
    c = colorToRGB(c);
    // Seven characters and the terminating null.
    char b[8];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", unsigned(redOf(c)), unsigned(greenOf(c)),
                  unsigned(blueOf(c)));
    return b;
}

}  // namespace vz
