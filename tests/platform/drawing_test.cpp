// Drawing: the GDI-like canvas, fonts at 96 dpi, and the GDI+-like services.
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "controls/canvas/draw.h"
#include "platform/canvas.h"
#include "platform/codec_pictures.h"
#include "platform/codecs/picture_codec.h"
#include "platform/gdiplus.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;
using namespace vz::gdip;

using DrawingTest = PlatformTest;

namespace {
// Premultiplied ARGB is a format QPainter can paint on directly. The opaque white fill makes a
// pixel that no test has touched read as 0xFFFFFF through px.
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}
// QImage::pixel gives 0xAARRGGBB. Masking the alpha off lets the tests compare with plain 0xRRGGBB
// literals.
QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
}  // namespace

TEST_F(DrawingTest, FontsAreTheFreeStandInsAtNinetySixDpi) {
    QFont arial = makeFont("Arial", 8);
    EXPECT_EQ(arial.pixelSize(), 11);  // 8 pt = 10.67 px
    // QFontInfo reports the font the system actually resolved, while the QFont itself would just
    // repeat what was asked for.
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(makeFont("Tahoma", 10, true)).family(), "Tahoma");
    EXPECT_TRUE(QFontInfo(makeFont("Tahoma", 10, true)).bold());
    EXPECT_EQ(QFontInfo(makeFont("Arial Narrow", 8)).family(), "Liberation Sans Narrow");
    // Arial Black's stand-in is bold whatever the style asked.
    EXPECT_TRUE(makeFont("Arial Black", 10).bold());
    // Rounding goes to the nearest pixel, so it can also go down: 10 pt x 96 / 72 = 13.33, which
    // gives 13.
    EXPECT_EQ(makeFont("Tahoma", 10).pixelSize(), 13);
    // The way back from pixels to points must return the size asked: 12 pt is exactly 16 px, and
    // 16 x 72 / 96 = 12.
    EXPECT_EQ(fontPoints(makeFont("Arial", 12)), 12);
}

TEST_F(DrawingTest, CanvasShapesExcludeTheirRightAndBottomEdges) {
    QImage img = blank(12, 7);
    {
        // The canvas lives in its own block so that it is gone before the image is read directly
        // below.
        Canvas c(&img);
        c.pen.color = clBlack;
        c.brush.color = clRed;
        // The right and bottom bounds are exclusive: the black outline ends at column 9 and row 4,
        // and column 10 and row 5 stay white.
        c.rectangle(0, 0, 10, 5);
    }
    EXPECT_EQ(px(img, 0, 0), 0x000000u);
    EXPECT_EQ(px(img, 9, 4), 0x000000u);
    EXPECT_EQ(px(img, 5, 2), 0xFF0000u);
    EXPECT_EQ(px(img, 10, 2), 0xFFFFFFu);
    EXPECT_EQ(px(img, 5, 5), 0xFFFFFFu);
    {
        Canvas c(&img);
        c.brush.color = clBlue;
        // The fill asks for the whole image but may reach just columns and rows 0 to 2. So (2,2)
        // turns blue while (3,3) keeps the red of the first block.
        c.clipRect(QRect(0, 0, 3, 3));
        c.fillRect(QRect(0, 0, 12, 7));
        // Without this reset the line at column 11 would fall outside the 3 x 3 clip and leave no
        // mark.
        c.resetClip();
        c.moveTo(11, 0);
        // The image has rows 0 to 6, so a line ending at row 7 must cover row 6, its last visible
        // pixel, even if the end point is left out.
        c.lineTo(11, 7);
        // Canvas::pixel reads back while the canvas is still open and gives a canvas colour, so it
        // is compared with the cl constants and not with px literals.
        EXPECT_EQ(c.pixel(2, 2), clBlue);
        EXPECT_EQ(c.pixel(3, 3), clRed);
        EXPECT_EQ(c.pixel(11, 6), clBlack);
    }
}

