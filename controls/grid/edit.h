// The editors the grid lays over a cell, which can also stand on a form by
// themselves: the common base TGxCustomEdit (a single-line edit with its
// margins and the strip at its left that shows a glyph and a preview box),
// the plain TGxEdit, the small buttons at an editor's right edge, the button
// editor TGxCustomButtonEdit and the drop-down editor TGxPopupEdit. The combo
// box is combo_box.h, the number and spin editors number_edit.h, the date
// picker date_picker.h; the drop-down windows themselves are popup_control.h
// and date_popup.h.
//
// The editor never writes a cell: the grid (grid_editing.cpp) binds it,
// hooks its events, reads its text and hides it. Keys arrive in two steps,
// as on the desktop: KeyDown (the key, which a handler may swallow by setting
// it to 0) and then KeyPress (the typed character, which a handler may
// change or discard by setting it to 0). While the desktop's visual styles
// are in use the edit's border and its small buttons are the desktop's
// parts; without them, the classic sunken edge and raised buttons.
#pragma once
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>

#include "controls/canvas/rect.h"
#include "controls/grid/cells/grid_types.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vz {

class TGxCustomEdit;
class TGxPopupControl;

// The cursor over the glyph and preview strip: an arrow pointing right.
constexpr int crReversedArrow = 1000;

// Extra text margins of an edit, in pixels.
class TGxEditMargins {
public:
    explicit TGxEditMargins(TGxCustomEdit* owner) : owner_(owner) {}
    int Left() const { return left_; }
    void SetLeft(int v);
    int Right() const { return right_; }
    void SetRight(int v);

private:
    TGxCustomEdit* owner_;
    int left_ = 0, right_ = 0;
};

// The strip at the left inside an edit: its glyph and its preview box.
class TGxEditInfo : public QWidget {
public:
    explicit TGxEditInfo(TGxCustomEdit* edit);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TGxCustomEdit* edit_;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Drawing the preview box of an edit's info strip.
using TCustomPreviewDrawEvent = std::function<void(Canvas& c, const TRect& previewRect)>;

class TGxCustomEdit : public Control<QLineEdit> {
public:
    explicit TGxCustomEdit(QWidget* parent = nullptr);
    ~TGxCustomEdit() override;

    // ---- properties ----
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    bool AutoSelect = true;
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    const CanvasFont& Font() const { return font_; }
    void SetFont(const CanvasFont& f);
    // The character shown for each one of the text; none shows the text.
    QChar PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar v);
    TGxEditMargins& EditMargins() { return margins_; }
    const QImage& Glyph() const { return glyph_; }
    // Copied; the colour of its bottom-left pixel becomes transparent.
    void SetGlyph(const QImage& img);
    bool PreviewBorder() const { return previewBorder_; }
    void SetPreviewBorder(bool v);
    bool ShowPreview() const { return showPreview_; }
    void SetShowPreview(bool v);
    bool WantTabs = false;
    // The case the text is kept in: as typed, upper or lower case (text set,
    // typed or pasted is converted).
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase v);
    // Set while the editor serves a grid: the combo box ignores the wheel
    // and the arrow keys while closed, a choose-only editor paints without
    // selection colours and focus rectangle.
    bool InPlace = false;
    // Set by a column while it configures the editor, cleared by the grid
    // right after: the number editors then leave their text alone.
    bool SetupLock = false;
    // The edit's text as 8-bit text passes through here (the framework's
    // Text property); setting an equal text changes nothing.
    QString Text() const { return text(); }
    void SetText(const QString& t);
    TGxEditInfo* Info() const { return info_; }

    // ---- events ----
    std::function<void()> OnChange, OnEnter, OnExit, OnGlyphClick;
    std::function<void(int&key, Qt::KeyboardModifiers shift)> OnKeyDown, OnKeyUp;
    std::function<void(QChar& key)> OnKeyPress;
    TCustomPreviewDrawEvent OnCustomPreviewDraw;

    // ---- typed access, through the text and the platform's conversions ----
    virtual bool GetAsBoolean();
    virtual double GetAsDateTime();
    virtual double GetAsFloat();
    virtual int GetAsInteger();
    virtual QString GetAsString();
    virtual void SetAsBoolean(bool v);
    virtual void SetAsDateTime(double v);
    virtual void SetAsFloat(double v);
    virtual void SetAsInteger(int v);
    virtual void SetAsString(const QString& v);

    // True: the edit shows its text itself; false: PaintText draws it.
    virtual bool HasEditableText() const { return true; }
    virtual TRect GetPreviewRect() const;
    virtual void InfoMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
    virtual void PaintText(Canvas&) {}
    virtual void DrawPreview(Canvas& c, const TRect& r);
    virtual void GetMargins(int& left, int& right);
    // The number editors show their value again.
    virtual void RefreshDisplay() {}
    // Called by the grid after the editor was bound to a cell.
    virtual void PrepareEdit() {}

    void UpdateMargins();
    void PositionInfo();
    // The area inside the border (the desktop's client area).
    int BorderSize() const { return borderStyle_ == bsSingle ? 2 : 0; }
    int ClientWidth() const { return std::max(0, width() - 2 * BorderSize()); }
    int ClientHeight() const { return std::max(0, height() - 2 * BorderSize()); }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    // The window's own right and left margins as last set (tests).
    int MarginLeft() const { return marginLeft_; }
    int MarginRight() const { return marginRight_; }
    // A character arriving as a typed character message: the key-press
    // rules, then the text (unless the edit is read-only).
    void SendChar(QChar ch);
    // A key as the keyboard gives it (key down, then its character).
    void SendKey(int key, Qt::KeyboardModifiers shift = Qt::NoModifier, const QString& text = {});
    // Pasting from the clipboard (Ctrl+V, Shift+Insert, the menu's item).
    virtual void WMPaste();
    void DoGlyphClick();

