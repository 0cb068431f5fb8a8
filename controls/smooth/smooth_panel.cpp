/*
 * Draws a panel widget in layers: the fill, a caption text with an optional line, then markup text
 * whose anchors can be clicked. Style changes in the caption or in the panel's own fill reach
 * update(), and the next paintEvent runs DrawPanel. DrawPanel also stores the markup's rectangle
 * in markupRect_, and anchorAt hit-tests against that rectangle, so mouse handling works from the
 * layout of the last drawing. Mouse moves record in overAnchor_ whether an anchor lies under the
 * pointer; a press and a cursor change both read that flag.
 */
#include "controls/smooth/smooth_panel.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/smooth/markup_gdip.h"
#include "platform/app.h"
#include "platform/handler.h"

namespace vz::smooth {

namespace {

constexpr int kPanelWidth = 256, kPanelHeight = 128;
constexpr int kMarkupLineSpacing = 2;
// Bottom edge of the rectangle given to the measuring pass, to leave the markup ample room before
// its real place is known.
constexpr int kMeasureHeight = 10000;

// Reads s as UTF-8. The result is copied out while q is alive, because utf16() points into q's own
// buffer; the size counts UTF-16 units, so a character outside the basic plane takes two.
std::u16string utf16(const std::string& s) {
    QString q = QString::fromStdString(s);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}

// One row of the preset table. The cap colours and line go to the caption, the others to the fill;
// mirrorVertical false leaves the fill's mirror gradient type as it was.
struct Preset {
    TColor capStart, capEnd, line, color, colorTo, mirror, mirrorTo, border;
    bool mirrorVertical;
};
constexpr TColor kFace = 0xFF00000F;  // clBtnFace
// The colour presets 0..12 (8 changes nothing but the gradient type).
constexpr Preset kPresets[] = {
    {0, 0, 0, 0xFDEADA, 0xE4AE88, clNone, clNone, 0xDFD2C5, false},
    {0, 0, 0, 0xF7F3F3, 0xE6D8D8, clNone, clNone, 0x927476, false},
    {0, 0, 0, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x6B7760, false},
    {0, 0, 0, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080, false},
    {0xB0721C, 0x9F661A, 0xB0721C, 0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7, 0xE3B28D, true},
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xCFC6C1, 0xC5BBB4, 0xC5BBB4, 0xECECE5, 0, true},
    {0, 0, 0, kFace, kFace, clNone, clNone, 0, false},
    {0, 0, 0, 0xFFFFFF, 0xD9E9EC, clNone, clNone, 0x828F92, false},
    {0, 0, 0, 0, 0, 0, 0, 0, false},
    {0xB0721C, 0x9F661A, 0xB0721C, 0xF6F1EE, 0xE7DCD5, 0xE7DCD5, 0xF4F4EE, 0x74706F, true},
    {0, 0, 0xFDDE99, 0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDDE99, false},
    {0, 0, 0xCEA27D, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D, false},
    {0, 0, 0, kFace, kFace, clNone, clNone, 0, false},
};

}  // namespace

// Places a w by h block in an area W by H whose first free point is X, Y. The location's number is
// split into column and row, so the enum must keep its row-by-row order, and plCustom must be
// handled by the caller. With W 256, w 100 and X 0, the right column gives 156 and the centre 78.
// A block that is too wide is held at X in the right column, but y has no such limit: H 20 and h
// 30 give -10 in the bottom row.
void PlaceBlock(TVzSmoothPanelLocation loc, double X, double Y, double W, double H, double w,
                double h, int& x, int& y) {
    const int col = loc % 3, row = loc / 3;
    const int right = int(std::nearbyint(std::max(W - w, X)));
    x = col == 0 ? int(std::nearbyint(X)) : col == 1 ? right / 2 : right;
    const int down = int(std::nearbyint(H - h));
    y = row == 0 ? int(std::nearbyint(Y)) : row == 1 ? down / 2 : down;
}

// ---- caption -----------------------------------------------------------------------------

TVzSmoothPanelCaption::TVzSmoothPanelCaption() {
    // The handler holds this, so the caption must stay at its address for as long as its picture
    // can change.
    FPicture.OnChange = [this] { Changed(); };
}

