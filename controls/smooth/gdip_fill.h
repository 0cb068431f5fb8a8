// TGDIPFill: how a rectangle of a smooth control is painted - a gradient,
// hatch or texture in one part or two stacked parts (the lower "mirror"
// half), a soft shadow along the right and bottom edges, a rounded outline
// with a border, a background picture and a picture on top. Every smooth
// control keeps one or more and paints them with Fill(); the screens set
// their colours in the layouts and hand fills in the club's colours to the
// progress bars and a panel at run time.
//
// Also the rounded-rectangle outlines the fill, the dialog button and the
// message dialog draw.
#pragma once
#include <cstdint>
#include <functional>

#include "controls/smooth/gdip_objects.h"
#include "controls/smooth/gdip_picture.h"
#include "controls/smooth/smooth_common.h"

namespace vz::smooth {

enum TVzGradientType {
    gtSolid,
    gtRadial,
    gtVertical,
    gtHorizontal,
    gtForwardDiagonal,
    gtBackwardDiagonal,
    gtAngle,
    gtHatch,
    gtPath,
    gtTexture,
    gtNone
};
enum TFillRoundingType { rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight };
enum TFillPicturePosition {
    ppTopLeft,
    ppTopCenter,
    ppTopRight,
    ppBottomLeft,
    ppBottomCenter,
    ppBottomRight,
    ppTiled,
    ppStretched,
    ppCenterLeft,
    ppCenterCenter,
    ppCenterRight,
    ppCustom
};
enum TFillPictureSize { psOriginal, psCustom };
enum TFillPictureMode { pmInsideFill, pmOutsideFill };
constexpr int HatchStyleHorizontal = 0;

// Appends the rounded outline of (x, y, w, h) with radius r and d = 2r to a
// path without closing the figure; a radius of 0 or less gives the plain
// rectangle.
void AddRoundRectToPath(TGPGraphicsPath* path, float x, float y, float w, float h, float r, float d,
                        TFillRoundingType type);
// A new closed path holding that outline; the caller frees it.
TGPGraphicsPath* CreateRoundRectPath(const gp::RectF& r, int rounding, TFillRoundingType type);
// Where a pw x ph picture goes in the rectangle b by a position (ppCustom:
// at (left, top)); nothing for ppTiled.
bool PlacePicture(const IntRect& b, int pw, int ph, TFillPicturePosition pos, int left, int top,
                  IntRect& out);

class TGDIPFill {
public:
    TGDIPFill();
    ~TGDIPFill();
    TGDIPFill(const TGDIPFill&) = delete;
    TGDIPFill& operator=(const TGDIPFill&) = delete;

    VZ_PROPERTY(TColor, Color, clSilver)
    VZ_PROPERTY(TColor, ColorTo, clGray)
    VZ_PROPERTY(TColor, ColorMirror, clNone)
    VZ_PROPERTY(TColor, ColorMirrorTo, clNone)
    VZ_PROPERTY(TVzGradientType, GradientType, gtVertical)
    VZ_PROPERTY(TVzGradientType, GradientMirrorType, gtSolid)
    VZ_PROPERTY(int, HatchStyle, HatchStyleHorizontal)
    VZ_PROPERTY(int, HatchStyleMirror, HatchStyleHorizontal)
    VZ_PROPERTY(TFillPictureMode, BackGroundPictureMode, pmOutsideFill)
    VZ_PROPERTY(TFillPicturePosition, BackGroundPicturePosition, ppTopLeft)
    VZ_PROPERTY(int, BackGroundPictureLeft, 0)
    VZ_PROPERTY(int, BackGroundPictureTop, 0)
    VZ_PROPERTY(TFillPicturePosition, PicturePosition, ppTopLeft)
    VZ_PROPERTY(int, PictureLeft, 0)
    VZ_PROPERTY(int, PictureTop, 0)
    VZ_PROPERTY(TFillPictureSize, PictureSize, psOriginal)
    VZ_PROPERTY(int, PictureWidth, 50)
    VZ_PROPERTY(int, PictureHeight, 50)
    VZ_PROPERTY(uint8_t, Opacity, 255)
    VZ_PROPERTY(uint8_t, OpacityTo, 255)
    VZ_PROPERTY(uint8_t, OpacityMirror, 255)
    VZ_PROPERTY(uint8_t, OpacityMirrorTo, 255)
    VZ_PROPERTY(TColor, BorderColor, clNone)
    VZ_PROPERTY(uint8_t, BorderOpacity, 255)
    VZ_PROPERTY(int, BorderWidth, 1)
    VZ_PROPERTY(int, Rounding, 0)
    VZ_PROPERTY(TFillRoundingType, RoundingType, rtBoth)
    VZ_PROPERTY(TColor, ShadowColor, clGray)
    VZ_PROPERTY(int, ShadowOffset, 0)
    VZ_PROPERTY(int, Angle, 0)

public:
    TVzGDIPPicture& BackGroundPicture() { return FBackGroundPicture; }
    TVzGDIPPicture& Picture() { return FPicture; }
    // Copies the picture in (nothing when it is the fill's own).
    void setBackGroundPicture(const TVzGDIPPicture& p);
    void setPicture(const TVzGDIPPicture& p);

    // Copies every property of another fill (pictures by content), then
    // notifies once; nothing for a missing source or the fill itself.
    void Assign(const TGDIPFill* source);

    // Paints into rect; each byte argument overrides its property except
    // 255, which stands for the property itself. drawRect gets the rectangle
    // painted, rect less the shadow.
    void Fill(TGPGraphics* g, const gp::RectF& rect, uint8_t borderOpacity = 255,
              uint8_t opacity = 255, uint8_t opacityTo = 255, uint8_t opacityMirror = 255,
              uint8_t opacityMirrorTo = 255, gp::RectF* drawRect = nullptr);

    // Fired after every change.
    std::function<void()> OnChange;
    // Everyone watching the fill go away.
    ChangeSignal Destroyed;

    void Changed();

private:
    struct PartColours;
    void paintPart(TGPGraphics* g, const gp::RectF& p, bool mirror, const PartColours& c);
    void paintRadial(TGPGraphics* g, const gp::RectF& p, TColor c, TColor ct, uint8_t a, uint8_t at,
                     TFillRoundingType type, bool upper);
    void placeBackground(TGPGraphics* g, const IntRect& b);

    TVzGDIPPicture FBackGroundPicture, FPicture;
    int updating_ = 0;
};

}  // namespace vz::smooth
