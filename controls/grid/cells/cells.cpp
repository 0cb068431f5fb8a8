/*
 * Keeps the grid's values as one list of cells per column beside a list of row records, converts
 * each cell type to and from the other forms, and sorts whole rows by one column. Row operations
 * change the row list and the column lists together, so an index names the same row in all of
 * them. A typed write stores the converted value, then calls the base setter, which reaches
 * TCells::DoCellChange through Changed; that reports the position left by the last GetCell and
 * clears Sorted. Sort relies on that flag to choose between reversing the rows and a full
 * quicksort. The column source must already describe a new column when the store is told of it,
 * because its cells are built from the source's answers.
 */
#include "controls/grid/cells/cells.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

#include "platform/format/format_settings.h"

namespace vz {

namespace {

// Round to the nearest integer, halves to the even one, kept inside int.
int roundEven(double f) {
    // Ties go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(f);
    // The negated test also catches NaN, which fails every ordered comparison; NaN thus becomes
    // INT_MIN instead of reaching a cast that is undefined for it.
    if (!(r >= INT_MIN)) return INT_MIN;
    if (r > INT_MAX) return INT_MAX;
    return int(r);
}

// Only the bytes A to Z change, so the bytes of UTF-8 letters outside ASCII pass through intact
// and stay case-sensitive.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return s;
}

}  // namespace

// ---- TCell ----

TCell::TCell(TCells* owner) : owner_(owner) {}

// While NoNotify is set, as it is from construction until makeCell clears it, the hint is stored
// without a report.
void TCell::SetHint(const std::string& v) {
    hint_ = v;
    if (!NoNotify()) Changed();
}

void TCell::SetColor(uint32_t v) {
    Color = v;
    if (!NoNotify()) Changed();
}

int TCell::ColumnIndex() const { return owner_->LastCol; }
int TCell::RowIndex() const { return owner_->LastRow; }
// The drawing colour comes from the column source by position; the cell's own Color field is not
// read here.
uint32_t TCell::GetDrawColor() { return owner_->Columns()->drawColor(ColumnIndex(), RowIndex()); }
uint32_t TCell::GetDrawTextColor() {
    return owner_->Columns()->drawTextColor(ColumnIndex(), RowIndex());
}
// NoNotify is not tested here but in SetHint and SetColor, so the typed setters report whatever
// the flag says.
void TCell::Changed() { owner_->DoCellChange(); }

// ---- typed cells ----

bool TBooleanCell::GetAsBoolean() { return value; }
double TBooleanCell::GetAsDateTime() { return 0; }
double TBooleanCell::GetAsFloat() { return value ? 1.0 : 0.0; }
int TBooleanCell::GetAsInteger() { return value ? 1 : 0; }
std::string TBooleanCell::GetAsString() { return BoolToStr(value); }
// The value is stored before the base setter runs, because that setter reports the change at once
// and a handler reading the cell must find the new value. The setters of the other typed cells
// keep the same order.
void TBooleanCell::SetAsBoolean(bool b) {
    value = b;
    TCell::SetAsBoolean(b);
}
void TBooleanCell::SetAsDateTime(double d) {
    value = false;
    TCell::SetAsDateTime(d);
}
void TBooleanCell::SetAsFloat(double f) {
    // Any non-zero number is true, fractions and negatives included: 0.25 and -1 both store true.
    value = f != 0;
    TCell::SetAsFloat(f);
}
void TBooleanCell::SetAsInteger(int i) {
    value = i != 0;
    TCell::SetAsInteger(i);
}
void TBooleanCell::SetAsString(const std::string& s) {
    // "1" and "true" in any letter case store true; every other text, such as "yes" or "2", stores
    // false without an error.
    value = s == "1" || lowerAscii(s) == "true";
    TCell::SetAsString(s);
}
void TBooleanCell::Clear() {
    value = false;
    TCell::Clear();
}

