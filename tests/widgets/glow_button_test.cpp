// The glow button: its appearance's derived colours, arithmetic and presets;
// the face drawing's halves and measuring; the fades under the test clock;
// clicks, keys, groups and toggles.
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include "controls/canvas/blend.h"
#include "controls/widgets/glow_button.h"
#include "platform/form.h"
#include "platform/services.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

using GlowButtonTest = PlatformTest;

TColor pixelAt(const QImage& img, int x, int y) { return fromQColor(img.pixelColor(x, y)); }

void enter(QWidget& w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&w, &e);
}
void leave(QWidget& w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &e);
}

}  // namespace

TEST_F(GlowButtonTest, AppearanceDerivesDownCheckedAndDisabledColours) {
    TGlowButtonAppearance a;
    // The hot colour red 225, green 240, blue 245 a tenth darker in red and
    // green: 202.5 rounds to 202.
    EXPECT_EQ(a.ColorDown(), rgb(202, 216, 245));
    EXPECT_EQ(a.ColorDown(), 16111818u);
    EXPECT_EQ(a.ColorDownTo(), 16367008u);
    EXPECT_EQ(a.ColorMirrorDown(), 16102556u);
    EXPECT_EQ(a.ColorMirrorDownTo(), 16768988u);
    EXPECT_EQ(a.set(gkChecked).color, a.ColorDown());
    EXPECT_EQ(a.ColorMirrorCheckedTo(), a.ColorMirrorDownTo());
    EXPECT_EQ(a.ColorDisabled(), 15921906u);
    EXPECT_EQ(a.ColorDisabledTo(), 15921906u);
    EXPECT_EQ(a.ColorMirrorDisabled(), 11974326u);
    EXPECT_EQ(a.ColorMirrorDisabledTo(), 15921906u);
    EXPECT_EQ(a.BorderColorDown(), clNavy);
    EXPECT_EQ(a.GradientChecked(), ggRadial);
    EXPECT_EQ(a.GradientMirrorChecked(), ggVertical);
    EXPECT_TRUE(a.SystemFont());
}

TEST_F(GlowButtonTest, ColourArithmetic) {
    // A zero channel is lifted to a positive percentage and stays 0 for a
    // negative one.
    EXPECT_EQ(blueOf(DarkerColorRGB(rgb(100, 100, 0), 0, 0, -5)), 0);
    EXPECT_EQ(blueOf(DarkerColorRGB(rgb(100, 100, 0), 0, 0, 20)), 20);
    EXPECT_EQ(DarkerColorRGB(rgb(100, 100, 100), 20, 0, -50), rgb(100, 100, 50));
    EXPECT_EQ(DarkerColor(clBtnFace, -10), rgb(216, 216, 216));  // system colours resolved
    // 127.5 rounds to 128.
    EXPECT_EQ(BlendColor(clWhite, clBlack, 50), rgb(128, 128, 128));
    EXPECT_EQ(BlendColor(clWhite, clBlack, 100), clWhite);
    EXPECT_EQ(BlendColor(clWhite, clBlack, 130), clWhite);
    EXPECT_EQ(BlendColor(clWhite, clBlack, 0), clBlack);
    EXPECT_EQ(BlendColor(clWhite, clBlack, -5), clBlack);
    EXPECT_EQ(BlendColor(rgb(200, 0, 10), rgb(0, 100, 20), 20), rgb(40, 80, 18));
}

TEST_F(GlowButtonTest, PresetsAndAssign) {
    TGlowButtonAppearance p0, p4, p8, fresh;
    p0.ApplyStylePreset(0);
    p4.ApplyStylePreset(4);
    EXPECT_EQ(p4.BorderColorChecked(), 4548219u);
    p4.setBorderColorChecked(p0.BorderColorChecked());
    for (GlowSetKind k : {gkNormal, gkHot, gkDown, gkChecked, gkDisabled})
        EXPECT_EQ(p4.set(k), p0.set(k)) << k;
    EXPECT_EQ(p0.Color(), 15653832u);
    EXPECT_EQ(p0.ColorHot(), 15465983u);
    EXPECT_EQ(p0.GradientHot(), ggVertical);
    EXPECT_EQ(p0.GradientMirrorChecked(), ggVertical);
    int changes = 0;
    p8.onChange = [&] { ++changes; };
    p8.ApplyStylePreset(8);
    p8.ApplyStylePreset(13);
    EXPECT_EQ(changes, 0);
    for (GlowSetKind k : {gkNormal, gkHot, gkDown, gkChecked, gkDisabled})
        EXPECT_EQ(p8.set(k), fresh.set(k));
    // Assigning equal values raises nothing; each differing value raises once.
    p8.Assign(fresh);
    EXPECT_EQ(changes, 0);
    TGlowButtonAppearance other;
    other.setBorderColorHot(clGreen);
    other.setColor(15662574);
    p8.Assign(other);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(p8.BorderColorHot(), clGreen);
    // The 35 colours and gradients only: the system-font switch stays.
    other.setSystemFont(!p8.SystemFont());
    p8.Assign(other);
    EXPECT_EQ(changes, 2);
    EXPECT_NE(p8.SystemFont(), other.SystemFont());
}

