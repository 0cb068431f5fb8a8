// The two drawing back-ends of the markup renderer on real pixels, with the
// pinned fonts.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "controls/smooth/markup_gdi.h"
#include "controls/smooth/markup_gdip.h"
#include "controls/smooth/picture_container.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace {

using namespace vz;
using namespace vz::smooth;

QImage white(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// Whether any pixel in the columns [x0, x1) and rows [y0, y1) is dark.
bool ink(const QImage& img, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
}

TFont tahoma(int size = 8) {
    TFont f;
    f.name = "Tahoma";
    f.size = size;
    f.color = clBlack;
    return f;
}

// The manager's career table as the history screens write it: every column
// starts at its stop, whatever the width of what came before.
TEST(MarkupDraw, CareerTableColumnsStartAtTheirStops) {
    const char* table =
        "<IND x=\"5\">Ano <IND x=\"40\">Clube <IND x=\"173\">J<IND x=\"205\">V<IND "
        "x=\"235\">D<br>"
        "2011<IND x=\"40\">Clube Várzea Alegre<IND x=\"173\">38<IND x=\"207\">20<IND "
        "x=\"238\">9<br>"
        "<b>Total na carreira:<IND x=\"173\">38<IND x=\"207\">20<IND x=\"238\">9</b>";
    QImage img = white(300, 60);
    {
        QPainter p(&img);
        TGPGraphics g(&p);
        markup::Params par;
        par.rect = {0, 0, 300, 60};
        markup::Result r;
        MarkupDrawGDIP(&g, tahoma(), table, par, nullptr, nullptr, r);
        EXPECT_GT(r.measuredHeight, 3 * 12);
    }
    if (qEnvironmentVariableIsSet("VZ_SAVE")) img.save("/tmp/career.png");
    const int lineH = 13;  // Tahoma 8 through the pinned stand-in
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        const int y0 = line * lineH, y1 = y0 + lineH;
        for (int stop : {173, 205}) {
            const int col = line == 0 ? stop : (stop == 205 ? 207 : stop);
            EXPECT_FALSE(ink(img, col - 6, col, y0, y1)) << "column " << col;
            EXPECT_TRUE(ink(img, col, col + 8, y0, y1)) << "column " << col;
        }
    }
    // The long club name runs past nothing: "Clube" and the name start at 40.
    EXPECT_FALSE(ink(img, 34, 40, 0, 2 * lineH));
    EXPECT_TRUE(ink(img, 40, 46, 0, lineH));
    EXPECT_TRUE(ink(img, 40, 46, lineH, 2 * lineH));
}

// A measured run is the text's measured width less a margin of 2 pixels,
// and above 8 points another (size - 8) / 1.5 to the nearest.
TEST(MarkupDraw, GdipTextWidthLessItsMargin) {
    QImage img = white(100, 40);
    QPainter p(&img);
    TGPGraphics g(&p);
    struct Case {
        int size, margin;
    } cases[] = {{6, 2}, {8, 2}, {9, 3}, {10, 3}, {11, 4}, {12, 5}, {14, 6}, {16, 7}};
    for (const Case& c : cases) {
        const TFont font = tahoma(c.size);
        std::unique_ptr<TGPFont> f(CreateGPFont(&g, font));
        gp::RectF box;
        const std::u16string texto = u"Gols";
        g.MeasureString(texto, f.get(), gp::RectF{0, 0, 1100, 40}, nullptr, box);
        IntRect r{0, 0, 100, 40};
        GPDrawText(&g, "Gols", r, font, kMeasureOnly, clNone);
        EXPECT_EQ(r.right, roundEven(box.width - c.margin)) << c.size;
        EXPECT_EQ(r.bottom, roundEven(box.height)) << c.size;
    }
}

TEST(MarkupDraw, GdipTextMeasuresTrailingSpaceAndFallsBackToArial) {
    QImage img = white(100, 40);
    QPainter p(&img);
    TGPGraphics g(&p);
    IntRect a{0, 0, 100, 40}, b{0, 0, 100, 40};
    GPDrawText(&g, "ab", a, tahoma(), kMeasureOnly, clNone);
    GPDrawText(&g, "ab ", b, tahoma(), kMeasureOnly, clNone);
    EXPECT_GT(b.right, a.right);
    EXPECT_GT(GPTextHeight(&g, "gh", tahoma()), 10);
    TFont missing = tahoma(12);
    missing.name = "Fonte Que Nao Existe";
    TFont arial = tahoma(12);
    arial.name = "Arial";
    EXPECT_EQ(GPTextHeight(&g, "gh", missing), GPTextHeight(&g, "gh", arial));
    std::unique_ptr<TGPFont> f(CreateGPFont(&g, missing));
    EXPECT_EQ(f->lastStatus(), gdip::Ok);
}

