/*
 * Scrolls two families of controls and draws their bars. TGxScrollControl owns two child-widget
 * bars whose mouse input becomes scroll codes for WMScroll, while TGxControl paints one vertical
 * bar on its own surface and tests the mouse against that bar's rectangles. Both ways lead to
 * SetPosition, which clamps the value, repaints the bar and calls the owner's ScrollContent, where
 * the scrolled rectangle is marked for repainting. The shared base control converts between widget
 * pixels and client coordinates, so the mouse handlers and Paint work in client units. Held
 * buttons and middle-button rolling repeat through timers that run until the button is released.
 */
#include "controls/grid/scroll.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "controls/canvas/classic.h"
#include "platform/app.h"
#include "platform/graphics.h"
#include "platform/handler.h"
#include "platform/services.h"
#include "platform/testing.h"

namespace vz {

namespace {
// The scroll bar's parts in the desktop's visual styles.
constexpr int SBP_ARROWBTN = 1, SBP_THUMBBTNHORZ = 2, SBP_THUMBBTNVERT = 3, SBP_LOWERTRACKHORZ = 4,
              SBP_UPPERTRACKHORZ = 5, SBP_LOWERTRACKVERT = 6, SBP_UPPERTRACKVERT = 7,
              SBP_GRIPPERHORZ = 8, SBP_GRIPPERVERT = 9;
// The arrows' states start at 1 (up), 5 (down), 9 (left) and 13 (right).
constexpr int kArrowUp = 0, kArrowDown = 4, kArrowLeft = 8, kArrowRight = 12;
// A thumb longer than this shows its gripper.
constexpr int kGripperMin = 16;
constexpr int kGripperState = 2;
// A part's state: 1 normal, 2 hot, 3 pressed, 4 disabled.
int partState(bool pressed, bool hot, bool enabled = true) {
    // Disabled wins over pressed, and pressed over hot. For an arrow the result is added to its
    // base: a pressed down arrow is 4 + 3 = 7, a disabled right arrow 12 + 4 = 16.
    return !enabled ? 4 : pressed ? 3 : hot ? 2 : 1;
}
}  // namespace

// ---- the bar model ----

TGxCustomScrollBar::TGxCustomScrollBar(TGxCustomScrollControl* owner, Canvas* canvas)
    : owner_(owner), canvas_(canvas) {}

void TGxCustomScrollBar::SetAutoHide(bool v) {
    autoHide_ = v;
    SetVisible(max_ != 0 || !v);
    UpdateBar();
}

void TGxCustomScrollBar::SetKind(TGxScrollBarKind v) { kind_ = v; }

// A negative maximum becomes 0. The order matters: the limit depends on the new maximum, so max_
// is stored first, and only then is a position beyond the limit pulled back, which also scrolls
// the owner's content.
void TGxCustomScrollBar::SetMax(int v) {
    if (v == max_) return;
    max_ = std::max(0, v);
    SetVisible(max_ > pageSize_ || !autoHide_);
    UpdateBar();
    if (PositionLimit() < position_) SetPosition(PositionLimit());
}

// The page is at least 1. A larger page can lower the position limit, so a position now past it is
// moved back through SetPosition and the content follows.
void TGxCustomScrollBar::SetPageSize(int v) {
    if (v == pageSize_) return;
    pageSize_ = std::max(1, v);
    UpdateBar();
    if (PositionLimit() < position_) SetPosition(PositionLimit());
}

// Out-of-range values are clamped, not rejected, so callers may pass position + 1 or - 1 at either
// end. The final max with 0 holds even when the limit or Min is negative. OldPosition is taken
// before the change because the owner's scroll delta is computed from the old and new values.
void TGxCustomScrollBar::SetPosition(int v) {
    OldPosition = position_;
    int limit = PositionLimit();
    int p = v < Min ? Min : v > limit ? limit : v;
    position_ = std::max(0, p);
    UpdateBar();
    // While updateCount_ is above 0 the position and the bar still change, but the owner is not
    // told to scroll.
    if (updateCount_ > 0) return;
    if (kind_ == skHorizontal)
        owner_->ScrollContent(this, owner_->GetHorzScrollDelta(OldPosition, position_), 0);
    else
        owner_->ScrollContent(this, 0, owner_->GetVertScrollDelta(OldPosition, position_));
}

// The four step methods do not move the bar themselves: they send the owner a scroll code, so a
// step from code takes the same path as one from the mouse. A bar whose maximum is 0 sends
// nothing.
void TGxCustomScrollBar::LineDown() {
    if (max_ >= 1) owner_->WMScroll(kind_, SB_LINEDOWN);
}
void TGxCustomScrollBar::LineUp() {
    if (max_ >= 1) owner_->WMScroll(kind_, SB_LINEUP);
}
void TGxCustomScrollBar::PageDown() {
    if (max_ >= 1) owner_->WMScroll(kind_, SB_PAGEDOWN);
}
void TGxCustomScrollBar::PageUp() {
    if (max_ >= 1) owner_->WMScroll(kind_, SB_PAGEUP);
}

// ---- the control's own bar, drawn in the classic look ----

class ScrollBarWidget : public QWidget {
public:
    // The widget is a Qt child of the owner and starts hidden; TGxScrollControl::LayoutBars places
    // and shows it. An opaque widget gets no background erase, so paintEvent has to cover the
    // whole bar. Mouse tracking is needed for the hot part, since Qt otherwise sends moves only
    // while a button is down.
    ScrollBarWidget(TGxScrollControl* owner, TGxScrollBar* bar)
        : QWidget(owner), owner_(owner), bar_(bar), repeat_(this, 300) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        repeat_.setEnabled(false);
        repeat_.onTimer = [this] { repeatStep(); };
        hide();
    }
    bool horizontal() const { return bar_->Kind() == skHorizontal; }
    int length() const { return horizontal() ? width() : height(); }
    int thickness() const { return horizontal() ? height() : width(); }
    // On a bar shorter than two square arrows, each arrow takes half the length, so they meet
    // without overlapping.
    int button() const { return std::min(thickness(), length() / 2); }
    // The bar is live only if the range exceeds one page. With Min 0 and Max 99 there are 100
    // units: a page of 99 still scrolls, a page of 100 shows everything and leaves the bar
    // disabled.
    bool active() const {
        return owner_->isEnabled() && bar_->Max() > bar_->Min &&
               bar_->PageSize() <= bar_->Max() - bar_->Min;
    }
    // The thumb as an offset and a length along the bar (length 0: none).
    void thumb(int pos, int& offset, int& len) const {
        // Example: length 200, arrows 16, Min 0, Max 99, page 10. The track is 168 and the thumb
        // 168 * 10 / 100 = 16 long. The last position is 99 - 9 = 90, so position 45 gives offset
        // 16 + 45 * 152 / 90 = 92, and position 90 gives 168, ending exactly at the forward arrow.
        // The products are 64-bit so that large ranges do not overflow.
        offset = len = 0;
        if (!active()) return;
        int track = length() - 2 * button();
        int range = bar_->Max() - bar_->Min + 1;
        int page = std::clamp(bar_->PageSize(), 0, range);
        len = page > 0 ? std::max(8, int(int64_t(track) * page / range)) : button();
        // The thumb is never shorter than 8 pixels; where the track cannot hold it, the bar has
        // none and partRect gives the whole track to page back.
        if (len > track) {
            len = 0;
            return;
        }
        int maxPos = bar_->Max() - std::max(page - 1, 0);
        int span = maxPos - bar_->Min;
        int p = std::clamp(pos, bar_->Min, maxPos);
        offset = button() + (span > 0 ? int(int64_t(p - bar_->Min) * (track - len) / span) : 0);
    }
    // During a drag the thumb is drawn at the dragged position, even if the owner has set the bar
    // to another one.
    int trackPos() const { return dragging_ ? dragPos_ : bar_->Position(); }
    TRect ThumbRect() const { return partRect(kThumb); }

protected:
    // The parts along the bar, in the order drawn: 1 back arrow, 2 forward
    // arrow, 3 page back (the track before the thumb), 4 page forward, 5 the
    // thumb.
    enum Part { kNone, kBack, kForward, kPageBack, kPageForward, kThumb };
    TRect partRect(int part) const {
        // Rectangles are built from distances along the bar, so one set of formulas serves both
        // directions. Without a thumb, page forward and the thumb are empty and are neither hit
        // nor drawn.
        const int len = length(), b = button(), t = thickness();
        auto along = [&](int a, int z) {
            return horizontal() ? TRect{a, 0, z, t} : TRect{0, a, t, z};
        };
        int off, tl;
        thumb(trackPos(), off, tl);
        switch (part) {
        case kBack: return along(0, b);
        case kForward: return along(len - b, len);
        case kPageBack: return tl ? along(b, off) : along(b, len - b);
        case kPageForward: return tl ? along(off + tl, len - b) : TRect{};
        case kThumb: return tl ? along(off, off + tl) : TRect{};
        default: return {};
        }
    }
    int partAt(QPoint p) const {
        for (int part : {kBack, kForward, kThumb, kPageBack, kPageForward})
            if (partRect(part).contains(p.x(), p.y())) return part;
        return kNone;
    }
    // pressed_ uses the same numbers as Part for 1 to 4; the thumb is never stored there, its
    // pressed state is dragging_.
    bool partPressed(int part) const { return part == kThumb ? dragging_ : pressed_ == part; }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Canvas c(&p);
        const bool on = active();
        // If the style fails partway through, the classic drawing below paints over whatever parts
        // were already drawn.
        if (ThemesInUse() && paintThemed(c, on)) return;
        DrawScrollButton(c, partRect(kBack), horizontal() ? ARROW_LEFT : ARROW_UP, pressed_ == 1,
                         !on);
        DrawScrollButton(c, partRect(kForward), horizontal() ? ARROW_RIGHT : ARROW_DOWN,
                         pressed_ == 2, !on);
        const TRect t = partRect(kThumb);
        DrawScrollTrack(c, partRect(kPageBack), t.empty() ? false : pressed_ == 3);
        // Without a thumb the page-back rectangle just drawn already covers the track between the
        // arrows.
        if (t.empty()) return;
        DrawScrollThumb(c, t);
        DrawScrollTrack(c, partRect(kPageForward), pressed_ == 4);
    }
    // The desktop's parts in their states; false when the style has none.
    bool paintThemed(Canvas& c, bool on) {
        const bool h = horizontal();
        // The track under the whole bar, as the desktop lays its parts over
        // their bar; then the parts.
        if (!DrawThemedPart(c, {0, 0, width(), height()}, "scrollbar",
                            h ? SBP_LOWERTRACKHORZ : SBP_LOWERTRACKVERT, on ? 1 : 4))
            return false;
        auto state = [&](int part) { return partState(partPressed(part), hot_ == part, on); };
        auto draw = [&](int part, int themePart, int themeState) {
            const TRect r = partRect(part);
            return r.empty() || DrawThemedPart(c, r, "scrollbar", themePart, themeState);
        };
        // An empty part counts as drawn, so a bar without a thumb can still be themed. The first
        // part the style lacks stops the chain and sends paintEvent to the classic look; a missing
        // gripper further down does not.
        if (!draw(kBack, SBP_ARROWBTN, (h ? kArrowLeft : kArrowUp) + state(kBack)) ||
            !draw(kForward, SBP_ARROWBTN, (h ? kArrowRight : kArrowDown) + state(kForward)) ||
            !draw(kPageBack, h ? SBP_LOWERTRACKHORZ : SBP_LOWERTRACKVERT, state(kPageBack)) ||
            !draw(kPageForward, h ? SBP_UPPERTRACKHORZ : SBP_UPPERTRACKVERT, state(kPageForward)) ||
            !draw(kThumb, h ? SBP_THUMBBTNHORZ : SBP_THUMBBTNVERT, state(kThumb)))
            return false;
        const TRect t = partRect(kThumb);
        if ((h ? t.width() : t.height()) > kGripperMin)
            DrawThemedPart(c, t, "scrollbar", h ? SBP_GRIPPERHORZ : SBP_GRIPPERVERT, kGripperState);
        return true;
    }
    void leaveEvent(QEvent* e) override {
        setHot(kNone);
        QWidget::leaveEvent(e);
    }
    void setHot(int part) {
        if (part == hot_) return;
        hot_ = part;
        update();
    }
    // An arrow or the track scrolls once at once, then again after 300 ms, and from then on every
    // 50 ms (repeatStep shortens the interval) until release. The thumb starts a drag instead and
    // needs no timer.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !active()) return;
        setHot(partAt(e->position().toPoint()));
        int at = horizontal() ? e->position().toPoint().x() : e->position().toPoint().y();
        int off, tl;
        thumb(bar_->Position(), off, tl);
        if (at < button())
            pressed_ = 1;
        else if (at >= length() - button())
            pressed_ = 2;
        else if (tl && at >= off && at < off + tl) {
            dragging_ = true;
            dragPos_ = bar_->Position();
            // The distance from the thumb's start to the pointer is kept, so the thumb does not
            // jump under the pointer at the first move.
            grabOffset_ = at - off;
            update();
            return;
        } else
            pressed_ = at < off ? 3 : 4;
        step();
        repeat_.setInterval(300);
        repeat_.setEnabled(true);
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        setHot(active() ? partAt(e->position().toPoint()) : kNone);
        if (!dragging_) return;
        // This inverts thumb(). On a bar 200 long with arrows 16, Max 99 and page 10, span is 152
        // and range 90: a thumb grabbed 4 pixels in, with the pointer at 96, gives (96 - 4 - 16) *
        // 90 / 152 = 45. The pointer may leave the bar, so the result is clamped. dragPos_ must be
        // set before WMScroll is sent, because trackPos() reports it.
        int at = horizontal() ? e->position().toPoint().x() : e->position().toPoint().y();
        int track = length() - 2 * button();
        int off, tl;
        thumb(bar_->Position(), off, tl);
        int span = track - tl;
        int range = bar_->Max() - std::max(bar_->PageSize() - 1, 0) - bar_->Min;
        int p = span > 0 ? bar_->Min +
                               int(std::lround(double(at - grabOffset_ - button()) * range / span))
                         : bar_->Min;
        dragPos_ = std::clamp(p, bar_->Min, bar_->Min + std::max(range, 0));
        owner_->WMScroll(bar_->Kind(), SB_THUMBTRACK);
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        repeat_.setEnabled(false);
        // The final position is sent while dragging_ is still set: once it is cleared, trackPos()
        // answers with the bar's own position instead of the dragged one.
        if (dragging_) {
            owner_->WMScroll(bar_->Kind(), SB_THUMBPOSITION);
            dragging_ = false;
        }
        pressed_ = 0;
        // WMScroll moves nothing for this code, but still calls the scroll handler with the
        // position reached.
        owner_->WMScroll(bar_->Kind(), SB_ENDSCROLL);
        update();
    }

