// The shared drawing helpers: colour arithmetic, box placement, gradients and
// lines drawn pixel for pixel.
#include <gtest/gtest.h>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"

using namespace vz;

// Pins the drawing helpers to exact results, so a change in rounding, in an edge's inclusion or in
// the contrast limit fails here. The colour and box tests call the helpers on literal values and
// share no state. The last test paints through a Canvas into a small in-memory image, then reads
// single pixels back with px.
TEST(Blend, WeightsAndHalvesFollowTheRules) {
    // (w x a + (255 - w) x b) div 256 per channel.
    EXPECT_EQ(BlendColors(clBlack, clWhite, 10), rgb(244, 244, 244));
    EXPECT_EQ(BlendColors(clWhite, clBlack, 50), rgb(49, 49, 49));
    // The weights add up to 255 but the divisor is 256, so even full weight loses a step: 255 x
    // 255 div 256 = 254.
    EXPECT_EQ(BlendColors(rgb(255, 0, 0), rgb(0, 0, 255), 255), rgb(254, 0, 0));
    EXPECT_THROW(BlendColors(clWhite, clBlack, 256), std::invalid_argument);
    // System colours are resolved first (button face is 240 grey).
    EXPECT_EQ(BlendColors(clBtnFace, clBtnFace, 128), rgb(239, 239, 239));
    // 127.5 rounds to the even 128.
    EXPECT_EQ(MixColors(clWhite, clBlack, 0.5), rgb(128, 128, 128));
    // Halves go to the even neighbour: 2.5 gives 2, 1.5 gives 2 and 0.5 gives 0.
    EXPECT_EQ(MixColors(rgb(0, 0, 0), rgb(5, 3, 1), 0.5), rgb(2, 2, 0));
    // Unlike BlendColors, full weight here returns the first value unchanged, and 128 of 255 gives
    // 128, not the 127 a division by 256 would leave.
    EXPECT_EQ(BlendChannel(255, 0, 128), 128);
    EXPECT_EQ(BlendChannel(200, 100, 255), 200);
    // The fraction is cut off, not rounded: 100 x 245 / 256 = 95.7 gives 95.
    EXPECT_EQ(ScaleColor(rgb(200, 100, 0), 245, 256), rgb(191, 95, 0));
}

TEST(Blend, ContrastFollowsTheAccessibilityFormula) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(clBlack), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(clWhite), 1.0);
    // The ratio is (lighter + 0.05) / (darker + 0.05), here 1.05 / 0.05, whichever colour comes
    // first.
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(clWhite, clBlack), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(rgb(90, 40, 200), rgb(90, 40, 200)), 1.0);
    // Mid grey 128: luminance 0.2158 (a published value of the formula).
    EXPECT_NEAR(RelativeLuminance(rgb(128, 128, 128)), 0.2158, 0.0001);
    EXPECT_NEAR(ContrastRatio(rgb(128, 128, 128), clWhite), 3.949, 0.001);
}

TEST(Blend, ATextThatNearlyMatchesItsBackgroundTurnsBlackOrWhite) {
    struct Caso {
        const char* what;
        TColor text, background, drawn;
    };
    // Text with enough contrast is kept even where black would do better: white on the glow green
    // has about 3.6 to 1 against black's 5.9. Yellow on the light green, at about 2.7, is
    // replaced. A kept system colour comes back as passed, not resolved.
    const Caso casos[] = {
        {"white on white", clWhite, clWhite, clBlack},
        {"yellow on yellow", rgb(193, 193, 0), clYellow, clBlack},
        {"white on a hovered button's pale yellow", clWhite, rgb(255, 236, 180), clBlack},
        {"black on black", clBlack, clBlack, clWhite},
        {"navy on black", clNavy, clBlack, clWhite},
        {"red on crimson", rgb(230, 30, 40), rgb(190, 20, 50), clWhite},
        {"white on the glow buttons' green", clWhite, rgb(59, 154, 63), clWhite},
        {"yellow on dark green", rgb(255, 223, 0), rgb(0, 100, 40), rgb(255, 223, 0)},
        {"yellow on a light green", rgb(255, 223, 0), rgb(0, 156, 59), clBlack},
        {"blue on navy", rgb(0, 0, 255), rgb(0, 0, 100), clWhite},
        {"red on dark red", clRed, rgb(139, 0, 0), clWhite},
        {"orange on red", rgb(255, 165, 0), clRed, clBlack},
        {"navy on the selection's blue", clNavy, rgb(0, 0, 255), clWhite},
        {"orange on black", rgb(255, 130, 0), clBlack, rgb(255, 130, 0)},
        {"black on silver", clBlack, clSilver, clBlack},
        {"the system's window text on its button face", clBtnText, clBtnFace, clBtnText},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ReadableTextColor(c.text, c.background), c.drawn) << c.what;
    EXPECT_EQ(MarkupColor(rgb(193, 193, 0)), "#C1C100");
    EXPECT_EQ(MarkupColor(clBtnFace), "#F0F0F0");
}

