// The cylinder progress bar: its pixels at the minimum, half way and the
// maximum with the screens' settings, the text, the range rules and presets.
#include "controls/widgets/progress_cyl.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

using ProgressCylTest = PlatformTest;

// The club screens' bar: 150 x 22, border 2, no bevels, medium cylinder, red
// on white, fore intensity 3 and back intensity 4.
void screenBar(TProgressCyl& b) {
    b.resize(150, 22);
    b.setBevelInner(bvNone);
    b.setBevelOuter(bvNone);
    b.setBorderWidth(2);
    b.setCylinderEffect(ceMedium);
    b.setForeColor(clRed);
    b.setBackColor(clWhite);
    b.ForeStyle().setIntensity(3.0f);
    b.BackStyle().setIntensity(4.0f);
    b.setShowText(false);
}

QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace

// The bar area starts at f = 4; 153 div 14 rows gives 10 per step away from
// the lit row 8 (a third of the way down: trunc(14 / -3) = -4 at row 4).
// Red through intensity 3: red x 1, green and blue x 85/255; white through
// intensity 4: x 1. The fore line (the highlight 51, 153, 255) x 119/255,
// 187/255, 1.
TEST_F(ProgressCylTest, PixelsAtMinimumHalfAndMaximum) {
    TProgressCyl b;
    screenBar(b);
    const QRgb foreLit = qRgb(255, 85, 85) & 0xFFFFFF;
    const QRgb lineLit = qRgb(119, 187, 255) & 0xFFFFFF, backLit = 0xFFFFFF;
    const QRgb frame = 0x000000, face = qRgb(240, 240, 240) & 0xFFFFFF;
    struct Case {
        int position, lastFore, line;
    };
    for (const Case& c : {Case{0, 4, 5}, Case{50, 74, 75}, Case{100, 144, 145}}) {
        SCOPED_TRACE(c.position);
        b.setPosition(c.position);
        EXPECT_EQ(b.barEnd(), c.line);
        QImage img = DrawProgressCyl(b.look());
        EXPECT_EQ(px(img, c.lastFore, 8), c.lastFore == 4 ? frame : foreLit);
        EXPECT_EQ(px(img, c.line, 8), c.line == 145 ? frame : lineLit);
        if (c.line < 140) {
            EXPECT_EQ(px(img, c.line + 1, 8), backLit);
            EXPECT_EQ(px(img, 140, 5), qRgb(225, 225, 225) & 0xFFFFFF);
        }
        if (c.lastFore > 5) {
            EXPECT_EQ(px(img, 5, 8), foreLit);
            EXPECT_EQ(px(img, 5, 5), qRgb(225, 75, 75) & 0xFFFFFF);
            EXPECT_EQ(px(img, 6, 16), qRgb(175, 58, 58) & 0xFFFFFF);
        }
        // The frame of the bar area and the border around it.
        EXPECT_EQ(px(img, 20, 4), frame);
        EXPECT_EQ(px(img, 20, 17), frame);
        // At the maximum the fore line stays inside the bar area: the border
        // column right of it keeps the border colour.
        EXPECT_EQ(px(img, 146, 8), face);
        EXPECT_EQ(px(img, 3, 8), face);
    }
}

TEST_F(ProgressCylTest, TextRangeAndDoneEvent) {
    TProgressCyl b;
    screenBar(b);
    b.setTextDone("");
    b.setMax(5);
    b.setPosition(1);
    EXPECT_EQ(b.look().text, "20%");
    int done = 0;
    b.OnProgressDone = [&] { ++done; };
    b.setPosition(5);
    EXPECT_EQ(b.look().text, "100%");
    b.setPosition(5);
    EXPECT_EQ(done, 1);
    b.setTextDone("Pronto");
    EXPECT_EQ(b.look().text, "Pronto");
    b.setPosition(9);  // clamped to the maximum
    EXPECT_EQ(b.Position(), 5);
    // A minimum equal to the maximum is moved one down; one past it is ignored.
    b.setMin(5);
    EXPECT_EQ(b.Min(), 4);
    b.setMin(7);
    EXPECT_EQ(b.Min(), 4);
    b.setMax(4);
    EXPECT_EQ(b.Max(), 5);
    // A border that leaves no bar area is refused.
    b.setBorderWidth(9);
    EXPECT_EQ(b.BorderWidth(), 2);
    b.setBorderWidth(0);
    EXPECT_EQ(b.BorderWidth(), 0);
}

