/*
 * Turns picture bytes into drawable images and back, with QImage as the common form between the
 * formats. Bytes come from a file or a built-in resource, the extension picks a factory from a
 * registry, and the new object decodes them itself; conversion and default drawing then go through
 * toImage(). A bitmap keeps 32-bit pixels in memory whatever its depth, and records that depth and
 * its colour table beside them. Failures travel as PictureError, which the pixmap and cursor
 * lookups turn into a blank pixmap or an arrow. The registry and the font cache are static tables
 * built on first use and have no lock.
 */
#include "platform/graphics.h"
#include "platform/codec_pictures.h"
#include "platform/codecs/image_stream.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <typeinfo>

extern "C" {
#include <jpeglib.h>
}

namespace vz {

// The limit is declared in two headers; the build stops if they drift apart, so both layers refuse
// the same file sizes.
static_assert(size_t(kMaxPictureFileSize) == images::kMaxPictureFileSize);

// The hint stays set on the caller's painter. At a ratio of 1 it is left as it was, so this does
// not turn smoothing off.
void smoothOnScaledScreen(QPainter& p) {
    if (const QPaintDevice* d = p.device(); d && d->devicePixelRatioF() != 1)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {
// Whether the font engine emboldens the family itself: it has no bold face
// of its own among the faces the program and the desktop have.
bool negritosintetico(const QString& familia) {
    // Each family is looked up once and the answer kept for the life of the process, so a face
    // added after the first question does not change it.
    static QHash<QString, bool> conhecidas;
    auto it = conhecidas.constFind(familia);
    if (it != conhecidas.constEnd()) return *it;
    const QStringList estilos = QFontDatabase::styles(familia);
    // A family without listed styles counts as not emboldened, which spares it the second pass.
    bool sintetico = !estilos.isEmpty();
    for (const QString& e : estilos)
        if (QFontDatabase::weight(familia, e) >= QFont::DemiBold) sintetico = false;
    conhecidas.insert(familia, sintetico);
    return sintetico;
}
}  // namespace

// Calls draw once or twice, so the callback must give the same text each time and add the offset
// to its own position. The offset is in the painter's logical units, and the painter's opacity is
// put back at the end.
void drawWithWeight(QPainter& p, const std::function<void(QPointF offset)>& draw) {
    draw(QPointF(0, 0));
    const QPaintDevice* d = p.device();
    // The painter's own scale counts too, whatever way it turns the text.
    const double razao =
        d ? d->devicePixelRatioF() * std::sqrt(std::abs(p.transform().determinant())) : 1;
    // QFontInfo gives the family really in use, which may differ from the one asked for. The ratio
    // tested is the device's times the square root of the determinant: a painter scaled by 2 both
    // ways has determinant 4, so on a 1.5 screen the ratio is 3.
    if (razao < 1.1 || p.font().weight() < QFont::DemiBold ||
        !negritosintetico(QFontInfo(p.font()).family()))
        return;
    // At a pixel a pixel the engine's emboldening shows a pixel wide; on a
    // screen of r device pixels to a pixel it is about 0.7 (r - 1) device
    // pixels short of that. The second pass darkens the glyphs' smoothed
    // edges as well, so it is laid the lighter the nearer r is to 1.
    const double opacidade = p.opacity();
    // At r = 1.5 the second pass has 0.45 of the current opacity, at r = 2 it has 0.9, and from
    // about 2.1 on it is held at the full value.
    p.setOpacity(opacidade * std::min(1.0, 0.9 * (razao - 1)));
    // Dividing by r turns device pixels into logical ones: at r = 2 the shift is 0.35 logical,
    // which is 0.7 on the device.
    draw(QPointF(0.7 * (razao - 1) / razao, 0));
    p.setOpacity(opacidade);
}

// Tiles start at the origin and the last ones may overhang: a 30-wide picture over 100 lands at 0,
// 30, 60 and 90 and reaches 120, so a caller that needs a hard edge must clip.
void tilePicture(QPainter& p, const QPixmap& picture, int width, int height) {
    // A null pixmap has size 0, and the loops below would not advance.
    if (picture.isNull()) return;
    smoothOnScaledScreen(p);
    for (int y = 0; y < height; y += picture.height())
        for (int x = 0; x < width; x += picture.width()) p.drawPixmap(x, y, picture);
}

void Graphic::draw(QPainter& p, const QRect& dest) const {
    QImage img = toImage();
    if (img.isNull()) return;
    smoothOnScaledScreen(p);
    p.drawImage(dest, img);
}

// Compares the encoded bytes, so both pictures are saved in full, and a property that saveToBytes
// leaves out makes no difference to the answer.
bool Graphic::equals(const Graphic& other) const {
    if (this == &other) return true;
    if (typeid(*this) != typeid(other)) return false;
    // Empty pictures are settled here, before anything is encoded.
    if (empty() || other.empty()) return empty() && other.empty();
    return saveToBytes() == other.saveToBytes();
}

namespace {
// Builds the exception and leaves the throw to the caller.
PictureError cannotAssign(const QString& from, const QString& to) {
    return PictureError(("Cannot assign a " + from + " to a " + to).toStdString());
}
// The clipboard needs a GUI application; with a plain core application, or none, the cast gives
// null and the call fails with an exception.
QClipboard* clipboardOrFail() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw PictureError("Cannot open clipboard");
    return QGuiApplication::clipboard();
}
}  // namespace

// The second half of assign: the source is asked to write itself into the destination. This base
// version knows how to fill a Bitmap and refuses other targets.
void Graphic::assignTo(Graphic& dest) const {
    if (auto* b = dynamic_cast<Bitmap*>(&dest)) {
        // Replaces the pixels alone; the destination's recorded depth, colour table and
        // transparency settings stay as they were.
        b->image() = toImage().convertToFormat(QImage::Format_ARGB32);
        return;
    }
    throw cannotAssign(className(), dest.className());
}

// A null source is an error here, whereas Bitmap's own assign takes it as a request to become
// empty.
void Graphic::assign(const Graphic* source) {
    if (!source) throw cannotAssign("nil", className());
    source->assignTo(*this);
}

void Graphic::saveToClipboard() const {
    if (empty()) return;
    clipboardOrFail()->setImage(toImage());
}

void Graphic::loadFromClipboard() {
    const QImage img = clipboardOrFail()->image();
    auto* b = dynamic_cast<Bitmap*>(this);
    if (img.isNull() || !b) throw PictureError("Unsupported clipboard format");
    b->image() = img.convertToFormat(QImage::Format_ARGB32);
}

// Resamples the source by nearest pixel to the destination's size, then either blends it by hand
// into an image or hands it to the painter.
void drawByPictureRules(QPainter& p, const QRect& destIn, const QImage& straightIn) {
    if (straightIn.isNull()) return;
    // A rectangle with negative width or height is turned the right way round, so it does not
    // mirror the picture.
    const QRect dest = destIn.normalized();
    if (dest.width() <= 0 || dest.height() <= 0) return;
    const QImage src = straightIn.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height(), dw = dest.width(), dh = dest.height();
    // The source pixel of each output column and row.
    const double fx = double(dw) / w, fy = double(dh) / h;
    std::vector<int> sx(static_cast<size_t>(dw)), sy(static_cast<size_t>(dh));
    // Widening 4 columns to 10 gives fx = 2.5, so column 5 reads source 2 and column 9 reads 3.
    // The min keeps rounding from stepping past the last column, and equal sizes skip the division
    // altogether.
    for (int x = 0; x < dw; ++x) sx[size_t(x)] = dw == w ? x : std::min(w - 1, int(x / fx));
    for (int y = 0; y < dh; ++y) sy[size_t(y)] = dh == h ? y : std::min(h - 1, int(y / fy));
    QImage sampled(dw, dh, QImage::Format_ARGB32);
    for (int y = 0; y < dh; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy[size_t(y)]));
        auto* out = reinterpret_cast<QRgb*>(sampled.scanLine(y));
        for (int x = 0; x < dw; ++x) out[x] = in[sx[size_t(x)]];
    }
    // On a picture in memory, drawn without turning or scaling: the
    // destination's own pixels, blended by the rule.
    QPaintDevice* device = p.device();
    // The device type is what makes the cast to QImage valid. Turned or scaled painters and other
    // composition modes go to drawImage below, since this loop handles a plain shift and
    // source-over alone.
    if (device && device->devType() == QInternal::Image &&
        p.worldTransform().type() <= QTransform::TxTranslate &&
        p.compositionMode() == QPainter::CompositionMode_SourceOver) {
        auto* target = static_cast<QImage*>(device);
        // The shift is cut to whole pixels: a translation of 3.7 counts as 3.
        const QPoint origin =
            dest.topLeft() + QPoint(int(p.worldTransform().dx()), int(p.worldTransform().dy()));
        const bool clipped = p.hasClipping();
        // clipRegion answers in logical coordinates, so it is shifted like the origin before being
        // tested against device pixels.
        const QRegion clip = clipped ? p.clipRegion().translated(int(p.worldTransform().dx()),
                                                                 int(p.worldTransform().dy()))
                                     : QRegion();
        for (int y = 0; y < dh; ++y) {
            const int ty = origin.y() + y;
            if (ty < 0 || ty >= target->height()) continue;
            const auto* in = reinterpret_cast<const QRgb*>(sampled.constScanLine(y));
            for (int x = 0; x < dw; ++x) {
                const int tx = origin.x() + x;
                if (tx < 0 || tx >= target->width()) continue;
                if (clipped && !clip.contains(QPoint(tx, ty))) continue;
                const QRgb s = in[x];
                const int a = qAlpha(s);
                if (a == 0) continue;
                if (a == 255) {
                    target->setPixel(tx, ty, s);
                    continue;
                }
                const QRgb d = target->pixel(tx, ty);
                // Adding 255 before the shift keeps the ends exact: 255 over 255 gives 65280 >> 8
                // = 255. With a = 128, 200 over 100 gives 38555 >> 8 = 150.
                auto mix = [a](int sc, int dc) { return (sc * a + (255 - a) * dc + 255) >> 8; };
                const int da = qAlpha(d);
                // An opaque destination stays opaque. Otherwise the alphas accumulate: a = 128
                // over da = 100 gives 128 + 49 = 177.
                target->setPixel(
                    tx, ty,
                    qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)),
                          da == 255 ? 255 : a + da * (255 - a) / 255));
            }
        }
        return;
    }
    smoothOnScaledScreen(p);
    p.drawImage(dest.topLeft(), sampled);
}

