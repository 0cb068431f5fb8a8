/*
 * Draws a caption, and under it an optional shadow caption, with the brush its gradient type asks
 * for. Each setter and picture change ends in the label's Changed, which schedules a repaint and
 * tells OnChange. The repaint runs paintEvent, DrawLabel and then drawCaption once per visible
 * text, so nothing is cached between paints.
 */
#include "controls/smooth/smooth_label.h"

#include <QPainter>
#include <memory>

namespace vz::smooth {

namespace {
constexpr int kLabelWidth = 280, kLabelHeight = 50;

// The characters are copied out because the pointer from utf16() is good only while q lives. The
// length counts UTF-16 units, so a character outside the basic plane counts as two.
std::u16string utf16(const std::string& s) {
    QString q = QString::fromStdString(s);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}
}  // namespace

TVzSmoothLabelCaption::TVzSmoothLabelCaption(TVzSmoothLabel* owner) : owner_(owner) {
    FPicture.OnChange = [this] { Changed(); };
}

void TVzSmoothLabelCaption::Changed() {
    if (owner_) owner_->Changed();
}

// The fields are written directly, past their setters, so that one Changed at the end stands for
// them all.
void TVzSmoothLabelCaption::Assign(const TVzSmoothLabelCaption& s) {
    if (&s == this) return;
    FLocation = s.FLocation;
    FLeft = s.FLeft;
    FTop = s.FTop;
    FColorStart = s.FColorStart;
    FColorEnd = s.FColorEnd;
    FGradientType = s.FGradientType;
    FHatchStyle = s.FHatchStyle;
    FOpacityStart = s.FOpacityStart;
    FOpacityEnd = s.FOpacityEnd;
    FPicture.assign(&s.FPicture);
    FText = s.FText;
    Changed();
}

TVzSmoothLabel::TVzSmoothLabel(QWidget* parent) : Control<QWidget>(parent) {
    fill_.OnChange = [this] { Changed(); };
    resize(kLabelWidth, kLabelHeight);
}

void TVzSmoothLabel::Changed() {
    update();
    if (OnChange) OnChange();
}

// The two caption Assigns each call Changed through their owner, so OnChange can run before the
// later fields are copied. The last Changed comes when everything is in place.
void TVzSmoothLabel::Assign(const TVzSmoothLabel& s) {
    if (&s == this) return;
    fill_.Assign(&s.fill_);
    caption_.Assign(s.caption_);
    shadow_.Assign(s.shadow_);
    FTransparent = s.FTransparent;
    FWordWrap = s.FWordWrap;
    FTextRendering = s.FTextRendering;
    FCaptionShadowVisible = s.FCaptionShadowVisible;
    FCaptionShadowOffsetTop = s.FCaptionShadowOffsetTop;
    FCaptionShadowOffsetLeft = s.FCaptionShadowOffsetLeft;
    Changed();
}

void TVzSmoothLabel::drawCaption(TGPGraphics* g, TVzSmoothLabelCaption& c, float dx, float dy,
                                 const gp::RectF& r) {
    std::unique_ptr<TGPFont> font(CreateGPFont(g, c.Font()));
    TGPStringFormat format(FWordWrap ? 0 : gp::StringFormatFlagsNoWrap, 0);
    gp::RectF box;
    g->MeasureString(utf16(c.Text()), font.get(), r, &format, box);
    const float tw = box.width, th = box.height;
    float left = 0, top = 0;
    if (caption_.Location() == plCustom) {
        left = float(caption_.Left());
        top = float(caption_.Top());
    } else {
        // The nine fixed places form a grid read row by row: location 5 gives column 2 and row 1,
        // the right edge at mid height. In an area 279 wide, a text 100 wide has dw 179 and starts
        // at 89.5 when centred.
        const int col = c.Location() % 3, row = c.Location() / 3;
        const float dw = r.width - tw, dh = r.height - th;
        left = col == 0 ? 0 : col == 1 ? dw / 2 : dw;
        top = row == 0 ? 0 : row == 1 ? dh / 2 : dh;
    }
    const float x = left + dx, y = top + dy;
    const gp::ARGB c1 = MakeAlphaColor(c.OpacityStart(), c.ColorStart());
    // Without an end colour both ends use c1, opacity included, and the gradient looks solid.
    const gp::ARGB c2 = c.ColorEnd() == clNone ? c1 : MakeAlphaColor(c.OpacityEnd(), c.ColorEnd());
    g->SetTextRenderingHint(FTextRendering == tAntiAlias ? 3 : 5);
    std::unique_ptr<TGPBrush> brush;
    std::unique_ptr<TGPImage> texture;
    switch (c.GradientType()) {
    case gtSolid: brush = std::make_unique<TGPSolidBrush>(c1); break;
    case gtVertical:
        brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{x, y}, gp::PointF{x, y + th},
                                                         c1, c2);
        break;
    case gtHorizontal:
        brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{x, y}, gp::PointF{x + tw, y},
                                                         c1, c2);
        break;
    case gtForwardDiagonal:
        brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{x, y},
                                                         gp::PointF{x + tw, y + th}, c1, c2);
        break;
    // The line runs from bottom left to top right with the colours swapped, so the start colour
    // sits at the top right.
    case gtBackwardDiagonal:
        brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{x, y + th},
                                                         gp::PointF{x + tw, y}, c2, c1);
        break;
    case gtHatch: brush = std::make_unique<TGPHatchBrush>(c.HatchStyle(), c1, c2); break;
    case gtTexture:
        if (!c.Picture().isEmpty()) {
            // The image is held outside the switch so that it still exists when the text is drawn
            // below.
            texture = std::make_unique<TGPImage>(c.Picture().data());
            brush = std::make_unique<TGPTextureBrush>(texture.get(), gp::WrapModeTile);
        }
        break;
    default: break;
    }
    if (!brush) return;  // radial, angle, path and none show no text
    g->DrawAnsiString(c.Text(), font.get(), {x, y, r.width - x, r.height - y}, &format,
                      brush.get());
}

void TVzSmoothLabel::DrawLabel(TGPGraphics* g) {
    // The drawing area is one pixel less than the widget each way, so a side below 2 would leave
    // nothing to draw on.
    if (width() < 2 || height() < 2) return;
    gp::RectF r{0, 0, float(width() - 1), float(height() - 1)};
    if (!FTransparent) fill_.Fill(g, r, 255, 255, 255, 255, 255, &r);
    // The shadow goes first so that the caption covers it where they overlap.
    if (!shadow_.Text().empty() && FCaptionShadowVisible)
        drawCaption(g, shadow_, float(FCaptionShadowOffsetLeft), float(FCaptionShadowOffsetTop), r);
    if (!caption_.Text().empty()) drawCaption(g, caption_, 0, 0, r);
}

void TVzSmoothLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TGPGraphics g(&painter);
    DrawLabel(&g);
}

}  // namespace vz::smooth