// A bold word and the colon after it stand close: a run advances the pen by
// its measure less the margin, so the colon comes at most two pixels further
// than within one run (never "Idade  :28").
TEST(MarkupDraw, GdipRunsFollowEachOtherWithoutAGap) {
    // The widest blank column run between the first and the last ink.
    auto vao = [](const char* markup, int tamanho) {
        QImage img = white(200, 30);
        {
            QPainter p(&img);
            TGPGraphics g(&p);
            markup::Params par;
            par.rect = {0, 0, 200, 30};
            markup::Result r;
            MarkupDrawGDIP(&g, tahoma(tamanho), markup, par, nullptr, nullptr, r);
        }
        int primeiro = -1, ultimo = -1;
        for (int x = 0; x < img.width(); ++x)
            if (ink(img, x, x + 1, 0, img.height())) {
                if (primeiro < 0) primeiro = x;
                ultimo = x;
            }
        int maior = 0, atual = 0;
        for (int x = primeiro; x <= ultimo; ++x) {
            atual = ink(img, x, x + 1, 0, img.height()) ? 0 : atual + 1;
            maior = std::max(maior, atual);
        }
        return maior;
    };
    for (int tamanho : {8, 10, 12}) {
        SCOPED_TRACE(tamanho);
        EXPECT_LE(vao("<B>Idade</B>:28", tamanho), vao("<B>Idade:28</B>", tamanho) + 2);
    }
}

// On a canvas a lone "&" is a character, never a prefix that hides itself
// and underlines the next letter; "&amp;" is one "&".
TEST(MarkupDraw, GdiDrawsAmpersandsAsWritten) {
    QImage img = white(200, 40);
    Canvas c(&img);
    c.font.font = makeFont("Arial", 10);
    c.font.color = clBlack;
    const int full = QFontMetrics(c.font.font).horizontalAdvance("R&D");
    for (const char* text : {"R&D", "R&amp;D"}) {
        SCOPED_TRACE(text);
        markup::Params p;
        p.rect = {0, 0, 200, 40};
        p.measureOnly = true;
        markup::Result r;
        MarkupDrawEx(c, text, p, nullptr, nullptr, nullptr, r);
        EXPECT_EQ(r.plainText, "R&D");
        EXPECT_EQ(r.measuredWidth, full + 2);
    }
}

TEST(MarkupDraw, GdipNamedPicturesComeFromTheContainer) {
    // A 10 x 7 red PNG made by the platform's own codec.
    QImage red(10, 7, QImage::Format_ARGB32);
    red.fill(Qt::red);
    Bitmap bmp(red);
    TGDIPPictureContainer box;
    box.Items()->add("i_gol").Picture().loadFromStream(bmp.saveToBytes());
    EXPECT_EQ(box.FindPicture("I_GOL"), &box.Items()->item(0).Picture());
    EXPECT_EQ(box.FindPicture("I_Gol"), &box.Items()->item(0).Picture());
    EXPECT_EQ(box.FindPicture("i_gol "), nullptr);
    box.Items()->add("I_GOL");
    EXPECT_EQ(box.FindPicture("i_gol"), &box.Items()->item(0).Picture());  // the earlier one wins

    QImage img = white(60, 30);
    {
        QPainter p(&img);
        TGPGraphics g(&p);
        markup::Params par;
        par.rect = {0, 0, 60, 30};
        markup::Result r;
        MarkupDrawGDIP(&g, tahoma(), "<IMG src=\"i_gol\"><IMG src=\"i_nada\">", par, nullptr, &box,
                       r);
        EXPECT_EQ(r.measuredWidth, 1 + 10 + 2 - 1);
    }
    EXPECT_EQ(img.pixelColor(5, 3), QColor(Qt::red));  // at (Left + 1, top)
    EXPECT_EQ(img.pixelColor(12, 3), QColor(Qt::white));

    // The container takes a collection handed to it as its own and gives
    // back the one it held; it frees the one it holds when it goes.
    auto* outra = new TPictureCollection;
    outra->add("i_ca");
    std::unique_ptr<TPictureCollection> antiga = box.setItems(outra);
    EXPECT_EQ(antiga->count(), 2);
    EXPECT_EQ(box.Items(), outra);
    EXPECT_EQ(box.FindPicture("i_gol"), nullptr);
    EXPECT_EQ(box.FindPicture("I_CA"), &outra->item(0).Picture());
    EXPECT_EQ(box.setItems(outra), nullptr);  // its own handed back: nothing
    EXPECT_EQ(box.Items(), outra);
}

