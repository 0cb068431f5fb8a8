// The picture classes' own drawing (sampling when stretched, the blend by
// alpha), equality and assignment, the clipboard round trips of PNG and GIF
// pictures, and stopping an animation's painter.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "controls/pictures/gif_animation.h"
#include "platform/codec_pictures.h"
#include "platform/codecs/picture_codec.h"
#include "platform/graphics.h"
#include "platform/testkit/testkit.h"
#include "tests/support/image_fixtures.h"

using namespace vz;

namespace {
std::vector<uint8_t> Fixture(const std::string& name) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(images::ReadWholeFile(fixtures::Generated("make_gif_fixtures.py") + "/" + name, b));
    return b;
}

// A 2 x 1 PNG picture: an opaque red pixel and a white one of alpha 128.
CodecPicture TwoPixels() {
    images::RgbaImage img;
    img.width = 2;
    img.height = 1;
    img.rgba = {255, 0, 0, 255, 255, 255, 255, 128};
    const Bytes png = images::EncodePng(img);
    CodecPicture pic("PNG");
    pic.loadFromBytes(png.data(), png.size());
    return pic;
}

QImage Ground(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
}  // namespace

// At its own size: opaque pixels replace the ground, alpha 128 of 255 over
// 0 gives (255 x 128 + 127 x 0 + 255) >> 8 = 128. Stretched to twice the
// size each pixel is repeated twice each way. An empty rectangle draws
// nothing; a reversed one is turned round.
TEST(PictureClasses, DrawnByTheirOwnRules) {
    const CodecPicture pic = TwoPixels();
    QImage img = Ground(6, 3, Qt::black);
    {
        QPainter p(&img);
        pic.draw(p, QRect(0, 0, 2, 1));
        pic.draw(p, QRect(2, 1, 4, 2));
        pic.draw(p, QRect(5, 0, 0, 1));
    }
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(128, 128, 128));
    for (int y : {1, 2}) {
        EXPECT_EQ(img.pixel(2, y), qRgb(255, 0, 0));
        EXPECT_EQ(img.pixel(3, y), qRgb(255, 0, 0));
        EXPECT_EQ(img.pixel(4, y), qRgb(128, 128, 128));
        EXPECT_EQ(img.pixel(5, y), qRgb(128, 128, 128));
    }
    EXPECT_EQ(img.pixel(5, 0), qRgb(0, 0, 0));
    // Reversed: right to left and bottom to top name the same rectangle.
    QImage rev = Ground(2, 1, Qt::black);
    {
        QPainter p(&rev);
        pic.draw(p, QRect(QPoint(2, 1), QPoint(-1, -1)));
    }
    EXPECT_EQ(rev.pixel(0, 0), qRgb(255, 0, 0));
    // A translated canvas draws at its place.
    QImage moved = Ground(4, 2, Qt::black);
    {
        QPainter p(&moved);
        p.translate(2, 1);
        pic.draw(p, QRect(0, 0, 2, 1));
    }
    EXPECT_EQ(moved.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(moved.pixel(3, 1), qRgb(128, 128, 128));
}

// Equality and assignment: a PNG picture equals another of the same bytes; a
// GIF picture only itself. A PNG picture assigned to a bitmap is drawn on it;
// to a JPEG picture, refused with the framework's words.
TEST(PictureClasses, EqualsAndAssignTo) {
    const CodecPicture a = TwoPixels(), b = TwoPixels();
    EXPECT_TRUE(a.equals(b));
    CodecPicture empty("PNG");
    EXPECT_FALSE(a.equals(empty));
    const auto bytes = Fixture("animated_disposal.gif");
    images_qt::GifAnimation g1, g2;
    g1.loadFromBytes(bytes.data(), bytes.size());
    g2.loadFromBytes(bytes.data(), bytes.size());
    EXPECT_TRUE(g1.equals(g1));
    EXPECT_FALSE(g1.equals(g2));

    Bitmap bmp;
    a.assignTo(bmp);
    ASSERT_EQ(bmp.width(), 2);
    EXPECT_EQ(bmp.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bmp.image().pixel(1, 0), qRgb(255, 255, 255));  // over the bitmap's white
    JpegImage jpeg;
    try {
        a.assignTo(jpeg);
        ADD_FAILURE() << "no error";
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TPngPicture to a TJPEGImage");
    }
    images_qt::GifAnimation copy;
    g1.assignTo(copy);
    EXPECT_EQ(copy.saveToBytes(), g1.saveToBytes());
    Bitmap shown;
    g1.assignTo(shown);
    EXPECT_EQ(shown.width(), g1.width());
}

