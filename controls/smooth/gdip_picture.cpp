/*
 * Keeps a picture as the undecoded bytes of its file in data_ and decodes them afresh whenever it
 * measures, draws or fills a shape. The loading and assigning methods replace data_ and the empty_
 * flag; the drawing ones do nothing unless the flag is clear and there are bytes. The stored width
 * and height come from a decode or, when TVzGDIPPicture loads a file, from the header readers, so
 * they can lag behind data_ until something measures or draws.
 */
#include "controls/smooth/gdip_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <climits>
#include <cstdlib>

namespace vz::smooth {

namespace {

// These four readers check no bounds, so a caller must first make sure that at + 1, or at + 3 for
// the 32-bit ones, lies inside the data.
uint32_t be16(const Bytes& d, size_t at) { return uint32_t(d[at]) << 8 | d[at + 1]; }
uint32_t be32(const Bytes& d, size_t at) { return be16(d, at) << 16 | be16(d, at + 2); }
uint32_t le16(const Bytes& d, size_t at) { return uint32_t(d[at + 1]) << 8 | d[at]; }
uint32_t le32(const Bytes& d, size_t at) { return le16(d, at + 2) << 16 | le16(d, at); }

// Takes 64 bits so that the absolute value of the lowest 32-bit number, 2147483648, exists before
// it is cut to INT_MAX; larger unsigned PNG sizes are cut the same way.
int toSize(int64_t v) { return int(std::min<int64_t>(std::llabs(v), INT_MAX)); }

std::optional<PictureSize> jpegSize(const Bytes& d) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return {};
    size_t i = 2;
    while (i + 1 < d.size()) {
        if (d[i] != 0xFF) return {};
        uint8_t m = d[i + 1];
        i += 2;
        if (m == 0xFF) {  // fill byte
            // The step of two went past both FF bytes; going back one lets the second be read as
            // the start of the marker.
            --i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;  // codes without a length
        if (i + 2 > d.size()) return {};
        const size_t len = be16(d, i);
        // Every start-of-frame marker (C0-CF but C4, C8 and CC) holds the size.
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            // From i the segment holds a two-byte length, one precision byte, the height and then
            // the width, so seven bytes must be present.
            if (i + 7 > d.size()) return {};
            return PictureSize{int(be16(d, i + 5)), int(be16(d, i + 3))};
        }
        // The length counts its own two bytes, so adding it to i lands on the next marker, and a
        // value under 2 is malformed.
        if (len < 2) return {};
        i += len;
    }
    return {};
}

std::optional<PictureSize> pngSize(const Bytes& d) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (d.size() < 24 || !std::equal(sig, sig + 8, d.begin())) return {};
    if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return {};
    return PictureSize{toSize(be32(d, 16)), toSize(be32(d, 20))};
}

std::optional<PictureSize> bmpSize(const Bytes& d) {
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return {};
    if (le32(d, 14) == 12)  // the old core header: 16-bit sizes
        return PictureSize{int(le16(d, 18)), int(le16(d, 20))};
    // A negative height is a top-down bitmap of that many rows.
    return PictureSize{toSize(int32_t(le32(d, 18))), toSize(int32_t(le32(d, 22)))};
}

std::optional<PictureSize> tiffSize(const Bytes& d) {
    if (d.size() < 8) return {};
    const bool le = d[0] == 'I' && d[1] == 'I';
    if (!le && !(d[0] == 'M' && d[1] == 'M')) return {};
    auto u16 = [&](size_t at) { return le ? le16(d, at) : be16(d, at); };
    auto u32 = [&](size_t at) { return le ? le32(d, at) : be32(d, at); };
    const size_t ifd = u32(4);
    if (ifd + 2 > d.size()) return {};
    const size_t n = u16(ifd);
    int w = -1, h = -1;
    for (size_t k = 0; k < n && (w < 0 || h < 0); ++k) {
        const size_t e = ifd + 2 + 12 * k;
        if (e + 12 > d.size()) break;
        const uint32_t tag = u16(e), type = u16(e + 2);
        // A type 3 value is 16 bits wide and sits in the first two of the four value bytes. Read
        // as 32 bits from an MM file, 640 (02 80 00 00) would come out as 41943040.
        const uint32_t v = type == 3 ? u16(e + 8) : u32(e + 8);
        if (tag == 256) w = toSize(type == 3 ? v : int32_t(v));
        if (tag == 257) h = toSize(type == 3 ? v : int32_t(v));
    }
    if (w < 0 || h < 0) return {};
    return PictureSize{w, h};
}

