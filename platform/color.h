// Colours as the screens and controls give them: 0x00BBGGRR values, system
// colours (0xFF000000 plus an index) and clNone.
#pragma once
#include <QColor>
#include <cstdint>

namespace vz {

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clScrollBar = 0xFF000000, clBackground = 0xFF000001, clWindow = 0xFF000005,
                 clWindowText = 0xFF000008, clHighlight = 0xFF00000D, clHighlightText = 0xFF00000E,
                 clBtnFace = 0xFF00000F, clBtnShadow = 0xFF000010, clGrayText = 0xFF000011,
                 clBtnText = 0xFF000012, clBtnHighlight = 0xFF000014;
constexpr TColor clWindowFrame = 0xFF000006, cl3DDkShadow = 0xFF000015, cl3DLight = 0xFF000016,
                 clInfoText = 0xFF000017, clInfoBk = 0xFF000018;
constexpr TColor clActiveCaption = 0xFF000002, clActiveBorder = 0xFF00000A,
                 clGradientActiveCaption = 0xFF00001B, clGradientInactiveCaption = 0xFF00001C;
constexpr TColor clNone = 0x1FFFFFFF;

// Resolves a system colour to its RGB value (the classic desktop scheme, the
// same on every machine); an RGB colour comes back unchanged.
TColor colorToRGB(TColor c);
QColor toQColor(TColor c, int alpha = 255);
TColor fromQColor(const QColor& c);
inline TColor rgb(int r, int g, int b) {
    return TColor(r & 255) | TColor(g & 255) << 8 | TColor(b & 255) << 16;
}

}  // namespace vz
