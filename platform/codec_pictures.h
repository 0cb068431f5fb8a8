// PNG and GIF pictures in the picture registry, through the game's codecs.
#pragma once
#include "platform/graphics.h"

namespace vz {
namespace images {
struct RgbaImage;
}

class CodecPicture : public Graphic {
public:
    explicit CodecPicture(QString format) : format_(std::move(format)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void loadFromBytes(const uint8_t* data, size_t size) override;
    Bytes saveToBytes() const override;
    QImage toImage() const override { return image_; }
    void setImage(const QImage& img) { image_ = img.convertToFormat(QImage::Format_ARGB32); }
    // Drawn by the picture classes' rules (drawByPictureRules).
    void draw(QPainter& p, const QRect& dest) const override;
    QString className() const override { return format_ == "GIF" ? "TGIFImage" : "TPngPicture"; }
    void assignTo(Graphic& dest) const override;
    // The picture drawn on a white bitmap of its size goes to the clipboard;
    // pasting builds an opaque picture from the clipboard's bitmap.
    void saveToClipboard() const override;
    void loadFromClipboard() override;

private:
    QString format_;  // "PNG" or "GIF"
    QImage image_;
};

// Straight RGBA rows to and from Qt images.
QImage fromRgba(const images::RgbaImage& src);
images::RgbaImage toRgba(const QImage& src);

}  // namespace vz
