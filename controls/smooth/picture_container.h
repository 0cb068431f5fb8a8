// TGDIPPictureContainer: named pictures for markup drawn through GDI+. An
// IMG tag whose source has no ":" is looked up here by name ("i_gol", the
// match-event icons of the report and history screens). The container owns
// its items and their pictures; the panels and dialogs only refer to it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "controls/smooth/gdip_picture.h"

namespace vz::smooth {

struct TPictureItem {
    std::string Name;
    int Tag = 0;
    TVzGDIPPicture Picture;
    void assign(const TPictureItem& source) {
        Name = source.Name;
        Tag = source.Tag;
        Picture.assign(&source.Picture);
    }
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

class TGDIPPictureContainer {
public:
    TGDIPPictureContainer() : items_(new TPictureCollection) {}
    ~TGDIPPictureContainer() { delete items_; }
    TGDIPPictureContainer(const TGDIPPictureContainer&) = delete;
    TGDIPPictureContainer& operator=(const TGDIPPictureContainer&) = delete;
    TGDIPPictureContainer(TGDIPPictureContainer&& o) noexcept : items_(o.items_) {
        o.items_ = nullptr;
    }

    // The collection the container holds (nullptr when it was set to none).
    TPictureCollection* Items() const { return items_; }
    // Takes the given collection as the container's own, as it is (not
    // copied), and gives back the one it held, now the caller's; the
    // container frees the collection it holds when it goes. Handing back
    // the one it holds changes nothing and gives back nothing.
    [[nodiscard]] std::unique_ptr<TPictureCollection> setItems(TPictureCollection* items);

    // Adds to the collection held (a new one when it holds none).
    TPictureItem& add(const std::string& name);
    int count() const { return items_ ? items_->count() : 0; }
    TPictureItem& item(int i) { return items_->item(i); }
    // The first item whose name equals the given one apart from letter case
    // (no trimming); nullptr when none does.
    TVzGDIPPicture* FindPicture(const std::string& name);
    std::string Version() const { return "1.0.0.0"; }

private:
    TPictureCollection* items_;
};

}  // namespace vz::smooth
