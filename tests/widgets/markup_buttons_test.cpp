// The markup check box and radio button: the classic box and the caption's
// place, clicks and keys, read-only boxes, anchors, and radio groups per
// parent.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include "controls/widgets/markup_buttons.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "platform/themes.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {
using MarkupButtonsTest = PlatformTest;
TColor at(const QImage& img, int x, int y) { return fromQColor(img.pixelColor(x, y)); }
// Pixels near a colour (text is drawn smoothed).
int near(const QImage& img, QRect r, int red, int green, int blue) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            QColor c = img.pixelColor(x, y);
            n += std::abs(c.red() - red) < 40 && std::abs(c.green() - green) < 40 &&
                 std::abs(c.blue() - blue) < 40;
        }
    return n;
}
}  // namespace

// The new-game screen's box: transparent, white text with a black shadow; a
// classic 13 x 13 box at (0, 4) and the text from x = 17, y = 4.
TEST_F(MarkupButtonsTest, ClassicBoxAndShadowedCaption) {
    MarkupButtonLook l;
    l.width = 150;
    l.height = 20;
    l.caption = "<shad>Jogar Copa</shad>";
    l.font = CanvasFont{makeFont("Arial", 9), clWhite, 0};
    l.shadowColor = clBlack;
    l.state = cbChecked;
    QImage img(150, 20, QImage::Format_RGB32);
    img.fill(QColor(0, 70, 0));
    {
        Canvas c(&img);
        DrawMarkupButton(c, l);
    }
    EXPECT_EQ(markupButtonTextRect(l).topLeft(), QPoint(17, 4));
    EXPECT_EQ(at(img, 0, 4), colorToRGB(clBtnShadow));       // outer ring, top left
    EXPECT_EQ(at(img, 12, 16), colorToRGB(clBtnHighlight));  // outer ring, bottom right
    EXPECT_EQ(at(img, 1, 5), colorToRGB(cl3DDkShadow));
    EXPECT_EQ(at(img, 2, 6), clWhite);          // the box's face
    EXPECT_EQ(at(img, 6, 11), clBlack);         // the tick
    EXPECT_EQ(at(img, 13, 10), rgb(0, 70, 0));  // beside the box: the parent
    const QRect text(17, 4, 70, 16);
    EXPECT_GT(near(img, text, 255, 255, 255), 20);
    EXPECT_GT(near(img, text, 0, 0, 0), 20);
    EXPECT_EQ(near(img, QRect(0, 0, 150, 4), 255, 255, 255), 0);
    // The classic radio draws its text one pixel further right.
    l.radio = true;
    EXPECT_EQ(markupButtonTextRect(l).topLeft(), QPoint(18, 4));
}

TEST_F(MarkupButtonsTest, ClicksKeysAndReadOnly) {
    Form f;
    f.setClientSize(200, 100);
    auto* box = new TMarkupCheckBox(&f);
    auto* other = new TMarkupCheckBox(&f);
    other->move(0, 40);
    int clicks = 0;
    box->onClick = [&] { ++clicks; };
    f.show();
    QApplication::setActiveWindow(&f);
    // An unfocused box takes the focus and toggles on release.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(box->focused());
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
    // Space shows the press and toggles on release.
    QTest::keyPress(box, Qt::Key_Space);
    EXPECT_TRUE(box->pressedDown());
    EXPECT_TRUE(box->Checked());
    QTest::keyRelease(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
    // A read-only box clicks and keeps its tick.
    box->ReadOnly = true;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(box->Checked());
    // Released outside: no toggle.
    box->ReadOnly = false;
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 80));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 3);
    // Setting the tick from code raises no click.
    box->setChecked(true);
    EXPECT_EQ(clicks, 3);
    // Any mouse button ticks the box.
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 8));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 4);
    // A radio button answers any button too, focused or not.
    auto* radio = new TMarkupRadioButton(&f);
    radio->move(0, 70);
    radio->show();
    QTest::mouseClick(radio, Qt::MiddleButton, {}, QPoint(5, 8));
    EXPECT_TRUE(radio->Checked());
}

