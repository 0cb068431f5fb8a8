// The grid engine and its input side. TGxCustomGridControl owns the column
// list, the six header painters, the geometry of the grid's areas and rows,
// the scroll bars' values, the update bracket, the selection, the painting
// and the events; it holds no cell data (the report grid TGxGrid, grid.h,
// keeps the cells). TGxCustomGrid adds keys, the mouse, sizing, sorting by
// header clicks, hints and the incremental search.
//
// In-place editing (grid_editing.cpp): a cell or an input-line cell is
// edited by laying its column's editor over it; the grid starts the edit,
// binds and places the editor, takes its keys, stores the accepted text and
// hides the editor again. Column and row dragging are the input side's
// (grid_drag.cpp), with the drag box and the drop arrows of column_drag.h.
#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "controls/canvas/draw.h"
#include "controls/grid/columns.h"
#include "controls/grid/scroll.h"
#include "controls/grid/style_displays.h"
#include "platform/scaling.h"

namespace vz {

enum TGridOption : unsigned {
    goCanHideColumn = 1u << 0,
    goDisableColumnMoving = 1u << 1,
    goDisableKeys = 1u << 2,
    goEscClearEdit = 1u << 3,
    goFooter = 1u << 4,
    goGrid = 1u << 5,
    goHeader = 1u << 6,
    goIndicator = 1u << 7,
    goInput = 1u << 8,
    goLockFixedCols = 1u << 9,
    goMultiSelect = 1u << 10,
    goRowResizing = 1u << 11,
    goRowMoving = 1u << 12,
    goSecondClickEdit = 1u << 13,
    goSelectFullRow = 1u << 14,
    goUseDefaultValues = 1u << 15,
    goInplaceEditEvents = 1u << 16,
};
using TGridOptions = unsigned;

enum TAppearanceOption : unsigned {
    ao3DGridLines = 1u << 0,
    aoAlphaBlendedSelection = 1u << 1,
    aoBoldTextSelection = 1u << 2,
    aoDontFillCells = 1u << 3,
    aoHideFocus = 1u << 4,
    aoHideSelection = 1u << 5,
    aoHighlightSlideCells = 1u << 6,
    aoHintMarks = 1u << 7,
    aoIndicateSelectedCell = 1u << 8,
    aoIndicateSortedColumn = 1u << 9,
};
using TAppearanceOptions = unsigned;

enum TGridStyle { gsReport, gsSlides };
enum TGridLinesStyle {
    lsNormal,
    lsActiveHorzOnly,
    lsActiveRows,
    lsFramed,
    lsHorizontalOnly,
    lsVerticalOnly
};
enum THeaderStyle { hsAuto, hsFlatBorders, hsOffice2007, hsOldStyle, hsOutlook, hsVista };
enum TSortedStyle { soDefault, soDarker, soWhite };
enum TSlideOption : unsigned { soFrame = 1, soHideSelection = 2 };
using TSlideOptions = unsigned;
enum TSelectionMoveDirection { mdNone, mdUp, mdDown, mdLeft, mdRight };
enum TInputEnterMode { imAllways, imEditing };
enum THomeEndBehaviour { hebTopBottom, hebLeftRight };
enum TSlideStateBits : unsigned { stFocused = 1, stSelected = 2 };
using TSlideState = unsigned;

// EditState bits.
constexpr unsigned kEditingCell = 1u << 3, kEditingInput = 1u << 6, kRangeSelecting = 1u << 7;

struct TGridLineWidths {
    int left = 0, top = 0, right = 0, bottom = 0, gap = 0;
};

// The grid's events, by their types (the sender is the grid that fires).
using TNotifyEvent = std::function<void()>;
using TGxColumnsClass = std::unique_ptr<TGxColumns> (*)(ColumnListOwner* owner);
using TEditEvent = std::function<void(int col, int row, const QString& value)>;
using TAfterRowMoveEvent = std::function<void(int from, int to)>;
using TColumnEvent = std::function<void(int col)>;
using TApplyCellEvent = std::function<void(int col, int row, QString& value)>;
using TApplyEditText = std::function<void(int col, int row, QString& value)>;
using TBeforeEditEvent = std::function<void(int col, int row, bool& accept)>;
using TCellEvent = std::function<void(int col, int row)>;
using TCellColoringEvent =
    std::function<void(int col, int row, TColor& cellColor, TColor& gridColor, TCellState state)>;
using TCellHintEvent = std::function<void(int col, int row, QString& value)>;
using TChangeEvent = std::function<void(int col, int row)>;
using TChangeRowHeightEvent = std::function<void(int index, int height)>;
using TColumnFooterValueEvent = std::function<void(int col, double& value)>;
using TFooterCalculateEvent = std::function<void(int col, double& value)>;
using TColumnMoveEvent = std::function<void(int col, int from, int to)>;
using TColumnResizeEvent = std::function<void(int col)>;
using TCustomDrawCellEvent =
    std::function<void(int col, int row, const TRect& rect, TCellState state)>;
using TDrawCellBackgroundEvent = std::function<void(int col, int row, const TRect& rect,
                                                    TCellState state, bool& defaultDrawing)>;
using TEditAcceptEvent = std::function<void(int col, int row, const QString& value, bool& accept)>;
using TEditTextEvent = std::function<void(int col, int row, QString& value)>;
using THeaderClickEvent = std::function<void(int col)>;
using TInputAcceptEvent = std::function<void(bool& accept)>;
using TLoadProgressEvent = std::function<void(int col, int row)>;
using TMeasuringRowHeightEvent = std::function<void(int index, int& height)>;
using TRowMoveEvent = std::function<void(int from, int to, bool& accept)>;
using TSlideColoringEvent =
    std::function<void(int index, TColor& slideColor, TColor& gridColor, TSlideState state)>;
using TSortColumnEvent = std::function<void(int col, bool ascending)>;

class TGxCustomGridControl : public TGxScrollControl, public ColumnListOwner {
public:
    static constexpr const char* kVersion = "5.0.6";
    static constexpr int kIndicatorWidth = 12;

