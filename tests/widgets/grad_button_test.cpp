// The gradient push button: scheme colours as painted in every look, scheme
// bookkeeping, glyph placement, and the mouse and keyboard paths to a click.
#include <QTest>

#include "controls/widgets/grad_button.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

using GradButtonTest = PlatformTest;

QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
// A TColor (0xBBGGRR) as the 0xRRGGBB of a Qt pixel.
QRgb qrgbOf(TColor c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

void enter(QWidget& w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&w, &e);
}

// The expected face at row 2 of a 25-pixel face graded from a to b.
TColor gradRow2(TColor a, TColor b) {
    auto ch = [](TColor a, TColor b, int shift) {
        double va = (a >> shift) & 255, vb = (b >> shift) & 255;
        return int(std::lround(va + 2 * (vb - va) / 25));
    };
    return rgb(ch(a, b, 0), ch(a, b, 8), ch(a, b, 16));
}

}  // namespace

TEST_F(GradButtonTest, NewButtonIsNeoDesertWithWhiteGradEnds) {
    TGradButton b;
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.ColorScheme(), csNeoDesert);
    EXPECT_TRUE(b.Gradient());
    EXPECT_EQ(b.schemeColor(ColorGrad), 0x37BEFFu);
    for (GradColor c : {OverColorGrad, DownColorGrad, DisabledColorGrad})
        EXPECT_EQ(b.schemeColor(c), clWhite);
}

TEST_F(GradButtonTest, SchemesTrackCustomColoursAndKeepGradsTheyDoNotSet) {
    TGradButton b;
    b.SetColorScheme(csNeoSilver);
    b.SetColorScheme(csGrass);
    EXPECT_EQ(b.ColorScheme(), csGrass);
    EXPECT_FALSE(b.Gradient());
    // csGrass sets no Grad colour: those of csNeoSilver stay.
    EXPECT_EQ(b.schemeColor(ColorGrad), 0xBCBCBCu);
    EXPECT_EQ(b.schemeColor(OverColorGrad), 0xA6A6A6u);
    EXPECT_EQ(b.schemeColor(DownColorGrad), 0xDADADAu);
    EXPECT_EQ(b.schemeColor(DisabledColorGrad), 0xFFFFFFu);
    b.SetSchemeColor(ColorFace, 0x123456);
    EXPECT_EQ(b.ColorScheme(), csCustom);
    b.SetColorScheme(csCustom);
    EXPECT_EQ(b.schemeColor(ColorFace), 0x123456u);
}

// Border, light edge, dark edge and face of each look, in the schemes the
// screens switch between, with the values of the scheme tables.
TEST_F(GradButtonTest, FaceColoursOfSchemesAndLooks) {
    struct Look {
        TColor face, grad, dark, light, border;
    };
    struct Case {
        TColorScheme scheme;
        Look normal, over, down, disabled;
    };
    const Case cases[] = {
        {csNeoDesert,
         {0xC6ECFF, 0x37BEFF, 0x009CE8, 0xB9E7FF, 0x005680},
         {0xB3E7FF, 0x00A3F0, 0x008ED2, 0x95DAFF, 0x005680},
         {0x2BBAFF, 0x77D2FF, 0x8AD9FF, 0x0077B7, 0x0070A6},
         {0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080}},
        {csNeoGrass,
         {0xDDF9E8, 0x5EDF8E, 0x24B95C, 0xCBF5DB, 0x156F37},
         {0xBFF2D2, 0x3DD877, 0x23B459, 0xB5F0CB, 0x17793D},
         {0x4EDC83, 0x80E6A6, 0x89E7AC, 0x177D3E, 0x167439},
         {0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080}},
        {csNeoSilver,
         {0xF3F3F3, 0xBCBCBC, 0xA7A7A7, 0xF7F7F7, 0x626262},
         {0xF0F0F0, 0xA6A6A6, 0xA2A2A2, 0xEEEEEE, 0x757575},
         {0xCACACA, 0xDADADA, 0xE9E9E9, 0x7C7C7C, 0x4E4E4E},
         {0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080}},
        // Not graded: the face is one colour.
        {csGrass,
         {0x98EBB7, 0x98EBB7, 0x24B95C, 0xCBF5DB, 0x156F37},
         {0x68E196, 0x68E196, 0x23B459, 0xB5F0CB, 0x17793D},
         {0x4EDC83, 0x4EDC83, 0x89E7AC, 0x177D3E, 0x167439},
         {0xE2E2E2, 0xE2E2E2, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4}},
    };
    for (const Case& c : cases) {
        for (int look = 0; look < 4; ++look) {
            SCOPED_TRACE(testing::Message() << "scheme " << int(c.scheme) << " look " << look);
            TGradButton b;
            b.resize(60, 25);
            b.SetColorScheme(c.scheme);
            b.show();
            if (look == 1) enter(b);
            if (look == 2) QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
            if (look == 3) b.setEnabled(false);
            const Look& want = look == 0   ? c.normal
                               : look == 1 ? c.over
                               : look == 2 ? c.down
                                           : c.disabled;
            QImage img = testkit::grab(&b);
            EXPECT_EQ(px(img, 0, 0), qrgbOf(want.border));
            EXPECT_EQ(px(img, 1, 5), qrgbOf(want.light));
            EXPECT_EQ(px(img, 58, 5), qrgbOf(want.dark));
            EXPECT_EQ(px(img, 30, 23), qrgbOf(want.dark));
            EXPECT_EQ(px(img, 30, 2), qrgbOf(gradRow2(want.face, want.grad)));
        }
    }
}

