// The markup label and its pictures: text lines, sizing to the text, links,
// the tag stripping of hints, names shown as written, and the GIF frame
// cutting and lookups of the picture container and cache.
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "controls/widgets/markup_label.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/markup_text.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

using MarkupLabelTest = PlatformTest;

// A 6 x 6 GIF with three 2 x 2 frames, each after a graphic control block,
// at (0, 0), (1, 2) and (3, 4); checked with ImageMagick's identify.
Bytes threeFrameGif() {
    const char* hex =
        "47494638396106000600800000000000ffffff21f904000a0000002c00000000020002000002034c120500"
        "21f904000a0000002c01000200020002000002030400050021f904000a0000002c030004000200020000"
        "02034c1205003b";
    QByteArray b = QByteArray::fromHex(hex);
    return Bytes(b.begin(), b.end());
}

}  // namespace

TEST_F(MarkupLabelTest, TextLinesAndSizingToTheText) {
    TMarkupLabel l;
    l.setHTMLText(QStringList{"a", "b"});
    EXPECT_EQ(l.GetMarkupText(), "ab");
    l.setLines(QStringList{"a", "b"});
    EXPECT_EQ(l.GetMarkupText(), "a b");
    l.setHTMLText("Linha um\r\n<br>linha dois");
    EXPECT_EQ(l.GetMarkupText(), "Linha um<br>linha dois");
    // Sized to the text: the measured size (which holds 2 extra pixels in
    // width) plus 6.
    l.setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
    l.setAutoSizeType(asBoth);
    l.setAutoSizing(true);
    EXPECT_EQ(l.width(), l.MeasuredWidth() + 6);
    EXPECT_EQ(l.height(), l.MeasuredHeight() + 6);
    const int twoLines = l.height();
    l.setHTMLText("Linha um");
    EXPECT_LT(l.height(), twoLines);
    EXPECT_GT(l.width(), 30);
    // An ellipsis label keeps one line in a narrow width.
    TMarkupLabel narrow;
    narrow.resize(60, 20);
    narrow.setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
    narrow.setHTMLText("uma frase longa que não cabe em sessenta pixels");
    narrow.setAutoSizing(true);
    const int wrapped = narrow.height();
    narrow.setEllipsis(true);
    EXPECT_LT(narrow.height(), wrapped);
    EXPECT_EQ(narrow.Version(), "1.8.0.2");
}

// A name escaped by the core's helper shows as written: its markup
// characters neither make tags nor entities.
TEST_F(MarkupLabelTest, EscapedNamesShowAsWritten) {
    const std::string name = "<b>Azul</b> & Cia &amp;";
    TMarkupLabel l;
    l.setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
    l.setAutoSizeType(asBoth);
    l.setAutoSizing(true);
    l.setHTMLText(QString::fromStdString(vz::escapamarkup(name)));
    Canvas c(static_cast<QPainter*>(nullptr));
    c.font.font = makeFont("Arial", 9);
    EXPECT_EQ(l.MeasuredWidth(), c.textWidth(QString::fromStdString(name)) + 2);
}

TEST_F(MarkupLabelTest, AnchorsClickAndOpenOnlyWebAndMail) {
    Form f;
    auto* l = new TMarkupLabel(&f);
    l->setGeometry(0, 0, 300, 20);
    l->setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
    QString clicked, entered;
    l->OnAnchorClick = [&](TMarkupLabel&, const QString& a) { clicked = a; };
    l->OnAnchorEnter = [&](TMarkupLabel&, const QString& a) { entered = a; };
    f.show();
    struct Case {
        const char* target;
        bool opens;
    };
    for (const Case& c :
         {Case{"mailto:tecnico@varzelan.example", true}, Case{"http://varzelan.example", true},
          Case{"file:///etc/passwd", false}, Case{"varzelan.exe", false}}) {
        SCOPED_TRACE(c.target);
        testkit::openedUrls().clear();
        l->setHTMLText(QString("<a href=\"%1\">aqui</a> e mais texto").arg(c.target));
        QTest::mouseMove(l, QPoint(250, 8));
        QTest::mouseMove(l, QPoint(8, 8));
        EXPECT_EQ(entered, c.target);
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(clicked, c.target);
        EXPECT_EQ(testkit::openedUrls().size(), c.opens ? 1u : 0u);
    }
    clicked.clear();
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(200, 8));
    EXPECT_TRUE(clicked.isEmpty());
}

