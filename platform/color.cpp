#include "platform/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace vz {

namespace {

// A system colour the desktop's palette gives: the colour of the matching
// role, or the classic scheme's value while the program has no palette yet.
TColor fromPalette(QPalette::ColorGroup group, QPalette::ColorRole role, TColor classic) {
    if (!QGuiApplication::instance()) return classic;
    return fromQColor(QGuiApplication::palette().color(group, role));
}

}  // namespace

TColor colorToRGB(TColor c) {
    if ((c & 0xFF000000u) != 0xFF000000u) return c & 0x00FFFFFFu;
    constexpr auto active = QPalette::Active, inactive = QPalette::Inactive;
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
    case 0x1C:
        return rgb(215, 228, 242);  // gradient of an inactive caption
    // The menus', the captions' texts and the other colours of the window
    // system: the desktop palette's matching roles.
    case 0x03: return fromPalette(active, QPalette::Mid, rgb(191, 205, 219));  // inactive caption
    case 0x04: return fromPalette(active, QPalette::Window, rgb(240, 240, 240));  // menu
    case 0x07: return fromPalette(active, QPalette::WindowText, rgb(0, 0, 0));    // menu text
    case 0x09: return fromPalette(active, QPalette::WindowText, rgb(0, 0, 0));    // caption text
    case 0x0B:
        return fromPalette(active, QPalette::Midlight, rgb(244, 247, 252));  // inactive border
    case 0x0C:
        return fromPalette(active, QPalette::Dark, rgb(171, 171, 171));  // application workspace
    case 0x13:                                                           // inactive caption text
        return fromPalette(inactive, QPalette::WindowText, rgb(67, 78, 84));
    case 0x1A: return fromPalette(active, QPalette::Link, rgb(0, 102, 204));  // hot light
    case 0x1D:
        return fromPalette(active, QPalette::Highlight, rgb(51, 153, 255));       // menu highlight
    case 0x1E: return fromPalette(active, QPalette::Window, rgb(240, 240, 240));  // menu bar
    default: return rgb(240, 240, 240);
    }
}

QColor toQColor(TColor c, int alpha) {
    TColor v = colorToRGB(c);
    return QColor(int(v & 255), int((v >> 8) & 255), int((v >> 16) & 255), alpha);
}

TColor fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

}  // namespace vz
