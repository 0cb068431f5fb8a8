// The two looks of the grid's bars, editors and popups: with visual styles
// in use each part is the desktop's, in the state the control is in; with
// styles off, the classic look. A themed part is compared, pixel by pixel,
// with the style's own drawing of it (the scroll-bar parts with the
// binding's, which tests/platform/themes_test.cpp compares with the style's
// own bar), over the pixels that drawing paints itself.
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <functional>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/grid/date_picker.h"
#include "controls/grid/date_popup.h"
#include "controls/grid/number_edit.h"
#include "grid_fixture.h"
#include "platform/services.h"
#include "platform/themes.h"

using namespace vz;

namespace {
using Draw = std::function<void(QStyle*, QPainter&, const QRect&)>;

QImage drawn(const QSize& size, QColor ground, const Draw& draw) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    draw(QApplication::style(), p, QRect(QPoint(0, 0), size));
    return img;
}

// The pixels `draw` paints itself (the same over two grounds) equal the
// picture's at r, and they are most of r.
void expectSame(const QImage& img, const QRect& r, const Draw& draw, const std::string& what) {
    const QImage a = drawn(r.size(), Qt::magenta, draw), b = drawn(r.size(), Qt::green, draw);
    int painted = 0, differ = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) continue;
            ++painted;
            if (a.pixel(x, y) != (img.pixel(r.left() + x, r.top() + y) | 0xFF000000u)) ++differ;
        }
    EXPECT_EQ(differ, 0) << what;
    EXPECT_GT(painted, r.width() * r.height() / 2) << what;
}

// A theme part as the binding draws it.
Draw part(const char* themeClass, int p, int state) {
    return [=](QStyle*, QPainter& painter, const QRect& r) {
        themes::drawPart(painter, r, themeClass, p, state);
    };
}

// The style's options as a control in state 1 normal, 2 hot, 3 pressed, 4
// disabled gives them.
void setState(QStyleOption& o, const QRect& r, int state, QStyle::State more = {}) {
    o.rect = r;
    o.palette = QApplication::palette();
    o.state = more;
    switch (state) {
    case 2: o.state |= QStyle::State_Enabled | QStyle::State_MouseOver; break;
    case 3: o.state |= QStyle::State_Enabled | QStyle::State_Sunken; break;
    case 4: o.palette.setCurrentColorGroup(QPalette::Disabled); break;
    default: o.state |= QStyle::State_Enabled; break;
    }
}

Draw pushButton(int state, QRect within = {}) {
    return [=](QStyle* st, QPainter& p, const QRect& r) {
        QStyleOptionButton o;
        setState(o, within.isNull() ? r : within, state, QStyle::State_Raised);
        st->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p);
    };
}

TColor px(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

constexpr int SBP_ARROWBTN = 1, SBP_THUMBBTNHORZ = 2, SBP_THUMBBTNVERT = 3, SBP_LOWERTRACKVERT = 6;

// A popup window with its hand-drawn bar: 20 positions, a 40-pixel thumb.
class BarControl : public TGxControl {
public:
    BarControl() {
        resize(120, 200);
        ScrollBar().SetMax(20);
        ScrollBar().SetPageSize(40);
        ScrollBar().SetPosition(7);
        ScrollBar().SetVisible(true);
    }
    QImage picture() {
        QImage img(size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        render(&img);
        return img;
    }
};
}  // namespace

class ThemedPartsTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        setDateSource([] { return EncodeDate(2011, 3, 14); });
    }
    void TearDown() override {
        setDateSource(nullptr);
        GridTest::TearDown();
    }
};