Bytes readPictureFile(const QString& path) {
    // Only a regular file is opened (a pipe would block the open, a device
    // never ends), only one of a picture's size, and it is read at its size.
    Bytes b;
    switch (images::ReadPictureFile(QFile::encodeName(path).toStdString(), b)) {
    case images::FileRead::Ok: return b;
    case images::FileRead::TooLarge:
        throw PictureError(("File \"" + path + "\" is too large for a picture").toStdString());
    case images::FileRead::CannotOpen: break;
    }
    throw PictureError(("Cannot open file \"" + path + "\"").toStdString());
}

// The whole file is read before decoding starts, so a file that cannot be read leaves the picture
// unchanged.
void Graphic::loadFromFile(const QString& path) {
    const Bytes b = readPictureFile(path);
    loadFromBytes(b.data(), b.size());
}

void Graphic::saveToFile(const QString& path) const {
    // Encoding comes before the file is opened, because opening for writing truncates it; a
    // picture that fails to encode leaves the old file intact.
    Bytes b = saveToBytes();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size())) != qint64(b.size()))
        throw PictureError(("Cannot write file \"" + path + "\"").toStdString());
}

// ---- Bitmap ---------------------------------------------------------------

Bitmap::Bitmap(int w, int h) { setSize(w, h); }
// Pixels are brought to ARGB32 because the line loops in this class read each scan line as QRgb.
Bitmap::Bitmap(const QImage& img) : image_(img.convertToFormat(QImage::Format_ARGB32)) {}

