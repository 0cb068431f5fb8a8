// TMarkupCheckBox and TMarkupRadioButton: a check box or radio indicator
// beside a caption in the game's markup, drawn by the markup renderer's GDI
// back-end, in six indicator styles (the classic frame-control box, the same
// flat, canvas lines, two sets of pictures, and the visual styles: the
// desktop's indicator while styles are in use, the classic box when they are
// not).
//
// Radio buttons are grouped per parent: checking one unchecks the others of
// the same parent and group index. Anchors in a caption open through the
// desktop only when they are web or mail addresses. Names from files or users
// enter a caption only through escapamarkup (shell/markup_text.h).
#pragma once
#include <QWidget>
#include <functional>

#include "controls/markup/markup_render.h"
#include "controls/widgets/markup_pictures.h"
#include "controls/widgets/widget_types.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/scaling.h"

namespace vz {

enum TButtonType { btClassic, btTavron, btFlat, btQuillet, btWinXP, btTheme };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using TLeftRight = TAlignment;  // taLeftJustify or taRightJustify (platform/controls.h)
enum TTextLayout { tlTop, tlCenter, tlBottom };

// The indicator pictures ("HTMBCHK01".."08", "HTMBRAD01".."08"): drawn by the
// program, magenta where transparent (white in "HTMBRAD07" and "08").
const Bitmap& indicatorBitmap(const QString& name);

// Everything one picture of a check box or radio button needs.
struct MarkupButtonLook {
    bool radio = false;
    int width = 98, height = 20;
    TButtonType type = btClassic;
    TLeftRight alignment = taLeftJustify;
    TTextLayout vertAlign = tlTop;
    TCheckBoxState state = cbUnchecked;
    bool down = false, hot = false, focused = false, enabled = true;
    // Visual styles in use: btWinXP draws the desktop's indicator, btTheme
    // becomes btWinXP (else btClassic).
    bool themed = false;
    QString caption;
    CanvasFont font;
    TColor urlColor = clBlue, shadowColor = clGray, checkColor = clBlack;
    int shadowOffset = 1;
    bool ellipsis = false;
    const ImageList* images = nullptr;
    smooth::MarkupPictureSource* pictures = nullptr;
    smooth::MarkupPictureSource* cache = nullptr;
};
// Where the caption starts.
QRect markupButtonTextRect(const MarkupButtonLook& l);
// Draws the indicator, the caption and the focus frame; returns the caption's
// measured size.
QSize DrawMarkupButton(Canvas& c, const MarkupButtonLook& l);

// What the check box and the radio button share: caption, look, anchors.
class TMarkupButtonBase : public Control<QWidget>, public DialogKeyTarget, public ScaledContent {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    TLeftRight Alignment() const { return alignment_; }
    void setAlignment(TLeftRight a);
    TButtonType ButtonType() const { return buttonType_; }
    void setButtonType(TButtonType t);
    TTextLayout ButtonVertAlign() const { return vertAlign_; }
    void setButtonVertAlign(TTextLayout l);
    TColor CheckColor() const { return checkColor_; }
    void setCheckColor(TColor c);
    bool Down = false;
    bool Ellipsis() const { return ellipsis_; }
    void setEllipsis(bool on);
    const ImageList* Images() const { return images_; }
    void setImages(const ImageList* l);
    TPictureContainer* PictureContainer() const { return container_; }
    void setPictureContainer(TPictureContainer* c);
    bool ReturnIsTab = false;
    TColor ShadowColor() const { return shadowColor_; }
    void setShadowColor(TColor c);
    int ShadowOffset() const { return shadowOffset_; }
    void setShadowOffset(int o);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    TColor URLColor() const { return urlColor_; }
    void setURLColor(TColor c);
    // clNone: the parent's colour (the default), which a control that is
    // not transparent paints as its background.
    TColor Color() const { return color_; }
    void setColor(TColor c);
    // The colour the background is painted in.
    TColor shownColor() const;
    CanvasFont Font() const { return font_; }
    void setFont(const CanvasFont& f);
    // The form scaled the control: its caption's font follows.
    void changeScale(int m, int d) override;
    bool tabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
    QString Version() const { return "1.5.3.1"; }

    std::function<void(QWidget&, const QString&anchor)> OnAnchorClick, OnAnchorEnter, OnAnchorExit;

    bool focused() const { return focused_; }
    bool pressedDown() const { return down_; }
    // The anchor target at a point ("" when there is none).
    QString anchorAt(int x, int y);
    virtual MarkupButtonLook look() const;
    bool dialogChar(QChar c) override;

protected:
    TMarkupButtonBase(QWidget* parent, bool radio);
    virtual TCheckBoxState indicatorState() const = 0;
    // What a click on the control does (toggle, or check the radio).
    virtual void activate() = 0;
    virtual void fireClick() = 0;
    // The mouse let go (inside the control or not) and Space let go.
    virtual void released(bool inside) = 0;
    virtual void spaceReleased() = 0;
    void showEvent(QShowEvent*) override;

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override;
    bool ownClick() const override { return true; }

    const bool radio_;
    bool down_ = false, focused_ = false, hot_ = false, pressed_ = false, handCursor_ = false;
    QString lastAnchor_;
    QCursor savedCursor_;
    bool cursorSaved_ = false;

private:
    // The mouse enters (true) or leaves the control.
    void setHot(bool hot);
    QString caption_;
    TLeftRight alignment_ = taLeftJustify;
    TButtonType buttonType_ = btClassic;
    TTextLayout vertAlign_ = tlTop;
    // clNone: the parent's colour.
    TColor checkColor_ = clBlack, shadowColor_ = clGray, urlColor_ = clBlue, color_ = clNone;
    int shadowOffset_ = 1;
    bool ellipsis_ = false, transparent_ = false;
    // Both forgotten when they go.
    Followed<const ImageList> images_;
    Followed<TPictureContainer> container_;
    TMarkupPictureCache cache_;
    CanvasFont font_;
};

class TCustomMarkupCheckBox : public TMarkupButtonBase {
public:
    explicit TCustomMarkupCheckBox(QWidget* parent = nullptr);
    TCheckBoxState State() const { return state_; }
    void setState(TCheckBoxState s);
    bool ReadOnly = false;
    // Unless read-only, the box changes its tick.
    virtual void Toggle();

protected:
    TCheckBoxState indicatorState() const override { return state_; }
    void activate() override { Toggle(); }
    void fireClick() override;
    void released(bool inside) override;
    void spaceReleased() override;

private:
    TCheckBoxState state_ = cbUnchecked;
};

class TMarkupCheckBox : public TCustomMarkupCheckBox {
public:
    explicit TMarkupCheckBox(QWidget* parent = nullptr) : TCustomMarkupCheckBox(parent) {}
    bool Checked() const { return State() == cbChecked; }
    void setChecked(bool on);
};

class TMarkupRadioButton : public TMarkupButtonBase {
public:
    explicit TMarkupRadioButton(QWidget* parent = nullptr);
    bool Checked() const { return checked_; }
    // Checking a radio unchecks the others of its parent and group, then
    // raises onClick for it; setting the value it has raises nothing.
    void setChecked(bool on);
    int GroupIndex = 0;
    void DoClick() { callHandler(onClick); }

protected:
    TCheckBoxState indicatorState() const override { return checked_ ? cbChecked : cbUnchecked; }
    void activate() override {
        if (!checked_) setChecked(true);
    }
    void fireClick() override {}
    void released(bool inside) override;
    void spaceReleased() override;
    void focusInEvent(QFocusEvent*) override;

private:
    bool checked_ = false;
};

}  // namespace vz