TEST_F(DrawingTest, CanvasTextMeasuresAndWraps) {
    QImage img = blank(200, 60);
    Canvas c(&img);
    c.font.font = makeFont("Arial", 10);
    int w = c.textWidth("Varzelan");
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 70);
    // The box holds one word with two pixels to spare but not two words, so the second text has to
    // break at its blank. The height of 0 is to be worked out by DT_CALCRECT.
    QRect r(0, 0, w + 2, 0);
    int one = c.drawText("Varzelan", r, DT_CALCRECT | DT_WORDBREAK);
    // DT_CALCRECT writes the measured size into the rectangle, so it is set up afresh before the
    // next measurement; otherwise the second text would be wrapped to the first one's result.
    r = QRect(0, 0, w + 2, 0);
    int two = c.drawText("Varzelan Varzelan", r, DT_CALCRECT | DT_WORDBREAK);
    // The return value is the height of the text, so two wrapped lines give twice the height of
    // one.
    EXPECT_EQ(two, 2 * one);
    r = QRect(0, 0, 100, 0);
    // The ampersand marks the shortcut letter and takes no room: the measured width must be that
    // of "Sair" alone.
    c.drawText("&Sair", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.width(), c.textWidth("Sair"));
    // Text out on a solid brush paints the background of the text.
    c.brush.color = clYellow;
    c.font.color = clBlack;
    c.textOut(10, 30, "x");
    // The point given to textOut is the top left corner of the text's cell. A lower-case x does
    // not reach that high, so the corner shows the background.
    EXPECT_EQ(c.pixel(10, 30), clYellow);
}