// A column stop is the label's left edge plus the number written: a form
// scaled to a large screen grows the label and its font, never the stop,
// whether the form scaled the label or the label came later and was scaled
// on its own.
TEST_F(MarkupLabelTest, ColumnStopsStayWhereTheMarkupPutsThem) {
    struct Case {
        int m, d;
        bool afterwards;  // made after the form was scaled, then scaled alone
        int x;            // where the text after the stop starts
    };
    for (const Case& c : {Case{1, 1, false, 100}, Case{3, 2, false, 100},
                          Case{128, 100, false, 100}, Case{3, 2, true, 100}}) {
        SCOPED_TRACE(testing::Message() << c.m << "/" << c.d << (c.afterwards ? " later" : ""));
        Form f;
        f.resize(400, 60);
        auto faz = [&f] {
            auto* l = new TMarkupLabel(&f);
            l->setGeometry(0, 0, 260, 20);
            l->setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
            l->setColor(clWhite);
            l->setHTMLText("<IND x=\"100\">I");
            return l;
        };
        TMarkupLabel* l = c.afterwards ? nullptr : faz();
        f.scaleBy(c.m, c.d);
        if (c.afterwards) {
            l = faz();
            scaleControl(l, c.m, c.d);
        }
        QImage img(l->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        l->paintLabel(p);
        p.end();
        int primeira = -1;
        for (int x = 0; x < img.width() && primeira < 0; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128) {
                    primeira = x;
                    break;
                }
        EXPECT_GE(primeira, c.x);
        EXPECT_LE(primeira, c.x + 3);
    }
}

// The list and the container are forgotten when they go; a change of the
// list repaints the label. The hover rectangle is the anchor's, or
// (-1, -1, -1, -1) when the point is on none.
TEST_F(MarkupLabelTest, ListsThatGoAndTheHoverRectangle) {
    Form f;
    f.resize(300, 60);
    auto* l = new TMarkupLabel(&f);
    l->setGeometry(0, 0, 300, 20);
    l->setFont(CanvasFont{makeFont("Arial", 9), clBlack, 0});
    l->setHTMLText("<A href=\"x\">ligação</A> texto");
    auto* list = new ImageList(16, 16);
    auto* pictures = new TPictureContainer;
    l->setImages(list);
    l->setPictureContainer(pictures);
    f.show();
    processMessages();
    struct Paints : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } paints;
    l->installEventFilter(&paints);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    list->add(red);
    processMessages();
    EXPECT_GT(paints.n, 0);
    l->removeEventFilter(&paints);
    delete list;
    delete pictures;
    EXPECT_EQ(l->Images(), nullptr);
    EXPECT_EQ(l->PictureContainer(), nullptr);
    EXPECT_EQ(l->HitTestAnchor(10, 10), "x");
    EXPECT_GE(l->hoverAnchor(), 1);
    EXPECT_EQ(l->HitTestAnchor(250, 10), "");
    EXPECT_EQ(l->hoverAnchor(), -1);
}

