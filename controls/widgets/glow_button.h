// TVzGlowButton: a push or toggle button whose face (drawn by glow_draw.h) is
// an upper gradient half and a lower mirror half with a rounded border, in one
// of the five colour sets of its TGlowButtonAppearance. Hovering and pressing
// fade between the sets in steps of 20 on a 30 ms timer; the timer only calls
// GlowTimerTick, so tests step the fades without waiting.
//
// The button also holds a caption with optional notes, a picture or an image
// of an image list, a drop-down part that opens a popup menu, auto-repeat,
// groups of mutually exclusive buttons and the numbered colour presets.
// Captions are plain text: names show as written. Enter (on the focused or
// default button) and Esc (on a cancel button) come as the form's dialog keys;
// Space and Enter on the focused button raise onClick on every press, the
// held key's repeats included. A button may follow an action: the action's
// caption, state, group and image, and a click executes it.
// The office hint and the shortcut hint are stored, never shown.
#pragma once
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "controls/smooth/gdip_picture.h"
#include "controls/widgets/glow_appearance.h"
#include "controls/widgets/glow_draw.h"
#include "controls/widgets/widget_types.h"
#include "platform/actions.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/notice.h"

namespace vz {

class Timer;
class PopupMenu;

enum TVzButtonStyle { bsButton, bsCheck };
enum TDropDownDirection { ddDown, ddRight };
enum TFocusType { ftBorder, ftHot, ftHotBorder, ftNone };
enum TGlowButtonState { gsNormal, gsHot, gsDown };
enum TButtonSizeState { bsGlyph, bsLabel, bsLarge };
using TGlowBorderStyle = TBorderStyle;  // bsNone, bsSingle (platform/controls.h)
enum TShortCutHintPos {
    shpLeft,
    shpTop,
    shpRight,
    shpBottom,
    shpCenter,
    shpAuto,
    shpTopLeft,
    shpTopRight,
    shpAboveTop,
    shpAboveTopLeft,
    shpAboveTopRight,
    shpBottomLeft,
    shpBottomRight,
    shpBelowBottom,
    shpBelowBottomLeft,
    shpBelowBottomRight,
    shpBelowBottomCenter
};

// The fade timer's interval in milliseconds.
inline int GlowFadeInterval = 30;
// The caption font's system face: the desktop's own sans face. Which face
// that is depends on the desktop's version; the program fixes the answer so
// every machine draws alike.
constexpr bool kIsVistaOrLater = false;
bool IsVistaOrLater();

// Office-style hint data: stored and copied, never shown.
struct TVzHintInfo {
    QString Title;
    QStringList Notes;
    smooth::TGDIPPicture Picture;
    bool ShowHelp = false;
    QString WideTitle, WideNotes;
    void Assign(const TVzHintInfo& s);
};

// Applies numbered colour presets (0 to 12).
class IStylePreset {
public:
    virtual ~IStylePreset() = default;
    virtual void ApplyStylePreset(int n) = 0;
};

class TVzCustomGlowButton;

// The link of a glow button to its action: it follows the action's caption,
// enabled and visible states, and its checked state, group and image while
// its tests hold; the results of the checked and group tests are kept in
// the button.
class TVzGlowButtonActionLink : public TActionLink {
public:
    TVzGlowButtonActionLink(TVzCustomGlowButton* button, TCustomAction* action);
    // The action's Checked equals the button's Down.
    bool IsCheckedLinked() override;
    // The action's GroupIndex equals the button's.
    bool IsGroupIndexLinked() override;
    // The action's ImageIndex equals the one the link last stored.
    bool IsImageIndexLinked() override;
    void SetCaption(const QString& c) override;
    void SetChecked(bool on) override;
    void SetEnabled(bool on) override;
    void SetGroupIndex(int g) override;
    void SetImageIndex(int i) override;
    void SetVisible(bool on) override;
    void ActionGone() override;
    int imageIndex() const { return imageIndex_; }

private:
    TVzCustomGlowButton* button_;
    int imageIndex_ = -1;
};

class TVzCustomGlowButton : public Control<QWidget>, public DialogKeyTarget, public IStylePreset {
public:
    explicit TVzCustomGlowButton(QWidget* parent = nullptr);
    ~TVzCustomGlowButton() override;