    explicit TGxCustomGridControl(QWidget* parent = nullptr);
    ~TGxCustomGridControl() override;

    // ---- properties (setters as the desktop components' own) ----
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions v);
    TAppearanceOptions AppearanceOptions() const { return appearance_; }
    void SetAppearanceOptions(TAppearanceOptions v);
    bool AutoScroll = false;
    bool ReadOnly = false;
    TColor SelectionColor = clHighlight;  // used from the next paint on
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& v);
    bool EnableVisualStyles() const { return visualStyles_; }
    void SetEnableVisualStyles(bool v);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int v);
    int FooterSize() const { return footerSize_; }
    void SetFooterSize(int v);
    TColor GridLinesColor() const { return gridLinesColor_; }
    void SetGridLinesColor(TColor v);
    TGridLinesStyle GridLinesStyle() const { return gridLinesStyle_; }
    void SetGridLinesStyle(TGridLinesStyle v);
    const TGridLineWidths& GridLineWidths() const { return lines_; }
    TGridStyle GridStyle() const { return gridStyle_; }
    void SetGridStyle(TGridStyle v);
    int HeaderSize() const { return headerSize_; }
    void SetHeaderSize(int v);
    THeaderStyle HeaderStyle() const { return headerStyle_; }
    void SetHeaderStyle(THeaderStyle v);
    bool HideScrollBar() const { return hideScrollBar_; }
    void SetHideScrollBar(bool v);
    TColor HighlightedTextColor() const { return highlightedText_; }
    void SetHighlightedTextColor(TColor v);
    TColor InactiveSelectionColor() const { return inactiveSelection_; }
    void SetInactiveSelectionColor(TColor v);
    int InputSize() const { return inputSize_; }
    void SetInputSize(int v);
    int RowSize() const { return rowSize_; }
    virtual void SetRowSize(int v);
    TSlideOptions SlidesOptions() const { return slidesOptions_; }
    void SetSlidesOptions(TSlideOptions v);
    TColor SlideSelectionColor() const { return slideSelection_; }
    void SetSlideSelectionColor(TColor v);
    int SlideSize() const { return slideSize_; }
    void SetSlideSize(int v);
    TSortedStyle SortedStyle() const { return sortedStyle_; }
    void SetSortedStyle(TSortedStyle v);
    QString Version() const { return kVersion; }
    void SetVersion(const QString&) {}  // always "5.0.6"
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    const CanvasFont& GridFont() const { return font_; }
    void SetGridFont(const CanvasFont& f);
    TSelectionMoveDirection SelectionMoveDirection = mdDown;
    TColor SlideCaptionColor = clGrayText;
    TInputEnterMode InputEnterMode = imEditing;
    THomeEndBehaviour HomeEndBehaviour = hebTopBottom;
    bool WantReturns = false, WantTabs = false;

    // The class of the column list the grid makes.
    virtual TGxColumnsClass GetColumnsClass() const;
    TGxColumns& Columns() { return *columns_; }
    const TGxColumns& Columns() const { return *columns_; }
    TStyleDisplay& CurrentDisplay() { return *current_; }

    // ---- state ----
    // The editor in use (its column's own, or the column's external one).
    QPointer<TGxCustomEdit> InplaceEditor;
    int EditCol = -1, EditRow = -1;
    int InputColumn = -1;
    bool InputFocused = false;
    bool LoadingEditorText = false;
    int AnchorRow = -1;
    int SelectedColumn = 0;
    int SelectedRow = -1;
    TGxCustomColumn* SortedColumn = nullptr;
    int UpdateCount = 0;
    int TopRow = 0;
    int FirstVisibleRow = 0;
    int LastVisibleRow = 0;
    int LastPaintedRow = 0;
    TGxCustomColumn* HotColumn = nullptr;
    TGxCustomColumn* DownColumn = nullptr;
    unsigned EditState = 0;

    // ---- events ----
    TEditEvent OnAfterEdit;
    TAfterRowMoveEvent OnAfterRowMove;
    TColumnEvent OnAfterSort;
    TApplyCellEvent OnApplyCell;
    TApplyEditText OnApplyEditText;
    TBeforeEditEvent OnBeforeEdit, OnBeforeSelect;
    TCellEvent OnCellClick, OnCellDblClick;
    TCellColoringEvent OnCellColoring;
    TCellHintEvent OnCellHint;
    TChangeEvent OnChange;
    TChangeRowHeightEvent OnChangeRowHeight;
    TColumnFooterValueEvent OnColumnFooterValue;
    TFooterCalculateEvent OnFooterCalculate;
    TColumnMoveEvent OnColumnMove;
    TColumnResizeEvent OnColumnResize;
    TCustomDrawCellEvent OnCustomDrawCell;
    TCellEvent OnDeselectCell;
    TDrawCellBackgroundEvent OnDrawCellBackground;
    TEditEvent OnEdit;
    TEditAcceptEvent OnEditAccept;
    TNotifyEvent OnEditExit;
    TEditTextEvent OnEditText;
    THeaderClickEvent OnFooterClick, OnHeaderClick, OnHeaderDblClick;
    TInputAcceptEvent OnInputAccept;
    TNotifyEvent OnInputAdded;
    TColumnEvent OnInputSelectCell;
    TLoadProgressEvent OnLoadProgress;
    TMeasuringRowHeightEvent OnMeasuringRowHeight;
    TNotifyEvent OnPostDraw;
    TRowMoveEvent OnRowMove;
    TCellEvent OnSelectCell;
    TColumnEvent OnSlideChange;
    TSlideColoringEvent OnSlideColoring;
    TSortColumnEvent OnSortColumn;
    std::function<void()> OnIndicatorChange;
    std::function<void(int&key, Qt::KeyboardModifiers shift)> OnKeyDown, OnKeyUp;
    std::function<void(QChar& key)> OnKeyPress;

    // ---- the update bracket ----
    void BeginUpdate() { ++UpdateCount; }
    void EndUpdate();
    bool IsUpdating() const { return UpdateCount > 0; }

    // ---- virtual operations (data ones are the report grid's) ----
    virtual void AfterScrollToRow(int) {}
    virtual void SetEditCellText(const QString& text) { SetCellString(EditCol, EditRow, text); }
    virtual bool CanEdit() { return true; }
    virtual bool CanSelectCell(int col, int row);
    virtual bool PrepareCellPaint(int col, int row, TCellState state);
    // The state a cell is painted in: selected (and bold with the option),
    // focused.
    TCellState CellPaintState(int col, int row);
    virtual TColor GetCellBaseColor(int col, int row);
    virtual void GetCellHint(int col, int row, QString& value);
    virtual void GetCellInfo(int col, int row, TCellInfo& info) = 0;
    virtual void GetCellString(int col, int row, QString& value) = 0;
    virtual void GetDrawText(int col, int row, QString& value) = 0;
    virtual int GetFirstVisibleRow() = 0;
    virtual void GetFitHintText(int col, int row, QString& value) = 0;
    virtual int GetHorzOverflow();
    virtual int GetLastVisibleRow() = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetRowHeight(int) { return rowSize_; }
    virtual int GetRowLevel(int) { return 0; }
    virtual bool GetRowVisible(int) { return true; }
    virtual bool GetRowSelected(int index) = 0;
    virtual int GetSelectedCount();
    virtual int GetSelectedRow() { return SelectedRow; }
    virtual void BuildText(char separator, std::string& buffer);
    virtual int GetShownRowCount();
    virtual int GetVisibleRowCount() = 0;
    virtual bool HidePartialRows() { return false; }
    virtual void FormatCell(int, int, TCellState, const QString&) {}
    void ColumnListChanged(int operation, int index, int toIndex) override;
    void ColumnChangeNotify(TGxCustomColumn* column, TColumnChangeKind kind, int param) override;
    void ColumnListNotify(int operation) override;
    virtual void DrawCell(Canvas& c, int col, int row);
    virtual void DrawIndicatorCell(Canvas& c, int row, bool current, bool selected);
    virtual bool IsCellEmpty(int, int) { return false; }
    virtual void BeforeGridStyleChange() {}
    virtual void DrawReport(Canvas& c);
    virtual void DrawColumnParts(Canvas& c);
    virtual void DrawRows(Canvas& c);
    virtual void DrawSlidesView(Canvas& c);
    virtual void DrawSlidesHeader(Canvas& c);
    virtual void DrawSlides(Canvas& c);
    virtual void EditorShown() {}
    // The grid's own key handling: the keyboard's, and the keys the editor
    // hands on after its own rules.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void KeyPress(QChar& key);
    virtual void KeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual void SetCellString(int col, int row, const QString& value) = 0;
    virtual void GetTreeInfo(int, int, TColumnDisplay&) {}
    virtual void HookEditorEvents();
    virtual void SetRowHeight(int index, int height);
    virtual void SetRowVisible(int index, bool value);
    virtual void SetRowSelected(int index, bool value) = 0;
    virtual void SetSelectedRow(int index);
    virtual void SortColumn(TGxCustomColumn* column, bool ascending);
    virtual void UpdateHorzScrollBar();
    virtual void UpdateVertScrollBar();
    virtual bool ApplyEditing();
    virtual TColor GetCellColor(int col, int row);
    virtual TColor GetCellTextColor(int col, int row);
    virtual TRect GetCellRect(int col, int row);
    virtual int AddRow(int count) = 0;
    virtual void AcceptInput();
    virtual void CalculateFooter(bool visibleOnly) = 0;
    virtual void ClearRows();
    virtual void ClearSelection();
    virtual void DeleteRow(int index);
    virtual void EndEditing();
    // Starts editing a cell with the text (empty: the cell's own text).
    virtual void EditCell(int col, int row, const QString& text);
    virtual void InsertRow(int index);
    virtual void MoveRow(int from, int to);
    virtual void SelectNextRow(Qt::KeyboardModifiers shift, bool tabAtEnd);
    virtual void SelectPriorRow(Qt::KeyboardModifiers shift);
    virtual void RefreshCell(int col, int row);
    virtual void RefreshColumn(TGxCustomColumn* column, int area);
    virtual void RefreshSlideLayout(TGxCustomColumn*) { InvalidateAll(); }
    virtual bool SelectCell(int col, int row, bool clearRange, Qt::KeyboardModifiers shift);
    virtual void SelectFirstRow(Qt::KeyboardModifiers shift);
    virtual void SelectLastRow(Qt::KeyboardModifiers shift);
    virtual void SelectRange(int from, int to, bool value) = 0;
    virtual void ExchangeRows(int a, int b) = 0;

    // ---- selection and navigation ----
    bool IsCellSelected(int col, int row);
    TPoint GetSelectedCell() const { return {SelectedColumn, SelectedRow}; }
    void SelectColumn(int index);
    void ResetMultiSelection();
    bool IsMultiRowSelect() const {
        return (options_ & goMultiSelect) && (options_ & goSelectFullRow);
    }
    void MoveSelectionBy(int delta);
    void SelectNextColumn();
    void SelectPriorColumn();
    void MoveRight(bool tabAtEnd);
    void MoveLeft();
    void SelectFirstColumn();
    void SelectLastColumn();
    void ScrollToRow(int row);
    void ScrollToColumn(TGxCustomColumn* column);
    void RefreshSelection();
    void RefreshRow(int row, bool frameOnly);
    void RefreshRowIndicator(int row);
    void RefreshSlide(int row, bool frameOnly);
    void RefreshRows(int from, int to);
    // ---- in-place editing ----
    // Starts editing a cell by typing the character into an empty editor.
    void EditCellWithChar(int col, int row, QChar key);
    // Starts editing a column's input-line cell with the text (empty: the
    // column's InputValue), or by typing the character.
    void EditInputCell(int col, const QString& text);
    void EditInputCellWithChar(int col, QChar key);
    // Gives the selection to the input line or back to the rows.
    void SetInputFocused(bool value);
    void LeaveInputLine() { SetInputFocused(false); }
    // Places the editor over the edited cell (or input-line cell).
    void UpdateEditorPosition();
    void SetInplaceEditor(TGxCustomEdit* editor);
    bool IsEditing() const { return EditState & (kEditingCell | kEditingInput); }
    // Stores a running edit from the grid's own input: a text the cell cannot
    // take is reported in a message box and the edit stays open (false).
    bool TryApplyEditing();

    // ---- geometry ----
    TRect AreaRect(int area) const;
    TRect BodyRect() const { return AreaRect(gaBody); }
    void InvalidateArea(int area);
    int IndicatorWidth() const { return (options_ & goIndicator) ? kIndicatorWidth : 0; }
    int HorzPos() const { return HorzScrollBar()->Position(); }
    int ColumnsWidth() const { return columns_->VisibleWidth(); }
    int GetCellTop(int col, int row);
    int GetRowTop(int row);
    TRect GetRowRect(int row);
    int GetSlideTop(int row);
    TRect GetSlideRect(int row);
    int RowExtent(int row);
    int RowHeightOrDefault(int row);
    int CountFittingRows(bool includeAbove);
    bool IsCellValid(int col, int row) const {
        return col >= 0 && col < columns_->ColumnCount() && row >= 0 && row < GetRowCount();
    }
    bool IsRowValid(int row) const { return row >= 0 && row < GetRowCount(); }
    void BestFitColumn(int col, int mode, bool visibleOnly);
    void FitRowHeight(int row);
    bool Focused() const;
    bool CanMoveRow(int from, int to);
    int GetColumnsClientWidth() const override;
    bool ShowsIndicator() const override { return options_ & goIndicator; }
    bool IsReportStyle() const override { return gridStyle_ == gsReport; }
    int GetHorzScrollDelta(int oldPos, int newPos) override { return oldPos - newPos; }
    int GetVertScrollDelta(int oldPos, int newPos) override;
    // The editor follows its cell when the rows or columns scroll.
    void AfterScroll(TGxScrollBarKind) override {
        if (IsEditing()) UpdateEditorPosition();
    }
    int BorderWidth() const override { return borderStyle_ == bsSingle ? 2 : 0; }
    // A column about to leave the list: no reference to it is kept.
    void ForgetColumn(TGxCustomColumn* column);
    // First visible row at or after `from` (or `from` itself when none), and
    // the nearest visible row at or before it.
    int NextVisibleRow(int from);
    int PriorVisibleRow(int from);
    TGxCustomColumn* ColumnByName(const QString& name) const {
        return columns_->FindColumnByName(name);
    }
    // Cell addresses by name or number: the column as a column name or a
    // number, the row as a number, each also as "First", "Last" or
    // "Selected". An unreadable name raises Exception("Invalid Columnname
    // 'xyz' for 'TGxGrid:grid1'.") (or Rowname).
    void ResolveCellAddress(const GridVariant& col, const GridVariant& row, int& c, int& r);
    QString GetCellTextByVariant(const GridVariant& col, const GridVariant& row);
    void SetCellTextByVariant(const GridVariant& col, const GridVariant& row, const QString& value);
    virtual const char* ClassName() const { return "TGxCustomGridControl"; }
    // Draws the grid into an image of its size (the gallery, tests).
    QImage Render();

