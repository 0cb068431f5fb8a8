#include "controls/widgets/markup_pictures.h"
#include "platform/app.h"
#include "platform/graphics.h"

#include <QFile>
#include <QPainter>

namespace vz {

namespace {

// A graphic control block (21 F9 04, five bytes) directly followed by an
// image separator (2C).
constexpr size_t kBlockToImage = 8;
bool frameBlockAt(const Bytes& d, size_t i) {
    return i + kBlockToImage < d.size() && d[i] == 0x21 && d[i + 1] == 0xF9 && d[i + 2] == 0x04 &&
           d[i + kBlockToImage] == 0x2C;
}
bool isGif(const Bytes& d) {
    return d.size() >= 4 && d[0] == 'G' && d[1] == 'I' && d[2] == 'F' && d[3] == '8';
}
int le16(const Bytes& d, size_t at) { return at + 1 < d.size() ? d[at] | d[at + 1] << 8 : 0; }

// The formats the desktop's picture loader reads: bitmap, icon, JPEG, GIF
// (metafiles: see decode).
QString loaderFormat(const Bytes& d) {
    if (isGif(d)) return "GIF";
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return "BMP";
    if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8) return "JPG";
    if (d.size() >= 6 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0) return "ICO";
    return QString();
}

// Device-independent sizes as the system's picture object keeps them: in
// hundredths of a millimetre (HIMETRIC), a pixel being 1/96 inch.
constexpr int kHimetricPerInch = 2540, kDesignDpi = 96;
int himetric(int pixels) { return mulDiv(pixels, kHimetricPerInch, kDesignDpi); }

constexpr const char* kInvalidFormat = "Could not load image. Invalid format";

}  // namespace

int countGifFrames(const Bytes& d) {
    if (!isGif(d)) return -1;
    int n = 0;
    for (size_t i = 0; i < d.size(); ++i) n += frameBlockAt(d, i);
    return n;
}

Bytes cutGifFrames(const Bytes& d, int frame, QRect* rect) {
    Bytes out;
    out.reserve(d.size());
    int number = 0;
    bool skipping = false;
    for (size_t i = 0; i < d.size(); ++i) {
        if (frameBlockAt(d, i)) {
            ++number;
            skipping = number < frame;
            if (number == frame && rect) {
                const size_t at = i + kBlockToImage + 1;
                *rect = QRect(le16(d, at), le16(d, at + 2), le16(d, at + 4), le16(d, at + 6));
            }
        }
        if (!skipping) out.push_back(d[i]);
    }
    return out;
}

void TMarkupPicture::decode() {
    image_ = QImage();
    logical_ = QSize();
    frameRect_ = QRect();
    Bytes bytes = data_;
    if (isGif(data_) && FrameCount() > 0) {
        logical_ = QSize(le16(data_, 6), le16(data_, 8));
        bytes = cutGifFrames(data_, frame_, &frameRect_);
    }
    const QString format = loaderFormat(bytes);
    if (format.isEmpty()) throw PictureError(kInvalidFormat);
    if (format == "ICO") {
        // Icons through Qt's own reader: the first (largest listed) image.
        image_ = QImage::fromData(bytes.data(), int(bytes.size()), "ICO");
        if (image_.isNull()) throw PictureError(kInvalidFormat);
        return;
    }
    auto g = pictures::create(format);
    if (!g) throw PictureError(kInvalidFormat);
    try {
        g->loadFromBytes(bytes.data(), bytes.size());
    } catch (const PictureError&) {
        throw PictureError(kInvalidFormat);
    }
    image_ = g->toImage();
    if (image_.isNull()) throw PictureError("Could not load image");
    // The picture is the frame shown; the renderer puts it at its place in
    // the GIF's area.
    if (frameRect_.isValid() && image_.size() != frameRect_.size() &&
        image_.rect().contains(frameRect_))
        image_ = image_.copy(frameRect_);
}

void TMarkupPicture::LoadFromStream(const Bytes& bytes) {
    if (bytes.empty()) return;
    data_ = bytes;
    empty_ = false;
    frameCount_ = -1;
    decode();
    if (OnChange) OnChange();
}