// Keeps the old picture at the top left and fills new area with white: 10x10 resized to 20x5 keeps
// the top five rows and gets a white right half. Old pixels are painted over the white, so
// translucent ones blend with it. Negative sizes count as 0.
void Bitmap::setSize(int w, int h) {
    QImage n(std::max(0, w), std::max(0, h), QImage::Format_ARGB32);
    n.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter p(&n);
        p.drawImage(0, 0, image_);
    }
    image_ = n;
}

void Bitmap::loadFromBytes(const uint8_t* data, size_t size) {
    // 26 bytes are the file header (14) plus the smallest info header (12), which covers the
    // header size read at offset 14 below.
    if (size < 26 || data[0] != 'B' || data[1] != 'M')
        throw PictureError("Bitmap image is not valid");
    QByteArray a(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buf(&a);
    QImageReader r(&buf, "BMP");
    QImage img = r.read();
    if (img.isNull()) throw PictureError("Bitmap image is not valid");
    // The file's bits per pixel: in its info header, or in the older core
    // header (12 bytes) two bytes earlier.
    const uint32_t info = uint32_t(data[14]) | uint32_t(data[15]) << 8 | uint32_t(data[16]) << 16 |
                          uint32_t(data[17]) << 24;
    // Offsets count from the start of the file: 14 + 14 = 28 for the info header, 14 + 10 = 24 for
    // the core one.
    const size_t at = info == 12 ? 24 : 28;
    const int bits = size >= at + 2 ? data[at] | data[at + 1] << 8 : 32;
    // The members change from here on, after the checks that throw, so a rejected file leaves the
    // old bitmap in place.
    image_ = img.convertToFormat(QImage::Format_ARGB32);
    table_.clear();
    // Any other depth is recorded as 32.
    bits_ = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ? bits : 32;
    if (bits_ <= 8) {
        if (img.format() == QImage::Format_Indexed8 || img.format() == QImage::Format_Mono ||
            img.format() == QImage::Format_MonoLSB) {
            // Qt kept the file's own table, so it is taken over, made opaque and cut to what the
            // depth can index, 16 entries for 4 bits.
            table_ = img.colorTable();
            for (QRgb& c : table_) c |= 0xFF000000u;
            if (table_.size() > (1 << bits_)) table_.resize(1 << bits_);
        } else {
            // The decoder gave direct colours for a palette depth, so a table is derived from the
            // pixels.
            setPixelFormat(bits_);
        }
    }
}

namespace {
// The 16 colours of the standard palette, in its order.
const QVector<QRgb>& paleta16() {
    static const QVector<QRgb> cores = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return cores;
}
}  // namespace

// Records the depth and fits the pixels to it, though they stay 32 bits wide in memory. At 16 and
// 24 bits alpha is forced to 255 and the colours are kept; at 32 nothing is altered; below that
// each pixel is moved to a table colour.
void Bitmap::setPixelFormat(int bits, QVector<QRgb> table) {
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw PictureError("Invalid pixel format");
    bits_ = bits;
    if (bits >= 16) {
        table_.clear();
        if (bits < 32)
            for (int y = 0; y < image_.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
                for (int x = 0; x < image_.width(); ++x) line[x] |= 0xFF000000u;
            }
        return;
    }
    const int most = 1 << bits;
    if (table.isEmpty()) {
        // The colours the bitmap holds, when they fit.
        QVector<QRgb> cores;
        // The scan stops once one colour too many is found, so a size of most + 1 means they do
        // not fit. That also bounds the linear search in contains.
        for (int y = 0; y < image_.height() && cores.size() <= most; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            for (int x = 0; x < image_.width() && cores.size() <= most; ++x)
                if (!cores.contains(line[x] | 0xFF000000u)) cores.append(line[x] | 0xFF000000u);
        }
        if (cores.size() <= most) {
            table = cores;
        } else if (bits == 1) {
            table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
        } else if (bits == 4) {
            table = paleta16();
        } else {
            // A 6x6x6 cube of 216 colours with steps of 51, from 0 to 255, which leaves 40 of the
            // 256 places unused.
            for (int r = 0; r < 6; ++r)
                for (int g = 0; g < 6; ++g)
                    for (int b = 0; b < 6; ++b) table.append(qRgb(r * 51, g * 51, b * 51));
        }
    }
    if (table.size() > most) table.resize(most);
    for (QRgb& c : table) c |= 0xFF000000u;
    table_ = table;
    // With no pixels and no table given, nothing was collected, and front() below needs at least
    // one entry.
    if (table_.isEmpty()) return;
    // Every pixel becomes its nearest colour of the table.
    QHash<QRgb, QRgb> perto;
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto it = perto.constFind(c);
            // The search over the table runs once per distinct colour and its result is reused for
            // later pixels.
            if (it == perto.constEnd()) {
                QRgb melhor = table_.front();
                long menor = -1;
                for (QRgb t : table_) {
                    const long dr = qRed(t) - qRed(c), dg = qGreen(t) - qGreen(c),
                               db = qBlue(t) - qBlue(c);
                    const long d = dr * dr + dg * dg + db * db;
                    // Squared RGB distance, with -1 for no candidate yet. Against black and white,
                    // grey 100 scores 30000 and 72075 and becomes black. On a tie the earlier
                    // entry wins, so table order matters.
                    if (menor < 0 || d < menor) {
                        menor = d;
                        melhor = t;
                    }
                }
                it = perto.insert(c, melhor);
            }
            line[x] = it.value();
        }
    }
}