private:
    void step() {
        // Indexed by pressed_; entry 0 is a placeholder, as nothing is sent when no part is
        // pressed.
        static const int codes[] = {0, SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN};
        if (pressed_ > 0) owner_->WMScroll(bar_->Kind(), codes[pressed_]);
    }
    void repeatStep() {
        repeat_.setInterval(50);
        step();
    }
    TGxScrollControl* owner_;
    TGxScrollBar* bar_;
    Timer repeat_;
    int pressed_ = 0;  // 1 back arrow, 2 forward arrow, 3 page back, 4 page forward
    int hot_ = kNone;  // the part under the pointer
    bool dragging_ = false;
    // dragPos_ is in scroll units, grabOffset_ in pixels along the bar; both have meaning only
    // while dragging_ is set.
    int dragPos_ = 0, grabOffset_ = 0;
};

TGxScrollBar::TGxScrollBar(TGxScrollControl* owner, TGxScrollBarKind kind)
    : TGxCustomScrollBar(owner, nullptr), control_(owner) {
    SetKind(kind);
    // The owner's widget tree deletes this window, not the bar. When the control is destroyed, its
    // bar members go before its child widgets, so the widget's destruction must not reach through
    // bar_.
    widget_ = new ScrollBarWidget(owner, this);
}

TGxScrollBar::~TGxScrollBar() = default;

