// Pictures kept as the raw bytes of their file (BMP, JPEG, PNG, GIF) and
// decoded through the drawing services each time they are measured or
// drawn: TVzGDIPPicture for the smooth controls (fills, label texture, dialog
// buttons, picture container, markup pictures) and TGDIPPicture for the glow
// button. TVzGDIPPicture also draws onto a GDI+ surface, fills shapes with
// itself as a texture, and reads its size from the file header when loaded
// from a file (readPictureHeader, usable on its own).
#pragma once
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "controls/smooth/gdip_objects.h"
#include "platform/graphics.h"

namespace vz::smooth {

// Width and height from a picture file's header without decoding it; the
// reader is chosen by the upper-cased extension (".JPG", ".JPEG", ".PNG",
// ".BMP", ".TIFF", ".GIF"). Nothing for another extension or a header that
// cannot be read.
struct PictureSize {
    int width = 0, height = 0;
    bool operator==(const PictureSize&) const = default;
};
std::optional<PictureSize> readPictureHeader(const QString& extension, const Bytes& data);

class TGDIPPicture : public Graphic {
public:
    TGDIPPicture() = default;
    int width() const override { return width_; }
    int height() const override { return height_; }
    // A picture is empty until data is loaded, and again when assigned from
    // nothing.
    bool isEmpty() const { return empty_; }
    const Bytes& data() const { return data_; }

    // From another picture (its bytes), a framework picture (saved in its own
    // format) or nothing (cleared: OnChange, then OnClear).
    void assign(const TGDIPPicture* source);
    void assign(const Graphic* source) override;
    // Stored-layout reader and writer, and streams: the whole file's bytes.
    virtual void readData(const Bytes& bytes);
    Bytes writeData() const { return data_; }
    virtual void loadFromStream(const Bytes& bytes);
    Bytes saveToStream() const { return data_; }
    // Loads a file; a file that cannot be read leaves the picture empty.
    virtual void loadFile(const QString& path);
    // Decodes and stores the size; false when there is nothing to decode.
    bool measure();

    // Graphic: the picture drawn on a canvas (a BMP at its own size with
    // its bottom-left colour transparent, anything else stretched).
    void loadFromBytes(const uint8_t* data, size_t size) override;
    Bytes saveToBytes() const override { return data_; }
    void draw(QPainter& p, const QRect& dest) const override;
    QImage toImage() const override;

    std::function<void()> OnChange, OnClear;

protected:
    void changed() {
        if (OnChange) OnChange();
    }
    void setData(const Bytes& bytes);
    // The first half of loading a file: its bytes in, or the picture left
    // empty (false) when the file cannot be read; OnClear on success.
    bool readFile(const QString& path);
    Bytes data_;
    bool empty_ = true;
    // What the last measure or draw found.
    mutable int width_ = 0, height_ = 0;
};

class TVzGDIPPicture : public TGDIPPicture {
public:
    TVzGDIPPicture() { transparent = false; }
    // Data of size 0 does nothing; other data is taken and measured by
    // decoding (the stored-layout reader) or as the stream load does.
    void readData(const Bytes& bytes) override;
    void loadFromStream(const Bytes& bytes) override;
    // Reads the size from the file header instead of decoding.
    void loadFile(const QString& path) override;
    // Draws into a rectangle of a GDI+ surface: stretched, or, for a BMP
    // with the transparent flag, at its own size keyed on its bottom-left
    // pixel.
    void drawGDIP(TGPGraphics* g, const IntRect& r);
    // Fills a path or a rectangle with the picture as a tiled texture.
    void fillPath(TGPGraphics* g, TGPGraphicsPath* path);
    void fillRect(TGPGraphics* g, const gp::RectF& r);
};

}  // namespace vz::smooth