protected:
    void viewScaleChanged() override;
    TColor ClientColor() const override { return color_; }
    void Paint(Canvas& c, const TRect& clip) override;
    void PaintBorder(Canvas& c) override;
    void PaintFocusRect(Canvas& c);
    void DrawGridLines(Canvas& c, int col, int row, TColor gridColor, const TRect& r);
    void DrawEmptyCell(Canvas& c, int col, int row);
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void recomputeLineWidths();
    TRect clipBox_;
    bool clipBoxMeets(const TRect& r) const;
    // Whether the focus went somewhere outside the grid and its editor.
    bool FocusLeftGrid(QFocusEvent* e) const;
    // Sets up a cell's clip: returns the clip rectangle used.
    TRect cellClip(int col, int row, TRect r);
    // A cell's text laid into its column's display on the canvas given, as
    // it is painted: in the cell's paint state, through OnApplyCell, in the
    // column's font as the cell's formatting leaves it. A best fit and a row
    // fit measure the display then.
    TColumnDisplay& layCellToMeasure(int col, int row, Canvas& c, const TRect& rect);
    // The shown rows above a row: the vertical bar's position with that row
    // at the top.
    int shownRowsAbove(int row);

private:
    // Binds the column's editor for a cell (input false) or for the input
    // line, and sets it up.
    TGxCustomEdit* setUpEditor(TGxCustomColumn* column, int col, int row, bool input, bool typed);
    bool startChecks(int col, int row);
    // Both ways into the input row's editor: focus and column, a cell being
    // edited applied and closed, the editor set up loading its text; nullptr
    // when the column takes no input there.
    TGxCustomEdit* startInputEdit(int col, bool typed);
    void editorKeyDown(int& key, Qt::KeyboardModifiers shift);
    bool editorHooked_ = false;
    std::unique_ptr<TGxColumns> columns_;
    std::unique_ptr<TStyleDisplay> displays_[6];
    TStyleDisplay* current_;
    TGridOptions options_ = goHeader;
    TAppearanceOptions appearance_ = aoHideSelection | aoHighlightSlideCells;
    TBorderStyle borderStyle_ = bsSingle;
    QString caption_;
    bool visualStyles_ = true;
    int fixedCols_ = 0;
    int footerSize_ = 18;
    TColor gridLinesColor_ = clBtnFace;
    TGridLinesStyle gridLinesStyle_ = lsNormal;
    TGridLineWidths lines_;
    TGridStyle gridStyle_ = gsReport;
    int headerSize_ = 18;
    THeaderStyle headerStyle_ = hsAuto;
    bool hideScrollBar_ = true;
    TColor highlightedText_ = clHighlightText;
    TColor inactiveSelection_ = clBtnFace;
    int inputSize_ = 16;
    int rowSize_ = 16;
    TSlideOptions slidesOptions_ = soFrame | soHideSelection;
    TColor slideSelection_ = clWindow;
    int slideSize_ = 80;
    TSortedStyle sortedStyle_ = soDefault;
    TColor color_ = clWindow;
    CanvasFont font_;
};

