#include "controls/pictures/gif_animation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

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
    stop();
    auto gif = std::make_unique<images::TGifPicture>();
    try {
        images::TMemoryStream s(data, size);
        gif->LoadFromStream(s);
        if (gif->Images.empty()) throw images::GIFException(images::gif_text::ImageEmpty);
        current_ = ToQImage(gif->RenderFrameAlone(
            gif->DrawFrameIndex(), (gif->PaintOptions & images::poTransparent) != 0));
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
    gif_ = std::move(gif);
    transparent = true;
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
    drawByPictureRules(p, dest, current_);
}

void GifAnimation::assignTo(Graphic& dest) const {
    if (auto* gif = dynamic_cast<GifAnimation*>(&dest)) {
        if (gif == this) return;
        gif->stop();
        auto copy = std::make_unique<images::TGifPicture>();
        try {
            copy->Assign(gif_.get());
        } catch (const images::ImageError& e) {
            throw PictureError(e.what());
        }
        gif->gif_ = std::move(copy);
        gif->current_ = current_;
        gif->transparent = transparent;
        return;
    }
    Graphic::assignTo(dest);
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
        const QImage img = qvariant_cast<QImage>(data->imageData());
        auto gif = std::make_unique<images::TGifPicture>();
        try {
            images::RgbaImage rgba = toRgba(img.convertToFormat(QImage::Format_RGB32));
            gif->Header.SetWidth(uint16_t(rgba.width));
            gif->Header.SetHeight(uint16_t(rgba.height));
            gif->AddRGBA(rgba);
            current_ = ToQImage(gif->RenderFrameAlone(0, true));
        } catch (const images::ImageError& e) {
            throw PictureError(e.what());
        }
        stop();
        gif_ = std::move(gif);
        transparent = false;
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
    timer_->setEnabled(false);
    timer_->onTimer = [this] { step(); };
    step();
}

void GifAnimation::step() {
    if (!painter_) return;
    timer_->setEnabled(false);
    int wait = painter_->Step(uint32_t(vz::clock::ticks()));
    if (wait == images::TGIFPainter::kEnded || wait == images::TGIFPainter::kWaitForever) {
        if (wait == images::TGIFPainter::kEnded) {
            painter_.reset();
            timer_.reset();
        }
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

void playInImage(GifAnimation& gif, vz::Image& control) {
    vz::Image* target = &control;
    gif.play([target](const QImage& frame) { target->setPicture(QPixmap::fromImage(frame)); });
}

void registerAnimatedGif() {
    vz::pictures::registerFormat("GIF", "GIF Image",
                                 [] { return std::unique_ptr<vz::Graphic>(new GifAnimation()); });
}

}  // namespace vz::images_qt
