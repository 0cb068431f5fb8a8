// The grid's columns: the column base class TGxCustomColumn with its header and
// footer parts and slide bounds, the column list TGxColumns (creation order
// and display order, layout, automatic widths, the one sorted column), and the
// bases of the per-column painter (TColumnDisplay) and input handler
// (TColumnPlay). The ten concrete column classes are in column_classes.h, the
// painters in column_displays.h.
//
// The grid owns its column list and the list owns its columns. The list tells
// the grid of every change through the three callbacks of ColumnListOwner.
//
// A column edits its cells with its own editor (the class GetEditorClass
// names, made on first use and kept for the column's life) or with an
// external editor the screen gives it (InplaceEdit); PrepareEditor sets the
// editor up before every edit, EditorTextSet after it received the text.
#pragma once
#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "controls/canvas/rect.h"
#include "controls/grid/cells/grid_types.h"
#include "controls/grid/edit.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/controls.h"

namespace vz {

class TGxColumns;
class TGxCustomColumn;
class TGxCustomGridControl;
class ImageList;

enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TWrapKind { wkNone, wkEllipsis, wkPathEllipsis, wkWordWrap };
enum TDisplayMode { dmImageOnly, dmTextAndImage, dmTextOnly };
enum THeaderOrientation { hoHorizontal, hoVertical };
enum TFormulaKind { fkNone, fkAverage, fkCount, fkDistinct, fkMaximum, fkMinimum, fkSum, fkCustom };
enum TFormatMaskKind { mkText, mkFloat };
enum TSortKind { skAscending, skDescending };
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TSlideCatpionLocation { clLeft, clTop };

// Column options (a set; bit = position in this list).
enum TColumnOption : unsigned {
    coAutoSize = 1u << 0,
    coCanClick = 1u << 1,
    coCanInput = 1u << 2,
    coCanSort = 1u << 3,
    coDisableMoving = 1u << 4,
    coDontHighlight = 1u << 5,
    coEditing = 1u << 6,
    coEditorAutoSelect = 1u << 7,
    coFixedSize = 1u << 8,
    coImageForIcon = 1u << 9,
    coPublicUsing = 1u << 10,
    coFullResort = 1u << 11,
    coSearchColumn = 1u << 12,
    coShowTextFitHint = 1u << 13,
    coTextForCaption = 1u << 14,
};
using TColumnOptions = unsigned;

// What a column change notification says (the grid's reactions are in the
// engine): 1 input value, 2 position, 3 slide bounds, 4 sorted on, 5 sort kind
// or type, 6 appearance, 7 visibility, 8 sorted off, 9 width.
enum TColumnChangeKind {
    ccInputValue = 1,
    ccPosition,
    ccSlideBounds,
    ccSortedOn,
    ccSortKind,
    ccAppearance,
    ccVisibility,
    ccSortedOff,
    ccWidth
};

// Grid area codes: 0 column strip, 1 body, 2 footer, 3 header, 4 indicator,
// 5 input line.
enum TGridArea {
    gaColumn = 0,
    gaBody = 1,
    gaFooter = 2,
    gaHeader = 3,
    gaIndicator = 4,
    gaInput = 5
};

// The editor classes a column may name for in-place editing.
enum class TEditorClass { None, Edit, ComboBox, DatePicker, SpinEdit };

// A header or footer of a column.
class TColumnPart {
public:
    explicit TColumnPart(TGxCustomColumn* column, TColor color);
    virtual ~TColumnPart() = default;
    TGxCustomColumn* Column() const { return column_; }
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TDisplayMode DisplayMode() const { return displayMode_; }
    void SetDisplayMode(TDisplayMode v);
    // The glyph: drawn with the colour of its bottom-left pixel transparent.
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& img);
    QString Hint;
    std::function<void()> OnChange;

protected:
    void changed() {
        if (OnChange) OnChange();
    }
    void refresh(int area);
    TGxCustomColumn* column_;
    QString caption_;
    TColor color_;
    TDisplayMode displayMode_ = dmTextOnly;
    QImage glyph_;
};

