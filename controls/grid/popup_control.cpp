/*
 * The drop-down window of a popup edit, and the scrolling item list built on it. Opening places
 * the window within the screen's work area, shows it and grabs the mouse, so that clicks elsewhere
 * reach it as well. The first mouse release only arms the window; later ones either go to ClickAt
 * or close it. The list turns mouse positions into item indexes from the scroll position and a
 * fixed row height, and reports the chosen item's full string through DoSelectText. Hovering and
 * SelectItem share one hot index, which painting highlights.
 */
#include "controls/grid/popup_control.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

#include "controls/canvas/draw.h"
#include "controls/grid/edit.h"
#include "platform/testing.h"

namespace vz {

namespace {
constexpr int kListWidth = 80, kListHeight = 50;  // before the first opening
constexpr int kIndentStep = 10;                   // pixels per indent level
constexpr int kImageGap = 5;                      // between a picture and its text
constexpr int kLargeChange = 10;
}  // namespace

// With a work area from 0 to 1000, a popup 80 wide at x 950 would end at 1030 and is moved to 920.
// The right and bottom edges are checked last, so they win when the popup is larger than the area.
TPoint PopupPlace(const TRect& r, const TRect& w) {
    TPoint p{r.left, r.top};
    if (w.left > r.left) p.x = w.left;
    if (w.right < r.right) p.x = w.right - r.width();
    if (w.top > r.top) p.y = w.top;
    if (w.bottom < r.bottom) p.y = w.bottom - r.height();
    return p;
}

// Splits at the first "=": "a=b=c" has the name "a" and the value "b=c". Without a "=" both are
// empty, so such an item shows as blank in the name, value and indent modes.
QString ItemName(const QString& item) {
    int eq = item.indexOf('=');
    return eq < 0 ? QString() : item.left(eq);
}

QString ItemValue(const QString& item) {
    int eq = item.indexOf('=');
    return eq < 0 ? QString() : item.mid(eq + 1);
}

QString ItemText(const QString& item, TItemsDisplayMode mode) {
    switch (mode) {
    case dmNameList: return ItemName(item);
    case dmValueList:
    case dmIndentList: return ItemValue(item);
    default: return item;
    }
}

// ---- the popup window ----

TGxPopupControl::TGxPopupControl(TGxPopupEdit* edit) : TGxControl(edit), edit_(edit) {
    setWindowFlags(kFlyoutFlags);
    // Together with the focus policy below, this leaves activation and keyboard focus with the
    // edit while the popup is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    ScrollBar().LargeChange = kLargeChange;
    // The program losing the user closes an open popup.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState s) {
                         if (s != Qt::ApplicationActive) AppDeactivated();
                     });
    hide();
}

TGxPopupControl::~TGxPopupControl() { dropMouse(); }

void TGxPopupControl::takeMouse() {
    // Tests drive the popup's mouse directly; a real run keeps the mouse so
    // that a click anywhere outside reaches the popup and closes it.
    if (!testkit::active() && isVisible()) grabMouse();
}

void TGxPopupControl::dropMouse() {
    // Releases the mouse only when this window holds it, so another widget's grab is left alone.
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

void TGxPopupControl::Popup(int x, int y) {
    TRect r{x, y, x + width(), y + height()};
    // The screen is the one under the popup's centre, or the primary one when the centre lies on
    // none.
    QScreen* s = QGuiApplication::screenAt(QPoint(x + width() / 2, y + height() / 2));
    if (!s) s = QGuiApplication::primaryScreen();
    TPoint at = s ? PopupPlace(r, trect(s->availableGeometry())) : TPoint{x, y};
    setGeometry(at.x, at.y, width(), height());
    closed_ = false;
    // The release that ends the opening click arms the popup: a stale arm
    // from the last opening would take that release for a click outside.
    armed_ = false;
    show();
    if (!testkit::active()) raise();
    update();
    // Comes after show(), because takeMouse() does nothing while the window is hidden.
    takeMouse();
}

void TGxPopupControl::HideWindow() {
    dropMouse();
    hide();
}

// The edit is told first, so an OnClose handler runs after SetDropped(false). HideWindow, by
// contrast, takes the window away without telling anyone.
void TGxPopupControl::ClosePopup() {
    armed_ = false;
    edit_->SetDropped(false);
    DoClose();
}

void TGxPopupControl::AppDeactivated() {
    if (!closed_) ClosePopup();
}

void TGxPopupControl::wheelEvent(QWheelEvent* e) {
    QCoreApplication::sendEvent(edit_, e);
    // The edit handled the same event object and may have left it ignored, so it is accepted again
    // here.
    e->accept();
}

void TGxPopupControl::DoClose() { callHandler(OnClose); }

void TGxPopupControl::DoSelectText(const QString& t) { callHandler(OnSelectText, t); }

// The release of the click that opened the popup arrives here first and must not count as a choice
// or as a click outside; it only sets armed_.
void TGxPopupControl::MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    TGxControl::MouseUp(b, s, x, y);
    if (!armed_) {
        armed_ = true;
        takeMouse();
        return;
    }
    if (ClientRect().contains(x, y))
        ClickAt(x, y);
    else if (!closed_)
        ClosePopup();
}

// ---- the item list ----

TGxPopupList::TGxPopupList(TGxPopupEdit* edit) : TGxPopupControl(edit) {
    resize(kListWidth, kListHeight);
}

void TGxPopupList::DoOwnerDraw(Canvas& c, int index, const TRect& rect, unsigned state) {
    callHandlerLater(OnOwnerDraw, c, index, rect, state);
}