// Leaving an anchor gives the control back the cursor its screen gave it;
// the image list and the picture container are forgotten when they go.
TEST_F(MarkupButtonsTest, TheScreensCursorAndListsThatGo) {
    Form f;
    f.setClientSize(300, 60);
    auto* box = new TMarkupCheckBox(&f);
    box->setGeometry(0, 0, 300, 20);
    box->setCaption("<A href=\"x\">ligação</A>");
    box->setCursor(Qt::CrossCursor);
    auto* list = new ImageList(16, 16);
    auto* pictures = new TPictureContainer;
    box->setImages(list);
    box->setPictureContainer(pictures);
    f.show();
    QApplication::setActiveWindow(&f);
    QTest::mouseMove(box, QPoint(25, 12));
    EXPECT_EQ(box->cursor().shape(), screen::cursor(screen::crHandPoint).shape());
    QTest::mouseMove(box, QPoint(250, 12));
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    delete list;
    delete pictures;
    EXPECT_EQ(box->Images(), nullptr);
    EXPECT_EQ(box->PictureContainer(), nullptr);
    box->repaint();
}

// An anchor of a focused box opens only web and mail addresses, raises the
// anchor event for others, and never toggles the box.
TEST_F(MarkupButtonsTest, AnchorsOpenOnlyWebAndMailAddresses) {
    Form f;
    auto* box = new TMarkupCheckBox(&f);
    box->setGeometry(0, 0, 300, 20);
    box->setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
    QString clicked;
    box->OnAnchorClick = [&](QWidget&, const QString& a) { clicked = a; };
    f.show();
    QApplication::setActiveWindow(&f);
    box->setFocus();
    struct Case {
        const char* target;
        bool opens, event;
    };
    const Case cases[] = {{"https://varzelan.example/ajuda", true, false},
                          {"mailto:tecnico@varzelan.example", true, false},
                          {"file:///etc/passwd", false, false},
                          {"c:\\\\jogo\\\\sav", false, true},
                          {"escalar", false, true}};
    int downs = 0;
    box->onMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++downs; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        testkit::openedUrls().clear();
        clicked.clear();
        box->setCaption(QString("<a href=\"%1\">abrir</a>").arg(c.target));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(22, 10));
        EXPECT_EQ(testkit::openedUrls().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(!clicked.isEmpty(), c.event);
        EXPECT_FALSE(box->Checked());
    }
    // The control's own mouse-down runs only for a press off the anchors.
    EXPECT_EQ(downs, 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(box->Checked());
}

// A box that is not transparent is filled with its colour, its parent's
// while it keeps the parent's; a transparent one shows what lies under it.
TEST_F(MarkupButtonsTest, AnOpaqueBoxPaintsItsParentsColour) {
    struct Case {
        const char* what;
        bool transparent;
        TColor own, expected;
    } cases[] = {{"the parent's colour", false, clNone, rgb(0, 90, 40)},
                 {"its own colour", false, rgb(200, 10, 10), rgb(200, 10, 10)},
                 {"transparent", true, clNone, rgb(1, 2, 3)}};
    for (const Case& c : cases) {
        Form f;
        f.setColor(rgb(0, 90, 40));
        auto* box = new TMarkupCheckBox(&f);
        box->setGeometry(0, 0, 150, 20);
        box->setTransparent(c.transparent);
        box->setColor(c.own);
        QImage img(box->size(), QImage::Format_RGB32);
        img.fill(QColor(1, 2, 3));
        box->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        EXPECT_EQ(at(img, 140, 2), c.expected) << c.what;
    }
}

// A radio button of the visual styles repaints whole as the mouse comes and
// goes (its hot look); a check box only its indicator's corner.
TEST_F(MarkupButtonsTest, AStyledRadioRepaintsWholeOnEnterAndLeave) {
    struct Painted : TMarkupRadioButton {
        using TMarkupRadioButton::TMarkupRadioButton;
        QRegion painted;
        void paintEvent(QPaintEvent* e) override {
            painted += e->region();
            TMarkupRadioButton::paintEvent(e);
        }
    };
    Form f;
    auto* r = new Painted(&f);
    r->setGeometry(0, 0, 150, 20);
    r->setButtonType(btWinXP);
    f.show();
    QCoreApplication::processEvents();
    for (QEvent::Type t : {QEvent::Enter, QEvent::Leave}) {
        r->painted = QRegion();
        if (t == QEvent::Enter) {
            QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(r, &e);
        } else {
            QEvent e(QEvent::Leave);
            QCoreApplication::sendEvent(r, &e);
        }
        QCoreApplication::processEvents();  // what is pending paints now
        EXPECT_EQ(r->painted.boundingRect(), r->rect()) << t;
    }
}

