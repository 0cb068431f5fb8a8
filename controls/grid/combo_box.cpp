/*
 * Keeps one chosen item index in step with the edit's text, the drop-down list's selection and the
 * preview. Picks from the list, arrow keys, first letters and the wheel over a closed box change
 * the choice through SetItemIndex. Typed text works the other way: TextChanged drops the index
 * when the text matches no item. PreparePopup passes the list its settings and size and lends it
 * the box's own items.
 */
#include "controls/grid/combo_box.h"

#include <QWheelEvent>

#include "controls/canvas/draw.h"
#include "controls/grid/popup_control.h"

namespace vz {

namespace {
constexpr int kListFrame = 4;  // the list's frame and margin, top and bottom

bool sameLetter(QChar a, QChar b) {
    return QString(a).compare(QString(b), Qt::CaseInsensitive) == 0;
}
QChar firstChar(const QString& s) { return s.isEmpty() ? QChar(0) : s[0]; }
}  // namespace

// Starts after the current item if that already begins with the key, so repeated presses step
// through the matches. The search does not wrap: with Alpha, Apple, Beta and index 0, "a" gives 1,
// and from 1 it gives -1.
int FindByFirstChar(const QStringList& items, int itemIndex, QChar key) {
    int start = 0;
    if (itemIndex >= 0 && itemIndex < items.size() && sameLetter(firstChar(items[itemIndex]), key))
        start = itemIndex + 1;
    for (int i = start; i < items.size(); ++i)
        if (sameLetter(firstChar(items[i]), key)) return i;
    return -1;
}

// Virtual calls from a base constructor would not reach this class's GetPopupClass, so the parts
// are created here.
TGxComboBox::TGxComboBox(QWidget* parent) : TGxPopupEdit(parent, PartsLater{}) { CreateParts(); }

TGxPopupControlClass TGxComboBox::GetPopupClass() const {
    return [](TGxPopupEdit* edit) -> TGxPopupControl* { return new TGxPopupList(edit); };
}

// The cast relies on GetPopupClass creating a TGxPopupList.
TGxPopupList* TGxComboBox::List() const { return static_cast<TGxPopupList*>(PopupControl()); }

void TGxComboBox::SetDisplayMode(TItemsDisplayMode v) { displayMode_ = v; }

// The index is not range-checked; one outside the items empties the text through UpdateText.
void TGxComboBox::SetItemIndex(int v) {
    itemIndex_ = v;
    UpdateText();
    List()->SelectItem(v);
    if (ShowPreview()) Info()->update();
}

void TGxComboBox::UpdateText() {
    if (itemIndex_ >= 0 && itemIndex_ < items_.size())
        SetText(ItemText(items_[itemIndex_], displayMode_));
    else
        SetText(QString());
}

void TGxComboBox::TextChanged() {
    // A typed text that is no item leaves no item chosen.
    if (displayMode_ == dmDefault && !items_.contains(text())) itemIndex_ = -1;
}

void TGxComboBox::SetStyle(TDropDownStyle v) {
    TGxPopupEdit::SetStyle(v);
    // Choosing the current index again replaces typed text with the item's own.
    if (v == dsDropDownList) SetItemIndex(itemIndex_);
}

void TGxComboBox::PreparePopup() {
    TGxPopupList* l = List();
    l->Color = DropDownColor;
    l->DropDownCount = DropDownCount;
    l->HighlightTextColor = HighlightTextColor;
    l->DisplayMode = displayMode_;
    l->DrawingOptions = DrawingOptions;
    l->Items = &items_;
    l->Images = Images;
    l->SetItemHeight(ItemHeight);
    // Chosen before the list gets its height and range: the first opening
    // scrolls with the last ones.
    l->SelectItem(itemIndex_);
    l->ShowImages = Images != nullptr;
    l->SelectionColor = SelectionColor;
    l->OnOwnerDraw = [this](Canvas& c, int i, const TRect& r, unsigned state) {
        DoDrawItem(c, i, r, state);
    };
    // ListWidth can only widen the list: 50 on a box 120 wide still gives 120.
    const int w = std::max(ListWidth > 0 ? ListWidth : width(), width());
    const int rows = std::min(DropDownCount, int(items_.size()));
    // Three items of height 16 with a DropDownCount of 8 give 3 * 16 + 4 = 52.
    l->resize(w, rows * ItemHeight + kListFrame);
}

void TGxComboBox::DoDrawItem(Canvas& c, int index, const TRect& rect, unsigned state) {
    callHandlerLater(OnDrawItem, c, index, rect, state);
}

void TGxComboBox::PopupSelect(int index, const QString& text) {
    // The text follows the chosen index, whatever text came with it.
    SetItemIndex(List()->ClickedIndex());
    TGxPopupEdit::PopupSelect(index, text);
}

void TGxComboBox::DrawPreview(Canvas& c, const TRect& r) {
    FillRect(c, r, GetBackColor());
    if (Images)
        Images->draw(c.painter(), r.left + 1, ClientHeight() / 2 - Images->height() / 2,
                     itemIndex_);
}

void TGxComboBox::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    TGxPopupEdit::KeyDown(key, shift);
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || (shift & Qt::AltModifier)) return;
    const bool up = key == Qt::Key_Up;
    const int count = int(items_.size());
    int from;
    // An open list moves on from its highlighted row, a closed box from the chosen item. With
    // nothing chosen (-1), Down picks item 0 and Up does nothing.
    if (Dropped())
        from = List()->HotIndex();
    else if (!InPlace)
        from = itemIndex_;
    else
        return;  // a grid's closed editor leaves the arrows to the grid
    if (up && from >= 1)
        SetItemIndex(from - 1);
    else if (!up && from < count - 1)
        SetItemIndex(from + 1);
}

void TGxComboBox::KeyPress(QChar& key) {
    TGxPopupEdit::KeyPress(key);
    // The base handler runs first and may clear the key, which ends the search here.
    if (Style() != dsDropDownList || key.isNull()) return;
    const int i = FindByFirstChar(key);
    if (i < 0) return;
    SetItemIndex(i);
    if (InPlace) DoCloseUp();
}

void TGxComboBox::wheelEvent(QWheelEvent* e) {
    // Accepted even when nothing moves, so the turn does not pass on to a parent widget.
    e->accept();
    // The wheel turns up or down; a sideways turn moves nothing.
    if (InPlace || e->angleDelta().y() == 0) return;
    const bool down = e->angleDelta().y() < 0;
    if (Dropped()) {
        List()->ScrollBar().MoveBy(down ? 1 : -1);
    } else if (down) {
        if (itemIndex_ < int(items_.size()) - 1) SetItemIndex(itemIndex_ + 1);
    } else if (itemIndex_ > 0) {
        SetItemIndex(itemIndex_ - 1);
    }
}

}  // namespace vz
