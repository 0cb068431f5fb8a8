// Puts the career's screens in place: each is registered by its class name,
// so the main screen's menus, icons, keys and labels that open it are
// enabled.
#pragma once

namespace vz {

void instalatelascarreira();

}  // namespace vz
