// PNG and GIF pictures for the registry, decoded and encoded by the game's
// own codecs (platform/codecs); Qt's decoders are never used for them.
#include "platform/codec_pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/picture_codec.h"

namespace vz {

// The source rows are packed, 4 bytes a pixel: at a width of 10, row 3 starts at byte 120. The
// result is ARGB32 because the code that reads image_ row by row takes its pixels as QRgb.
QImage fromRgba(const images::RgbaImage& src) {
    QImage img(int(src.width), int(src.height), QImage::Format_RGBA8888);
    for (uint32_t y = 0; y < src.height; ++y)
        memcpy(img.scanLine(int(y)), src.rgba.data() + size_t(y) * src.width * 4,
               size_t(src.width) * 4);
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The reverse of fromRgba, with packed rows again; a null image gives a width and height of 0 and
// no bytes.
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

namespace {
// Packs a colour with red in the low byte and drops the alpha: red 255, green 128, blue 0 gives
// 0x0080FF. The transparent key is compared in this same order.
uint32_t bgr(QRgb c) {
    return uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16;
}
}  // namespace

// Gives one full colour per pixel, top row first, whatever the bitmap's depth; the depth and the
// colour table travel beside the pixels for the codec to use.
images::BitmapPixels bitmapPixels(const Bitmap& b) {
    images::BitmapPixels px;
    const QImage argb = b.image().convertToFormat(QImage::Format_ARGB32);
    px.width = uint32_t(argb.width());
    px.height = uint32_t(argb.height());
    px.bitsPerPixel = b.pixelFormat();
    for (QRgb c : b.colorTable()) px.colorTable.push_back(bgr(c));
    px.pixels.reserve(size_t(px.width) * px.height);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) px.pixels.push_back(bgr(line[x]));
    }
    return px;
}

// One byte per pixel in the order of bitmapPixels, 1 where the colour equals the key. An empty
// mask means that nothing is transparent, so callers need no separate flag.
std::vector<uint8_t> bitmapMask(const Bitmap& b) {
    std::vector<uint8_t> mask;
    if (!b.transparent || b.empty()) return mask;
    const uint32_t key = b.transparentKey();
    const QImage argb = b.image().convertToFormat(QImage::Format_ARGB32);
    mask.reserve(size_t(argb.width()) * size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) mask.push_back(bgr(line[x]) == key ? 1 : 0);
    }
    return mask;
}

// The format is compared with "GIF" throughout; any other text takes the PNG path.
CodecPicture::CodecPicture(QString format) : format_(std::move(format)) {}
CodecPicture::~CodecPicture() = default;
CodecPicture::CodecPicture(CodecPicture&&) noexcept = default;
CodecPicture& CodecPicture::operator=(CodecPicture&&) noexcept = default;

// Decodes into locals first, so data that fails to decode leaves the former picture in place. A
// GIF gives only its first frame.
void CodecPicture::loadFromBytes(const uint8_t* data, size_t size) {
    try {
        if (format_ == "GIF") {
            std::vector<uint8_t> bytes(data, data + size);
            images::DecodedPicture d = images::DecodeGif(bytes);
            if (d.frames.empty()) throw PictureError("The picture holds no image");
            const images::DecodedFrame& f = d.frames.front();
            // The composed frame is preferred; the frame's own image serves when the composed one
            // has no width.
            image_ = fromRgba(f.composed.width ? f.composed : f.image);
            transparent = d.frames.front().transparent || image_.hasAlphaChannel();
            return;
        }
        auto png = std::make_unique<images::TPngPicture>();
        images::TMemoryStream s(data, size);
        png->LoadFromStream(s);
        QImage img = fromRgba(png->ToRGBA());
        if (img.isNull()) throw PictureError("The picture holds no image");
        image_ = img;
        transparent = png->GetTransparent() || image_.hasAlphaChannel();
        // The decoded PNG is kept beside the pixels: assignTo reads its header, colour table and
        // key, and saveToBytes writes it out again.
        png_ = std::move(png);
    } catch (const std::exception& e) {
        // The PictureErrors thrown inside the try land here as well and go on unchanged; other
        // standard exceptions become a PictureError with their message, so callers have one type
        // to catch.
        if (dynamic_cast<const PictureError*>(&e)) throw;
        throw PictureError(e.what());
    }
}

