// The grid's ten column classes: text, popup, string-list, combo-box, date,
// number, image, progress, tree and increment columns. Each fixes the kind of
// value its cells hold, how the value becomes text, which keys may start
// editing, which editor it names and which painter draws its cells
// (column_displays.h).
#pragma once
#include <QStringList>

#include "controls/grid/columns.h"

namespace vz {

// Root of the text-like columns: the popup, string-list, combo-box and date columns inherit its
// settings and its editor set-up. Derived classes can reach the fields directly, but only the
// setters ask for a redraw.
class TGxTextColumn : public TGxCustomColumn {
public:
    TGxTextColumn();
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    QChar PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar v);
    QString TextAfter() const { return textAfter_; }
    void SetTextAfter(const QString& v);
    QString TextBefore() const { return textBefore_; }
    void SetTextBefore(const QString& v);

    // Only names the kind of editor wanted; the settings are filled in later by PrepareEditor.
    TEditorClass GetEditorClass() const override { return TEditorClass::Edit; }
    unsigned GetKindFlags() const override { return 42; }
    // Accepts a column of any class and copies as much as the two classes have in common.
    void Assign(const TGxCustomColumn& other) override;
    // Depends on the canvas currently held by the display, so the same text can measure
    // differently before and after one is available.
    int MeasureText(const QString& text) override;
    bool IsMultiLine() const override { return multiLine_; }
    QString GetCellText(const TCellInfo& info) const override;
    // Code 32 is the space, so space and the control keys such as Tab (9), Enter (13) and Escape
    // (27) do not pass, while 'a' (97) does.
    bool IsKeyAccepted(QChar ch) const override { return ch.unicode() > 32; }
    // Does nothing beyond the base's work when the column has no editor at the moment.
    void PrepareEditor() override;
    const char* ClassName() const override { return "TGxTextColumn"; }

protected:
    // 0 or less means the column sets no limit of its own.
    int maxLength_ = 0;
    bool multiLine_ = false;
    // The null character means no masking; any other character replaces every character of the
    // shown text and is given to the editor too.
    QChar passwordChar_ = QChar(0);
    QString textAfter_, textBefore_;
};

// A base only: its descendants create the drop-down editor.
class TGxPopupColumn : public TGxTextColumn {
public:
    // TGxStringsColumn does not override this, so it names no editor either; the combo-box and
    // date columns do.
    TEditorClass GetEditorClass() const override { return TEditorClass::None; }
    // Raised when the column's drop-down editor closes its list, and when
    // an item is chosen in it.
    std::function<void()> OnCloseUp, OnSelect;
    const char* ClassName() const override { return "TGxPopupColumn"; }

protected:
    // Links a new popup editor's events to the two handlers above; other kinds of editor are left
    // untouched.
    void EditorCreated(TGxCustomEdit* editor) override;
};

// Adds a list of items and pictures to the popup column. Apart from DisplayMode its settings are
// plain fields: changing one draws nothing, and an editor sees it only when PrepareEditor next
// runs.
class TGxStringsColumn : public TGxPopupColumn {
public:
    TGxStringsColumn();
    TDisplayMode DisplayMode() const { return displayMode_; }
    void SetDisplayMode(TDisplayMode v);
    int DropDownCount = 8;
    // Not owned: the column keeps a bare pointer, so the list must live as long as the column uses
    // it.
    const ImageList* Images = nullptr;
    // The order matters, because a combo-box column uses an item's position as the number of its
    // picture.
    QStringList Items;
    int ListWidth = 0;
    void Assign(const TGxCustomColumn& other) override;
    void PrepareEditor() override;
    const char* ClassName() const override { return "TGxStringsColumn"; }
    // The picture shown with a cell: for a combo-box column the position of
    // the text among Items, for other string columns the cell's integer.
    virtual int ImageIndex(const QString& text, int integer) const { return integer; }

protected:
    TDisplayMode displayMode_ = dmTextOnly;
};

// The first style allows free text; the second limits the starting keys to first letters of items
// and makes the editor select the item that equals its text.
enum TCompoBoxStyle { cbsDropDown, cbsDropDownList };

// The string-list column that really has an editor. It does not override GetCellText, so a cell
// shows its stored string whether or not that string is among Items.
class TGxComboBoxColumn : public TGxStringsColumn {
public:
    // Affects the editor's list only; the cell's own text is not split into name and value.
    TItemsDisplayMode DataMode = dmDefault;
    TCompoBoxStyle Style = cbsDropDown;
    void Assign(const TGxCustomColumn& other) override;
    TEditorClass GetEditorClass() const override { return TEditorClass::ComboBox; }
    bool IsKeyAccepted(QChar ch) const override;
    void PrepareEditor() override;
    void EditorTextSet() override;
    // Gives -1 for a text that is not in the list, and case counts: with "Red" and "Green",
    // "Green" gives 1 and "green" gives -1. Of equal items the first one wins. The cell's integer
    // is ignored.
    int ImageIndex(const QString& text, int) const override { return int(Items.indexOf(text)); }
    const char* ClassName() const override { return "TGxComboBoxColumn"; }
};

