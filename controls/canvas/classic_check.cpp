/*
 * Paints check box and radio indicators pixel by pixel from system colours, at a fixed size from
 * r's top-left corner; r's right and bottom are not read. The box is made of frames, a fill and a
 * tick bitmap, while the circle is derived from each pixel's distance to the centre. In both,
 * inactive greys the face and the mark.
 */
#include "controls/canvas/classic_check.h"

#include <cmath>

namespace vz {

namespace {

constexpr int kCheckSize = 13, kRadioSize = 12;

// The classic tick, 7 x 7, drawn three pixels in from the box's corner.
constexpr const char* kTick[7] = {"......#", ".....##", "#...###", "##.###.",
                                  "#####..", ".###...", "..#...."};

}  // namespace

void DrawClassicCheck(Canvas& c, const TRect& r, bool checked, bool inactive, bool flat) {
    const int x = r.left, y = r.top, n = kCheckSize;
    const TColor face = inactive ? clBtnFace : clWindow;
    if (flat) {
        FrameRect(c, {x, y, x + n, y + n}, clBtnShadow);
        FillRect(c, {x + 1, y + 1, x + n - 1, y + n - 1}, face);
    } else {
        // Outer ring shadow above and left, highlight below and right; the
        // inner ring dark and light.
        Frame3D(c, {x, y, x + n, y + n}, clBtnShadow, clBtnHighlight);
        Frame3D(c, {x + 1, y + 1, x + n - 1, y + n - 1}, cl3DDkShadow, cl3DLight);
        FillRect(c, {x + 2, y + 2, x + n - 2, y + n - 2}, face);
    }
    if (!checked) return;
    const TColor mark = inactive ? clBtnShadow : clWindowText;
    // The tick covers offsets 3 to 9; the sunken rings leave 2 to 10 as the face, so one pixel of
    // face surrounds it.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (kTick[row][col] == '#') SetPixel(c, x + 3 + col, y + 3 + row, mark);
}

void DrawClassicRadio(Canvas& c, const TRect& r, bool checked, bool inactive, bool flat) {
    const int x = r.left, y = r.top, n = kRadioSize;
    // The centre is 5.5, between pixels, which keeps the 12-pixel circle symmetric.
    const double centre = (n - 1) / 2.0;
    const TColor face = inactive ? clBtnFace : clWindow;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const double d = std::hypot(col - centre, row - centre);
            // Pixels above the rising diagonal take the upper-left colours.
            const bool upperLeft = col + row < n - 1;
            TColor colour;
            // Distance picks the ring: (0, 3) lies at 6.04 and is left as background, (0, 5) at
            // 5.52 is outer ring, (1, 5) at 4.53 inner ring. The dot, below 2.0, is a 4 x 4 block
            // without its corners.
            if (d >= 6.0)
                continue;
            else if (d >= 5.0)
                colour = flat ? clBtnShadow : upperLeft ? clBtnShadow : clBtnHighlight;
            else if (d >= 4.0)
                colour = flat ? face : upperLeft ? cl3DDkShadow : cl3DLight;
            else
                colour = checked && d < 2.0 ? (inactive ? clBtnShadow : clWindowText) : face;
            SetPixel(c, x + col, y + row, colour);
        }
}

}  // namespace vz