bool TDateTimeCell::GetAsBoolean() { return false; }
double TDateTimeCell::GetAsDateTime() { return value; }
double TDateTimeCell::GetAsFloat() { return value; }
int TDateTimeCell::GetAsInteger() {
    // Takes the whole part towards zero, so 1.75 gives 1 and -1.75 gives -1, and holds values
    // beyond int at its limits.
    double t = std::trunc(value);
    return t >= INT_MAX ? INT_MAX : t <= INT_MIN ? INT_MIN : int(t);
}
std::string TDateTimeCell::GetAsString() { return DateTimeToStr(value); }
void TDateTimeCell::SetAsBoolean(bool b) {
    value = Date();  // the Boolean is not looked at: today's date
    TCell::SetAsBoolean(b);
}
void TDateTimeCell::SetAsDateTime(double d) {
    value = d;
    TCell::SetAsDateTime(d);
}
void TDateTimeCell::SetAsFloat(double f) {
    value = f;
    TCell::SetAsFloat(f);
}
void TDateTimeCell::SetAsInteger(int i) {
    value = i;
    TCell::SetAsInteger(i);
}
void TDateTimeCell::SetAsString(const std::string& s) {
    value = s.empty() ? 0 : StrToDateTimeDef(s, 0);
    TCell::SetAsString(s);
}
void TDateTimeCell::Clear() {
    value = 0;
    TCell::Clear();
}

bool TFloatCell::GetAsBoolean() { return false; }
double TFloatCell::GetAsDateTime() { return value; }
double TFloatCell::GetAsFloat() { return value; }
// Rounds where the date cell truncates: 2.75 reads as 3 here and as 2 there.
int TFloatCell::GetAsInteger() { return roundEven(value); }
std::string TFloatCell::GetAsString() { return FloatToStr(value); }
void TFloatCell::SetAsBoolean(bool b) {
    value = 0;  // the Boolean is not looked at
    TCell::SetAsBoolean(b);
}
void TFloatCell::SetAsDateTime(double d) {
    value = d;
    TCell::SetAsDateTime(d);
}
void TFloatCell::SetAsFloat(double f) {
    value = f;
    TCell::SetAsFloat(f);
}
void TFloatCell::SetAsInteger(int i) {
    value = i;
    TCell::SetAsInteger(i);
}
// If the conversion throws, the base setter is not reached, so no change is reported either.
void TFloatCell::SetAsString(const std::string& s) {
    value = StrToFloat(s);  // a text that is not a number leaves the value as it was
    TCell::SetAsString(s);
}
void TFloatCell::Clear() {
    value = 0;
    TCell::Clear();
}

// Only positive numbers read as true: -1 is false here, although writing -1 to a Boolean cell
// stores true.
bool TIntegerCell::GetAsBoolean() { return value > 0; }
double TIntegerCell::GetAsDateTime() { return 0; }
double TIntegerCell::GetAsFloat() { return value; }
int TIntegerCell::GetAsInteger() { return value; }
std::string TIntegerCell::GetAsString() { return std::to_string(value); }
void TIntegerCell::SetAsBoolean(bool b) {
    value = b ? 1 : 0;
    TCell::SetAsBoolean(b);
}
void TIntegerCell::SetAsDateTime(double d) {
    value = 0;
    TCell::SetAsDateTime(d);
}
void TIntegerCell::SetAsFloat(double f) {
    // Rounded and clamped by roundEven: 2.5 stores 2, and 1e12 stores INT_MAX.
    value = roundEven(f);
    TCell::SetAsFloat(f);
}
void TIntegerCell::SetAsInteger(int i) {
    value = i;
    TCell::SetAsInteger(i);
}
void TIntegerCell::SetAsString(const std::string& s) {
    // Empty text stores 0 without being parsed; other text goes to StrToInt before anything is
    // assigned or reported.
    value = s.empty() ? 0 : StrToInt(s);
    TCell::SetAsString(s);
}
void TIntegerCell::Clear() {
    value = 0;
    TCell::Clear();
}

