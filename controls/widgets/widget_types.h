// Small types the buttons, labels and bars share: glyph layouts, bevels and
// the packed version text of a control.
#pragma once
#include <QString>
#include <cstdint>

namespace vz {

// Where a button's picture sits relative to its caption. The gradient button
// knows the first four; the glow button also the "adjusted" ones, which push
// the pair to that side of the face instead of centring it.
enum TButtonLayout {
    blGlyphLeft,
    blGlyphTop,
    blGlyphRight,
    blGlyphBottom,
    blGlyphLeftAdjusted,
    blGlyphRightAdjusted,
    blGlyphTopAdjusted,
    blGlyphBottomAdjusted
};

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A version number as four dotted decimals, most significant byte first.
inline QString versionText(uint32_t v) {
    return QString("%1.%2.%3.%4")
        .arg(v >> 24)
        .arg((v >> 16) & 255)
        .arg((v >> 8) & 255)
        .arg(v & 255);
}

}  // namespace vz