protected:
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void KeyPress(QChar& key);
    virtual void KeyUp(int& key, Qt::KeyboardModifiers shift);
    // After every change of the text.
    virtual void TextChanged() {}
    virtual TColor GetBackColor() const { return color_; }
    virtual void ClientResized() {}
    // The single border (bsSingle): the classic sunken edge.
    virtual void DrawBorder(Canvas& c);
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void applyPalette();
    QChar passwordChar_;
    QPoint clientOrigin() const { return {BorderSize(), BorderSize()}; }

private:
    TGxEditInfo* info_;
    TGxEditMargins margins_{this};
    TAlignment alignment_ = taLeftJustify;
    TBorderStyle borderStyle_ = bsSingle;
    TColor color_ = clWindow;
    CanvasFont font_;
    QImage glyph_;
    bool previewBorder_ = true, showPreview_ = false;
    int marginLeft_ = 0, marginRight_ = 0;
    TEditCharCase charCase_ = ecNormal;
    QString inCase(const QString& t) const;
};

class TGxEdit : public TGxCustomEdit {
public:
    explicit TGxEdit(QWidget* parent = nullptr);
    void SetAsString(const QString& v) override;
    void PrepareEdit() override;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The desktop's edit frame while visual styles are in use, else the
    // classic edge.
    void DrawBorder(Canvas& c) override;
    // The right edge of the info strip plus 2 (0 without a strip).
    int infoEdge() const;
};

// Press states of a small button: 1 normal, 2 hot, 3 pressed, 4 disabled.
int SmallButtonState(bool pressed, bool hot, bool enabled);

// The small button at an editor's right edge.
class TGxSmallButton : public Control<QWidget> {
public:
    TGxSmallButton(TGxCustomEdit* edit, int width);
    bool Pressed() const { return pressed_; }
    void SetPressed(bool v);
    bool Hot() const { return hot_; }
    void SetHot(bool v);
    int ButtonWidth() const { return width_; }
    std::function<void()> OnPress, OnRelease;
    TGxCustomEdit* Edit() const { return edit_; }

protected:
    // The face in a state (SmallButtonState): the desktop's part while visual
    // styles are in use (false when it has none), else the classic face.
    virtual bool DrawThemedFace(Canvas& c, const TRect& r, int state) = 0;
    virtual void DrawFace(Canvas& c, const TRect& r, int state) = 0;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TGxCustomEdit* edit_;
    int width_;
    bool pressed_ = false, hot_ = false;
};

// The "..." button of a button editor (21 pixels wide).
class TGxExecuteButton : public TGxSmallButton {
public:
    static constexpr int kWidth = 21;
    explicit TGxExecuteButton(TGxCustomEdit* edit) : TGxSmallButton(edit, kWidth) {}

protected:
    bool DrawThemedFace(Canvas& c, const TRect& r, int state) override;
    void DrawFace(Canvas& c, const TRect& r, int state) override;
};