// Radios are grouped per parent and group index; checking one raises its
// click once; setting the value it has raises nothing; focus checks a radio.
TEST_F(MarkupButtonsTest, RadioGroupsPerPanel) {
    Form f;
    f.setClientSize(400, 200);
    auto* left = new Panel(&f);
    left->setGeometry(0, 0, 200, 200);
    auto* right = new Panel(&f);
    right->setGeometry(200, 0, 200, 200);
    std::vector<TMarkupRadioButton*> a, b;
    std::vector<int> clicks(6, 0);
    for (int i = 0; i < 3; ++i) {
        a.push_back(new TMarkupRadioButton(left));
        b.push_back(new TMarkupRadioButton(right));
        a[i]->move(0, i * 25);
        b[i]->move(0, i * 25);
        a[i]->onClick = [&clicks, i] { ++clicks[i]; };
        b[i]->onClick = [&clicks, i] { ++clicks[3 + i]; };
    }
    a[2]->GroupIndex = 1;
    a[0]->setChecked(true);
    b[1]->setChecked(true);
    a[1]->setChecked(true);
    EXPECT_FALSE(a[0]->Checked());
    EXPECT_TRUE(a[1]->Checked());
    EXPECT_TRUE(b[1]->Checked());  // another panel
    a[2]->setChecked(true);
    EXPECT_TRUE(a[1]->Checked());  // another group
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1, 0, 1, 0}));
    a[1]->setChecked(true);
    EXPECT_EQ(clicks[1], 1);
    f.show();
    QApplication::setActiveWindow(&f);
    // A click on a radio focuses and checks it, with one click event.
    QTest::mouseClick(b[2], Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(b[2]->Checked());
    EXPECT_FALSE(b[1]->Checked());
    EXPECT_EQ(clicks[5], 1);
    // Only the checked radio of a group is a tab stop; tabbing onto it
    // checks it.
    EXPECT_TRUE(b[2]->tabStop());
    EXPECT_FALSE(b[1]->tabStop());
    a[0]->setFocus();
    EXPECT_TRUE(a[0]->Checked());
    EXPECT_FALSE(a[1]->Checked());
    // Many radios made at run time on one panel stay one group.
    std::vector<TMarkupRadioButton*> many;
    for (int i = 0; i < 60; ++i) many.push_back(new TMarkupRadioButton(right));
    many[59]->setChecked(true);
    many[7]->setChecked(true);
    EXPECT_FALSE(many[59]->Checked());
    EXPECT_FALSE(b[2]->Checked());
}

TEST_F(MarkupButtonsTest, DisabledCaptionIsEmbossed) {
    MarkupButtonLook l;
    l.width = 120;
    l.caption = "<b>Jogar Copa</b>";
    l.font = CanvasFont{makeFont("Arial", 12, true), clBlack, 0};
    l.enabled = false;
    QImage img(120, 20, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 200));
    {
        Canvas c(&img);
        DrawMarkupButton(c, l);
    }
    const QRect text(17, 4, 100, 16);
    EXPECT_GT(near(img, text, 255, 255, 255), 10);
    EXPECT_GT(near(img, text, 128, 128, 128), 10);
    EXPECT_EQ(near(img, text, 0, 0, 0), 0);
}