// Bad markup on real pixels: pieces of tags, unclosed tags, stray "<", odd
// attributes, escaped names and huge numbers, cut and glued at random (a
// seeded generator, so every run draws the same texts), measured, drawn and
// hit-tested by both back-ends. Each call ends and reports sane sizes.
// An "idx:" source anywhere in the text takes an entry of the image list:
// the number after its first four characters, read as the markup reads
// numbers ("$" and "0x" hexadecimal); nothing readable is entry 0.
TEST(MarkupDraw, ImageListSourcesReadTheirNumberAsTheMarkupDoes) {
    ImageList list(16, 16);
    for (QColor c : {QColor(Qt::red), QColor(Qt::blue)}) {
        QPixmap px(16, 16);
        px.fill(c);
        list.add(px);
    }
    struct Case {
        const char* src;
        QRgb colour;  // at the picture's middle; white: none
    };
    const Case cases[] = {
        {"idx:1", qRgb(0, 0, 255)},     {"IDX:$1", qRgb(0, 0, 255)}, {"idx:0x1", qRgb(0, 0, 255)},
        {"Idx: +1", qRgb(0, 0, 255)},   {"idx:", qRgb(255, 0, 0)},   {"idx:1a", qRgb(0, 0, 255)},
        {"idx:2", qRgb(255, 255, 255)}, {"xidx:1", qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.src);
        const std::string text = std::string("<IMG src=\"") + c.src + "\">";
        markup::Params p;
        p.rect = {0, 0, 100, 40};
        QImage a = white(100, 40), b = white(100, 40);
        markup::Result ra, rb;
        {
            QPainter painter(&a);
            TGPGraphics g(&painter);
            MarkupDrawGDIP(&g, tahoma(), text, p, &list, nullptr, ra);
        }
        {
            Canvas cv(&b);
            cv.font.font = makeFont("Tahoma", 8);
            MarkupDrawEx(cv, text, p, &list, nullptr, nullptr, rb);
        }
        EXPECT_EQ(a.pixel(9, 8), c.colour);
        EXPECT_EQ(b.pixel(8, 8), c.colour);
    }
    // GDI, BODY: an image-list BACKGROUND is drawn once at the pen, a
    // BGTOPRIGHT entry at the line's right less the list's item width.
    QImage img = white(100, 40);
    {
        Canvas cv(&img);
        cv.font.font = makeFont("Tahoma", 8);
        markup::Params p;
        p.rect = {0, 0, 100, 40};
        markup::Result r;
        MarkupDrawEx(cv, "ab<BODY background=\"idx:1\" bgtopright=\"idx:0\">", p, &list, nullptr,
                     nullptr, r);
    }
    int azul = -1;
    for (int x = 0; x < 100 && azul < 0; ++x)
        if (img.pixel(x, 8) == qRgb(0, 0, 255)) azul = x;
    EXPECT_GT(azul, 6);  // after "ab", where the pen stands
    EXPECT_LT(azul, 20);
    EXPECT_EQ(img.pixel(azul + 15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(84, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(99, 15), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(83, 0), qRgb(255, 255, 255));
}

TEST(MarkupDraw, BadMarkupEndsOnBothBackEnds) {
    static const char* const kPieces[] = {
        "<",
        "</",
        ">",
        "<>",
        "<B>",
        "</B>",
        "<I>",
        "<U>",
        "</U>",
        "<S>",
        "</S>",
        "<A href=\"http://x\">",
        "</A>",
        "<A>",
        "<IND x=\"40\">",
        "<IND x=\"99999999999\">",
        "<OFS x=\"-500\">",
        "</OFS>",
        "<IMG src=\"idx:7\">",
        "<IMG src=\"nada\" width=\"9\">",
        "<IMG src=\"ssys:x\">",
        "<IMG src=\"http://x/y.gif\">",
        "<LI>",
        "<UL>",
        "</UL>",
        "<P align=\"center\" bgcolor=\"clRed\" bgcolorto=\"#00ff00\">",
        "</P>",
        "<BR>",
        "<HR>",
        "<FONT size=\"2000000000\" face=\"\" color=\"#zz\">",
        "<FONT size=\"-7\" bgcolor=\"\">",
        "</FONT>",
        "<Z>",
        "</Z>",
        "<SUB>",
        "<SUP>",
        "</SUB>",
        "<SHAD>",
        "</SHAD>",
        "<E>",
        "</E>",
        "<HI>",
        "</HI>",
        "<R a=\"90\">",
        "</R>",
        "</R>",
        "<BODY background=\"nada\" bgcolor=\"#123456\" bgtopright=\"idx:0\">",
        "<BLINK>",
        "</BLINK>",
        "&amp;",
        "&lt;B&gt;",
        "&",
        "&#",
        "<#",
        "\"",
        "Zé ",
        "Atlético &lt;Vila&gt; &amp; Cia ",
        "palavra ",
        "\r",
        "\n",
        " ",
        "\t",
        "muitolongosemespacos"};
    QImage img = white(160, 60);
    std::mt19937 gen(19);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int n = int(gen() % 24); n > 0; --n) text += kPieces[gen() % std::size(kPieces)];
        SCOPED_TRACE(text);
        markup::Params p;
        p.rect = {int(gen() % 20) - 5, int(gen() % 20) - 5, int(gen() % 170), int(gen() % 70)};
        p.hitX = int(gen() % 160);
        p.hitY = int(gen() % 60);
        p.wordWrap = gen() % 4 != 0;
        p.focusLink = int(gen() % 3) - 1;
        p.shadowOffset = 1;
        for (int mode = 0; mode < 3; ++mode) {
            p.measureOnly = mode == 0;
            p.hitTestOnly = mode == 2;
            markup::Result a, b;
            {
                QPainter painter(&img);
                TGPGraphics g(&painter);
                MarkupDrawGDIP(&g, tahoma(), text, p, nullptr, nullptr, a);
            }
            {
                Canvas c(&img);
                c.font.font = makeFont("Tahoma", 8);
                MarkupDrawEx(c, text, p, nullptr, nullptr, nullptr, b);
            }
            for (const markup::Result* r : {&a, &b}) {
                EXPECT_GE(r->measuredWidth, 0);
                EXPECT_GT(r->measuredHeight, 0);
                EXPECT_GE(r->anchorCount, 0);
            }
        }
    }
}

}  // namespace