// Scrolls just far enough to show the item. With 5 rows visible from position 0, item 7 moves the
// list by 7 - 5 - 0 + 1 = 3, so rows 3 to 7 show. Scrolling comes before the hot index because
// InvalidateRow works from the current position.
void TGxPopupList::SelectItem(int i) {
    clicked_ = i;
    const int pos = Position();
    if (i < pos)
        ScrollBar().MoveBy(i - pos);
    else if (i >= pos + VisibleCount())
        ScrollBar().MoveBy(i - VisibleCount() - pos + 1);
    SetHotIndex(i);
}

void TGxPopupList::SetHotIndex(int i) {
    previousHot_ = hot_;
    hot_ = i;
    if (previousHot_ == hot_) return;
    // Both rows are repainted, one to lose the highlight and one to gain it.
    InvalidateRow(previousHot_);
    InvalidateRow(hot_);
}

void TGxPopupList::InvalidateRow(int row) {
    // The 2 is the frame above the first row: at position 1 with rows 16 high, row 3 starts at (3
    // - 1) * 16 + 2 = 34.
    const int top = (row - Position()) * itemHeight_ + 2;
    InvalidateRectangle({2, top, GetContentWidth() + 2, top + itemHeight_});
}

void TGxPopupList::Popup(int x, int y) {
    TGxVertScrollBar& bar = ScrollBar();
    const int count = GetItemCount();
    bar.SetMax(GetMaxTop());
    bar.SetVisible(count > DropDownCount);
    bar.SetPageSize(0);
    // Also guards the division by count below. With 8 of 32 items visible and a track of 100
    // pixels, the thumb is 25 pixels high.
    if (count > 0) {
        bar.SetBounds(ClientWidth() - 2 - kScrollBarSize, 2, kScrollBarSize, ClientHeight() - 4);
        // The thumb's height in pixels: the shown share of the items.
        bar.SetPageSize(int(
            std::nearbyint(bar.GetTrackLength() * ((double(VisibleCount()) / count) * 100) / 100)));
    }
    TGxPopupControl::Popup(x, y);
}

void TGxPopupList::ClickAt(int x, int y) {
    if (!GetContentRect().contains(x, y)) return;
    // At position 3 with rows 16 high, y 40 gives (40 - 2) / 16 = 2, so item 5. A click in the
    // blank space below the last item passes the content check, hence the range check that
    // follows.
    clicked_ = (y - 2) / itemHeight_ + Position();
    if (clicked_ >= 0 && clicked_ < GetItemCount()) DoSelectText(Items->at(clicked_));
}

void TGxPopupList::MouseMove(Qt::KeyboardModifiers s, int x, int y) {
    TGxControl::MouseMove(s, x, y);
    // The index may lie past the last item here; Paint then finds no row to highlight.
    if (GetContentRect().contains(x, y) && !(ScrollBar().PartState[2] & 2))
        SetHotIndex((y - 2) / itemHeight_ + Position());
}

void TGxPopupList::DrawItem(Canvas& c, int index, const TRect& rect) {
    int x = rect.left + 2;
    if (ShowImages && Images) {
        // Pictures go by item index. An item beyond the last picture gets none, but its text still
        // starts after the picture column so that the texts line up.
        if (index < Images->count())
            Images->draw(c.painter(), x, itemHeight_ / 2 + rect.top - Images->height() / 2, index);
        x = rect.left + Images->width() + kImageGap;
    }
    const QString& item = Items->at(index);
    // The name is the indent level: "2=Apples" starts 20 pixels further in. A name that is not a
    // number reads as 0.
    if (DisplayMode == dmIndentList) x += kIndentStep * ItemName(item).toInt();
    DrawTextAligned(c, {x, rect.top, rect.right, rect.bottom}, false, ItemText(item, DisplayMode),
                    0);
}

void TGxPopupList::Paint(Canvas& c, const TRect& clip) {
    TGxControl::Paint(c, clip);
    const TRect content = GetContentRect();
    VertScrollRect = content;
    // The matching restore at the end lifts the clip, which cuts off a last row that does not fit
    // whole.
    c.painter().save();
    c.painter().setClipRect(qrect(content));
    int top = content.top;
    const int count = GetItemCount();
    for (int i = Position(); i < count; ++i) {
        const TRect row{content.left, top, content.left + GetContentWidth(), top + itemHeight_};
        // Set anew for each row, since the handler gets the same canvas and may have changed the
        // font.
        c.font = font;
        TColor back;
        unsigned state = 0;
        if (i == hot_) {
            back = SelectionColor;
            c.font.color = HighlightTextColor;
            state = isSelected;
        } else {
            back = Color;
            c.font.color = clWindowText;
        }
        auto ownerDraw = [&] { DoOwnerDraw(c, i, row, state); };
        switch (DrawingOptions) {
        case doNormal:
            FillRect(c, row, back);
            DrawItem(c, i, row);
            break;
        case doBackgroundOnly:
            FillRect(c, row, back);
            ownerDraw();
            break;
        case doCustom:
            FillRect(c, row, back);
            DrawItem(c, i, row);
            ownerDraw();
            break;
        // Nothing is filled in this mode, so the handler has to paint the row's background too.
        case doCustomOnly: ownerDraw(); break;
        }
        top += itemHeight_;
        if (top > GetContentHeight()) break;
    }
    // Clears what is left below the last row, as when the list is shorter than the window.
    if (top < content.bottom)
        FillRect(c, {content.left, top, content.right, content.bottom}, Color);
    c.painter().restore();
}

}  // namespace vz