// The popup list's bar: its arrows normal, hot and pressed, its thumb
// likewise, its track in its one state.
TEST_F(ThemedPartsTest, ThePopupBarsPartsInTheirStates) {
    BarControl c;
    TGxVertScrollBar& bar = c.ScrollBar();
    struct Case {
        const char* what;
        uint8_t up, down, thumb;  // bit 0 hot, bit 1 pressed
        int upState, downState, thumbState;
    } cases[] = {
        {"normal", 0, 0, 0, 1, 5, 1},
        {"up hot, thumb held", 1, 0, 3, 2, 5, 3},
        {"down pressed, thumb hot", 0, 3, 1, 1, 7, 2},
    };
    for (const Case& k : cases) {
        bar.PartState[0] = k.up;
        bar.PartState[1] = k.down;
        bar.PartState[2] = k.thumb;
        const QImage img = c.picture();
        const std::string w = k.what;
        expectSame(img, qrect(bar.UpButtonRect()), part("scrollbar", SBP_ARROWBTN, k.upState),
                   w + ": up");
        expectSame(img, qrect(bar.DownButtonRect()), part("scrollbar", SBP_ARROWBTN, k.downState),
                   w + ": down");
        expectSame(img, qrect(bar.ThumbRect()), part("scrollbar", SBP_THUMBBTNVERT, k.thumbState),
                   w + ": thumb");
        expectSame(img, qrect(bar.PageUpRect()), part("scrollbar", SBP_LOWERTRACKVERT, 1),
                   w + ": track above");
        expectSame(img, qrect(bar.PageDownRect()), part("scrollbar", SBP_LOWERTRACKVERT, 1),
                   w + ": track below");
    }
    // The states look apart in this style.
    const QSize b(17, 17);
    EXPECT_NE(drawn(b, Qt::white, part("scrollbar", SBP_ARROWBTN, 1)),
              drawn(b, Qt::white, part("scrollbar", SBP_ARROWBTN, 2)));
    EXPECT_NE(drawn({17, 40}, Qt::white, part("scrollbar", SBP_THUMBBTNVERT, 1)),
              drawn({17, 40}, Qt::white, part("scrollbar", SBP_THUMBBTNVERT, 3)));
    // Styles off: the raised classic arrows and thumb over the checker track.
    themes::setActive(false);
    bar.PartState[0] = bar.PartState[1] = bar.PartState[2] = 0;
    const QImage img = c.picture();
    const TRect up = bar.UpButtonRect(), thumb = bar.ThumbRect(), below = bar.PageDownRect();
    EXPECT_EQ(px(img, up.left, up.top), colorToRGB(cl3DLight));
    EXPECT_EQ(px(img, up.right - 1, up.bottom - 1), colorToRGB(cl3DDkShadow));
    EXPECT_EQ(px(img, thumb.left + 1, thumb.top + 1), colorToRGB(clBtnHighlight));
    EXPECT_EQ(px(img, thumb.left + 5, thumb.top + 10), colorToRGB(clBtnFace));
    const TColor a = px(img, below.left + 4, below.top + 4),
                 b2 = px(img, below.left + 5, below.top + 4);
    EXPECT_NE(a, b2);
    EXPECT_TRUE(a == colorToRGB(clBtnHighlight) || a == colorToRGB(clScrollBar));
}

// The grid's own bars: arrows, thumbs and tracks in both orientations, the
// thumb hot under the pointer, an arrow pressed, everything disabled with the
// grid.
TEST_F(ThemedPartsTest, TheGridsOwnBarsInTheirStates) {
    TGxGrid& g = make(40);
    g.ColumnByName("nome")->SetWidth(400);
    focus();
    ASSERT_TRUE(g.BarShown(skVertical) && g.BarShown(skHorizontal));
    QWidget* v = g.VertScrollBar()->Window();
    QWidget* h = g.HorzScrollBar()->Window();
    auto in = [&](QWidget* bar, const QRect& r) { return r.translated(bar->pos()); };
    const int s = kScrollBarSize;
    auto check = [&](const std::string& what, int up, int down, int vthumb, int left, int right) {
        const QImage img = testkit::grab(&g);
        expectSame(img, in(v, {0, 0, s, s}), part("scrollbar", SBP_ARROWBTN, up), what + ": up");
        expectSame(img, in(v, {0, v->height() - s, s, s}), part("scrollbar", SBP_ARROWBTN, down),
                   what + ": down");
        expectSame(img, in(h, {0, 0, s, s}), part("scrollbar", SBP_ARROWBTN, left),
                   what + ": left");
        expectSame(img, in(h, {h->width() - s, 0, s, s}), part("scrollbar", SBP_ARROWBTN, right),
                   what + ": right");
        if (vthumb) {
            expectSame(img, in(v, qrect(g.VertScrollBar()->ThumbRect())),
                       part("scrollbar", SBP_THUMBBTNVERT, vthumb), what + ": thumb");
            expectSame(img, in(h, qrect(g.HorzScrollBar()->ThumbRect())),
                       part("scrollbar", SBP_THUMBBTNHORZ, 1), what + ": thumb across");
        }
    };
    check("normal", 1, 5, 1, 9, 13);
    const QPoint thumb = qrect(g.VertScrollBar()->ThumbRect()).center();
    testkit::moveTo(v, thumb);
    check("thumb hot", 1, 5, 2, 9, 13);
    testkit::press(v, {s / 2, v->height() - s / 2});
    check("down pressed", 1, 7, 1, 9, 13);
    testkit::release(v, {s / 2, v->height() - s / 2});
    g.setEnabled(false);
    check("disabled", 4, 8, 0, 12, 16);
    // Styles off: the classic raised arrows.
    g.setEnabled(true);
    themes::setActive(false);
    const QImage img = testkit::grab(&g);
    EXPECT_EQ(px(img, v->x(), v->y()), colorToRGB(cl3DLight));
    EXPECT_EQ(px(img, v->x() + s - 1, v->y() + s - 1), colorToRGB(cl3DDkShadow));
}

