#include "controls/pictures/gif_animation.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "platform/app.h"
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

// What the still frame depends on besides the frames.
int StillKey(images::TGifPicture& gif) {
    return (gif.Dithering() ? 1 : 0) | ((gif.PaintOptions & images::poTransparent) ? 2 : 0) |
           (gif.DrawFrameIndex() << 2);
}

QImage StillFrame(images::TGifPicture& gif) {
    if (gif.Images.empty()) return QImage();
    return ToQImage(gif.RenderFrameAlone(gif.DrawFrameIndex(),
                                         (gif.PaintOptions & images::poTransparent) != 0));
}

// What a painter shows under the picture: the pixels of the destination's
// rectangle when the destination is a picture in memory, brought to the
// logical screen's size; empty elsewhere (a window's are not read back).
images::RgbaImage Backdrop(const QPainter& p, const QRect& dest, uint32_t w, uint32_t h) {
    const auto* img = dynamic_cast<const QImage*>(p.device());
    if (!img || w == 0 || h == 0) return {};
    const QRect area = p.combinedTransform().mapRect(dest.normalized()) & img->rect();
    if (area.isEmpty()) return {};
    return vz::toRgba(
        img->copy(area).scaled(int(w), int(h), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// A new frame of the picture made from a bitmap, by the frames' rules (its
// table kept at 1, 4 and 8 bits, reduced by the picture's ReductionMethod
// otherwise); a transparent bitmap's key colour becomes its transparency.
int AddFrame(images::TGifPicture& gif, const Bitmap& b) {
    if (b.width() > 65535 || b.height() > 65535)
        throw images::GIFException(images::gif_text::InvalidImageDimensions);
    return gif.AddBitmap(bitmapPixels(b), bitmapMask(b));
}
}  // namespace

GifAnimation::GifAnimation() : gif_(std::make_unique<images::TGifPicture>()) { install(); }

void GifAnimation::install() {
    gif_->OnChange = [this](images::TGifPicture*) { coreChanged(); };
    gif_->OnStopDrawing = [this] { StopDrawing(); };
    gif_->OnStopAllPainters = [this] { StopAllPainters(); };
}

void GifAnimation::coreChanged() {
    gif_->PaletteModified = false;  // taken in
    stillKey_ = -1;
    if (!painter_) refreshStill();
    showViewers();
}

void GifAnimation::showViewers() {
    if (!painter_ && !viewers_.empty() && animated()) {
        play([this](const QImage&) { tellViewers(); });
        return;
    }
    tellViewers();
}

void GifAnimation::tellViewers() {
    for (PictureViewer* v : std::vector<PictureViewer*>(viewers_)) v->pictureChanged();
}

GifAnimation::~GifAnimation() {
    *alive_ = false;
    stop();
}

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
    // Rendered first: a picture that cannot be shown leaves the one held.
    QImage still;
    try {
        still = StillFrame(*gif);
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
    stop();
    gif_ = std::move(gif);
    install();
    changed(transparente, still);
}

// The frames changed: the still frame shows, and the picture plays at once
// for the viewers it has.
void GifAnimation::changed(bool transparente, const QImage& still) {
    current_ = still;
    stillKey_ = StillKey(*gif_);
    composed_ = false;
    transparent = transparente;
    showViewers();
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

QImage GifAnimation::toImage() const {
    refreshStill();
    return current_;
}

void GifAnimation::refreshStill() const {
    if ((painter_ && !direct_) || composed_ || gif_->Images.empty()) return;
    const int key = StillKey(*gif_);
    if (key == stillKey_) return;
    try {
        current_ = StillFrame(*gif_);
    } catch (const images::ImageError&) {
        return;  // the frame it showed stays
    }
    stillKey_ = key;
}

void GifAnimation::drawImage(QPainter& p, const QRect& dest, const QImage& img) const {
    if (img.isNull()) return;
    if (!(gif_->PaintOptions & images::poTile)) {
        drawByPictureRules(p, dest, img);
        return;
    }
    // Tiled: copies at the picture's own size from the rectangle's top-left
    // corner, left to right and top to bottom, while a copy's left (top) edge
    // is inside it; nothing is drawn outside it.
    const QRect r = dest.normalized();
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (int y = r.top(); y <= r.bottom(); y += img.height())
        for (int x = r.left(); x <= r.right(); x += img.width())
            drawByPictureRules(p, QRect(x, y, img.width(), img.height()), img);
    p.restore();
}

void GifAnimation::draw(QPainter& p, const QRect& dest) const {
    // Drawing an animation starts, runs or stops its painter.
    const_cast<GifAnimation*>(this)->drawFrames(p, dest);
}

void GifAnimation::drawFrames(QPainter& p, const QRect& dest) {
    if (drawing_ || gif_->Images.empty()) return;
    drawing_ = true;
    const std::shared_ptr<bool> alive = alive_;
    struct Leave {
        const std::shared_ptr<bool>& alive;
        bool& drawing;
        ~Leave() {
            if (*alive) drawing = false;
        }
    } leave{alive, drawing_};
    const uint16_t options = gif_->PaintOptions;
    if (!animated()) {
        drawImage(p, dest, toImage());
    } else if (!(options & images::poThreaded)) {
        if (composed_ && !(options & images::poDirect))
            drawImage(p, dest, current_);
        else
            playInDraw(p, dest, options);
    } else if (options & images::poDirect) {
        drawDirect(p, dest);
    } else {
        drawImage(p, dest, toImage());
    }
}

// A play that runs to its end here: each frame waits out its delay in steps
// of at most 100 ms, the events of the program handled after each; the
// program's end or a stop ends it.
void GifAnimation::playInDraw(QPainter& p, const QRect& dest, uint16_t options) {
    StopDrawing();
    const bool direct = options & images::poDirect;
    // Inside a draw the play never repeats without end.
    images::TGIFPainter painter(*gif_, uint16_t(options & ~images::poLoopForever));
    if (direct)
        painter.SetBackdrop(Backdrop(p, dest, painter.Canvas().width, painter.Canvas().height));
    painter.OnPainted = [&](images::TGIFPainter& pp) {
        const QImage frame = ToQImage(pp.Canvas());
        if (direct) {
            drawImage(p, dest, frame);
        } else {
            current_ = frame;
            composed_ = true;
        }
    };
    const std::shared_ptr<bool> alive = alive_;
    inDraw_ = &painter;
    QElapsedTimer clock;
    clock.start();
    try {
        for (;;) {
            const int wait = painter.Step(uint32_t(clock.elapsed()));
            if (wait == images::TGIFPainter::kEnded) break;
            QElapsedTimer waited;
            waited.start();
            for (qint64 left = wait; left > 0 && !painter.Terminated();
                 left = wait - waited.elapsed()) {
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 100)));
                QCoreApplication::processEvents();
                if (!*alive) return;  // the picture went while events were handled
                if (Application* app = Application::instance(); app && app->terminated())
                    painter.Stop();
            }
            if (painter.Terminated()) break;
        }
    } catch (...) {
        if (*alive) inDraw_ = nullptr;
        throw;
    }
    inDraw_ = nullptr;
    if (!direct && composed_) drawImage(p, dest, current_);
}

