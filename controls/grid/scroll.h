// The scrolling layer under the grid and its popups: the scroll-bar model
// (TGxCustomScrollBar) with its two kinds - TGxScrollBar, the control's own
// desktop-style bar at its right or bottom edge, and TGxVertScrollBar, painted
// by hand on the control's canvas - the scrolling controls (TGxCustomScroll
// Control, TGxScrollControl with its bars, scroll events, wheel switch and the
// middle-button roll mode), TGxControl (a framed control with one hand-drawn
// bar and auto-repeat) and the frameless top-most flyout window. Both bars
// draw the desktop's visual-styles parts while styles are in use, and the
// classic look when they are not.
//
// Coordinates given to Paint and the mouse hooks are client coordinates:
// inside the control's border and without its bars, in the design's pixels
// of a control its form has scaled (ScaledView: the content is drawn grown
// or shrunk by the form's factor; the border and the bars keep theirs).
#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "controls/canvas/rect.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/scaling.h"

namespace vz {

class Timer;
class TGxCustomScrollControl;
class TGxScrollControl;

enum TGxScrollBarKind { skHorizontal = 0, skVertical = 1 };

// Scroll codes of the scroll messages.
enum ScrollCode {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8
};

// The width of a vertical bar (and height of a horizontal one), in pixels.
constexpr int kScrollBarSize = 17;

class TGxCustomScrollBar {
public:
    TGxCustomScrollBar(TGxCustomScrollControl* owner, Canvas* canvas);
    virtual ~TGxCustomScrollBar() = default;

