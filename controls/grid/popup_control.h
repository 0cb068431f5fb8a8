// The drop-down windows of the grid's editors: TGxPopupControl, a frameless
// top-most window that opens under its edit, keeps the mouse while it is
// open and closes on a click outside or when the program loses the user;
// and TGxPopupList, the scrolling item list of the combo box (the drop-down
// the screens use, for a player's role). The month calendar of the date
// editor is date_popup.h.
//
// Each popup belongs to its drop-down edit (edit.h), which configures it
// (PreparePopup), opens it (Popup) and receives the chosen item through its
// select handler. The popup never takes the keyboard: the edit keeps the
// focus and moves the list's highlight with the arrow keys.
#pragma once
#include <QStringList>
#include <functional>

#include "controls/grid/cells/grid_types.h"
#include "controls/grid/scroll.h"

namespace vz {

class ImageList;
class TGxPopupEdit;

// Where a popup of r's size opens so that it stays inside the work area w:
// pushed right, left, down or up as needed, never flipped above its edit.
TPoint PopupPlace(const TRect& r, const TRect& w);

// The parts of a list item "name=value": the name is empty without an
// equals sign, and so is the value.
QString ItemName(const QString& item);
QString ItemValue(const QString& item);
// An item's text by display mode: whole, its name, or its value.
QString ItemText(const QString& item, TItemsDisplayMode mode);

class TGxPopupControl : public TGxControl {
public:
    explicit TGxPopupControl(TGxPopupEdit* edit);
    ~TGxPopupControl() override;
    TGxPopupEdit* Edit() const { return edit_; }
    // Set by the owning edit: the close handler releases its button, the
    // select handler is its PopupSelect.
    std::function<void()> OnClose;
    std::function<void(const QString& text)> OnSelectText;
    bool Closed() const { return closed_; }
    void SetClosed(bool v) { closed_ = v; }
    bool Armed() const { return armed_; }
    CanvasFont font;
    QString text;  // the edit's text, given at each opening

    // A click in the popup (nothing here).
    virtual void ClickAt(int, int) {}
    // Opens at the screen point (x, y), kept inside the work area.
    virtual void Popup(int x, int y);
    virtual void ClosePopup();
    // Hides the window and gives the mouse back (the edit's closing).
    void HideWindow();
    // The popup's mouse in its client coordinates (the window's events come
    // here; tests call them directly).
    void PressAt(Qt::MouseButton b, int x, int y) { MouseDown(b, Qt::NoModifier, x, y, false); }
    void MoveAt(int x, int y) { MouseMove(Qt::NoModifier, x, y); }
    void ReleaseAt(Qt::MouseButton b, int x, int y) { MouseUp(b, Qt::NoModifier, x, y); }
    // The program lost the user (another application became active).
    void AppDeactivated();

protected:
    virtual void DoClose();
    virtual void DoSelectText(const QString& t);
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;
    // The wheel is its edit's, as the keyboard is.
    void wheelEvent(QWheelEvent* e) override;
    void takeMouse();
    void dropMouse();

private:
    TGxPopupEdit* edit_;
    bool closed_ = true, armed_ = false;
};

// TGxItemState bits of an owner-drawn item.
enum TGxItemStateBits : unsigned { isSelected = 1, isFocused = 2 };

class TGxPopupList : public TGxPopupControl {
public:
    explicit TGxPopupList(TGxPopupEdit* edit);
    // Set by the combo box before each opening.
    TItemsDisplayMode DisplayMode = dmDefault;
    int DropDownCount = 8;
    TColor HighlightTextColor = clHighlightText;
    TColor SelectionColor = clHighlight;
    const ImageList* Images = nullptr;
    bool ShowImages = false;
    const QStringList* Items = nullptr;  // the combo's own list, not a copy
    TDrawingOptions DrawingOptions = doNormal;
    std::function<void(Canvas& c, int index, const TRect& rect, unsigned state)> OnOwnerDraw;
    // An item drawn by its owner: the hook the combo box sets.
    virtual void DoOwnerDraw(Canvas& c, int index, const TRect& rect, unsigned state);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v) { itemHeight_ = v < 1 ? 1 : v; }

    int HotIndex() const { return hot_; }
    int ClickedIndex() const { return clicked_; }
    int Position() const { return const_cast<TGxPopupList*>(this)->ScrollBar().Position(); }
    int VisibleCount() const { return GetContentHeight() / itemHeight_; }
    // Makes item i the clicked one, scrolls it into view and highlights it.
    void SelectItem(int i);
    void SetHotIndex(int i);
    void InvalidateRow(int row);
    virtual int GetItemCount() const { return Items ? int(Items->size()) : 0; }
    virtual int GetMaxTop() const { return GetItemCount() - VisibleCount(); }
    virtual void DrawItem(Canvas& c, int index, const TRect& rect);
    void Popup(int x, int y) override;
    void ClickAt(int x, int y) override;
    int GetVertScrollDelta(int oldPos, int newPos) override {
        return (oldPos - newPos) * itemHeight_;
    }

protected:
    void Paint(Canvas& c, const TRect& clip) override;
    void MouseMove(Qt::KeyboardModifiers s, int x, int y) override;

private:
    int itemHeight_ = 16;
    int hot_ = -1, previousHot_ = -1, clicked_ = -1;
};

}  // namespace vz