// The edit's border is the desktop's edit frame; its small buttons the
// desktop's push button (the execute button, its own edge outside it) and
// combo button, normal, hot, pressed and disabled with the edit.
TEST_F(ThemedPartsTest, TheEditsBorderAndItsButtonsInTheirStates) {
    TGxEdit e;
    e.resize(121, 21);
    const QImage img = testkit::grab(&e);
    const QRect whole(0, 0, 121, 21);
    const Draw frame = [](QStyle* st, QPainter& p, const QRect& r) {
        QStyleOptionFrame o;
        setState(o, r, 1, QStyle::State_Sunken);
        o.lineWidth = st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o);
        o.frameShape = QFrame::StyledPanel;
        st->drawPrimitive(QStyle::PE_FrameLineEdit, &o, &p);
    };
    // The frame's ring of two pixels; the inside is the edit's.
    QImage ring = img.copy();
    {
        QPainter p(&ring);
        p.fillRect(whole.adjusted(2, 2, -2, -2), Qt::black);
    }
    const Draw ringOnly = [&](QStyle* st, QPainter& p, const QRect& r) {
        frame(st, p, r);
        p.fillRect(r.adjusted(2, 2, -2, -2), Qt::black);
    };
    expectSame(ring, whole, ringOnly, "edit frame");
    EXPECT_EQ(px(img, 60, 10), colorToRGB(clWindow));

    TGxCustomButtonEdit execute;
    TGxPopupEdit dropDown;
    for (TGxCustomButtonEdit* ed : {&execute, static_cast<TGxCustomButtonEdit*>(&dropDown)}) {
        ed->resize(121, 21);
        ed->show();
    }
    for (int state = 1; state <= 4; ++state) {
        for (TGxCustomButtonEdit* ed : {&execute, static_cast<TGxCustomButtonEdit*>(&dropDown)}) {
            ed->Button()->SetHot(state == 2);
            ed->Button()->SetPressed(state == 3);
            ed->setEnabled(state != 4);
        }
        const QRect xb = execute.Button()->geometry(), db = dropDown.Button()->geometry();
        const Draw face = [&](QStyle* st, QPainter& p, const QRect& r) {
            p.fillRect(r, toQColor(clWindow));
            pushButton(state, r.adjusted(-1, -1, 1, 1))(st, p, r);
        };
        expectSame(testkit::grab(&execute), xb, face, "execute " + std::to_string(state));
        const Draw combo = [&](QStyle* st, QPainter& p, const QRect& r) {
            QStyleOptionComboBox o;
            setState(o, r, state);
            o.editable = false;
            o.frame = false;
            o.subControls = QStyle::SC_ComboBoxArrow;
            o.activeSubControls =
                state == 2 || state == 3 ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
            st->drawComplexControl(QStyle::CC_ComboBox, &o, &p);
        };
        expectSame(testkit::grab(&dropDown), db, combo, "drop-down " + std::to_string(state));
    }
    // Styles off: the sunken edge, the raised execute button, the classic
    // combo arrow.
    themes::setActive(false);
    execute.setEnabled(true);
    execute.Button()->SetPressed(false);
    const QImage classic = testkit::grab(&execute);
    EXPECT_EQ(px(classic, 0, 0), colorToRGB(clBtnShadow));
    EXPECT_EQ(px(classic, 1, 1), colorToRGB(cl3DDkShadow));
    const QRect xb = execute.Button()->geometry();
    EXPECT_EQ(px(classic, xb.left(), xb.top()), colorToRGB(cl3DLight));
    EXPECT_EQ(px(classic, xb.center().x(), xb.center().y()), colorToRGB(clBtnFace));
}

