// Gallery page of the GIF frames' colours: one frame of a 256-colour
// gradient rendered plainly and dithered to the 216-colour cube, and the
// same gradient made from a true-colour bitmap, reduced to the cube.
#include <QPainter>

#include "platform/codec_pictures.h"
#include "platform/codecs/GifPicture.h"
#include "tools/gallery/gallery.h"

namespace {

using namespace vz;

constexpr int kW = 160, kH = 24, kZoom = 3;

// Dusk over the pitch: from deep blue to a warm sand colour.
uint32_t GradientColour(int i) {
    auto mix = [i](int a, int b) { return uint8_t(a + (b - a) * i / 255); };
    return images::MakeColor(mix(20, 250), mix(60, 205), mix(140, 120));
}

images::BitmapPixels Gradient(int bits) {
    images::BitmapPixels b;
    b.width = kW;
    b.height = kH;
    b.bitsPerPixel = bits;
    if (bits == 8)
        for (int i = 0; i < 256; ++i) b.colorTable.push_back(GradientColour(i));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) b.pixels.push_back(GradientColour(x * 255 / (kW - 1)));
    return b;
}

QImage Frame(int bits, uint16_t options) {
    images::TGifPicture gif;
    gif.PaintOptions = options;
    gif.AddBitmap(Gradient(bits));
    return fromRgba(gif.RenderFrameAlone(0)).scaled(kW * kZoom, kH * kZoom);
}

void pageGifColours(gallery::Shots& shots) {
    const uint16_t plain = images::kDefaultPaintOptions & ~images::poDither;
    const QImage rows[] = {
        Frame(8, plain),             // its own 256 colours
        Frame(8, images::poDither),  // dithered to the cube
        Frame(24, plain),            // reduced to the cube
    };
    shots.save("TGIFImage-dithered", rows[1]);
    QImage all(kW * kZoom + 16, 3 * kH * kZoom + 32, QImage::Format_RGB32);
    all.fill(Qt::white);
    {
        QPainter p(&all);
        for (int i = 0; i < 3; ++i) p.drawImage(8, 8 + i * (kH * kZoom + 8), rows[i]);
    }
    shots.save("TGIFImage-colours", all);
}

}  // namespace

VZ_GALLERY_PAGE("TGIFImage", pageGifColours);
