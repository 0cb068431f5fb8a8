/*
 * Keeps the grid's columns: their settings, the drawing of text in their cells, and the list that
 * orders them and shares out the width. Most setters ignore an unchanged value, store a new one,
 * then either refresh one area through RefreshPart or report through DoColumnChange to the list's
 * owner. The list has two sequences: items_ owns the columns in creation order, positions_ holds
 * them in display order. RecalcLayout derives ColumnLeft and VisibleIndex from the second, and
 * DistributeAutoWidths may start from a ColumnLeft, so where both run the layout comes first.
 */
#include "controls/grid/columns.h"

#include <algorithm>
#include <cmath>

#include "controls/canvas/draw.h"
#include "controls/grid/combo_box.h"
#include "controls/grid/date_picker.h"
#include "controls/grid/grid_control.h"
#include "controls/grid/number_edit.h"
#include "platform/app.h"
#include "platform/format/errors.h"

namespace vz {

// ---- parts ----

TColumnPart::TColumnPart(TGxCustomColumn* column, TColor color) : column_(column), color_(color) {}

void TColumnPart::refresh(int area) {
    // A part without a column just stores its values.
    if (column_) column_->RefreshPart(area);
}
void TColumnPart::SetCaption(const QString& v) {
    if (caption_ == v) return;
    caption_ = v;
    refresh(gaColumn);
}
void TColumnPart::SetColor(TColor v) {
    if (color_ == v) return;
    color_ = v;
    refresh(gaColumn);
}
void TColumnPart::SetDisplayMode(TDisplayMode v) {
    if (displayMode_ == v) return;
    displayMode_ = v;
    changed();
}
void TColumnPart::SetGlyph(const QImage& img) {
    // The colour of the bottom-left pixel becomes transparent, whether the
    // picture has an alpha channel or not.
    QImage g = img.convertToFormat(QImage::Format_ARGB32);
    if (!g.isNull()) {
        // The key is read before the loop, because the loop clears that pixel too. Only the colour
        // bits are compared, so pixels that differ in alpha alone also match.
        QRgb key = g.pixel(0, g.height() - 1);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if ((g.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) g.setPixel(x, y, 0);
    }
    glyph_ = g;
    changed();
}

void TColumnHeader::SetOrientation(THeaderOrientation v) {
    if (orientation_ == v) return;
    orientation_ = v;
    refresh(gaHeader);
}
void TColumnHeader::SetAlignment(TAlignment v) {
    if (alignment_ == v) return;
    alignment_ = v;
    refresh(gaHeader);
}
void TColumnHeader::SetMultiLine(bool v) {
    if (multiLine_ == v) return;
    multiLine_ = v;
    refresh(gaHeader);
}
void TColumnHeader::SetHideArrow(bool v) {
    if (hideArrow_ == v) return;
    hideArrow_ = v;
    refresh(gaHeader);
}
void TColumnFooter::SetAlignment(TAlignment v) {
    if (alignment_ == v) return;
    alignment_ = v;
    refresh(gaFooter);
}
void TColumnFooter::SetFormulaKind(TFormulaKind v) {
    if (formulaKind_ == v) return;
    formulaKind_ = v;
    changed();
}
void TColumnFooter::SetFormatMask(const QString& v) {
    if (formatMask_ == v) return;
    formatMask_ = v;
    changed();
}
void TColumnFooter::SetTextAfter(const QString& v) {
    if (textAfter_ == v) return;
    textAfter_ = v;
    changed();
}
void TColumnFooter::SetTextBefore(const QString& v) {
    if (textBefore_ == v) return;
    textBefore_ = v;
    changed();
}
void TColumnFooter::SetFormatMaskKind(TFormatMaskKind v) {
    if (formatMaskKind_ == v) return;
    formatMaskKind_ = v;
    changed();
}

// ---- slide bounds ----

void TGxSlideBounds::changed() {
    if (column_) column_->DoColumnChange(ccSlideBounds);
}
void TGxSlideBounds::SetLeft(int v) {
    // Left and top are reported even when unchanged, unlike width and height, so Assign on bounds
    // with a column raises at least two changes.
    left_ = v;
    changed();
}
void TGxSlideBounds::SetTop(int v) {
    top_ = v;
    changed();
}
void TGxSlideBounds::SetWidth(int v) {
    if (width_ == v) return;
    width_ = v;
    changed();
}
void TGxSlideBounds::SetHeight(int v) {
    if (height_ == v) return;
    height_ = v;
    changed();
}
void TGxSlideBounds::Assign(const TGxSlideBounds& o) {
    SetHeight(o.height_);
    SetLeft(o.left_);
    SetTop(o.top_);
    SetWidth(o.width_);
}

// ---- display and play bases ----

TRect TColumnDisplay::GetContentRect() {
    // Overrides start from this rectangle and move its left edge; the painters and GetTextExtent
    // both ask for it.
    return {Rect.left + 2, Rect.top, Rect.right - 2, Rect.bottom};
}

// Turns the column's alignment and wrapping into DrawText flags. The ellipsis flags are set for
// drawing only, so that measuring sees the whole text. DT_NOPREFIX makes an ampersand show as
// itself.
unsigned TColumnDisplay::TextFlags(bool drawing) const {
    const TGxCustomColumn* c = column_;
    unsigned f = DT_NOPREFIX;
    f |= c->Alignment() == taRightJustify ? DT_RIGHT
         : c->Alignment() == taCenter     ? DT_CENTER
                                          : DT_LEFT;
    f |= c->VerticalAlignment() == taAlignTop      ? DT_TOP
         : c->VerticalAlignment() == taAlignBottom ? DT_BOTTOM
                                                   : DT_VCENTER;
    if (drawing && c->WrapKind() == wkEllipsis) f |= DT_END_ELLIPSIS;
    if (drawing && c->WrapKind() == wkPathEllipsis) f |= DT_PATH_ELLIPSIS;
    if (c->WrapKind() == wkWordWrap) f |= DT_WORDBREAK;
    if (c->WrapKind() != wkWordWrap && !c->IsMultiLine()) f |= DT_SINGLELINE;
    return f;
}

void TColumnDisplay::DrawCellText(const QString& text, const TRect& rect) {
    if (!canvas) return;
    unsigned f = TextFlags(true);
    QRect r = qrect(rect);
    // DT_VCENTER and DT_BOTTOM work on single lines only, so text that may run over several lines
    // is measured first and its top edge worked out here.
    if (!(f & DT_SINGLELINE) && column_->VerticalAlignment() != taAlignTop) {
        // A block of lines is placed as a whole.
        QRect m = r;
        canvas->drawText(text, m,
                         (f & ~unsigned(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) | DT_CALCRECT);
        // A block 20 high in a cell from 0 to 60 starts at 40 when aligned to the bottom and at 20
        // when centred. A centred block of 80 starts at -10 and loses the same amount at both
        // ends.
        if (column_->VerticalAlignment() == taAlignBottom)
            r.setTop(rect.bottom - m.height());
        else
            r.setTop(rect.top + int(std::nearbyint((rect.bottom - (m.y() + m.height())) / 2.0)));
        // QRect counts its bottom row as inside, while TRect's bottom lies just past the cell.
        r.setBottom(rect.bottom - 1);
    }
    // The save and restore keep the right-to-left setting from reaching whatever is drawn next on
    // this painter.
    canvas->painter().save();
    if (RightToLeft || column_->BiDiMode() != bdLeftToRight)
        canvas->painter().setLayoutDirection(Qt::RightToLeft);
    canvas->drawText(text, r, f);
    canvas->painter().restore();
}

// Measures Text in the width of the content rectangle, so with word wrap the height depends on the
// column's width. Without a canvas the result is an invalid QSize, and GetTextWidth then gives -1.
QSize TColumnDisplay::GetTextExtent() {
    if (!canvas) return {};
    TRect cr = GetContentRect();
    QRect r = qrect(cr);
    canvas->drawText(Text, r, TextFlags(false) | DT_CALCRECT | DT_NOCLIP);
    return r.size();
}

int TColumnDisplay::GetTextWidth() { return GetTextExtent().width(); }

void TColumnDisplay::DrawHintTriangle() {
    if (!canvas) return;
    QPainter& p = canvas->painter();
    // Red, corners (right-5, top), (right-1, top), (right-1, top+4).
    for (int i = 0; i <= 4; ++i)
        p.fillRect(QRect(Rect.right - 5 + i, Rect.top, 5 - i, 1).translated(0, i), Qt::red);
}

void TColumnDisplay::Fill(TColor c) {
    if (canvas) FillRect(*canvas, Rect, c);
}
void TColumnDisplay::FrameCell(TColor c) {
    if (canvas) FrameRect(*canvas, Rect, c);
}

void TColumnPlay::Refresh() {
    // The display gets the new state before the grid is asked to refresh; a repaint within that
    // call would otherwise show the old one.
    column_->Display().BooleanValue = BooleanValue;
    if (Grid) Grid->RefreshCell(ColumnIndex, RowIndex);
}

// ---- the column ----

namespace {
// A column's painter until its class sets its own: draws the cell's text.
class PlainDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override { DrawCellText(Text, GetContentRect()); }
};
}  // namespace

// The display, header and footer receive this column's address and both handlers capture it, so a
// column must stay where it was created. The list's unique_ptr sees to that even when items_
// grows. Changes raised before the column joins a list go nowhere.
TGxCustomColumn::TGxCustomColumn() {
    display_ = std::make_unique<PlainDisplay>(this);
    font_.font = makeFont("Tahoma", 8);
    font_.color = clWindowText;
    footer_ = std::make_unique<TColumnFooter>(this);
    header_ = std::make_unique<TColumnHeader>(this);
    footer_->OnChange = [this] { DoColumnChange(ccAppearance); };
    header_->OnChange = [this] { DoColumnChange(ccAppearance); };
}

TGxCustomColumn::~TGxCustomColumn() = default;

namespace {
// The own editor of each editor class.
std::unique_ptr<TGxCustomEdit> MakeEditor(TEditorClass kind) {
    switch (kind) {
    case TEditorClass::Edit: return std::make_unique<TGxEdit>();
    case TEditorClass::ComboBox: return std::make_unique<TGxComboBox>();
    case TEditorClass::DatePicker: return std::make_unique<TGxDatePicker>();
    case TEditorClass::SpinEdit: return std::make_unique<TGxSpinEdit>();
    case TEditorClass::None: break;
    }
    return nullptr;
}
}  // namespace

TGxCustomEdit* TGxCustomColumn::OwnEditor() {
    // The editor is made at the first request and kept from then on, even if GetEditorClass later
    // answers differently. It belongs to the column; callers get null for a class of None.
    if (!ownEditor_ && GetEditorClass() != TEditorClass::None) {
        ownEditor_ = MakeEditor(GetEditorClass());
        ownEditor_->hide();
        EditorCreated(ownEditor_.get());
    }
    return ownEditor_.get();
}

void TGxCustomColumn::PrepareEditor() {
    TGxCustomEdit* e = OwnEditor();
    if (!e) return;
    e->InPlace = true;
    // The lock goes on before the setters below and is still on when this method returns.
    e->SetupLock = true;
    e->SetAlignment(alignment_);
    e->SetBorderStyle(bsNone);
    e->EditMargins().SetLeft(1);
}

// Null both for a column outside any list and for a list whose owner is not a grid; callers must
// test for it.
TGxCustomGridControl* TGxCustomColumn::Grid() const { return list_ ? list_->Grid() : nullptr; }

void TGxCustomColumn::DoColumnChange(TColumnChangeKind kind, int param) {
    // The owner may itself be going away while the list is destroyed, so it hears nothing then.
    if (list_ && !list_->destroying_) list_->owner_->ColumnChangeNotify(this, kind, param);
}

void TGxCustomColumn::RefreshPart(int area) {
    if (TGxCustomGridControl* g = Grid()) g->RefreshColumn(this, area);
}

// Expands to several statements with a return among them, so it must be the whole body of a setter
// and cannot follow an unbraced if.
#define VZ_STORE_CHANGE(field, value, kind) \
    if (field == value) return;             \
    field = value;                          \
    DoColumnChange(kind)

void TGxCustomColumn::SetAlignment(TAlignment v) { VZ_STORE_CHANGE(alignment_, v, ccAppearance); }
void TGxCustomColumn::SetVerticalAlignment(TVerticalAlignment v) {
    VZ_STORE_CHANGE(vAlignment_, v, ccAppearance);
}
void TGxCustomColumn::SetBiDiMode(TBiDiMode v) { VZ_STORE_CHANGE(bidi_, v, ccAppearance); }
void TGxCustomColumn::SetColor(TColor v) { VZ_STORE_CHANGE(color_, v, ccAppearance); }
void TGxCustomColumn::SetDrawingOptions(TDrawingOptions v) {
    VZ_STORE_CHANGE(drawingOptions_, v, ccAppearance);
}
void TGxCustomColumn::SetSlideCaptionLocation(TSlideCatpionLocation v) {
    VZ_STORE_CHANGE(slideCaptionLocation_, v, ccAppearance);
}
void TGxCustomColumn::SetInputCaption(const QString& v) {
    VZ_STORE_CHANGE(inputCaption_, v, ccAppearance);
}
void TGxCustomColumn::SetInputValue(const QString& v) {
    VZ_STORE_CHANGE(inputValue_, v, ccInputValue);
}
void TGxCustomColumn::SetSortKind(TSortKind v) { VZ_STORE_CHANGE(sortKind_, v, ccSortKind); }
void TGxCustomColumn::SetSortType(TSortType v) { VZ_STORE_CHANGE(sortType_, v, ccSortKind); }

void TGxCustomColumn::SetCursor(int v) { VZ_STORE_CHANGE(cursor_, v, ccAppearance); }
#undef VZ_STORE_CHANGE

void TGxCustomColumn::SetSlideCaption(const QString& v) {
    if (slideCaption_ == v) return;
    slideCaption_ = v;
    RefreshPart(gaColumn);
}

// Stores and reports without comparing. SetFontColor and SetFontStyle come through here, so
// changing just the colour also ends the link with the grid's font.
void TGxCustomColumn::SetFont(const CanvasFont& f) {
    font_ = f;
    // A font of its own: the column no longer follows the grid's.
    if (!fontGuard_) parentFont_ = false;
    DoColumnChange(ccAppearance);
}
void TGxCustomColumn::SetFontColor(TColor c) {
    CanvasFont f = font_;
    f.color = c;
    SetFont(f);
}
uint8_t TGxCustomColumn::FontStyle() const {
    uint8_t s = 0;
    if (font_.font.bold()) s |= fsBold;
    if (font_.font.italic()) s |= fsItalic;
    if (font_.font.underline()) s |= fsUnderline;
    if (font_.font.strikeOut()) s |= fsStrikeOut;
    return s;
}
void TGxCustomColumn::SetFontStyle(uint8_t style) {
    CanvasFont f = font_;
    f.font.setBold(style & fsBold);
    f.font.setItalic(style & fsItalic);
    f.font.setUnderline(style & fsUnderline);
    f.font.setStrikeOut(style & fsStrikeOut);
    SetFont(f);
}
void TGxCustomColumn::SetParentFont(bool v) {
    if (v == parentFont_) return;
    parentFont_ = v;
    // Turning the link off keeps the current font; turning it on copies the grid's at once.
    if (v) TakeGridFont();
}

void TGxCustomColumn::TakeGridFont() {
    if (TGxCustomGridControl* g = Grid()) {
        // The guard stops SetFont from clearing parentFont_, which would cut the link that this
        // call serves.
        fontGuard_ = true;
        SetFont(g->GridFont());
        fontGuard_ = false;
    }
}

void TGxCustomColumn::SetPadding(int v) {
    if (padding_ == v) return;
    padding_ = v;
    RefreshPart(gaBody);
}
void TGxCustomColumn::SetParentCellColor(bool v) {
    if (parentCellColor_ == v) return;
    parentCellColor_ = v;
    RefreshPart(gaBody);
}
void TGxCustomColumn::SetWrapKind(TWrapKind v) {
    if (wrapKind_ == v) return;
    wrapKind_ = v;
    RefreshPart(gaBody);
}

// The other columns lose the search bit by a direct write to options_, so they raise no change and
// share out no widths of their own.
void TGxCustomColumn::SetOptions(TColumnOptions v) {
    if (v == options_) return;
    // Only one search column in a grid.
    if ((v & coSearchColumn) && !(options_ & coSearchColumn) && list_)
        for (auto& c : list_->items_)
            if (c.get() != this) c->options_ &= ~unsigned(coSearchColumn);
    bool autoBefore = options_ & coAutoSize;
    options_ = v;
    if (list_) {
        // Widths are left alone only when the column was automatic and stays so; any other change
        // of options shares them out again from this column onwards.
        if (!(autoBefore && (v & coAutoSize))) list_->DistributeAutoWidths(this, true);
        DoColumnChange(ccAppearance);
    }
}

void TGxCustomColumn::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (list_) {
        // DistributeAutoWidths stops early when there are no automatic columns, so the lefts and
        // visible indexes have to be renewed here, before the change is reported.
        list_->RecalcLayout(false);
        list_->DistributeAutoWidths(nullptr, false);
        DoColumnChange(ccVisibility);
    }
}

// Sets the width without sharing out the rest, which is why DistributeAutoWidths uses it: SetWidth
// would call back into that method. The report carries the real difference after the limit: from
// 100, with MinWidth 20, a request for 5 gives 20 and reports -80.
void TGxCustomColumn::ApplyWidth(int value) {
    int w = std::max(value, MinWidth);
    int old = width_;
    width_ = w;
    if (list_) list_->RecalcLayout(false);
    DoColumnChange(ccWidth, w - old);
}

void TGxCustomColumn::SetWidth(int v) {
    ApplyWidth(v);
    // Automatic columns after this one take up the difference; those before it keep their widths.
    if (list_) list_->DistributeAutoWidths(this, false);
}

void TGxCustomColumn::SetPosition(int v) {
    // A position outside the list makes MoveColumn throw before position_ changes here. A real
    // move is reported twice, by MoveColumn with the old position and here with -1, and the -1
    // goes out even if nothing moved. Without a list the number is just stored.
    if (list_) {
        list_->MoveColumn(position_, v);
        DoColumnChange(ccPosition, -1);
    }
    position_ = v;
}

void TGxCustomColumn::SetSorted(bool v) {
    if (GetKindFlags() & 4) return;  // this kind of column cannot be sorted
    if (v) {
        // The old sorted column is switched off before the new one goes on, so two are never
        // marked at once. A column that is already sorted passes through this loop as well and
        // reports off, then on.
        if (list_)
            for (auto& c : list_->items_)
                if (c->sorted_) {
                    c->sorted_ = false;
                    c->DoColumnChange(ccSortedOff);
                }
        sorted_ = true;
        DoColumnChange(ccSortedOn);
    } else {
        sorted_ = false;
        DoColumnChange(ccSortedOff);
    }
}

// The result is a set of bits: 1 for editing in the cell, 2 for input. A column with both options
// gives 3, but a disabled one, or one that neither its kind nor InplaceEdit allows to be edited,
// gives 0.
unsigned TGxCustomColumn::GetEditAbilities() const {
    if (!Enabled || !((GetKindFlags() & 2) || InplaceEdit)) return 0;
    unsigned a = 0;
    if (options_ & coEditing) a |= 1;
    if (options_ & coCanInput) a |= 2;
    return a;
}

int TGxCustomColumn::MeasureText(const QString& text) {
    Canvas* c = display_->canvas;
    int w = c ? c->textWidth(text) : 0;
    // Text 40 wide needs 46; an empty text or a missing canvas gives the minimum of 8.
    return std::max(8, w + 6);
}

QString TGxCustomColumn::GetCellText(const TCellInfo& info) const {
    // The plain column reads the string alone and ignores the numbers and dates in info.
    return QString::fromStdString(info.asString);
}

// Copies through the setters, so a column in a list reports its changes one by one along the way
// and the order of the calls matters.
void TGxCustomColumn::Assign(const TGxCustomColumn& o) {
    SetAlignment(o.alignment_);
    SetColor(o.color_);
    SetCursor(o.cursor_);
    DefaultValue = o.DefaultValue;
    SetDrawingOptions(o.drawingOptions_);
    SetFont(o.font_);
    TColumnFooter& f = *footer_;
    const TColumnFooter& of = *o.footer_;
    f.SetAlignment(of.Alignment());
    f.SetFormulaKind(of.FormulaKind());
    f.SetFormatMask(of.FormatMask());
    f.SetTextAfter(of.TextAfter());
    f.SetTextBefore(of.TextBefore());
    TColumnHeader& h = *header_;
    const TColumnHeader& oh = *o.header_;
    h.SetAlignment(oh.Alignment());
    h.SetCaption(oh.Caption());
    h.SetColor(oh.Color());
    h.SetDisplayMode(oh.DisplayMode());
    h.SetGlyph(oh.Glyph());
    h.Hint = oh.Hint;
    h.SetMultiLine(oh.MultiLine());
    h.SetOrientation(oh.Orientation());
    SetInputCaption(o.inputCaption_);
    SetInputValue(o.inputValue_);
    SetOptions(o.options_);
    // Has to follow SetFont, which clears parentFont_. If the source follows its grid, this column
    // then takes its own grid's font in place of the copied one.
    SetParentFont(o.parentFont_);
    // In a list this moves the column, and it throws when the source's position does not exist
    // here; the settings above are copied by then, those below are not.
    SetPosition(o.position_);
    SlideBounds.Assign(o.SlideBounds);
    SetSorted(o.sorted_);
    SetSortKind(o.sortKind_);
    SetVerticalAlignment(o.vAlignment_);
    SetVisible(o.visible_);
    // Comes after the options and visibility, which may themselves change widths. The limit
    // applied is this column's own MinWidth, which is not copied.
    SetWidth(o.width_);
    SetWrapKind(o.wrapKind_);
}

int TGxCustomColumn::GetIndex() const { return list_ ? list_->IndexOf(this) : -1; }

int TGxCustomColumn::DisplayLeft() const {
    TGxCustomGridControl* g = Grid();
    // Fixed columns do not scroll. Any other column with ColumnLeft 300 in a grid scrolled by 120
    // shows at 180.
    if (!g || position_ < g->FixedCols()) return ColumnLeft;
    return ColumnLeft - g->HorzPos();
}

TRect TGxCustomColumn::GetPartRect(int part) const {
    TGxCustomGridControl* g = Grid();
    if (!g) return {};
    // The sides follow the scroll position, while top and bottom come from the grid's area. The
    // footer part leaves out the area's top 4 pixels, the input part its bottom 6, and an unknown
    // part gives an empty rectangle.
    int l = DisplayLeft(), r = l + width_;
    switch (part) {
    case 0: {
        TRect a = g->AreaRect(gaFooter);
        return {l, a.top + 4, r, a.bottom};
    }
    case 1: {
        TRect a = g->AreaRect(gaHeader);
        return {l, a.top, r, a.bottom};
    }
    case 4: {
        TRect a = g->AreaRect(gaInput);
        return {l, a.top, r, a.bottom - 6};
    }
    default: return {};
    }
}

// Tells where the header stands in the visible row: 0 alone, 1 first, 2 between, 3 last. Four
// visible columns give 1, 2, 2, 3.
int TGxCustomColumn::HeaderPlace() const {
    if (!list_) return 0;
    int n = list_->VisibleCount();
    if (n == 1) return 0;
    if (VisibleIndex == 0) return 1;
    if (VisibleIndex + 1 == n) return 3;
    return 2;
}

bool TGxCustomColumn::IsSelectedColumn() const {
    TGxCustomGridControl* g = Grid();
    // SelectedColumn is compared with the index in creation order, not with the display position.
    return g && GetIndex() == g->SelectedColumn;
}
bool TGxCustomColumn::IsHotColumn() const {
    TGxCustomGridControl* g = Grid();
    return g && g->HotColumn == this;
}
bool TGxCustomColumn::IsDownColumn() const {
    TGxCustomGridControl* g = Grid();
    return g && g->DownColumn == this;
}

// Walks the display order past disabled and hidden columns. At the end it returns this column
// itself, so a caller sees by the unchanged pointer that there is nowhere to go.
TGxCustomColumn* TGxCustomColumn::NextUsable() {
    if (!list_) return this;
    for (int p = list_->PositionOf(this) + 1; p < list_->ColumnCount(); ++p) {
        TGxCustomColumn* c = list_->ColumnAtPosition(p);
        if (c->Enabled && c->visible_) return c;
    }
    return this;
}

TGxCustomColumn* TGxCustomColumn::PriorUsable() {
    if (!list_) return this;
    for (int p = list_->PositionOf(this) - 1; p >= 0; --p) {
        TGxCustomColumn* c = list_->ColumnAtPosition(p);
        if (c->Enabled && c->visible_) return c;
    }
    return this;
}

// ---- the list ----

TGxColumns::~TGxColumns() {
    // Set before the first column goes, so that DoColumnChange stays silent during the teardown.
    destroying_ = true;
    while (!items_.empty()) items_.pop_back();  // last created first
}

TGxCustomGridControl* TGxColumns::Grid() const {
    return dynamic_cast<TGxCustomGridControl*>(owner_);
}

TGxCustomColumn* TGxColumns::ColumnAt(int index) const {
    if (!IsValidIndex(index)) throw EListError::outOfBounds(index);
    return items_[size_t(index)].get();
}

TGxCustomColumn* TGxColumns::ColumnAtPosition(int index) const {
    if (index < 0 || index >= int(positions_.size())) throw EListError::outOfBounds(index);
    return positions_[size_t(index)];
}

int TGxColumns::VisibleCount() const {
    int n = 0;
    for (auto& c : items_) n += c->Visible();
    return n;
}

int TGxColumns::VisibleWidth() const {
    int w = 0;
    for (auto& c : items_)
        if (c->Visible()) w += c->Width();
    return w;
}

TGxCustomColumn* TGxColumns::FirstVisible() const {
    for (auto* c : positions_)
        if (c->Visible()) return c;
    return nullptr;
}

TGxCustomColumn* TGxColumns::LastVisible() const {
    for (auto it = positions_.rbegin(); it != positions_.rend(); ++it)
        if ((*it)->Visible()) return *it;
    return nullptr;
}

// Ignores case; among columns of the same name the one created first is found.
TGxCustomColumn* TGxColumns::FindColumnByName(const QString& name) const {
    for (auto& c : items_)
        if (c->Name.compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

int TGxColumns::IndexOf(const TGxCustomColumn* c) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == c) return int(i);
    return -1;
}

int TGxColumns::PositionOf(const TGxCustomColumn* c) const {
    for (size_t i = 0; i < positions_.size(); ++i)
        if (positions_[i] == c) return int(i);
    return -1;
}

// A nonzero first calls ColumnListChanged, which also carries the index, and zero calls
// ColumnListNotify. The operation is 0 for an added column, 1 for a deleted one and 2 for a
// cleared list.
void TGxColumns::raiseListChange(int first, int operation, int index) {
    if (first)
        owner_->ColumnListChanged(operation, index, -1);
    else
        owner_->ColumnListNotify(operation);
}

TGxCustomColumn* TGxColumns::AddColumn(std::unique_ptr<TGxCustomColumn> column) {
    // The cell store keeps at most 1024 columns: a further one is refused
    // before it joins, so the lists stay in step.
    if (ColumnCount() >= 1024) throw Exception("A grid holds at most 1024 columns");
    // The plain pointer is taken before the move below empties column.
    TGxCustomColumn* c = column.get();
    c->list_ = this;
    items_.push_back(std::move(column));
    positions_.push_back(c);
    // Set by hand, because RecalcLayout(false) leaves position_ alone.
    c->position_ = int(positions_.size()) - 1;
    RecalcLayout(false);
    DistributeAutoWidths(nullptr, false);
    raiseListChange(1, 0, -1);
    raiseListChange(0, 0, -1);
    return c;
}

void TGxColumns::DeleteColumn(int index) {
    TGxCustomColumn* c = ColumnAt(index);
    // The grid drops the column first, while it is still alive and in both sequences.
    if (TGxCustomGridControl* g = Grid()) g->ForgetColumn(c);
    // Keeps the column alive to the end of the method: positions_ still points to it during the
    // first report, where items_ is already one shorter.
    std::unique_ptr<TGxCustomColumn> keep = std::move(items_[size_t(index)]);
    items_.erase(items_.begin() + index);
    raiseListChange(1, 1, index);
    positions_.erase(std::find(positions_.begin(), positions_.end(), c));
    if (!destroying_) {
        // Renumbers, since each column behind the deleted one has moved up by one position.
        RecalcLayout(true);
        DistributeAutoWidths(nullptr, false);
        raiseListChange(0, 1, index);
    }
    keep->list_ = nullptr;
}

void TGxColumns::Clear() {
    if (TGxCustomGridControl* g = Grid())
        for (auto& c : items_) g->ForgetColumn(c.get());
    // The plain pointers go before the columns they point to. Both reports follow when the list is
    // already empty.
    positions_.clear();
    items_.clear();
    raiseListChange(1, 2, -1);
    raiseListChange(0, 2, -1);
}

void TGxColumns::MoveColumn(int from, int to) {
    if (from == to) return;
    // Both ends are checked before anything moves; if both are wrong, the error names from.
    if (from < 0 || from >= int(positions_.size()) || to < 0 || to >= int(positions_.size()))
        throw EListError::outOfBounds(from < 0 || from >= int(positions_.size()) ? from : to);
    TGxCustomColumn* c = positions_[size_t(from)];
    positions_.erase(positions_.begin() + from);
    // Inserted after the removal, so to is the final position: moving 0 to 2 in A B C D gives B C
    // A D.
    positions_.insert(positions_.begin() + to, c);
    RecalcLayout(true);
    positions_[size_t(to)]->DoColumnChange(ccPosition, from);
}

void TGxColumns::RecalcFixedWidth() {
    fixedWidth_ = 0;
    // Hidden columns add nothing, and a fixed count beyond the number of columns simply takes them
    // all.
    for (int i = 0; i < fixedCols_ && i < int(positions_.size()); ++i)
        if (positions_[size_t(i)]->Visible()) fixedWidth_ += positions_[size_t(i)]->Width();
}

// Places the visible columns side by side, after 12 pixels for the indicator if there is one. With
// it, widths 50, 30 (hidden) and 70 give lefts 12 and 62 and indexes 0, -1 and 1; the hidden
// column keeps its old ColumnLeft. Renumbering is needed only after positions_ has changed its
// order or lost an entry.
void TGxColumns::RecalcLayout(bool renumber) {
    RecalcFixedWidth();
    int x = owner_->ShowsIndicator() && owner_->IsReportStyle() ? 12 : 0;
    int n = 0;
    for (size_t i = 0; i < positions_.size(); ++i) {
        TGxCustomColumn* c = positions_[i];
        if (c->Visible()) {
            c->ColumnLeft = x;
            c->VisibleIndex = n++;
            x += c->Width();
        } else {
            c->VisibleIndex = -1;
        }
        if (renumber) c->position_ = int(i);
    }
}

// Scales the automatic columns to fill the room the others leave. A null column means the whole
// list; otherwise the work starts at the column itself or just after it, and x holds the width
// already used before that point. A column not in positions_ is ignored.
void TGxColumns::DistributeAutoWidths(TGxCustomColumn* column, bool fromColumnItself) {
    int start = 0, x = 0;
    bool indicator = owner_->ShowsIndicator() && owner_->IsReportStyle();
    if (column) {
        int pos = PositionOf(column);
        if (pos < 0) return;
        if (fromColumnItself) {
            start = pos;
            x = column->ColumnLeft;
        } else {
            start = pos + 1;
            x = column->Visible() ? column->ColumnLeft + column->Width() : column->ColumnLeft;
        }
        // ColumnLeft includes the indicator, while x is to count column widths alone.
        if (indicator) x -= 12;
    }
    int available = owner_->GetColumnsClientWidth();
    int autoSum = 0, fixedSum = 0;
    std::vector<TGxCustomColumn*> autos;
    for (size_t i = size_t(start); i < positions_.size(); ++i) {
        TGxCustomColumn* c = positions_[i];
        if (!c->Visible()) continue;
        if (c->Options() & coAutoSize) {
            autoSum += c->Width();
            autos.push_back(c);
        } else {
            fixedSum += c->Width();
        }
    }
    // Automatic columns whose widths add up to nothing have no shares to
    // scale: leave them as they are.
    if (autoSum <= 0) return;
    // With 500 available, 100 used before the start and 100 in fixed widths, 300 remain: automatic
    // columns of 50 and 100 become 100 and 200. A negative room ends at each column's MinWidth.
    const double room = double(available - x - fixedSum);
    // The sum was taken before the loop and each width is read before its own change, so earlier
    // results do not disturb later shares. Rounding and MinWidth can leave the total slightly off
    // the room.
    for (TGxCustomColumn* c : autos)
        c->ApplyWidth(int(std::nearbyint(double(c->Width()) / autoSum * room)));
}

void TGxColumns::SetFixedCount(int n) {
    fixedCols_ = n;
    // The order stays the same, so nothing is renumbered; the call renews the fixed width.
    RecalcLayout(false);
}

}  // namespace vz
