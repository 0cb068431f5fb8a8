// TGDIPProgress: the look of a horizontal progress bar painted on a GDI+
// surface - a background fill, a progress fill as wide as the value, end
// shading, a glass overlay and an optional value text. The smooth progress
// bar and the message dialog's progress indicator paint with it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "controls/smooth/gdip_fill.h"

namespace vz::smooth {

enum TGDIPProgressValueType { vtPercentage, vtAbsolute };
enum TGDIPProgressValuePosition {
    vpProgressCenter,
    vpProgressRight,
    vpCenter,
    vpLeft,
    vpRight,
    vpCustom
};

// Whether a value format prints one number safely: literal text, "%%" and at
// most one floating-point conversion (%f %e %g %a, with flags, a width and a
// precision of at most two digits each). Anything else would hand the number
// to a conversion that does not take it.
bool IsNumberFormat(const std::string& format);
// The value as the format prints it; an unsafe format prints nothing.
std::string FormatProgressValue(const std::string& format, double value);

class TGDIPProgress {
public:
    TGDIPProgress();
    TGDIPProgress(const TGDIPProgress&) = delete;
    TGDIPProgress& operator=(const TGDIPProgress&) = delete;

    VZ_PROPERTY(bool, Transparent, false)
    VZ_PROPERTY(TFont, Font, TFont{})
    VZ_PROPERTY(TFont, ProgressFont, TFont{})
    VZ_PROPERTY(TGDIPProgressValueType, ValueType, vtAbsolute)
    VZ_PROPERTY(TGDIPProgressValuePosition, ValuePosition, vpCenter)
    VZ_PROPERTY(int, ValuePositionLeft, 0)
    VZ_PROPERTY(int, ValuePositionTop, 0)
    VZ_PROPERTY(bool, ValueVisible, false)

public:
    TGDIPFill& BackGroundFill() { return *FBackGroundFill; }
    TGDIPFill& ProgressFill() { return *FProgressFill; }
    // Copy the given fill in (nothing when it is the owned one).
    void setBackGroundFill(const TGDIPFill& f);
    void setProgressFill(const TGDIPFill& f);
    const std::string& ValueFormat() const { return FValueFormat; }
    // Refuses a format that IsNumberFormat rejects (returns false, keeps
    // the one held).
    bool setValueFormat(const std::string& f);

    void Assign(const TGDIPProgress* source);

    // Paints the bar into rect for the value position between minimum and
    // maximum.
    void Draw(TGPGraphics* g, const IntRect& rect, double minimum, double maximum, double position);
    IntRect GetInsideRect(const IntRect& r) const;
    gp::RectF GetProgressRect(const IntRect& r, double minimum, double maximum,
                              double position) const;

    std::function<void()> OnChange;
    void Changed();

private:
    std::unique_ptr<TGDIPFill> FBackGroundFill, FProgressFill;
    std::string FValueFormat = "%.0f%%";
};

}  // namespace vz::smooth
