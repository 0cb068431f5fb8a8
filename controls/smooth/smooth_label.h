// TVzSmoothLabel: one line (or, with word wrap, a block) of text drawn
// through GDI+ with a gradient, hatch or picture brush, an optional second
// caption underneath as a shadow, and an optional fill behind. The screens
// show club names with it in the club's colours.
#pragma once
#include <functional>
#include <string>

#include "controls/smooth/gdip_fill.h"
#include "controls/smooth/smooth_panel.h"
#include "platform/controls.h"

namespace vz::smooth {

enum TTextRenderingHint { tAntiAlias, tClearType };
// The caption's placement: the same ten places as the panel's (plTopLeft ..
// plBottomRight, plCustom).
using TVzSmoothLabelLocation = TVzSmoothPanelLocation;

class TVzSmoothLabel;

class TVzSmoothLabelCaption {
public:
    explicit TVzSmoothLabelCaption(TVzSmoothLabel* owner);
    VZ_PROPERTY(std::string, Text, "")
    VZ_PROPERTY(TVzSmoothLabelLocation, Location, plCenterCenter)
    VZ_PROPERTY(TFont, Font, (TFont{"Tahoma", 20}))
    VZ_PROPERTY(int, Left, 0)
    VZ_PROPERTY(int, Top, 0)
    VZ_PROPERTY(TColor, ColorStart, 0xFFE09F)
    VZ_PROPERTY(TColor, ColorEnd, 0x754F00)
    VZ_PROPERTY(uint8_t, OpacityStart, 255)
    VZ_PROPERTY(uint8_t, OpacityEnd, 255)
    VZ_PROPERTY(TVzGradientType, GradientType, gtVertical)
    VZ_PROPERTY(int, HatchStyle, HatchStyleHorizontal)

public:
    TVzGDIPPicture& Picture() { return FPicture; }
    // Copies everything but the font.
    void Assign(const TVzSmoothLabelCaption& s);
    void Changed();

private:
    TVzSmoothLabel* owner_;
    TVzGDIPPicture FPicture;
};

class TVzSmoothLabel : public Control<QWidget> {
public:
    explicit TVzSmoothLabel(QWidget* parent = nullptr);
    TGDIPFill& Fill() { return fill_; }
    TVzSmoothLabelCaption& Caption() { return caption_; }
    TVzSmoothLabelCaption& CaptionShadow() { return shadow_; }
    void Changed();

    VZ_PROPERTY(bool, CaptionShadowVisible, false)
    VZ_PROPERTY(int, CaptionShadowOffsetLeft, 1)
    VZ_PROPERTY(int, CaptionShadowOffsetTop, 1)
    VZ_PROPERTY(bool, Transparent, true)
    VZ_PROPERTY(bool, WordWrap, false)
    VZ_PROPERTY(TTextRenderingHint, TextRendering, tAntiAlias)

public:
    std::string Version() const { return "1.5.0.0"; }
    void Assign(const TVzSmoothLabel& s);
    void ApplyStylePreset(int) {}
    std::function<void()> OnChange;

    // Draws the label on a surface its size.
    void DrawLabel(TGPGraphics* g);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void drawCaption(TGPGraphics* g, TVzSmoothLabelCaption& c, float dx, float dy,
                     const gp::RectF& r);
    TGDIPFill fill_;
    TVzSmoothLabelCaption caption_{this}, shadow_{this};
};

}  // namespace vz::smooth