TEST_F(ProgressCylTest, FlatCylinderAndTextEffects) {
    TProgressCyl b;
    screenBar(b);
    b.setCylinderEffect(ceFlat);
    b.setPosition(50);
    QImage img = DrawProgressCyl(b.look());
    for (int y = 5; y < 17; ++y) EXPECT_EQ(px(img, 30, y), qRgb(255, 85, 85) & 0xFFFFFF) << y;
    // A shadowed text: white text with black pixels beside it that the plain
    // text does not have.
    b.setShowText(true);
    CanvasFont font = b.Font();
    font.color = clWhite;
    b.setFont(font);
    b.setFontShadowColor(clBlack);
    auto count = [](const QImage& img, auto pred) {
        int n = 0;
        for (int y = 5; y < 17; ++y)
            for (int x = 60; x < 90; ++x) n += pred(img.pixel(x, y));
        return n;
    };
    auto dark = [](QRgb p) { return qRed(p) < 90; };
    auto white = [](QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; };
    QImage shadowed = DrawProgressCyl(b.look());
    b.setFontEffect(feNone);
    QImage plain = DrawProgressCyl(b.look());
    EXPECT_GT(count(plain, white), 10);
    EXPECT_EQ(count(plain, dark), 0);
    EXPECT_GT(count(shadowed, dark), 10);
    // Inverted text shows the inverse of the bar under it.
    b.setFontEffect(feInvert);
    QImage inv = DrawProgressCyl(b.look());
    int inverted = 0;
    for (int y = 5; y < 17; ++y)
        for (int x = 60; x < 90; ++x) inverted += px(inv, x, y) == (~qRgb(255, 85, 85) & 0xFFFFFF);
    EXPECT_GT(inverted, 10);
}

// On a screen scaled by 2 the bar has the screen's pixels: the cylinder and
// frame are the picture at 1 with each pixel a 2 x 2 block, and the text is
// written at the screen's resolution (its edges split blocks that the text
// of the picture at 1, enlarged, would fill whole), for each text effect.
TEST_F(ProgressCylTest, AScaledScreenGetsTheBarInItsOwnPixelsWithSharpText) {
    TProgressCyl b;
    screenBar(b);
    b.setPosition(50);
    const QImage bare = DrawProgressCyl(b.look());
    const QImage bare2 = DrawProgressCyl(b.look(), 2);
    ASSERT_EQ(bare2.size(), QSize(300, 44));
    EXPECT_EQ(bare2.devicePixelRatio(), 2);
    EXPECT_EQ(bare2, bare.scaled(300, 44).convertToFormat(bare2.format()));
    b.setShowText(true);
    CanvasFont font = b.Font();
    font.color = clWhite;
    b.setFont(font);
    b.setFontShadowColor(clBlack);
    for (TFontEffect effect : {feNone, feShadowBottomRight, feInvert}) {
        SCOPED_TRACE(int(effect));
        b.setFontEffect(effect);
        const QImage img = DrawProgressCyl(b.look(), 2);
        int split = 0, changed = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 150; ++x) {
                const QRgb p = px(img, 2 * x, 2 * y);
                split += p != px(img, 2 * x + 1, 2 * y) || p != px(img, 2 * x, 2 * y + 1) ||
                         p != px(img, 2 * x + 1, 2 * y + 1);
                changed += p != px(bare2, 2 * x, 2 * y);
            }
        EXPECT_GT(changed, 20);  // the text is there
        EXPECT_GT(split, 10);    // drawn finer than the blocks
        // Away from the text, the bar is untouched.
        EXPECT_EQ(px(img, 20, 16), px(bare2, 20, 16));
        EXPECT_EQ(px(img, 280, 30), px(bare2, 280, 30));
    }
}

TEST_F(ProgressCylTest, PresetsSetTheirRowAndAnyChangeMakesItCustom) {
    TProgressCyl b;
    EXPECT_EQ(b.ProEffect(), demoSystem);
    b.setProEffect(peMetalRed);
    EXPECT_EQ(b.ProEffect(), peMetalRed);
    EXPECT_EQ(b.ForeColor(), 0x0000FFu);
    EXPECT_EQ(b.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(b.ForeStyle().values().LightAngle, -1.5f);
    EXPECT_EQ(b.BackStyle().values().IntensityRGB, -100);
    EXPECT_EQ(b.BackBorderColor(), clBlack);
    b.setProEffect(peStdBlue);
    EXPECT_EQ(b.FontEffect(), feInvert);
    EXPECT_EQ(b.BackStyle().values(), (CylStyleValues{255, 2.0f, -1.0f, 153, 0, 1.0f, -3.0f}));
    EXPECT_TRUE(b.isVisibleTo(nullptr) || !b.isHidden());
    b.ForeStyle().setIntensity(0);  // refused
    EXPECT_EQ(b.ProEffect(), peStdBlue);
    b.ForeStyle().setColorRGB(100);
    EXPECT_EQ(b.ProEffect(), peCustom);
}
