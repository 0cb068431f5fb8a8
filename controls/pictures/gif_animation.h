// Animated GIF pictures on screen: TGifPicture played by TGIFPainter with a
// platform timer on the user-interface thread (no painter thread), with the
// painter's timing rules (12 ms delay units, default and minimum delays,
// overrun correction, looping extension, playback speed). One picture plays
// once for every control that shows it (its viewers), and only while one
// does. Without poThreaded, drawing the picture plays it to its end inside
// the draw; with poDirect, drawing it plays it on the destination itself.
#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>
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
    QImage toImage() const override;
    // Drawn by the picture classes' rules, transparent pixels left out;
    // with the paint option poTile, repeated at its own size over dest. A
    // picture that animates:
    // - with poThreaded and without poDirect, the frame on show (its
    //   viewers' play, see addViewer);
    // - with poThreaded and poDirect, the play of this destination (the
    //   paint device and rectangle): the first draw there starts it (a play
    //   elsewhere stops), each new frame repaints the rectangle when the
    //   device is a widget, and every draw there shows the newest frame;
    // - without poThreaded, the play runs to its end inside the draw, waiting
    //   out the frames' delays while events are handled (a looping count of
    //   0 plays once, and poLoopForever does not make it endless there): its
    //   frames are drawn on the destination one by one with poDirect, else
    //   composed, the last drawn at the end and again by later draws, until
    //   the painter is stopped.
    void draw(QPainter& p, const QRect& dest) const override;
    QString className() const override { return "TGIFImage"; }
    // A GIF picture equals only itself.
    bool equals(const Graphic& other) const override { return this == &other; }
    // Another GIF picture becomes a copy (frames, extensions, tables and the
    // paint settings); a bitmap receives the composed bitmap: the frame a
    // play composed last, else frame 0 drawn without transparency at the
    // logical screen's size.
    void assignTo(Graphic& dest) const override;
    // No source empties the picture; another GIF picture is copied; any
    // other picture becomes its one frame, through a bitmap (its own
    // assignment to one, else drawn on one): a transparent bitmap's key
    // colour becomes the frame's transparent colour.
    void assign(const Graphic* source) override;
    // Adds a frame made from any picture (through a bitmap, as assign makes
    // its one frame; an empty picture gives an empty frame), stopping every
    // play first; returns its index. No picture: "Object type not supported
    // for operation".
    int Add(const Graphic* source);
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
    void startPainter(const std::function<void()>& painted, const QPainter* backdrop = nullptr,
                      const QRect& dest = {});
    void replace(std::unique_ptr<images::TGifPicture> gif, bool transparent);
    // Hooks the picture's painters and change notification to this holder.
    void install();
    // The picture announced a change: the still frame is rendered again and
    // the viewers draw it (a stopped play starts again for them).
    void coreChanged();
    void changed(bool transparent, const QImage& still);
    // The viewers draw the picture again; with no play running, an animated
    // picture first starts one for them, which tells them of every frame.
    void showViewers();
    // Every viewer draws the picture again.
    void tellViewers();
    void drawFrames(QPainter& p, const QRect& dest);
    void drawDirect(QPainter& p, const QRect& dest);
    void playInDraw(QPainter& p, const QRect& dest, uint16_t options);
    void drawImage(QPainter& p, const QRect& dest, const QImage& img) const;
    // The frame shown when nothing plays, rendered again when the options
    // that shape it (transparency, dithering, the fixed frame) change.
    void refreshStill() const;
    std::unique_ptr<images::TGifPicture> gif_;
    std::vector<PictureViewer*> viewers_;
    std::unique_ptr<images::TGIFPainter> painter_;
    std::unique_ptr<vz::Timer> timer_;
    std::function<void(const QImage&)> onFrame_;
    mutable QImage current_;
    mutable int stillKey_ = -1;              // what the still frame was rendered with
    bool composed_ = false;                  // current_ holds a play's last frame
    bool drawing_ = false;                   // inside draw: a nested draw does nothing
    images::TGIFPainter* inDraw_ = nullptr;  // the play running inside draw
    // The play on a destination (poDirect): its device (compared, never
    // used), rectangle, widget (repainted at each frame) and frame.
    bool direct_ = false;
    const QPaintDevice* directDevice_ = nullptr;
    QRect directRect_, directArea_;
    QPointer<QWidget> directWidget_;
    QImage directFrame_;
    // Cleared when the picture goes: a play inside draw, handling events,
    // learns that nothing of the picture may be touched any more.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
