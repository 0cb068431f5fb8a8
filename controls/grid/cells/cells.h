// The grid's cell store: typed cells, one list per column, one row record per
// row (height, selection, tree position, visibility), sorting by a column and
// the change report to the grid. Plain C++ (no Qt): the store is tested
// headless. The grid (grid.h) owns one store and answers its questions about
// columns through CellColumnSource.
//
// A cell does not know where it is: the store remembers the column and row of
// the last cell GetCell handed out (LastCol, LastRow), and every cell
// operation that depends on the position reads that pair. Callers obtain a
// cell through GetCell right before using it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/grid/cells/grid_types.h"
#include "platform/format/errors.h"

namespace vz {

class TCells;

// What the store needs to know of the grid's columns, by column index
// (creation order), and the grid's colours for a cell.
class CellColumnSource {
public:
    virtual ~CellColumnSource() = default;
    virtual int cellKind(int col) const = 0;
    virtual uint8_t cellFontStyle(int col) const = 0;
    virtual uint32_t cellColor(int col) const = 0;
    // An opaque handle of the column, kept by virtual cells.
    virtual const void* columnHandle(int col) const = 0;
    virtual void getVirtualValue(const void* column, int col, int row, std::string& text) = 0;
    virtual void setVirtualValue(const void* column, int col, int row, const std::string& text) = 0;
    // The grid's painting colours of a cell (GetCellColor, GetCellTextColor).
    virtual uint32_t drawColor(int col, int row) = 0;
    virtual uint32_t drawTextColor(int col, int row) = 0;
};

class TCell {
public:
    explicit TCell(TCells* owner);
    virtual ~TCell() = default;
    TCell(const TCell&) = delete;
    TCell& operator=(const TCell&) = delete;

    int32_t Data = 0;       // never written by the grid; handed on for cell kind 5, and as the
                            // picture of a text cell in a string column
    uint8_t FontStyle = 0;  // from the column's font when the cell is made
    uint32_t Color = 0;     // from the column's colour when the cell is made
    bool Empty() const { return flags_ & kEmpty; }
    void SetEmpty(bool on) { flags_ = on ? flags_ | kEmpty : flags_ & ~kEmpty; }
    bool NoNotify() const { return flags_ & kNoNotify; }
    void SetNoNotify(bool on) { flags_ = on ? flags_ | kNoNotify : flags_ & ~kNoNotify; }

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);
    void SetColor(uint32_t v);
    int ColumnIndex() const;
    int RowIndex() const;
    TCells* Owner() const { return owner_; }

    virtual uint32_t GetDrawColor();
    virtual uint32_t GetDrawTextColor();
    virtual bool GetAsBoolean() = 0;
    virtual double GetAsDateTime() = 0;
    virtual double GetAsFloat() = 0;
    virtual int GetAsInteger() = 0;
    virtual std::string GetAsString() = 0;
    virtual void Changed();
    virtual void SetAsBoolean(bool) { Changed(); }
    virtual void SetAsDateTime(double) { Changed(); }
    virtual void SetAsFloat(double) { Changed(); }
    virtual void SetAsInteger(int) { Changed(); }
    virtual void SetAsString(const std::string&) { Changed(); }
    virtual void Clear() { Changed(); }
    // For tests and the sort: the class's name ("TIntegerCell" ...).
    virtual const char* ClassName() const = 0;

private:
    static constexpr uint8_t kEmpty = 1, kNoNotify = 2;
    TCells* owner_;
    std::string hint_;
    uint8_t flags_ = kNoNotify;
};

class TBooleanCell : public TCell {
public:
    using TCell::TCell;
    bool value = false;
    bool GetAsBoolean() override;
    double GetAsDateTime() override;
    double GetAsFloat() override;
    int GetAsInteger() override;
    std::string GetAsString() override;
    void SetAsBoolean(bool b) override;
    void SetAsDateTime(double d) override;
    void SetAsFloat(double f) override;
    void SetAsInteger(int i) override;
    void SetAsString(const std::string& s) override;
    void Clear() override;
    const char* ClassName() const override { return "TBooleanCell"; }
};

class TDateTimeCell : public TCell {
public:
    using TCell::TCell;
    double value = 0;
    bool GetAsBoolean() override;
    double GetAsDateTime() override;
    double GetAsFloat() override;
    int GetAsInteger() override;
    std::string GetAsString() override;
    void SetAsBoolean(bool b) override;
    void SetAsDateTime(double d) override;
    void SetAsFloat(double f) override;
    void SetAsInteger(int i) override;
    void SetAsString(const std::string& s) override;
    void Clear() override;
    const char* ClassName() const override { return "TDateTimeCell"; }
};

class TFloatCell : public TCell {
public:
    using TCell::TCell;
    double value = 0;
    bool GetAsBoolean() override;
    double GetAsDateTime() override;
    double GetAsFloat() override;
    int GetAsInteger() override;
    std::string GetAsString() override;
    void SetAsBoolean(bool b) override;
    void SetAsDateTime(double d) override;
    void SetAsFloat(double f) override;
    void SetAsInteger(int i) override;
    void SetAsString(const std::string& s) override;
    void Clear() override;
    const char* ClassName() const override { return "TFloatCell"; }
};

class TIntegerCell : public TCell {
public:
    using TCell::TCell;
    int32_t value = 0;
    bool GetAsBoolean() override;
    double GetAsDateTime() override;
    double GetAsFloat() override;
    int GetAsInteger() override;
    std::string GetAsString() override;
    void SetAsBoolean(bool b) override;
    void SetAsDateTime(double d) override;
    void SetAsFloat(double f) override;
    void SetAsInteger(int i) override;
    void SetAsString(const std::string& s) override;
    void Clear() override;
    const char* ClassName() const override { return "TIntegerCell"; }
};