// A text drawn with an end ellipsis in a box exactly as wide as the canvas
// measures it is drawn whole, as the controls that size a box to their text
// expect (the club names of the club choice's radios); one pixel narrower, it
// is cut and ends in the ellipsis.
TEST_F(DrawingTest, EllipsisCutsOnlyTextWiderThanItsMeasuredBox) {
    const struct {
        const char* face;
        int size;
        bool bold;
    } fontes[] = {{"Tahoma", 8, false}, {"Tahoma", 9, true}, {"Tahoma", 11, true},
                  {"Tahoma", 12, true}, {"Arial", 8, false}, {"Arial", 10, true}};
    const char* const textos[] = {"Tecamba CF",      "VfB Holfeld",       "Union Wesheim",
                                  "FC Morheim",      "Cultural Oldulce",  "Racing Zutería",
                                  "Union Weshausen", "Atlético Quecamba", "Juventud Marmirón"};
    for (const auto& f : fontes)
        for (const char* t : textos) {
            // Names the font and text in a failure message, since the checks below run for all
            // pairs of the two tables.
            SCOPED_TRACE(QString("%1 %2%3: %4")
                             .arg(f.face)
                             .arg(f.size)
                             .arg(f.bold ? " bold" : "")
                             .arg(QString::fromUtf8(t))
                             .toStdString());
            const QString s = QString::fromUtf8(t);
            // Draws on a fresh image with the same origin and font each time, so whole images can
            // be compared. DT_NOCLIP keeps the box's edge from cutting glyphs, which leaves the
            // ellipsis as the thing that can make two results differ.
            auto desenha = [&](int largura, unsigned flags) {
                QImage img = blank(300, 30);
                Canvas c(&img);
                c.font.font = makeFont(f.face, f.size, f.bold);
                c.font.color = clBlack;
                QRect r(2, 2, largura, 24);
                c.drawText(s, r, flags | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
                return img;
            };
            QImage medida = blank(1, 1);
            Canvas m(&medida);
            m.font.font = makeFont(f.face, f.size, f.bold);
            // The box starts far wider than the texts, so nothing is shortened while measuring;
            // DT_CALCRECT then shrinks it to the text's own width.
            QRect caixa(0, 0, 1000, 0);
            m.drawText(s, caixa, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            const int w = caixa.width();
            EXPECT_EQ(w, m.textWidth(s));
            // The reference: a box of 1000 pixels and no ellipsis flag, so the text is certainly
            // whole.
            const QImage inteiro = desenha(1000, 0);
            EXPECT_EQ(desenha(w, DT_END_ELLIPSIS), inteiro);
            // A single missing pixel must already change the drawing. Together with the check
            // above, this pins the limit to exactly w.
            EXPECT_NE(desenha(w - 1, DT_END_ELLIPSIS), inteiro);
        }
}

namespace {
// A white image with a painter and a GDI+ graphics on it, which can be read in the middle of
// drawing. The order of the fields matters: img is built before the painter that opens on it and
// destroyed after it. The destructor's body deletes g while both still exist.
struct Surface {
    QImage img;
    QPainter painter;
    GpGraphics* g = nullptr;
    Surface(int w, int h) : img(blank(w, h)), painter(&img) {
        EXPECT_EQ(GdipCreateFromPainter(&painter, &g), Ok);
    }
    ~Surface() { GdipDeleteGraphics(g); }
    void fill(GpBrush* b) {
        EXPECT_EQ(GdipFillRectangle(g, b, 0, 0, float(img.width()), float(img.height())), Ok);
    }
    // Reads one pixel as 0xRRGGBB. The painter is ended first so that its drawing is complete in
    // the image, then begun again with a new graphics, so drawing can go on afterwards. The
    // smoothing mode is the one setting copied across; a clip, for instance, has to be set again.
    // Since g is replaced, callers must use s.g afresh and not keep a copy of the pointer from
    // before a read.
    QRgb at(int x, int y) {
        painter.end();
        QRgb c = img.pixel(x, y);
        painter.begin(&img);
        GpGraphics* ng = nullptr;
        // The new graphics is made while the old one still exists, because the smoothing mode is
        // read from the old one before it is deleted.
        GdipCreateFromPainter(&painter, &ng);
        int mode = 0;
        GdipGetSmoothingMode(g, &mode);
        GdipDeleteGraphics(g);
        g = ng;
        GdipSetSmoothingMode(g, mode);
        return c & 0xFFFFFF;
    }
};
}  // namespace

TEST_F(DrawingTest, LinearGradientsRunFromTheFirstColourToTheSecond) {
    Surface s(100, 20);
    RectF r{0, 0, 100, 20};
    GpBrush* b = nullptr;
    // Colours are 0xAARRGGBB, so this runs from opaque red on the left to opaque blue on the
    // right.
    ASSERT_EQ(GdipCreateLineBrushFromRect(&r, 0xFFFF0000, 0xFF0000FF, LinearGradientModeHorizontal,
                                          WrapModeTile, &b),
              Ok);
    s.fill(b);
    GdipDeleteBrush(b);
    // The ends are near the pure colours, not equal to them, as a pixel's centre lies inside the
    // gradient: column 0 is at 0.5 / 100, which leaves red at about 254.
    EXPECT_GT(qRed(s.at(0, 10)), 245);
    EXPECT_GT(qBlue(s.at(99, 10)), 240);
    QRgb mid = s.at(50, 10);
    EXPECT_NEAR(qRed(mid), 127, 6);
    ASSERT_EQ(GdipCreateLineBrushFromRect(&r, 0xFF000000, 0xFFFFFFFF, LinearGradientModeVertical,
                                          WrapModeTile, &b),
              Ok);
    s.fill(b);
    GdipDeleteBrush(b);
    // With just 20 rows the steps are coarser, hence the looser limits: row 0 is at 0.5 / 20,
    // about 6 of 255, and row 19 at 19.5 / 20, about 249.
    EXPECT_LT(qGreen(s.at(50, 0)), 10);
    EXPECT_GT(qGreen(s.at(50, 19)), 235);
    // A vertical gradient does not change along a row, so both ends of row 5 match exactly.
    EXPECT_EQ(s.at(0, 5), s.at(99, 5));
    // Two equal points make no brush.
    PointF p{1, 1};
    EXPECT_NE(GdipCreateLineBrush(&p, &p, 0, 0, WrapModeTile, &b), Ok);
}

TEST_F(DrawingTest, PathGradientFromEdgeToCentreAndItsCountRule) {
    GpPath* path = nullptr;
    ASSERT_EQ(GdipCreatePath(FillModeAlternate, &path), Ok);
    GdipAddPathEllipse(path, 0, 0, 100, 100);
    GpBrush* b = nullptr;
    ASSERT_EQ(GdipCreatePathGradientFromPath(path, &b), Ok);
    int count = 0;
    GdipGetPathGradientPointCount(b, &count);
    // An ellipse is stored as four Bézier curves: one start point and three more points for each
    // curve, 1 + 4 x 3 = 13.
    EXPECT_EQ(count, 13);
    // Longer than the 14 entries announced below, so the count stays within the array even in the
    // refused call.
    ARGB surround[20] = {};
    for (auto& c : surround) c = 0xFF0000FF;
    int n = 14;  // more colours than points: refused, count kept
    EXPECT_EQ(GdipSetPathGradientSurroundColorsWithCount(b, surround, &n), InvalidParameter);
    EXPECT_EQ(n, 14);
    // A single colour is accepted for a path of 13 points and serves for its whole edge.
    n = 1;
    EXPECT_EQ(GdipSetPathGradientSurroundColorsWithCount(b, surround, &n), Ok);
    GdipSetPathGradientCenterColor(b, 0xFFFFFF00);
    Surface s(100, 100);
    GdipSetSmoothingMode(s.g, SmoothingModeAntiAlias);
    EXPECT_EQ(GdipFillPath(s.g, b, path), Ok);
    // (50,2) lies about 47.5 of 50 pixels from the centre, so it is some 95% edge colour, or blue
    // near 242. (2,2) is about 67 pixels away, outside the circle, and keeps the white ground.
    QRgb centre = s.at(50, 50), edge = s.at(50, 2), outside = s.at(2, 2);
    EXPECT_GT(qRed(centre), 230);
    EXPECT_LT(qBlue(centre), 30);
    EXPECT_GT(qBlue(edge), 200);
    EXPECT_EQ(outside, 0xFFFFFFu);
    GdipDeleteBrush(b);
    GdipDeletePath(path);
}

TEST_F(DrawingTest, HatchTextureDashesAndClipping) {
    Surface s(16, 16);
    GpBrush* h = nullptr;
    // The first colour draws the hatch lines and the second the ground between them. The pattern
    // repeats after 8 rows, so rows 0 and 8 are black and row 1 is white.
    ASSERT_EQ(GdipCreateHatchBrush(0, 0xFF000000, 0xFFFFFFFF, &h), Ok);  // horizontal
    s.fill(h);
    GdipDeleteBrush(h);
    EXPECT_EQ(s.at(3, 0), 0x000000u);
    EXPECT_EQ(s.at(3, 1), 0xFFFFFFu);
    EXPECT_EQ(s.at(3, 8), 0x000000u);
    // The hatch styles are numbered 0 to 52, so 53 is the first value past the end.
    EXPECT_EQ(GdipCreateHatchBrush(53, 0, 0, &h), InvalidParameter);

    GpBitmap* tile = nullptr;
    QImage t(2, 1, QImage::Format_ARGB32);
    t.setPixel(0, 0, qRgb(255, 0, 0));
    t.setPixel(1, 0, qRgb(0, 255, 0));
    ASSERT_EQ(GdipCreateBitmapFromImage(t, &tile), Ok);
    GpBrush* tex = nullptr;
    ASSERT_EQ(GdipCreateTexture(tile, WrapModeTile, &tex), Ok);
    s.fill(tex);
    // The tile is two pixels wide and one high, so the column alone decides: 4 mod 2 = 0 is red, 5
    // mod 2 = 1 is green, on whatever row.
    EXPECT_EQ(s.at(4, 3), 0xFF0000u);
    EXPECT_EQ(s.at(5, 3), 0x00FF00u);
    GdipDeleteBrush(tex);
    GdipDisposeImage(tile);

    // A clip region keeps a fill inside it.
    GpBrush* solid = nullptr;
    GdipCreateSolidFill(0xFF0000FF, &solid);
    RectF cr{0, 0, 4, 4};
    GpRegion* reg = nullptr;
    GdipCreateRegionRect(&cr, &reg);
    // The fill below covers the whole surface, but the clip lets it change just the 4 x 4 corner.
    // (1,1) turns blue, and (5,3) still shows the green left by the texture.
    GdipSetClipRegion(s.g, reg, CombineModeReplace);
    s.fill(solid);
    GdipResetClip(s.g);
    EXPECT_EQ(s.at(1, 1), 0x0000FFu);
    EXPECT_EQ(s.at(5, 3), 0x00FF00u);
    GdipDeleteRegion(reg);
    GdipDeleteBrush(solid);

    // A dashed line has gaps, a solid one none.
    Surface line(60, 3);
    GpPen* pen = nullptr;
    GdipCreatePen1(0xFF000000, 1, UnitWorld, &pen);
    GdipSetPenDashStyle(pen, DashStyleDash);
    GdipDrawLineI(line.g, pen, 0, 1, 60, 1);
    int gaps = 0;
    // Row 1 is the one the line runs along. Each comparison adds 1 for a white pixel, so gaps
    // counts the uncovered columns among the 60.
    for (int x = 0; x < 60; ++x) gaps += line.at(x, 1) == 0xFFFFFFu;
    EXPECT_GT(gaps, 10);
    GdipDeletePen(pen);
}

TEST_F(DrawingTest, FontsAndStringsMeasureAsTheControlsExpect) {
    GpFontFamily* fam = nullptr;
    EXPECT_EQ(GdipCreateFontFamilyFromName(u"No Such Face", nullptr, &fam), FontFamilyNotFound);
    // The failed lookup must leave the pointer null, so there is nothing to delete before it is
    // used again.
    EXPECT_EQ(fam, nullptr);
    ASSERT_EQ(GdipCreateFontFamilyFromName(u"Arial", nullptr, &fam), Ok);
    GpFont* font = nullptr;
    ASSERT_EQ(GdipCreateFont(fam, 12, FontStyleBold, UnitPoint, &font), Ok);
    Surface s(200, 40);
    // The large layout rectangle keeps the text from wrapping, so the boxes returned show the
    // text's own size.
    RectF big{0, 0, 10000, 10000}, box{}, box2{}, box3{};
    GdipMeasureString(s.g, u"ab", 2, font, &big, nullptr, &box, nullptr, nullptr);
    GdipMeasureString(s.g, u"ab ", 3, font, &big, nullptr, &box2, nullptr, nullptr);
    EXPECT_FLOAT_EQ(box.width, box2.width);  // trailing blanks are not measured
    GpStringFormat* fmt = nullptr;
    GdipCreateStringFormat(StringFormatFlagsMeasureTrailingSpaces, 0, &fmt);
    GdipMeasureString(s.g, u"ab ", 3, font, &big, fmt, &box3, nullptr, nullptr);
    EXPECT_GT(box3.width, box.width);
    // 12 pt is 16 px at 96 dpi, and one line with its ascent and descent must come out close to
    // that.
    EXPECT_GT(box.height, 15.f);
    EXPECT_LT(box.height, 22.f);
    int lines = 0;
    // 1.3 times the width of "ab" has room for one word but not for two, so three words take three
    // lines. The width is taken from box here, before the next call overwrites box with its own
    // result.
    RectF narrow{0, 0, box.width * 1.3f, 0};
    GdipMeasureString(s.g, u"ab ab ab", -1, font, &narrow, nullptr, &box, nullptr, &lines);
    EXPECT_EQ(lines, 3);
    GpBrush* black = nullptr;
    GdipCreateSolidFill(0xFF000000, &black);
    // A rectangle of zero size gives just the starting point; the text must still be drawn, which
    // the count of dark pixels confirms.
    RectF origin{5, 5, 0, 0};
    EXPECT_EQ(GdipDrawString(s.g, u"Gol", 3, font, &origin, nullptr, black), Ok);
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) dark += qRed(s.at(x, y)) < 100;
    EXPECT_GT(dark, 20);
    GdipDeleteBrush(black);
    GdipDeleteStringFormat(fmt);
    GdipDeleteFont(font);
    GdipDeleteFontFamily(fam);
}

// The GDI+ fonts take the same faces as the canvas fonts: Tahoma is Tahoma,
// drawn heavier in bold; Arial Black's stand-in is bold without being asked.
TEST_F(DrawingTest, GdiPlusFontsTakeTheWindowsFacesStandIns) {
    struct Desenho {
        float largura = 0;
        int tinta = 0;  // dark pixels
    };
    // Measures and draws the same words at 10 pt on a new surface, so the widths and dark pixel
    // counts of different faces and styles can be compared directly. The length of -1 means the
    // text runs to its terminating zero.
    auto desenha = [](const char16_t* face, int estilo) {
        GpFontFamily* fam = nullptr;
        EXPECT_EQ(GdipCreateFontFamilyFromName(face, nullptr, &fam), Ok);
        GpFont* font = nullptr;
        GdipCreateFont(fam, 10, estilo, UnitPoint, &font);
        Surface s(300, 40);
        RectF big{0, 0, 10000, 10000}, box{}, origin{5, 5, 0, 0};
        Desenho d;
        GdipMeasureString(s.g, u"Voltar ao jogo", -1, font, &big, nullptr, &box, nullptr, nullptr);
        d.largura = box.width;
        GpBrush* black = nullptr;
        GdipCreateSolidFill(0xFF000000, &black);
        GdipDrawString(s.g, u"Voltar ao jogo", -1, font, &origin, nullptr, black);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x) d.tinta += qRed(s.at(x, y)) < 128;
        GdipDeleteBrush(black);
        GdipDeleteFont(font);
        GdipDeleteFontFamily(fam);
        return d;
    };
    const Desenho tahoma = desenha(u"Tahoma", FontStyleRegular),
                  negrito = desenha(u"Tahoma", FontStyleBold);
    // The product is taken before the integer division, so little is lost: with 400 dark pixels in
    // the regular face, bold needs more than 400 x 5 / 4 = 500.
    EXPECT_GT(negrito.tinta, tahoma.tinta * 5 / 4);
    EXPECT_GE(negrito.largura, tahoma.largura);
    const Desenho preto = desenha(u"Arial Black", FontStyleRegular);
    // Asking for bold must not thicken a face that is bold already, so the two counts are equal
    // and not merely close.
    EXPECT_EQ(preto.tinta, desenha(u"Arial Black", FontStyleBold).tinta);
    EXPECT_GT(preto.tinta, desenha(u"Arial", FontStyleRegular).tinta * 5 / 4);
}