// Showing or hiding a bar changes the room left for the other bar and for the client area, so the
// control lays out both.
void TGxScrollBar::SetVisible(bool v) {
    visible_ = v;
    control_->LayoutBars();
}

void TGxScrollBar::UpdateBar() {
    if (busy_) return;
    busy_ = true;
    widget_->update();
    busy_ = false;
}

int TGxScrollBar::TrackPos() const { return widget_->trackPos(); }

TRect TGxScrollBar::ThumbRect() const { return widget_->ThumbRect(); }

QWidget* TGxScrollBar::Window() const { return widget_; }

// ---- the hand-drawn bar ----

TGxVertScrollBar::TGxVertScrollBar(TGxCustomScrollControl* owner, Canvas* canvas)
    : TGxCustomScrollBar(owner, canvas) {
    SetKind(skVertical);
    // For this bar pageSize_ is the thumb's height in pixels, as ThumbRect shows, not a share of
    // the range.
    pageSize_ = 8;
}

void TGxVertScrollBar::UpdateBar() { owner_->update(); }

TRect TGxVertScrollBar::UpButtonRect() const {
    return {Left, Top, Left + Width, Top + GetButtonSize()};
}
TRect TGxVertScrollBar::DownButtonRect() const {
    TRect b = GetBoundsRect();
    return {Left, b.bottom - GetButtonSize(), b.right, b.bottom};
}
TRect TGxVertScrollBar::ThumbRect() const {
    if (max_ <= 0) return {};
    int b = GetButtonSize();
    // Positions 0 to max_ are spread over the track less the thumb's height. With a track of 100,
    // a thumb of 8, max_ 20 and 16-pixel buttons, a position is worth 4.6 pixels, so position 10
    // puts the top at 46 + 16 + 2 = 64. The 2 is the bar's start below the frame that TGxControl
    // draws; Top is not used here.
    double ratio = double(GetTrackLength() - pageSize_) / max_;
    int top = int(std::nearbyint(position_ * ratio)) + b + 2;
    return {Left, top, Left + Width, top + pageSize_};
}
TRect TGxVertScrollBar::PageUpRect() const {
    if (max_ <= 0) return {};
    return {Left, UpButtonRect().bottom, Left + Width, ThumbRect().top};
}
TRect TGxVertScrollBar::PageDownRect() const {
    if (max_ <= 0) return {};
    return {Left, ThumbRect().bottom, Left + Width, DownButtonRect().top};
}

