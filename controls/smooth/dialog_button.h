// TGDIPDialogButton: the look of one button of the smooth message dialog,
// painted on a GDI+ surface - a rounded body in the button's colour, a glass
// highlight on its upper half, an optional focus ring, a picture and a
// caption side by side or stacked. The dialog makes one per button per paint.
#pragma once
#include <functional>
#include <string>

#include "controls/smooth/gdip_fill.h"

namespace vz::smooth {

enum TGDIPButtonLayout { blPictureLeft, blPictureRight, blPictureBottom, blPictureTop, blNone };

// The rounded outline of r and, inside it, the outline of r shrunk by inset:
// filled, a frame inset wide.
TGPGraphicsPath* CreateRoundRectRingPath(const IntRect& r, int rounding, TFillRoundingType type,
                                         int inset);

class TGDIPDialogButton {
public:
    VZ_PROPERTY(TFont, Font, TFont{})
    VZ_PROPERTY(TGDIPButtonLayout, Layout, blPictureLeft)
    VZ_PROPERTY(int, Spacing, 3)

public:
    void Assign(const TGDIPDialogButton* s);
    // Paints one button into (x, y, width, height).
    void Draw(TGPGraphics* g, const std::string& caption, int x, int y, int width, int height,
              TColor color, TColor focusColor, int focusWidth, uint8_t focusOpacity,
              uint8_t opacity, bool focused, bool down, TVzGDIPPicture* picture, bool wordWrap);
    std::function<void()> OnChange;
    void Changed() {
        if (OnChange) OnChange();
    }
};

}  // namespace vz::smooth
