// Animated GIF pictures on screen: TGifPicture played by TGIFPainter with a
// platform timer on the user-interface thread (no painter thread), with the
// painter's timing rules (12 ms delay units, default and minimum delays,
// overrun correction, looping extension, playback speed). One picture plays
// once for every control that shows it (its viewers), and only while one
// does.
#pragma once
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_painter.h"
#include "platform/graphics.h"

namespace vz {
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
    // Drawn by the picture classes' rules, transparent pixels left out;
    // with the paint option poTile, repeated at its own size over dest.
    void draw(QPainter& p, const QRect& dest) const override;
    QString className() const override { return "TGIFImage"; }
    // A GIF picture equals only itself.
    bool equals(const Graphic& other) const override { return this == &other; }
    // Another GIF picture becomes a copy (frames, extensions, tables and the
    // paint settings); a bitmap receives the picture as shown.
    void assignTo(Graphic& dest) const override;
    // No source empties the picture; another GIF picture is copied; any
    // other picture becomes its one frame, through a bitmap (its own
    // assignment to one, else drawn on one): a transparent bitmap's key
    // colour becomes the frame's transparent colour.
    void assign(const Graphic* source) override;
    // The clipboard holds the picture as shown (a bitmap) and the GIF file
    // itself in the class's own format, "GIF Image". Pasting takes the GIF
    // when it is there, else a bitmap as a one-frame picture.
    void saveToClipboard() const override;
    void loadFromClipboard() override;

    images::TGifPicture& picture() { return *gif_; }
    bool animated() const override {
        return gif_->Images.size() > 1 && (gif_->PaintOptions & images::poAnimate);
    }
    // The first viewer starts the play (from the first frame), the last one
    // to leave stops it and the still frame shows again; a picture that does
    // not animate takes no viewers.
    void addViewer(PictureViewer* v) override;
    void removeViewer(PictureViewer* v) override;

    // Starts playing; onFrame receives every frame shown (the whole logical
    // screen). A picture that does not animate shows its still frame once.
    void play(std::function<void(const QImage&)> onFrame);
    void stop();
    bool playing() const { return painter_ != nullptr; }
    // Stops the painter that draws the picture and shows the still frame
    // again. The picture has one painter: stopping all stops that one.
    void StopDrawing();
    void StopAllPainters() { StopDrawing(); }

private:
    void step();
    void replace(std::unique_ptr<images::TGifPicture> gif, bool transparent);
    std::unique_ptr<images::TGifPicture> gif_;
    std::vector<PictureViewer*> viewers_;
    std::unique_ptr<images::TGIFPainter> painter_;
    std::unique_ptr<vz::Timer> timer_;
    std::function<void(const QImage&)> onFrame_;
    QImage current_;
};

// The object name of an animation's timer (the tests count them).
inline constexpr const char* kGifTimerName = "GifAnimation";

// The clipboard format of GIF pictures: its name, "GIF Image", as the
// desktop registers formats by name, and the MIME type other programs read.
extern const char* const kGifClipboardFormat;
extern const char* const kGifMimeType;

// Registers "GIF" with the picture registry as GifAnimation, so that GIF
// files (club crests) can animate; PNG stays with the platform's codec
// picture, which already decodes through the game's codecs.
void registerAnimatedGif();

}  // namespace vz::images_qt