// Inherits the text column's before and after text, but makes its text from asDateTime instead of
// asString, and PasswordChar does not mask the result.
class TGxDateColumn : public TGxPopupColumn {
public:
    TGxDateColumn();
    QChar DateSeparator() const { return dateSeparator_; }
    void SetDateSeparator(QChar v);
    // Shown only for the value 0 while HideWhenEmpty is on. As a plain field it causes no redraw
    // when changed.
    QString EmptyCaption;
    QString FormatMask() const { return formatMask_; }
    void SetFormatMask(const QString& v);
    bool HideWhenEmpty() const { return hideWhenEmpty_; }
    void SetHideWhenEmpty(bool v);
    // This caption, TodayCaption, ShowNoneButton and StartDay are for the date picker, which
    // receives them in PrepareEditor.
    QString NoneCaption = "None";
    bool ShowNoneButton = true;
    TStartDayOfWeek StartDay = dwSunday;
    QString TodayCaption = "Today";
    TEditorClass GetEditorClass() const override { return TEditorClass::DatePicker; }
    void PrepareEditor() override;
    QString GetCellText(const TCellInfo& info) const override;
    // With the default separator '7' and '/' pass and '.' does not. Letters are refused even if
    // FormatMask shows month names.
    bool IsKeyAccepted(QChar ch) const override {
        return (ch >= '0' && ch <= '9') || ch == dateSeparator_;
    }
    const char* ClassName() const override { return "TGxDateColumn"; }

private:
    QChar dateSeparator_ = '/';
    // Empty means the general date and time format of DateTimeToStr.
    QString formatMask_;
    bool hideWhenEmpty_ = false;
};

// Shared part of the number columns: formatting, the key filter and the limits. It derives from
// the base column and not from TGxTextColumn, which is why it has before and after texts of its
// own.
class TGxCustomNumberColumn : public TGxCustomColumn {
public:
    TGxCustomNumberColumn();
    // A set of TGxNumberEditOption bits, used both by IsKeyAccepted and, in TGxNumberColumn, by
    // the spin editor, so the key that starts editing and the keys typed later follow one setting.
    unsigned EditOptions = eoAllowFloat;
    QString EmptyCaption() const { return emptyCaption_; }
    void SetEmptyCaption(const QString& v);
    QString FormatMask() const { return formatMask_; }
    void SetFormatMask(const QString& v);
    bool HideWhenEmpty() const { return hideWhenEmpty_; }
    void SetHideWhenEmpty(bool v);
    // Limits for the editor only: GetCellText shows a value outside them unchanged.
    double Max = 0, Min = 0;
    QString TextAfter() const { return textAfter_; }
    void SetTextAfter(const QString& v);
    QString TextBefore() const { return textBefore_; }
    void SetTextBefore(const QString& v);
    unsigned GetKindFlags() const override { return 42; }
    void Assign(const TGxCustomColumn& other) override;
    QString GetCellText(const TCellInfo& info) const override;
    bool IsKeyAccepted(QChar ch) const override;
    const char* ClassName() const override { return "TGxCustomNumberColumn"; }

private:
    // The empty caption replaces the whole cell text, including the before and after texts.
    QString emptyCaption_, formatMask_, textAfter_, textBefore_;
    bool hideWhenEmpty_ = false;
};

// The number column with a spin editor; what it adds concerns editing and alignment, while the
// shown text comes entirely from the base class.
class TGxNumberColumn : public TGxCustomNumberColumn {
public:
    TGxNumberColumn();
    // A double, so fractional steps such as 0.25 are possible.
    double Increment = 1.0;
    int Precision = 0;  // the editor's only; the shown text never uses it
    bool SpinButtons = true;
    void Assign(const TGxCustomColumn& other) override;
    TEditorClass GetEditorClass() const override { return TEditorClass::SpinEdit; }
    void PrepareEditor() override;
    void EditorTextSet() override;
    const char* ClassName() const override { return "TGxNumberColumn"; }
};

// Shows a picture chosen by the cell's integer. It names no editor class of its own and keeps the
// base's key filter.
class TGxImageColumn : public TGxCustomColumn {
public:
    TGxImageColumn();
    // Not owned, and null until the program sets it; the list must outlive its use here.
    const ImageList* Images = nullptr;
    bool Transparent = true;
    void Assign(const TGxCustomColumn& other) override;
    unsigned GetKindFlags() const override { return 8; }
    const char* ClassName() const override { return "TGxImageColumn"; }
};