// Parts are numbered as in PartState: 0 the up button, 1 the down button, 2 the thumb.
TRect TGxVertScrollBar::partRect(int part) const {
    return part == 0 ? UpButtonRect() : part == 1 ? DownButtonRect() : ThumbRect();
}

void TGxVertScrollBar::invalidatePart(int part) { owner_->InvalidateRectangle(partRect(part)); }

// The pointer's distance along the track sets the position directly, with no grab offset. With a
// track of 100, max_ 20 and 16-pixel buttons, a position takes 5 pixels, so y = 68 gives (68 - 18)
// / 5 = 10. A pointer beyond either end is left for SetPosition to clamp.
void TGxVertScrollBar::DragTo(int y) {
    int track = GetTrackLength();
    // A bar too short for a track has nothing to drag along.
    if (track <= 0 || max_ <= 0) return;
    SetPosition(int(std::nearbyint((y - GetButtonSize() - 2) / (double(track) / max_))));
}

// In PartState bit 1 means hot and bit 2 pressed. Only a part whose hot bit changes is redrawn, so
// moving within a part costs no paint. A pressed thumb then follows y, wherever x is.
void TGxVertScrollBar::TrackMouse(Qt::KeyboardModifiers, int x, int y) {
    for (int part = 0; part < 3; ++part) {
        bool inside = partRect(part).contains(x, y);
        bool hot = PartState[part] & 1;
        if (inside && !hot) {
            PartState[part] |= 1;
            invalidatePart(part);
        } else if (!inside && hot) {
            PartState[part] &= uint8_t(~1u);
            invalidatePart(part);
        }
    }
    if (PartState[2] & 2) DragTo(y);
}

void TGxVertScrollBar::ClearHot() {
    for (int part = 0; part < 3; ++part)
        if (PartState[part] & 1) {
            PartState[part] &= uint8_t(~1u);
            invalidatePart(part);
        }
}

// With visual styles in use each part is the desktop's: the track in its
// normal state, the arrows and the thumb normal, hot or pressed, and a thumb
// taller than 16 pixels its gripper.
void TGxVertScrollBar::DrawTrack(Canvas& c, const TRect& r, bool pressed) {
    if (themed_ && DrawThemedPart(c, r, "scrollbar", SBP_LOWERTRACKVERT, 1)) return;
    DrawScrollTrack(c, r, pressed);
}