// A PNG picture goes to the clipboard as a bitmap (drawn on white) and comes
// back opaque; a GIF picture goes as a bitmap and as the GIF itself under its
// own format name, and comes back frame for frame. A bitmap alone pastes as
// a one-frame GIF picture; an empty clipboard is refused.
TEST(PictureClasses, ClipboardRoundTrips) {
    testkit::reset();
    QClipboard* clip = QGuiApplication::clipboard();
    const CodecPicture png = TwoPixels();
    png.saveToClipboard();
    CodecPicture back("PNG");
    back.loadFromClipboard();
    ASSERT_EQ(back.width(), 2);
    EXPECT_EQ(back.toImage().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.toImage().pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_FALSE(back.transparent);

    const auto bytes = Fixture("animated_disposal.gif");
    images_qt::GifAnimation gif;
    gif.loadFromBytes(bytes.data(), bytes.size());
    gif.saveToClipboard();
    const QMimeData* data = clip->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(images_qt::kGifClipboardFormat));
    EXPECT_NE(QString(images_qt::kGifClipboardFormat).indexOf("\"GIF Image\""), -1);
    EXPECT_TRUE(data->hasImage());
    images_qt::GifAnimation pasted;
    pasted.loadFromClipboard();
    EXPECT_EQ(pasted.picture().Images.size(), gif.picture().Images.size());
    EXPECT_EQ(pasted.saveToBytes(), gif.saveToBytes());

    QImage plain(3, 2, QImage::Format_RGB32);
    plain.fill(qRgb(0, 0, 255));
    clip->setImage(plain);
    images_qt::GifAnimation one;
    one.loadFromClipboard();
    ASSERT_EQ(one.picture().Images.size(), 1u);
    EXPECT_EQ(one.width(), 3);
    EXPECT_EQ(one.toImage().pixel(2, 1), qRgb(0, 0, 255));

    clip->clear();
    EXPECT_THROW(one.loadFromClipboard(), PictureError);
    EXPECT_THROW(back.loadFromClipboard(), PictureError);
}

// Stopping the painter ends the play and shows the still frame again.
TEST(PictureClasses, StopDrawingEndsThePainter) {
    testkit::reset();
    const auto bytes = Fixture("animated_disposal.gif");
    images_qt::GifAnimation gif;
    gif.loadFromBytes(bytes.data(), bytes.size());
    const QImage still = gif.toImage();
    gif.play([](const QImage&) {});
    testkit::advance(130);
    ASSERT_TRUE(gif.playing());
    gif.StopAllPainters();
    EXPECT_FALSE(gif.playing());
    EXPECT_EQ(gif.toImage(), still);
    testkit::advance(1000);
    EXPECT_FALSE(gif.playing());
}

