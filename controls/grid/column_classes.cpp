/*
 * Gives the grid's column classes their behaviour, from stored setting to painted text to open
 * editor. Constructors choose the painter and, where it matters, the cell kind, which decides the
 * TCellInfo form that GetCellText later reads. Setters change a field and ask for a redraw, while
 * plain public fields wait until something reads them. When a cell is edited, PrepareEditor copies
 * the settings into the column's own editor, and EditorTextSet finishes what depends on the text.
 * The Assign and PrepareEditor overrides call their base class first, then use a dynamic_cast, so
 * a source or editor of another class gets only the shared part.
 */
#include "controls/grid/column_classes.h"

#include "controls/canvas/draw.h"
#include "controls/grid/column_displays.h"
#include "controls/grid/combo_box.h"
#include "controls/grid/date_picker.h"
#include "controls/grid/grid_control.h"
#include "controls/grid/number_edit.h"
#include "platform/format/format_settings.h"
#include "platform/handler.h"

namespace vz {

// The column's settings: a setter given the value held does nothing;
// otherwise it stores the value and draws the area named again.
#define VZ_STORE_REFRESH(field, v, area) \
    if (field == v) return;              \
    field = v;                           \
    RefreshPart(area)

// ---- text ----

TGxTextColumn::TGxTextColumn() {
    // Constructors of derived classes run after this one, so TGxStringsColumn and TGxDateColumn
    // put their own display in place of this one, while a plain popup column keeps it.
    setDisplay(std::make_unique<TTextColumnDisplay>(this));
    // The flag is added to the options the base class has already set, so those stay in force.
    setOptionsRaw(Options() | coShowTextFitHint);
}

// GetCellText does not cut text to this length; the limit is only passed to the editor in
// PrepareEditor.
void TGxTextColumn::SetMaxLength(int v) { VZ_STORE_REFRESH(maxLength_, v, gaBody); }
void TGxTextColumn::SetMultiLine(bool v) { VZ_STORE_REFRESH(multiLine_, v, gaBody); }
void TGxTextColumn::SetPasswordChar(QChar v) { VZ_STORE_REFRESH(passwordChar_, v, gaBody); }
void TGxTextColumn::SetTextAfter(const QString& v) { VZ_STORE_REFRESH(textAfter_, v, gaBody); }
void TGxTextColumn::SetTextBefore(const QString& v) { VZ_STORE_REFRESH(textBefore_, v, gaBody); }

// Measures exactly the text given, without TextBefore or TextAfter, and adds 5 pixels. A text 40
// pixels wide gives 45; while the display has no canvas the width counts as 0 and the result is 5.
int TGxTextColumn::MeasureText(const QString& text) {
    Canvas* c = Display().canvas;
    return (c ? WideTextWidth(*c, text) : 0) + 5;
}

QString TGxTextColumn::GetCellText(const TCellInfo& info) const {
    QString s = textBefore_ + QString::fromStdString(info.asString) + textAfter_;
    // Masking comes after the joining, so the text before and after is hidden too: "$" with "abc"
    // and the mask '*' gives "****". The length counts UTF-16 units, so a character stored as a
    // surrogate pair shows as two mask characters.
    if (passwordChar_ != QChar(0)) s = QString(s.size(), passwordChar_);
    return s;
}

// ---- string lists ----

TGxStringsColumn::TGxStringsColumn() { setDisplay(std::make_unique<TStringsColumnDisplay>(this)); }

// The mode also reaches the editor: PrepareEditor turns the preview off for dmTextOnly and on for
// the other modes.
void TGxStringsColumn::SetDisplayMode(TDisplayMode v) {
    VZ_STORE_REFRESH(displayMode_, v, gaColumn);
}

// A free-text combo box takes the same keys as a text column. A pure list takes only a key that
// begins one of its items, ignoring case: with "Red" and "Green", 'g' passes and 'b' does not.
bool TGxComboBoxColumn::IsKeyAccepted(QChar ch) const {
    if (Style != cbsDropDownList) return TGxStringsColumn::IsKeyAccepted(ch);
    // Items are compared as stored, so a "name=value" entry matches by the first letter of its
    // name whatever DataMode says. With no items, no key passes.
    for (const QString& item : Items)
        if (!item.isEmpty() && item[0].toLower() == ch.toLower()) return true;
    return false;
}

// ---- dates ----

TGxDateColumn::TGxDateColumn() {
    setDisplay(std::make_unique<TDateColumnDisplay>(this));
    // GetCellText reads asDateTime, so the cell kind must stay ckDateTime for the grid to fill
    // that form.
    SetCellKind(ckDateTime);
    setSortTypeRaw(stDate);
    // The default is a text fixed at construction, so a column kept past midnight still holds the
    // day it was made.
    DefaultValue = QString::fromStdString(DateToStr(Date()));
}

// GetCellText does not use the separator; it decides which key, besides the digits, IsKeyAccepted
// lets through.
void TGxDateColumn::SetDateSeparator(QChar v) { VZ_STORE_REFRESH(dateSeparator_, v, gaColumn); }
void TGxDateColumn::SetFormatMask(const QString& v) { VZ_STORE_REFRESH(formatMask_, v, gaBody); }
void TGxDateColumn::SetHideWhenEmpty(bool v) { VZ_STORE_REFRESH(hideWhenEmpty_, v, gaBody); }

QString TGxDateColumn::GetCellText(const TCellInfo& info) const {
    // Exactly 0 stands for no date. The caption is returned bare, without the text before and
    // after; with HideWhenEmpty off, 0 is formatted like any other date.
    if (info.asDateTime == 0 && hideWhenEmpty_) return EmptyCaption;
    std::string s = formatMask_.isEmpty()
                        ? DateTimeToStr(info.asDateTime)
                        : FormatDateTime(formatMask_.toStdString(), info.asDateTime);
    return textBefore_ + QString::fromStdString(s) + textAfter_;
}

// ---- numbers ----

TGxCustomNumberColumn::TGxCustomNumberColumn() {
    setDisplay(std::make_unique<TNumberColumnDisplay>(this));
    // GetCellText reads asFloat, the form that belongs to this kind.
    SetCellKind(ckFloat);
    setSortTypeRaw(stNumeric);
    DefaultValue = "0";
}

void TGxCustomNumberColumn::SetEmptyCaption(const QString& v) {
    VZ_STORE_REFRESH(emptyCaption_, v, gaBody);
}
void TGxCustomNumberColumn::SetFormatMask(const QString& v) {
    VZ_STORE_REFRESH(formatMask_, v, gaBody);
}
void TGxCustomNumberColumn::SetHideWhenEmpty(bool v) {
    VZ_STORE_REFRESH(hideWhenEmpty_, v, gaBody);
}
void TGxCustomNumberColumn::SetTextAfter(const QString& v) {
    VZ_STORE_REFRESH(textAfter_, v, gaBody);
}
void TGxCustomNumberColumn::SetTextBefore(const QString& v) {
    VZ_STORE_REFRESH(textBefore_, v, gaBody);
}

QString TGxCustomNumberColumn::GetCellText(const TCellInfo& info) const {
    // -0 is exactly 0 too.
    if (hideWhenEmpty_ && info.asFloat == 0) return emptyCaption_;
    // The zero test above looks at the value and not at the formatted text, so 0.001 with the mask
    // "0.00" still shows as a rounded zero even when empty cells are hidden.
    std::string s = formatMask_.isEmpty() ? FloatToStr(info.asFloat)
                                          : FormatFloat(formatMask_.toStdString(), info.asFloat);
    return textBefore_ + QString::fromStdString(s) + textAfter_;
}

// Judges one key on its own, not the text it would produce. With the default EditOptions, digits
// and the decimal separator pass, but '+' and '-' do not.
bool TGxCustomNumberColumn::IsKeyAccepted(QChar ch) const {
    if (ch >= '0' && ch <= '9') return true;
    if ((ch == '+' || ch == '-') && (EditOptions & eoAllowSigns)) return true;
    // The separator is read from the format settings at each call, so a change of those settings
    // applies without touching the column.
    return ch == QChar(formatSettings().decimalSeparator) && (EditOptions & eoAllowFloat);
}

TGxNumberColumn::TGxNumberColumn() { setAlignmentRaw(taRightJustify); }

// ---- pictures, bars, trees, row numbers ----

TGxImageColumn::TGxImageColumn() {
    setDisplay(std::make_unique<TImageColumnDisplay>(this));
    // The cell's integer carries the picture, so sorting is numeric as well.
    SetCellKind(ckInteger);
    setSortTypeRaw(stNumeric);
    DefaultValue = "0";
}

TGxProgressColumn::TGxProgressColumn() {
    setDisplay(std::make_unique<TProgressColumnDisplay>(this));
    SetCellKind(ckFloat);
    setSortTypeRaw(stNumeric);
    DefaultValue = "0";
}

void TGxProgressColumn::SetBorderColor(TColor v) { borderColor_ = v; }
void TGxProgressColumn::SetHideWhenEmpty(bool v) { VZ_STORE_REFRESH(hideWhenEmpty_, v, gaBody); }
void TGxProgressColumn::SetHighValueBound(int v) { VZ_STORE_REFRESH(highValueBound_, v, gaColumn); }
void TGxProgressColumn::SetHighValueColor(TColor v) {
    VZ_STORE_REFRESH(highValueColor_, v, gaColumn);
}
void TGxProgressColumn::SetLowValueBound(int v) { VZ_STORE_REFRESH(lowValueBound_, v, gaColumn); }
void TGxProgressColumn::SetLowValueColor(TColor v) {
    VZ_STORE_REFRESH(lowValueColor_, v, gaColumn);
}
void TGxProgressColumn::SetMargin(int v) { VZ_STORE_REFRESH(margin_, v, gaColumn); }
void TGxProgressColumn::SetMax(int v) { VZ_STORE_REFRESH(max_, v, gaColumn); }
void TGxProgressColumn::SetProgressColor(TColor v) { VZ_STORE_REFRESH(progressColor_, v, gaBody); }
void TGxProgressColumn::SetProgressHeight(int v) { VZ_STORE_REFRESH(progressHeight_, v, gaBody); }
void TGxProgressColumn::SetProgressStyle(TProgressStyle v) {
    VZ_STORE_REFRESH(progressStyle_, v, gaBody);
}
void TGxProgressColumn::SetRoundCorners(bool v) { VZ_STORE_REFRESH(roundCorners_, v, gaColumn); }
void TGxProgressColumn::SetShowText(bool v) { VZ_STORE_REFRESH(showText_, v, gaColumn); }
void TGxProgressColumn::SetTextPosition(TProgressTextPosition v) { textPosition_ = v; }
void TGxProgressColumn::SetTransparent(bool v) { VZ_STORE_REFRESH(transparent_, v, gaColumn); }

TGxTreeColumn::TGxTreeColumn() {
    setDisplay(std::make_unique<TTreeColumnDisplay>(this));
    // Besides its painter the tree column installs a play object of its own; the other
    // constructors here leave the base's in place.
    setPlay(std::make_unique<TTreeColumnPlay>(this));
}

void TGxTreeColumn::SetExpandLock(bool v) { expandLock_ = v; }
void TGxTreeColumn::SetHighlightButton(bool v) { VZ_STORE_REFRESH(highlightButton_, v, gaColumn); }
void TGxTreeColumn::SetShowButtons(bool v) { VZ_STORE_REFRESH(showButtons_, v, gaColumn); }
void TGxTreeColumn::SetShowLines(bool v) { VZ_STORE_REFRESH(showLines_, v, gaColumn); }
#undef VZ_STORE_REFRESH

TGxIncrementColumn::TGxIncrementColumn() {
    setDisplay(std::make_unique<TIncrementColumnDisplay>(this));
    // The kind matches the integer that GetCellText counts up from.
    SetCellKind(ckIncrement);
}

}  // namespace vz