void TGxVertScrollBar::DrawArrow(Canvas& c, const TRect& r, int which) {
    const bool pressed = PartState[which] & 2, hot = PartState[which] & 1;
    if (themed_ && DrawThemedPart(c, r, "scrollbar", SBP_ARROWBTN,
                                  (which == 0 ? kArrowUp : kArrowDown) + partState(pressed, hot)))
        return;
    DrawScrollButton(c, r, which == 0 ? ARROW_UP : ARROW_DOWN, pressed, false);
}

void TGxVertScrollBar::DrawThumb(Canvas& c) {
    const TRect t = ThumbRect();
    if (themed_ && DrawThemedPart(c, t, "scrollbar", SBP_THUMBBTNVERT,
                                  partState(PartState[2] & 2, PartState[2] & 1))) {
        if (t.height() > kGripperMin)
            DrawThemedPart(c, t, "scrollbar", SBP_GRIPPERVERT, kGripperState);
        return;
    }
    DrawScrollThumb(c, t);
}

void TGxVertScrollBar::Paint(Canvas& c) {
    // The theme state is read once per paint, so the track, arrows and thumb all start from the
    // same answer.
    themed_ = ThemesInUse();
    TRect b = GetBoundsRect();
    int bs = GetButtonSize();
    // The desktop's parts lie over their track: with styles in use the track
    // goes under the arrows too.
    if (themed_ || max_ < 1) DrawTrack(c, b, false);
    // The track is drawn in two pieces around the thumb. With max_ 0 there is no thumb, and the
    // whole bar was already drawn as track above.
    if (max_ >= 1) {
        TRect t = ThumbRect();
        DrawTrack(c, {Left, Top + bs, b.right, t.top}, false);
        DrawThumb(c);
        DrawTrack(c, {Left, t.bottom, b.right, b.bottom - bs}, false);
    }
    DrawArrow(c, UpButtonRect(), 0);
    DrawArrow(c, DownButtonRect(), 1);
}

// ---- scrolling controls ----

TGxCustomScrollControl::TGxCustomScrollControl(QWidget* parent) : Control<QWidget>(parent) {
    // Qt does not erase the background of an opaque widget, so the border, the corner between the
    // bars and Paint together have to cover the area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The result is in widget pixels, inside the border and beside the bars. A control smaller than
// its border and bars gets an empty area rather than a negative size. ClientWidth and ClientHeight
// convert these lengths to client units.
QRect TGxCustomScrollControl::clientArea() const {
    const int b = BorderWidth();
    return QRect(b, b, std::max(0, width() - 2 * b - (BarShown(skVertical) ? kScrollBarSize : 0)),
                 std::max(0, height() - 2 * b - (BarShown(skHorizontal) ? kScrollBarSize : 0)));
}
int TGxCustomScrollControl::ClientWidth() const { return viewLength(clientArea().width()); }
int TGxCustomScrollControl::ClientHeight() const { return viewLength(clientArea().height()); }

// The view's scale is applied first and the border added after, as the border is not scaled.
// ControlToClient undoes the two steps in reverse order; changing one means changing the other, or
// clicks will miss what is drawn.
QPoint TGxCustomScrollControl::ClientToControl(const QPoint& client) const {
    const int b = BorderWidth();
    return fromView(client) + QPoint(b, b);
}

QRect TGxCustomScrollControl::ClientToControl(const TRect& client) const {
    const int b = BorderWidth();
    return fromView(QRect(client.left, client.top, client.width(), client.height()))
        .translated(b, b);
}

QPoint TGxCustomScrollControl::ControlToClient(const QPoint& p) const {
    const int b = BorderWidth();
    return toView(p - QPoint(b, b));
}

void TGxCustomScrollControl::InvalidateRectangle(const TRect& r) {
    // An empty rectangle, such as the thumb's when there is nothing to scroll, must stop here: the
    // margin added below could turn it into a real area.
    if (r.empty()) return;
    // Smoothed edges of a scaled picture reach a pixel further.
    const int m = viewScaled() ? 1 : 0;
    update(ClientToControl(r).adjusted(-m, -m, m, m));
}

// No pixels are shifted: dx only chooses which rectangle is repainted. BeforeScroll and
// AfterScroll let a descendant act around the change; the bar already holds its new position when
// both run.
void TGxCustomScrollControl::ScrollContent(TGxCustomScrollBar* bar, int dx, int dy) {
    BeforeScroll(bar->Kind());
    // The moved area is drawn again in full.
    InvalidateRectangle(dx != 0 ? HorzScrollRect : VertScrollRect);
    AfterScroll(bar->Kind());
}

void TGxCustomScrollControl::FocusIfOnForm() {
    if (window()) setFocus(Qt::MouseFocusReason);
}

void TGxCustomScrollControl::TabToNextControl() {
    if (OnTabToNextControl)
        callHandler(OnTabToNextControl);
    else if (parentWidget())
        focusNextChild();
}

void TGxCustomScrollControl::PaintBorder(Canvas& c) {
    if (BorderWidth() >= 2) DrawEdge(c, {0, 0, width(), height()}, EDGE_SUNKEN);
}

void TGxCustomScrollControl::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    Canvas c(&p);
    int b = BorderWidth();
    PaintBorder(c);
    // The corner between two bars.
    if (BarShown(skVertical) && BarShown(skHorizontal))
        FillRect(c,
                 {width() - b - kScrollBarSize, height() - b - kScrollBarSize, width() - b,
                  height() - b},
                 clBtnFace);
    // The client area in the control's pixels, and the part to paint.
    const QRect area = clientArea();
    // sujo is the damaged part that falls inside the client area. The border and corner are
    // already painted, so damage limited to them ends here.
    const QRect sujo = e->rect().intersected(area);
    if (sujo.isEmpty()) return;
    p.setClipRect(area);
    // At a fractional scale (the form's, or the screen's pixel ratio) the
    // edges of cells fall between screen pixels: the control fills what it
    // repaints first, so that no pixel of the window under it shows through.
    const qreal ratio = p.device()->devicePixelRatioF();
    if (viewScaled() || ratio != std::floor(ratio)) p.fillRect(sujo, toQColor(ClientColor()));
    // The clip and the fill above are in widget pixels and so come before the painter is shifted
    // and scaled; Paint then draws in client coordinates.
    p.translate(b, b);
    applyView(p);
    // The part to paint in client coordinates: every design pixel it touches.
    const QRect clip = QRect(ControlToClient(sujo.topLeft()), ControlToClient(sujo.bottomRight()))
                           .intersected(QRect(0, 0, ClientWidth(), ClientHeight()));
    if (clip.isEmpty()) return;
    Paint(c, trect(clip));
}