// Copies the look but not the source's OnChange. The own handler is taken out while the setters
// run and put back before the single Changed(), so the owner hears of one change and not one for
// each property. Assigning a caption to itself reports nothing.
void TVzSmoothPanelCaption::Assign(const TVzSmoothPanelCaption& s) {
    if (&s == this) return;
    auto keep = OnChange;
    OnChange = nullptr;
    setText(s.FText);
    setLocation(s.FLocation);
    setLeft(s.FLeft);
    setTop(s.FTop);
    setColorStart(s.FColorStart);
    setColorEnd(s.FColorEnd);
    setGradientType(s.FGradientType);
    setHatchStyle(s.FHatchStyle);
    setOpacityStart(s.FOpacityStart);
    setOpacityEnd(s.FOpacityEnd);
    FPicture.assign(&s.FPicture);
    setHTMLText(s.FHTMLText);
    setHTMLLocation(s.FHTMLLocation);
    setHTMLLeft(s.FHTMLLeft);
    setHTMLTop(s.FHTMLTop);
    setHTMLURLColor(s.FHTMLURLColor);
    setHTMLShadowColor(s.FHTMLShadowColor);
    setHTMLShadowOffset(s.FHTMLShadowOffset);
    setHTMLFont(s.FHTMLFont);
    setFont(s.FFont);
    setLine(s.FLine);
    OnChange = keep;
    Changed();
}

// ---- panel ---------------------------------------------------------------------------------

TVzSmoothPanel::TVzSmoothPanel(QWidget* parent) : Control<QWidget>(parent) {
    // made_ remembers which fill the panel created itself, since only that one carries the panel's
    // repaint handler.
    fill_ = made_ = new TGDIPFill();
    fill_->OnChange = [this] { update(); };
    caption_.OnChange = [this] { update(); };
    cursor_ = screen::crDefault;
    resize(kPanelWidth, kPanelHeight);
}

TVzSmoothPanel::~TVzSmoothPanel() {
    // The handler refers to the panel, so it is removed before the fill goes. The panel deletes
    // whichever fill it holds at the end, including one passed to setFill.
    if (fill_ && fill_ == made_) fill_->OnChange = nullptr;
    delete fill_;
}

// Takes ownership of f and hands the former fill to the caller; dropping the result deletes that
// fill. Passing the current fill gives null and changes nothing. A null f is allowed, and the
// panel then draws without a background. The OnChange of f is left as the caller set it.
std::unique_ptr<TGDIPFill> TVzSmoothPanel::setFill(TGDIPFill* f) {
    if (f == fill_) return nullptr;
    std::unique_ptr<TGDIPFill> old(fill_);
    // The fill the panel made no longer repaints it once it is the caller's.
    if (old && old.get() == made_) {
        old->OnChange = nullptr;
        made_ = nullptr;
    }
    fill_ = f;
    update();
    return old;
}

// Over an anchor the hand cursor stays; the new number is only stored and shows at the next mouse
// move off the anchor.
void TVzSmoothPanel::setCursorNumber(int n) {
    cursor_ = n;
    if (!overAnchor_) setCursor(screen::cursor(n));
}

void TVzSmoothPanel::Assign(const TVzSmoothPanel& s) {
    if (&s == this) return;
    caption_.Assign(s.caption_);
    // Copies the contents into the fill already held, so no ownership moves; when either panel has
    // no fill this step is skipped.
    if (s.fill_ && fill_) fill_->Assign(s.fill_);
    update();
}

void TVzSmoothPanel::ApplyStylePreset(int n) {
    if (!fill_) return;
    // Set before the number is checked, so a number outside 0 to 12 still gives a vertical
    // gradient. Without a fill, not even the caption colours change.
    fill_->setGradientType(gtVertical);
    if (n < 0 || n > 12 || n == 8) return;
    const Preset& p = kPresets[n];
    caption_.setColorStart(p.capStart);
    caption_.setColorEnd(p.capEnd);
    caption_.setLineColor(p.line);
    fill_->setColor(p.color);
    fill_->setColorTo(p.colorTo);
    fill_->setColorMirror(p.mirror);
    fill_->setColorMirrorTo(p.mirrorTo);
    fill_->setBorderColor(p.border);
    if (p.mirrorVertical) fill_->setGradientMirrorType(gtVertical);
}

// Shared by the measuring, drawing and hit-test passes, so that all three wrap and space the lines
// alike; only the rectangle and the mode flags differ.
markup::Params TVzSmoothPanel::markupParams(const markup::Rect& r) const {
    markup::Params p;
    p.rect = r;
    p.shadowOffset = caption_.HTMLShadowOffset();
    p.wordWrap = true;
    p.urlColor = caption_.HTMLURLColor();
    p.shadowColor = caption_.HTMLShadowColor();
    p.lineSpacing = kMarkupLineSpacing;
    return p;
}