namespace {
// A 3 x 2 bitmap of 4 bits per pixel over a table of four colours, its blue
// pixels the transparent ones.
Bitmap KeyedBitmap() {
    Bitmap b(3, 2);
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    const QRgb rows[2][3] = {{red, blue, green}, {blue, green, red}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b.image().setPixel(x, y, rows[y][x]);
    b.setPixelFormat(4, {qRgb(0, 0, 0), red, green, blue});
    b.transparent = true;
    b.transparentColor = 0xFF0000;  // blue, as 0x00BBGGRR
    return b;
}
}  // namespace

// A bitmap below 16 bits per pixel builds a palette picture of its depth
// with its colours (2^bits entries in the PLTE) and, when transparent, a tRNS
// key of its transparent colour; the file written keeps them. Back into a
// bitmap, the key colour goes with it: the bitmap is transparent with that
// colour, and its transparent pixels hold it, so the round trip loses
// nothing. A bitmap read from an 8-bit BMP keeps its format and table.
TEST(PictureClasses, BitmapsAndPngPicturesCarryTheirKeyColour) {
    const Bitmap b = KeyedBitmap();
    CodecPicture png("PNG");
    png.assign(&b);
    ASSERT_NE(png.png(), nullptr);
    const images::TChunkIHDR& h = png.png()->Header();
    EXPECT_EQ(h.ColorType, 3);
    EXPECT_EQ(h.BitDepth, 4);
    ASSERT_NE(png.png()->FindChunk<images::TChunkPLTE>(), nullptr);
    EXPECT_EQ(png.png()->FindChunk<images::TChunkPLTE>()->FEntryCount, 16);
    EXPECT_EQ(png.png()->TransparencyKind(), images::ptKeyColor);
    EXPECT_EQ(png.png()->KeyColor(), 0xFF0000u);
    EXPECT_EQ(qAlpha(png.toImage().pixel(1, 0)), 0);
    EXPECT_EQ(png.toImage().pixel(2, 0), qRgb(0, 255, 0));
    // Written and read again: still a palette picture with its key.
    const Bytes bytes = png.saveToBytes();
    CodecPicture read("PNG");
    read.loadFromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(read.png()->Header().ColorType, 3);
    EXPECT_EQ(read.png()->TransparencyKind(), images::ptKeyColor);
    EXPECT_EQ(read.toImage(), png.toImage());

    Bitmap back;
    read.assignTo(back);
    EXPECT_EQ(back.pixelFormat(), 4);
    ASSERT_GE(back.colorTable().size(), 4);
    EXPECT_EQ(back.colorTable()[3], qRgb(0, 0, 255));
    EXPECT_TRUE(back.transparent);
    EXPECT_EQ(back.transparentColor, 0xFF0000);
    EXPECT_EQ(back.image().pixel(1, 0), qRgb(0, 0, 255));
    CodecPicture again("PNG");
    again.assign(&back);
    EXPECT_EQ(again.png()->Header().ColorType, 3);
    EXPECT_EQ(again.png()->KeyColor(), 0xFF0000u);
    EXPECT_EQ(again.toImage(), png.toImage());

    // Qt's BMP writer gives an 8-bit file for a table of more than 16
    // colours: read, it keeps its depth and table.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    QVector<QRgb> table = {qRgb(10, 20, 30), qRgb(200, 100, 0)};
    while (table.size() < 20) table.append(qRgb(table.size(), 0, 0));
    indexed.setColorTable(table);
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    QByteArray file;
    {
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(indexed.save(&buffer, "BMP"));
    }
    Bitmap eight;
    eight.loadFromBytes(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()));
    EXPECT_EQ(eight.pixelFormat(), 8);
    ASSERT_GE(eight.colorTable().size(), 2);
    EXPECT_EQ(eight.colorTable()[1], qRgb(200, 100, 0));
    CodecPicture fromEight("PNG");
    fromEight.assign(&eight);
    EXPECT_EQ(fromEight.png()->Header().ColorType, 3);
    EXPECT_EQ(fromEight.png()->Header().BitDepth, 8);
    EXPECT_EQ(fromEight.png()->TransparencyKind(), images::ptNone);
    EXPECT_EQ(fromEight.toImage().pixel(0, 0), qRgb(200, 100, 0));
}

