// The pictures of the markup label and the markup check and radio boxes:
// TMarkupPicture keeps the bytes of a picture file (bitmap, JPEG or GIF, the
// formats the desktop's picture loader read) and shows one frame of an
// animated GIF; TPictureContainer holds named pictures for IMG sources
// without ":"; TMarkupPictureCache holds the pictures of sources that name an
// address ("file://", "res://").
//
// The game places no picture container, so its labels draw image-list
// ("idx:") pictures only. Addresses on the web are never fetched: such a
// picture stays empty and draws nothing. The GDI markup back-end
// (controls/smooth/markup_gdi.h) finds pictures through the two sources.
#pragma once
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/smooth/markup_gdi.h"
#include "platform/graphics.h"
#include "platform/notice.h"

namespace vz {

// An animated GIF's bytes with the frames before `frame` (1-based, counted
// at each graphic control block directly followed by an image) left out, so
// that a loader shows that frame first; frameRect gets its place and size.
Bytes cutGifFrames(const Bytes& gif, int frame, QRect* frameRect);
// The number of such frames in GIF bytes, -1 for other data.
int countGifFrames(const Bytes& data);

class TMarkupPicture : public Graphic, public smooth::MarkupFramedPicture {
public:
    TMarkupPicture() = default;
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    bool isEmpty() const { return empty_; }

    // The bytes of a picture file; decoding failures raise PictureError with
    // the loader's message. An empty stream does nothing.
    void LoadFromStream(const Bytes& bytes);
    // Any failure leaves the picture empty and raises nothing.
    void LoadFromFile(const QString& path);
    void ReadData(const Bytes& bytes) { LoadFromStream(bytes); }
    Bytes WriteData() const { return data_; }
    Bytes SaveToStream() const { return data_; }
    void Assign(const TMarkupPicture* source);

    int Frame() const { return frame_; }
    void setFrame(int frame);
    // Frames of an animated GIF (-1 for other pictures), counted once.
    int FrameCount();
    QRect frameRect() const { return frameRect_; }
    // The size the renderer lays out: the GIF's screen, else the picture's.
    int FrameWidth() const { return logical_.width() > 0 ? logical_.width() : width(); }
    int FrameHeight() const { return logical_.height() > 0 ? logical_.height() : height(); }
    bool Stretch = false;

    // What the markup back-end asks (smooth::MarkupFramedPicture).
    void prepareFrames() override { FrameCount(); }
    int frameLeft() const override { return frameRect_.left(); }
    int frameTop() const override { return frameRect_.top(); }
    int areaWidth() const override { return FrameWidth(); }
    int areaHeight() const override { return FrameHeight(); }
    void setStretch(bool on) override { Stretch = on; }

    // Loading from an address, as the picture cache does: "RES://" names a
    // picture of the program's resources, "FILE://" a file; other addresses
    // are recorded and load nothing.
    void LoadFromAddress(const QString& address);
    bool Asynchronous = true;
    bool loaderBusy() const { return loaderBusy_; }
    QString Address() const { return address_; }
    QString Identifier() const { return identifier_; }

    std::function<void()> OnChange, OnFrameChange;
    // The download events: nothing fires them.
    std::function<void()> OnDownLoadError, OnDownLoadComplete, OnDownLoadCancel, OnDownLoadProgress;

    // Graphic.
    void loadFromBytes(const uint8_t* data, size_t size) override {
        LoadFromStream(Bytes(data, data + size));
    }
    Bytes saveToBytes() const override { return data_; }
    QImage toImage() const override { return image_; }
    void draw(QPainter& p, const QRect& dest) const override;

private:
    void decode();

    Bytes data_;
    bool empty_ = true;
    QImage image_;
    int frame_ = 1, frameCount_ = -1;
    QRect frameRect_;
    QSize logical_;
    bool loaderBusy_ = false;
    QString address_, identifier_;
};

class TPictureItem {
public:
    QString Name;
    int Tag = 0;
    // The item's own picture; the setter copies the given one into it.
    TMarkupPicture& Picture() { return picture_; }
    const TMarkupPicture& Picture() const { return picture_; }
    void setPicture(const TMarkupPicture& p) { picture_.Assign(&p); }
    void Assign(const TPictureItem& s) {
        Name = s.Name;
        Tag = s.Tag;
        setPicture(s.picture_);
    }

private:
    TMarkupPicture picture_;
};

// The container's pictures, in order.
class TPictureCollection {
public:
    TPictureItem& Add(const QString& name);
    int Count() const { return int(items_.size()); }
    TPictureItem& Item(int i) { return *items_.at(size_t(i)); }

private:
    std::vector<std::unique_ptr<TPictureItem>> items_;
};

// Named pictures for IMG sources without ":".
// Controls that refer to a container follow it through a NoticeLink and
// forget it when it goes.
class TPictureContainer : public smooth::MarkupPictureSource, public Notifier {
public:
    TPictureContainer() : items_(new TPictureCollection) {}
    ~TPictureContainer() override { delete items_; }
    TPictureContainer(const TPictureContainer&) = delete;
    TPictureContainer& operator=(const TPictureContainer&) = delete;
    TPictureContainer(TPictureContainer&& o) noexcept : Notifier(), items_(o.items_) {
        o.items_ = nullptr;
    }

    // The collection the container holds (nullptr when it was set to none).
    TPictureCollection* Items() const { return items_; }
    // Takes the given collection as the container's own, as it is (not
    // copied), and gives back the one it held, now the caller's; the
    // container frees the collection it holds when it goes. Handing back
    // the one it holds changes nothing and gives back nothing.
    [[nodiscard]] std::unique_ptr<TPictureCollection> setItems(TPictureCollection* items);

    // The first picture whose name equals the given one, letter case aside.
    TMarkupPicture* FindPicture(const QString& name);
    Graphic* findPicture(const std::string& name) override;
    QString Version() const { return "1.0.0.0"; }

private:
    TPictureCollection* items_;
};

// The pictures loaded from addresses, owned.
class TMarkupPictureCache : public smooth::MarkupPictureSource {
public:
    TMarkupPicture* AddPicture();
    // The first picture whose identifier is exactly the given text.
    TMarkupPicture* FindPicture(const QString& identifier);
    void ClearPictures() { pictures_.clear(); }
    int count() const { return int(pictures_.size()); }
    // The markup back-end's lookup: a source not yet in the cache is added
    // and loaded once; nullptr while it draws nothing.
    Graphic* findPicture(const std::string& source) override;

private:
    std::vector<std::unique_ptr<TMarkupPicture>> pictures_;
};

}  // namespace vz
