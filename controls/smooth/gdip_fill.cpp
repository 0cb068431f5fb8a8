/*
 * Paints a rectangle in layers: shadow, one or two colour parts, background picture, border and a
 * picture on top. Fill resolves the opacities, takes the shadow off its working size and hands
 * each part to paintRadial for radial gradients or to paintPart for the rest; both get rounded
 * outlines from CreateRoundRectPath. Pictures are placed by PlacePicture on a rectangle rounded to
 * whole units. Later layers cover earlier ones, so the order of the steps in Fill is part of the
 * result. The two pictures report their changes through Changed, which Assign holds back with
 * updating_ until everything is copied.
 */
#include "controls/smooth/gdip_fill.h"

#include <cmath>
#include <memory>

namespace vz::smooth {

namespace {
// Even at its strongest the shadow lets the ground show through: 180 of 255 is about 71 percent.
constexpr uint8_t kShadowAlpha = 180;
constexpr float kShadowEdge = 0.1f;  // where the shadow reaches full strength
}  // namespace

// Walks the outline clockwise from the top left. Arc angles are degrees, clockwise from the
// positive x axis, so a sweep of 90 from 180 is the top left corner, from 270 the top right, from
// 0 the bottom right and from 90 the bottom left. GDI+ joins the end of one piece to the start of
// the next with a straight line, so the pieces need not touch. d must be 2r, because each arc is a
// quarter of a circle in a d by d box.
void AddRoundRectToPath(TGPGraphicsPath* p, float x, float y, float w, float h, float r, float d,
                        TFillRoundingType type) {
    if (!p) return;
    // Without a radius the arc boxes would have no size, so every rounded type falls back to four
    // straight lines.
    if (r <= 0 && type <= rtRight) type = rtNone;
    switch (type) {
    case rtNone:
        p->AddLine(x, y, x + w, y);
        p->AddLine(x + w, y, x + w, y + h);
        p->AddLine(x + w, y + h, x, y + h);
        p->AddLine(x, y + h, x, y);
        break;
    case rtTop:
        p->AddArc(x, y, d, d, 180, 90);
        p->AddLine(x + r, y, x + w - r, y);
        p->AddArc(x + w - d, y, d, d, 270, 90);
        p->AddLine(x + w, y + r, x + w, y + h);
        p->AddLine(x + w, y + h, x, y + h);
        p->AddLine(x, y + h, x, y + r);
        break;
    case rtBottom:
        p->AddLine(x, y, x + w, y);
        p->AddLine(x + w, y, x + w, y + h - r);
        p->AddArc(x + w - d, y + h - d, d, d, 0, 90);
        p->AddLine(x + w - r, y + h, x + r, y + h);
        p->AddArc(x, y + h - d, d, d, 90, 90);
        p->AddLine(x, y + h - r, x, y);
        break;
    case rtBoth:
        p->AddArc(x, y, d, d, 180, 90);
        p->AddLine(x + r, y, x + w - r, y);
        p->AddArc(x + w - d, y, d, d, 270, 90);
        p->AddLine(x + w, y + r, x + w, y + h - r);
        p->AddArc(x + w - d, y + h - d, d, d, 0, 90);
        p->AddLine(x + w - r, y + h, x + r, y + h);
        p->AddArc(x, y + h - d, d, d, 90, 90);
        p->AddLine(x, y + h - r, x, y + r);
        break;
    case rtLeft:
        p->AddArc(x, y, d, d, 180, 90);
        p->AddLine(x + r, y, x + w - r, y);
        // The top line stops r short of this edge; the automatic join covers the stretch from x +
        // w - r to x + w and leaves a square corner.
        p->AddLine(x + w, y, x + w, y + h);
        p->AddLine(x + w - r, y + h, x + r, y + h);
        p->AddArc(x, y + h - d, d, d, 90, 90);
        p->AddLine(x, y + h - r, x, y + r);
        break;
    case rtRight:
        p->AddLine(x, y, x + w - r, y);
        p->AddArc(x + w - d, y, d, d, 270, 90);
        p->AddLine(x + w, y + r, x + w, y + h - r);
        p->AddArc(x + w - d, y + h - d, d, d, 0, 90);
        p->AddLine(x + w, y + h, x, y + h);
        p->AddLine(x, y + h - r, x, y + r);
        break;
    }
}

TGPGraphicsPath* CreateRoundRectPath(const gp::RectF& r, int rounding, TFillRoundingType type) {
    auto* path = new TGPGraphicsPath(gp::FillModeAlternate);
    // Radius and diameter come from the same integer, so they always match: a rounding of 6 gives
    // arcs in 12 by 12 boxes.
    AddRoundRectToPath(path, r.x, r.y, r.width, r.height, float(rounding), float(2 * rounding),
                       type);
    // Closing joins the last point to the first, so a pen drawn along the path leaves no open
    // corner at the start.
    path->CloseFigure();
    return path;
}

bool PlacePicture(const IntRect& b, int pw, int ph, TFillPicturePosition pos, int left, int top,
                  IntRect& t) {
    // Integer division cuts toward zero: a picture 31 wide in a rectangle from 0 to 100 starts at
    // 69 / 2 = 34. A picture larger than b gets a negative offset and hangs over both sides.
    const int cx = b.left + (b.width() - pw) / 2, cy = b.top + (b.height() - ph) / 2;
    int x = 0, y = 0;
    switch (pos) {
    case ppTopLeft: x = b.left, y = b.top; break;
    case ppTopCenter: x = cx, y = b.top; break;
    case ppTopRight: x = b.right - pw, y = b.top; break;
    case ppBottomLeft: x = b.left, y = b.bottom - ph; break;
    case ppBottomCenter: x = cx, y = b.bottom - ph; break;
    case ppBottomRight: x = b.right - pw, y = b.bottom - ph; break;
    case ppCenterLeft: x = b.left, y = cy; break;
    case ppCenterCenter: x = cx, y = cy; break;
    case ppCenterRight: x = b.right - pw, y = cy; break;
    case ppStretched: t = b; return true;
    // Used as they stand, not relative to b: left and top are in the same coordinates as b itself.
    case ppCustom: x = left, y = top; break;
    // t stays untouched here, so a caller may use it only after a true result.
    case ppTiled: return false;
    }
    t = {x, y, x + pw, y + ph};
    return true;
}

// ---- TGDIPFill ---------------------------------------------------------------------

TGDIPFill::TGDIPFill() {
    // Both callbacks hold this, so the fill has to stay at one address; the deleted copy
    // operations see to that.
    FBackGroundPicture.OnChange = [this] { Changed(); };
    FPicture.OnChange = [this] { Changed(); };
}

// Fired from the destructor body, while the members of the fill still exist for whoever is
// listening.
TGDIPFill::~TGDIPFill() { Destroyed.fire(); }

void TGDIPFill::Changed() {
    if (updating_) return;
    if (OnChange) OnChange();
}

void TGDIPFill::setBackGroundPicture(const TVzGDIPPicture& p) {
    if (&p == &FBackGroundPicture) return;
    FBackGroundPicture.assign(&p);
}

void TGDIPFill::setPicture(const TVzGDIPPicture& p) {
    if (&p == &FPicture) return;
    FPicture.assign(&p);
}

void TGDIPFill::Assign(const TGDIPFill* s) {
    if (!s || s == this) return;
    // While the counter is above zero Changed returns at once, so copying a picture cannot notify
    // listeners with the fill half copied. The single call after the decrement reports the whole
    // change.
    ++updating_;
    setColor(s->Color());
    setColorTo(s->ColorTo());
    setColorMirror(s->ColorMirror());
    setColorMirrorTo(s->ColorMirrorTo());
    setGradientType(s->GradientType());
    setGradientMirrorType(s->GradientMirrorType());
    setHatchStyle(s->HatchStyle());
    setHatchStyleMirror(s->HatchStyleMirror());
    setBackGroundPictureMode(s->BackGroundPictureMode());
    // Reads the member directly because the BackGroundPicture() accessor is not const and s is.
    setBackGroundPicture(s->FBackGroundPicture);
    setBackGroundPicturePosition(s->BackGroundPicturePosition());
    setBackGroundPictureLeft(s->BackGroundPictureLeft());
    setBackGroundPictureTop(s->BackGroundPictureTop());
    setPicture(s->FPicture);
    setPicturePosition(s->PicturePosition());
    setPictureLeft(s->PictureLeft());
    setPictureTop(s->PictureTop());
    setPictureSize(s->PictureSize());
    setPictureWidth(s->PictureWidth());
    setPictureHeight(s->PictureHeight());
    setOpacity(s->Opacity());
    setOpacityTo(s->OpacityTo());
    setOpacityMirror(s->OpacityMirror());
    setOpacityMirrorTo(s->OpacityMirrorTo());
    setBorderColor(s->BorderColor());
    setBorderOpacity(s->BorderOpacity());
    setBorderWidth(s->BorderWidth());
    setRounding(s->Rounding());
    setRoundingType(s->RoundingType());
    setShadowColor(s->ShadowColor());
    setShadowOffset(s->ShadowOffset());
    setAngle(s->Angle());
    --updating_;
    Changed();
}

// The opacities after Fill has replaced each 255 by its property: start and end of the main part,
// then start and end of the mirror part.
struct TGDIPFill::PartColours {
    uint8_t o, ot, om, omt;
};

// Paints one part of any type but radial. The mirror flag picks which set of colours, opacities,
// gradient type and hatch style is used; the rectangle p is already the part's own.
void TGDIPFill::paintPart(TGPGraphics* g, const gp::RectF& p, bool mirror, const PartColours& pc) {
    TVzGradientType type = mirror ? FGradientMirrorType : FGradientType;
    const TColor c1 = mirror ? FColorMirror : FColor, c2 = mirror ? FColorMirrorTo : FColorTo;
    const uint8_t a1 = mirror ? pc.om : pc.o, a2 = mirror ? pc.omt : pc.ot;
    const int hatch = mirror ? FHatchStyleMirror : FHatchStyle;
    // The colours outrank the type: no start colour means nothing is painted, and no end colour
    // means a solid fill even where a hatch or texture was chosen.
    if (c1 == clNone)
        type = gtNone;
    else if (c2 == clNone)
        type = gtSolid;
    if (type == gtRadial || type == gtPath || type == gtNone) return;

    std::unique_ptr<TGPGraphicsPath> path;
    // Stays -1 when smoothing was not touched. GetSmoothingMode also starts from -1, so the
    // restore at the end only ever puts back a mode that was really read.
    int keepSmoothing = -1;
    if (FRounding != 0) {
        TFillRoundingType rt = FRoundingType;
        if (FColorMirror != clNone) {
            // Two halves: the upper one keeps the top corners, the mirror the
            // bottom ones (a hatch or texture painting the whole rectangle
            // counts as the upper half).
            static constexpr TFillRoundingType kUpper[] = {rtNone, rtTop,  rtNone,
                                                           rtTop,  rtLeft, rtRight};
            // Both tables are indexed by TFillRoundingType and must follow its order. For example,
            // rtBoth becomes rtTop for the upper half and rtBottom for the lower, leaving the seam
            // square.
            static constexpr TFillRoundingType kLower[] = {rtNone,   rtNone, rtBottom,
                                                           rtBottom, rtLeft, rtRight};
            rt = (mirror ? kLower : kUpper)[rt];
        }
        path.reset(CreateRoundRectPath(p, FRounding, rt));
        keepSmoothing = g->GetSmoothingMode();
        g->SetSmoothingMode(gp::SmoothingModeAntiAlias);
    }
    auto paint = [&](TGPBrush* b) {
        if (path)
            g->FillPath(b, path.get());
        else
            g->FillRectangleRect(b, p);
    };
    const gp::ARGB C1 = MakeAlphaColor(a1, c1);
    const gp::ARGB C2 = c2 == clNone ? C1 : MakeAlphaColor(a2, c2);
    // The gradient runs over a rectangle one unit larger on every side, because the line brushes
    // tile: with p from 10 to 30 it runs from 9 to 31, so the pattern does not start over on an
    // edge of p.
    const gp::RectF big{p.x - 1, p.y - 1, p.width + 2, p.height + 2};
    switch (type) {
    case gtSolid: {
        TGPSolidBrush b(C1);
        paint(&b);
        break;
    }
    case gtVertical:
    case gtHorizontal:
    case gtForwardDiagonal:
    case gtBackwardDiagonal: {
        // Indexed by type - gtVertical, so the order has to match the four consecutive enum values
        // from gtVertical to gtBackwardDiagonal.
        static constexpr gp::LinearGradientMode kModes[] = {
            gp::LinearGradientModeVertical, gp::LinearGradientModeHorizontal,
            gp::LinearGradientModeForwardDiagonal, gp::LinearGradientModeBackwardDiagonal};
        TGPLinearGradientBrush b(big, C1, C2, kModes[type - gtVertical]);
        b.SetGammaCorrection(true);
        paint(&b);
        if (mirror) {
            // A one-unit line of the start colour on top of the lower half.
            TGPSolidBrush line(C1);
            g->FillRectangle(&line, p.x, p.y, p.width, 1);
        }
        break;
    }
    case gtAngle: {
        std::unique_ptr<TGPLinearGradientBrush> b(
            TGPLinearGradientBrush::CreateWithAngle(big, C1, C2, float(FAngle), true));
        b->SetGammaCorrection(true);
        paint(b.get());
        break;
    }
    case gtHatch: {
        TGPHatchBrush b(hatch, C1, C2);
        paint(&b);
        break;
    }
    case gtTexture:
        // Only the tiled position is painted as a brush; placeBackground draws the others later,
        // since PlacePicture refuses ppTiled.
        if (FBackGroundPicturePosition == ppTiled && !FBackGroundPicture.isEmpty()) {
            if (path)
                FBackGroundPicture.fillPath(g, path.get());
            else
                FBackGroundPicture.fillRect(g, p);
        }
        break;
    default: break;
    }
    if (keepSmoothing >= 0) g->SetSmoothingMode(keepSmoothing);
}

// Lays a solid base in the rim colour, then a path gradient from an ellipse over it. The base is
// needed because the gradient paints nothing outside its ellipse, which would leave the corners
// bare. The upper form glows from the middle of the top edge with ct at the centre, the lower from
// the middle of the bottom edge with c there.
void TGDIPFill::paintRadial(TGPGraphics* g, const gp::RectF& p, TColor c, TColor ct, uint8_t a,
                            uint8_t at, TFillRoundingType type, bool upper) {
    std::unique_ptr<TGPGraphicsPath> outline(CreateRoundRectPath(p, FRounding, type));
    {
        TGPSolidBrush b(upper ? MakeAlphaColor(a, c) : MakeAlphaColor(at, ct));
        g->FillPath(&b, outline.get());
    }
    // The gradient is filled as a plain rectangle, so this clip is what keeps it inside the
    // rounded corners. It is reset at the end, or it would cut off whatever is painted next.
    TGPRegion clip(outline.get());
    g->SetClip(&clip, gp::CombineModeReplace);
    TGPGraphicsPath ellipse;
    // The ellipse is one and a half times as high as the part and sticks out by half a height. For
    // p from 0 to 40 it spans -20 to 40 in the upper form and 0 to 60 in the lower, with the
    // centre at 0 and 40.
    if (upper)
        ellipse.AddEllipse(p.x, p.y - p.height / 2, p.width, p.height + p.height / 2);
    else
        ellipse.AddEllipse(p.x, p.y, p.width, p.height + p.height / 2);
    TGPPathGradientBrush b(&ellipse);
    b.SetCenterPoint({p.x + p.width / 2, upper ? p.y : p.y + p.height});
    gp::ARGB centre = upper ? MakeAlphaColor(at, ct) : MakeAlphaColor(a, c);
    gp::ARGB around = upper ? MakeAlphaColor(a, c) : MakeAlphaColor(at, ct);
    b.SetCenterColor(centre);
    int one = 1;
    b.SetSurroundColors(&around, one);
    g->FillRectangleRect(&b, p);
    g->ResetClip();
}

void TGDIPFill::placeBackground(TGPGraphics* g, const IntRect& b) {
    if (FBackGroundPicture.isEmpty()) return;
    // A width of 0 is taken as not measured yet; PlacePicture needs the real size.
    if (FBackGroundPicture.width() == 0) FBackGroundPicture.measure();
    IntRect t;
    if (PlacePicture(b, FBackGroundPicture.width(), FBackGroundPicture.height(),
                     FBackGroundPicturePosition, FBackGroundPictureLeft, FBackGroundPictureTop, t))
        FBackGroundPicture.drawGDIP(g, t);
}

void TGDIPFill::Fill(TGPGraphics* g, const gp::RectF& rect, uint8_t bo, uint8_t o, uint8_t ot,
                     uint8_t om, uint8_t omt, gp::RectF* drawRect) {
    bo = bo == 255 ? FBorderOpacity : bo;
    PartColours pc{o == 255 ? FOpacity : o, ot == 255 ? FOpacityTo : ot,
                   om == 255 ? FOpacityMirror : om, omt == 255 ? FOpacityMirrorTo : omt};
    if (!g) return;
    // Working copy of the rectangle. The shadow shrinks w and h, and every later step uses the
    // reduced size.
    float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const bool border = FBorderWidth > 0 && FBorderColor != clNone;
    auto outlinePen = [&] {
        auto* pen = new TGPPen(MakeAlphaColor(bo, FBorderColor), float(FBorderWidth));
        pen->SetDashStyle(gp::DashStyleSolid);
        return pen;
    };
    if (h == 1 || w == 1) {
        // A rectangle one unit thin is only its border line.
        if (border) {
            std::unique_ptr<TGPPen> pen(outlinePen());
            g->DrawLineF(pen.get(), x, y, x + w, y + h);
        }
    } else {
        // The shadow fills the whole outline, and the parts painted over it are smaller by the
        // offset. With 100 by 50 and an offset of 4 they cover 96 by 46, so only a strip on the
        // right and bottom stays visible.
        if (FShadowOffset > 0 && FShadowColor != clNone) {
            std::unique_ptr<TGPGraphicsPath> path(
                CreateRoundRectPath({x, y, w, h}, FRounding, FRoundingType));
            TGPPathGradientBrush b(path.get());
            b.SetWrapMode(gp::WrapModeClamp);
            const gp::ARGB shadow = MakeAlphaColor(kShadowAlpha, FShadowColor);
            // Position 0 is the outline and 1 the centre, so the shadow fades in from transparent
            // at the rim.
            const gp::ARGB colours[] = {0x00000000, shadow, shadow};
            const float positions[] = {0.0f, kShadowEdge, 1.0f};
            b.SetInterpolationColors(colours, positions, 3);
            g->FillPath(&b, path.get());
            w -= float(FShadowOffset);
            h -= float(FShadowOffset);
        }
        const bool onePart =
            FGradientType == gtHatch || FGradientType == gtTexture || FColorMirror == clNone;
        if (onePart) {
            if (FGradientType == gtRadial) {
                if (FColor != clNone)
                    paintRadial(g, {x, y, w, h}, FColor, FColorTo == clNone ? FColor : FColorTo,
                                pc.o, pc.ot, FRoundingType, true);
            } else {
                paintPart(g, {x, y, w, h}, false, pc);
            }
        } else {
            // The halves overlap by two units so that no gap shows at the seam: for y = 0 and h =
            // 40 the upper covers 0 to 21 and the lower 19 to 40.
            const float m = h / 2;
            const gp::RectF upper{x, y, w, h - m + 1}, lower{x, y + m - 1, w, h - m + 1};
            if (FGradientType == gtRadial) {
                if (FColor != clNone)
                    paintRadial(g, upper, FColor, FColorTo == clNone ? FColor : FColorTo, pc.o,
                                pc.ot, rtTop, true);
            } else {
                paintPart(g, upper, false, pc);
            }
            if (FGradientMirrorType == gtRadial) {
                if (FColorMirror != clNone)
                    paintRadial(g, lower, FColorMirror,
                                FColorMirrorTo == clNone ? FColorMirror : FColorMirrorTo, pc.om,
                                pc.omt, rtBottom, false);
            } else {
                paintPart(g, lower, true, pc);
            }
        }
    }
    // Position and size are rounded separately, halves to even: x = 2.5 and w = 10.5 give left 2
    // and right 2 + 10 = 12.
    const int bl = roundEven(x), bt = roundEven(y);
    const IntRect b{bl, bt, bl + roundEven(w), bt + roundEven(h)};
    if (!(h == 1 || w == 1)) {
        // Inside mode clips the picture to the rounded outline and comes before the border, which
        // then covers its edge. Outside mode runs after the border and without this clip.
        if (FBackGroundPictureMode == pmInsideFill && FGradientType == gtTexture) {
            std::unique_ptr<TGPGraphicsPath> path(
                CreateRoundRectPath({x, y, w, h}, FRounding, FRoundingType));
            TGPRegion clip(path.get());
            g->SetClip(&clip, gp::CombineModeReplace);
            placeBackground(g, b);
            g->ResetClip();
        }
        if (border) {
            std::unique_ptr<TGPGraphicsPath> path(
                CreateRoundRectPath({x, y, w, h}, FRounding, FRoundingType));
            std::unique_ptr<TGPPen> pen(outlinePen());
            g->DrawPath(pen.get(), path.get());
        }
    }
    if (FBackGroundPictureMode == pmOutsideFill && FGradientType == gtTexture)
        placeBackground(g, b);
    if (!FPicture.isEmpty()) {
        if (FPicture.width() == 0) FPicture.measure();
        // A custom size replaces the picture's own, and PlacePicture then aligns by it.
        const int pw = FPictureSize == psCustom ? FPictureWidth : FPicture.width();
        const int ph = FPictureSize == psCustom ? FPictureHeight : FPicture.height();
        IntRect t;
        if (PlacePicture(b, pw, ph, FPicturePosition, FPictureLeft, FPictureTop, t))
            FPicture.drawGDIP(g, t);
    }
    if (drawRect) *drawRect = {x, y, w, h};
}

}  // namespace vz::smooth