namespace vz {

// Copying one column from another: the base settings, then the class's own.
void TGxTextColumn::Assign(const TGxCustomColumn& other) {
    TGxCustomColumn::Assign(other);
    // The cast gives null when the source is not a text column; then only the base settings are
    // copied.
    if (auto* o = dynamic_cast<const TGxTextColumn*>(&other)) {
        // Going through the setters means that only settings that really differ cause a redraw.
        SetMaxLength(o->maxLength_);
        SetMultiLine(o->multiLine_);
        SetPasswordChar(o->passwordChar_);
        SetTextAfter(o->textAfter_);
        SetTextBefore(o->textBefore_);
    }
}

void TGxStringsColumn::Assign(const TGxCustomColumn& other) {
    TGxTextColumn::Assign(other);
    // These are plain fields, so copying them draws nothing. Qt shares the list's data until one
    // of the columns changes its own, so later edits to one do not show in the other.
    if (auto* o = dynamic_cast<const TGxStringsColumn*>(&other)) {
        DropDownCount = o->DropDownCount;
        Items = o->Items;
    }
}

void TGxComboBoxColumn::Assign(const TGxCustomColumn& other) {
    TGxStringsColumn::Assign(other);
    // A source that is a string-list column but no combo box still hands over its Items through
    // the base call, while DataMode and Style here stay as they were.
    if (auto* o = dynamic_cast<const TGxComboBoxColumn*>(&other)) {
        DataMode = o->DataMode;
        Style = o->Style;
    }
}

void TGxCustomNumberColumn::Assign(const TGxCustomColumn& other) {
    TGxCustomColumn::Assign(other);
    if (auto* o = dynamic_cast<const TGxCustomNumberColumn*>(&other)) {
        SetEmptyCaption(o->emptyCaption_);
        SetFormatMask(o->formatMask_);
        SetHideWhenEmpty(o->hideWhenEmpty_);
        // The limits are plain fields that reach the spin editor when
        // TGxNumberColumn::PrepareEditor next runs.
        Max = o->Max;
        Min = o->Min;
        SetTextAfter(o->textAfter_);
        SetTextBefore(o->textBefore_);
    }
}

void TGxNumberColumn::Assign(const TGxCustomColumn& other) {
    TGxCustomNumberColumn::Assign(other);
    if (auto* o = dynamic_cast<const TGxNumberColumn*>(&other)) {
        Increment = o->Increment;
        SpinButtons = o->SpinButtons;
    }
}

void TGxImageColumn::Assign(const TGxCustomColumn& other) {
    TGxCustomColumn::Assign(other);
    // Only the pointer is copied, so both columns then use the same image list.
    if (auto* o = dynamic_cast<const TGxImageColumn*>(&other)) Images = o->Images;
}

void TGxProgressColumn::Assign(const TGxCustomColumn& other) {
    TGxCustomColumn::Assign(other);
    if (auto* o = dynamic_cast<const TGxProgressColumn*>(&other)) {
        // The fields are written directly instead of through the setters, so the copy asks for a
        // single redraw at the end, even if nothing changed.
        borderColor_ = o->borderColor_;
        margin_ = o->margin_;
        max_ = o->max_;
        progressColor_ = o->progressColor_;
        progressStyle_ = o->progressStyle_;
        textPosition_ = o->textPosition_;
        showText_ = o->showText_;
        RefreshPart(gaColumn);
    }
}

// ---- editor set-up ----

void TGxTextColumn::PrepareEditor() {
    TGxCustomColumn::PrepareEditor();
    auto* e = OwnEditor();
    if (!e) return;
    // An unset or negative limit becomes 32767: 20 stays 20, while 0 gives 32767.
    e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    e->SetPasswordChar(passwordChar_);
}

void TGxPopupColumn::EditorCreated(TGxCustomEdit* editor) {
    if (auto* p = dynamic_cast<TGxPopupEdit*>(editor)) {
        // The lambdas look up the column's handlers when the event fires, so a handler assigned
        // after the editor was created still works. They hold a bare pointer to the column, which
        // must therefore outlive the editor's use of them.
        p->OnCloseUp = [this] { callHandler(OnCloseUp); };
        p->OnSelect = [this] { callHandler(OnSelect); };
    }
}

void TGxStringsColumn::PrepareEditor() {
    TGxPopupColumn::PrepareEditor();
    auto* combo = dynamic_cast<TGxComboBox*>(OwnEditor());
    if (!combo) return;
    combo->DropDownCount = DropDownCount;
    combo->Images = Images;
    // EditorTextSet searches the combo box's own list, so the items must be in place before it
    // runs.
    combo->SetItems(Items);
    combo->ListWidth = ListWidth;
    combo->SetPreviewBorder(false);
    combo->SetShowPreview(displayMode_ != dmTextOnly);
}

void TGxComboBoxColumn::PrepareEditor() {
    TGxStringsColumn::PrepareEditor();
    auto* combo = dynamic_cast<TGxComboBox*>(OwnEditor());
    if (!combo) return;
    // The column's two styles map one to one onto the editor's.
    combo->SetStyle(Style == cbsDropDownList ? dsDropDownList : dsDropDown);
    combo->SetDisplayMode(DataMode);
}

void TGxComboBoxColumn::EditorTextSet() {
    auto* combo = dynamic_cast<TGxComboBox*>(OwnEditor());
    if (!combo || Style != cbsDropDownList) return;
    // The match is exact, including case, and takes the first of equal items. With "Red" and
    // "Green", the text "Green" selects item 1; a text not in the list gives -1 and leaves the
    // selection alone.
    const int i = int(combo->Items().indexOf(combo->text()));
    if (i >= 0) combo->SetItemIndex(i);
}

void TGxDateColumn::PrepareEditor() {
    TGxPopupColumn::PrepareEditor();
    auto* picker = dynamic_cast<TGxDatePicker*>(OwnEditor());
    if (!picker) return;
    picker->ShowNoneButton = ShowNoneButton;
    // The style is fixed here, since the date column has no setting for it.
    picker->SetStyle(dsDropDown);
    picker->StartDay = StartDay;
    picker->NoneCaption = NoneCaption;
    picker->TodayCaption = TodayCaption;
}

void TGxNumberColumn::PrepareEditor() {
    TGxCustomNumberColumn::PrepareEditor();
    auto* spin = dynamic_cast<TGxSpinEdit*>(OwnEditor());
    if (!spin) return;
    spin->SetOptions(EditOptions);
    spin->Increment = Increment;
    // Both limits are passed on as they stand, also when they were left at 0.
    spin->SetMax(Max);
    spin->SetMin(Min);
    spin->SetSpinButtons(SpinButtons);
}

void TGxNumberColumn::EditorTextSet() {
    // Precision is handed over here and not with the other number settings in PrepareEditor.
    if (auto* spin = dynamic_cast<TGxSpinEdit*>(OwnEditor())) spin->SetPrecision(Precision);
}

}  // namespace vz