TEST_F(MarkupLabelTest, MarkupStripForHints) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"<b>Gol</b> de <i>Reimar</i>", "Gol de Reimar"},
        {"um<BR>dois<hr>três", "um\r\ndois\r\ntrês"},
        {"a<z>escondido</z>b<Z>ESCONDIDO</Z>c", "abc"},
        {"a<Z>sem fim", "asem fim"},  // a block without its end stays; its tag goes
        {"x < y", "x < y"},           // a "<" without ">" keeps the rest
        {"&amp; fica", "&amp; fica"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkupStrip(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// An icon loads as the desktop's picture loader reads it; data of no
// format it reads is refused with its message.
TEST_F(MarkupLabelTest, IconsLoadAndUnknownDataIsRefused) {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(icon.save(&buffer, "ICO"));
    TMarkupPicture p;
    p.LoadFromStream(Bytes(bytes.begin(), bytes.end()));
    EXPECT_FALSE(p.isEmpty());
    EXPECT_EQ(p.width(), 16);
    EXPECT_EQ(p.height(), 16);
    TMarkupPicture q;
    try {
        q.LoadFromStream(Bytes{'x', 'y', 'z', 'w'});
        ADD_FAILURE() << "no exception";
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Could not load image. Invalid format");
    }
}

TEST_F(MarkupLabelTest, GifFramesAndPictureLookups) {
    const Bytes gif = threeFrameGif();
    EXPECT_EQ(countGifFrames(gif), 3);
    QRect r;
    const Bytes third = cutGifFrames(gif, 3, &r);
    EXPECT_EQ(r, QRect(3, 4, 2, 2));
    EXPECT_EQ(countGifFrames(third), 1);
    EXPECT_EQ(third.size(), gif.size() - 2 * 24);  // two frames of 24 bytes left out
    TMarkupPicture p;
    p.LoadFromStream(gif);
    EXPECT_EQ(p.FrameCount(), 3);
    int frameChanges = 0;
    p.OnFrameChange = [&] { ++frameChanges; };
    p.setFrame(3);
    EXPECT_EQ(frameChanges, 1);
    EXPECT_EQ(p.frameRect().topLeft(), QPoint(3, 4));
    EXPECT_EQ(p.FrameWidth(), 6);
    // A picture that is not a GIF loads whole and counts no frames; one the
    // desktop's loader does not read is refused with its message.
    Bitmap bmp(3, 2);
    TMarkupPicture b;
    b.LoadFromStream(bmp.saveToBytes());
    EXPECT_EQ(b.FrameCount(), -1);
    EXPECT_EQ(b.width(), 3);
    TMarkupPicture bad;
    EXPECT_THROW(bad.LoadFromStream(Bytes{'n', 'o', 'p', 'e'}), PictureError);
    // The container finds names in any letter case; the cache loads an
    // address once and finds it again only under the identical text.
    TPictureContainer box;
    box.Items()->Add("Gol").Picture().LoadFromStream(gif);
    EXPECT_NE(box.FindPicture("GOL"), nullptr);
    EXPECT_EQ(box.FindPicture("golo"), nullptr);
    // A collection handed to the container becomes its own; the one it held
    // comes back to the caller.
    auto* outra = new TPictureCollection;
    outra->Add("Falta");
    std::unique_ptr<TPictureCollection> antiga = box.setItems(outra);
    ASSERT_NE(antiga, nullptr);
    EXPECT_EQ(antiga->Count(), 1);
    EXPECT_EQ(box.FindPicture("gol"), nullptr);
    EXPECT_EQ(box.FindPicture("FALTA"), &outra->Item(0).Picture());
    EXPECT_EQ(box.setItems(outra), nullptr);
    EXPECT_EQ(box.Items(), outra);
    box.Items()->Add("Gol").Picture().LoadFromStream(gif);
    QTemporaryDir dir;
    const QString path = dir.path() + "/bola.gif";
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(gif.data()), qint64(gif.size()));
    }
    // A file that cannot be read, or holds no picture, leaves the picture
    // empty, whatever it held before, and raises nothing.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile out(dir.path() + "/" + name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    for (const QString& unreadable : {QString("/nowhere/at/all.gif"), dir.path(),
                                      write("nada.gif", "nope"), write("vazio.gif", {})}) {
        TMarkupPicture q;
        q.LoadFromFile(path);
        ASSERT_FALSE(q.isEmpty());
        q.LoadFromFile(unreadable);
        EXPECT_TRUE(q.isEmpty()) << unreadable.toStdString();
        EXPECT_EQ(q.width(), 0) << unreadable.toStdString();
        EXPECT_TRUE(q.WriteData().empty()) << unreadable.toStdString();
    }
    TMarkupPictureCache cache;
    const std::string source = "FiLe://" + path.toStdString();
    const Graphic* first = cache.findPicture(source);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.findPicture(source), first);
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.FindPicture(QString::fromStdString("file://" + path.toStdString())), nullptr);
    // A web address is never fetched: the picture stays empty.
    EXPECT_EQ(cache.findPicture("https://varzelan.example/escudo.gif"), nullptr);
    TMarkupPicture remote;
    remote.LoadFromAddress("http://varzelan.example/a.gif");
    EXPECT_TRUE(remote.loaderBusy());
    EXPECT_TRUE(remote.isEmpty());
}

// A named picture with WIDTH and HEIGHT is drawn stretched into that box
// (its stretch flag set); without them at its own size, an animated GIF's
// frame at its place in the picture's area.
TEST_F(MarkupLabelTest, NamedPicturesStretchIntoTheirBoxOrShowTheirFrameInPlace) {
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    TPictureContainer box;
    box.Items()->Add("bola").Picture().LoadFromStream(Bitmap(red).saveToBytes());
    box.Items()->Add("anima").Picture().LoadFromStream(threeFrameGif());
    box.Items()->Item(1).Picture().setFrame(3);  // the 2 x 2 frame at (3, 4) of a 6 x 6 screen
    const QColor fundo(0, 100, 0);
    auto draw = [&](const char* markup) {
        QImage img(60, 30, QImage::Format_RGB32);
        img.fill(fundo);
        Canvas c(&img);
        c.font = CanvasFont{makeFont("Arial", 9), clBlack, 0};
        markup::Params p;
        p.rect = {0, 0, 60, 30};
        markup::Result r;
        smooth::MarkupDrawEx(c, markup, p, nullptr, &box, nullptr, r);
        return img;
    };
    // Where the picture's ink lies.
    auto inked = [&](const QImage& img) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != fundo) r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect own = inked(draw("<IMG src=\"bola\">"));
    EXPECT_EQ(own.size(), QSize(3, 2));
    EXPECT_FALSE(box.Items()->Item(0).Picture().Stretch);
    const QRect stretched = inked(draw("<IMG src=\"bola\" width=\"12\" height=\"8\">"));
    EXPECT_EQ(stretched.size(), QSize(12, 8));
    EXPECT_EQ(stretched.topLeft(), own.topLeft());
    EXPECT_TRUE(box.Items()->Item(0).Picture().Stretch);
    const QRect frame = inked(draw("<IMG src=\"anima\">"));
    EXPECT_EQ(frame.topLeft() - own.topLeft(), QPoint(3, 4));
    EXPECT_LE(frame.width(), 2);
    EXPECT_LE(frame.height(), 2);
}