// The play of one destination: started by the first draw there (the one
// before it stops); its frames repaint the rectangle of a widget, and each
// draw there shows the newest.
void GifAnimation::drawDirect(QPainter& p, const QRect& dest) {
    const QPaintDevice* device = p.device();
    if (!(painter_ && direct_ && directDevice_ == device && directRect_ == dest)) {
        StopDrawing();
        direct_ = true;
        directDevice_ = device;
        directRect_ = dest;
        directArea_ = p.combinedTransform().mapRect(dest.normalized());
        auto* widget = dynamic_cast<QWidget*>(const_cast<QPaintDevice*>(device));
        directWidget_ = widget;
        directFrame_ = QImage();
        startPainter(
            [this] {
                directFrame_ = ToQImage(painter_->Canvas());
                if (directWidget_) directWidget_->update(directArea_);
            },
            &p, dest);
    }
    drawImage(p, dest, directFrame_);
}

void GifAnimation::assignTo(Graphic& dest) const {
    if (auto* gif = dynamic_cast<GifAnimation*>(&dest)) {
        gif->assign(this);
        return;
    }
    if (auto* b = dynamic_cast<Bitmap*>(&dest)) {
        // The composed bitmap: what a play composed last, else frame 0 drawn
        // opaque on the logical screen.
        QImage img;
        if ((painter_ && !direct_) || composed_) {
            img = current_;
        } else if (!gif_->Images.empty()) {
            try {
                img = ToQImage(gif_->RenderFrameAlone(0, false));
            } catch (const images::ImageError& e) {
                throw PictureError(e.what());
            }
        }
        b->image() = img.convertToFormat(QImage::Format_ARGB32);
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
    // Any other picture: its one frame, made from a bitmap (its own, or the
    // picture drawn on one).
    const Bitmap b = bitmapFrom(*source);
    if (b.empty()) {
        replace(std::move(gif), false);
        return;
    }
    gif->PaintOptions = gif_->PaintOptions;
    gif->ReductionMethod = gif_->ReductionMethod;
    gif->ReductionDepth = gif_->ReductionDepth;
    gif->DitherMethod = gif_->DitherMethod;
    try {
        AddFrame(*gif, b);
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
    replace(std::move(gif), b.transparent);
}

int GifAnimation::Add(const Graphic* source) {
    if (!source) throw PictureError(images::gif_text::UnsupportedObject);
    // The frames change: every play of the picture stops first.
    stop();
    int index = 0;
    bool frameTransparent = false;
    QImage still;
    try {
        index = AddFrame(*gif_, bitmapFrom(*source));
        frameTransparent = gif_->Images.back()->Transparent();
        still = StillFrame(*gif_);
    } catch (const images::ImageError& e) {
        throw PictureError(e.what());
    }
    changed(transparent || frameTransparent, still);
    return index;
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
    // The composed frame goes: the still frame shows, and the next draw
    // plays again.
    composed_ = false;
    stillKey_ = -1;
    refreshStill();
}

void GifAnimation::play(std::function<void(const QImage&)> onFrame) {
    stop();
    onFrame_ = std::move(onFrame);
    if (gif_->Images.empty()) return;
    direct_ = false;
    startPainter([this] {
        current_ = ToQImage(painter_->Canvas());
        callHandler(onFrame_, current_);
    });
}

// The painter runs on a platform timer (the picture's own hooks stay as they
// were copied into it); painted is told of every frame it paints. With a
// backdrop, it paints over what the destination shows in dest.
void GifAnimation::startPainter(const std::function<void()>& painted, const QPainter* backdrop,
                                const QRect& dest) {
    const uint16_t options = gif_->PaintOptions | images::poThreaded;  // timer-driven
    painter_ = std::make_unique<images::TGIFPainter>(*gif_, options);
    if (backdrop)
        painter_->SetBackdrop(
            Backdrop(*backdrop, dest, painter_->Canvas().width, painter_->Canvas().height));
    painter_->OnPainted = [painted](images::TGIFPainter&) { painted(); };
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
    if (inDraw_) inDraw_->Stop();  // a play inside a draw ends at its next step
    if (painter_) painter_->Stop();
    painter_.reset();
    timer_.reset();
}

void GifAnimation::addViewer(PictureViewer* v) {
    if (!v || !animated()) return;
    if (std::find(viewers_.begin(), viewers_.end(), v) != viewers_.end()) return;
    viewers_.push_back(v);
    if (viewers_.size() > 1) return;
    play([this](const QImage&) { tellViewers(); });
}

void GifAnimation::removeViewer(PictureViewer* v) {
    auto it = std::find(viewers_.begin(), viewers_.end(), v);
    if (it == viewers_.end()) return;
    viewers_.erase(it);
    if (viewers_.empty()) StopDrawing();
}

void registerAnimatedGif() {
    // The unit's auto-dither flag: a screen of at most 8 bits per pixel.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            images::GIFAutoDither = screen->depth() < 9;
    vz::pictures::registerFormat("GIF", "GIF Image",
                                 [] { return std::unique_ptr<vz::Graphic>(new GifAnimation()); });
}

}  // namespace vz::images_qt
