// Animated GIF pictures on screen: TGifPicture played by TGIFPainter with a
// platform timer on the user-interface thread (no painter thread), with the
// painter's timing rules (12 ms delay units, default and minimum delays,
// overrun correction, looping extension, playback speed).
#pragma once
#include <QImage>
#include <functional>
#include <memory>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_painter.h"
#include "platform/graphics.h"

namespace vz {
class Image;
class Timer;
}  // namespace vz

namespace vz::images_qt {

// A GIF picture for the picture registry: shows the frame to draw when it
// does not animate (FixedFrame, else the first) and plays itself on demand.
class GifAnimation : public vz::Graphic {
public:
    GifAnimation();
    ~GifAnimation() override;
    int width() const override { return current_.width(); }
    int height() const override { return current_.height(); }
    void loadFromBytes(const uint8_t* data, size_t size) override;
    // The picture as loaded (frames, extensions and tables unchanged).
    Bytes saveToBytes() const override;
    QImage toImage() const override { return current_; }

    images::TGifPicture& picture() { return *gif_; }
    bool animated() const {
        return gif_->Images.size() > 1 && (gif_->PaintOptions & images::poAnimate);
    }

    // Starts playing; onFrame receives every frame shown (the whole logical
    // screen). A picture that does not animate shows its still frame once.
    void play(std::function<void(const QImage&)> onFrame);
    void stop();
    bool playing() const { return painter_ != nullptr; }

private:
    void step();
    std::unique_ptr<images::TGifPicture> gif_;
    std::unique_ptr<images::TGIFPainter> painter_;
    std::unique_ptr<vz::Timer> timer_;
    std::function<void(const QImage&)> onFrame_;
    QImage current_;
};

// Plays an animated GIF in an image control: the control shows each frame.
void playInImage(GifAnimation& gif, vz::Image& control);

// Registers "GIF" with the picture registry as GifAnimation, so that GIF
// files (club crests) can animate; PNG stays with the platform's codec
// picture, which already decodes through the game's codecs.
void registerAnimatedGif();

}  // namespace vz::images_qt
