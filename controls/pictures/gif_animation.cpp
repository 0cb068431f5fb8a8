#include "controls/pictures/gif_animation.h"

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