void TVzSmoothPanel::DrawPanel(TGPGraphics* g) {
    const int W = width(), H = height();
    // Starts as the whole panel, which is what the caption and markup are laid out in when there
    // is no fill; otherwise Fill receives it to set the content area.
    gp::RectF content{0, 0, float(W), float(H)};
    int s = 0, b = 0;
    if (fill_) {
        const bool border = fill_->BorderColor() != clNone && fill_->BorderWidth() != 0;
        // With a border the rectangle is one pixel smaller each way, so the right and bottom edges
        // fall on the last visible column and row.
        const gp::RectF r{0, 0, float(border ? W - 1 : W), float(border ? H - 1 : H)};
        fill_->Fill(g, r, 255, 255, 255, 255, 255, &content);
        if (fill_->ShadowColor() != clNone) s = std::max(0, fill_->ShadowOffset());
        b = fill_->BorderWidth();
    }
    float X = content.x, Y = content.y, CW = content.width, CH = content.height;

    // The caption text.
    int th = 0;
    // From here X and CW may be narrowed for the fill's picture, and the markup further down is
    // placed with the narrowed values too.
    const TVzSmoothPanelCaption& c = caption_;
    if (!c.Text().empty()) {
        std::unique_ptr<TGPFont> font(CreateGPFont(g, c.Font()));
        g->SetTextRenderingHint(5);
        float reserve = 0;
        if (fill_ && !fill_->Picture().isEmpty()) {
            TVzGDIPPicture& pic = fill_->Picture();
            if (pic.width() == 0) pic.measure();
            const float pw =
                float(fill_->PictureSize() == psOriginal ? pic.width() : fill_->PictureWidth());
            const bool top = c.Location() == plTopLeft || c.Location() == plTopRight;
            const bool bottom = c.Location() == plBottomLeft || c.Location() == plBottomRight;
            const auto pp = fill_->PicturePosition();
            // Only a picture in the same corner as the caption takes room from it. With CW 256 and
            // a picture 32 wide, on the left the text starts 32 further right and is measured in
            // 224, through reserve; on the right CW itself becomes 224.
            if ((pp == ppTopLeft && top) || (pp == ppBottomLeft && bottom)) {
                X += pw;
                reserve = pw;
            } else if ((pp == ppTopRight && top) || (pp == ppBottomRight && bottom)) {
                CW -= pw;
            }
        }
        const std::u16string text = utf16(c.Text());
        gp::RectF box;
        TGPStringFormat format;
        g->MeasureString(text, font.get(), {X, Y, CW - reserve, CH}, &format, box);
        const int tw = roundEven(box.width);
        th = roundEven(box.height);
        int x = c.Left(), y = c.Top();
        if (c.Location() != plCustom) PlaceBlock(c.Location(), X, Y, CW, CH, tw, th, x, y);
        const gp::ARGB c1 = MakeAlphaColor(c.OpacityStart(), c.ColorStart());
        const gp::ARGB c2 =
            c.ColorEnd() == clNone ? c1 : MakeAlphaColor(c.OpacityEnd(), c.ColorEnd());
        const float fx = float(x), fy = float(y);
        std::unique_ptr<TGPBrush> brush;
        // Declared outside the switch so that the image still exists when the text is drawn with
        // the brush made from it.
        std::unique_ptr<TGPImage> texture;
        switch (c.GradientType()) {
        case gtSolid: brush = std::make_unique<TGPSolidBrush>(c1); break;
        case gtVertical:
            brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{fx, fy},
                                                             gp::PointF{fx, fy + th}, c1, c2);
            break;
        case gtHorizontal:
            brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{fx, fy},
                                                             gp::PointF{fx + tw, fy}, c1, c2);
            break;
        case gtForwardDiagonal:
            brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{fx, fy},
                                                             gp::PointF{fx + tw, fy + th}, c1, c2);
            break;
        case gtBackwardDiagonal:
            // Runs from the bottom left to the top right with the colours swapped, so the start
            // colour sits at the top right.
            brush = std::make_unique<TGPLinearGradientBrush>(gp::PointF{fx, fy + th},
                                                             gp::PointF{fx + tw, fy}, c2, c1);
            break;
        case gtHatch: brush = std::make_unique<TGPHatchBrush>(c.HatchStyle(), c1, c2); break;
        case gtTexture:
            // With no picture there is no brush and the text is not drawn, yet its height still
            // counts for the line and the markup.
            if (!caption_.Picture().isEmpty()) {
                texture = std::make_unique<TGPImage>(caption_.Picture().data());
                brush = std::make_unique<TGPTextureBrush>(texture.get(), gp::WrapModeTile);
            }
            break;
        default: break;
        }
        if (brush) {
            g->DrawAnsiString(c.Text(), font.get(),
                              {fx, fy, float(roundEven(CW - 2 - reserve)), float(H - s - 1)},
                              &format, brush.get());
        }
        if (c.Line() && c.LineColor() != clNone) {
            TGPPen pen(ColorToGPColor(c.LineColor()), 1);
            const bool bottom = c.Location() >= plBottomLeft && c.Location() <= plBottomRight;
            const int ly = bottom ? y - 2 : y + th;
            g->DrawLine(&pen, roundEven(X + 2), ly, roundEven(CW - 2), ly);
        }
    }

    // The markup.
    markupRect_ = {};
    if (c.HTMLText().empty()) return;
    const int o = th;
    const bool custom = c.HTMLLocation() == plCustom;
    // The measuring width must equal the drawing width or the lines would wrap differently. For
    // custom markup with W 256, shadow 5, border 1 and left 20, right is 249: it is measured from
    // 0 to 229 and drawn from 20 to 249, both 229 wide.
    const int right = W - s - 2 * b;
    markup::Params p =
        markupParams(custom ? markup::Rect{0, o, right - c.HTMLLeft(), kMeasureHeight}
                            : markup::Rect{c.HTMLLeft(), o, right, kMeasureHeight});
    p.measureOnly = true;
    markup::Result m;
    MarkupDrawGDIP(g, c.HTMLFont(), c.HTMLText(), p, Images, PictureContainer, m);
    // The markup is placed in the height left below the caption and then moved down by o. With CH
    // 128, o 20 and markup 30 high, the bottom row gives y 78 and a rectangle from 98 to 128.
    CH -= float(o);
    if (custom) {
        markupRect_ = {c.HTMLLeft(), c.HTMLTop(), right, c.HTMLTop() + m.measuredHeight};
    } else {
        int x = 0, y = 0;
        PlaceBlock(c.HTMLLocation(), X, Y, CW, CH, m.measuredWidth, m.measuredHeight, x, y);
        markupRect_ = {x, o + y, x + m.measuredWidth, o + y + m.measuredHeight};
    }
    // Markup taller than the panel is only measured; its rectangle is kept
    // for the hit tests all the same.
    if (m.measuredHeight >= H) return;
    p = markupParams({markupRect_.left, markupRect_.top, markupRect_.right, markupRect_.bottom});
    markup::Result d;
    MarkupDrawGDIP(g, c.HTMLFont(), c.HTMLText(), p, Images, PictureContainer, d);
}