// A 113 x 26 face, not rounded, with vertical gradients: rows 0 to 12 run from
// Color to ColorTo, rows 13 to 25 from ColorMirrorTo to ColorMirror.
TEST_F(GlowButtonTest, FaceHalvesMeetAtTheMiddleInTheirEndColours) {
    for (int height : {26, 25}) {
        SCOPED_TRACE(height);
        QImage img(113, height, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        GlowDrawInput in;
        in.rect = QRect(0, 0, 113, height);
        in.colors = {rgb(0, 0, 0), rgb(240, 0, 0), rgb(0, 0, 240), rgb(0, 240, 0),
                     clWhite,      ggVertical,     ggVertical};
        in.rounded = false;
        in.border = false;
        {
            Canvas c(&img);
            DrawGlowButton(c, in);
        }
        const int upperRows = 13;
        // Upper half: red grows from black towards 240, no green or blue.
        EXPECT_LT(redOf(pixelAt(img, 56, 0)), 20);
        EXPECT_GT(redOf(pixelAt(img, 56, upperRows - 1)), 200);
        EXPECT_EQ(greenOf(pixelAt(img, 56, upperRows - 1)), 0);
        // Lower half: green (the mirror end) at its top, blue at the bottom.
        TColor top = pixelAt(img, 56, upperRows), bottom = pixelAt(img, 56, height - 1);
        EXPECT_GT(greenOf(top), 180);
        EXPECT_LT(blueOf(top), 60);
        EXPECT_GT(blueOf(bottom), 200);
        EXPECT_EQ(redOf(top), 0);
    }
}

// The caption is drawn in the font's colour on any face, a pale one too,
// and in grey when the button is off.
TEST_F(GlowButtonTest, TheCaptionIsInTheFontsColourOrGreyWhenOff) {
    const GlowColorSet green{rgb(110, 200, 100), rgb(40, 140, 50), rgb(25, 110, 35),
                             rgb(60, 165, 65),   clWhite,          ggVertical,
                             ggVertical};
    const GlowColorSet paleYellow{15465983, 11332863,   5888767,   10807807,
                                  clWhite,  ggVertical, ggVertical};
    struct Caso {
        const char* what;
        GlowColorSet face;
        bool enabled;
        TColor expected;
    };
    const Caso casos[] = {{"green", green, true, clWhite},
                          {"pale yellow", paleYellow, true, clWhite},
                          {"off", paleYellow, false, clGray}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.what);
        QImage img(120, 36, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        GlowDrawInput in;
        in.rect = QRect(0, 0, 120, 36);
        in.colors = k.face;
        in.enabled = k.enabled;
        in.caption = "MMMMMM";
        in.font = CanvasFont{makeFont("Arial", 14, true), clWhite, 0};
        {
            Canvas c(&img);
            DrawGlowButton(c, in);
        }
        // The caption's own pixels: those of its colour, exactly.
        int tinta = 0, escuros = 0;
        for (int y = 8; y < 28; ++y)
            for (int x = 10; x < 110; ++x) {
                const TColor p = pixelAt(img, x, y);
                tinta += p == k.expected;
                escuros += RelativeLuminance(p) < 0.05;
            }
        EXPECT_GT(tinta, 40);
        EXPECT_EQ(escuros, 0);  // nothing puts a dark caption in its place
    }
}

TEST_F(GlowButtonTest, MeasuringDrawsNothingAndReportsTheContentSize) {
    QImage img(100, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    Bitmap glyph(20, 18);
    GlowDrawInput in;
    in.rect = QRect(0, 0, 100, 40);
    in.glyphBitmap = &glyph;
    QSize size;
    {
        Canvas c(&img);
        size = MeasureGlowButton(c, in);
    }
    EXPECT_EQ(size, QSize(20, 18));  // no caption: the picture's size
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(img.pixel(x, y), 0u);
    // A caption with "\n" is two lines high; with a forced picture size it
    // keeps one line.
    in.glyphBitmap = nullptr;
    in.font.font = makeFont("Arial", 9, true);
    in.caption = "Voltar";
    Canvas c(&img);
    const int one = MeasureGlowButton(c, in).height();
    in.caption = "Voltar\\nao jogo";
    EXPECT_GT(MeasureGlowButton(c, in).height(), one + 8);
    in.pictureSize = QSize(16, 16);
    EXPECT_EQ(MeasureGlowButton(c, in).height(), one);
}

// Hovering fades the hot colours in over 20, 40, 60, 80 and 100 %, one step
// per 30 ms; the sixth tick ends the fade. Leaving fades back from 100.
TEST_F(GlowButtonTest, HoverFadesOneStepPerTick) {
    TVzGlowButton b;
    b.show();
    const TGlowButtonAppearance& a = b.Appearance();
    enter(b);
    EXPECT_TRUE(b.fading());
    for (int step = 20; step <= 100; step += 20) {
        testkit::advance(GlowFadeInterval);
        EXPECT_EQ(b.hotStep(), step);
        EXPECT_EQ(b.drawInput().colors.color, BlendColor(a.ColorHot(), a.Color(), step));
        EXPECT_EQ(b.drawInput().colors.border,
                  BlendColor(a.BorderColorHot(), a.BorderColor(), step));
    }
    testkit::advance(GlowFadeInterval);
    EXPECT_FALSE(b.fading());
    EXPECT_EQ(b.drawInput().colors, a.set(gkHot));
    leave(b);
    testkit::advance(GlowFadeInterval);
    EXPECT_EQ(b.hotStep(), 80);
    EXPECT_EQ(b.drawInput().colors.colorTo, BlendColor(a.ColorHotTo(), a.ColorTo(), 80));
    testkit::advance(5 * GlowFadeInterval);
    EXPECT_FALSE(b.fading());
    EXPECT_EQ(b.hotStep(), 0);
    EXPECT_EQ(b.drawInput().colors, a.set(gkNormal));
}

TEST_F(GlowButtonTest, PressFadesTowardsTheDownColoursAndBack) {
    Form f;
    auto* b = new TVzGlowButton(&f);
    f.show();
    const TGlowButtonAppearance& a = b->Appearance();
    enter(*b);
    testkit::advance(6 * GlowFadeInterval);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b->state(), 2);
    testkit::advance(2 * GlowFadeInterval);
    EXPECT_EQ(b->downStep(), 40);
    EXPECT_EQ(b->drawInput().colors.mirror,
              BlendColor(a.ColorMirrorDown(), a.ColorMirrorHot(), 40));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    testkit::advance(GlowFadeInterval);
    EXPECT_EQ(b->downStep(), 20);
    testkit::advance(2 * GlowFadeInterval);
    EXPECT_FALSE(b->fading());
}

TEST_F(GlowButtonTest, LeavingWhileHeldKeepsThePressForTheReturn) {
    Form f;
    f.setClientSize(300, 100);
    auto* b = new TVzGlowButton(&f);
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    f.show();
    QTest::mouseMove(b, QPoint(10, 10));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(b, QPoint(150, 10));  // outside, still held
    EXPECT_EQ(b->state(), 0);
    QTest::mouseMove(b, QPoint(20, 10));  // back before the release
    EXPECT_EQ(b->state(), 2);
    EXPECT_EQ(b->drawInput().hotOrDownColours, true);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    // Released outside: no click, normal look.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->state(), 0);
}

TEST_F(GlowButtonTest, DownGroupsAndToggles) {
    Form f;
    auto* a = new TVzGlowButton(&f);
    auto* b = new TVzGlowButton(&f);
    auto* other = new TVzGlowButton(&f);
    // A plain push button cannot be latched.
    a->setDown(true);
    EXPECT_FALSE(a->Down());
    for (auto* x : {a, b}) x->setGroupIndex(1);
    other->setGroupIndex(2);
    other->setDown(true);
    a->setDown(true);
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(a->state(), 4);
    b->setDown(true);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(other->Down());  // another group
    // A latched button comes up only when the group allows all up.
    b->setDown(false);
    EXPECT_TRUE(b->Down());
    b->setAllowAllUp(true);
    b->setDown(false);
    EXPECT_FALSE(b->Down());

    auto* check = new TVzGlowButton(&f);
    check->setGeometry(0, 50, 100, 41);
    check->Style = bsCheck;
    f.show();
    int clicks = 0;
    check->onClick = [&] { ++clicks; };
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(check->Down());
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(check->Down());
    EXPECT_EQ(clicks, 2);
    // Released outside while down: it comes up, without a click.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(check, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(check->Down());
    QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(10, 300));
    EXPECT_FALSE(check->Down());
    EXPECT_EQ(clicks, 3);
}

