/*
 * Paints a button in layers: body, highlight, focus ring, picture, caption. The caption is
 * measured before the picture is drawn, because its position P and its size tw and th place the
 * picture beside, above or below it. Draw keeps none of its measurements, so each call works from
 * the current font, layout and spacing.
 */
#include "controls/smooth/dialog_button.h"

#include <cmath>
#include <memory>

namespace vz::smooth {

namespace {
constexpr int kRounding = 4;
constexpr uint8_t kGlassTop = 125, kGlassBottom = 30;
constexpr TColor kWhite = 0xFFFFFF;

std::u16string utf16(const std::string& s) {
    QString q = QString::fromStdString(s);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}
}  // namespace

// The alternate fill mode makes the area inside both outlines count as outside, which leaves the
// frame. A 100 by 30 rectangle with inset 3 has an inner outline of 94 by 24. The caller owns the
// returned path.
TGPGraphicsPath* CreateRoundRectRingPath(const IntRect& r, int rounding, TFillRoundingType type,
                                         int inset) {
    auto* path = new TGPGraphicsPath(gp::FillModeAlternate);
    const float x = float(r.left), y = float(r.top), w = float(r.width()), h = float(r.height());
    AddRoundRectToPath(path, x, y, w, h, float(rounding), float(2 * rounding), type);
    path->CloseFigure();
    AddRoundRectToPath(path, x + inset, y + inset, w - 2 * inset, h - 2 * inset, float(rounding),
                       float(2 * rounding), type);
    path->CloseFigure();
    return path;
}

// Copies the three settings and then notifies once; OnChange itself is not copied, so each button
// keeps its own listener.
void TGDIPDialogButton::Assign(const TGDIPDialogButton* s) {
    if (!s || s == this) return;
    FFont = s->FFont;
    FLayout = s->FLayout;
    FSpacing = s->FSpacing;
    Changed();
}

void TGDIPDialogButton::Draw(TGPGraphics* g, const std::string& caption, int X, int Y, int W, int H,
                             TColor color, TColor focusColor, int focusWidth, uint8_t focusOpacity,
                             uint8_t opacity, bool focused, bool down, TVzGDIPPicture* picture,
                             bool wordWrap) {
    if (!g) return;
    const gp::ARGB body = MakeAlphaColor(opacity, color);
    {
        std::unique_ptr<TGPGraphicsPath> path(
            CreateRoundRectPath({float(X), float(Y), float(W), float(H)}, kRounding, rtBoth));
        // Both gradient colours are the same, so the body is one flat colour at the given opacity.
        TGPLinearGradientBrush b({float(X - 1), float(Y - 1), float(W + 2), float(H + 2)}, body,
                                 body, gp::LinearGradientModeVertical);
        g->FillPath(&b, path.get());
    }
    {
        const gp::RectF top{float(X), float(Y), float(W), float(H) / 2};
        std::unique_ptr<TGPGraphicsPath> path(CreateRoundRectPath(top, kRounding, rtTop));
        // The gradient rectangle reaches one pixel past the shape on each side, because a GDI+
        // gradient repeats at its bounds and could show the opposite end's colour along an edge.
        TGPLinearGradientBrush b({top.x - 1, top.y - 1, top.width + 2, top.height + 2},
                                 MakeAlphaColor(kGlassTop, kWhite),
                                 MakeAlphaColor(kGlassBottom, kWhite),
                                 gp::LinearGradientModeVertical);
        g->FillPath(&b, path.get());
    }
    if (focused && focusWidth > 0) {
        std::unique_ptr<TGPGraphicsPath> ring(
            CreateRoundRectRingPath({X, Y, X + W, Y + H}, kRounding, rtBoth, focusWidth));
        TGPSolidBrush b(MakeAlphaColor(focusOpacity, focusColor));
        g->FillPath(&b, ring.get());
    }
    const bool hasPicture = picture && !picture->isEmpty();
    int pw = 0, ph = 0;
    if (hasPicture) {
        // A width of 0 is taken to mean that the picture has not been measured yet.
        if (picture->width() == 0) picture->measure();
        pw = picture->width();
        ph = picture->height();
    }
    gp::PointF P{0, 0};
    float tw = 0, th = 0;
    gp::RectF TR{float(X), float(Y), float(W), float(H)};
    std::unique_ptr<TGPFont> font;
    std::unique_ptr<TGPStringFormat> format;
    if (!caption.empty()) {
        if (down) TR = {float(X + 1), float(Y + 1), float(W), float(H)};
        if (hasPicture) {
            // Reserves room for the picture, so that caption and picture are centred as a group.
            // With X 0, W 100, a picture 16 wide, spacing 3 and text 40 wide, TR.width is 81 and
            // P.x 20.5; the left layout then moves the text to 39.5 and the picture lands at 20.
            if (FLayout == blPictureLeft || FLayout == blPictureRight) TR.width -= pw + FSpacing;
            if (FLayout == blPictureBottom || FLayout == blPictureTop) TR.height -= ph + FSpacing;
        }
        TGPFontFamily family(QString::fromStdString(FFont.name));
        int style = (FFont.bold ? 1 : 0) | (FFont.italic ? 2 : 0) | (FFont.underline ? 4 : 0);
        font = std::make_unique<TGPFont>(&family, float(FFont.size), style, gp::UnitPoint);
        format = std::make_unique<TGPStringFormat>(0, 0);
        // Set before measuring, so that the text is measured and drawn under the same hint; it
        // stays set on g afterwards.
        g->SetTextRenderingHint(5);
        gp::RectF box;
        g->MeasureString(utf16(caption), font.get(), TR, format.get(), box);
        tw = box.width;
        th = box.height;
        P = {TR.x + (TR.width - tw) / 2, TR.y + (TR.height - th) / 2};
        if (hasPicture) {
            switch (FLayout) {
            case blPictureLeft:
                if (FSpacing > P.x) P.x = float(FSpacing);
                P.x += pw + FSpacing;
                break;
            case blPictureRight:
                if (FSpacing > P.x) {
                    P.x = float(FSpacing);
                    tw = float(W - pw - 2 * FSpacing);
                }
                break;
            case blPictureTop: P.y += ph + FSpacing; break;
            // The bottom layout needs no shift: its room was taken from the lower end of TR, so
            // the text already sits above it.
            default: break;
            }
        }
        // Uses box.width because tw may have been replaced above by a width that serves only to
        // place the picture.
        TR = {P.x, P.y, box.width, th};
    }
    if (hasPicture) {
        // Centred position, moved by 2 when pressed. A layout that follows the caption replaces
        // one coordinate below, and that one moves with the text instead.
        const int cx = (W - pw) / 2 + (down ? 2 : 0), cy = (H - ph) / 2 + (down ? 2 : 0);
        int px = X + cx, py = Y + cy;
        if (!caption.empty()) {
            switch (FLayout) {
            case blPictureLeft: px = roundEven(P.x - pw - FSpacing); break;
            case blPictureRight: px = roundEven(P.x + tw + FSpacing); break;
            case blPictureBottom: py = roundEven(P.y + th + FSpacing); break;
            case blPictureTop: py = roundEven(P.y - ph - FSpacing); break;
            // The picture stays centred and the caption, drawn later, lies over it.
            case blNone: break;
            }
        }
        picture->drawGDIP(g, {px, py, px + pw, py + ph});
    }
    if (!caption.empty()) {
        format->SetHotkeyPrefix(gp::HotkeyPrefixShow);
        TGPSolidBrush b(ColorToGPColor(FFont.color));
        // Wrapping needs the rectangle TR; unwrapped text starts at the point P and has no width
        // limit.
        if (wordWrap)
            g->DrawAnsiString(caption, font.get(), TR, format.get(), &b);
        else
            g->DrawString(utf16(caption), font.get(), P, format.get(), &b);
    }
}

}  // namespace vz::smooth