// Null empties the bitmap and resets its settings; another Bitmap is copied with depth, table and
// transparency; other kinds write themselves in through assignTo.
void Bitmap::assign(const Graphic* source) {
    if (source == this) return;
    if (!source) {
        image_ = QImage();
        bits_ = 32;
        table_.clear();
        transparent = false;
        transparentColor = -1;
        return;
    }
    if (auto* b = dynamic_cast<const Bitmap*>(source)) {
        image_ = b->image_;
        bits_ = b->bits_;
        table_ = b->table_;
        transparent = b->transparent;
        transparentColor = b->transparentColor;
        return;
    }
    source->assignTo(*this);
}

Bitmap bitmapFrom(const Graphic& source) {
    Bitmap b;
    if (auto* own = dynamic_cast<const Bitmap*>(&source)) {
        b.assign(own);
        return b;
    }
    try {
        source.assignTo(b);
    } catch (const PictureError&) {
        // A source that cannot convert itself is drawn instead, on a white bitmap of its own size.
        // The painter ends with this block, before the bitmap is returned.
        b = Bitmap(source.width(), source.height());
        QPainter p(&b.image());
        source.draw(p, QRect(0, 0, source.width(), source.height()));
    }
    return b;
}

// The key has red in the low byte, the reverse of QRgb: red 255, green 128, blue 0 gives 0x0080FF.
// A negative transparentColor means the bottom-left pixel decides.
uint32_t Bitmap::transparentKey() const {
    if (transparentColor >= 0) return uint32_t(transparentColor) & 0xFFFFFF;
    if (image_.isNull()) return 0;
    const QRgb c = image_.pixel(0, image_.height() - 1);
    return uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16;
}