TEST_F(GlowButtonTest, EnterGoesToTheFocusedGlowButtonElseToTheDefault) {
    Form f;
    f.setClientSize(400, 120);
    auto* ok = new TVzGlowButton(&f);
    ok->Default = true;
    ok->ModalResult = mrOk;
    auto* other = new TVzGlowButton(&f);
    other->setGeometry(110, 0, 100, 41);
    other->setFocusPolicy(Qt::TabFocus);
    auto* cancel = new TVzGlowButton(&f);
    cancel->setGeometry(220, 0, 100, 41);
    cancel->Cancel = true;
    auto* edit = new Edit(&f);
    edit->setGeometry(0, 60, 100, 20);
    int okClicks = 0, otherClicks = 0, cancelClicks = 0;
    ok->onClick = [&] { ++okClicks; };
    other->onClick = [&] { ++otherClicks; };
    cancel->onClick = [&] { ++cancelClicks; };
    f.show();
    QApplication::setActiveWindow(&f);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(f.modalResult(), mrOk);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(okClicks, 1);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    // Space presses and clicks, and the look comes back up; a held Space
    // clicks again on every repeat.
    QTest::keyPress(other, Qt::Key_Space);
    EXPECT_EQ(other->state(), 2);
    EXPECT_EQ(otherClicks, 2);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(other, &repeat);
    }
    EXPECT_EQ(otherClicks, 5);
    QTest::keyRelease(other, Qt::Key_Space);
    EXPECT_EQ(other->state(), 0);
}