std::optional<PictureSize> gifSize(const Bytes& d) {
    if (d.size() < 13 || d[0] != 'G' || d[1] != 'I' || d[2] != 'F') return {};
    size_t i = 13;
    // The flag bit announces a global colour table of 3 * 2^(n+1) bytes, n being the low three
    // bits: n = 7 gives 3 << 8 = 768 bytes to skip.
    if (d[10] & 0x80) i += 3u << ((d[10] & 7) + 1);
    // Walk the blocks: extensions are skipped sub-block by sub-block, so a
    // 0x2C byte inside one is never taken for the image.
    while (i < d.size()) {
        const uint8_t b = d[i++];
        if (b == 0x2C) {
            if (i + 9 > d.size()) return {};
            // The size is that of the first image, whose left and top come before it, not of the
            // logical screen in the file's opening bytes.
            return PictureSize{int(le16(d, i + 4)), int(le16(d, i + 6))};
        }
        if (b != 0x21 || i >= d.size()) return {};
        ++i;  // label
        while (i < d.size() && d[i] != 0) i += d[i] + 1u;
        ++i;  // terminator
    }
    return {};
}

}  // namespace

std::optional<PictureSize> readPictureHeader(const QString& extension, const Bytes& data) {
    const QString e = extension.toUpper();
    if (e == ".JPG" || e == ".JPEG") return jpegSize(data);
    if (e == ".PNG") return pngSize(data);
    if (e == ".BMP") return bmpSize(data);
    if (e == ".TIFF") return tiffSize(data);
    if (e == ".GIF") return gifSize(data);
    return {};
}

// ---- TGDIPPicture -------------------------------------------------------------------

void TGDIPPicture::setData(const Bytes& bytes) { data_ = bytes; }

void TGDIPPicture::assign(const TGDIPPicture* source) {
    if (source == this) return;
    empty_ = true;
    if (!source) {
        data_.clear();
        changed();
        if (OnClear) OnClear();
        return;
    }
    data_ = source->data_;
    empty_ = data_.empty();
    changed();
    measure();
}

void TGDIPPicture::assign(const Graphic* source) {
    if (auto* p = dynamic_cast<const TGDIPPicture*>(source)) return assign(p);
    empty_ = true;
    // The cast selects the other overload, which does the clearing; passing source itself would
    // call this method again without end.
    if (!source) return assign(static_cast<const TGDIPPicture*>(nullptr));
    // A bitmap gives its file; any other kind of picture leaves this one
    // flagged empty, its data as it was.
    if (dynamic_cast<const Bitmap*>(source)) {
        try {
            data_ = source->saveToBytes();
            empty_ = false;
            changed();
        } catch (const PictureError&) {
            // a bitmap that cannot be saved stays flagged empty
        }
    }
    measure();
}

void TGDIPPicture::readData(const Bytes& bytes) {
    data_ = bytes;
    empty_ = false;
}

void TGDIPPicture::loadFromStream(const Bytes& bytes) {
    data_ = bytes;
    empty_ = false;
    measure();
    changed();
}

void TGDIPPicture::loadFromBytes(const uint8_t* data, size_t size) {
    loadFromStream(Bytes(data, data + size));
}

bool TGDIPPicture::readFile(const QString& path) {
    try {
        // A throw leaves data_ untouched, so the old bytes remain behind the raised empty flag and
        // no callback runs.
        data_ = readPictureFile(path);
    } catch (const PictureError&) {
        empty_ = true;
        return false;
    }
    empty_ = false;
    if (OnClear) OnClear();
    return true;
}

void TGDIPPicture::loadFile(const QString& path) {
    if (!readFile(path)) return;
    measure();
    changed();
}

