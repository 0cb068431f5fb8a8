#include "platform/color.h"

namespace vz {

TColor colorToRGB(TColor c) {
    if ((c & 0xFF000000u) != 0xFF000000u) return c & 0x00FFFFFFu;
    switch (c & 0xFF) {
    case 0x00: return rgb(200, 200, 200);  // scroll bar
    case 0x01: return rgb(0, 0, 0);        // desktop
    case 0x02: return rgb(153, 180, 209);  // active caption
    case 0x05: return rgb(255, 255, 255);  // window
    case 0x06: return rgb(100, 100, 100);  // window frame
    case 0x08: return rgb(0, 0, 0);        // window text
    case 0x0A: return rgb(180, 180, 180);  // active border
    case 0x0D: return rgb(51, 153, 255);   // highlight
    case 0x0E: return rgb(255, 255, 255);  // highlight text
    case 0x0F: return rgb(240, 240, 240);  // button face
    case 0x10: return rgb(160, 160, 160);  // button shadow
    case 0x11: return rgb(109, 109, 109);  // grey text
    case 0x12: return rgb(0, 0, 0);        // button text
    case 0x14: return rgb(255, 255, 255);  // button highlight
    case 0x15: return rgb(105, 105, 105);  // 3-D dark shadow
    case 0x16: return rgb(227, 227, 227);  // 3-D light
    case 0x17: return rgb(0, 0, 0);        // tool-tip text
    case 0x18: return rgb(255, 255, 225);  // tool-tip background
    case 0x1B: return rgb(185, 209, 234);  // gradient of the active caption
    case 0x1C: return rgb(215, 228, 242);  // gradient of an inactive caption
    default: return rgb(240, 240, 240);
    }
}

QColor toQColor(TColor c, int alpha) {
    TColor v = colorToRGB(c);
    return QColor(int(v & 255), int((v >> 8) & 255), int((v >> 16) & 255), alpha);
}

TColor fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

}  // namespace vz