QPoint TGxCustomScrollControl::clientPos(QMouseEvent* e) const {
    return ControlToClient(e->position().toPoint());
}

void TGxCustomScrollControl::mousePressEvent(QMouseEvent* e) {
    Control<QWidget>::mousePressEvent(e);
    QPoint p = clientPos(e);
    MouseDown(e->button(), e->modifiers(), p.x(), p.y(), false);
}
// Qt sends a double click in place of the second press, so it is passed on as a MouseDown with the
// last argument true; a descendant gets one MouseDown for each press.
void TGxCustomScrollControl::mouseDoubleClickEvent(QMouseEvent* e) {
    Control<QWidget>::mouseDoubleClickEvent(e);
    QPoint p = clientPos(e);
    MouseDown(e->button(), e->modifiers(), p.x(), p.y(), true);
}
void TGxCustomScrollControl::mouseMoveEvent(QMouseEvent* e) {
    Control<QWidget>::mouseMoveEvent(e);
    QPoint p = clientPos(e);
    MouseMove(e->modifiers(), p.x(), p.y());
}
void TGxCustomScrollControl::mouseReleaseEvent(QMouseEvent* e) {
    Control<QWidget>::mouseReleaseEvent(e);
    QPoint p = clientPos(e);
    MouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

TGxScrollControl::TGxScrollControl(QWidget* parent) : TGxCustomScrollControl(parent) {
    hbar_ = std::make_unique<TGxScrollBar>(this, skHorizontal);
    vbar_ = std::make_unique<TGxScrollBar>(this, skVertical);
    rollTimer_ = std::make_unique<Timer>(this, 1);
    rollTimer_->setEnabled(false);
    // The pointer is read from the system because no move events come while it rests, yet the
    // content must keep rolling. Each tick also sets the wait before the next one.
    rollTimer_->onTimer = [this] {
        QPoint p = ControlToClient(mapFromGlobal(QCursor::pos()));
        rollTimer_->setInterval(RollTick(p.y()));
    };
    screen::registerCursor(crRoll, resources::cursor("ROLL"));
    screen::registerCursor(crRollUp, resources::cursor("ROLLUP"));
    screen::registerCursor(crRollDown, resources::cursor("ROLLDOWN"));
}

TGxScrollControl::~TGxScrollControl() = default;

bool TGxScrollControl::BarShown(TGxScrollBarKind k) const {
    const TGxScrollBar* b = k == skHorizontal ? hbar_.get() : vbar_.get();
    return b && b->Visible();
}

void TGxScrollControl::LayoutBars() {
    // The constructor makes the bars one after the other, so a layout asked for in between has
    // only one of them; BarShown guards against the same state.
    if (!hbar_ || !vbar_) return;
    int b = BorderWidth();
    bool v = vbar_->Visible(), h = hbar_->Visible();
    vbar_->widget()->setGeometry(width() - b - kScrollBarSize, b, kScrollBarSize,
                                 std::max(0, height() - 2 * b - (h ? kScrollBarSize : 0)));
    hbar_->widget()->setGeometry(b, height() - b - kScrollBarSize,
                                 std::max(0, width() - 2 * b - (v ? kScrollBarSize : 0)),
                                 kScrollBarSize);
    // The old visibility is read before it is changed. isVisibleTo ignores whether the control
    // itself is on screen; plain isVisible would report a change at each layout of a hidden
    // control.
    bool changed =
        vbar_->widget()->isVisibleTo(this) != v || hbar_->widget()->isVisibleTo(this) != h;
    vbar_->widget()->setVisible(v);
    hbar_->widget()->setVisible(h);
    update();
    if (changed) ClientSizeChanged();
}

void TGxScrollControl::resizeEvent(QResizeEvent* e) {
    LayoutBars();
    QWidget::resizeEvent(e);
    ClientSizeChanged();
}

void TGxScrollControl::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        update();
        // The bars take their enabled look from this control, so they must be redrawn when it
        // changes.
        hbar_->UpdateBar();
        vbar_->UpdateBar();
    }
    QWidget::changeEvent(e);
}

