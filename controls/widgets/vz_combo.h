// TVzComboBox: the platform's combo box with a flat look drawn over it: a
// one-pixel frame in the parent's colour, a coloured line along the bottom,
// its own drop-down button, focus colours for the background and the border,
// hot tracking, and an optional caption label that it creates, places and
// shows with itself.
//
// The flat face is drawn by DrawVzCombo from a plain value (ComboLook), so
// the gallery and the tests draw any state. While the desktop's visual styles
// are in use the drop-down button is the desktop's combo button (normal, hot,
// pressed while the list is down, disabled), with no classic edge over it;
// without them, the classic flat button with its arrow.
#pragma once
#include <QString>
#include <functional>

#include "controls/canvas/rect.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vz {

enum TLabelPosition {
    lpLeftTop,
    lpLeftCenter,
    lpLeftBottom,
    lpTopLeft,
    lpBottomLeft,
    lpLeftTopLeft,
    lpLeftCenterLeft,
    lpLeftBottomLeft,
    lpTopCenter,
    lpBottomCenter,
    lpRightTop,
    lpRightCenter,
    lpRighBottom
};

enum TComboStyle { csDropDown, csSimple, csDropDownList };
constexpr int kDefaultDropDownCount = 8;

// Everything one picture of the combo needs.
struct ComboLook {
    int width = 145, height = 21;
    int buttonWidth = 19;
    TComboStyle style = csDropDownList;
    bool flat = true, enabled = true, focused = false, hot = false, buttonHot = false,
         dropped = false;
    bool focusBorder = false, etched = false, disabledBorder = true;
    // Visual styles in use (the button is the desktop's), and a mouse button
    // held down.
    bool themed = false, mouseDown = false;
    TColor color = clWindow, parentColor = clBtnFace;
    TColor flatLineColor = clBlack, focusBorderColor = clNone;
    QString text;
    CanvasFont font;
};

// Whether the flat painting applies (otherwise the platform's own combo
// look is shown).
bool comboPaintsFlat(const ComboLook& l);
// Whether the desktop's visual styles draw the button.
bool IsThemed();
// The whole flat face: the background and the button (not for csSimple),
// the chosen item, then DrawBorders.
void DrawVzCombo(Canvas& c, const ComboLook& l);
// The frame and line of the flat look (PaintBorder), then the classic
// button's edge (PaintButtonEdge) unless the button is themed.
void DrawBorders(Canvas& c, const ComboLook& l);
void PaintBorder(Canvas& c, const ComboLook& l);
void PaintButtonEdge(Canvas& c, const ComboLook& l);
// The drop-down button: themed, or the classic flat combo button.
void DrawButton(Canvas& c, const ComboLook& l);

// Where a label of the given size goes beside a combo with bounds c.
TPoint placeComboLabel(TLabelPosition pos, const TRect& combo, int labelWidth, int labelHeight,
                       int textWidth, int margin);

// The behaviour; TVzComboBox publishes it.
class TVzCustomCombo : public ComboBox {
public:
    explicit TVzCustomCombo(QWidget* parent = nullptr);
    ~TVzCustomCombo() override;

    int ButtonWidth() const { return buttonWidth_; }
    void setButtonWidth(int w);  // 14 to 32; anything else is ignored
    TColor Color() const { return color_; }
    void setColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void setFontColor(TColor c);
    bool Flat() const { return flat_; }
    void setFlat(bool on);
    TColor FlatLineColor() const { return flatLineColor_; }
    void setFlatLineColor(TColor c);
    bool FlatParentColor() const { return flatParentColor_; }
    void setFlatParentColor(bool on);
    bool DisabledBorder = true;
    bool Etched() const { return etched_; }
    void setEtched(bool on);
    bool FocusBorder = false;
    TColor FocusBorderColor = clNone;
    TColor FocusColor = clNone;
    bool FocusLabel = false;
    bool AutoFocus = false;
    bool LabelAlwaysEnabled = false;
    TComboStyle Style() const { return style_; }
    void setStyle(TComboStyle s);
    int DropWidth() const { return dropWidth_; }
    void setDropWidth(int w);
    int DropDownCount() const { return maxVisibleItems(); }
    void setDropDownCount(int n) { setMaxVisibleItems(n); }

    // The label beside the combo, made on the first caption.
    QString LabelCaption() const;
    void setLabelCaption(const QString& c);
    CanvasFont LabelFont() const { return labelFont_; }
    void setLabelFont(const CanvasFont& f);
    int LabelMargin() const { return labelMargin_; }
    void setLabelMargin(int m);
    TLabelPosition LabelPosition() const { return labelPosition_; }
    void setLabelPosition(TLabelPosition p);
    bool LabelTransparent() const { return labelTransparent_; }
    void setLabelTransparent(bool on);
    Label* label() const { return label_; }

    // Shows or hides the label with the combo.
    void setVisible(bool visible) override;
    void setBounds(int x, int y, int w, int h);
    QString Version() const { return "1.3.0.0"; }
    std::function<void()> onDropUp;

    ComboLook look() const;
    bool hot() const { return hot_; }
    bool focused() const { return focused_; }

    // The end of the layout, as a stored form's loading ends: the designed
    // colour becomes the one shown. Runs by itself at the first show.
    void Loaded();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override;
    void showEvent(QShowEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;

public:
    // The list drops down and closes up (the user's click, or a test's).
    void showPopup() override;
    void hidePopup() override;

private:
    void PlaceLabel();
    // The combo takes its parent's font (none was given to it).
    bool parentFont() const;
    void applyColor(TColor c);
    TColor parentColor() const;

    int buttonWidth_ = 19;
    TColor color_ = clWindow, designColor_ = clWindow, savedColor_ = clWindow,
           fontColor_ = clWindowText;
    TColor disabledSavedColor_ = clWindow;
    bool disabledSavedParentColor_ = false, parentColor_ = false;
    bool flat_ = false, flatParentColor_ = true, etched_ = false;
    TColor flatLineColor_ = clBlack;
    TComboStyle style_ = csDropDown;
    int dropWidth_ = 0;
    bool hot_ = false, buttonHot_ = false, focused_ = false, dropped_ = false, loading_ = true;
    Label* label_ = nullptr;
    CanvasFont labelFont_;
    int labelMargin_ = 4;
    TLabelPosition labelPosition_ = lpLeftTop;
    bool labelTransparent_ = false;
};

class TVzComboBox : public TVzCustomCombo {
public:
    using TVzCustomCombo::TVzCustomCombo;
};

}  // namespace vz
