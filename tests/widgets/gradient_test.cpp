// The gradient control: the colour ramp's shift and rotation, the pattern
// layouts, and what a change rebuilds.
#include <QCoreApplication>

#include "controls/widgets/gradient.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {
using GradientTest = PlatformTest;
QRgb grey(int v) { return qRgb(v, v, v) & 0xFFFFFF; }
QRgb at(const TGradientColors& r, int i) { return r[size_t(i)] & 0xFFFFFF; }
}  // namespace

TEST_F(GradientTest, RampShiftAndRotation) {
    // Shift 50 from black to white: the start becomes grey 128 (127.5 rounds
    // up) and the ramp runs from there to white.
    TGradientColors r = BuildGradientRamp(clBlack, clWhite, false, 50, 0);
    EXPECT_EQ(at(r, 0), grey(128));
    EXPECT_EQ(at(r, 255), grey(255));
    EXPECT_EQ(at(r, 128), grey(128 + 128 * 127 / 255));
    // A negative shift moves the end toward the start.
    r = BuildGradientRamp(clBlack, clWhite, false, -50, 0);
    EXPECT_EQ(at(r, 0), grey(0));
    EXPECT_EQ(at(r, 255), grey(127));
    // Rotation 100 runs from the end colour to the start colour; so does
    // -100, its truncations differing by at most one.
    const TColor a = rgb(10, 200, 30), b = rgb(250, 20, 130);
    for (int rot : {100, -100}) {
        SCOPED_TRACE(rot);
        r = BuildGradientRamp(a, b, false, 0, rot);
        EXPECT_EQ(at(r, 0), qRgb(250, 20, 130) & 0xFFFFFF);
        EXPECT_EQ(at(r, 255), qRgb(10, 200, 30) & 0xFFFFFF);
    }
    TGradientColors plus = BuildGradientRamp(a, b, false, 0, 100),
                    minus = BuildGradientRamp(a, b, false, 0, -100);
    for (int i = 0; i < 256; ++i) {
        EXPECT_LE(std::abs(qRed(plus[size_t(i)]) - qRed(minus[size_t(i)])), 1) << i;
        EXPECT_LE(std::abs(qGreen(plus[size_t(i)]) - qGreen(minus[size_t(i)])), 1) << i;
    }
    // Rotation 50 folds the ramp (k = 128): the end colour at entry 127,
    // back to the start at 255.
    r = BuildGradientRamp(clBlack, clWhite, false, 0, 50);
    EXPECT_EQ(at(r, 126), grey(126 * 255 / 127));
    EXPECT_EQ(at(r, 127), grey(255));
    EXPECT_EQ(at(r, 255), grey(0));
    // Reverse swaps the colours.
    EXPECT_EQ(at(BuildGradientRamp(clBlack, clWhite, true, 0, 0), 0), grey(255));
}

TEST_F(GradientTest, PatternLayouts) {
    TGradientColors ramp{};
    for (int i = 0; i < 256; ++i) ramp[size_t(i)] = QRgb(i);
    auto idx = [](const QImage& img, int x, int y) { return int(img.pixel(x, y) & 0xFF); };
    // The main screen's background: radial from the bottom-left corner.
    QImage bl = BuildGradientPattern(gsRadialBL, ramp);
    EXPECT_EQ(bl.size(), QSize(181, 181));
    EXPECT_EQ(idx(bl, 0, 180), 0);
    EXPECT_EQ(idx(bl, 180, 180), 180);
    EXPECT_EQ(idx(bl, 180, 0), 255);  // 180 x sqrt 2 = 254.6
    EXPECT_EQ(idx(bl, 30, 140), 50);
    QImage br = BuildGradientPattern(gsRadialBR, ramp);
    EXPECT_EQ(idx(br, 180, 180), 0);
    EXPECT_EQ(idx(br, 0, 180), 180);
    QImage c = BuildGradientPattern(gsRadialC, ramp);
    EXPECT_EQ(c.size(), QSize(362, 362));
    EXPECT_EQ(idx(c, 180, 181), 0);
    EXPECT_EQ(idx(c, 0, 0), 255);
    struct Case {
        TGradientStyle style;
        QSize size;
        QPoint p;
        int index;
    };
    const Case cases[] = {
        {gsLinearH, {256, 1}, {200, 0}, 200},       {gsReflectedH, {1, 512}, {0, 10}, 245},
        {gsReflectedV, {512, 1}, {300, 0}, 44},     {gsDiagonalLB, {128, 129}, {0, 0}, 127},
        {gsDiagonalRF, {256, 256}, {0, 0}, 255},    {gsArrowR, {129, 256}, {128, 127}, 128},
        {gsDiamond, {256, 256}, {127, 127}, 1},     {gsButterfly, {256, 256}, {0, 0}, 128},
        {gsRadialRect, {512, 512}, {300, 400}, 111}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.style));
        QImage img = BuildGradientPattern(k.style, ramp);
        EXPECT_EQ(img.size(), k.size);
        EXPECT_EQ(idx(img, k.p.x(), k.p.y()), k.index);
    }
}