class TColumnDragBox;
class TDragArrow;

// The input side: keys, mouse, sizing, header clicks, hints, the incremental
// search, column and row dragging. TGxGrid derives from it.
class TGxCustomGrid : public TGxCustomGridControl {
public:
    explicit TGxCustomGrid(QWidget* parent = nullptr);
    ~TGxCustomGrid() override;

    // Hint kinds: 0 none, 1 footer, 2 header, 3 text fit, 4 cell.
    int HintKind() const { return hintKind_; }
    QString HintText() const { return hintText_; }
    TPoint HintPos() const { return hintPos_; }
    // The showing hint's lines and window size, as measured for its kind.
    const HintLayout& Hint() const { return hint_; }
    QString SearchText() const { return searchText_; }
    Timer& SearchTimer() { return *searchTimer_; }
    TPoint HoverCell() const { return hoverCell_; }

    virtual bool PreparePlay(int col, int row, const TRect& rect);
    virtual void FillPlayInfo(TColumnPlay& play) = 0;
    virtual void PlayValueChanged(TColumnPlay&) {}
    virtual void PlayToggle(TColumnPlay&) {}
    virtual void HandleKey(int& key, Qt::KeyboardModifiers shift);
    virtual void HandleChar(QChar ch);
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void WMScroll(TGxScrollBarKind kind, int code) override;

