// TGxComboBox: the drop-down editor with an item list (TGxPopupList). In a
// grid it is the editor of the combo-box columns, where the lineup screen
// chooses a player's role: with the choose-only style, typing a letter picks
// the next item that starts with it.
#pragma once
#include <QStringList>

#include "controls/grid/edit.h"

namespace vz {

class ImageList;
class TGxPopupList;

// The item to pick when `key` is typed: the first item from the start whose
// first character equals the key ignoring case; when the current item
// already starts with the key, the search starts after it. No wrap-around:
// -1 when there is none.
int FindByFirstChar(const QStringList& items, int itemIndex, QChar key);

// Drawing one item of a combo box's list.
using TGxDrawItemEvent =
    std::function<void(Canvas& c, int index, const TRect& rect, unsigned state)>;

class TGxComboBox : public TGxPopupEdit {
public:
    explicit TGxComboBox(QWidget* parent = nullptr);
    TItemsDisplayMode DisplayMode() const { return displayMode_; }
    void SetDisplayMode(TItemsDisplayMode v);
    TDrawingOptions DrawingOptions = doNormal;
    TColor DropDownColor = clWindow;
    int DropDownCount = 8;
    TColor HighlightTextColor = clHighlightText;
    const ImageList* Images = nullptr;
    int ItemHeight = 16;
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);
    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items) { items_ = items; }
    int ListWidth = 0;
    TColor SelectionColor = clHighlight;
    TGxDrawItemEvent OnDrawItem;
    // Draws one item of the list by OnDrawItem.
    virtual void DoDrawItem(Canvas& c, int index, const TRect& rect, unsigned state);

    TGxPopupList* List() const;
    void SetStyle(TDropDownStyle v) override;
    void ApplyPopupText(const QString&) override {}
    void PopupSelect(int index, const QString& text) override;
    void DrawPreview(Canvas& c, const TRect& r) override;
    // The text from ItemIndex, by display mode.
    void UpdateText();
    int FindByFirstChar(QChar key) const { return vz::FindByFirstChar(items_, itemIndex_, key); }

protected:
    TGxPopupControlClass GetPopupClass() const override;  // TGxPopupList
    void PreparePopup() override;
    void TextChanged() override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TItemsDisplayMode displayMode_ = dmDefault;
    int itemIndex_ = -1;
    QStringList items_;
};

}  // namespace vz