class TColumnHeader : public TColumnPart {
public:
    explicit TColumnHeader(TGxCustomColumn* c) : TColumnPart(c, clBtnFace) {}
    THeaderOrientation Orientation() const { return orientation_; }
    void SetOrientation(THeaderOrientation v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    bool HideArrow() const { return hideArrow_; }
    void SetHideArrow(bool v);

private:
    THeaderOrientation orientation_ = hoHorizontal;
    TAlignment alignment_ = taLeftJustify;
    bool multiLine_ = false, hideArrow_ = true;
};

class TColumnFooter : public TColumnPart {
public:
    explicit TColumnFooter(TGxCustomColumn* c) : TColumnPart(c, clWindow) {}
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TFormulaKind FormulaKind() const { return formulaKind_; }
    void SetFormulaKind(TFormulaKind v);
    // The mask and the texts around the caption: a change raises OnChange.
    const QString& FormatMask() const { return formatMask_; }
    void SetFormatMask(const QString& v);
    const QString& TextAfter() const { return textAfter_; }
    void SetTextAfter(const QString& v);
    const QString& TextBefore() const { return textBefore_; }
    void SetTextBefore(const QString& v);
    TFormatMaskKind FormatMaskKind() const { return formatMaskKind_; }
    void SetFormatMaskKind(TFormatMaskKind v);

private:
    TAlignment alignment_ = taLeftJustify;
    TFormulaKind formulaKind_ = fkNone;
    QString formatMask_, textAfter_, textBefore_;
    TFormatMaskKind formatMaskKind_ = mkText;
};

// Where a column's cell lies inside one slide (slide style). A change tells
// the column (Left and Top always, Width and Height when they change).
class TGxSlideBounds {
public:
    explicit TGxSlideBounds(TGxCustomColumn* column = nullptr) : column_(column) {}
    TGxSlideBounds(const TGxSlideBounds&) = delete;
    TGxSlideBounds& operator=(const TGxSlideBounds&) = delete;
    int Left() const { return left_; }
    void SetLeft(int v);
    int Top() const { return top_; }
    void SetTop(int v);
    int Width() const { return width_; }
    void SetWidth(int v);
    int Height() const { return height_; }
    void SetHeight(int v);
    void Assign(const TGxSlideBounds& other);

private:
    void changed();
    TGxCustomColumn* column_;
    int left_ = 8, top_ = 8, width_ = 80, height_ = 16;
};

// State shared by the painter and the input handler of a column: the values
// of the cell being handled, set by the grid before each use.
class TVirtualColElement {
public:
    explicit TVirtualColElement(TGxCustomColumn* column) : column_(column) {}
    virtual ~TVirtualColElement() = default;
    TGxCustomColumn* Column() const { return column_; }
    bool BooleanValue = false;
    double DateTimeValue = 0;
    double FloatValue = 0;
    int IntegerValue = 0;
    QString Text;
    Canvas* canvas = nullptr;
    TRect Rect;
    TGxCustomGridControl* Grid = nullptr;

protected:
    TGxCustomColumn* column_;
};

// The painter of one column's cells.
class TColumnDisplay : public TVirtualColElement {
public:
    using TVirtualColElement::TVirtualColElement;
    // Tree and state fields the grid fills for each cell.
    int ChildCount = 0;
    bool Expanded = false;
    bool Selected = false;
    TColor HighlightedTextColor = clHighlightText;
    // The cell's background as drawn (the selection bar's, a row's colour
    // from a list's table): a text that would nearly vanish into it reads.
    TColor CellColor = clWindow;
    bool LastSibling = false;
    int Level = 0;
    // For tree lines: the next sibling of a row (or -1) and its parent to
    // continue with.
    std::function<void(int& row, int& sibling)> TreeNeighbours;
    int Row = -1;
    bool FocusedCell = false;
    bool FirstRow = false;
    bool RightToLeft = false;