// The text is converted anew at each typed read, so unsuitable text shows up at the reader and not
// when it was stored. A numeric sort of a string column parses cells at every comparison.
bool TStringCell::GetAsBoolean() { return StrToBool(value); }
double TStringCell::GetAsDateTime() { return value.empty() ? 0 : StrToDateTime(value); }
double TStringCell::GetAsFloat() { return StrToFloat(value); }
int TStringCell::GetAsInteger() { return StrToInt(value); }
std::string TStringCell::GetAsString() { return value; }
void TStringCell::SetAsBoolean(bool b) {
    value = BoolToStr(b);
    TCell::SetAsBoolean(b);
}
void TStringCell::SetAsDateTime(double d) {
    value = DateTimeToStr(d);
    TCell::SetAsDateTime(d);
}
void TStringCell::SetAsFloat(double f) {
    value = FloatToStr(f);
    TCell::SetAsFloat(f);
}
void TStringCell::SetAsInteger(int i) {
    value = std::to_string(i);
    TCell::SetAsInteger(i);
}
void TStringCell::SetAsString(const std::string& s) {
    value = s;
    TCell::SetAsString(s);
}
void TStringCell::Clear() {
    value.clear();
    TCell::Clear();
}

// GetAsString is virtual, so these readers serve the GUID and virtual cells alike, each supplying
// its own text.
bool TTextFormCell::GetAsBoolean() { return StrToBool(GetAsString()); }
double TTextFormCell::GetAsDateTime() { return StrToDateTime(GetAsString()); }
double TTextFormCell::GetAsFloat() { return StrToFloat(GetAsString()); }
int TTextFormCell::GetAsInteger() { return StrToInt(GetAsString()); }
// Each typed write goes through the text and then reports once more itself.
void TTextFormCell::SetAsBoolean(bool b) {
    SetAsString(BoolToStr(b));
    TCell::SetAsBoolean(b);
}
void TTextFormCell::SetAsDateTime(double d) {
    SetAsString(DateTimeToStr(d));
    TCell::SetAsDateTime(d);
}
void TTextFormCell::SetAsFloat(double f) {
    SetAsString(FloatToStr(f));
    TCell::SetAsFloat(f);
}
void TTextFormCell::SetAsInteger(int i) {
    // For a GUID cell the text of a number fails in StringToGUID, so the exception leaves before
    // either report and the value stays.
    SetAsString(std::to_string(i));
    TCell::SetAsInteger(i);
}

// The bytes are printed in stored order as upper-case hex, with no reordering of the leading
// groups; StringToGUID reads them back in the same order.
std::string GUIDToString(const TGUID& g) {
    const auto& b = g.bytes;
    char buf[64];
    std::snprintf(buf, sizeof buf,
                  "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return buf;
}

TGUID StringToGUID(const std::string& s) {
    // Exactly the braced form with its four dashes.
    static const char kShape[] = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    // sizeof counts the terminating zero, hence the minus one: the text must be exactly 38
    // characters long.
    if (s.size() != sizeof kShape - 1) throw EConvertError("'" + s + "' is not a valid GUID value");
    TGUID g;
    int nib = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char want = kShape[i], c = s[i];
        if (want != 'X') {
            if (c != want) throw EConvertError("'" + s + "' is not a valid GUID value");
            continue;
        }
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (v < 0) throw EConvertError("'" + s + "' is not a valid GUID value");
        // nib counts hex digits, two to a byte, the even one being the high half: "A7" first sets
        // 0xA0, then ORs in 7 to give 0xA7. This needs the bytes to start at zero, as TGUID's
        // initializer makes them.
        g.bytes[nib / 2] = uint8_t(g.bytes[nib / 2] | (nib % 2 ? v : v << 4));
        ++nib;
    }
    return g;
}

TGUID NewGUID() {
    // Identity only: the operating system's entropy, never the game's generator.
    static std::random_device rd;
    // Four 32-bit draws fill the sixteen bytes, the low byte of each draw first.
    TGUID g;
    for (int i = 0; i < 16; i += 4) {
        uint32_t r = rd();
        for (int k = 0; k < 4; ++k) g.bytes[i + k] = uint8_t(r >> (8 * k));
    }
    // Marks the value as a random (version 4) GUID: the high half of byte 6 becomes 4, and the top
    // two bits of byte 8 become binary 10. For example 0xE7 turns into 0x47 and 0xC5 into 0x85.
    g.bytes[6] = uint8_t((g.bytes[6] & 0x0F) | 0x40);
    g.bytes[8] = uint8_t((g.bytes[8] & 0x3F) | 0x80);
    return g;
}

