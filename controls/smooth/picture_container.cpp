#include "controls/smooth/picture_container.h"

#include <algorithm>

namespace vz::smooth {

TVzGDIPPicture* TGDIPPictureContainer::FindPicture(const std::string& name) {
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(uint8_t(x)) == std::toupper(uint8_t(y));
               });
    };
    for (auto& it : items_)
        if (same(it->Name, name)) return &it->Picture;
    return nullptr;
}

}  // namespace vz::smooth