enum TProgressStyle { psSolid, psBoxes, psGradient, psCylinder };
enum TProgressTextPosition { tpInside, tpBeside };

// Draws the cell's float value as a bar. The class only holds the settings, and its display reads
// them when painting.
class TGxProgressColumn : public TGxCustomColumn {
public:
    TGxProgressColumn();
    // Each setter does nothing for the value held; otherwise it stores the
    // value and draws the column's cells (or its whole strip) again, but for
    // BorderColor and TextPosition, which are only stored.
    TColor BorderColor() const { return borderColor_; }
    // Since this is only stored, a new colour appears when the column is next drawn for some other
    // reason.
    void SetBorderColor(TColor v);
    bool HideWhenEmpty() const { return hideWhenEmpty_; }
    void SetHideWhenEmpty(bool v);
    int HighValueBound() const { return highValueBound_; }
    void SetHighValueBound(int v);
    TColor HighValueColor() const { return highValueColor_; }
    void SetHighValueColor(TColor v);
    int LowValueBound() const { return lowValueBound_; }
    void SetLowValueBound(int v);
    TColor LowValueColor() const { return lowValueColor_; }
    void SetLowValueColor(TColor v);
    int Margin() const { return margin_; }
    void SetMargin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    TColor ProgressColor() const { return progressColor_; }
    void SetProgressColor(TColor v);
    int ProgressHeight() const { return progressHeight_; }
    void SetProgressHeight(int v);
    TProgressStyle ProgressStyle() const { return progressStyle_; }
    void SetProgressStyle(TProgressStyle v);
    bool RoundCorners() const { return roundCorners_; }
    void SetRoundCorners(bool v);
    bool ShowText() const { return showText_; }
    void SetShowText(bool v);
    TProgressTextPosition TextPosition() const { return textPosition_; }
    void SetTextPosition(TProgressTextPosition v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    void Assign(const TGxCustomColumn& other) override;
    unsigned GetKindFlags() const override { return 0; }
    const char* ClassName() const override { return "TGxProgressColumn"; }

private:
    TColor borderColor_ = 0x808080;
    bool hideWhenEmpty_ = false;
    int highValueBound_ = 0;
    // The high, low and normal colours all start as clHighlight, so they differ only once one of
    // them is set.
    TColor highValueColor_ = clHighlight;
    int lowValueBound_ = 0;
    TColor lowValueColor_ = clHighlight;
    int margin_ = 2;
    int max_ = 100;
    TColor progressColor_ = clHighlight;
    int progressHeight_ = 0;  // 0: the full height
    TProgressStyle progressStyle_ = psSolid;
    bool roundCorners_ = false;
    bool showText_ = false;
    TProgressTextPosition textPosition_ = tpBeside;
    bool transparent_ = false;
};

// Derives from the base column directly, so the text column's password, length and before and
// after settings do not exist here, although it names the same plain editor.
class TGxTreeColumn : public TGxCustomColumn {
public:
    TGxTreeColumn();
    // Pixels of indent for each tree level.
    static constexpr int kIndent = 19;
    // HighlightButton, ShowButtons and ShowLines draw the column again when
    // they change; ExpandLock is only stored.
    bool ExpandLock() const { return expandLock_; }
    void SetExpandLock(bool v);
    bool HighlightButton() const { return highlightButton_; }
    void SetHighlightButton(bool v);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool v);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool v);
    TEditorClass GetEditorClass() const override { return TEditorClass::Edit; }
    unsigned GetKindFlags() const override { return 15; }
    bool IsKeyAccepted(QChar ch) const override { return ch.unicode() > 32; }
    // Moves the editor's left edge past the indent by adding to x in place. The 16 pixels are
    // added at the top level too: from x = 100, level 0 gives 116 and level 2 gives 100 + 2 * 19 +
    // 16 = 154.
    void AdjustEditIndent(int level, int& x) const override { x += level * kIndent + 16; }
    const char* ClassName() const override { return "TGxTreeColumn"; }

private:
    bool expandLock_ = false;
    bool highlightButton_ = false;
    bool showButtons_ = true;
    bool showLines_ = false;
};

// A column of running numbers whose text is computed from the cell's integer and not stored as a
// string.
class TGxIncrementColumn : public TGxCustomColumn {
public:
    TGxIncrementColumn();
    unsigned GetKindFlags() const override { return 40; }
    // Turns a count from 0 into one from 1: 0 shows as "1" and 9 as "10". Code that reads the
    // shown number back must take 1 off.
    QString GetCellText(const TCellInfo& info) const override {
        return QString::number(info.asInteger + 1);
    }
    const char* ClassName() const override { return "TGxIncrementColumn"; }
};

}  // namespace vz
