// Small types the buttons, labels and bars share: glyph layouts, bevels, the
// packed version text of a control and the rounding of their arithmetic.
#pragma once
#include <QString>
#include <cmath>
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

// A name from a file or a user as the caption of a button: every "&" shows as
// written instead of marking an accelerator. (Markup captions take names
// through escapamarkup instead.)
inline QString plainCaption(const QString& name) {
    QString s = name;
    return s.replace('&', "&&");
}

// Nearest integer, an exact half going to the even neighbour: the rounding of
// every colour and position these controls compute.
inline int roundEven(double v) { return int(std::nearbyint(v)); }

}  // namespace vz
