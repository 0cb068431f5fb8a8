#include "controls/pictures/gif_animation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

#include "platform/codec_pictures.h"
#include "platform/codecs/picture_codec.h"
#include "platform/controls.h"
#include "platform/handler.h"
#include "platform/services.h"

namespace vz::images_qt {

namespace {
QImage ToQImage(const images::RgbaImage& img) {
    if (img.width == 0 || img.height == 0) return QImage();
    return vz::fromRgba(img);
}
}  // namespace

GifAnimation::GifAnimation() : gif_(std::make_unique<images::TGifPicture>()) {}

GifAnimation::~GifAnimation() { stop(); }

void GifAnimation::loadFromBytes(const uint8_t* data, size_t size) {
    auto gif = std::make_unique<images::TGifPicture>();
    try {
        images::TMemoryStream s(data, size);
        gif->LoadFromStream(s);
        if (gif->Images.empty()) throw images::GIFException(images::gif_text::ImageEmpty);
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
    replace(std::move(gif), true);
}

// A new picture in place of the one held: its still frame shows, and it plays
// at once for the viewers the picture has.
void GifAnimation::replace(std::unique_ptr<images::TGifPicture> gif, bool transparente) {
    QImage still;
    if (!gif->Images.empty()) {
        try {
            still = ToQImage(gif->RenderFrameAlone(
                gif->DrawFrameIndex(), (gif->PaintOptions & images::poTransparent) != 0));
        } catch (const images::ImageError& e) {
            throw PictureError(e.what());
        }
    }
    stop();
    gif_ = std::move(gif);
    current_ = still;
    transparent = transparente;
    if (viewers_.empty()) return;
    if (animated()) {
        play([this](const QImage&) {
            for (PictureViewer* v : std::vector<PictureViewer*>(viewers_)) v->pictureChanged();
        });
    } else {
        for (PictureViewer* v : std::vector<PictureViewer*>(viewers_)) v->pictureChanged();
    }
}

Bytes GifAnimation::saveToBytes() const {
    try {
        images::TMemoryStream s;
        gif_->SaveToStream(s);
        return s.TakeData();
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
}

const char* const kGifClipboardFormat = "application/x-qt-windows-mime;value=\"GIF Image\"";
const char* const kGifMimeType = "image/gif";

namespace {
QClipboard* clipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::clipboard();
}
}  // namespace

void GifAnimation::draw(QPainter& p, const QRect& dest) const {
    if (current_.isNull()) return;
    if (!(gif_->PaintOptions & images::poTile)) {
        drawByPictureRules(p, dest, current_);
        return;
    }
    // Tiled: copies at the picture's own size from the rectangle's top-left
    // corner, left to right and top to bottom, while a copy's left (top) edge
    // is inside it; nothing is drawn outside it.
    const QRect r = dest.normalized();
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (int y = r.top(); y <= r.bottom(); y += current_.height())
        for (int x = r.left(); x <= r.right(); x += current_.width())
            drawByPictureRules(p, QRect(x, y, current_.width(), current_.height()), current_);
    p.restore();
}

void GifAnimation::assignTo(Graphic& dest) const {
    if (auto* gif = dynamic_cast<GifAnimation*>(&dest)) {
        gif->assign(this);
        return;
    }
    Graphic::assignTo(dest);
}

void GifAnimation::assign(const Graphic* source) {
    if (source == this) return;
    auto gif = std::make_unique<images::TGifPicture>();
    if (!source) {
        replace(std::move(gif), false);
        return;
    }
    if (auto* other = dynamic_cast<const GifAnimation*>(source)) {
        try {
            gif->Assign(other->gif_.get());
        } catch (const images::ImageError& e) {
            throw PictureError(e.what());
        }
        replace(std::move(gif), other->transparent);
        return;
    }
    // Any other picture: a bitmap, its own or the picture drawn on one.
    const Bitmap b = bitmapFrom(*source);
    if (b.empty()) {
        replace(std::move(gif), false);
        return;
    }
    // The frame's colours: the bitmap's pixels, its key colour left out when
    // it is transparent.
    images::RgbaImage rgba = toRgba(b.image().convertToFormat(QImage::Format_RGB32));
    const uint32_t key = b.transparentKey();
    if (b.transparent)
        for (size_t i = 0; i < rgba.rgba.size(); i += 4) {
            const uint32_t bgr = uint32_t(rgba.rgba[i]) | uint32_t(rgba.rgba[i + 1]) << 8 |
                                 uint32_t(rgba.rgba[i + 2]) << 16;
            if (bgr == key) std::fill_n(&rgba.rgba[i], 4, uint8_t(0));
        }
    try {
        if (rgba.width > 65535 || rgba.height > 65535)
            throw images::GIFException(images::gif_text::InvalidImageDimensions);
        gif->Header.SetWidth(uint16_t(rgba.width));
        gif->Header.SetHeight(uint16_t(rgba.height));
        gif->AddRGBA(rgba);
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
    replace(std::move(gif), b.transparent);
}

void GifAnimation::saveToClipboard() const {
    if (gif_->Images.empty()) return;
    QClipboard* c = clipboard();
    if (!c) throw PictureError("Failed to store GIF on clipboard");
    const Bytes bytes = saveToBytes();
    auto* data = new QMimeData;
    QImage shown = current_.convertToFormat(QImage::Format_ARGB32);
    data->setImageData(shown);
    const QByteArray gif(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    data->setData(kGifClipboardFormat, gif);
    data->setData(kGifMimeType, gif);
    c->setMimeData(data);
}

void GifAnimation::loadFromClipboard() {
    QClipboard* c = clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    if (!data) throw PictureError("Unsupported clipboard format");
    for (const char* format : {kGifClipboardFormat, kGifMimeType})
        if (data->hasFormat(format)) {
            const QByteArray gif = data->data(format);
            loadFromBytes(reinterpret_cast<const uint8_t*>(gif.constData()), size_t(gif.size()));
            return;
        }
    if (data->hasImage()) {
        // A bitmap becomes the picture's one frame.
        const Bitmap b(
            qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32));
        assign(&b);
        return;
    }
    throw PictureError("Unsupported clipboard format");
}

void GifAnimation::StopDrawing() {
    stop();
    if (gif_->Images.empty()) return;
    try {
        current_ = ToQImage(gif_->RenderFrameAlone(
            gif_->DrawFrameIndex(), (gif_->PaintOptions & images::poTransparent) != 0));
    } catch (const images::ImageError&) {}
}

void GifAnimation::play(std::function<void(const QImage&)> onFrame) {
    stop();
    onFrame_ = std::move(onFrame);
    if (gif_->Images.empty()) return;
    uint16_t options = gif_->PaintOptions | images::poThreaded;  // timer-driven
    painter_ = std::make_unique<images::TGIFPainter>(*gif_, options);
    painter_->OnFrameShown = [this](images::TGIFPainter& p) {
        current_ = ToQImage(p.Canvas());
        callHandler(onFrame_, current_);
    };
    timer_ = std::make_unique<vz::Timer>(nullptr, 1);
    timer_->setObjectName(kGifTimerName);
    timer_->setEnabled(false);
    timer_->onTimer = [this] { step(); };
    step();
}

void GifAnimation::step() {
    if (!painter_) return;
    timer_->setEnabled(false);
    int wait = painter_->Step(uint32_t(vz::clock::ticks()));
    if (wait == images::TGIFPainter::kEnded || wait == images::TGIFPainter::kWaitForever) {
        // The timer stays, stopped (this runs inside its own tick), until the
        // play is stopped.
        if (wait == images::TGIFPainter::kEnded) painter_.reset();
        return;
    }
    timer_->setInterval(wait < 1 ? 1 : wait);
    timer_->setEnabled(true);
}

void GifAnimation::stop() {
    if (painter_) painter_->Stop();
    painter_.reset();
    timer_.reset();
}

void GifAnimation::addViewer(PictureViewer* v) {
    if (!v || !animated()) return;
    if (std::find(viewers_.begin(), viewers_.end(), v) != viewers_.end()) return;
    viewers_.push_back(v);
    if (viewers_.size() > 1) return;
    play([this](const QImage&) {
        for (PictureViewer* viewer : std::vector<PictureViewer*>(viewers_))
            viewer->pictureChanged();
    });
}

void GifAnimation::removeViewer(PictureViewer* v) {
    auto it = std::find(viewers_.begin(), viewers_.end(), v);
    if (it == viewers_.end()) return;
    viewers_.erase(it);
    if (viewers_.empty()) StopDrawing();
}

void registerAnimatedGif() {
    vz::pictures::registerFormat("GIF", "GIF Image",
                                 [] { return std::unique_ptr<vz::Graphic>(new GifAnimation()); });
}

}  // namespace vz::images_qt