TEST(Rects, BoxesAndTouching) {
    // The third argument places the box vertically (0 top, 1 bottom, 2 centred), the fourth
    // horizontally (1 right, 2 centred). Centring ignores the margin and drops the half: (25 - 16)
    // / 2 gives 4. Bottom right is 25 - 16 - 2 = 7 and 30 - 16 - 2 = 12.
    EXPECT_EQ(AlignBox(16, 16, 0, 2, {0, 0, 25, 30}, 2), (TPoint{4, 2}));
    EXPECT_EQ(AlignBox(16, 16, 2, 2, {0, 0, 25, 30}, 2), (TPoint{4, 7}));
    EXPECT_EQ(AlignBox(16, 16, 1, 1, {0, 0, 25, 30}, 2), (TPoint{7, 12}));
    // A shared corner counts as touching; a gap of one does not.
    EXPECT_TRUE(RectsTouch({0, 0, 10, 10}, {10, 10, 20, 20}));
    EXPECT_FALSE(RectsTouch({0, 0, 10, 10}, {11, 0, 20, 10}));
    EXPECT_TRUE(PointMovedBeyond({4, 0}, {0, 0}, 3));
    // Each axis is compared on its own and must exceed the limit: the diagonal distance here is
    // about 4.2, yet neither axis passes 3.
    EXPECT_FALSE(PointMovedBeyond({3, -3}, {0, 0}, 3));
    EXPECT_FALSE(ThemesAvailable());
    EXPECT_EQ(SchemeColor(9), 0xFFD2AFu);
    EXPECT_EQ(SchemeColor(9 + 128, 2), 0xFFD2AFu);
}

namespace {
// Rebuilt from the three channels, so the alpha in a QRgb stays out of the comparison.
TColor px(const QImage& img, int x, int y) {
    QRgb c = img.pixel(x, y);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}
}  // namespace

TEST(Drawing, GradientsAndLinesAreExact) {
    QImage img(20, 20, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the checks below rely on untouched ones being
    // white.
    img.fill(Qt::white);
    {
        // The inner block ends the Canvas before any pixel is read.
        Canvas c(&img);
        // A one-pixel-wide gradient is one line in the start colour.
        DrawHorizontalGradient(c, {0, 0, 1, 5}, clBlack, clWhite);
        // Four columns: 0, 1/4, 1/2, 3/4 of the way.
        DrawHorizontalGradient(c, {2, 0, 6, 5}, clBlack, rgb(200, 200, 200));
        // Lines leave their end point out.
        DrawLine(c, 0, 10, 5, 10, clRed);
        // Drawn upwards, so the pixel left out is the top one, at 12.
        DrawLine(c, 8, 19, 8, 12, clBlue);
    }
    EXPECT_EQ(px(img, 0, 0), clBlack);
    EXPECT_EQ(px(img, 1, 0), clWhite);
    EXPECT_EQ(px(img, 2, 3), rgb(0, 0, 0));
    EXPECT_EQ(px(img, 3, 3), rgb(50, 50, 50));
    // The last column is 3/4 of 200; the end colour itself is never reached.
    EXPECT_EQ(px(img, 5, 3), rgb(150, 150, 150));
    EXPECT_EQ(px(img, 4, 10), clRed);
    EXPECT_EQ(px(img, 5, 10), clWhite);
    EXPECT_EQ(px(img, 8, 13), clBlue);
    EXPECT_EQ(px(img, 8, 12), clWhite);
    EXPECT_EQ(px(img, 8, 19), clBlue);
}
