// Colour mixing shared by the grid, the smooth controls and the buttons:
// weighted blends on 0..255 weights, mixes on 0..1 fractions, one channel
// blended by an alpha byte; and the contrast of a text on its background.
// Colours are TColor values (0x00BBGGRR); system colours are resolved first.
#pragma once
#include <cstdint>
#include <string>

#include "platform/color.h"

namespace vz {

inline int redOf(TColor c) { return int(c & 0xFF); }
inline int greenOf(TColor c) { return int((c >> 8) & 0xFF); }
inline int blueOf(TColor c) { return int((c >> 16) & 0xFF); }

// Per channel (w x a + (255 - w) x b) div 256; w outside 0..255 is a
// programming error (std::invalid_argument).
TColor BlendColors(TColor a, TColor b, int w);
// Per channel round(c2 x t + c1 x (1 - t)), halves to the even integer;
// t in 0..1.
TColor MixColors(TColor c1, TColor c2, double t);
// round(alpha x src / 255) + round((1 - alpha / 255) x dst), halves to even,
// limited to 0..255.
int BlendChannel(int src, int dst, int alpha);
// Each channel x num div den (the grid's darker sorted column uses 245/256).
TColor ScaleColor(TColor c, int num, int den);

// The relative luminance of a colour, 0 (black) to 1 (white), as the web's
// accessibility rules define it: sRGB channels made linear, weighted 0.2126,
// 0.7152 and 0.0722.
double RelativeLuminance(TColor c);
// (L1 + 0.05) / (L2 + 0.05) of the lighter over the darker: 1 for the same
// colour, 21 for black on white.
double ContrastRatio(TColor a, TColor b);
// Below this contrast a text does not read on its background: the floor the
// web's accessibility rules set for large and bold text (blue on navy, red on
// dark red, orange on red all fall under it).
inline constexpr double kMinimumTextContrast = 3.0;
// A text colour that reads on `background`: `text` itself when its contrast
// is at least kMinimumTextContrast, otherwise black or white, whichever
// stands out more. For texts whose colour comes from data (a club's colours)
// or from a look that can change under them (a hovered button's face).
TColor ReadableTextColor(TColor text, TColor background, double minimum = kMinimumTextContrast);
// The floor for small text over a shaded fill (a gauge's figure over its
// cylinder), where the fill's light bands eat into the contrast.
inline constexpr double kSmallTextContrast = 4.5;
// "#RRGGBB", the colour as markup's FONT color attribute takes it.
std::string MarkupColor(TColor c);

}  // namespace vz