    bool AutoHide() const { return autoHide_; }
    void SetAutoHide(bool v);
    TGxScrollBarKind Kind() const { return kind_; }
    void SetKind(TGxScrollBarKind v);
    int LargeChange = 1;
    int SmallChange = 1;
    int Max() const { return max_; }
    void SetMax(int v);
    int Min = 0;
    int OldPosition = 0;
    int PageSize() const { return pageSize_; }
    void SetPageSize(int v);
    int Position() const { return position_; }
    void SetPosition(int v);
    bool Visible() const { return visible_; }
    TGxCustomScrollControl* Owner() const { return owner_; }

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() {
        if (updateCount_ > 0) --updateCount_;
    }
    void First() { SetPosition(0); }
    void Last() { SetPosition(max_ - pageSize_ + 1); }
    void MoveBy(int delta) { SetPosition(position_ + delta); }
    bool IsAtStart() const { return position_ == 0; }
    // At the last position the bar can take: a wheel turn there has nothing
    // left to show.
    bool IsAtEnd() const { return position_ >= PositionLimit(); }
    void LineDown();
    void LineUp();
    virtual void PageDown();
    virtual void PageUp();
    virtual void SetVisible(bool v) { visible_ = v; }
    virtual void UpdateBar() {}
    // The largest position: Max here; the control's own bar stops where its
    // last page begins.
    virtual int PositionLimit() const { return max_; }

protected:
    TGxCustomScrollControl* owner_;
    Canvas* canvas_;
    bool autoHide_ = true;
    TGxScrollBarKind kind_ = skHorizontal;
    int max_ = 0, pageSize_ = 0, position_ = 0;
    int updateCount_ = 0;
    bool visible_ = false;
};

class ScrollBarWidget;

// The control's own bar, drawn as the desktop's scroll bar: its visual
// styles' parts when they are in use (arrows, tracks and thumb normal, hot
// under the pointer, pressed, or disabled with the control), else the
// classic look.
class TGxScrollBar : public TGxCustomScrollBar {
public:
    TGxScrollBar(TGxScrollControl* owner, TGxScrollBarKind kind);
    ~TGxScrollBar() override;
    void SetVisible(bool v) override;
    void UpdateBar() override;
    // The position the thumb is being dragged to (the position itself when
    // no drag runs).
    int TrackPos() const;
    ScrollBarWidget* widget() const { return widget_; }
    // The bar's window, where the mouse presses it (tests, the gallery), and
    // its thumb in the window's coordinates (empty when it has none).
    QWidget* Window() const;
    TRect ThumbRect() const;
    // Its positions stop where the last page begins (Max - PageSize + 1):
    // no page down, wheel or selection scrolls past the last full page.
    int PositionLimit() const override { return std::max(0, max_ - std::max(pageSize_, 1) + 1); }

private:
    TGxScrollControl* control_;
    ScrollBarWidget* widget_;
    bool busy_ = false;
};

// A vertical bar painted by hand inside the owner's client area (the popup
// lists'). PageSize is the thumb's height in pixels.
class TGxVertScrollBar : public TGxCustomScrollBar {
public:
    TGxVertScrollBar(TGxCustomScrollControl* owner, Canvas* canvas);
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // Part states: bit 0 hot, bit 1 pressed; 0 up button, 1 down button, 2 thumb.
    uint8_t PartState[3] = {0, 0, 0};
    void UpdateBar() override;
    void PageDown() override { SetPosition(position_ + LargeChange); }
    void PageUp() override { SetPosition(position_ - LargeChange); }
    void TrackMouse(Qt::KeyboardModifiers shift, int x, int y);
    void ClearHot();
    // The parts in the desktop's visual styles when they are in use, else in
    // the classic look.
    void Paint(Canvas& c);
    void DrawTrack(Canvas& c, const TRect& r, bool pressed);
    void DrawArrow(Canvas& c, const TRect& r, int which);
    void DrawThumb(Canvas& c);
    int GetButtonSize() const { return kScrollBarSize; }
    TRect GetBoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
    TRect GetLocalRect() const { return {0, 0, Width, Height}; }
    void SetBounds(int l, int t, int w, int h) { Left = l, Top = t, Width = w, Height = h; }
    int GetTrackLength() const { return Height - 2 * GetButtonSize(); }
    TRect UpButtonRect() const;
    TRect DownButtonRect() const;
    // Empty when Max is 0 or below.
    TRect ThumbRect() const;
    TRect PageUpRect() const;
    TRect PageDownRect() const;
    // Dragging the thumb: the pointer at client y.
    void DragTo(int y);

private:
    void invalidatePart(int part);
    TRect partRect(int part) const;
    bool themed_ = false;  // visual styles in use, asked once per paint
};

class TGxCustomScrollControl : public Control<QWidget>, public ScaledView {
public:
    explicit TGxCustomScrollControl(QWidget* parent = nullptr);
    TRect HorzScrollRect, VertScrollRect;
    virtual int GetHorzScrollDelta(int, int) { return 0; }
    virtual int GetVertScrollDelta(int, int) { return 0; }
    virtual void AfterScroll(TGxScrollBarKind) {}
    virtual void BeforeScroll(TGxScrollBarKind) {}
    virtual void ScrollContent(TGxCustomScrollBar* bar, int dx, int dy);
    void FocusIfOnForm();
    void TabToNextControl();
    // The client area: inside the border, without the bars.
    virtual int BorderWidth() const { return 0; }
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    // Invalidates a rectangle of the client area.
    void InvalidateRectangle(const TRect& r);
    // A point and a rectangle of the client area in the control's own
    // pixels, and a point of the control in the client area.
    QPoint ClientToControl(const QPoint& client) const;
    QRect ClientToControl(const TRect& client) const;
    QPoint ControlToClient(const QPoint& p) const;
    void InvalidateAll() { update(); }
    // Handles a scroll message for the bar of that kind (0 without bars).
    virtual void WMScroll(TGxScrollBarKind, int) {}
    // Bars that show make the client area smaller.
    virtual bool BarShown(TGxScrollBarKind) const { return false; }
    // The position the tab order asked for, for tests: set by TabToNextControl.
    std::function<void()> OnTabToNextControl;

protected:
    // Paint of the client area, clipped to `clip` (client coordinates).
    virtual void Paint(Canvas& c, const TRect& clip) = 0;
    // The colour under the content: what shows where a content drawn at a
    // fractional scale leaves a screen pixel unpainted.
    virtual TColor ClientColor() const { return clWindow; }
    virtual void MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int, bool) {}
    virtual void MouseMove(Qt::KeyboardModifiers, int, int) {}
    virtual void MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
    virtual void PaintBorder(Canvas& c);
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QPoint clientPos(QMouseEvent* e) const;

private:
    // The client area in the control's own pixels.
    QRect clientArea() const;
};

class TRollShadow;

// A scroll event: the bar's new position.
using TScrollEvent = std::function<void(int position)>;