// The internal key hook runs at the end of every key press; while it is set
// the button takes the arrow keys, which otherwise go on to its parent.
TEST_F(GlowButtonTest, TheInternalKeyHookTakesTheArrows) {
    Form f;
    auto* b = new TVzGlowButton(&f);
    b->setTabStop(true);
    f.show();
    b->setFocus();
    std::vector<int> keys;
    struct Case {
        Qt::Key key;
        bool hooked, accepted;
    } cases[] = {{Qt::Key_Left, false, false},
                 {Qt::Key_Left, true, true},
                 {Qt::Key_Down, true, true},
                 {Qt::Key_A, true, false},
                 {Qt::Key_F4, true, true}};
    for (const Case& c : cases) {
        keys.clear();
        if (c.hooked)
            b->onInternalKeyDown = [&](int& k, Qt::KeyboardModifiers) { keys.push_back(k); };
        else
            b->onInternalKeyDown = nullptr;
        QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier);
        e.ignore();
        QApplication::sendEvent(b, &e);
        EXPECT_EQ(e.isAccepted(), c.accepted) << c.key << " " << c.hooked;
        EXPECT_EQ(keys, c.hooked ? std::vector<int>{c.key} : std::vector<int>{}) << c.key;
    }
}

// The focus frame shows with the focus for the border focus types only.
TEST_F(GlowButtonTest, TheFocusBorderFollowsTheFocusType) {
    struct Probe : TVzGlowButton {
        using TVzGlowButton::HasFocusBorder;
    };
    Form f;
    auto* b = new Probe;
    b->setParent(&f);
    b->setTabStop(true);
    f.show();
    QApplication::setActiveWindow(&f);
    struct Case {
        TFocusType type;
        bool border;
    } cases[] = {{ftBorder, true}, {ftHotBorder, true}, {ftHot, false}, {ftNone, false}};
    for (const Case& c : cases) {
        b->FocusType = c.type;
        b->clearFocus();
        EXPECT_FALSE(b->HasFocusBorder()) << c.type;
        b->setFocus();
        EXPECT_EQ(b->HasFocusBorder(), c.border) << c.type;
        EXPECT_EQ(b->drawInput().focusBorder, c.border) << c.type;
    }
}