namespace {
// A small icon theme of our own: "folder" red, "text-x-generic" green, each
// in 16 and 32 pixels (the large ones a little darker), so the tests see
// which icon and which size was drawn.
class IconTheme {
public:
    IconTheme() {
        const QString root = dir_.path() + "/vztest";
        QDir().mkpath(root);
        QFile index(root + "/index.theme");
        index.open(QIODevice::WriteOnly);
        index.write(
            "[Icon Theme]\nName=vztest\nDirectories=16x16/places,32x32/places\n\n"
            "[16x16/places]\nSize=16\nType=Fixed\n\n"
            "[32x32/places]\nSize=32\nType=Fixed\n");
        index.close();
        for (int side : {16, 32}) {
            const QString d = root + QString("/%1x%1/places").arg(side);
            QDir().mkpath(d);
            const int shade = side == 16 ? 255 : 160;
            solid(side, QColor(shade, 0, 0)).save(d + "/folder.png");
            solid(side, QColor(0, shade, 0)).save(d + "/text-x-generic.png");
        }
        paths_ = QIcon::themeSearchPaths();
        name_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName("vztest");
    }
    ~IconTheme() {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(name_);
    }

private:
    static QImage solid(int side, QColor c) {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(c);
        return img;
    }
    QTemporaryDir dir_;
    QStringList paths_;
    QString name_;
};
}  // namespace

// "ssys:" and "lsys:" take the desktop's icon theme for the shell's list: a
// number is an icon of the list (3 the folder), a file name the icon of its
// type; small icons are 16 pixels, large ones 32. A number the list has no
// icon for draws nothing and takes no room. Both back-ends alike.
TEST(MarkupDraw, ShellIconsComeFromTheDesktopsIconTheme) {
    IconTheme theme;
    struct Case {
        const char* src;
        int side;
        QColor colour;
    } cases[] = {
        {"ssys:3", 16, QColor(255, 0, 0)},
        {"lsys:3", 32, QColor(160, 0, 0)},
        {"SSYS:notas.txt", 16, QColor(0, 255, 0)},
        {"ssys:0", 16, QColor(0, 255, 0)},  // a file of unknown type
        {"ssys:999", 0, QColor(Qt::white)},
        {"lsys:-1", 0, QColor(Qt::white)},
        {"ssys:30", 0, QColor(Qt::white)},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("<IMG src=\"") + c.src + "\">";
        int widths[2];
        for (int gdip = 0; gdip < 2; ++gdip) {
            QImage img = white(60, 40);
            markup::Params par;
            par.rect = {0, 0, 60, 40};
            markup::Result r;
            {
                QPainter p(&img);
                if (gdip) {
                    TGPGraphics g(&p);
                    MarkupDrawGDIP(&g, tahoma(), text, par, nullptr, nullptr, r);
                } else {
                    Canvas cv(&p);
                    MarkupDrawEx(cv, text, par, nullptr, nullptr, nullptr, r);
                }
            }
            widths[gdip] = r.measuredWidth;
            if (c.side > 0)
                EXPECT_EQ(img.pixelColor(c.side / 2, c.side / 2), c.colour) << c.src << gdip;
            else
                EXPECT_FALSE(ink(img, 0, 60, 0, 40)) << c.src << gdip;
        }
        // The icon's room, or none.
        for (int w : widths) {
            if (c.side > 0)
                EXPECT_GE(w, c.side) << c.src;
            else
                EXPECT_LT(w, 4) << c.src;
        }
    }
}