TEST_F(DrawingTest, ImagesFromBytesWithFormatsPixelsAndColourKeys) {
    // Three kinds of pixel: an opaque ground, one magenta pixel at (1,0) for the colour key, and
    // one fully transparent at (3,1) to show that alpha survives the PNG.
    QImage src(4, 2, QImage::Format_ARGB32);
    src.fill(qRgba(10, 20, 30, 255));
    src.setPixel(1, 0, qRgba(255, 0, 255, 255));
    src.setPixel(3, 1, qRgba(0, 0, 0, 0));
    std::vector<uint8_t> png = images::EncodePng(toRgba(src));
    GpImage* img = nullptr;
    ASSERT_EQ(GdipLoadImageFromStream(png, &img), Ok);
    ImageFormat f{};
    int pf = 0;
    unsigned w = 0, h = 0;
    GdipGetImageFormat(img, &f);
    GdipGetImagePixelFormat(img, &pf);
    GdipGetImageWidth(img, &w);
    GdipGetImageHeight(img, &h);
    EXPECT_EQ(f, ImageFormatPNG);
    EXPECT_EQ(pf, PixelFormat32bppARGB);
    EXPECT_EQ(w, 4u);
    EXPECT_EQ(h, 2u);
    ARGB c = 0;
    GdipBitmapGetPixel(img, 0, 0, &c);
    // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal, behind an alpha of FF.
    EXPECT_EQ(c, 0xFF0A141Eu);
    GdipBitmapGetPixel(img, 3, 1, &c);
    EXPECT_EQ(c >> 24, 0u);
    // The image has columns 0 to 3, so column 4 is the first one refused.
    EXPECT_EQ(GdipBitmapGetPixel(img, 4, 0, &c), InvalidParameter);

    // The colour key leaves out the magenta pixel.
    Surface s(4, 2);
    GpImageAttributes* attrs = nullptr;
    GdipCreateImageAttributes(&attrs);
    // The key is a range from a low to a high colour. With both ends the same, it matches that
    // exact magenta and nothing near it.
    GdipSetImageAttributesColorKeys(attrs, ColorAdjustTypeBitmap, true, 0xFFFF00FF, 0xFFFF00FF);
    // Source and destination are both 4 x 2, so pixels are copied one to one and no scaling mixes
    // the magenta into its neighbours before the key is applied.
    GdipDrawImageRectRect(s.g, img, 0, 0, 4, 2, 0, 0, 4, 2, UnitPixel, attrs, nullptr, nullptr);
    EXPECT_EQ(s.at(0, 0), 0x0A141Eu);
    EXPECT_EQ(s.at(1, 0), 0xFFFFFFu);
    GdipDisposeImageAttributes(attrs);
    GdipDisposeImage(img);

    std::vector<uint8_t> junk = {'x', 'y', 'z', 0};
    EXPECT_EQ(GdipLoadImageFromStream(junk, &img), UnknownImageFormat);
    // Half the file still begins with the PNG signature, so the format is recognised but the data
    // is incomplete. That is a different error from the junk above, which matches no format.
    png.resize(png.size() / 2);
    EXPECT_EQ(GdipLoadImageFromStream(png, &img), InvalidParameter);
    // img held the address of the disposed image before these two loads, so a load that fails has
    // to clear it.
    EXPECT_EQ(img, nullptr);
}

