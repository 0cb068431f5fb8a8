// Our BMP writer read back by Qt's own reader (an independent decoder), and
// the box-filtered reduction of the mini badges.
#include <gtest/gtest.h>
#include <QImage>

#include "platform/codecs/bmp_writer.h"
#include "platform/codecs/image_error.h"

using namespace vz::images;

namespace {

QImage le(const std::vector<uint8_t>& b) {
    QImage img;
    img.loadFromData(b.data(), int(b.size()), "BMP");
    return img;
}

RgbaImage figura(uint32_t w, uint32_t h, std::vector<uint8_t> rgba) {
    return RgbaImage{w, h, std::move(rgba)};
}

}  // namespace

// An odd width tests the row padding; a top row different from the bottom
// one tests the bottom-up order; one translucent pixel switches to 32 bits.
TEST(BmpWriter, QtReadsOpaqueAndTranslucentPicturesBack) {
    struct Caso {
        const char* nome;
        RgbaImage img;
        int bits;
    } casos[] = {
        {"opaque", figura(3, 2, {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,  //
                                 10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90,  255}),
         24},
        {"alpha", figura(3, 2, {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,  0,  0,  //
                                10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90, 255}),
         32},
    };
    for (const Caso& c : casos) {
        const std::vector<uint8_t> b = EncodeBmp(c.img);
        ASSERT_EQ(b[0], 'B') << c.nome;
        EXPECT_EQ(b[28], c.bits) << c.nome;
        EXPECT_EQ(b[2] | b[3] << 8 | b[4] << 16, int(b.size())) << c.nome;
        const QImage q = le(b).convertToFormat(QImage::Format_RGBA8888);
        ASSERT_EQ(q.width(), 3) << c.nome;
        ASSERT_EQ(q.height(), 2) << c.nome;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const uint8_t* e = c.img.rgba.data() + (y * 3 + x) * 4;
                const QColor got = QColor::fromRgba(q.pixel(x, y));
                EXPECT_EQ(got.alpha(), e[3]) << c.nome << " " << x << "," << y;
                if (e[3] == 255) {
                    EXPECT_EQ(got.red(), e[0]) << c.nome << " " << x << "," << y;
                    EXPECT_EQ(got.green(), e[1]) << c.nome << " " << x << "," << y;
                    EXPECT_EQ(got.blue(), e[2]) << c.nome << " " << x << "," << y;
                }
            }
    }
    EXPECT_THROW(EncodeBmp(figura(0, 0, {})), ImageError);
    EXPECT_THROW(EncodeBmp(figura(2, 2, {1, 2, 3})), ImageError);
}

// The reduction weights each source pixel by the area it covers and by its
// alpha: a transparent pixel adds no colour, only transparency.
TEST(BmpWriter, ReductionAveragesByAreaAndAlpha) {
    // 2 x 2 to 1 x 1: red and blue opaque, two transparent: half alpha, purple.
    RgbaImage r =
        ReduceRgba(figura(2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255}), 1, 1);
    EXPECT_EQ(r.rgba, (std::vector<uint8_t>{128, 0, 128, 128}));
    // 3 x 1 to 2 x 1: the middle pixel is split half and half.
    r = ReduceRgba(figura(3, 1, {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255}), 2, 1);
    EXPECT_EQ(r.rgba, (std::vector<uint8_t>{30, 30, 30, 255, 150, 150, 150, 255}));
    // 60 x 60 of one colour stays that colour at 18 x 18.
    RgbaImage liso{60, 60, {}};
    for (int i = 0; i < 3600; ++i) liso.rgba.insert(liso.rgba.end(), {12, 200, 77, 255});
    r = ReduceRgba(liso, 18, 18);
    ASSERT_EQ(r.rgba.size(), 18u * 18 * 4);
    for (size_t i = 0; i < r.rgba.size(); i += 4)
        ASSERT_EQ(std::vector<uint8_t>(r.rgba.begin() + i, r.rgba.begin() + i + 4),
                  (std::vector<uint8_t>{12, 200, 77, 255}));
}