// The identity is drawn at construction, so cells made in one AddRows call each draw their own.
TGuidCell::TGuidCell(TCells* owner) : TTextFormCell(owner), value(NewGUID()) {}
std::string TGuidCell::GetAsString() { return GUIDToString(value); }
void TGuidCell::SetAsString(const std::string& s) {
    // Bad text throws here, before the old value is replaced or a change is reported.
    value = StringToGUID(s);
    TCell::SetAsString(s);
}

// The cell holds no text; the source fills it in from the column handle and the current position.
// If the source leaves text alone, the result is empty.
std::string TVirtualCell::GetAsString() {
    std::string text;
    Owner()->Columns()->getVirtualValue(VirtualColumn, ColumnIndex(), RowIndex(), text);
    return text;
}
void TVirtualCell::SetAsString(const std::string& s) {
    Owner()->Columns()->setVirtualValue(VirtualColumn, ColumnIndex(), RowIndex(), s);
    TCell::SetAsString(s);
}

// ---- TCells ----

TCells::TCells(CellColumnSource* columns) : columns_(columns) {}

TCells::~TCells() {
    ClearRows();
    ClearColumns();
}

void TCells::checkRow(int index) const {
    if (index < 0 || index >= RowCount()) throw EListError::outOfBounds(index);
}

// The store keeps ownership: the pointer survives moves and exchanges of rows, but not the removal
// of its row or column.
TCell* TCells::GetCell(int col, int row) {
    checkRow(row);
    // The column is checked too: a bad column is the same list error, never a
    // read outside the table.
    if (col < 0 || col >= ColumnCount()) throw EListError::outOfBounds(col);
    // Set only after both checks, so a failed call leaves the previous position in force.
    LastCol = col;
    LastRow = row;
    return lists_[size_t(col)][size_t(row)].get();
}

TRow* TCells::GetRow(int index) {
    checkRow(index);
    return rows_[size_t(index)].get();
}

const TRow* TCells::GetRow(int index) const {
    checkRow(index);
    return rows_[size_t(index)].get();
}

int TCells::IndexOfRow(const TRow* row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row) return int(i);
    return -1;
}

// Descendants are the unbroken run of deeper rows right after the row, so the count depends on
// branches being stored parent first. With levels 0, 1, 2, 1, 0, row 0 has 3 descendants.
int TCells::DescendantCount(int index) const {
    int level = GetRow(index)->Level, n = 0;
    for (int i = index + 1; i < RowCount() && rows_[size_t(i)]->Level > level; ++i) ++n;
    return n;
}

// Counted from the levels, not read from TRow::ChildCount. With levels 0, 1, 2, 1, 0, row 0 has 2
// children; the row at level 2 is walked over but not counted.
int TCells::ChildRowCount(int index) const {
    int level = GetRow(index)->Level, n = 0;
    for (int i = index + 1; i < RowCount() && rows_[size_t(i)]->Level > level; ++i)
        if (rows_[size_t(i)]->Level == level + 1) ++n;
    return n;
}

