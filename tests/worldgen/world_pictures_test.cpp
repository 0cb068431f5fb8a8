// The pictures of the default world, drawn by code: shape, colours,
// transparency, and a clean trip through the game's PNG codec.
#include <gtest/gtest.h>

#include "platform/codecs/picture_codec.h"
#include "tools/worldgen/world_pictures.h"

namespace vz::worldgen {
namespace {

struct Pixel {
    uint8_t r, g, b, a;
};
// Rows are stored one after another with four bytes a pixel, so in a picture 60 wide the pixel
// (30, 12) starts at byte (12 * 60 + 30) * 4 = 3000. Nothing checks the range: x and y must lie
// inside the picture.
Pixel pixel(const Quadro& q, int x, int y) {
    const uint8_t* p = &q.rgba[(size_t(y) * q.largura + x) * 4];
    return Pixel{p[0], p[1], p[2], p[3]};
}
// Needs one fully opaque pixel of exactly this colour; a shade blended at an edge or a
// half-transparent pixel does not count.
bool temcor(const Quadro& q, uint32_t corwin) {
    for (int y = 0; y < q.altura; ++y)
        for (int x = 0; x < q.largura; ++x) {
            Pixel p = pixel(q, x, y);
            if (p.a == 255 && corwindows(p.r, p.g, p.b) == corwin) return true;
        }
    return false;
}

TEST(WorldPictures, EveryLayoutShowsBothColoursInsideATransparentFrame) {
    const uint32_t vermelho = corwindows(200, 16, 32), branco = corwindows(255, 255, 255);
    for (uint8_t d = 0; d < 6; ++d) {
        for (const Quadro& q :
             {desenhaescudo(vermelho, branco, d), desenhacamisa(vermelho, branco, d),
              desenhasimbolo(vermelho, branco, d)}) {
            ASSERT_EQ(q.largura, ladofigura);
            ASSERT_EQ(q.altura, ladofigura);
            ASSERT_EQ(q.rgba.size(), size_t(ladofigura * ladofigura * 4));
            // Corners are fully transparent and, as the codec wants, all zero.
            for (auto [x, y] : {std::pair{0, 0}, {59, 0}, {0, 59}, {59, 59}}) {
                Pixel p = pixel(q, x, y);
                EXPECT_EQ(p.a, 0);
                // The bytes are added as int and cannot wrap, so the sum is zero only when red,
                // green and blue are each zero.
                EXPECT_EQ(p.r + p.g + p.b, 0);
            }
            EXPECT_EQ(pixel(q, 30, 30).a, 255) << "layout " << int(d);
            EXPECT_TRUE(temcor(q, vermelho)) << "layout " << int(d);
            EXPECT_TRUE(temcor(q, branco)) << "layout " << int(d);
        }
    }
}

TEST(WorldPictures, TheFallbackBadgeIsGrey) {
    const Quadro q = desenhanullescudo();
    // One sample stands for the whole badge, so it must stay on a painted spot if the drawing
    // changes.
    Pixel c = pixel(q, 30, 12);
    EXPECT_EQ(c.a, 255);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.g, c.b);
}

TEST(WorldPictures, PngRoundTripKeepsEveryPixel) {
    const Quadro q = desenhaescudo(corwindows(20, 60, 190), corwindows(250, 210, 20), 2);
    images::RgbaImage img{uint32_t(q.largura), uint32_t(q.altura), q.rgba};
    const images::RgbaImage volta = images::DecodeFirstFrame(images::EncodePng(img));
    EXPECT_EQ(volta.width, img.width);
    EXPECT_EQ(volta.height, img.height);
    // The comparison covers transparent pixels too: a codec that changed the colour stored under
    // zero alpha would fail here.
    EXPECT_TRUE(volta.rgba == img.rgba);
}

}  // namespace
}  // namespace vz::worldgen