    // A press on a row of a multi-row selection that starts a drag keeps the
    // selection (the reselection is deferred); a cancelled drag then selects
    // the selected cell as a plain click would.
    bool DeferredSelect() const { return deferredSelect_; }
    void dragEnded(QWidget* target) override;

    // ---- column and row dragging ----
    TColumnDragBox* DragBox() const { return dragBox_.get(); }
    // 0: the arrow above the header (pointing down), 1: the one below it.
    TDragArrow* DropArrow(int i) const { return arrows_[i].get(); }
    bool ColumnDragging() const { return columnDragging_; }
    bool RowDragging() const { return rowDragging_; }
    int DragRow() const { return dragRow_; }
    int DropRow() const { return dropRow_; }
    // The display position a dragged column lands on when dropped at client
    // x (its own position when nowhere else).
    int DropPositionAt(TGxCustomColumn* column, int x);
    // The row a dragged row lands before, at a client point (-1: nowhere).
    int DropRowAt(int x, int y);
    // The box's reports (screen points).
    void BoxMoved(QPoint screen);
    void BoxDropped(QPoint screen);
    void ShowDropArrows(int from, int to);
    void HideDropArrows();

    // Geometry queries of the input side.
    int AreaAt(int x, int y);
    TGxCustomColumn* ColumnAtX(int x);
    TPoint CellAtPoint(int x, int y);
    int RowAtY(int x, int y);
    TGxCustomColumn* BorderColumnAt(int x);
    int RowBorderAt(int x, int y);

protected:
    void MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y, bool dbl) override;
    void MouseMove(Qt::KeyboardModifiers s, int x, int y) override;
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;
    bool DoMouseWheel(bool down, Qt::KeyboardModifiers shift) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void ClientSizeChanged() override;
    void leaveEvent(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    // The grid keeps Tab for itself only when it wants tabs and has cells
    // to move through; otherwise Tab moves on to the next control.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* e) override;
    void Paint(Canvas& c, const TRect& clip) override;
    void showHint(int kind, const QString& text, TPoint at);
    void hideHint();

private:
    void cellPress(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y);
    void cellRelease(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y);
    void moveOverCells(Qt::KeyboardModifiers s, int x, int y);
    void searchFor(QChar ch);
    void pageBy(int n);
    void drawSizingLines();
    void startColumnDrag(int x, int y);
    bool columnDropAllowed(int from, int to) const;
    QPoint toScreen(int x, int y) const;
    QPoint toClient(QPoint screen) const;
    void rowDragMove(int x, int y);
    void rowDragEnd(int x, int y);
    // The row drop indicator: its three parts, drawn and erased.
    void invalidateDropIndicator(int row);
    int dropIndicatorY(int row);
    void drawDropIndicator(Canvas& c, int row);
    std::unique_ptr<TColumnDragBox> dragBox_;
    std::unique_ptr<TDragArrow> arrows_[2];
    bool deferredSelect_ = false;
    bool clickedSelected_ = false;
    TGxCustomColumn* hintColumn_ = nullptr;
    TGxCustomColumn* headerHintColumn_ = nullptr;
    int hintKind_ = 0;
    QString hintText_;
    TPoint hintPos_;
    HintLayout hint_;
    TGxCustomColumn* pressedColumn_ = nullptr;
    TPoint mouseDownPoint_{-1, -1};
    TPoint pressedCell_{-1, -1};
    int dragRow_ = -1, dropRow_ = -1;
    int lastHeight_ = 0, lastWidth_ = 0;
    int sizingRow_ = -1, sizingRowY_ = 0;
    TGxCustomColumn* sizingColumn_ = nullptr;
    int sizeDelta_ = 0;
    TGxCustomColumn* borderColumn_ = nullptr;
    QString searchText_;
    std::unique_ptr<Timer> searchTimer_;
    TPoint hoverCell_{-1, -1};
    bool columnSizing_ = false, headerPressed_ = false, columnDragging_ = false,
         rangeSelecting_ = false, rowDragging_ = false;
    bool leftDown_ = false;
    bool sizing_ = false;
};

// Cursor numbers the grid registers from its resources.
constexpr int crHorzSplit = 3000, crColumnNoDrag = 3001, crVertSplit = 3003,
              crIndicatorSelect = 3006;

}  // namespace vz