Bytes Bitmap::saveToBytes() const {
    QByteArray a;
    QBuffer buf(&a);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "BMP");
    // Saved from an RGB32 copy, so alpha, the recorded depth and the colour table do not reach the
    // output.
    if (!w.write(image_.convertToFormat(QImage::Format_RGB32)))
        throw PictureError("Cannot write bitmap");
    return Bytes(a.begin(), a.end());
}

void Bitmap::draw(QPainter& p, const QRect& dest) const {
    if (image_.isNull()) return;
    smoothOnScaledScreen(p);
    if (!transparent) {
        p.drawImage(dest, image_);
        return;
    }
    const uint32_t k = transparentKey();
    const QRgb key = qRgb(int(k & 255), int((k >> 8) & 255), int((k >> 16) & 255));
    // The key is cleared on a copy, so image_ keeps its colours. Alpha is ignored in the
    // comparison, and the red-low key is first turned into QRgb order.
    QImage masked = image_.copy();
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    p.drawImage(dest, masked);
}

// ---- JPEG -----------------------------------------------------------------

namespace {
// mgr must stay the first member: libjpeg holds a pointer to it, and jpegErrorExit casts that
// pointer back to the whole struct.
struct JpegErr {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};
// libjpeg requires that error_exit does not return. The text is formatted before the jump because
// the landing side destroys the codec object.
void jpegErrorExit(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegErr*>(c->err);
    (*c->err->format_message)(c, e->message);
    longjmp(e->jump, 1);
}
// Drops warnings and traces, so data that merely draws a warning still gives an image.
void jpegSilent(j_common_ptr, int) {}
}  // namespace

QImage decodeJpeg(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) throw PictureError("JPEG error #53");
    jpeg_decompress_struct cinfo;
    JpegErr err;
    cinfo.err = jpeg_std_error(&err.mgr);
    // The replacements come after jpeg_std_error, which fills in every handler.
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilent;
    QImage img;
    // Errors raised inside libjpeg come back here with a nonzero value and are turned into an
    // exception outside the C code.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        throw PictureError(std::string("JPEG error: ") + err.message);
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), (unsigned long)size);
    jpeg_read_header(&cinfo, TRUE);
    // Checked between the header and the start of decoding, before the image is allocated.
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > 16384 ||
        cinfo.image_height > 16384) {
        jpeg_destroy_decompress(&cinfo);
        throw PictureError("JPEG error: picture size out of range");
    }
    // Must follow jpeg_read_header, which sets a default, and precede the start; the row buffer
    // relies on three bytes a pixel.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    img = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    std::vector<unsigned char> row(size_t(cinfo.output_width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Read first, because jpeg_read_scanlines advances output_scanline.
        int y = int(cinfo.output_scanline);
        unsigned char* rp = row.data();
        jpeg_read_scanlines(&cinfo, &rp, 1);
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (unsigned x = 0; x < cinfo.output_width; ++x)
            out[x] = qRgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return img;
}

