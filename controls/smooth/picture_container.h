// TGDIPPictureContainer: named pictures for markup drawn through GDI+. An
// IMG tag whose source has no ":" is looked up here by name ("i_gol", the
// match-event icons of the report and history screens). The container owns
// its items and their pictures; the panels and dialogs only refer to it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "controls/smooth/gdip_picture.h"
#include "platform/notice.h"

namespace vz::smooth {

class TPictureItem {
public:
    std::string Name;
    int Tag = 0;
    // The item's own picture; the setter copies the given one into it.
    TVzGDIPPicture& Picture() { return picture_; }
    const TVzGDIPPicture& Picture() const { return picture_; }
    void setPicture(const TVzGDIPPicture& p) { picture_.assign(&p); }
    // Copies the name, the tag and the picture.
    void Assign(const TPictureItem& source) {
        Name = source.Name;
        Tag = source.Tag;
        setPicture(source.picture_);
    }

private:
    TVzGDIPPicture picture_;
};

// The container's pictures, in order.
class TPictureCollection {
public:
    TPictureItem& add(const std::string& name) {
        items_.push_back(std::make_unique<TPictureItem>());
        items_.back()->Name = name;
        return *items_.back();
    }
    int count() const { return int(items_.size()); }
    TPictureItem& item(int i) { return *items_.at(size_t(i)); }

private:
    std::vector<std::unique_ptr<TPictureItem>> items_;
};

// Controls that refer to a container follow it through a NoticeLink and
// forget it when it goes.
class TGDIPPictureContainer : public Notifier {
public:
    TGDIPPictureContainer() : items_(new TPictureCollection) {}
    ~TGDIPPictureContainer() { delete items_; }
    TGDIPPictureContainer(const TGDIPPictureContainer&) = delete;
    TGDIPPictureContainer& operator=(const TGDIPPictureContainer&) = delete;
    TGDIPPictureContainer(TGDIPPictureContainer&& o) noexcept : Notifier(), items_(o.items_) {
        o.items_ = nullptr;
    }

    // The collection the container holds (nullptr when it was set to none).
    TPictureCollection* Items() const { return items_; }
    // Takes the given collection as the container's own, as it is (not
    // copied), and gives back the one it held, now the caller's; the
    // container frees the collection it holds when it goes. Handing back
    // the one it holds changes nothing and gives back nothing.
    [[nodiscard]] std::unique_ptr<TPictureCollection> setItems(TPictureCollection* items);

    // The first item whose name equals the given one apart from letter case
    // (no trimming); nullptr when none does.
    TVzGDIPPicture* FindPicture(const std::string& name);
    std::string Version() const { return "1.0.0.0"; }

private:
    TPictureCollection* items_;
};

}  // namespace vz::smooth