    // Caption and texts.
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    QString wideCaption;
    const QStringList& Notes() const { return notes_; }
    void setNotes(const QStringList& n);
    const CanvasFont& NotesFont() const { return notesFont_; }
    void setNotesFont(const CanvasFont& f);
    // The caption font's colour (the font itself is the widget's font).
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor c);

    // Appearance and look.
    TGlowButtonAppearance& Appearance() { return appearance_; }
    void setAppearance(const TGlowButtonAppearance& a) { appearance_.Assign(a); }
    TAntiAlias AntiAlias() const { return antiAlias_; }
    void setAntiAlias(TAntiAlias a);
    TGlowBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TGlowBorderStyle s);
    bool Rounded() const { return rounded_; }
    void setRounded(bool on);
    int Spacing() const { return spacing_; }
    void setSpacing(int s);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    TGlowTrimming Trimming() const { return trimming_; }
    void setTrimming(TGlowTrimming t);
    bool ShowCaption() const { return showCaption_; }
    void setShowCaption(bool on);
    bool ShowDisabled() const { return showDisabled_; }
    void setShowDisabled(bool on);
    TButtonPosition Position() const { return position_; }
    void setPosition(TButtonPosition p);
    // Tab reaches the button, and a press gives it the focus; off by default.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
    TFocusType FocusType = ftBorder;
    bool Transparent = false;
    bool Cancel = false;
    bool Default = false;
    int ModalResult = 0;
    int InitRepeatPause = 400, RepeatPause = 100;
    bool RepeatClick = false;
    QString ShortCutHint;
    TShortCutHintPos ShortCutHintPos = shpTop;
    TVzHintInfo OfficeHint;
    QString Version() const { return versionText(GetVersionNr()); }
    virtual uint32_t GetVersionNr() const { return 0x01090101; }

    // Pictures.
    smooth::TGDIPPicture& Picture() { return picture_; }
    const smooth::TGDIPPicture& Picture() const { return picture_; }
    void setPicture(const smooth::TGDIPPicture& p);
    smooth::TGDIPPicture& DisabledPicture() { return disabledPicture_; }
    const smooth::TGDIPPicture& DisabledPicture() const { return disabledPicture_; }
    void setDisabledPicture(const smooth::TGDIPPicture& p);
    smooth::TGDIPPicture& HotPicture() { return hotPicture_; }
    const smooth::TGDIPPicture& HotPicture() const { return hotPicture_; }
    void setHotPicture(const smooth::TGDIPPicture& p);
    const ImageList* Images() const { return images_; }
    void setImages(const ImageList* l);
    // The three lists are forgotten when they go; a change of one repaints
    // (of Images, only once the window exists).
    const ImageList* DisabledImages() const { return disabledImages_; }
    void setDisabledImages(const ImageList* l);
    const ImageList* HotImages() const { return hotImages_; }
    void setHotImages(const ImageList* l);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int i);

    // Size.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int MarginVert() const { return marginVert_; }
    void setMarginVert(int m);
    int MarginHorz() const { return marginHorz_; }
    void setMarginHorz(int m);

    // Events.
    std::function<void(QPainter&, QRect, TGlowButtonState)> onDrawButton;
    std::function<void()> onDropDown;
    // Unpublished hooks. onInternalKeyDown runs at the end of every key
    // press; while it is set the button takes the arrow keys as well.
    std::function<void()> onInternalClick;
    std::function<void(int& key, Qt::KeyboardModifiers)> onInternalKeyDown;
    std::function<void(int& w, int& h)> onGetSize;

    // The action the button follows (nullptr: none). Setting one takes its
    // caption, enabled and visible states, and its group while the button
    // has none.
    TCustomAction* Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }
    void setAction(TCustomAction* action);
    TVzGlowButtonActionLink* ActionLink() const { return actionLink_.get(); }

    // The click: the form's modal result, then onClick, or the action's
    // command when the button follows one and has no onClick of its own.
    virtual void Click();
    void DoDropDown();
    void ApplyStylePreset(int n) override;
    bool dialogKey(int key, Qt::KeyboardModifiers mods) override;
    bool dialogChar(QChar c) override;

    // One tick of the fade timer (what the timer calls every 30 ms).
    void GlowTimerTick();
    void RepeatTimerExpired();
    bool fading() const { return fadeTimer_ != nullptr; }
    int hotStep() const { return hotStep_; }
    int downStep() const { return downStep_; }
    int state() const { return state_; }

    // The inputs of the face as the button would paint it now.
    GlowDrawInput drawInput();
    // Everything the paint does, onto a painter of the button's size.
    void paintFace(QPainter& p);

