// TGxGrid: the report grid the screens place on their forms. It keeps its
// data in a cell store (cells.h) and implements the engine's data operations
// on it: rows and their heights, visibility, selection flags and tree
// structure; adding, inserting, deleting, moving, exchanging and clearing
// rows; sorting by a column; expanding and collapsing child rows; footer
// formulas; handing cell values to the column painters and input handlers.
//
// Names the screens' descriptions use for the same operations (use the
// grid's names in code):
//   AppendRows(n)                      -> AppendRows(n) (AddRow(n) also fills defaults)
//   add a row at the end               -> AddRow(1), then LastAddedRow or "Last"
//   InsertRowAt(i)                     -> InsertRow(i)
//   RemoveRowAt(i)                     -> DeleteRow(i)
//   RemoveAllRows                      -> ClearRows()
//   RowTotal                           -> GetRowCount()
//   CellTextAt(c, r) / SetCellTextAt   -> GetCellString / SetCellString (by number),
//                                         GetCellTextByVariant / SetCellTextByVariant
//   SortByColumn(column, ascending)    -> SortColumn(column, ascending)
//   SelectedRowIndex                   -> SelectedRow (GetSelectedRow())
//   SelectedRowTotal                   -> GetSelectedCount()
//   SelectCellAt(c, r)                 -> SelectCell(c, r, true, Qt::NoModifier) and ScrollToRow(r)
//   select the first row               -> SelectFirstRow(Qt::NoModifier)
//   a cell's hint                      -> CellByVariant(c, r)->SetHint(text)
//   a column's number                  -> ColumnByName(name)->GetIndex()
// Texts are UTF-8 inside the store and QString at this edge.
#pragma once
#include "controls/grid/cells/cells.h"
#include "controls/grid/column_classes.h"
#include "controls/grid/grid_control.h"

namespace vz {

using TCellFormatingEvent =
    std::function<void(int col, int row, TColor& textColor, uint8_t& fontStyle, TCellState state)>;
using TCompareEvent = std::function<void(TCell* c1, TCell* c2, int& compare)>;
using TGxRowExpandEvent = std::function<void(int row)>;

class TGxGrid : public TGxCustomGrid, private CellColumnSource {
public:
    explicit TGxGrid(QWidget* parent = nullptr);
    ~TGxGrid() override;
    const char* ClassName() const override { return "TGxGrid"; }

    TCells& Cells() { return *store_; }
    int LastAddedRow = 0;
    TCellFormatingEvent OnCellFormating;
    TCompareEvent OnCompare;
    TGxRowExpandEvent OnExpand;
    int StartRowCount() const { return startRowCount_; }
    void SetStartRowCount(int v);

    // ---- cells ----
    TCell* GetCell(int col, int row) { return store_->GetCell(col, row); }
    TCell* CellByVariant(const GridVariant& col, const GridVariant& row);
    TColor GetCellBaseColor(int col, int row) override;
    void GetCellHint(int col, int row, QString& value) override;
    void GetCellInfo(int col, int row, TCellInfo& info) override;
    void GetCellString(int col, int row, QString& value) override;
    void SetCellString(int col, int row, const QString& value) override;
    void GetDrawText(int col, int row, QString& value) override;
    void GetFitHintText(int col, int row, QString& value) override;
    bool IsCellEmpty(int col, int row) override;

    // ---- rows ----
    int GetRowCount() const override { return store_->RowCount(); }
    int GetRowHeight(int index) override;
    int GetRowLevel(int index) override { return store_->GetRow(index)->Level; }
    bool GetRowVisible(int index) override { return store_->GetRow(index)->visible(); }
    bool GetRowSelected(int index) override { return store_->GetRow(index)->Selected; }
    bool GetRowExpanded(int index) { return store_->GetRow(index)->Expanded; }
    int GetVisibleRowCount() override { return store_->VisibleRowCount(); }
    int GetFirstVisibleRow() override { return FirstVisibleRow; }
    int GetLastVisibleRow() override { return LastVisibleRow; }
    int GetRowParent(int index);
    int GetNextSibling(int index);
    void SetRowHeight(int index, int height) override;
    void SetRowSize(int v) override;
    void SetRowVisible(int index, bool value) override;
    void SetRowSelected(int index, bool value) override;
    void SelectRange(int from, int to, bool value) override;
    void SetRowExpanded(int row, bool value);

    int AddRow(int count) override;
    void AppendRows(int count);
    void AddChildRow(int parentIndex, bool atEnd);
    void InsertRow(int index) override;
    void DeleteRow(int index) override;
    void MoveRow(int from, int to) override;
    void ExchangeRows(int a, int b) override;
    void ClearRows() override;
    void SortColumn(TGxCustomColumn* column, bool ascending) override;
    void CalculateFooter(bool visibleOnly) override;

    // ---- painting and input hand-over ----
    bool PrepareCellPaint(int col, int row, TCellState state) override;
    void FormatCell(int col, int row, TCellState state, const QString& text) override;
    void GetTreeInfo(int col, int row, TColumnDisplay& display) override;
    void GetTreeNeighbours(int& row, int& sibling);
    void FillPlayInfo(TColumnPlay& play) override;
    void PlayValueChanged(TColumnPlay& play) override;
    void PlayToggle(TColumnPlay& play) override;
    void ColumnListChanged(int operation, int index, int toIndex) override;

protected:
    virtual void DoCellFormating(int col, int row, TColor& color, uint8_t& style, TCellState state);
    virtual void DoCompare(TCell* c1, TCell* c2, int& compare);
    virtual void DoExpand(int row);
    // Rows appeared (shown) or went (not shown) at index: the top row and the
    // bar move by where index lies against the top row.
    void ShiftRows(int index, int extent, bool shown);

private:
    // CellColumnSource
    int cellKind(int col) const override;
    uint8_t cellFontStyle(int col) const override;
    uint32_t cellColor(int col) const override;
    const void* columnHandle(int col) const override;
    void getVirtualValue(const void* column, int col, int row, std::string& text) override;
    void setVirtualValue(const void* column, int col, int row, const std::string& text) override;
    uint32_t drawColor(int col, int row) override { return GetCellColor(col, row); }
    uint32_t drawTextColor(int col, int row) override { return GetCellTextColor(col, row); }

    void fillDefaults(int row);
    void recountVisibleBounds();
    std::unique_ptr<TCells> store_;
    int startRowCount_ = 0;
};

}  // namespace vz