// The class depends on the route as well as on the column's kind. An increment column gets a
// TIntegerCell from InsertRow and InsertColumn and a TIncrementCell otherwise; a GUID column gets
// a TStringCell from InsertRow and AddChildRow and a TGuidCell otherwise. Code that casts a cell
// must not go by the column's kind alone.
std::unique_ptr<TCell> TCells::makeCell(int col, Maker how) {
    int kind = columns_->cellKind(col);
    std::unique_ptr<TCell> c;
    switch (kind) {
    case ckIncrement:
        if (how == Maker::Insert || how == Maker::InsertColumn)
            c = std::make_unique<TIntegerCell>(this);
        else
            c = std::make_unique<TIncrementCell>(this);
        break;
    case ckBoolean: c = std::make_unique<TBooleanCell>(this); break;
    case ckDateTime: c = std::make_unique<TDateTimeCell>(this); break;
    case ckFloat: c = std::make_unique<TFloatCell>(this); break;
    case ckGuid:
        if (how == Maker::Insert || how == Maker::Child)
            c = std::make_unique<TStringCell>(this);
        else
            c = std::make_unique<TGuidCell>(this);
        break;
    case ckInteger: c = std::make_unique<TIntegerCell>(this); break;
    case ckVirtual: c = std::make_unique<TVirtualCell>(this, columns_->columnHandle(col)); break;
    default: c = std::make_unique<TStringCell>(this); break;
    }
    c->FontStyle = columns_->cellFontStyle(col);
    if (how == Maker::Insert)
        c->SetColor(columns_->cellColor(col));  // not reported yet
    else
        c->Color = columns_->cellColor(col);
    // Cells start with NoNotify set; clearing it last keeps the colour set above from being
    // reported and from clearing Sorted.
    c->SetNoNotify(false);
    return c;
}

std::unique_ptr<TCell> TCells::NewCell(int col) { return makeCell(col, Maker::Child); }

void TCells::ColumnsChanged(int kind, int index, int toIndex) {
    switch (kind) {
    case 0: AddColumn(); break;
    case 1: DeleteColumn(index); break;
    case 2: ClearColumns(); break;
    case 3: InsertColumn(index); break;
    case 4: MoveColumn(index, toIndex); break;
    default: break;
    }
}

void TCells::AddColumn() {
    if (ColumnCount() >= kMaxColumns)
        throw Exception("A grid holds at most " + std::to_string(kMaxColumns) + " columns");
    int col = ColumnCount();
    std::vector<std::unique_ptr<TCell>> list;
    list.reserve(rows_.size());
    // The cells are made for the column the list has just gained, at its end.
    lists_.emplace_back();
    // The cells gather in a separate list; if one cannot be made, the empty slot is taken away
    // again and the column count is what it was.
    try {
        for (size_t i = 0; i < rows_.size(); ++i) list.push_back(makeCell(col, Maker::Add));
    } catch (...) {
        lists_.pop_back();
        throw;
    }
    lists_.back() = std::move(list);
}

void TCells::InsertColumn(int index) {
    if (ColumnCount() >= kMaxColumns)
        throw Exception("A grid holds at most " + std::to_string(kMaxColumns) + " columns");
    if (index < 0 || index > ColumnCount()) throw EListError::outOfBounds(index);
    std::vector<std::unique_ptr<TCell>> list;
    // All cells are made before lists_ is touched, so an exception here leaves the store
    // unchanged. An index equal to the column count appends.
    for (size_t i = 0; i < rows_.size(); ++i) list.push_back(makeCell(index, Maker::InsertColumn));
    Sorted = false;
    lists_.insert(lists_.begin() + index, std::move(list));
}

void TCells::DeleteColumn(int index) {
    if (index < 0 || index >= ColumnCount()) throw EListError::outOfBounds(index);
    lists_.erase(lists_.begin() + index);
    if (lists_.empty()) {
        // A store without columns keeps no rows.
        rows_.clear();
        visibleRowCount_ = 0;
    }
}

// The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D.
void TCells::MoveColumn(int from, int to) {
    if (from < 0 || from >= ColumnCount()) throw EListError::outOfBounds(from);
    if (to < 0 || to >= ColumnCount()) throw EListError::outOfBounds(to);
    auto list = std::move(lists_[size_t(from)]);
    lists_.erase(lists_.begin() + from);
    lists_.insert(lists_.begin() + to, std::move(list));
}

void TCells::ClearColumns() {
    lists_.clear();
    rows_.clear();
    visibleRowCount_ = 0;
}