void CodecPicture::setImage(const QImage& img) {
    image_ = img.convertToFormat(QImage::Format_ARGB32);
    // The kept PNG describes the old pixels; without this, saveToBytes would write the old
    // picture.
    png_.reset();
}

void CodecPicture::draw(QPainter& p, const QRect& dest) const {
    if (image_.isNull()) return;
    drawByPictureRules(p, dest, image_);
}

void CodecPicture::assignTo(Graphic& dest) const {
    // assign copies a picture of the same format by itself and does not call back here, so the two
    // cannot loop.
    if (auto* same = dynamic_cast<CodecPicture*>(&dest); same && same->format_ == format_) {
        same->assign(this);
        return;
    }
    auto* b = dynamic_cast<Bitmap*>(&dest);
    if (!b) {
        Graphic::assignTo(dest);
        return;
    }
    if (image_.isNull()) return;
    // The bitmap's format by the picture's depth and colour type: per-pixel
    // transparency and 8 or 16-bit grey or RGB take 24 bits, the others
    // keep their colour table.
    int bits = 32;
    QVector<QRgb> table;
    bool key = false;
    uint32_t keyColor = 0;
    if (png_ && png_->HasHeader()) {
        const images::TChunkIHDR& h = png_->Header();
        const images::TPngTransparency kind = png_->TransparencyKind();
        if (kind == images::ptPerPixel)
            bits = 24;
        else if (h.BitDepth == 1)
            bits = 1;
        else if (h.BitDepth == 2 || h.BitDepth == 4)
            bits = 4;
        else if (h.ColorType == 3)
            bits = 8;
        else
            bits = 24;
        if (bits <= 8)
            for (int i = 0; i < std::min(h.FUsedColors, 1 << bits); ++i) {
                const images::TRgbQuad& q = h.FColorTable[size_t(i)];
                table.append(qRgb(q.red, q.green, q.blue));
            }
        key = kind == images::ptKeyColor;
        // The key has red in its low byte, so it is taken apart below before it becomes a QRgb.
        keyColor = png_->KeyColor();
    }
    // The picture drawn on the bitmap, blending with what it holds.
    b->setSize(image_.width(), image_.height());
    {
        // The inner block ends this painter before the rows are written directly.
        QPainter p(&b->image());
        draw(p, QRect(0, 0, image_.width(), image_.height()));
    }
    if (key) {
        // The transparent pixels hold the key, so that the bitmap's own
        // transparency leaves out the same pixels (drawn through the mask
        // they would keep what the bitmap held, and the key would mark none).
        const QRgb k =
            qRgb(int(keyColor & 255), int((keyColor >> 8) & 255), int((keyColor >> 16) & 255));
        for (int y = 0; y < image_.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(b->image().scanLine(y));
            for (int x = 0; x < image_.width(); ++x)
                if (qAlpha(in[x]) == 0) out[x] = k;
        }
    }
    // The depth is set last because the loop above writes whole QRgb values, and both the drawing
    // and the key colour must be in the bitmap by then.
    if (bits != 32) b->setPixelFormat(bits, table);
    if (key) {
        b->transparentColor = keyColor;
        b->transparent = true;
    }
}

