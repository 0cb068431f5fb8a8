// TGradient: a control that fills its area with a two-colour gradient in one
// of 25 layouts (the main screen's and the line-up screen's backgrounds are
// radial ones from a corner). A change of colours or layout builds a small
// pattern picture once, from a 256-entry colour ramp; painting stretches that
// picture over the control.
//
// The ramp and the pattern are plain functions of their inputs, so the tests
// and the gallery build them without a control.
#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/color.h"
#include "platform/controls.h"

namespace vz {

enum TGradientStyle {
    gsCustom,
    gsRadialC,
    gsRadialT,
    gsRadialB,
    gsRadialL,
    gsRadialR,
    gsRadialTL,
    gsRadialTR,
    gsRadialBL,
    gsRadialBR,
    gsLinearH,
    gsLinearV,
    gsReflectedH,
    gsReflectedV,
    gsDiagonalLF,
    gsDiagonalLB,
    gsDiagonalRF,
    gsDiagonalRB,
    gsArrowL,
    gsArrowR,
    gsArrowU,
    gsArrowD,
    gsDiamond,
    gsButterfly,
    gsRadialRect
};

// The colour ramp: 256 pixels (0x00RRGGBB), entry 0 the start colour.
using TGradientColors = std::array<QRgb, 256>;

// The ramp from the begin to the end colour (swapped by reverse), with one end
// moved toward the other by shift (-100..100) and the ramp folded by rotation
// (-100..100).
TGradientColors BuildGradientRamp(TColor begin, TColor end, bool reverse, int shift, int rotation);
// The pattern picture of a layout (not gsCustom), 32 bits per pixel.
QImage BuildGradientPattern(TGradientStyle style, const TGradientColors& ramp);

class TGradient : public Control<QWidget> {
public:
    explicit TGradient(QWidget* parent = nullptr);

    TColor ColorBegin() const { return colorBegin_; }
    void setColorBegin(TColor c);
    TColor ColorEnd() const { return colorEnd_; }
    void setColorEnd(TColor c);
    TGradientStyle Style() const { return style_; }
    void setStyle(TGradientStyle s);
    bool Reverse() const { return reverse_; }
    void setReverse(bool on);
    int Shift() const { return shift_; }
    void setShift(int v);
    int Rotation() const { return rotation_; }
    void setRotation(int v);
    // On: the colours are the desktop's active caption colour and its
    // gradient colour, read as RGB values, and read again when the desktop's
    // settings change; a colour set by hand switches it off.
    bool UseSysColors() const { return useSysColors_; }
    void setUseSysColors(bool on);
    TColor BorderColor() const { return borderColor_; }
    void setBorderColor(TColor c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    // Builds the pattern of gsCustom when set.
    std::function<void(TGradient&, const TGradientColors&, QImage& pattern)> OnCustom;

    // Changes between these two calls are collected into one rebuild.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    const QImage& pattern() const { return pattern_; }
    // How many times the pattern was built (tests).
    int builds() const { return builds_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

    // Builds the pattern again (collected while an update bracket is open).
    virtual void rebuild();
    // Takes the desktop's caption colours (UseSysColors).
    virtual void loadSysColors();

private:
    TColor colorBegin_ = clWhite, colorEnd_ = clBtnFace, borderColor_ = clActiveBorder;
    TGradientStyle style_ = gsRadialC;
    bool reverse_ = false, useSysColors_ = false;
    int shift_ = 0, rotation_ = 0, borderWidth_ = 0;
    QImage pattern_;
    int updateCount_ = 0, builds_ = 0;
    bool pending_ = false, building_ = false;
};

}  // namespace vz