// A button that follows an action takes its caption and states, and a click
// runs the action's command; a grouped action keeps the group's state, so a
// click on its button runs the command and the action latches the button.
TEST_F(GlowButtonTest, AButtonFollowsItsAction) {
    Form f;
    TActionList list;
    ImageList images(16, 16);
    QPixmap vermelho(16, 16);
    vermelho.fill(Qt::red);
    images.add(vermelho);
    list.Images = &images;
    TAction salvar(&list);
    salvar.setCaption("Salvar");
    int runs = 0;
    salvar.OnExecute = [&] { ++runs; };
    auto* b = new TVzGlowButton(&f);
    b->setGeometry(0, 0, 100, 41);
    b->setAction(&salvar);
    EXPECT_EQ(b->Action(), &salvar);
    EXPECT_EQ(b->caption(), "Salvar");
    salvar.setCaption("Gravar");
    EXPECT_EQ(b->caption(), "Gravar");
    salvar.setEnabled(false);
    EXPECT_FALSE(b->isEnabled());
    salvar.setEnabled(true);
    f.show();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(runs, 1);
    // The button's own handler goes first.
    int own = 0;
    b->onClick = [&] { ++own; };
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(own, 1);
    b->onClick = nullptr;
    // The action's image from its list.
    salvar.setImageIndex(0);
    GlowDrawInput in = b->drawInput();
    EXPECT_EQ(in.images, &images);
    EXPECT_EQ(in.imageIndex, 0);

    // Two actions of a group: the buttons take the group, a click runs the
    // command, checking the action latches its button and raises the other.
    TAction um(&list), dois(&list);
    for (TAction* a : {&um, &dois}) {
        a->setGroupIndex(3);
        a->AutoCheck = true;
    }
    auto* b1 = new TVzGlowButton(&f);
    auto* b2 = new TVzGlowButton(&f);
    b1->setGeometry(0, 50, 100, 41);
    b2->setGeometry(110, 50, 100, 41);
    b1->setAction(&um);
    b2->setAction(&dois);
    // Latched buttons come up by the action only when the group allows it.
    for (TVzGlowButton* x : {b1, b2}) x->setAllowAllUp(true);
    EXPECT_EQ(b1->GroupIndex(), 3);
    b1->show();
    b2->show();
    QTest::mouseClick(b1, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(um.Checked());
    EXPECT_TRUE(b1->Down());
    QTest::mouseClick(b2, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(dois.Checked());
    EXPECT_FALSE(um.Checked());
    EXPECT_TRUE(b2->Down());
    EXPECT_FALSE(b1->Down());
    // An action that goes leaves its buttons without one.
    {
        TAction curta;
        auto* b3 = new TVzGlowButton(&f);
        b3->setAction(&curta);
    }
    for (QObject* o : f.children())
        if (auto* g = dynamic_cast<TVzGlowButton*>(o)) (void)g->drawInput();
}

// TabStop: off on a new button (Tab passes it by); on, Tab gives it the
// focus, the face shows the focus frame, Enter and Space click it, and a
// press of the mouse gives it the focus too.
TEST_F(GlowButtonTest, TabStopTakesTheFocusByTabAndShowsIt) {
    Form f;
    f.setClientSize(400, 60);
    auto* edit = new Edit(&f);
    edit->setGeometry(0, 0, 100, 20);
    auto* passed = new TVzGlowButton(&f);
    passed->setGeometry(110, 0, 100, 41);
    auto* stop = new TVzGlowButton(&f);
    stop->setGeometry(220, 0, 100, 41);
    EXPECT_FALSE(stop->TabStop());
    stop->setTabStop(true);
    int clicks = 0;
    stop->onClick = [&] { ++clicks; };
    f.show();
    QApplication::setActiveWindow(&f);
    edit->setFocus();
    auto faceAt = [](TVzGlowButton* b, int x, int y) {
        QImage img(b->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        b->paintFace(p);
        p.end();
        return fromQColor(img.pixelColor(x, y));
    };
    const TColor before = faceAt(stop, 50, 1);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(stop->hasFocus());
    EXPECT_FALSE(passed->hasFocus());
    // The frame inside the border: light blue along the top edge.
    EXPECT_EQ(faceAt(stop, 50, 1), TColor(14986633));
    EXPECT_NE(before, TColor(14986633));
    QTest::keyClick(stop, Qt::Key_Return);
    QTest::keyClick(stop, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    edit->setFocus();
    EXPECT_EQ(faceAt(stop, 50, 1), before);
    QTest::mouseClick(stop, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_TRUE(stop->hasFocus());
    EXPECT_EQ(clicks, 3);
}

TEST_F(GlowButtonTest, DisabledLookFontAndVersion) {
    TVzGlowButton b;
    b.show();
    enter(b);
    b.setEnabled(false);
    EXPECT_EQ(b.drawInput().colors, b.Appearance().set(gkDisabled));
    b.setShowDisabled(false);
    EXPECT_NE(b.drawInput().colors, b.Appearance().set(gkDisabled));
    // With a font of its own and the system-font switch on, the caption is
    // drawn in the desktop's face (the program fixes it to Tahoma's).
    EXPECT_EQ(b.drawInput().font.font.family(), b.font().family());
    b.setFont(makeFont("Arial", 9, true));
    EXPECT_EQ(b.drawInput().font.font.family(), fontFamilyFor("Tahoma"));
    b.Appearance().setSystemFont(false);
    EXPECT_EQ(b.drawInput().font.font.family(), fontFamilyFor("Arial"));
    EXPECT_EQ(b.Version(), "1.9.1.1");
}

// The three image lists and the drop-down menu are forgotten when they go;
// a disabled button draws its list image greyed.
TEST_F(GlowButtonTest, ListsAndMenuThatGoAndTheGreyedListImage) {
    TVzGlowButton b;
    b.resize(60, 30);
    auto* images = new ImageList(16, 16);
    auto* disabled = new ImageList(16, 16);
    auto* hot = new ImageList(16, 16);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    images->add(red);
    auto* menu = new PopupMenu;
    b.setImages(images);
    b.setDisabledImages(disabled);
    b.setHotImages(hot);
    b.DropDownMenu = menu;
    b.setImageIndex(0);
    b.setCaption("");
    b.show();
    b.setEnabled(false);
    EXPECT_EQ(b.drawInput().imagesEnabled, true);  // the disabled list's own pictures
    delete disabled;
    EXPECT_EQ(b.DisabledImages(), nullptr);
    const GlowDrawInput in = b.drawInput();
    EXPECT_EQ(in.images, images);
    EXPECT_FALSE(in.imagesEnabled);
    QImage img(60, 30, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        Canvas c(&p);
        DrawGlowButton(c, in);
    }
    const QColor mid = img.pixelColor(30, 15);
    EXPECT_EQ(mid.red(), mid.green());  // grey, not red
    delete hot;
    delete menu;
    delete images;
    EXPECT_EQ(b.HotImages(), nullptr);
    EXPECT_EQ(b.DropDownMenu.data(), nullptr);
    EXPECT_EQ(b.Images(), nullptr);
}

// An automatic size is the content's plus the spacing and margins; at the
// glyph size state the caption goes and the picture is 16 pixels.
TEST_F(GlowButtonTest, AutoSizeAndSizeStates) {
    Form f;
    auto* b = new TVzGlowButton(&f);
    Bitmap picture(24, 20);
    smooth::TGDIPPicture p;
    p.loadFromStream(picture.saveToBytes());
    b->setPicture(p);
    b->setAutoSize(true);
    f.show();
    b->repaint();
    EXPECT_EQ(b->size(), QSize(3 * 2 + 24 + 2 * 1 + 2, 2 * 2 + 20 + 2 * 1));
    b->setCaption("Continuar >>");
    b->repaint();
    const int withCaption = b->width();
    EXPECT_GT(withCaption, 60);
    b->SetButtonSizeState(bsGlyph);
    EXPECT_EQ(b->size(), QSize(3 * 2 + 16 + 2 + 2, 2 * 2 + 16 + 2));
    b->SetButtonSizeState(bsLarge);
    EXPECT_EQ(b->width(), withCaption);
    // Assign copies the settings of another button.
    auto* copy = new TVzGlowButton(&f);
    copy->Assign(*b);
    EXPECT_EQ(copy->caption(), "Continuar >>");
    EXPECT_TRUE(copy->AutoSize());
    EXPECT_FALSE(copy->Picture().isEmpty());
    // The lists' pictures go into the lists the copy refers to; a button
    // that refers to none gets none.
    ImageList deles, nossas, quentes;
    for (QColor c : {QColor(Qt::red), QColor(Qt::blue)}) {
        QPixmap px(16, 16);
        px.fill(c);
        deles.add(px);
    }
    nossas.add(QPixmap(16, 16));
    b->setImages(&deles);
    b->setHotImages(&deles);
    copy->setImages(&nossas);
    copy->Assign(*b);
    EXPECT_EQ(copy->Images(), &nossas);
    ASSERT_EQ(nossas.count(), 2);
    EXPECT_EQ(nossas.get(1).toImage().pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(copy->HotImages(), nullptr);
    EXPECT_EQ(quentes.count(), 0);
    EXPECT_EQ(deles.count(), 2);
}
