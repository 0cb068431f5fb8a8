// TProgressCyl: a progress bar drawn pixel by pixel so that the filled and the
// empty part both look like a lit cylinder, with the percentage (or a text
// for completion) centred on it with a shadow or inverted, bevels and a
// border. Two TPCColorStyle objects hold the lighting of the filled part and
// of the empty part; 36 presets set a whole look at once.
//
// The bar's look is a plain value (CylLook) and DrawProgressCyl draws it into
// a picture, so the gallery and the tests draw any state without a window.
#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

#include "controls/widgets/widget_types.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vz {

enum TProgressOrientation { pbHorizontal, pbVertical };
enum TFontEffect { feNone, feInvert, feShadowTopLeft, feShadowBottomRight };
enum TFontOrientation { foLeftToRight, foTopToBottom, foBottomToTop };
enum TCylinderEffect { ceFlat, ceUltraLow, ceLow, ceMedium, ceHigh, ceMaximum };
enum TProEffect {
    demoSystem,
    demoMetal,
    demoSunken,
    peCustom,
    peGlassRed,
    peGlassOrange,
    peGlassYellow,
    peGlassGreen,
    peGlassCyan,
    peGlassBlue,
    peGlassViolet,
    peGlassPurple,
    peSystem1,
    peSystem2,
    peSystem3,
    peSystem4,
    peSystem5,
    peSystem6,
    peSystem7,
    peSystem8,
    peUpLoad1,
    peUpLoad2,
    peMetalRed,
    peMetalOrange,
    peMetalYellow,
    peMetalCyan,
    peMetalGreen,
    peMetalLightBlue,
    peMetalBlue,
    peMetalViolet,
    peMetalDarkGray,
    peMetalGold,
    peStdRed,
    peStdYellow,
    peStdGreen,
    peStdBlue
};

// The lighting of one part of the cylinder.
struct CylStyleValues {
    int IntensityRGB = 255;
    float Intensity = 4.0f;
    float IntensityFactor = -1.0f;
    int RangeRGB = 255;
    int ColorRGB = 255;
    float ColorFactor = -1.0f;
    float LightAngle = -3.0f;
    bool operator==(const CylStyleValues&) const = default;
};

// Per channel ((c x IntensityFactor + IntensityRGB) / Intensity + c) / RangeRGB.
struct CylCoefficients {
    float r = 0, g = 0, b = 0;
};
CylCoefficients cylCoefficients(TColor color, const CylStyleValues& s);

class TProgressCyl;

class TPCColorStyle {
public:
    explicit TPCColorStyle(TProgressCyl* owner) : owner_(owner) {}
    const CylStyleValues& values() const { return v_; }
    void setIntensityRGB(int v);
    void setIntensity(float v);  // 0 is refused
    void setIntensityFactor(float v);
    void setRangeRGB(int v);  // 0 is refused
    void setColorRGB(int v);
    void setColorFactor(float v);
    void setLightAngle(float v);  // 0 is refused
    // Copies the seven values one by one through the setters.
    void Assign(const CylStyleValues& v);

private:
    template <class T>
    void store(T& field, T v);
    TProgressCyl* owner_;
    CylStyleValues v_;
};

// Everything one picture of the bar needs.
struct CylLook {
    int width = 150, height = 22;
    TProgressOrientation orientation = pbHorizontal;
    int borderWidth = 2, bevelWidth = 1;
    TBevelCut bevelInner = bvRaised, bevelOuter = bvLowered;
    TColor color = clBtnFace, backBorderColor = clBlack, bevelColor = clBtnFace;
    CylCoefficients fore, foreLine, back;
    CylStyleValues foreStyle, backStyle;
    int strength = 255;
    int barEnd = 0;  // the fore line: a column (horizontal) or a row (vertical)
    bool showText = true;
    QString text;
    CanvasFont font;
    TFontEffect fontEffect = feShadowBottomRight;
    TColor fontShadowColor = clBtnFace;
    TFontOrientation fontOrientation = foLeftToRight;
};
// At a pixel ratio above 1 (a scaled screen) the picture has the screen's
// pixels: the cylinder, frame and bevels are drawn as at 1 and each pixel
// grows to a square block (lines stay sharp), and the text is written at the
// screen's resolution, so it reads as crisply as the labels around the bar.
QImage DrawProgressCyl(const CylLook& look, qreal pixelRatio = 1);

