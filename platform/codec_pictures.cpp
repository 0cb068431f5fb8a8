// PNG and GIF pictures for the registry, decoded and encoded by the game's
// own codecs (platform/codecs); Qt's decoders are never used for them.
#include "platform/codec_pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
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

void CodecPicture::draw(QPainter& p, const QRect& dest) const {
    if (image_.isNull()) return;
    drawByPictureRules(p, dest, image_);
}

void CodecPicture::assignTo(Graphic& dest) const {
    if (auto* same = dynamic_cast<CodecPicture*>(&dest); same && same->format_ == format_) {
        same->image_ = image_;
        same->transparent = transparent;
        return;
    }
    if (auto* b = dynamic_cast<Bitmap*>(&dest)) {
        if (image_.isNull()) return;
        // The picture drawn on the bitmap, blending with what it holds.
        b->setSize(image_.width(), image_.height());
        QPainter p(&b->image());
        draw(p, QRect(0, 0, image_.width(), image_.height()));
        return;
    }
    Graphic::assignTo(dest);
}

void CodecPicture::saveToClipboard() const {
    if (image_.isNull()) return;
    Bitmap b(image_.width(), image_.height());  // white
    {
        QPainter p(&b.image());
        draw(p, QRect(0, 0, image_.width(), image_.height()));
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw PictureError("Cannot open clipboard");
    QGuiApplication::clipboard()->setImage(b.image().convertToFormat(QImage::Format_RGB32));
}

void CodecPicture::loadFromClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw PictureError("Cannot open clipboard");
    const QImage img = QGuiApplication::clipboard()->image();
    if (img.isNull()) throw PictureError("Unsupported clipboard format");
    // A bitmap has no transparency.
    image_ = img.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    transparent = false;
}

Bytes CodecPicture::saveToBytes() const {
    images::RgbaImage rgba = toRgba(image_);
    return format_ == "GIF" ? images::EncodeGif(rgba) : images::EncodePng(rgba);
}

}  // namespace vz
