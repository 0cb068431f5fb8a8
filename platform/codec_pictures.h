// PNG and GIF pictures in the picture registry, through the game's codecs.
#pragma once
#include <memory>

#include "platform/graphics.h"

#include <vector>

#include "platform/codecs/pngpicture.h"  // BitmapPixels

namespace vz {

class CodecPicture : public Graphic {
public:
    explicit CodecPicture(QString format);
    ~CodecPicture() override;
    CodecPicture(CodecPicture&&) noexcept;
    CodecPicture& operator=(CodecPicture&&) noexcept;
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void loadFromBytes(const uint8_t* data, size_t size) override;
    // A PNG picture is written from its chunks by the codec's writer (one
    // read from a file is written back with its colour type, palette and
    // transparency); a picture set from pixels, as 8-bit RGB or RGBA.
    Bytes saveToBytes() const override;
    QImage toImage() const override { return image_; }
    void setImage(const QImage& img);
    // Drawn by the picture classes' rules (drawByPictureRules).
    void draw(QPainter& p, const QRect& dest) const override;
    QString className() const override { return format_ == "GIF" ? "TGIFImage" : "TPngPicture"; }
    // A picture of the same class becomes a copy. A bitmap receives the
    // picture drawn on it, in the format the picture's depth and colour type
    // ask for (below 16 bits per pixel with the picture's colours as its
    // table); a PNG picture with a key colour makes the bitmap transparent
    // with that colour as its key, its transparent pixels holding the key.
    void assignTo(Graphic& dest) const override;
    // No source clears the picture; a picture of the same class is copied; a
    // bitmap builds the picture from its pixels, format and transparency
    // (a palette picture below 16 bits per pixel, else RGB; a transparent
    // bitmap's key colour becomes the tRNS key). A GIF picture takes any
    // other picture as its one frame; a PNG picture refuses the others
    // ("Cannot assign a ... to a TPngPicture").
    void assign(const Graphic* source) override;
    // The picture drawn on a white bitmap of its size goes to the clipboard;
    // pasting builds an opaque picture from the clipboard's bitmap.
    void saveToClipboard() const override;
    void loadFromClipboard() override;
    // The PNG picture's chunks, null for a GIF picture or one set from pixels.
    const images::TPngPicture* png() const { return png_.get(); }

private:
    void fromBitmap(const Bitmap& b, bool transparent);
    QString format_;  // "PNG" or "GIF"
    QImage image_;
    std::unique_ptr<images::TPngPicture> png_;
};

// Straight RGBA rows to and from Qt images.
QImage fromRgba(const images::RgbaImage& src);
images::RgbaImage toRgba(const QImage& src);

// A bitmap as the codecs take it: its bits per pixel, its colour table and
// its pixels (0x00BBGGRR).
images::BitmapPixels bitmapPixels(const Bitmap& b);
// The mask of a transparent bitmap: 1 where a pixel holds its key colour;
// empty for a bitmap that is not transparent.
std::vector<uint8_t> bitmapMask(const Bitmap& b);

}  // namespace vz