class TStringCell : public TCell {
public:
    using TCell::TCell;
    std::string value;
    bool GetAsBoolean() override;
    double GetAsDateTime() override;
    double GetAsFloat() override;
    int GetAsInteger() override;
    std::string GetAsString() override;
    void SetAsBoolean(bool b) override;
    void SetAsDateTime(double d) override;
    void SetAsFloat(double f) override;
    void SetAsInteger(int i) override;
    void SetAsString(const std::string& s) override;
    void Clear() override;
    const char* ClassName() const override { return "TStringCell"; }
};

// No value of its own: the row number (RowIndex + 1).
class TIncrementCell : public TCell {
public:
    using TCell::TCell;
    bool GetAsBoolean() override { return false; }
    double GetAsDateTime() override { return 0; }
    double GetAsFloat() override { return RowIndex() + 1; }
    int GetAsInteger() override { return RowIndex() + 1; }
    std::string GetAsString() override { return std::to_string(RowIndex() + 1); }
    void Clear() override {}
    const char* ClassName() const override { return "TIncrementCell"; }
};

// Reads and writes its text form; the typed forms go through the text.
class TTextFormCell : public TCell {
public:
    using TCell::TCell;
    bool GetAsBoolean() override;
    double GetAsDateTime() override;
    double GetAsFloat() override;
    int GetAsInteger() override;
    void SetAsBoolean(bool b) override;
    void SetAsDateTime(double d) override;
    void SetAsFloat(double f) override;
    void SetAsInteger(int i) override;
};

struct TGUID {
    std::array<uint8_t, 16> bytes{};
    bool operator==(const TGUID&) const = default;
};
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", and back (EConvertError
// "'%s' is not a valid GUID value").
std::string GUIDToString(const TGUID& g);
TGUID StringToGUID(const std::string& s);
TGUID NewGUID();

class TGuidCell : public TTextFormCell {
public:
    explicit TGuidCell(TCells* owner);
    TGUID value;
    std::string GetAsString() override;
    void SetAsString(const std::string& s) override;
    const char* ClassName() const override { return "TGuidCell"; }
};

class TVirtualCell : public TTextFormCell {
public:
    TVirtualCell(TCells* owner, const void* column) : TTextFormCell(owner), VirtualColumn(column) {}
    const void* VirtualColumn;
    std::string GetAsString() override;
    void SetAsString(const std::string& s) override;
    const char* ClassName() const override { return "TVirtualCell"; }
};

struct TRow {
    int32_t ChildCount = 0;
    bool Expanded = true;
    int32_t Level = 0;
    TRow* Parent = nullptr;
    int32_t Height = 16;
    bool Selected = false;
    bool TreeVisible = true;
    bool Shown = true;
    bool visible() const { return Shown && TreeVisible; }
};

class TCells {
public:
    static constexpr int kMaxColumns = 1024;

    explicit TCells(CellColumnSource* columns);
    virtual ~TCells();  // DoCellChange and DoCompare are hooks a descendant overrides
    TCells(const TCells&) = delete;
    TCells& operator=(const TCells&) = delete;

    int ColumnCount() const { return int(lists_.size()); }
    int RowCount() const { return int(rows_.size()); }
    int VisibleRowCount() const { return visibleRowCount_; }
    int LastCol = 0, LastRow = 0;
    int DefaultRowHeight = 16;
    bool Sorted = false;
    int SortedColumn = 0;
    bool SortDescending = false;
    std::function<void(int col, int row)> OnCellChange;
    std::function<void(TCell* c1, TCell* c2, int& compare)> OnCompare;

    // Raises EListError for a row or a column outside the store.
    TCell* GetCell(int col, int row);
    TRow* GetRow(int index);
    const TRow* GetRow(int index) const;
    int IndexOfRow(const TRow* row) const;
    int DescendantCount(int index) const;
    int ChildRowCount(int index) const;
    std::unique_ptr<TCell> NewCell(int col);

    // The column list changed: 0 added, 1 deleted, 2 cleared, 3 inserted,
    // 4 moved.
    void ColumnsChanged(int kind, int index, int toIndex);
    void AddColumn();
    void InsertColumn(int index);
    void DeleteColumn(int index);
    void MoveColumn(int from, int to);
    void ClearColumns();

    void AddRows(int count);
    void InsertRow(int index);
    void AddChildRow(int parentIndex, int position);
    void DeleteRow(int index);
    void MoveRow(int cur, int to);
    void ExchangeRows(int a, int b);
    void ClearRows();
    void SetRowShown(int index, bool value);
    void SetRowTreeVisible(int index, bool value);

    void Sort(int col, TSortType type, bool descending, bool fullResort);

    virtual void DoCellChange();
    virtual void DoCompare(TCell* c1, TCell* c2, int& compare);
    CellColumnSource* Columns() const { return columns_; }

private:
    enum class Maker { Add, Insert, InsertColumn, Child };
    std::unique_ptr<TCell> makeCell(int col, Maker how);
    void checkRow(int index) const;
    void freeRow(int index);
    void quickSort(int l, int r, TSortType type, bool descending, int col);
    int partition(int l, int r, TSortType type, bool descending, int col);

    CellColumnSource* columns_;
    std::vector<std::vector<std::unique_ptr<TCell>>> lists_;
    std::vector<std::unique_ptr<TRow>> rows_;
    int visibleRowCount_ = 0;
};

// The four-group address comparison of stIP: A sorts after B.
bool CompareIP(const std::string& a, const std::string& b);

}  // namespace vz
