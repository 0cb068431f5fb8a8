/*
 * Finds a markup picture by its name, whatever the letter case, and swaps the whole item
 * collection, handing the old one to the caller.
 */
#include "controls/smooth/picture_container.h"

#include <algorithm>

namespace vz::smooth {

TVzGDIPPicture* TGDIPPictureContainer::FindPicture(const std::string& name) {
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The cast to uint8_t keeps a char above 127 from reaching toupper as a
                   // negative number, which that function does not allow.
                   return std::toupper(uint8_t(x)) == std::toupper(uint8_t(y));
               });
    };
    if (!items_) return nullptr;
    for (int i = 0; i < items_->count(); ++i)
        if (TPictureItem& it = items_->item(i); same(it.Name, name)) return &it.Picture();
    return nullptr;
}

std::unique_ptr<TPictureCollection> TGDIPPictureContainer::setItems(TPictureCollection* items) {
    if (items == items_) return nullptr;
    std::unique_ptr<TPictureCollection> old(items_);
    items_ = items;
    return old;
}

}  // namespace vz::smooth