// Scroll codes from the mouse, the timers and the step methods meet here. A code that moves
// nothing, such as SB_ENDSCROLL, leaves the position alone, but the handler is called with the
// current position either way.
void TGxScrollControl::WMScroll(TGxScrollBarKind kind, int code) {
    TGxScrollBar* bar = kind == skHorizontal ? hbar_.get() : vbar_.get();
    bool has = true;
    int p = bar->Position();
    switch (code) {
    case SB_LINEUP: p -= bar->SmallChange; break;
    case SB_LINEDOWN: p += bar->SmallChange; break;
    case SB_PAGEUP: p -= bar->LargeChange; break;
    case SB_PAGEDOWN: p += bar->LargeChange; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = GetTrackPos(bar); break;
    case SB_TOP: p = 0; break;
    case SB_BOTTOM: p = bar->Max(); break;
    default: has = false;
    }
    if (has) {
        // With Max 99 and PageSize 10, anything above 89 becomes 90, so SB_BOTTOM and a page step
        // near the end both stop with the last full page in view. If the page exceeds the range
        // the result may be negative, and SetPosition raises it.
        if (p <= 0) p = 0;
        // The largest position the bar itself reaches.
        else if (p > bar->Max() - bar->PageSize())
            p = bar->Max() - bar->PageSize() + 1;
        bar->SetPosition(p);
    }
    callHandler(kind == skHorizontal ? OnHorizontalScroll : OnVerticalScroll, bar->Position());
}

// Only the middle button starts a roll. The origin is kept in client coordinates, as RollMove and
// RollTick compare it with client y values. The mouse is grabbed so that moves and the release
// still arrive when the pointer is outside the control or over the marker window; MouseUp must
// release it.
void TGxScrollControl::MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y, bool) {
    if (b != Qt::MiddleButton || !RollEnabled) return;
    rolling_ = true;
    rollDirection_ = 0;
    rollOrigin_ = QPoint(x, y);
    if (!rollShadow_) rollShadow_ = std::make_unique<TRollShadow>(this);
    rollShadow_->setCursor(screen::cursor(crRoll));
    screen::setCursor(crRoll);
    rollShadow_->ShowAt(mapToGlobal(ClientToControl(rollOrigin_)));
    if (!testkit::active()) rollShadow_->show();
    rollTimer_->setInterval(1);
    rollTimer_->setEnabled(true);
    grabMouse();
}

void TGxScrollControl::RollMove(int y) {
    // Within 5 units of the press point nothing rolls. RollTick reads the direction as bits: 1 is
    // up, 2 is down.
    int dy = y - rollOrigin_.y();
    int cursor = crRoll;
    rollDirection_ = 0;
    if (dy < -5)
        cursor = crRollUp, rollDirection_ = 1;
    else if (dy > 5)
        cursor = crRollDown, rollDirection_ = 2;
    screen::setCursor(cursor);
    if (rollShadow_) rollShadow_->setCursor(screen::cursor(cursor));
}

int TGxScrollControl::RollTick(int y) {
    // The farther from the press point, the faster the content rolls.
    int interval = std::max(1, 100 - std::abs(y - rollOrigin_.y()));
    if (rollDirection_ & 1)
        vbar_->LineUp();
    else if (rollDirection_ & 2)
        vbar_->LineDown();
    return interval;
}

void TGxScrollControl::MouseMove(Qt::KeyboardModifiers, int, int y) {
    if (rolling_) RollMove(y);
}

// Releasing any button ends the roll. Each step undoes one made in MouseDown: the timer, the
// marker, the cursor and the mouse grab.
void TGxScrollControl::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (!rolling_) return;
    rollTimer_->setEnabled(false);
    rolling_ = false;
    rollDirection_ = 0;
    if (rollShadow_) rollShadow_->hide();
    screen::setCursor(screen::crDefault);
    releaseMouse();
}

// Scrolls nothing itself; the result tells wheelEvent whether the turn is used up. On false the
// event goes to QWidget, which ignores it so that the parent can take it.
bool TGxScrollControl::DoMouseWheel(bool, Qt::KeyboardModifiers) { return MouseWheelEnabled; }

void TGxScrollControl::wheelEvent(QWheelEvent* e) {
    // A sideways turn (a tilted wheel, a touchpad swipe) is no turn up or
    // down.
    if (e->angleDelta().y() == 0) {
        QWidget::wheelEvent(e);
        return;
    }
    bool down = e->angleDelta().y() < 0;
    if (DoMouseWheel(down, e->modifiers()))
        e->accept();
    else
        QWidget::wheelEvent(e);
}

// ---- TGxControl ----

TGxControl::TGxControl(QWidget* parent) : TGxCustomScrollControl(parent) {
    bar_ = std::make_unique<TGxVertScrollBar>(this, nullptr);
    // delay_ is the wait after a press and repeat_ the steady rate after it. MouseUp has to stop
    // both, since a short click ends before the delay has elapsed.
    delay_ = std::make_unique<Timer>(this, 300);
    delay_->setEnabled(false);
    delay_->onTimer = [this] { RepeatDelayElapsed(); };
    repeat_ = std::make_unique<Timer>(nullptr, 50);
    repeat_->setEnabled(false);
    repeat_->onTimer = [this] { RepeatStep(); };
}

