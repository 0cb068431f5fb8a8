// Pictures: the picture base class, bitmaps, JPEG pictures, the registry of
// picture formats by file extension, and the embedded resources.
#pragma once
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPainter;

namespace vz {

// A picture that cannot be read: the message says why.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<uint8_t>;

// The largest picture file loaded: far above any badge, shirt or background.
constexpr qint64 kMaxPictureFileSize = qint64{64} << 20;

// The bytes of a picture file, read at the file's size (its size is checked
// first): only a regular file of at most kMaxPictureFileSize bytes is read;
// PictureError otherwise ("Cannot open file", "too large for a picture").
Bytes readPictureFile(const QString& path);

// What shows a picture that moves by itself: told each time the picture
// shows another frame.
class PictureViewer {
public:
    virtual void pictureChanged() = 0;

protected:
    ~PictureViewer() = default;
};

// A painter on a screen drawn larger than its logical pixels (the program's
// one scale, the desktop's) draws its pictures resampled smoothly there, as a
// desktop's scale shows them; at a device pixel a pixel nothing changes (the
// game's own stretches stay as they are drawn at 1024 x 768).
void smoothOnScaledScreen(QPainter& p);

// Draws a text by `draw` (the painter's own text call, at the offset given),
// in the painter's font at the weight it has at a device pixel a pixel. A
// face without a bold of its own (Tahoma) is emboldened by the font engine
// by a share of its size that shows as a whole pixel at a pixel a pixel but
// thins as the screen's pixels grow: on such a screen the text is drawn a
// second time, a little to the right, so that bold stays as heavy as on the
// design's screen. Any other text is drawn once.
void drawWithWeight(QPainter& p, const std::function<void(QPointF offset)>& draw);

// Draws the picture again and again from the top-left corner until the area
// of `width` x `height` is covered (a form's tiled background, the dialogs'),
// resampled smoothly on a scaled screen.
void tilePicture(QPainter& p, const QPixmap& picture, int width, int height);

// The base of every picture class: a format registered by extension creates
// one, loads it from bytes and draws it.
class Graphic {
public:
    virtual ~Graphic() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    bool empty() const { return width() == 0 || height() == 0; }
    // Throws PictureError on a picture it cannot read.
    virtual void loadFromBytes(const uint8_t* data, size_t size) = 0;
    virtual Bytes saveToBytes() const {
        throw PictureError("saving is not supported for this picture");
    }
    // Draws the picture stretched to the rectangle, with its transparency.
    virtual void draw(QPainter& p, const QRect& dest) const;
    // The picture as 32-bit ARGB (premultiplied or not, Qt's choice).
    virtual QImage toImage() const = 0;
    bool transparent = false;

    void loadFromFile(const QString& path);
    void saveToFile(const QString& path) const;

    // Two pictures are equal when they are of one class and save the same
    // bytes (an empty one equals only an empty one).
    virtual bool equals(const Graphic& other) const;
    // Copies this picture into dest: a picture of the same class becomes a
    // copy; a bitmap receives the picture drawn on it. Any other pairing
    // raises PictureError ("Cannot assign a ... to a ...").
    virtual void assignTo(Graphic& dest) const;
    // Makes this picture a copy of source, in the classes' own ways; by
    // default source assigns itself to this picture (assignTo), so a pairing
    // neither class knows raises "Cannot assign a ... to a ...", and no
    // source raises "Cannot assign a nil to a ...".
    virtual void assign(const Graphic* source);
    // The clipboard: the picture is put there as a bitmap (and, for a class
    // with a clipboard format of its own, in that format too); loading takes
    // the clipboard's picture, "Unsupported clipboard format" when it holds
    // none this class reads.
    virtual void saveToClipboard() const;
    virtual void loadFromClipboard();
    // The class's name as the assignment error gives it.
    virtual QString className() const { return "TGraphic"; }