// New records are visible top-level rows, so the visible count rises with each one. A count of
// zero or less adds nothing but still clears Sorted.
void TCells::AddRows(int count) {
    for (int n = 0; n < count; ++n) {
        auto row = std::make_unique<TRow>();
        row->Height = DefaultRowHeight;
        for (int c = 0; c < ColumnCount(); ++c)
            lists_[size_t(c)].push_back(makeCell(c, Maker::Add));
        rows_.push_back(std::move(row));
        ++visibleRowCount_;
    }
    Sorted = false;
}

void TCells::InsertRow(int index) {
    // An index equal to the row count appends; beyond it is a list error.
    if (index < 0 || index > RowCount()) throw EListError::outOfBounds(index);
    for (int c = 0; c < ColumnCount(); ++c) {
        auto& list = lists_[size_t(c)];
        list.insert(list.begin() + index, makeCell(c, Maker::Insert));
    }
    // The record has level 0 and no parent wherever it lands, so inside a branch it ends the run
    // that DescendantCount follows.
    auto row = std::make_unique<TRow>();
    row->Height = DefaultRowHeight;
    rows_.insert(rows_.begin() + index, std::move(row));
    ++visibleRowCount_;
    Sorted = false;
}

void TCells::AddChildRow(int parentIndex, int position) {
    // The pointer stays good across the insertion below, since rows_ holds owning pointers and the
    // records themselves do not move.
    TRow* parent = GetRow(parentIndex);
    // Only the list bounds are checked. To keep the branch unbroken the caller must pick a place
    // inside it: a parent at row 2 with 3 descendants allows positions 3 to 6.
    if (position < 0 || position > RowCount()) throw EListError::outOfBounds(position);
    auto row = std::make_unique<TRow>();
    row->Parent = parent;
    // A child shows only while its parent is expanded and is itself shown in
    // the tree: a row added deep under a collapsed branch stays hidden.
    row->TreeVisible = parent->Expanded && parent->TreeVisible;
    row->Height = DefaultRowHeight;
    row->Level = parent->Level + 1;
    parent->ChildCount++;
    // Read before the move below, after which row is null.
    bool visible = row->visible();
    rows_.insert(rows_.begin() + position, std::move(row));
    if (visible) ++visibleRowCount_;
    for (int c = 0; c < ColumnCount(); ++c) {
        auto& list = lists_[size_t(c)];
        list.insert(list.begin() + position, NewCell(c));
    }
}

// Removes this single row; its descendants stay in the list with their levels.
void TCells::DeleteRow(int index) {
    checkRow(index);
    TRow* gone = rows_[size_t(index)].get();
    if (gone->visible()) --visibleRowCount_;
    for (auto& list : lists_) list.erase(list.begin() + index);
    // No record keeps pointing at the freed one.
    for (auto& r : rows_)
        if (r->Parent == gone) r->Parent = nullptr;
    rows_.erase(rows_.begin() + index);
}

// Moves one row without its descendants, to an index counted after the removal: moving 1 to 3 in a
// b c d gives a c d b.
void TCells::MoveRow(int cur, int to) {
    checkRow(cur);
    checkRow(to);
    auto move = [&](auto& v) {
        auto item = std::move(v[size_t(cur)]);
        v.erase(v.begin() + cur);
        v.insert(v.begin() + to, std::move(item));
    };
    move(rows_);
    for (auto& list : lists_) move(list);
    Sorted = false;
}

// Swaps owning pointers, so records and cells keep their addresses. Parent links and the pivot
// cell held by partition stay valid through a sort because of this.
void TCells::ExchangeRows(int a, int b) {
    checkRow(a);
    checkRow(b);
    std::swap(rows_[size_t(a)], rows_[size_t(b)]);
    for (auto& list : lists_) std::swap(list[size_t(a)], list[size_t(b)]);
}

// The column lists are emptied but kept, so ColumnCount does not change; ClearColumns drops the
// columns as well.
void TCells::ClearRows() {
    for (auto& list : lists_) list.clear();
    rows_.clear();
    visibleRowCount_ = 0;
    Sorted = false;
}