    virtual TRect GetContentRect();
    void DrawCellText(const QString& text, const TRect& rect);
    void DrawHintTriangle();
    virtual int GetContentHeight() { return 0; }
    virtual int GetTextWidth();
    virtual QSize GetTextExtent();
    virtual void Paint() = 0;
    // The text format flags of the column (measuring leaves out ellipses).
    unsigned TextFlags(bool drawing) const;
    void Fill(TColor c);
    void FrameCell(TColor c);
};

// The input handler of one column's cells (clicks and keys on a cell).
class TColumnPlay : public TVirtualColElement {
public:
    using TVirtualColElement::TVirtualColElement;
    int ColumnIndex = -1, RowIndex = -1;
    int Level = 0;
    std::function<void(TColumnPlay&)> ValueChanged;  // the grid stores the value
    std::function<void(TColumnPlay&)> Toggle;        // the grid expands or collapses
    virtual void KeyPress(QChar) {}
    virtual void MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
    virtual void MouseMove(Qt::KeyboardModifiers, int, int) {}
    virtual void MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
    virtual void Refresh();
};

class TGxCustomColumn {
public:
    TGxCustomColumn();
    virtual ~TGxCustomColumn();
    TGxCustomColumn(const TGxCustomColumn&) = delete;
    TGxCustomColumn& operator=(const TGxCustomColumn&) = delete;

