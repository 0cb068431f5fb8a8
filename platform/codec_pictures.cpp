// PNG and GIF pictures for the registry, decoded and encoded by the game's
// own codecs (platform/codecs); Qt's decoders are never used for them.
#include "platform/codec_pictures.h"

#include <cstring>

#include "platform/codecs/picture_codec.h"

namespace vz {

QImage fromRgba(const images::RgbaImage& src) {
    QImage img(int(src.width), int(src.height), QImage::Format_RGBA8888);
    for (uint32_t y = 0; y < src.height; ++y)
        memcpy(img.scanLine(int(y)), src.rgba.data() + size_t(y) * src.width * 4,
               size_t(src.width) * 4);
    return img.convertToFormat(QImage::Format_ARGB32);
}

images::RgbaImage toRgba(const QImage& src) {
    QImage img = src.convertToFormat(QImage::Format_RGBA8888);
    images::RgbaImage out;
    out.width = uint32_t(img.width());
    out.height = uint32_t(img.height());
    out.rgba.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < img.height(); ++y)
        memcpy(out.rgba.data() + size_t(y) * out.width * 4, img.constScanLine(y),
               size_t(out.width) * 4);
    return out;
}

void CodecPicture::loadFromBytes(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    try {
        images::DecodedPicture d =
            format_ == "GIF" ? images::DecodeGif(bytes) : images::DecodePng(bytes);
        if (d.frames.empty()) throw PictureError("The picture holds no image");
        const images::DecodedFrame& f = d.frames.front();
        image_ = fromRgba(f.composed.width ? f.composed : f.image);
        transparent = d.frames.front().transparent || image_.hasAlphaChannel();
    } catch (const std::exception& e) {
        if (dynamic_cast<const PictureError*>(&e)) throw;
        throw PictureError(e.what());
    }
}

Bytes CodecPicture::saveToBytes() const {
    images::RgbaImage rgba = toRgba(image_);
    return format_ == "GIF" ? images::EncodeGif(rgba) : images::EncodePng(rgba);
}

}  // namespace vz