TEST_F(GradientTest, ControlRebuildsOnlyOnPatternChanges) {
    TGradient g;
    const int first = g.builds();
    g.setShift(150);
    EXPECT_EQ(g.Shift(), 100);
    g.setShift(-150);
    EXPECT_EQ(g.Shift(), -100);
    g.setBorderWidth(3);
    g.setBorderColor(clRed);
    EXPECT_EQ(g.builds(), first + 2);  // the border only repaints
    g.BeginUpdate();
    g.setColorBegin(clBlue);
    g.setColorEnd(clBlack);
    g.setStyle(gsRadialBL);
    g.setReverse(true);
    EXPECT_EQ(g.builds(), first + 2);
    g.EndUpdate();
    EXPECT_EQ(g.builds(), first + 3);
    EXPECT_EQ(g.pattern().size(), QSize(181, 181));
    // The system caption colours, held as the RGB values read; setting a
    // colour switches them off.
    g.setUseSysColors(true);
    EXPECT_EQ(g.ColorBegin(), colorToRGB(clActiveCaption));
    EXPECT_EQ(g.ColorEnd(), colorToRGB(clGradientActiveCaption));
    g.setColorBegin(clYellow);
    EXPECT_FALSE(g.UseSysColors());
    // A custom layout without its builder is a 2 x 2 checker of the colours.
    g.setReverse(false);
    g.setStyle(gsCustom);
    ASSERT_EQ(g.pattern().size(), QSize(2, 2));
    EXPECT_EQ(g.pattern().pixel(0, 0) & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(g.pattern().pixel(1, 0) & 0xFFFFFF, 0xB9D1EAu);
    EXPECT_EQ(g.pattern().pixel(1, 1) & 0xFFFFFF, 0xFFFF00u);
}

namespace {
// Counts its loads of the desktop's caption colours.
class CountingGradient : public TGradient {
public:
    int loads = 0;

protected:
    void loadSysColors() override {
        ++loads;
        TGradient::loadSysColors();
    }
};
}  // namespace

// A change of the desktop's settings loads the caption colours again, only
// while they are in use.
TEST_F(GradientTest, ASettingsChangeReloadsTheSystemColoursInUse) {
    struct Case {
        QEvent::Type event;
        bool useSysColors;
        int loads;
    } cases[] = {{QEvent::ApplicationPaletteChange, true, 1},
                 {QEvent::ThemeChange, true, 1},
                 {QEvent::ApplicationPaletteChange, false, 0}};
    for (const Case& c : cases) {
        CountingGradient g;
        g.setUseSysColors(c.useSysColors);
        g.loads = 0;
        QEvent e(c.event);
        QCoreApplication::sendEvent(&g, &e);
        EXPECT_EQ(g.loads, c.loads) << c.event << " " << c.useSysColors;
        EXPECT_EQ(g.UseSysColors(), c.useSysColors);
        if (c.useSysColors) {
            EXPECT_EQ(g.ColorBegin(), colorToRGB(clActiveCaption));
        }
    }
}