Bytes encodeJpeg(const QImage& src, int quality) {
    QImage img = src.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct cinfo;
    JpegErr err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    // A null buffer of size 0 makes jpeg_mem_dest allocate and grow one, which the caller must
    // free.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        free(out);
        throw PictureError(std::string("JPEG error: ") + err.message);
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(img.width());
    cinfo.image_height = JDIMENSION(img.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before, and they reset the quality, so
    // that is set after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(img.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < img.width(); ++x) {
            row[x * 3] = uchar(qRed(in[x]));
            row[x * 3 + 1] = uchar(qGreen(in[x]));
            row[x * 3 + 2] = uchar(qBlue(in[x]));
        }
        unsigned char* rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the output buffer, so it is copied and then freed
    // here.
    Bytes b(out, out + outSize);
    free(out);
    return b;
}

void JpegImage::loadFromBytes(const uint8_t* data, size_t size) { image_ = decodeJpeg(data, size); }
// The bytes that were loaded are not kept: saving encodes the decoded pixels again at the current
// quality.
Bytes JpegImage::saveToBytes() const { return encodeJpeg(image_, quality); }

// ---- registry -------------------------------------------------------------

namespace pictures {
namespace {
struct Format {
    QString description;
    Factory factory;
};
// Keys are upper-case extensions, and the lookups below convert to match. JPEG holds a copy of the
// JPG entry, so registering one anew leaves the other alone.
std::map<QString, Format>& formats() {
    static std::map<QString, Format> m = [] {
        std::map<QString, Format> f;
        f["BMP"] = {"Bitmaps", [] { return std::unique_ptr<Graphic>(new Bitmap()); }};
        f["JPG"] = {"JPEG Image File", [] { return std::unique_ptr<Graphic>(new JpegImage()); }};
        f["JPEG"] = f["JPG"];
        f["PNG"] = {"Portable Network Graphics",
                    [] { return std::unique_ptr<Graphic>(new CodecPicture("PNG")); }};
        f["GIF"] = {"GIF Image", [] { return std::unique_ptr<Graphic>(new CodecPicture("GIF")); }};
        return f;
    }();
    return m;
}
}  // namespace

void registerFormat(const QString& ext, const QString& description, Factory f) {
    formats()[ext.toUpper()] = {description, std::move(f)};
}

bool isRegistered(const QString& ext) { return formats().count(ext.toUpper()) > 0; }

std::unique_ptr<Graphic> create(const QString& ext) {
    auto it = formats().find(ext.toUpper());
    if (it == formats().end()) return nullptr;
    return it->second.factory();
}

// The last suffix alone picks the class, and the content is not consulted: "a.b.jpg" goes to the
// JPG factory.
std::unique_ptr<Graphic> loadFile(const QString& path) {
    QString ext = QFileInfo(path).suffix();
    auto g = create(ext);
    if (!g) throw PictureError(("Unknown picture file extension (." + ext + ")").toStdString());
    g->loadFromFile(path);
    return g;
}
}  // namespace pictures