TGxControl::~TGxControl() = default;

// The 4 is the two-pixel frame on both sides. A visible bar takes its width from the content, and
// GetScrollBarRect places it directly at the content's right edge.
int TGxControl::GetContentWidth() const {
    return ClientWidth() - 4 - (bar_->Visible() ? kScrollBarSize : 0);
}

TRect TGxControl::GetScrollBarRect() const {
    TRect c = GetContentRect();
    return {c.right, c.top, c.right + bar_->GetButtonSize(), 2 + GetContentHeight()};
}

void TGxControl::DrawFrame(Canvas& c) {
    TRect r = ClientRect();
    FrameRect(c, r, clBlack);
    FrameRect(c, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, Color);
}

void TGxControl::Paint(Canvas& c, const TRect&) {
    DrawFrame(c);
    TRect s = GetScrollBarRect();
    // The bar gets its place while painting, and the hit tests in MouseDown and TrackMouse use the
    // bounds last set here. A change in layout therefore reaches the mouse only with the next
    // paint.
    bar_->SetBounds(s.left, s.top, s.width(), s.height());
    if (bar_->Visible()) bar_->Paint(c);
}

// The arrows move one position directly, the track areas go through the bar's page steps.
// pressedPart_ tells RepeatStep what to repeat: 1 up, 2 down, 3 page up, 4 page down. This
// numbering differs from the indexes of PartState. A pressed thumb sets no part, because it
// follows the pointer and does not repeat.
void TGxControl::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y, bool) {
    if (bar_->DownButtonRect().contains(x, y)) {
        bar_->PartState[1] |= 2;
        bar_->SetPosition(bar_->Position() + 1);
        pressedPart_ = 2;
        delay_->setEnabled(true);
    }
    if (bar_->UpButtonRect().contains(x, y)) {
        bar_->PartState[0] |= 2;
        bar_->SetPosition(bar_->Position() - 1);
        pressedPart_ = 1;
        delay_->setEnabled(true);
    }
    if (bar_->PageDownRect().contains(x, y)) {
        bar_->PageDown();
        pressedPart_ = 4;
        delay_->setEnabled(true);
    }
    if (bar_->PageUpRect().contains(x, y)) {
        bar_->PageUp();
        pressedPart_ = 3;
        delay_->setEnabled(true);
    }
    if (bar_->Max() > 0 && bar_->ThumbRect().contains(x, y)) bar_->PartState[2] |= 2;
    update();
}

void TGxControl::RepeatDelayElapsed() { repeat_->setEnabled(true); }

void TGxControl::RepeatStep() {
    switch (pressedPart_) {
    case 1: bar_->SetPosition(bar_->Position() - 1); break;
    case 2: bar_->SetPosition(bar_->Position() + 1); break;
    case 3: bar_->PageUp(); break;
    case 4: bar_->PageDown(); break;
    default: break;
    }
}

void TGxControl::MouseMove(Qt::KeyboardModifiers s, int x, int y) {
    // A pressed thumb keeps following the pointer outside the bar; without a drag, leaving the bar
    // clears its hot parts.
    if (GetScrollBarRect().contains(x, y) || (bar_->PartState[2] & 2))
        bar_->TrackMouse(s, x, y);
    else
        bar_->ClearHot();
}

void TGxControl::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    // Only the pressed bits are cleared; the hot bits stay, as the pointer may still be over the
    // part.
    for (auto& s : bar_->PartState) s &= uint8_t(~2u);
    pressedPart_ = 0;
    delay_->setEnabled(false);
    repeat_->setEnabled(false);
    update();
}

void TGxControl::leaveEvent(QEvent* e) {
    MouseLeft();
    Control<QWidget>::leaveEvent(e);
}

// ---- flyouts ----

TGxFlyoutControl::TGxFlyoutControl(QWidget* parent) : QWidget(parent, kFlyoutFlags) {
    // The window must appear without becoming active, or the control under it would lose the
    // keyboard focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    raise();
}

TRollShadow::TRollShadow(QWidget* parent) : TGxFlyoutControl(parent) { UpdateRegion(); }

// The mask cuts the window down to an upward triangle, a dot and a downward triangle, so
// paintEvent can simply fill its whole rectangle with one colour.
void TRollShadow::UpdateRegion() {
    QRegion r;
    r +=
        QRegion(QPolygon({QPoint(-1, 7), QPoint(7, -1), QPoint(8, 0), QPoint(14, 7), QPoint(0, 6)}),
                Qt::WindingFill);
    r += QRegion(
        QPolygon({QPoint(-1, 15), QPoint(14, 15), QPoint(6, 22), QPoint(6, 22), QPoint(-1, 14)}),
        Qt::WindingFill);
    r += QRegion(QRect(5, 9, 5, 5), QRegion::Ellipse);
    setMask(r);
}

void TRollShadow::ShowAt(QPoint p) {
    UpdateRegion();
    last_ = p;
    // The offset puts the middle of the dot, a 5 by 5 ellipse from (5, 9), at (7, 11) on the point
    // given. This only places the window; the caller shows it.
    setGeometry(p.x() - 7, p.y() - 11, 32, 32);
}

void TRollShadow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(clGrayText));
}

}  // namespace vz