// Null clears the picture. A source of the same format is copied with its PNG, a bitmap is
// converted by fromBitmap, and for the rest a GIF goes through a bitmap while a PNG leaves it to
// the base class.
void CodecPicture::assign(const Graphic* source) {
    if (source == this) return;
    if (!source) {
        image_ = QImage();
        png_.reset();
        transparent = false;
        return;
    }
    if (auto* same = dynamic_cast<const CodecPicture*>(source); same && same->format_ == format_) {
        // The copy is completed before png_ is replaced, so a failure leaves this picture as it
        // was. Each picture owns its PNG; the two never share one.
        std::unique_ptr<images::TPngPicture> copy;
        if (same->png_) {
            copy = std::make_unique<images::TPngPicture>();
            try {
                copy->Assign(same->png_.get());
            } catch (const std::exception& e) {
                throw PictureError(e.what());
            }
        }
        png_ = std::move(copy);
        image_ = same->image_;
        transparent = same->transparent;
        return;
    }
    if (auto* b = dynamic_cast<const Bitmap*>(source)) {
        fromBitmap(*b, b->transparent);
        return;
    }
    if (format_ == "GIF") {
        // Any other picture becomes the one frame, through a bitmap: its own
        // assignment to one, else drawn on one.
        const Bitmap b = bitmapFrom(*source);
        fromBitmap(b, b.transparent);
        return;
    }
    Graphic::assign(source);
}

// Rebuilds the picture from a bitmap, an empty one clearing it. The transparency reaches a GIF as
// a mask and a PNG as the key colour.
void CodecPicture::fromBitmap(const Bitmap& b, bool transparente) {
    if (b.empty()) {
        assign(nullptr);
        return;
    }
    const uint32_t key = b.transparentKey();
    const images::BitmapPixels px = bitmapPixels(b);
    if (format_ == "GIF") {
        // The one frame a GIF picture makes of the bitmap, as it shows.
        try {
            images::TGifPicture gif;
            gif.AddBitmap(px, transparente ? bitmapMask(b) : std::vector<uint8_t>{});
            // The pixels are read back from the GIF picture rather than taken from the bitmap, so
            // image_ shows what the frame really holds.
            image_ = fromRgba(gif.RenderFrameAlone(0, true));
            transparent = gif.Images[0]->Transparent();
        } catch (const std::exception& e) {
            throw PictureError(e.what());
        }
        png_.reset();
        return;
    }
    auto png = std::make_unique<images::TPngPicture>();
    try {
        png->AssignBitmap(px, transparente, key);
    } catch (const std::exception& e) {
        throw PictureError(e.what());
    }
    // Read back from the PNG for the same reason, so that the pixels on screen agree with the
    // object that will be saved.
    image_ = fromRgba(png->ToRGBA());
    transparent = png->GetTransparent();
    png_ = std::move(png);
}

void CodecPicture::saveToClipboard() const {
    if (image_.isNull()) return;
    // Drawing on white settles the transparent parts, since the RGB32 image handed to the
    // clipboard carries no alpha.
    Bitmap b(image_.width(), image_.height());  // white
    {
        QPainter p(&b.image());
        draw(p, QRect(0, 0, image_.width(), image_.height()));
    }
    // The clipboard needs a QGuiApplication; the cast gives null both for a console application
    // and when there is none.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw PictureError("Cannot open clipboard");
    QGuiApplication::clipboard()->setImage(b.image().convertToFormat(QImage::Format_RGB32));
}

void CodecPicture::loadFromClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw PictureError("Cannot open clipboard");
    const QImage img = QGuiApplication::clipboard()->image();
    // Also the way out when the clipboard holds something other than a picture, such as text; the
    // current picture is kept.
    if (img.isNull()) throw PictureError("Unsupported clipboard format");
    // A bitmap has no transparency.
    const Bitmap b(img.convertToFormat(QImage::Format_RGB32));
    fromBitmap(b, false);
}

Bytes CodecPicture::saveToBytes() const {
    try {
        // A kept PNG is written from its own object; otherwise the pixels are encoded anew in the
        // picture's format.
        if (png_) {
            images::TMemoryStream s;
            png_->SaveToStream(s);
            return s.TakeData();
        }
        images::RgbaImage rgba = toRgba(image_);
        return format_ == "GIF" ? images::EncodeGif(rgba) : images::EncodePng(rgba);
    } catch (const std::exception& e) {
        throw PictureError(e.what());
    }
}

}  // namespace vz