// Pictures read from files by the PNG unit's reference fixtures: an RGB
// picture with a key gives a 24-bit transparent bitmap whose key is the
// tRNS colour, and builds an RGB picture with the same key again; a picture
// with alpha gives an opaque 24-bit bitmap.
TEST(PictureClasses, RgbKeysAndAlphaThroughABitmap) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(images::ReadWholeFile(
        fixtures::Generated("make_png_fixtures.py") + "/ct2_d8_n_trns.png", bytes));
    CodecPicture png("PNG");
    png.loadFromBytes(bytes.data(), bytes.size());
    ASSERT_EQ(png.png()->TransparencyKind(), images::ptKeyColor);
    Bitmap b;
    png.assignTo(b);
    EXPECT_EQ(b.pixelFormat(), 24);
    EXPECT_TRUE(b.transparent);
    EXPECT_EQ(b.transparentColor, 0x5500FF);  // red 255, green 0, blue 85
    CodecPicture again("PNG");
    again.assign(&b);
    EXPECT_EQ(again.png()->Header().ColorType, 2);
    EXPECT_EQ(again.png()->TransparencyKind(), images::ptKeyColor);
    EXPECT_EQ(again.png()->KeyColor(), 0x5500FFu);
    EXPECT_EQ(again.toImage(), png.toImage());

    const CodecPicture alpha = TwoPixels();
    Bitmap opaque;
    alpha.assignTo(opaque);
    EXPECT_EQ(opaque.pixelFormat(), 24);
    EXPECT_FALSE(opaque.transparent);
    EXPECT_EQ(opaque.image().pixel(1, 0), qRgb(255, 255, 255));
}

// The GIF class takes any picture as its one frame (a transparent bitmap's
// key colour becomes the frame's transparency), drawn tiled with poTile; no
// source empties it. The PNG class takes only its own and bitmaps: every
// other pairing is refused with the framework's conversion error, as no
// source is by the classes that do not take it; no source empties a PNG
// picture.
TEST(PictureClasses, AssignmentsAndTheConversionError) {
    const Bitmap b = KeyedBitmap();
    images_qt::GifAnimation gif;
    gif.assign(&b);
    ASSERT_EQ(gif.picture().Images.size(), 1u);
    EXPECT_EQ(gif.width(), 3);
    EXPECT_EQ(qAlpha(gif.toImage().pixel(1, 0)), 0);
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(255, 0, 0));
    const CodecPicture png = TwoPixels();
    gif.assign(&png);
    ASSERT_EQ(gif.picture().Images.size(), 1u);
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(255, 0, 0));
    JpegImage jpeg;
    QImage grey(2, 2, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    jpeg.setImage(grey);
    gif.assign(&jpeg);
    EXPECT_EQ(gif.width(), 2);
    // Tiled, the one frame repeats at its size over the rectangle, and
    // nothing is drawn past it.
    Bitmap two(2, 1);
    two.image().setPixel(0, 0, qRgb(255, 0, 0));
    two.image().setPixel(1, 0, qRgb(0, 255, 0));
    gif.assign(&two);
    gif.picture().PaintOptions |= images::poTile;
    QImage tiles = Ground(6, 1, Qt::black);
    {
        QPainter p(&tiles);
        gif.draw(p, QRect(0, 0, 5, 1));
    }
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(tiles.pixel(x, 0), x == 5       ? qRgb(0, 0, 0)
                                     : x % 2 == 0 ? qRgb(255, 0, 0)
                                                  : qRgb(0, 255, 0));
    gif.assign(nullptr);
    EXPECT_TRUE(gif.picture().Images.empty());

    CodecPicture target("PNG");
    images_qt::GifAnimation moving;
    const auto fixture = Fixture("animated_disposal.gif");
    moving.loadFromBytes(fixture.data(), fixture.size());
    struct Case {
        Graphic* dest;
        const Graphic* source;
        const char* error;
    } cases[] = {
        {&target, &jpeg, "Cannot assign a TJPEGImage to a TPngPicture"},
        {&target, &moving, "Cannot assign a TGIFImage to a TPngPicture"},
        {&jpeg, &png, "Cannot assign a TPngPicture to a TJPEGImage"},
        {&jpeg, nullptr, "Cannot assign a nil to a TJPEGImage"},
    };
    for (const Case& c : cases) {
        try {
            c.dest->assign(c.source);
            ADD_FAILURE() << c.error;
        } catch (const PictureError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    target.assign(&png);
    EXPECT_FALSE(target.empty());
    target.assign(nullptr);
    EXPECT_TRUE(target.empty());
}
