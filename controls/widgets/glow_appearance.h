// TGlowButtonAppearance: the five colour sets of a glow button (normal, hot,
// down, checked, disabled: upper start and end, mirror start and end, border
// and the gradient kinds of both halves) and the caption-font switch; the
// colour arithmetic the button and its face drawing share; the thirteen
// numbered colour presets.
//
// The button owns one appearance and repaints on its onChange; drawing the
// face from the chosen set is glow_draw.h's business.
#pragma once
#include <functional>

#include "platform/color.h"

namespace vz {

enum TGDIPGradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };

// One colour set.
struct GlowColorSet {
    TColor color, colorTo, mirror, mirrorTo, border;
    TGDIPGradient gradient, gradientMirror;
    bool operator==(const GlowColorSet&) const = default;
};

enum GlowSetKind { gkNormal, gkHot, gkDown, gkChecked, gkDisabled };

// Each channel c with percent p: a zero channel becomes max(0, p), any other
// round(min(100, p + 100) / 100 x c). A negative p darkens; a positive one
// leaves a lit channel as it is and lifts a dark one to p.
TColor DarkerColorRGB(TColor color, int pr, int pg, int pb);
inline TColor DarkerColor(TColor color, int p) { return DarkerColorRGB(color, p, p, p); }
// step >= 100 gives c1, step <= 0 gives c2; otherwise each channel is
// round(x c1 + (1 - x) c2) with x = step / 100, at most 255.
TColor BlendColor(TColor c1, TColor c2, int step);

class TGlowButtonAppearance {
public:
    TGlowButtonAppearance();

    const GlowColorSet& set(GlowSetKind k) const { return sets_[k]; }

#define VZ_GLOW_COLOUR(Name, kind, field)             \
    TColor Name() const { return sets_[kind].field; } \
    void set##Name(TColor v) { store(sets_[kind].field, v); }
#define VZ_GLOW_GRADIENT(Name, kind, field)                  \
    TGDIPGradient Name() const { return sets_[kind].field; } \
    void set##Name(TGDIPGradient v) { store(sets_[kind].field, v); }
    VZ_GLOW_COLOUR(BorderColor, gkNormal, border)
    VZ_GLOW_COLOUR(BorderColorHot, gkHot, border)
    VZ_GLOW_COLOUR(BorderColorDown, gkDown, border)
    VZ_GLOW_COLOUR(BorderColorChecked, gkChecked, border)
    VZ_GLOW_COLOUR(BorderColorDisabled, gkDisabled, border)
    VZ_GLOW_COLOUR(Color, gkNormal, color)
    VZ_GLOW_COLOUR(ColorTo, gkNormal, colorTo)
    VZ_GLOW_COLOUR(ColorMirror, gkNormal, mirror)
    VZ_GLOW_COLOUR(ColorMirrorTo, gkNormal, mirrorTo)
    VZ_GLOW_COLOUR(ColorHot, gkHot, color)
    VZ_GLOW_COLOUR(ColorHotTo, gkHot, colorTo)
    VZ_GLOW_COLOUR(ColorMirrorHot, gkHot, mirror)
    VZ_GLOW_COLOUR(ColorMirrorHotTo, gkHot, mirrorTo)
    VZ_GLOW_COLOUR(ColorDown, gkDown, color)
    VZ_GLOW_COLOUR(ColorDownTo, gkDown, colorTo)
    VZ_GLOW_COLOUR(ColorMirrorDown, gkDown, mirror)
    VZ_GLOW_COLOUR(ColorMirrorDownTo, gkDown, mirrorTo)
    VZ_GLOW_COLOUR(ColorChecked, gkChecked, color)
    VZ_GLOW_COLOUR(ColorCheckedTo, gkChecked, colorTo)
    VZ_GLOW_COLOUR(ColorMirrorChecked, gkChecked, mirror)
    VZ_GLOW_COLOUR(ColorMirrorCheckedTo, gkChecked, mirrorTo)
    VZ_GLOW_COLOUR(ColorDisabled, gkDisabled, color)
    VZ_GLOW_COLOUR(ColorDisabledTo, gkDisabled, colorTo)
    VZ_GLOW_COLOUR(ColorMirrorDisabled, gkDisabled, mirror)
    VZ_GLOW_COLOUR(ColorMirrorDisabledTo, gkDisabled, mirrorTo)
    VZ_GLOW_GRADIENT(Gradient, gkNormal, gradient)
    VZ_GLOW_GRADIENT(GradientMirror, gkNormal, gradientMirror)
    VZ_GLOW_GRADIENT(GradientHot, gkHot, gradient)
    VZ_GLOW_GRADIENT(GradientMirrorHot, gkHot, gradientMirror)
    VZ_GLOW_GRADIENT(GradientDown, gkDown, gradient)
    VZ_GLOW_GRADIENT(GradientMirrorDown, gkDown, gradientMirror)
    VZ_GLOW_GRADIENT(GradientChecked, gkChecked, gradient)
    VZ_GLOW_GRADIENT(GradientMirrorChecked, gkChecked, gradientMirror)
    VZ_GLOW_GRADIENT(GradientDisabled, gkDisabled, gradient)
    VZ_GLOW_GRADIENT(GradientMirrorDisabled, gkDisabled, gradientMirror)
#undef VZ_GLOW_COLOUR
#undef VZ_GLOW_GRADIENT
    bool SystemFont() const { return systemFont_; }
    void setSystemFont(bool on) { store(systemFont_, on); }

    // Copies every value through its setter: onChange fires once for each
    // value that differs, and not at all when they are equal.
    void Assign(const TGlowButtonAppearance& source);
    // Colour preset n (0..12; 8 and anything else change nothing).
    void ApplyStylePreset(int n);

    std::function<void()> onChange;

private:
    template <class T>
    void store(T& field, T v) {
        if (field == v) return;
        field = v;
        if (onChange) onChange();
    }
    void setFour(GlowSetKind k, TColor a, TColor b, TColor c, TColor d);

    GlowColorSet sets_[5];
    bool systemFont_ = true;
};

}  // namespace vz