bool TGDIPPicture::measure() {
    // Both tests count: loading zero bytes clears the flag, while a failed read sets it and keeps
    // the old bytes.
    if (empty_ || data_.empty()) return false;
    TGPImage img(data_);
    width_ = int(img.GetWidth());
    height_ = int(img.GetHeight());
    return true;
}

void TGDIPPicture::draw(QPainter& p, const QRect& dest) const {
    if (empty_ || data_.empty()) return;
    TGPImage img(data_);
    // A BMP goes through Bitmap for its transparent colour; only the top-left of dest matters
    // here, and the stored size is left alone.
    if (img.GetImageFormat() == gp::ImageFormatBMP) {
        Bitmap bmp;
        try {
            bmp.loadFromBytes(data_.data(), data_.size());
        } catch (const PictureError&) {
            return;
        }
        bmp.transparent = true;
        bmp.transparentColor = -1;
        bmp.draw(p, QRect(dest.left(), dest.top(), bmp.width(), bmp.height()));
        return;
    }
    width_ = int(img.GetWidth());
    height_ = int(img.GetHeight());
    TGPGraphics g(&p);
    g.DrawImageRect(&img, dest.left(), dest.top(), dest.width(), dest.height());
}

QImage TGDIPPicture::toImage() const {
    if (empty_ || data_.empty()) return QImage();
    TGPImage img(data_);
    const QImage* q = gp::imageOf(img.native());
    return q ? *q : QImage();
}

// ---- TVzGDIPPicture ------------------------------------------------------------------

void TVzGDIPPicture::readData(const Bytes& bytes) {
    if (bytes.empty()) return;
    data_ = bytes;
    empty_ = false;
    measure();
}

void TVzGDIPPicture::loadFromStream(const Bytes& bytes) {
    if (bytes.empty()) return;
    TGDIPPicture::loadFromStream(bytes);
}

void TVzGDIPPicture::loadFile(const QString& path) {
    if (!readFile(path)) return;
    // suffix() leaves out the dot that readPictureHeader expects. An unreadable header stores 0 x
    // 0 but keeps the bytes, so drawGDIP can still decode them and set the size.
    auto size = readPictureHeader("." + QFileInfo(path).suffix(), data_);
    width_ = size ? size->width : 0;
    height_ = size ? size->height : 0;
    changed();
}

void TVzGDIPPicture::drawGDIP(TGPGraphics* g, const IntRect& r) {
    if (empty_ || data_.empty() || !g) return;
    TGPImage img(data_);
    width_ = int(img.GetWidth());
    height_ = int(img.GetHeight());
    if (img.GetImageFormat() == gp::ImageFormatBMP && transparent) {
        TGPBitmap bmp(data_);
        gp::ARGB key = 0;
        // Rows count from the top, so height_ - 1 is the bottom one. The key range runs from this
        // colour to itself, which makes just that one colour transparent.
        bmp.GetPixel(0, height_ - 1, key);
        TGPImageAttributes attrs;
        attrs.SetColorKey(key, key);
        g->DrawImageRectRect(&img,
                             gp::RectF{float(r.left), float(r.top), float(width_), float(height_)},
                             0, 0, float(width_), float(height_), gp::UnitPixel, &attrs);
        return;
    }
    g->DrawImageRect(&img, r.left, r.top, r.width(), r.height());
}

void TVzGDIPPicture::fillPath(TGPGraphics* g, TGPGraphicsPath* path) {
    if (empty_ || data_.empty() || !g) return;
    // The image is declared before the brush made from it, so it is destroyed after the brush.
    TGPImage img(data_);
    TGPTextureBrush b(&img, gp::WrapModeTile);
    g->FillPath(&b, path);
}

void TVzGDIPPicture::fillRect(TGPGraphics* g, const gp::RectF& r) {
    if (empty_ || data_.empty() || !g) return;
    TGPImage img(data_);
    TGPTextureBrush b(&img, gp::WrapModeTile);
    g->FillRectangleRect(&b, r);
}

}  // namespace vz::smooth
