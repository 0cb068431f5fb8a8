// Pictures: JPEG through libjpeg, BMP, the registry by extension, resources
// and cursors.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/controls.h"
#include "platform/graphics.h"
#include "tests/support/paths.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

using PictureTest = PlatformTest;

TEST_F(PictureTest, JpegRoundTripAndRefusals) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 60));
    Bytes b = encodeJpeg(img, 95);
    QImage back = decodeJpeg(b.data(), b.size());
    ASSERT_EQ(back.size(), QSize(40, 30));
    QColor c = back.pixelColor(20, 15);
    EXPECT_NEAR(c.red(), 200, 4);
    EXPECT_NEAR(c.green(), 40, 4);
    EXPECT_NEAR(c.blue(), 60, 4);
    // Truncated and foreign data are refused with an exception, never a crash.
    Bytes cut(b.begin(), b.begin() + 60);
    EXPECT_THROW(decodeJpeg(cut.data(), cut.size()), PictureError);
    const uint8_t junk[] = {'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_THROW(decodeJpeg(junk, sizeof junk), PictureError);
}

// A picture drawn for a screen scaled by 2 has twice the pixels of its size:
// the image control shows it at its size, centred, not at its pixels'.
TEST_F(PictureTest, AnImageShowsAPictureOfAScaledScreenAtItsSize) {
    QPixmap pm(40, 20);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::red);
    Image img;
    img.resize(40, 30);
    img.center = true;
    img.setPicture(pm);
    QImage shot(40, 30, QImage::Format_RGB32);
    shot.fill(Qt::black);
    img.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    int red = 0, top = 30, left = 40;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000) {
                ++red;
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_EQ(red, 20 * 10);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(left, 10);
}

// A proportional picture larger than its control is shrunk, its shape kept,
// into it (a badge whole in a box the screen made smaller); one that fits
// keeps its size, and without proportional a larger one is cut.
TEST_F(PictureTest, AProportionalPictureLargerThanItsControlShrinksIntoIt) {
    struct Caso {
        QSize figura;
        bool proporcional;
        QRect onde;
    };
    for (const Caso& c :
         {Caso{{44, 50}, true, {3, 0, 38, 44}}, Caso{{40, 40}, true, {2, 2, 40, 40}},
          Caso{{44, 50}, false, {0, -3, 44, 50}}}) {
        SCOPED_TRACE(testing::Message() << c.figura.width() << "x" << c.figura.height()
                                        << (c.proporcional ? " proportional" : ""));
        QPixmap pm(c.figura);
        pm.fill(Qt::red);
        Image img;
        img.resize(44, 44);
        img.center = true;
        img.proportional = c.proporcional;
        img.setPicture(pm);
        EXPECT_EQ(img.pictureRect(), c.onde);
    }
}

TEST_F(PictureTest, RegistryPicksTheClassByExtension) {
    QTemporaryDir dir;
    Bitmap bm(3, 2);
    bm.image().setPixel(1, 1, qRgb(1, 2, 3));
    bm.saveToFile(dir.path() + "/a.BMP");
    auto g = pictures::loadFile(dir.path() + "/a.BMP");
    ASSERT_NE(dynamic_cast<Bitmap*>(g.get()), nullptr);
    EXPECT_EQ(g->toImage().pixel(1, 1), qRgb(1, 2, 3));
    EXPECT_TRUE(pictures::isRegistered("jpeg"));
    EXPECT_THROW(pictures::loadFile(dir.path() + "/a.xyz"), PictureError);
    EXPECT_THROW(pictures::loadFile(dir.path() + "/missing.bmp"), PictureError);
    // Only a regular file of a picture's size is read: a folder, a pipe (never
    // waited on) or a device is refused, and so is a huge file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.bmp"));
    ASSERT_EQ(::mkfifo((dir.path() + "/cano.bmp").toLocal8Bit().constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.path() + "/zero.bmp"));
    QFile enorme(dir.path() + "/enorme.bmp");
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly) && enorme.resize(kMaxPictureFileSize + 1));
    enorme.close();
    ::alarm(20);
    for (const char* nome : {"pasta.bmp", "cano.bmp", "zero.bmp", "enorme.bmp"})
        EXPECT_THROW(pictures::loadFile(dir.path() + "/" + nome), PictureError) << nome;
    ::alarm(0);
    // A picture is read at its file's size: no room is taken for the
    // largest picture there could be.
    const Bytes lidos = readPictureFile(dir.path() + "/a.BMP");
    EXPECT_EQ(lidos.size(), size_t(QFileInfo(dir.path() + "/a.BMP").size()));
    EXPECT_LE(lidos.capacity(), lidos.size() + 1);
    ::alarm(20);
    for (const char* nome : {"pasta.bmp", "cano.bmp", "zero.bmp", "enorme.bmp", "missing.bmp"})
        EXPECT_THROW(readPictureFile(dir.path() + "/" + nome), PictureError) << nome;
    ::alarm(0);
    // A file whose bytes do not match its extension.
    QFile f(dir.path() + "/b.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM not really");
    f.close();
    EXPECT_THROW(pictures::loadFile(dir.path() + "/b.jpg"), PictureError);

    // A transparent bitmap leaves out its key colour (the bottom-left pixel).
    Bitmap t(2, 2);
    t.image().fill(qRgb(255, 0, 255));
    t.image().setPixel(1, 0, qRgb(0, 0, 0));
    t.transparent = true;
    QImage shown = toPixmap(t).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(1, 0)), 255);
}