// The arrow button of a drop-down editor (16 pixels wide).
class TDropDownButton : public TGxSmallButton {
public:
    static constexpr int kWidth = 16;
    explicit TDropDownButton(TGxCustomEdit* edit) : TGxSmallButton(edit, kWidth) {}

protected:
    bool DrawThemedFace(Canvas& c, const TRect& r, int state) override;
    void DrawFace(Canvas& c, const TRect& r, int state) override;
};

// TGxEditOptions bits.
enum TGxEditOption : unsigned { epDisablePaste = 1, epDisableTyping = 2 };

class TGxPopupEdit;
// A small-button class and a popup class, as their constructors.
using TGxSmallButtonClass = TGxSmallButton* (*)(TGxCustomEdit* edit);
using TGxPopupControlClass = TGxPopupControl* (*)(TGxPopupEdit* edit);

class TGxCustomButtonEdit : public TGxEdit {
public:
    explicit TGxCustomButtonEdit(QWidget* parent = nullptr);
    ~TGxCustomButtonEdit() override;
    std::function<void()> OnButtonClick;
    unsigned Options = 0;  // TGxEditOption bits
    bool ShowButton() const { return showButton_; }
    void SetShowButton(bool v);
    TGxSmallButton* Button() const { return button_; }
    // The drop-down window (none for a plain button editor); a child object
    // of the edit, freed with it.
    TGxPopupControl* PopupControl() const { return popup_; }

    void GetMargins(int& left, int& right) override;
    void PrepareEdit() override;
    void WMPaste() override;
    // The chosen item of the popup arrives here (the popup's select handler).
    virtual void PopupSelect(int index, const QString& text);
    virtual void ApplyPopupText(const QString& text) { SetText(text); }
    virtual void AlignButton();

protected:
    // A class derived from this one builds on this constructor and makes the
    // parts itself (CreateParts) at the start of its own constructor, where
    // its overrides of GetButtonClass, GetPopupClass and CreatePopup answer.
    struct PartsLater {};
    TGxCustomButtonEdit(QWidget* parent, PartsLater);
    // The button, made from GetButtonClass with the edit as owner and parent
    // and hidden until shown (its press handler ButtonDown, its release
    // handler DoButtonClick); then CreatePopup.
    void CreateParts();
    // Makes the popup control (none here).
    virtual void CreatePopup() {}
    virtual TGxSmallButtonClass GetButtonClass() const;  // TGxExecuteButton
    virtual TGxPopupControlClass GetPopupClass() const;  // TGxPopupControl
    virtual void PreparePopup() {}
    virtual void ButtonDown() {}
    virtual void ClosePopupWindow() {}
    void DoButtonClick();
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    TGxPopupControl* popup_ = nullptr;

private:
    TGxSmallButton* button_ = nullptr;
    bool showButton_ = true;
};

enum TDropDownStyle { dsDropDown, dsDropDownList };

class TGxPopupEdit : public TGxCustomButtonEdit {
public:
    explicit TGxPopupEdit(QWidget* parent = nullptr);
    ~TGxPopupEdit() override;
    TDropDownStyle Style() const { return style_; }
    virtual void SetStyle(TDropDownStyle v);
    bool HideFocus() const { return hideFocus_; }
    void SetHideFocus(bool v);
    std::function<void()> OnCloseUp, OnSelect;
    bool Dropped() const { return dropped_; }
    void SetDropped(bool v);
    void DropDown();
    bool HasEditableText() const override { return style_ != dsDropDownList; }
    void PopupSelect(int index, const QString& text) override;
    void InfoMouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;
    void PaintText(Canvas& c) override;
    TColor GetBackColor() const override;
    // Where the popup opens: the screen point of the client point
    // (-1, ClientHeight), just below the edit's left edge.
    QPoint PopupOrigin() const;

protected:
    TGxPopupEdit(QWidget* parent, PartsLater);
    // The popup control from GetPopupClass, owned by the edit and hidden:
    // its close handler releases the button, its select handler is
    // PopupSelect.
    void CreatePopup() override;
    TGxSmallButtonClass GetButtonClass() const override;  // TDropDownButton
    // Fires OnSelect.
    virtual void DoSelect();
    void ButtonDown() override { DropDown(); }
    void ClosePopupWindow() override { SetDropped(false); }
    void DoCloseUp();
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool dropped_ = false;
    TDropDownStyle style_ = dsDropDown;
    bool hideFocus_ = false;
};

}  // namespace vz
