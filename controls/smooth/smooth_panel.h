// TVzSmoothPanel: a container painted through GDI+ - a fill background, a
// caption drawn with a gradient, hatch or texture brush and a line under it,
// and a block of markup (tables, line-ups, reports) placed at one of nine
// positions or at a custom one. Anchors in the markup show the hand cursor
// and fire OnAnchorClick; a handler opens a target through the desktop only
// when markup::linkMayOpen allows it.
//
// The fill: the panel holds one fill and frees it when the panel goes. A
// fill handed to it through setFill becomes the one it holds, as it is (not
// copied); the fill it held before is neither copied nor freed: it comes back
// to the caller, whose it is from then on. The panel repaints on the changes
// of the fill it made itself only; after changing a fill it was handed, the
// screen hands it back (or repaints the panel). With no fill the panel paints
// nothing of its own. Markup taller than the panel is measured but not
// drawn; its anchors still answer where the markup would stand.
#pragma once
#include <memory>
#include <string>

#include "controls/markup/markup_render.h"
#include "controls/smooth/gdip_fill.h"
#include "controls/smooth/picture_container.h"
#include "platform/controls.h"
#include "platform/notice.h"

namespace vz::smooth {

class TGDIPPictureContainer;

enum TVzSmoothPanelLocation {
    plTopLeft,
    plTopCenter,
    plTopRight,
    plCenterLeft,
    plCenterCenter,
    plCenterRight,
    plBottomLeft,
    plBottomCenter,
    plBottomRight,
    plCustom
};

// Where a w x h block goes in (X, Y, W, H) by a location (not plCustom).
void PlaceBlock(TVzSmoothPanelLocation loc, double X, double Y, double W, double H, double w,
                double h, int& x, int& y);

class TVzSmoothPanelCaption {
public:
    TVzSmoothPanelCaption();
    VZ_PROPERTY(std::string, Text, "")
    VZ_PROPERTY(TFont, Font, (TFont{"Tahoma", 12}))
    VZ_PROPERTY(TVzSmoothPanelLocation, Location, plTopLeft)
    VZ_PROPERTY(int, Left, 0)
    VZ_PROPERTY(int, Top, 0)
    VZ_PROPERTY(TColor, ColorStart, clWhite)
    VZ_PROPERTY(TColor, ColorEnd, 0xC0C0C0)
    VZ_PROPERTY(uint8_t, OpacityStart, 255)
    VZ_PROPERTY(uint8_t, OpacityEnd, 255)
    VZ_PROPERTY(TVzGradientType, GradientType, gtVertical)
    VZ_PROPERTY(int, HatchStyle, HatchStyleHorizontal)
    VZ_PROPERTY(bool, Line, true)
    VZ_PROPERTY(TColor, LineColor, 0xB0721C)
    VZ_PROPERTY(std::string, HTMLText, "")
    VZ_PROPERTY(TFont, HTMLFont, TFont{})
    VZ_PROPERTY(TVzSmoothPanelLocation, HTMLLocation, plCenterCenter)
    VZ_PROPERTY(int, HTMLLeft, 0)
    VZ_PROPERTY(int, HTMLTop, 0)
    VZ_PROPERTY(TColor, HTMLURLColor, clBlue)
    VZ_PROPERTY(TColor, HTMLShadowColor, 0x808080)
    VZ_PROPERTY(int, HTMLShadowOffset, 5)

public:
    // The screens' name for writing the markup.
    void SetHTMLText(const std::string& t) { setHTMLText(t); }
    TVzGDIPPicture& Picture() { return FPicture; }
    // Copies everything but LineColor.
    void Assign(const TVzSmoothPanelCaption& s);
    std::function<void()> OnChange;
    void Changed() {
        if (OnChange) OnChange();
    }

private:
    TVzGDIPPicture FPicture;
};

class TVzSmoothPanel;
// A click on an anchor (the panel, the anchor's target); the panel painted
// (the panel, its canvas, its client rectangle).
using TVzSmoothPanelAnchorClickEvent =
    std::function<void(TVzSmoothPanel*, const std::string& anchor)>;
using TVzSmoothPanelDrawEvent = std::function<void(TVzSmoothPanel*, QPainter&, const QRect&)>;

class TVzSmoothPanel : public Control<QWidget> {
public:
    explicit TVzSmoothPanel(QWidget* parent = nullptr);
    ~TVzSmoothPanel() override;

    // The fill painted as background; nullptr when there is none.
    TGDIPFill* Fill() const { return fill_; }
    // Takes the given fill (nullptr: none) as the one the panel holds and
    // gives back the one it held, now the caller's; handing back the fill it
    // holds changes nothing and gives back nothing.
    [[nodiscard]] std::unique_ptr<TGDIPFill> setFill(TGDIPFill* f);
    // The cursor shown over the panel where no anchor is (screen cursor
    // numbers); over an anchor the hand.
    int Cursor() const { return cursor_; }
    void setCursorNumber(int n);
    TVzSmoothPanelCaption& Caption() { return caption_; }
    void setCaption(const TVzSmoothPanelCaption& c) {
        if (&c != &caption_) caption_.Assign(c);
    }
    // Forgotten when the container or the list goes.
    Followed<TGDIPPictureContainer> PictureContainer;
    Followed<const ImageList> Images;
    TVzSmoothPanelAnchorClickEvent OnAnchorClick;
    TVzSmoothPanelDrawEvent OnDraw;
    std::string Version() const { return "1.0.6.0"; }
    // Copies the caption and the fill values of another panel.
    void Assign(const TVzSmoothPanel& source);
    void ApplyStylePreset(int n);

    // Draws fill, caption and markup on a surface the panel's size.
    void DrawPanel(TGPGraphics* g);
    // Where the markup was last placed: where it is drawn when it fits the
    // panel, and where its anchors answer hit tests.
    IntRect markupRect() const { return markupRect_; }
    // The anchor under a point of the panel, empty when none.
    std::string anchorAt(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    markup::Params markupParams(const markup::Rect& r) const;
    TGDIPFill* fill_ = nullptr;
    TGDIPFill* made_ = nullptr;  // the fill the panel made, while it holds it
    TVzSmoothPanelCaption caption_;
    IntRect markupRect_;
    bool overAnchor_ = false;
    int cursor_ = 0;
};

}  // namespace vz::smooth