// The spin buttons: two small push buttons with their arrows, hot while the
// pointer is over the edit, pressed while held, disabled with the edit.
TEST_F(ThemedPartsTest, TheSpinButtonsInTheirStates) {
    TGxSpinEdit s;
    s.resize(80, 21);
    s.show();
    TGxSpinButtons* b = s.Buttons();
    const QRect at = b->geometry();
    const int w = at.width(), hh = at.height();
    auto halves = [&](int up, int down) -> Draw {
        return [=](QStyle* st, QPainter& p, const QRect&) {
            p.fillRect(QRect(0, 0, w, hh), toQColor(clWindow));
            const QRect ur(0, -1, w, hh / 2 + 1), dr(0, hh / 2, w, hh - hh / 2);
            QStyleOptionButton o;
            setState(o, ur, up, QStyle::State_Raised);
            st->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p);
            st->drawPrimitive(QStyle::PE_IndicatorArrowUp, &o, &p);
            setState(o, dr, down, QStyle::State_Raised);
            st->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p);
            st->drawPrimitive(QStyle::PE_IndicatorArrowDown, &o, &p);
        };
    };
    expectSame(testkit::grab(&s), at, halves(1, 1), "normal");
    b->SetHotButtons(sbUp);
    expectSame(testkit::grab(&s), at, halves(2, 1), "up hot");
    b->Press(sbDown);
    expectSame(testkit::grab(&s), at, halves(2, 3), "down held");
    b->Press(0);
    s.setEnabled(false);
    expectSame(testkit::grab(&s), at, halves(4, 4), "disabled");
    // Styles off: the classic arrow buttons.
    themes::setActive(false);
    s.setEnabled(true);
    const QImage classic = testkit::grab(&s);
    EXPECT_EQ(px(classic, at.left(), at.top()), colorToRGB(cl3DLight));
}

// The calendar: its header tinted as an inactive caption blended into the
// window colour, the chosen day in a warm yellow, today framed in dark red,
// its Today button the desktop's push button (sunken while held); with
// styles off a face-coloured header, a grey chosen day, today framed in the
// highlight colour and the classic raised button.
TEST_F(ThemedPartsTest, TheCalendarsTwoLooks) {
    struct Case {
        bool themed;
        TColor header, chosen, today;
    } cases[] = {
        {true, rgb(215, 227, 241), rgb(251, 230, 148), rgb(128, 0, 0)},
        {false, colorToRGB(clBtnFace), rgb(192, 192, 192), colorToRGB(clHighlight)},
    };
    EXPECT_EQ(BlendColors(clGradientInactiveCaption, clWindow, 249), cases[0].header);
    for (const Case& k : cases) {
        themes::setActive(k.themed);
        TGxDatePicker picker;
        picker.TodayCaption = "";
        picker.NoneCaption = "";
        picker.SetAsDateTime(EncodeDate(2011, 3, 22));
        picker.DropDown();
        TGxDatePopup* cal = picker.Calendar();
        testkit::grab(cal);  // the chosen day's cell is known once painted
        const TRect chosen = cal->SelectedRect();
        // 14 March 2011, a Monday: the third row's second cell.
        const int tx = kCalendarLeft + kCalendarCellWidth, ty = kCalendarDaysTop + 2 * 15;
        cal->TodayButton()->PressAt();
        const QImage img = testkit::grab(cal);
        EXPECT_EQ(px(img, 30, 7), k.header) << k.themed;
        EXPECT_EQ(px(img, chosen.left + 1, chosen.top + 1), k.chosen) << k.themed;
        EXPECT_EQ(px(img, tx, ty), k.today) << k.themed;
        EXPECT_EQ(px(img, tx + kCalendarCellWidth - 1, ty + 14), k.today) << k.themed;
        const QRect held = cal->TodayButton()->geometry(), free = cal->NoneButton()->geometry();
        if (k.themed) {
            expectSame(img, held, pushButton(3), "today held");
            expectSame(img, free, pushButton(1), "none");
        } else {
            EXPECT_EQ(px(img, held.left(), held.top()), colorToRGB(clBtnShadow));
            EXPECT_EQ(px(img, free.left(), free.top()), colorToRGB(cl3DLight));
        }
        cal->TodayButton()->ReleaseAt();
        picker.SetDropped(false);
    }
}