// The fore line's place for a position: the column of a horizontal bar (kept
// inside the bar area at the maximum) or the row of a vertical one.
int cylBarEnd(TProgressOrientation o, int width, int height, int inset, int span, int range);

class TProgressCyl : public Control<QWidget> {
public:
    explicit TProgressCyl(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void setMin(int v);
    int Max() const { return max_; }
    void setMax(int v);
    int Position() const { return position_; }
    void setPosition(int v);
    int Step = 1;
    bool StopAtMax = true;
    TProgressOrientation Orientation() const { return orientation_; }
    void setOrientation(TProgressOrientation o);
    bool ShowText() const { return showText_; }
    void setShowText(bool on);
    QString Text() const { return text_; }
    void setText(const QString& t);
    QString TextDone() const { return textDone_; }
    void setTextDone(const QString& t);
    CanvasFont Font() const { return font_; }
    void setFont(const CanvasFont& f);
    TFontEffect FontEffect() const { return fontEffect_; }
    void setFontEffect(TFontEffect e);
    TColor FontShadowColor() const { return fontShadowColor_; }
    void setFontShadowColor(TColor c);
    TFontOrientation FontOrientation() const { return fontOrientation_; }
    void setFontOrientation(TFontOrientation o);
    TColor ForeColor() const { return foreColor_; }
    void setForeColor(TColor c);
    TColor ForeLineColor() const { return foreLineColor_; }
    void setForeLineColor(TColor c);
    TColor BackColor() const { return backColor_; }
    void setBackColor(TColor c);
    TColor BackBorderColor() const { return backBorderColor_; }
    void setBackBorderColor(TColor c);
    TColor Color() const { return color_; }
    void setColor(TColor c);
    TColor BevelColor() const { return bevelColor_; }
    void setBevelColor(TColor c);
    TBevelCut BevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut b);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut b);
    int BevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    TCylinderEffect CylinderEffect() const { return cylinderEffect_; }
    void setCylinderEffect(TCylinderEffect e);
    TPCColorStyle& ForeStyle() { return foreStyle_; }
    void setForeStyle(const CylStyleValues& v) { foreStyle_.Assign(v); }
    TPCColorStyle& BackStyle() { return backStyle_; }
    void setBackStyle(const CylStyleValues& v) { backStyle_.Assign(v); }
    TProEffect ProEffect() const { return proEffect_; }
    void setProEffect(TProEffect e);
    std::function<void()> OnProgressDone;

    int percent() const { return percent_; }
    int barEnd() const { return barEnd_; }
    CylLook look() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    friend class TPCColorStyle;
    // An appearance value changed: the look is custom now (unless a preset is
    // being applied), and the bar repaints.
    void appearanceChanged();
    void stylesChanged();
    void applyPosition();
    bool leavesBarArea(int border, int bevel) const;

    int min_ = 0, max_ = 100, position_ = 0;
    TProgressOrientation orientation_ = pbHorizontal;
    bool showText_ = true;
    QString text_ = "%", textDone_ = "Done";
    CanvasFont font_;
    TFontEffect fontEffect_ = feShadowBottomRight;
    TColor fontShadowColor_ = clBtnFace;
    TFontOrientation fontOrientation_ = foLeftToRight;
    TColor foreColor_ = clWhite, foreLineColor_ = clHighlight, backColor_ = clBtnFace,
           backBorderColor_ = clBlack, color_ = clBtnFace, bevelColor_ = clBtnFace;
    TBevelCut bevelInner_ = bvRaised, bevelOuter_ = bvLowered;
    int bevelWidth_ = 1, borderWidth_ = 2;
    TCylinderEffect cylinderEffect_ = ceMaximum;
    TPCColorStyle foreStyle_{this}, backStyle_{this};
    TProEffect proEffect_ = demoSystem;
    bool presetting_ = true, created_ = false, hover_ = false;
    int percent_ = -1, barEnd_ = -1;
};

}  // namespace vz