class TGxScrollControl : public TGxCustomScrollControl {
public:
    explicit TGxScrollControl(QWidget* parent = nullptr);
    ~TGxScrollControl() override;
    TGxScrollBar* HorzScrollBar() const { return hbar_.get(); }
    TGxScrollBar* VertScrollBar() const { return vbar_.get(); }
    bool MouseWheelEnabled = true;
    bool RollEnabled = true;
    TScrollEvent OnHorizontalScroll, OnVerticalScroll;
    void WMScroll(TGxScrollBarKind kind, int code) override;
    int GetTrackPos(TGxScrollBar* bar) const { return bar->TrackPos(); }
    bool BarShown(TGxScrollBarKind k) const override;
    // Roll mode (middle button): the state and one tick of its timer with the
    // pointer's client y; the interval of the next tick is returned.
    bool Rolling() const { return rolling_; }
    int RollDirection() const { return rollDirection_; }
    void RollMove(int y);
    int RollTick(int y);
    void LayoutBars();
    // The client area changed size (the control resized, a bar came or went).
    virtual void ClientSizeChanged() {}

protected:
    void MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y, bool dbl) override;
    void MouseMove(Qt::KeyboardModifiers s, int x, int y) override;
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Wheel: true when the control handles it itself.
    virtual bool DoMouseWheel(bool down, Qt::KeyboardModifiers shift);
    void wheelEvent(QWheelEvent* e) override;

private:
    std::unique_ptr<TGxScrollBar> hbar_, vbar_;
    bool rolling_ = false;
    int rollDirection_ = 0;  // bit 0 up, bit 1 down
    QPoint rollOrigin_;
    std::unique_ptr<TRollShadow> rollShadow_;
    std::unique_ptr<Timer> rollTimer_;
};

// A framed control with one hand-drawn vertical bar and auto-repeat (the
// base of the grid's popup lists).
class TGxControl : public TGxCustomScrollControl {
public:
    explicit TGxControl(QWidget* parent = nullptr);
    ~TGxControl() override;
    TGxVertScrollBar& ScrollBar() { return *bar_; }
    int GetContentHeight() const { return ClientHeight() - 4; }
    int GetContentWidth() const;
    TRect GetContentRect() const { return {2, 2, 2 + GetContentWidth(), 2 + GetContentHeight()}; }
    TRect GetScrollBarRect() const;
    virtual void DrawFrame(Canvas& c);
    int PressedPart() const { return pressedPart_; }
    // The timers' steps (tests drive them).
    void RepeatDelayElapsed();
    void RepeatStep();
    Timer& RepeatDelayTimer() { return *delay_; }
    Timer& RepeatTimer() { return *repeat_; }
    void MouseLeft() { bar_->ClearHot(); }
    TColor Color = clWindow;

protected:
    void Paint(Canvas& c, const TRect& clip) override;
    void MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y, bool dbl) override;
    void MouseMove(Qt::KeyboardModifiers s, int x, int y) override;
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;
    void leaveEvent(QEvent* e) override;

private:
    std::unique_ptr<TGxVertScrollBar> bar_;
    std::unique_ptr<Timer> delay_, repeat_;
    int pressedPart_ = 0;
};

// The window kind of every floating part of the grid (drop-down lists, the
// roll indicator, the column drag box and arrows): frameless, above every
// other window, never taking the activation or the keyboard from the form
// under it (a tooltip-kind window, which no window manager activates).
constexpr Qt::WindowFlags kFlyoutFlags =
    Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

// A frameless top-most tool window (drop-down lists, the roll indicator, the
// column drag box).
class TGxFlyoutControl : public QWidget {
public:
    explicit TGxFlyoutControl(QWidget* parent = nullptr);
};

// The roll-mode indicator: two arrows and a dot, shown at the press point.
class TRollShadow : public TGxFlyoutControl {
public:
    explicit TRollShadow(QWidget* parent = nullptr);
    void ShowAt(QPoint screenPoint);
    QPoint LastPoint() const { return last_; }
    virtual void UpdateRegion();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint last_;
};

// Screen cursor numbers of the roll mode.
constexpr int crRoll = 4003, crRollUp = 4004, crRollDown = 4005;

}  // namespace vz
