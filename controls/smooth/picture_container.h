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

class TGDIPPictureContainer {
public:
    TPictureItem& add(const std::string& name) {
        items_.push_back(std::make_unique<TPictureItem>());
        items_.back()->Name = name;
        return *items_.back();
    }
    int count() const { return int(items_.size()); }
    TPictureItem& item(int i) { return *items_.at(size_t(i)); }
    // The first item whose name equals the given one apart from letter case
    // (no trimming); nullptr when none does.
    TVzGDIPPicture* FindPicture(const std::string& name);
    std::string Version() const { return "1.0.0.0"; }

private:
    std::vector<std::unique_ptr<TPictureItem>> items_;
};

}  // namespace vz::smooth