// Gives the anchor at a point, or an empty string. The right and bottom edges are outside. The
// text is laid out again in the rectangle of the last DrawPanel, on a one-pixel image that serves
// only to supply a graphics object.
std::string TVzSmoothPanel::anchorAt(int x, int y) {
    const IntRect& r = markupRect_;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return {};
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    TGPGraphics g(&painter);
    markup::Params p =
        markupParams({markupRect_.left, markupRect_.top, markupRect_.right, markupRect_.bottom});
    p.hitTestOnly = true;
    p.hitX = x;
    p.hitY = y;
    markup::Result res;
    MarkupDrawGDIP(&g, caption_.HTMLFont(), caption_.HTMLText(), p, Images, PictureContainer, res);
    return res.hitAnchor;
}

void TVzSmoothPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A panel one pixel wide or high skips its own drawing and keeps the former markupRect_, but
    // OnDraw still gets the painter.
    if (width() > 1 && height() > 1) {
        TGPGraphics g(&painter);
        g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
        DrawPanel(&g);
    }
    callHandlerLater(OnDraw, this, painter, rect());
}

void TVzSmoothPanel::mouseMoveEvent(QMouseEvent* e) {
    Control<QWidget>::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    overAnchor_ = !anchorAt(p.x(), p.y()).empty();
    setCursor(screen::cursor(overAnchor_ ? screen::crHandPoint : cursor_));
}

void TVzSmoothPanel::mousePressEvent(QMouseEvent* e) {
    Control<QWidget>::mousePressEvent(e);
    // Relies on the flag set by the last mouse move, so a press without an earlier move onto an
    // anchor raises nothing. The button is not checked: any of them counts as a click.
    if (!overAnchor_) return;
    const QPoint p = e->position().toPoint();
    callHandler(OnAnchorClick, this, anchorAt(p.x(), p.y()));
}

}  // namespace vz::smooth