    QString Name;  // the component name: screens address columns by it
    int Tag = 0;
    QString StyleClass;
    QString DefaultValue;
    int DefaultWidth = 80;
    bool Enabled = true;
    int MinWidth = 8;
    TGxSlideBounds SlideBounds{this};
    int Cursor() const { return cursor_; }
    void SetCursor(int v);
    const QString& SlideCaption() const { return slideCaption_; }
    void SetSlideCaption(const QString& v);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TVerticalAlignment VerticalAlignment() const { return vAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment v);
    TBiDiMode BiDiMode() const { return bidi_; }
    void SetBiDiMode(TBiDiMode v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TDrawingOptions DrawingOptions() const { return drawingOptions_; }
    void SetDrawingOptions(TDrawingOptions v);
    // The column font (family, size, style) and its colour.
    const CanvasFont& Font() const { return font_; }
    void SetFont(const CanvasFont& f);
    void SetFontColor(TColor c);
    void SetFontStyle(uint8_t style);
    uint8_t FontStyle() const;
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    // A column that follows the grid's font takes it again (the grid's font
    // changed).
    void TakeGridFont();
    TColumnHeader& Header() { return *header_; }
    TColumnFooter& Footer() { return *footer_; }
    const TColumnHeader& Header() const { return *header_; }
    QString InputCaption() const { return inputCaption_; }
    void SetInputCaption(const QString& v);
    QString InputValue() const { return inputValue_; }
    void SetInputValue(const QString& v);
    TColumnOptions Options() const { return options_; }
    void SetOptions(TColumnOptions v);
    int Padding() const { return padding_; }
    void SetPadding(int v);
    bool ParentCellColor() const { return parentCellColor_; }
    void SetParentCellColor(bool v);
    int Position() const { return position_; }
    void SetPosition(int v);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    TSortKind SortKind() const { return sortKind_; }
    void SetSortKind(TSortKind v);
    TSortType SortType() const { return sortType_; }
    void SetSortType(TSortType v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Width() const { return width_; }
    void SetWidth(int v);
    TWrapKind WrapKind() const { return wrapKind_; }
    void SetWrapKind(TWrapKind v);
    TSlideCatpionLocation SlideCaptionLocation() const { return slideCaptionLocation_; }
    void SetSlideCaptionLocation(TSlideCatpionLocation v);
    // An external editor for the column's cells (none: the column's own).
    // When that editor is destroyed the reference becomes none.
    QPointer<TGxCustomEdit> InplaceEdit;

    // Run-time state.
    TGxColumns* ColumnList() const { return list_; }
    TGxCustomGridControl* Grid() const;
    int CellKind() const { return cellKind_; }
    TColumnDisplay& Display() { return *display_; }
    TColumnPlay* Play() { return play_.get(); }
    bool InputEditing = false;
    int ColumnLeft = 0;
    int VisibleIndex = -1;

    virtual TEditorClass GetEditorClass() const { return TEditorClass::None; }
    virtual unsigned GetEditAbilities() const;
    virtual unsigned GetKindFlags() const { return 0; }
    virtual void SetCellKind(int code) { cellKind_ = code; }
    virtual int MeasureText(const QString& text);
    virtual bool IsMultiLine() const { return false; }
    virtual QString GetCellText(const TCellInfo& info) const;
    virtual QString GetHintText(const TCellInfo& info) const { return GetCellText(info); }
    virtual QString GetInputText() const { return inputValue_; }
    virtual QString GetInputResetText() const { return inputValue_; }
    virtual bool IsKeyAccepted(QChar) const { return false; }
    virtual void AdjustEditIndent(int, int&) const {}
    virtual void NormalizeEditText(QString&) const {}
    // Columns whose cells keep no value (cell kind 11) answer here.
    virtual void GetVirtualValue(int, int, QString&) {}
    virtual void SetVirtualValue(int, int, const QString&) {}
    // The column's own editor (made on first use; none when the class names
    // no editor), and whether the column can edit at all.
    TGxCustomEdit* OwnEditor();
    bool HasEditor() const { return InplaceEdit || GetEditorClass() != TEditorClass::None; }
    // Sets the own editor up before an edit: a cell editor without border,
    // the column's alignment, a left text margin of 1; the set-up lock on.
    virtual void PrepareEditor();
    virtual void EditorTextSet() {}
    virtual const char* ClassName() const { return "TGxCustomColumn"; }

    // Copies another column's settings through the setters (the framework's
    // assign): the base list here, each class adds its own.
    virtual void Assign(const TGxCustomColumn& other);

    int GetIndex() const;
    int DisplayLeft() const;
    TRect GetPartRect(int part) const;
    // 0 the only visible column, 1 the first, 2 a middle one, 3 the last.
    int HeaderPlace() const;
    bool IsOnlyVisible() const { return HeaderPlace() == 0; }
    bool IsSelectedColumn() const;
    bool IsHotColumn() const;
    bool IsDownColumn() const;
    TGxCustomColumn* NextUsable();
    TGxCustomColumn* PriorUsable();
    // The glyph pictures etc. repaint through here (area codes above).
    void RefreshPart(int area);
    void DoColumnChange(TColumnChangeKind kind, int param = 0);
    // Width as applied by sizing: at least MinWidth, then the layout.
    void ApplyWidth(int value);

protected:
    // The own editor was just made (popup columns take its events).
    virtual void EditorCreated(TGxCustomEdit*) {}
    // Made by the concrete classes in their constructors.
    void setDisplay(std::unique_ptr<TColumnDisplay> d) { display_ = std::move(d); }
    void setPlay(std::unique_ptr<TColumnPlay> p) { play_ = std::move(p); }
    void setOptionsRaw(TColumnOptions o) { options_ = o; }
    void setSortTypeRaw(TSortType t) { sortType_ = t; }
    void setAlignmentRaw(TAlignment a) { alignment_ = a; }

private:
    friend class TGxColumns;
    friend class TGxSlideBounds;
    TGxColumns* list_ = nullptr;
    std::unique_ptr<TColumnHeader> header_;
    std::unique_ptr<TColumnFooter> footer_;
    std::unique_ptr<TColumnDisplay> display_;
    std::unique_ptr<TColumnPlay> play_;
    std::unique_ptr<TGxCustomEdit> ownEditor_;
    TAlignment alignment_ = taLeftJustify;
    TVerticalAlignment vAlignment_ = taVerticalCenter;
    TBiDiMode bidi_ = bdLeftToRight;
    TColor color_ = clWindow;
    TDrawingOptions drawingOptions_ = doNormal;
    CanvasFont font_;
    bool parentFont_ = true;
    int cursor_ = 0;
    QString slideCaption_;
    bool fontGuard_ = false;
    QString inputCaption_, inputValue_;
    TColumnOptions options_ = coCanClick | coCanInput | coCanSort | coPublicUsing;
    int padding_ = 0;
    bool parentCellColor_ = false;
    int position_ = -1;
    bool sorted_ = false;
    TSortKind sortKind_ = skAscending;
    TSortType sortType_ = stAlphabetic;
    bool visible_ = true;
    int width_ = 80;
    TWrapKind wrapKind_ = wkEllipsis;
    TSlideCatpionLocation slideCaptionLocation_ = clTop;
    int cellKind_ = ckString;
};

// The grid's side of the column list: the three callbacks and what the
// layout asks of the grid.
class ColumnListOwner {
public:
    virtual ~ColumnListOwner() = default;
    virtual void ColumnChangeNotify(TGxCustomColumn* column, TColumnChangeKind kind, int param) = 0;
    virtual void ColumnListChanged(int operation, int index, int toIndex) = 0;
    virtual void ColumnListNotify(int operation) = 0;
    virtual int GetColumnsClientWidth() const = 0;
    virtual bool ShowsIndicator() const = 0;
    virtual bool IsReportStyle() const = 0;
};

class TGxColumns {
public:
    explicit TGxColumns(ColumnListOwner* owner) : owner_(owner) {}
    ~TGxColumns();
    TGxColumns(const TGxColumns&) = delete;
    TGxColumns& operator=(const TGxColumns&) = delete;

    int ColumnCount() const { return int(items_.size()); }
    // Creation order (the column index of every cell address); raises
    // EListError for a bad index.
    TGxCustomColumn* ColumnAt(int index) const;
    // Display order, left to right.
    TGxCustomColumn* ColumnAtPosition(int index) const;
    int VisibleCount() const;
    int VisibleWidth() const;
    TGxCustomColumn* FirstVisible() const;
    TGxCustomColumn* LastVisible() const;
    bool IsValidIndex(int index) const { return index >= 0 && index < ColumnCount(); }
    TGxCustomColumn* FindColumnByName(const QString& name) const;
    int IndexOf(const TGxCustomColumn* c) const;
    int PositionOf(const TGxCustomColumn* c) const;

    // Takes the column; a 1025th column is refused (Exception) and freed.
    TGxCustomColumn* AddColumn(std::unique_ptr<TGxCustomColumn> column);
    template <class C>
    C* Add(const QString& name) {
        auto c = std::make_unique<C>();
        c->Name = name;
        return static_cast<C*>(AddColumn(std::move(c)));
    }
    // Takes the column out of the list and frees it.
    void DeleteColumn(int index);
    void Clear();
    void MoveColumn(int from, int to);
    void RecalcLayout(bool renumber);
    void RecalcFixedWidth();
    void DistributeAutoWidths(TGxCustomColumn* column, bool fromColumnItself);
    void SetFixedCount(int n);
    int FixedCols() const { return fixedCols_; }
    int FixedWidth() const { return fixedWidth_; }
    ColumnListOwner* Owner() const { return owner_; }
    TGxCustomGridControl* Grid() const;
    bool Destroying() const { return destroying_; }

private:
    friend class TGxCustomColumn;
    void raiseListChange(int first, int operation, int index);
    ColumnListOwner* owner_;
    std::vector<std::unique_ptr<TGxCustomColumn>> items_;
    std::vector<TGxCustomColumn*> positions_;
    int fixedCols_ = 0, fixedWidth_ = 0;
    bool destroying_ = false;
};

}  // namespace vz