QPixmap toPixmap(const Graphic& g) {
    QImage img = g.toImage();
    if (img.isNull()) return QPixmap();
    if (auto* b = dynamic_cast<const Bitmap*>(&g); b && b->transparent) {
        QImage out(img.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        b->draw(p, out.rect());
        // The painter has to let go of the image before it is converted.
        p.end();
        return QPixmap::fromImage(out);
    }
    return QPixmap::fromImage(img);
}

// ---- resources ------------------------------------------------------------

namespace resources {
namespace {
// Takes the first match by name, so with both logo.bmp and logo.png the BMP is used.
QString findResource(const QString& name) {
    QDir dir(":/res");
    const QStringList hits = dir.entryList({name.toLower() + ".*"}, QDir::Files, QDir::Name);
    return hits.isEmpty() ? QString() : ":/res/" + hits.first();
}
}  // namespace

// A missing and an unreadable resource both give empty bytes, and ext is written just when the
// read went through.
Bytes bytes(const QString& name, QString* ext) {
    QString path = findResource(name);
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray a = f.readAll();
    if (ext) *ext = QFileInfo(path).suffix();
    return Bytes(a.begin(), a.end());
}

bool exists(const QString& name) { return !findResource(name).isEmpty(); }

std::unique_ptr<Graphic> picture(const QString& name) {
    QString ext;
    Bytes b = bytes(name, &ext);
    if (b.empty()) throw PictureError(("Resource " + name + " not found").toStdString());
    auto g = pictures::create(ext);
    if (!g) throw PictureError(("Unknown picture format of resource " + name).toStdString());
    g->loadFromBytes(b.data(), b.size());
    return g;
}

QPixmap pixmap(const QString& name) {
    try {
        return toPixmap(*picture(name));
    } catch (const PictureError&) {
        return QPixmap();
    }
}

QCursor cursor(const QString& name) {
    Bytes b = bytes(name);
    if (b.empty()) return QCursor(Qt::ArrowCursor);
    try {
        return decodeCursor(b.data(), b.size());
    } catch (const PictureError&) {
        return QCursor(Qt::ArrowCursor);
    }
}
}  // namespace resources

static uint32_t le32(const uint8_t* p) {
    // Built byte by byte, so neither alignment nor the host's byte order matters.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
static uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

QCursor decodeCursor(const uint8_t* d, size_t size) {
    // ICONDIR (6 bytes), one ICONDIRENTRY (16 bytes), then a DIB whose height
    // counts the colour rows and the mask rows.
    if (size < 22 || le16(d) != 0 || le16(d + 2) != 2 || le16(d + 4) < 1)
        throw PictureError("Invalid cursor");
    // In a cursor's directory entry these two fields hold the hot spot. The first entry is the one
    // used.
    int hx = le16(d + 10), hy = le16(d + 12);
    uint32_t len = le32(d + 14), off = le32(d + 18);
    // Testing off first keeps size - off from wrapping, and comparing with the difference avoids
    // overflowing off + len. The 40 bytes cover the header fields read next.
    if (off >= size || len > size - off || len < 40) throw PictureError("Invalid cursor");
    const uint8_t* dib = d + off;
    int w = int(le32(dib + 4)), h2 = int(le32(dib + 8)), bpp = le16(dib + 14);
    int h = h2 / 2;
    if (le32(dib) < 40 || w <= 0 || w > 256 || h <= 0 || h > 256 || (bpp != 32 && bpp != 1))
        throw PictureError("Invalid cursor");
    size_t hdr = le32(dib);
    size_t pal = bpp == 1 ? 8 : 0;
    // Rows are padded to four bytes: a 33-wide mask takes 8 bytes, and 32 pixels of 32 bits take
    // 128.
    size_t xorStride = size_t((w * bpp + 31) / 32 * 4), andStride = size_t((w + 31) / 32 * 4);
    // A 32x32 cursor at 32 bits needs 40 + 4096 + 128 = 4264 bytes.
    if (hdr + pal + xorStride * h + andStride * h > len) throw PictureError("Invalid cursor");
    const uint8_t* px = dib + hdr + pal;
    const uint8_t* mask = px + xorStride * h;
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        // DIB rows run from the bottom up, so output row 0 reads the last stored row.
        const uint8_t* row = px + xorStride * size_t(h - 1 - y);
        const uint8_t* mrow = mask + andStride * size_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
            bool transparentBit = (mrow[x / 8] >> (7 - x % 8)) & 1;
            QRgb c;
            if (bpp == 32) {
                c = qRgba(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3]);
                // The mask clears a pixel just when its alpha is already 0; otherwise the alpha
                // channel decides.
                if (transparentBit && qAlpha(c) == 0) c = 0;
            } else {
                bool bit = (row[x / 8] >> (7 - x % 8)) & 1;
                // Palette entries are four bytes, in blue, green, red order.
                const uint8_t* e = dib + hdr + (bit ? 4 : 0);
                c = transparentBit ? 0 : qRgb(e[2], e[1], e[0]);
            }
            img.setPixel(x, y, c);
        }
    }
    // The hot spot is held inside the picture: 40 on a 32-wide cursor becomes 31.
    return QCursor(QPixmap::fromImage(img), std::min(hx, w - 1), std::min(hy, h - 1));
}

}  // namespace vz
