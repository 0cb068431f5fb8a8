/*
 * Turns straight RGBA pixels into a complete bitmap file held in memory, and scales a picture by
 * averaging whole areas. The two public functions share no state; a caller needing both feeds the
 * reduced picture to the encoder. Encoding settles first whether alpha is stored, and that one
 * decision fixes the header length, the bytes per pixel and the row stride. Both functions check
 * the dimensions against the pixel count and throw ImageError before building any output.
 */
#include "platform/codecs/bmp_writer.h"

#include <algorithm>

#include "platform/codecs/image_error.h"

namespace vz::images {

namespace {

constexpr uint32_t kCabecalhoArquivo = 14;
constexpr uint32_t kCabecalhoInfo = 40;  // BITMAPINFOHEADER
constexpr uint32_t kCabecalhoV4 = 108;   // BITMAPV4HEADER
constexpr uint32_t kBiRgb = 0, kBiBitfields = 3;
constexpr uint32_t kPixelsPorMetro = 2835;    // 72 dpi
constexpr uint32_t kEspacoSrgb = 0x73524742;  // 'sRGB'

// Little-endian by shifting, so the result does not depend on the host's byte order; bits of v
// above the low 16 are dropped.
void poe16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void poe32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const RgbaImage& image) {
    const uint64_t pixels = uint64_t(image.width) * image.height;
    // The 32767 limit keeps the 32-bit sizes below from wrapping: at the maximum with alpha,
    // 131068 bytes a row x 32767 rows + 122 header bytes = 4294705278, just under 2^32.
    if (image.width == 0 || image.height == 0 || image.width > 0x7FFF || image.height > 0x7FFF)
        throw ImageError("Invalid bitmap size");
    if (image.rgba.size() != pixels * 4) throw ImageError("Bitmap pixels do not match its size");

    bool alfa = false;
    // One alpha byte other than 255 switches the whole picture to 32-bit rows.
    for (size_t i = 3; i < image.rgba.size(); i += 4) alfa = alfa || image.rgba[i] != 255;

    const uint32_t bytespp = alfa ? 4 : 3;
    // Rounds up to a multiple of four: 18 opaque pixels take 54 bytes, (54 + 3) / 4 * 4 = 56, so
    // two zero bytes end each row.
    const uint32_t linha = (image.width * bytespp + 3) / 4 * 4;
    const uint32_t tamanhoimagem = linha * image.height;
    const uint32_t cabecalho = kCabecalhoArquivo + (alfa ? kCabecalhoV4 : kCabecalhoInfo);

    std::vector<uint8_t> b;
    b.reserve(cabecalho + tamanhoimagem);
    b.push_back('B');
    b.push_back('M');
    poe32(b, cabecalho + tamanhoimagem);
    poe32(b, 0);  // reserved
    poe32(b, cabecalho);

    poe32(b, alfa ? kCabecalhoV4 : kCabecalhoInfo);
    poe32(b, image.width);
    poe32(b, image.height);  // positive: rows stored bottom-up
    poe16(b, 1);             // planes
    poe16(b, bytespp * 8);
    poe32(b, alfa ? kBiBitfields : kBiRgb);
    poe32(b, tamanhoimagem);
    poe32(b, kPixelsPorMetro);
    poe32(b, kPixelsPorMetro);
    poe32(b, 0);  // colours used
    poe32(b, 0);  // colours important
    if (alfa) {
        // The masks apply to a pixel read as a little-endian 32-bit value, so they must agree with
        // the B, G, R, A byte order of the pixel loop.
        poe32(b, 0x00FF0000);  // red mask
        poe32(b, 0x0000FF00);  // green
        poe32(b, 0x000000FF);  // blue
        poe32(b, 0xFF000000);  // alpha
        poe32(b, kEspacoSrgb);
        for (int i = 0; i < 9 + 3; ++i) poe32(b, 0);  // endpoints and gamma, unused with sRGB
    }

    // Testing before decrementing lets the unsigned y visit row 0 and still stop.
    for (uint32_t y = image.height; y-- > 0;) {
        const uint8_t* p = image.rgba.data() + size_t(y) * image.width * 4;
        for (uint32_t x = 0; x < image.width; ++x, p += 4) {
            b.push_back(p[2]);
            b.push_back(p[1]);
            b.push_back(p[0]);
            if (alfa) b.push_back(p[3]);
        }
        for (uint32_t k = image.width * bytespp; k < linha; ++k) b.push_back(0);
    }
    return b;
}

RgbaImage ReduceRgba(const RgbaImage& image, uint32_t width, uint32_t height) {
    const uint32_t sw = image.width, sh = image.height;
    if (sw == 0 || sh == 0 || width == 0 || height == 0 || image.rgba.size() != size_t(sw) * sh * 4)
        throw ImageError("Invalid picture to reduce");
    RgbaImage r;
    r.width = width;
    r.height = height;
    r.rgba.assign(size_t(width) * height * 4, 0);
    // On a grid of sw * width by sh * height units, target pixel x spans
    // [x * sw, (x + 1) * sw) and source pixel sx spans [sx * width, (sx + 1) * width):
    // every weight is a whole overlap area, so the result is exact integers.
    const uint64_t area = uint64_t(sw) * sh;
    for (uint32_t y = 0; y < height; ++y) {
        const uint64_t y0 = uint64_t(y) * sh, y1 = y0 + sh;
        for (uint32_t x = 0; x < width; ++x) {
            const uint64_t x0 = uint64_t(x) * sw, x1 = x0 + sw;
            uint64_t soma[4] = {0, 0, 0, 0};
            for (uint32_t sy = uint32_t(y0 / height); sy < sh && uint64_t(sy) * height < y1; ++sy) {
                const uint64_t a0 = std::max<uint64_t>(y0, uint64_t(sy) * height);
                const uint64_t a1 = std::min<uint64_t>(y1, uint64_t(sy + 1) * height);
                // From 60 to 18 pixels, target x = 1 spans 60 to 120: source pixels 3 to 6 overlap
                // it by 12, 18, 18 and 12, which sum to sw = 60. Over both axes the weights
                // therefore sum to area.
                for (uint32_t sx = uint32_t(x0 / width); sx < sw && uint64_t(sx) * width < x1;
                     ++sx) {
                    const uint64_t b0 = std::max<uint64_t>(x0, uint64_t(sx) * width);
                    const uint64_t b1 = std::min<uint64_t>(x1, uint64_t(sx + 1) * width);
                    const uint64_t peso = (a1 - a0) * (b1 - b0);
                    const uint8_t* p = image.rgba.data() + (size_t(sy) * sw + sx) * 4;
                    const uint64_t pa = peso * p[3];
                    soma[0] += pa * p[0];
                    soma[1] += pa * p[1];
                    soma[2] += pa * p[2];
                    soma[3] += pa;
                }
            }
            uint8_t* d = r.rgba.data() + (size_t(y) * width + x) * 4;
            const uint64_t alfa = (soma[3] + area / 2) / area;
            if (alfa == 0) continue;  // fully transparent stays 0, 0, 0, 0
            // Dividing by the alpha sum keeps transparent pixels from darkening the colour: opaque
            // red beside a transparent pixel gives red 255 with alpha (255 + 1) / 2 = 128. The
            // skip above also keeps this divisor from being zero.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t((soma[c] + soma[3] / 2) / soma[3]);
            d[3] = uint8_t(alfa);
        }
    }
    return r;
}

}  // namespace vz::images