    // A picture that moves by itself (a GIF of several frames) plays while
    // some viewer shows it, one play for all its viewers, each of which is
    // told of every new frame; toImage() is the frame on show. It stops when
    // its last viewer leaves. Still pictures take no viewers.
    virtual bool animated() const { return false; }
    virtual void addViewer(PictureViewer*) {}
    virtual void removeViewer(PictureViewer*) {}
};

// Draws straight (not premultiplied) ARGB pixels into dest by the picture
// classes' own rules: each output pixel takes the source pixel at
// trunc(x * width / dest width), trunc(y * height / dest height) (every pixel
// repeated when stretched to a multiple); opaque pixels replace the
// destination, transparent ones leave it, and the others blend each channel
// as (s x a + (255 - a) x d + 255) >> 8. On a picture in memory the
// destination's pixels are read and written exactly so; elsewhere the
// sampled pixels are blended by Qt. A reversed rectangle is turned round; an
// empty one draws nothing.
void drawByPictureRules(QPainter& p, const QRect& dest, const QImage& straight);

// A device-independent bitmap in memory with a canvas to draw on; reads and
// writes BMP files. Its pixels are 32-bit ARGB in memory, whatever its
// format says.
class Bitmap : public Graphic {
public:
    Bitmap() = default;
    Bitmap(int w, int h);
    explicit Bitmap(const QImage& img);
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void setSize(int w, int h);
    // The format's bits per pixel: 1, 4 or 8 with a colour table of at most
    // 2^bits colours, or 16, 24, 32 without one. A new bitmap has 32; one
    // read from a file keeps the file's.
    int pixelFormat() const { return bits_; }
    const QVector<QRgb>& colorTable() const { return table_; }
    // Another format: below 16 bits each pixel becomes the nearest colour of
    // `table` (when none is given, the colours the bitmap holds if they fit,
    // else black and white, the 16 colours of the standard palette, or a
    // 6 x 6 x 6 cube); from 16 bits on every pixel is made opaque.
    void setPixelFormat(int bits, QVector<QRgb> table = {});
    // Another bitmap is copied (pixels, format, transparency); no source
    // empties this one; any other picture draws itself on it (assignTo).
    void assign(const Graphic* source) override;
    void loadFromBytes(const uint8_t* data, size_t size) override;
    Bytes saveToBytes() const override;
    QImage toImage() const override { return image_; }
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void draw(QPainter& p, const QRect& dest) const override;
    QString className() const override { return "TBitmap"; }
    // With transparent set, pixels of this colour are not drawn (the
    // bottom-left pixel's colour when it is -1).
    int64_t transparentColor = -1;
    // The colour drawn transparent (0x00BBGGRR): transparentColor, or the
    // bottom-left pixel's colour when that is -1; 0 for an empty bitmap.
    uint32_t transparentKey() const;

private:
    QImage image_;
    int bits_ = 32;
    QVector<QRgb> table_;
};

// A bitmap of any picture: a bitmap's copy, else the picture's own
// assignment to a bitmap, else the picture drawn on one.
Bitmap bitmapFrom(const Graphic& source);

// A JPEG picture decoded with libjpeg.
class JpegImage : public Graphic {
public:
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void loadFromBytes(const uint8_t* data, size_t size) override;
    Bytes saveToBytes() const override;
    QImage toImage() const override { return image_; }
    void setImage(const QImage& img) { image_ = img.convertToFormat(QImage::Format_RGB32); }
    QString className() const override { return "TJPEGImage"; }
    int quality = 90;

private:
    QImage image_;
};

// Decodes / encodes JPEG bytes (libjpeg); throws PictureError.
QImage decodeJpeg(const uint8_t* data, size_t size);
Bytes encodeJpeg(const QImage& img, int quality);

// The picture registry: one factory per file extension (upper case, without
// the dot). BMP and JPG/JPEG are registered by the platform; PNG and GIF by
// the picture codecs.
namespace pictures {
using Factory = std::function<std::unique_ptr<Graphic>()>;
void registerFormat(const QString& ext, const QString& description, Factory f);
bool isRegistered(const QString& ext);
std::unique_ptr<Graphic> create(const QString& ext);
// Loads a file with the class registered for its extension. Throws
// PictureError when the extension is unknown or the file cannot be read.
std::unique_ptr<Graphic> loadFile(const QString& path);
}  // namespace pictures

// A picture as drawn on screen: the pixels of a Graphic, ready for painting.
QPixmap toPixmap(const Graphic& g);

// Embedded resources. Names are matched without regard to case.
namespace resources {
// The bytes of a resource, with the extension it is stored under; empty when
// there is none of that name.
Bytes bytes(const QString& name, QString* ext = nullptr);
bool exists(const QString& name);
// Decodes a picture resource through the registry; throws PictureError.
std::unique_ptr<Graphic> picture(const QString& name);
QPixmap pixmap(const QString& name);
// A cursor resource (a Windows .cur picture with its hot spot), or the
// arrow when it is missing or unreadable.
QCursor cursor(const QString& name);
}  // namespace resources

// Reads a Windows cursor file (first image, 32 bits per pixel or 1 bit with
// its mask); throws PictureError.
QCursor decodeCursor(const uint8_t* data, size_t size);

}  // namespace vz
