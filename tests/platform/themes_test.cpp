// Visual styles: the scroll-bar parts the controls draw one by one are the
// parts of the style's own bar.
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/themes.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

using ThemesTest = PlatformTest;

namespace {
constexpr int kArrow = 1, kThumbHorz = 2, kThumbVert = 3, kGripperVert = 9;

// A part drawn by the binding into a picture of r's size over a ground.
QImage part(const QSize& size, QColor ground, int p, int state) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter painter(&img);
    EXPECT_TRUE(themes::drawPart(painter, QRect(QPoint(0, 0), size), "scrollbar", p, state));
    return img;
}

// Every pixel the part paints itself (the same over two grounds) is the
// bar's pixel at r; most of r is painted.
void expectPartOfBar(const QImage& bar, const QRect& r, int p, int state, const char* what) {
    const QImage a = part(r.size(), Qt::magenta, p, state), b = part(r.size(), Qt::green, p, state);
    int painted = 0, differ = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) continue;
            ++painted;
            if (a.pixel(x, y) != bar.pixel(r.left() + x, r.top() + y)) ++differ;
        }
    EXPECT_EQ(differ, 0) << what;
    EXPECT_GT(painted, r.width() * r.height() * 3 / 4) << what;
}
}  // namespace

TEST_F(ThemesTest, ScrollBarPartsAreThoseOfTheStylesOwnBar) {
    QStyle* st = QApplication::style();
    for (bool horizontal : {false, true}) {
        for (bool hot : {false, true}) {
            QStyleOptionSlider o;
            o.rect = horizontal ? QRect(0, 0, 200, 17) : QRect(0, 0, 17, 200);
            o.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
            o.state = QStyle::State_Enabled;
            if (horizontal) o.state |= QStyle::State_Horizontal;
            if (hot) o.state |= QStyle::State_MouseOver;
            o.palette = QApplication::palette();
            o.minimum = 0;
            o.maximum = 20;
            o.pageStep = 5;
            o.sliderPosition = o.sliderValue = 7;
            o.subControls = QStyle::SC_All;
            // The pointer over the thumb, or over nothing.
            o.activeSubControls = hot ? QStyle::SC_ScrollBarSlider : QStyle::SC_None;
            QImage bar(o.rect.size(), QImage::Format_RGB32);
            bar.fill(Qt::white);
            QPainter p(&bar);
            st->drawComplexControl(QStyle::CC_ScrollBar, &o, &p);
            p.end();
            auto rect = [&](QStyle::SubControl sc) {
                return st->subControlRect(QStyle::CC_ScrollBar, &o, sc);
            };
            const int back = horizontal ? 9 : 1, forward = horizontal ? 13 : 5;
            expectPartOfBar(bar, rect(QStyle::SC_ScrollBarSubLine), kArrow, back, "back arrow");
            expectPartOfBar(bar, rect(QStyle::SC_ScrollBarAddLine), kArrow, forward,
                            "forward arrow");
            expectPartOfBar(bar, rect(QStyle::SC_ScrollBarSlider),
                            horizontal ? kThumbHorz : kThumbVert, hot ? 2 : 1, "thumb");
        }
    }
    // An arrow button longer than the style's own is the style's button
    // drawn as long: its arrow in its middle.
    const QImage tall = part({17, 40}, Qt::white, kArrow, 1);
    int top = -1, bottom = -1;
    for (int y = 0; y < tall.height(); ++y)
        for (int x = 0; x < tall.width(); ++x)
            if (qGray(tall.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, 19.5, 2);
    // The style's thumb carries its grip: the gripper adds nothing.
    QImage none(30, 30, QImage::Format_RGB32);
    none.fill(Qt::magenta);
    QPainter p(&none);
    EXPECT_TRUE(themes::drawPart(p, QRect(0, 0, 30, 30), "scrollbar", kGripperVert, 2));
    EXPECT_FALSE(themes::drawPart(p, QRect(0, 0, 30, 30), "scrollbar", kArrow, 17));
    p.end();
    EXPECT_EQ(none.pixel(15, 15), QColor(Qt::magenta).rgb());
}