// The window system's colours that the classic scheme's table does not fix
// (menus, caption texts, borders, the workspace) are the desktop palette's
// matching roles: never the light grey of an unknown colour, and they follow
// the palette when it changes.
TEST_F(DrawingTest, TheWindowSystemsColoursAreTheDesktopPalettesRoles) {
    // The palette belongs to the whole application, so it is kept here and put back at the end;
    // otherwise later tests would run with the changed colours.
    const QPalette before = QGuiApplication::palette();
    struct Case {
        const char* what;
        TColor colour;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    } cases[] = {
        {"inactive caption", 0xFF000003, QPalette::Active, QPalette::Mid},
        {"menu", 0xFF000004, QPalette::Active, QPalette::Window},
        {"menu text", 0xFF000007, QPalette::Active, QPalette::WindowText},
        {"caption text", 0xFF000009, QPalette::Active, QPalette::WindowText},
        {"inactive border", 0xFF00000B, QPalette::Active, QPalette::Midlight},
        {"workspace", 0xFF00000C, QPalette::Active, QPalette::Dark},
        {"inactive caption text", 0xFF000013, QPalette::Inactive, QPalette::WindowText},
        {"hot light", 0xFF00001A, QPalette::Active, QPalette::Link},
        {"menu highlight", 0xFF00001D, QPalette::Active, QPalette::Highlight},
        {"menu bar", 0xFF00001E, QPalette::Active, QPalette::Window},
    };
    QPalette other = before;
    // Gives all the roles in the table one unusual colour, so a system colour that does not follow
    // the palette stands out.
    for (const Case& c : cases) other.setColor(c.group, c.role, QColor(12, 34, 56));
    // The second pass asks for the same colours under another palette, which would expose a value
    // remembered from the first.
    for (const QPalette& p : {before, other}) {
        QGuiApplication::setPalette(p);
        for (const Case& c : cases)
            EXPECT_EQ(colorToRGB(c.colour), fromQColor(p.color(c.group, c.role))) << c.what;
    }
    // The changed palette is still set here, so this must come before the restore. It checks one
    // colour against plain numbers, without the conversion the loop relies on.
    EXPECT_EQ(colorToRGB(0xFF000007), rgb(12, 34, 56));
    QGuiApplication::setPalette(before);
    EXPECT_NE(colorToRGB(0xFF000007), rgb(240, 240, 240));  // menu text reads on a menu
    EXPECT_EQ(colorToRGB(clWindow), rgb(255, 255, 255));    // the table's own stay fixed
}