TEST_F(PictureTest, EmbeddedResourcesExistWithTheirSizes) {
    struct R {
        const char* name;
        int w, h;
    } rs[] = {{"TINICIO", 529, 306}, {"campogrande", 385, 600}, {"bt1", 160, 50},
              {"bt7", 160, 50},      {"BT9", 160, 50},          {"camisa0", 50, 50},
              {"camisa3", 50, 50},   {"campoalpha", 385, 600},  {"i_gol", 12, 12},
              {"i_golv", 12, 12},    {"i_ca", 12, 12},          {"i_cv", 12, 12},
              {"i_cacv", 12, 12},    {"i_ct", 12, 12},          {"i_sub", 12, 12}};
    for (auto r : rs) {
        auto g = resources::picture(r.name);
        EXPECT_EQ(g->width(), r.w) << r.name;
        EXPECT_EQ(g->height(), r.h) << r.name;
    }
    QString ext;
    resources::bytes("tinicio", &ext);
    EXPECT_EQ(ext, "jpg");
    resources::bytes("bt1", &ext);
    EXPECT_EQ(ext, "png");
    // The shirts keep their transparency.
    QImage shirt = resources::picture("camisa1")->toImage();
    EXPECT_EQ(qAlpha(shirt.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shirt.pixel(25, 30)), 255);
    EXPECT_THROW(resources::picture("nothere"), PictureError);
    QCursor c = resources::cursor("cursor5");
    EXPECT_EQ(c.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.hotSpot(), QPoint(11, 1));
    for (const char* n :
         {"cursor0", "cursor1", "cursor2", "cursor3", "HORZSPLIT", "COLUMNNODRAG", "VERTSPLIT",
          "INDICATORSELECT", "REVERSEDARROW", "ROLL", "ROLLUP", "ROLLDOWN"})
        EXPECT_EQ(resources::cursor(n).shape(), Qt::BitmapCursor) << n;
    // A damaged cursor gives the arrow.
    const uint8_t bad[] = {0, 0, 2, 0,    1,    0, 32, 32, 0, 0, 5,
                           0, 5, 0, 0xFF, 0xFF, 0, 0,  22, 0, 0, 0};
    EXPECT_THROW(decodeCursor(bad, sizeof bad), PictureError);
}

TEST_F(PictureTest, EmbeddedPngFilesPassAnIndependentChecker) {
    QString gen = QString(VZ_BIN_DIR) + "/../resources/gen";
    QStringList pngs = QDir(gen).entryList({"*.png"}, QDir::Files);
    ASSERT_GE(pngs.size(), 20);
    if (QStandardPaths::findExecutable("pngcheck").isEmpty())
        GTEST_SKIP() << "pngcheck not installed";
    QProcess p;
    p.setWorkingDirectory(gen);
    p.start("pngcheck", QStringList{"-q"} + pngs);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}