// btWinXP with visual styles in use draws the desktop's check box (14 x 14)
// and radio button (13 x 13) at (0, 4), in the state the box is in: checked,
// unchecked or grayed, each normal, hot, pressed or disabled; the caption
// then starts at 17 (18 for the radio). btTheme is the same look; with styles
// off btWinXP draws its pictures and btTheme the classic box.
TEST_F(MarkupButtonsTest, ThemedIndicatorsInTheirStatesAndTheFallbacks) {
    const QColor ground(0, 70, 0);
    auto draw = [&](const MarkupButtonLook& l) {
        QImage img(l.width, l.height, QImage::Format_RGB32);
        img.fill(ground);
        Canvas c(&img);
        DrawMarkupButton(c, l);
        return img;
    };
    struct Case {
        bool radio;
        TCheckBoxState state;
        bool enabled, hot, down;
        QStyle::State expected;
    } cases[] = {
        {false, cbUnchecked, true, false, false, QStyle::State_Enabled | QStyle::State_Off},
        {false, cbUnchecked, true, true, false,
         QStyle::State_Enabled | QStyle::State_Off | QStyle::State_MouseOver},
        {false, cbChecked, true, true, true,
         QStyle::State_Enabled | QStyle::State_On | QStyle::State_Sunken},
        {false, cbChecked, false, true, true, QStyle::State_On},  // disabled wins
        {false, cbGrayed, true, false, false, QStyle::State_Enabled | QStyle::State_NoChange},
        {true, cbUnchecked, true, false, false, QStyle::State_Enabled | QStyle::State_Off},
        {true, cbChecked, true, true, false,
         QStyle::State_Enabled | QStyle::State_On | QStyle::State_MouseOver},
        {true, cbChecked, false, false, false, QStyle::State_On},
    };
    for (TButtonType type : {btWinXP, btTheme})
        for (const Case& c : cases) {
            MarkupButtonLook l;
            l.width = 120;
            l.height = 20;
            l.radio = c.radio;
            l.type = type;
            l.themed = true;
            l.state = c.state;
            l.enabled = c.enabled;
            l.hot = c.hot;
            l.down = c.down;
            l.caption = "Jogar Copa";
            const int side = c.radio ? 13 : 14;
            QImage ref(side, side, QImage::Format_RGB32);
            ref.fill(ground);
            {
                QPainter p(&ref);
                QStyleOptionButton o;
                o.rect = QRect(0, 0, side, side);
                o.state = c.expected;
                o.palette = QApplication::palette();
                // A disabled indicator in the disabled colours.
                if (!c.enabled) o.palette.setCurrentColorGroup(QPalette::Disabled);
                QApplication::style()->drawPrimitive(
                    c.radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &o,
                    &p);
            }
            EXPECT_EQ(draw(l).copy(0, 4, side, side), ref)
                << type << " " << c.radio << " " << c.state << " " << c.enabled;
            EXPECT_EQ(markupButtonTextRect(l).left(), c.radio ? 18 : 17);
        }
    // Styles off: btWinXP shows its picture (the text moves to 22), btTheme
    // the classic box of btClassic.
    MarkupButtonLook l;
    l.width = 120;
    l.height = 20;
    l.state = cbChecked;
    l.type = btClassic;
    const QImage classic = draw(l);
    l.type = btTheme;
    EXPECT_EQ(draw(l), classic);
    EXPECT_EQ(markupButtonTextRect(l).left(), 17);
    l.type = btWinXP;
    EXPECT_NE(draw(l).copy(0, 0, 16, 20), classic.copy(0, 0, 16, 20));
    EXPECT_EQ(markupButtonTextRect(l).left(), 22);
}

// A box on a form asks the desktop whether styles are in use each time it
// paints: the same btTheme box shows the desktop's indicator, then, with the
// styles switched off, the classic one.
TEST_F(MarkupButtonsTest, AThemeBoxFollowsTheDesktopsSwitch) {
    Form f;
    f.setClientSize(200, 40);
    f.setColor(rgb(0, 70, 0));
    auto* b = new TMarkupCheckBox(&f);
    b->setGeometry(10, 10, 150, 20);
    b->setButtonType(btTheme);
    b->setChecked(true);
    f.show();
    const QImage themed = testkit::grab(b);
    themes::setActive(false);
    b->update();
    const QImage classic = testkit::grab(b);
    EXPECT_NE(themed.copy(0, 0, 16, 20), classic.copy(0, 0, 16, 20));
    EXPECT_EQ(at(classic, 0, 4), colorToRGB(clBtnShadow));  // the classic box's ring
}
