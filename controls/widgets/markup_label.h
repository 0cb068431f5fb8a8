// TMarkupLabel: a label that shows the game's markup (FONT, B, U, SHAD, P,
// BR, IND, IMG ...) drawn by the markup renderer's GDI back-end, with a plain
// or gradient background, bevels and a border, the shadow colour and offset of
// SHAD text, anchors with click, enter, exit and hint events, an optional
// hover style, vertical alignment and sizing to its text.
//
// The label keeps no layout between paints: every paint measures (when it
// must) and draws. Names from files or users enter its markup only through
// escapamarkup (shell/markup_text.h); the screens' core functions do that.
// An anchor opens through the desktop only when it is a web or mail address.
#pragma once
#include <QStringList>
#include <QWidget>
#include <functional>

#include "controls/markup/markup_render.h"
#include "controls/widgets/markup_pictures.h"
#include "controls/widgets/widget_types.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vz {

enum TAutoSizeType { asVertical, asHorizontal, asBoth };
enum TVAlignment { tvaTop, tvaCenter, tvaBottom };
enum TGradientType { gtFullHorizontal, gtFullVertical, gtBottomLine, gtCenterLine, gtTopLine };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using TLabelBorderStyle = TBorderStyle;  // bsNone, bsSingle (platform/controls.h)

// The markup without its tags: BR and HR become line breaks, Z blocks are
// left out, entities stay as written.
QString MarkupStrip(const QString& markup);

class TMarkupLabel : public Control<QWidget> {
public:
    explicit TMarkupLabel(QWidget* parent = nullptr);

    // The markup lines. Setting them glues the given lines without a
    // separator (line breaks come from BR tags only).
    const QStringList& HTMLText() const { return lines_; }
    void setHTMLText(const QStringList& lines);
    void setHTMLText(const QString& text) { setHTMLText(QStringList{text}); }
    // The lines as typed into the list: joined with one space.
    void setLines(const QStringList& lines);
    // The markup the label renders.
    virtual QString GetMarkupText() const { return lines_.join(' '); }

    bool AutoSizing() const { return autoSizing_; }
    void setAutoSizing(bool on);
    TAutoSizeType AutoSizeType() const { return autoSizeType_; }
    void setAutoSizeType(TAutoSizeType t);
    TAlign Align = alNone;
    TVAlignment VAlignment() const { return vAlignment_; }
    void setVAlignment(TVAlignment v);
    bool Ellipsis() const { return ellipsis_; }
    void setEllipsis(bool on);
    int LineSpacing() const { return lineSpacing_; }
    void setLineSpacing(int s);
    TColor URLColor() const { return urlColor_; }
    void setURLColor(TColor c);
    TColor ShadowColor() const { return shadowColor_; }
    void setShadowColor(TColor c);
    int ShadowOffset() const { return shadowOffset_; }
    void setShadowOffset(int o);
    bool Hover = false;
    TColor HoverColor = clNone;
    TColor HoverFontColor = clNone;
    // clNone (the default): the parent's colour.
    TColor Color() const { return color_; }
    void setColor(TColor c);
    TColor effectiveColor() const;
    TColor ColorTo() const { return colorTo_; }
    void setColorTo(TColor c);
    TGradientType GradientType() const { return gradientType_; }
    void setGradientType(TGradientType t);
    int LineWidth() const { return lineWidth_; }
    void setLineWidth(int w);
    TBevelCut BevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut b);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut b);
    int BevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    TLabelBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TLabelBorderStyle s);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    TColor BorderColor() const { return borderColor_; }
    void setBorderColor(TColor c);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    CanvasFont Font() const { return font_; }
    void setFont(const CanvasFont& f);
    // Both forgotten when they go; a change of the list repaints.
    const ImageList* Images() const { return images_; }
    void setImages(const ImageList* l);
    TPictureContainer* PictureContainer() const { return container_; }
    void setPictureContainer(TPictureContainer* c);
    bool AnchorHint = false;
    bool HintShowFull = false;
    bool HTMLHint = false;
    QString Hint;
    QString Version() const { return versionText(GetVersionNr()); }
    virtual uint32_t GetVersionNr() const { return 0x01080002; }

    std::function<void(TMarkupLabel&, const QString&anchor)> OnAnchorClick, OnAnchorEnter,
        OnAnchorExit;
    std::function<void(TMarkupLabel&, QString& anchor)> OnAnchorHint;

    int MeasuredWidth() const { return measuredWidth_; }
    int MeasuredHeight() const { return measuredHeight_; }
    int hoverAnchor() const { return hoverAnchor_; }
    const TMarkupPictureCache& pictureCache() const { return cache_; }
    // The anchor target at a point ("" when there is none).
    QString HitTestAnchor(int x, int y);
    // Draws the whole label onto a painter of its size (what paint does).
    void paintLabel(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    bool event(QEvent*) override;
    void changeEvent(QEvent*) override;
    virtual void MarkupChanged() { update(); }
    // Lays out, hit-tests or draws the markup in a rectangle (FocusLink -1,
    // word wrap unless Ellipsis, the label's pictures and line spacing) and
    // keeps its measured size.
    virtual bool DrawMarkup(Canvas& c, const QRect& r, bool hitTestOnly, QPoint hit, int hoverLink,
                            markup::Result& out);

private:
    // The label sized to its text, as a paint with AutoSizing leaves it.
    void applyAutoSize();
    QRect textRect(bool forHitTest) const;

    void repaintArea(const markup::Rect& r);

    QStringList lines_;
    bool autoSizing_ = false;
    TAutoSizeType autoSizeType_ = asVertical;
    TVAlignment vAlignment_ = tvaTop;
    bool ellipsis_ = false;
    int lineSpacing_ = 0;
    TColor urlColor_ = clBlue, shadowColor_ = clGray;
    int shadowOffset_ = 2;
    TColor color_ = clNone, colorTo_ = clNone;
    TGradientType gradientType_ = gtFullHorizontal;
    int lineWidth_ = 2;
    TBevelCut bevelInner_ = bvNone, bevelOuter_ = bvNone;
    int bevelWidth_ = 1;
    TLabelBorderStyle borderStyle_ = bsNone;
    int borderWidth_ = 0;
    TColor borderColor_ = clBlack;
    bool transparent_ = false;
    CanvasFont font_;
    Followed<const ImageList> images_{[this] { update(); }};
    Followed<TPictureContainer> container_;
    TMarkupPictureCache cache_;
    int hoverAnchor_ = -1, lastHoverAnchor_ = -1;
    QString lastAnchor_;
    markup::Rect hoverRect_{-1, -1, -1, -1};
    int measuredWidth_ = 0, measuredHeight_ = 0;
    bool handCursor_ = false;
};

}  // namespace vz