// The count moves by the change in visible(), not in Shown: hiding a row already hidden in the
// tree adds 0 - 0. Writing Shown directly would leave the count behind.
void TCells::SetRowShown(int index, bool value) {
    TRow* r = GetRow(index);
    if (r->Shown == value) return;
    bool was = r->visible();
    r->Shown = value;
    visibleRowCount_ += int(r->visible()) - int(was);
}

// Touches this row alone; descendants have to be set by the caller one by one.
void TCells::SetRowTreeVisible(int index, bool value) {
    TRow* r = GetRow(index);
    if (r->TreeVisible == value) return;
    bool was = r->visible();
    r->TreeVisible = value;
    visibleRowCount_ += int(r->visible()) - int(was);
}

// The flag is cleared after the handler, so even a handler that sorts leaves Sorted false and the
// next Sort does the full work.
void TCells::DoCellChange() {
    if (OnCellChange) OnCellChange(LastCol, LastRow);
    Sorted = false;
}

// Without a handler compare keeps the caller's value, which is 0 in partition, so all cells then
// count as equal.
void TCells::DoCompare(TCell* c1, TCell* c2, int& compare) {
    if (OnCompare) OnCompare(c1, c2, compare);
}

bool CompareIP(const std::string& a, const std::string& b) {
    auto parse = [](const std::string& s) {
        std::array<int, 4> n{0, 0, 0, 0};
        std::string group;
        size_t k = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // Characters other than digits and dots are dropped, so "1a2" reads as 12.
            if (c >= '0' && c <= '9') group += c;
            if (c == '.' || i + 1 == s.size()) {
                int v = StrToInt(group);  // an empty group is a conversion error
                // Groups past the fourth are converted but not kept, and missing ones stay 0:
                // "1.2" gives 1, 2, 0, 0.
                if (k < n.size()) n[k++] = v;
                group.clear();
            }
        }
        return n;
    };
    auto na = parse(a), nb = parse(b);
    for (int i = 3; i >= 0; --i)
        if (na[size_t(i)] != nb[size_t(i)]) return na[size_t(i)] > nb[size_t(i)];
    // Equal addresses give true whichever way round they are passed; partition needs that, as both
    // its tests must accept a cell equal to the pivot.
    return true;
}

namespace {

ProgramRandom installedRandom = nullptr;
uint32_t standInSeed = 0;

}  // namespace

// A null pointer returns programRandom to its built-in generator. An installed function must
// answer from 0 to n - 1, because partition uses the result as a row offset.
void setProgramRandom(ProgramRandom random) { installedRandom = random; }

int programRandom(int n) {
    if (installedRandom) return installedRandom(n);
    // The built-in sequence starts from the same seed in each run and relies on unsigned
    // wrap-around.
    standInSeed = standInSeed * 134775813u + 1u;
    // Keeping the high 32 bits of the product scales the seed to 0 to n - 1: a seed of 0x80000000
    // with n = 10 gives 5. For n of zero or less the result is 0, though the seed has still
    // advanced.
    return n <= 0 ? 0 : int((uint64_t(standInSeed) * uint32_t(n)) >> 32);
}

namespace {

// The sort's pivot, its values read once where it was drawn, so cells whose
// value depends on their row compare as they stood.
struct Pivot {
    TCell* cell;
    std::string s;
    double f = 0, d = 0;
    bool b = false;
};

}  // namespace