// Bold keeps its weight on a screen of more pixels: the ink of a bold line
// over the regular one's is what it is at a pixel a pixel, through the
// canvas (the grid, the markup) and through the GDI+ services (the smooth
// controls), for Tahoma, whose bold the font engine makes itself, and for
// Arial, which has a bold face.
TEST_F(DrawingTest, BoldKeepsItsWeightAtEveryPixelRatio) {
    const QString texto = "Escalar Time 1234";
    // The ink in the design's pixels of the text drawn at a pixel ratio.
    enum Caminho { canvas, gdiplus, vertical };
    // Draws the text once by the chosen path and returns its ink. The image has razao times as
    // many pixels each way, while the device pixel ratio keeps the drawing coordinates in design
    // pixels: 200 x 30 at 2.0 is a 400 x 60 image, and the text still starts at (2,4).
    auto tinta = [&](const QString& face, bool negrito, double razao, Caminho caminho) {
        const QSize tamanho = caminho == vertical ? QSize(30, 200) : QSize(200, 30);
        QImage img(tamanho * razao, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(razao);
        img.fill(Qt::white);
        {
            // The block ends the painter before the pixels are summed.
            QPainter p(&img);
            if (caminho == gdiplus) {
                GpGraphics* g = nullptr;
                GdipCreateFromPainter(&p, &g);
                GpFontFamily* familia = nullptr;
                GdipCreateFontFamilyFromName(reinterpret_cast<const char16_t*>(face.utf16()),
                                             nullptr, &familia);
                GpFont* f = nullptr;
                GdipCreateFont(familia, 8, negrito ? FontStyleBold : FontStyleRegular, UnitPoint,
                               &f);
                GpBrush* preto = nullptr;
                GdipCreateSolidFill(0xFF000000, &preto);
                const RectF origem{2, 4, 0, 0};
                GdipDrawString(g, reinterpret_cast<const char16_t*>(texto.utf16()), -1, f, &origem,
                               nullptr, preto);
                GdipDeleteBrush(preto);
                GdipDeleteFont(f);
                GdipDeleteFontFamily(familia);
                GdipDeleteGraphics(g);
            } else {
                Canvas c(&p);
                c.font.font = makeFont(face, 8, negrito);
                c.font.color = clBlack;
                // With a solid brush textOut would also paint the text's background, and that
                // colour could be counted as ink.
                c.brush.style = BrushStyle::Clear;
                if (caminho == vertical) {
                    // A column's turned caption (a grid's vertical header).
                    DrawVerticalText(c, TRect{4, 0, 28, 198}, texto);
                } else {
                    c.textOut(2, 4, texto);
                }
            }
        }
        // Each pixel adds its darkness, 0 for white up to 255 for black, so the grey edges of
        // smoothed glyphs count in part.
        double soma = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) soma += 255 - qGray(img.pixel(x, y));
        // At a ratio of 2.0 one design pixel covers 2 x 2 = 4 image pixels, so dividing by the
        // square brings the sums for all ratios to the same scale.
        return soma / (razao * razao);
    };
    for (const char* face : {"Tahoma", "Arial"})
        for (Caminho caminho : {canvas, gdiplus, vertical}) {
            SCOPED_TRACE(testing::Message() << face << " path " << caminho);
            // The measure is bold ink over regular ink by the same path, so what differs between
            // the paths or faces themselves largely cancels out.
            const double base = tinta(face, true, 1, caminho) / tinta(face, false, 1, caminho);
            // If bold were hardly heavier at ratio 1, agreement at the other ratios would prove
            // nothing, so the test stops here.
            ASSERT_GT(base, 1.2);
            for (double razao : {1.25, 1.5, 2.0, 2.8}) {
                const double peso =
                    tinta(face, true, razao, caminho) / tinta(face, false, razao, caminho);
                // The tolerance is relative: a base of 1.4 allows 0.21 either way, so 1.19 to 1.61
                // passes.
                EXPECT_NEAR(peso, base, 0.15 * base) << "at " << razao;
            }
        }
}
