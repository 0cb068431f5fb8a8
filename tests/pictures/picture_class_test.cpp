// The picture classes' own drawing (sampling when stretched, the blend by
// alpha), equality and assignment, the clipboard round trips of PNG and GIF
// pictures, and stopping an animation's painter.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "controls/pictures/gif_animation.h"
#include "platform/codec_pictures.h"
#include "platform/codecs/picture_codec.h"
#include "platform/graphics.h"
#include "platform/testing.h"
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