int TCells::partition(int l, int r, TSortType type, bool descending, int col) {
    Pivot pv;
    // The draw covers rows l + 1 to r, for example 5 to 9 when l is 4 and r is 9. It needs l < r,
    // which quickSort ensures.
    pv.cell = GetCell(col, l + 1 + programRandom(r - l));
    switch (type) {
    case stAlphabetic:
    case stIP: pv.s = pv.cell->GetAsString(); break;
    case stCaseInsensitive: pv.s = lowerAscii(pv.cell->GetAsString()); break;
    case stBoolean: pv.b = pv.cell->GetAsBoolean(); break;
    case stNumeric: pv.f = pv.cell->GetAsFloat(); break;
    case stDate: pv.d = pv.cell->GetAsDateTime(); break;
    case stCustom: break;
    }
    // P1: the pivot sorts at or after the cell; P2: at or before it.
    auto p1 = [&](TCell* c) -> bool {
        switch (type) {
        case stAlphabetic: return pv.s >= c->GetAsString();
        case stBoolean: return pv.b >= c->GetAsBoolean();
        case stCaseInsensitive: return pv.s >= lowerAscii(c->GetAsString());
        case stCustom: {
            int cmp = 0;
            DoCompare(pv.cell, c, cmp);
            return cmp >= 0;
        }
        // Together the numeric tests place a NaN cell below a numeric pivot: p1 holds for it and
        // p2 does not.
        case stNumeric: return !(c->GetAsFloat() > pv.f);
        case stDate: return !(c->GetAsDateTime() > pv.d);
        case stIP: return CompareIP(pv.s, c->GetAsString());
        }
        return true;
    };
    auto p2 = [&](TCell* c) -> bool {
        switch (type) {
        case stAlphabetic: return pv.s <= c->GetAsString();
        case stBoolean: return c->GetAsBoolean() >= pv.b;
        case stCaseInsensitive: return pv.s <= lowerAscii(c->GetAsString());
        case stCustom: {
            int cmp = 0;
            DoCompare(pv.cell, c, cmp);
            return cmp <= 0;
        }
        case stNumeric: return c->GetAsFloat() >= pv.f;
        case stDate: return c->GetAsDateTime() >= pv.d;
        case stIP: return CompareIP(c->GetAsString(), pv.s);
        }
        return true;
    };
    // Descending order only swaps the two tests. Both accept a cell equal to the pivot, so a run
    // of equal values stops both walks and is split near its middle instead of falling to one
    // side.
    auto forward = [&](TCell* c) { return descending ? p1(c) : p2(c); };
    auto backward = [&](TCell* c) { return descending ? p2(c) : p1(c); };
    // Both start one step outside because the walks move before testing. Each test fetches its
    // cell through GetCell, which also sets the position that increment and virtual cells read.
    int i = l - 1, j = r + 1;
    for (;;) {
        // The walks stay inside [l, r] even when a custom comparison is not
        // consistent.
        do ++i;
        while (i < r && !forward(GetCell(col, i)));
        do --j;
        while (j > l && !backward(GetCell(col, j)));
        // Once the walks meet, rows l to i - 1 sort at or before the pivot and rows i to r at or
        // after it. Ascending 3, 1, 2 with pivot 2 swaps to 2, 1, 3 and returns 2.
        if (i >= j) break;
        ExchangeRows(i, j);
    }
    return i;
}

void TCells::quickSort(int l, int r, TSortType type, bool descending, int col) {
    if (l >= r) return;
    // The pivot is never row l, so the split point is above l; the clamp only
    // guards against a custom comparison that contradicts itself.
    int p = std::clamp(partition(l, r, type, descending, col), l + 1, r);
    // The split row belongs to the right part, as the pivot need not have landed there. With l < p
    // <= r both parts are shorter than the range, so the recursion ends: 0 to 9 split at 6 gives 0
    // to 5 and 6 to 9.
    quickSort(l, p - 1, type, descending, col);
    quickSort(p, r, type, descending, col);
}

// Rows are ordered as a flat list, without regard to level or parent, and rows with equal keys may
// change their relative order.
void TCells::Sort(int col, TSortType type, bool descending, bool fullResort) {
    if (col == SortedColumn && Sorted && descending != SortDescending && !fullResort) {
        // Still in the order of the last sort: the other direction is the
        // same rows reversed.
        SortDescending = descending;
        int n = RowCount();
        // Swapping the halves end for end leaves the middle row of an odd count in place: 5 rows
        // exchange 0 with 4 and 1 with 3.
        for (int i = 0; i < n / 2; ++i) ExchangeRows(i, n - 1 - i);
    } else {
        SortDescending = descending;
        if (RowCount() > 1) quickSort(0, RowCount() - 1, type, descending, col);
    }
    SortedColumn = col;
    Sorted = true;
}

}  // namespace vz