TEST_F(GradButtonTest, FocusRectangleAndDisabledLookWhateverTheState) {
    Form f;
    auto* b = new TGradButton(&f);
    b->setGeometry(10, 10, 60, 25);
    f.show();
    QApplication::setActiveWindow(&f);
    b->setFocus();
    QImage img = testkit::grab(b);
    EXPECT_EQ(px(img, 3, 3), qrgbOf(0x4080FF));
    EXPECT_EQ(px(img, 56, 21), qrgbOf(0x4080FF));
    // A disabled button shows its disabled colours even while hovered.
    enter(*b);
    b->setEnabled(false);
    EXPECT_EQ(px(testkit::grab(b), 0, 0), qrgbOf(0x808080));
}

TEST_F(GradButtonTest, GlyphAndCaptionPlacement) {
    const QSize face(100, 30), text(40, 16);
    // A 16-pixel glyph on the left with spacing 4 ends 4 pixels before the
    // caption, and the pair is centred.
    GradButtonPlace left =
        MeasureGradButton(face, text, QSize(16, 16), true, gradbutton::blGlyphLeft, 4, false);
    EXPECT_EQ(left.glyph.x() + 16 + 4, left.text.left());
    EXPECT_EQ(left.glyph.x() + (left.text.right() + 1), 100);
    EXPECT_EQ(left.glyph.y(), 7);
    struct Case {
        gradbutton::TButtonLayout layout;
        bool caption, pressed;
        QPoint glyph, text;
    };
    const Case cases[] = {
        {gradbutton::blGlyphLeft, false, false, {22, 7}, {38, 7}},  // no caption: no spacing
        {gradbutton::blGlyphRight, true, false, {64, 7}, {20, 7}},
        {gradbutton::blGlyphTop, true, false, {42, -3}, {30, 17}},
        {gradbutton::blGlyphBottom, true, false, {42, 17}, {30, -3}},
        {gradbutton::blGlyphLeft,
         true,
         true,
         {21, 8},
         {41, 8}},  // pressed: one pixel right and down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        GradButtonPlace at =
            MeasureGradButton(face, text, QSize(16, 16), c.caption, c.layout, 4, c.pressed);
        EXPECT_EQ(at.glyph, c.glyph);
        EXPECT_EQ(at.text.topLeft(), c.text);
    }
    // Without a glyph the caption is centred.
    EXPECT_EQ(MeasureGradButton(face, text, QSize(), true, gradbutton::blGlyphLeft, 4, false)
                  .text.topLeft(),
              QPoint(30, 7));
}

TEST_F(GradButtonTest, MouseReleaseInsideClicksOutsideKeepsTheLook) {
    Form f;
    f.setClientSize(200, 100);
    auto* b = new TGradButton(&f);
    b->setGeometry(10, 10, 75, 25);
    b->ModalResult = mrOk;
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    f.show();
    QApplication::setActiveWindow(&f);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b->visualState(), vsDown);
    EXPECT_TRUE(b->focused());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.modalResult(), mrOk);
    // The click is over and the pointer still on the button: the hot look.
    EXPECT_EQ(b->visualState(), vsOver);
    b->HotTrack = false;
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(b->visualState(), vsNormal);
    b->HotTrack = true;
    clicks = 1;
    // Released outside: no click (the mouse has left, so the look is normal).
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_EQ(clicks, 1);
    // A release on column 0 lies inside the client area: it clicks.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(b->visualState(), vsNormal);
}

TEST_F(GradButtonTest, SpaceEnterAndEscOnAForm) {
    Form f;
    f.setClientSize(300, 100);
    auto* ok = new TGradButton(&f);
    ok->setGeometry(10, 10, 75, 25);
    ok->setDefault(true);
    auto* cancel = new TGradButton(&f);
    cancel->setGeometry(100, 10, 75, 25);
    cancel->Cancel = true;
    auto* other = new TGradButton(&f);
    other->setGeometry(200, 10, 75, 25);
    int okClicks = 0, cancelClicks = 0, otherClicks = 0;
    ok->onClick = [&] { ++okClicks; };
    cancel->onClick = [&] { ++cancelClicks; };
    other->onClick = [&] { ++otherClicks; };
    f.show();
    QApplication::setActiveWindow(&f);
    other->setFocus();

    // Space shows the pressed look while held and clicks on release.
    QTest::keyPress(other, Qt::Key_Space);
    EXPECT_EQ(other->visualState(), vsDown);
    EXPECT_EQ(otherClicks, 0);
    QTest::keyRelease(other, Qt::Key_Space);
    EXPECT_EQ(other->visualState(), vsNormal);
    EXPECT_EQ(otherClicks, 1);

    // Enter clicks the focused button at once, and only it.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 2);
    EXPECT_EQ(okClicks, 0);

    // Esc clicks the cancel button wherever the focus is.
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);

    // With the focus on a control that is not a button, Enter goes to the
    // default button; a disabled default button leaves it alone.
    auto* edit = new Edit(&f);
    edit->setGeometry(10, 50, 80, 20);
    edit->show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    ok->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
}

TEST_F(GradButtonTest, AltAndTheAcceleratorClick) {
    Form f;
    auto* b = new TGradButton(&f);
    b->setCaption("&Sair");
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    f.show();
    QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&f, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

// A name on a button shows as written: its "&" marks no accelerator.
TEST_F(GradButtonTest, NamesOnCaptionsShowAsWritten) {
    const QString name = "Vila & Cia <Azul>";
    EXPECT_TRUE(accelerator(plainCaption(name)).isNull());
    QImage img(10, 10, QImage::Format_RGB32);
    Canvas c(&img);
    c.font.font = makeFont("Arial", 9);
    QRect r(0, 0, 300, 0);
    c.drawText(plainCaption(name), r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.width(), c.textWidth(name));
}