void TMarkupPicture::LoadFromFile(const QString& path) {
    try {
        const Bytes b = readPictureFile(path);
        if (b.empty()) throw PictureError(kInvalidFormat);
        LoadFromStream(b);
    } catch (const std::exception&) {
        // A file that cannot be read, or holds no picture: the picture is
        // left empty.
        data_.clear();
        image_ = QImage();
        logical_ = QSize();
        frameRect_ = QRect();
        frameCount_ = -1;
        empty_ = true;
    }
}

void TMarkupPicture::Assign(const TMarkupPicture* s) {
    empty_ = true;
    image_ = QImage();
    frameCount_ = -1;
    frame_ = 1;
    if (!s) {
        data_.clear();
        return;
    }
    Stretch = s->Stretch;
    frame_ = s->frame_;
    identifier_ = s->identifier_;
    data_ = s->data_;
    if (data_.empty()) return;
    empty_ = false;
    decode();
    if (OnChange) OnChange();
}

void TMarkupPicture::setFrame(int frame) {
    frame_ = frame;
    if (data_.empty()) return;
    decode();
    if (OnFrameChange) OnFrameChange();
}

int TMarkupPicture::FrameCount() {
    if (frameCount_ == -1) frameCount_ = countGifFrames(data_);
    return frameCount_;
}

void TMarkupPicture::LoadFromAddress(const QString& address) {
    const QString upper = address.toUpper();
    if (upper.startsWith("RES://")) {
        identifier_ = address;
        LoadFromStream(resources::bytes(address.mid(6)));
    } else if (upper.startsWith("FILE://")) {
        identifier_ = address;
        LoadFromFile(address.mid(7));
    } else if (!Asynchronous) {
        address_ = identifier_ = address;
    } else if (!loaderBusy_) {
        // The background loader does nothing: the picture stays empty, and
        // only one is ever started for a picture.
        address_ = address;
        loaderBusy_ = true;
    }
}

void TMarkupPicture::draw(QPainter& p, const QRect& dest) const {
    if (empty_ || image_.isNull()) return;
    smoothOnScaledScreen(p);
    if (Stretch) {
        p.drawImage(dest, image_);
        return;
    }
    // At its own size on the device: the device-independent size at the
    // device's pixels per inch, as the layout measures it.
    const int dpi = screen::logicalDpi();
    const QSize size(mulDiv(himetric(image_.width()), dpi, kHimetricPerInch),
                     mulDiv(himetric(image_.height()), dpi, kHimetricPerInch));
    p.drawImage(QRect(dest.topLeft(), size), image_);
}

TPictureItem& TPictureCollection::Add(const QString& name) {
    items_.push_back(std::make_unique<TPictureItem>());
    items_.back()->Name = name;
    return *items_.back();
}

std::unique_ptr<TPictureCollection> TPictureContainer::setItems(TPictureCollection* items) {
    if (items == items_) return nullptr;
    std::unique_ptr<TPictureCollection> old(items_);
    items_ = items;
    return old;
}

TMarkupPicture* TPictureContainer::FindPicture(const QString& name) {
    const QString n = name.toUpper();
    if (!items_) return nullptr;
    for (int i = 0; i < items_->Count(); ++i)
        if (TPictureItem& item = items_->Item(i); item.Name.toUpper() == n) return &item.Picture();
    return nullptr;
}

Graphic* TPictureContainer::findPicture(const std::string& name) {
    TMarkupPicture* p = FindPicture(QString::fromStdString(name));
    return p && !p->isEmpty() ? p : nullptr;
}

TMarkupPicture* TMarkupPictureCache::AddPicture() {
    pictures_.push_back(std::make_unique<TMarkupPicture>());
    return pictures_.back().get();
}

TMarkupPicture* TMarkupPictureCache::FindPicture(const QString& identifier) {
    for (auto& p : pictures_)
        if (p->Identifier() == identifier) return p.get();
    return nullptr;
}

Graphic* TMarkupPictureCache::findPicture(const std::string& source) {
    const QString src = QString::fromStdString(source);
    TMarkupPicture* p = FindPicture(src);
    if (!p) {
        p = AddPicture();
        p->Asynchronous = false;
        try {
            p->LoadFromAddress(src);
        } catch (const PictureError&) {
            // A resource that is not a picture the loader reads draws nothing.
        }
    }
    return p->isEmpty() || p->width() == 0 ? nullptr : p;
}

}  // namespace vz