protected:
    // Overlay drawn after the face; and the glyph bitmap's preparation.
    virtual void PaintOverlay(Canvas&) {}
    virtual void PrepareGlyphBitmap(Bitmap&) {}
    virtual bool IsMenuButton() const { return false; }
    virtual bool HasBorder() const { return borderStyle_ == bsSingle; }
    // The focus shows as the focus frame.
    virtual bool HasFocusBorder() const {
        return focused_ && (FocusType == ftBorder || FocusType == ftHotBorder);
    }
    // The action changed as a whole (a new one set): its caption, states and
    // group; checkDefaults keeps the values the button already has.
    virtual void ActionChange(TCustomAction* action, bool checkDefaults);

    // Behaviour the published button adds (Down, groups, drop-down parts).
    virtual bool downValue() const { return false; }
    virtual void setDownValue(bool) {}
    virtual int groupIndex() const { return 0; }
    virtual void setGroupIndexValue(int) {}
    virtual bool allowAllUp() const { return false; }
    virtual TVzButtonStyle style() const { return bsButton; }
    virtual bool dropDownButton() const { return false; }
    virtual TDropDownPosition dropDownPosition() const { return dpRight; }
    virtual TDropDownDirection dropDownDirection() const { return ddDown; }
    virtual bool dropDownSplit() const { return true; }
    virtual PopupMenu* dropDownMenu() const { return nullptr; }
    virtual TButtonLayout layout() const { return blGlyphLeft; }
    void SetDown(bool v);
    void NotifyGroup();
    // Another button of the group went down.
    void groupReleased(TVzCustomGlowButton* sender, int group);
    void UpdateAutoSize();
    void measureAutoSize();

    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override;
    bool ownClick() const override { return true; }

    int state_ = 0;  // 0 normal, 1 disabled, 2 down, 4 latched
    bool pressed_ = false, held_ = false, keepPressed_ = false, mouseInControl_ = false,
         hot_ = false, mouseTracked_ = false, overDropDown_ = false, clickStarted_ = false,
         focused_ = false, menuShowing_ = false, lButtonDown_ = false, measuring_ = false,
         sizeDirty_ = true, painting_ = false;
    TButtonSizeState sizeState_ = bsLarge;

private:
    friend class TVzGlowButtonActionLink;
    void mouseEntered();
    void mouseLeft();
    void ensureFadeTimer();
    void performKeyClick();
    // The release of the left button; inherited runs the platform's release
    // and the click it makes, once.
    void release(const QPoint& p, const std::function<void()>& inherited);
    // Whether the action link's checked or group test holds now.
    bool actionLinked();
    TGlowButtonState drawState() const;

    QString caption_;
    QStringList notes_;
    CanvasFont notesFont_;
    TColor fontColor_ = clWindowText;
    TGlowButtonAppearance appearance_;
    TAntiAlias antiAlias_ = aaClearType;
    TGlowBorderStyle borderStyle_ = bsSingle;
    bool rounded_ = true, wordWrap_ = true, showCaption_ = true, showDisabled_ = true,
         autoSize_ = false;
    int spacing_ = 2, marginVert_ = 1, marginHorz_ = 1, imageIndex_ = -1;
    TGlowTrimming trimming_ = StringTrimmingNone;
    TButtonPosition position_ = bpStandalone;
    smooth::TGDIPPicture picture_, disabledPicture_, hotPicture_;
    Followed<const ImageList> disabledImages_{[this] { update(); }};
    Followed<const ImageList> hotImages_{[this] { update(); }};
    Followed<const ImageList> images_{[this] {
        if (testAttribute(Qt::WA_WState_Created)) update();
    }};
    Timer* fadeTimer_ = nullptr;
    Timer* repeatTimer_ = nullptr;
    int hotStep_ = 0, downStep_ = 0, fadeDelta_ = 0, fadeKind_ = 0;
    std::unique_ptr<TVzGlowButtonActionLink> actionLink_;
    // The last results of the action link's checked and group tests.
    bool checkedLinked_ = false, groupLinked_ = false;
};

class TVzGlowButton : public TVzCustomGlowButton {
public:
    explicit TVzGlowButton(QWidget* parent = nullptr) : TVzCustomGlowButton(parent) {}

    bool Down() const { return down_; }
    void setDown(bool v) { SetDown(v); }
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool on);
    TVzButtonStyle Style = bsButton;
    TButtonLayout Layout() const { return layout_; }
    void setLayout(TButtonLayout l);
    bool DropDownButton() const { return dropDown_; }
    void setDropDownButton(bool on);
    TDropDownPosition DropDownPosition() const { return dropPosition_; }
    void setDropDownPosition(TDropDownPosition p);
    TDropDownDirection DropDownDirection() const { return dropDirection_; }
    void setDropDownDirection(TDropDownDirection d);
    bool DropDownSplit = true;
    QPointer<PopupMenu> DropDownMenu;  // forgotten when the menu goes
    TButtonSizeState MaxButtonSizeState() const { return maxSizeState_; }
    void setMaxButtonSizeState(TButtonSizeState s);
    TButtonSizeState MinButtonSizeState() const { return minSizeState_; }
    void setMinButtonSizeState(TButtonSizeState s);
    // A smaller size state shows less: below bsLarge a 16-pixel picture, at
    // bsGlyph no caption. With AutoSize it also puts the picture at the left.
    void SetButtonSizeState(TButtonSizeState s);
    TButtonSizeState ButtonSizeState() const { return sizeState_; }
    // Copies another glow button's settings (not its state).
    void Assign(const TVzGlowButton& source);

protected:
    void ActionChange(TCustomAction* action, bool checkDefaults) override;
    bool downValue() const override { return down_; }
    void setDownValue(bool v) override { down_ = v; }
    int groupIndex() const override { return groupIndex_; }
    void setGroupIndexValue(int g) override { setGroupIndex(g); }
    bool allowAllUp() const override { return allowAllUp_; }
    TVzButtonStyle style() const override { return Style; }
    bool dropDownButton() const override { return dropDown_; }
    TDropDownPosition dropDownPosition() const override { return dropPosition_; }
    TDropDownDirection dropDownDirection() const override { return dropDirection_; }
    bool dropDownSplit() const override { return DropDownSplit; }
    PopupMenu* dropDownMenu() const override { return DropDownMenu; }
    TButtonLayout layout() const override { return layout_; }

private:
    friend class TVzCustomGlowButton;
    bool down_ = false, allowAllUp_ = false, dropDown_ = false;
    int groupIndex_ = 0;
    TButtonLayout layout_ = blGlyphLeft;
    TDropDownPosition dropPosition_ = dpRight;
    TDropDownDirection dropDirection_ = ddDown;
    TButtonSizeState maxSizeState_ = bsLarge, minSizeState_ = bsGlyph;
    TButtonLayout largeLayout_ = blGlyphLeft;
    TDropDownPosition largeDropPosition_ = dpRight;
};

}  // namespace vz
