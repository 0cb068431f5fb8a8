// The grid's cell store, headless: typed cells and their conversions, the
// row and column operations, the change report and the sort.
#include <gtest/gtest.h>

#include "controls/grid/cells/cells.h"
#include "platform/format/format_settings.h"

using namespace vz;

namespace {

// Columns of the given kinds; virtual columns keep their texts in a map.
struct Columns : CellColumnSource {
    std::vector<int> kinds;
    std::map<std::pair<int, int>, std::string> virt;
    int cellKind(int col) const override { return kinds.at(size_t(col)); }
    uint8_t cellFontStyle(int) const override { return fsBold; }
    uint32_t cellColor(int col) const override { return 0x100 + uint32_t(col); }
    const void* columnHandle(int col) const override { return &kinds[size_t(col)]; }
    void getVirtualValue(const void*, int col, int row, std::string& t) override {
        t = virt[{col, row}];
    }
    void setVirtualValue(const void*, int col, int row, const std::string& t) override {
        virt[{col, row}] = t;
    }
    uint32_t drawColor(int, int) override { return 0; }
    uint32_t drawTextColor(int, int) override { return 0; }
};

struct Store {
    Columns cols;
    TCells cells{&cols};
    std::vector<std::pair<int, int>> changes;
    explicit Store(std::vector<int> kinds) {
        for (int k : kinds) {
            cols.kinds.push_back(k);
            cells.AddColumn();
        }
        cells.OnCellChange = [this](int c, int r) { changes.push_back({c, r}); };
    }
    std::string text(int c, int r) { return cells.GetCell(c, r)->GetAsString(); }
    void set(int c, int r, const std::string& s) { cells.GetCell(c, r)->SetAsString(s); }
    std::vector<std::string> column(int c) {
        std::vector<std::string> v;
        for (int r = 0; r < cells.RowCount(); ++r) v.push_back(text(c, r));
        return v;
    }
};

}  // namespace

TEST(Cells, TypedValuesConvertAsTheirClassSays) {
    setDateSource([] { return 40537.0; });
    Store s({ckBoolean, ckDateTime, ckFloat, ckInteger, ckString});
    s.cells.AddRows(1);
    auto cell = [&](int c) { return s.cells.GetCell(c, 0); };
    // Integers: negative values read False.
    cell(3)->SetAsInteger(-5);
    EXPECT_FALSE(cell(3)->GetAsBoolean());
    cell(3)->SetAsInteger(1);
    EXPECT_TRUE(cell(3)->GetAsBoolean());
    cell(3)->SetAsFloat(2.5);
    EXPECT_EQ(cell(3)->GetAsInteger(), 2);
    cell(3)->SetAsString("");
    EXPECT_EQ(cell(3)->GetAsInteger(), 0);
    // Booleans from text: only "1" and "true" in any case.
    struct B {
        const char* text;
        bool value;
    } bools[] = {{"1", true}, {"TRUE", true}, {"True", true}, {"yes", false}, {"0", false}};
    for (const B& b : bools) {
        cell(0)->SetAsString(b.text);
        EXPECT_EQ(cell(0)->GetAsBoolean(), b.value) << b.text;
    }
    EXPECT_EQ(cell(0)->GetAsString(), "False");
    // Floats round halves to even; their text uses the comma.
    cell(2)->SetAsFloat(2.5);
    EXPECT_EQ(cell(2)->GetAsInteger(), 2);
    cell(2)->SetAsFloat(3.5);
    EXPECT_EQ(cell(2)->GetAsInteger(), 4);
    EXPECT_EQ(cell(2)->GetAsString(), "3,5");
    cell(2)->SetAsBoolean(true);
    EXPECT_EQ(cell(2)->GetAsFloat(), 0);
    // A text that is not a number keeps the old value and raises.
    cell(2)->SetAsFloat(7);
    try {
        cell(2)->SetAsString("abc");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(cell(2)->GetAsFloat(), 7);
    // Dates: truncation, today's date for a Boolean, unreadable text gives 0.
    cell(1)->SetAsFloat(2.9);
    EXPECT_EQ(cell(1)->GetAsInteger(), 2);
    cell(1)->SetAsBoolean(false);
    EXPECT_EQ(cell(1)->GetAsDateTime(), 40537);
    cell(1)->SetAsString("nada");
    EXPECT_EQ(cell(1)->GetAsDateTime(), 0);
    cell(1)->SetAsString("25/12/2010");
    EXPECT_EQ(cell(1)->GetAsString(), "25/12/2010");
    // Strings parse on reading; an empty text reads date 0 but no number.
    cell(4)->SetAsFloat(1.25);
    EXPECT_EQ(cell(4)->GetAsString(), "1,25");
    cell(4)->SetAsString("");
    EXPECT_EQ(cell(4)->GetAsDateTime(), 0);
    EXPECT_THROW(cell(4)->GetAsInteger(), EConvertError);
    setDateSource(nullptr);
}

TEST(Cells, GuidAndVirtualCellsGoThroughTheirText) {
    Store s({ckGuid, ckVirtual});
    s.cells.AddRows(2);
    std::string g = s.text(0, 0);
    EXPECT_EQ(g.size(), 38u);
    EXPECT_EQ(g.front(), '{');
    EXPECT_NE(g, s.text(0, 1));
    EXPECT_THROW(s.set(0, 0, "{nope}"), EConvertError);
    EXPECT_EQ(s.text(0, 0), g);
    s.changes.clear();
    s.cells.GetCell(1, 1)->SetAsInteger(42);
    EXPECT_EQ(s.cols.virt[std::make_pair(1, 1)], "42");
    EXPECT_EQ(s.cells.GetCell(1, 1)->GetAsInteger(), 42);
    // The typed write reports twice: once through the text, once itself.
    EXPECT_EQ(s.changes.size(), 2u);
}

TEST(Cells, IncrementCellsShowTheRowNumber) {
    Store s({ckIncrement, ckGuid});
    s.cells.AddRows(3);
    EXPECT_EQ(s.column(0), (std::vector<std::string>{"1", "2", "3"}));
    s.cells.InsertRow(0);
    EXPECT_STREQ(s.cells.GetCell(0, 0)->ClassName(), "TIntegerCell");
    EXPECT_STREQ(s.cells.GetCell(1, 0)->ClassName(), "TStringCell");
    EXPECT_EQ(s.text(0, 0), "0");
    EXPECT_EQ(s.text(0, 3), "4");
    // Inserting at the row count appends; beyond it is a list error.
    s.cells.InsertRow(4);
    EXPECT_EQ(s.cells.RowCount(), 5);
    EXPECT_THROW(s.cells.InsertRow(7), EListError);
}

TEST(Cells, ChangesReportTheirPositionOnceCellsExist) {
    Store s({ckString, ckString});
    s.cells.AddRows(2);
    EXPECT_TRUE(s.changes.empty());  // creating cells reports nothing
    s.cells.GetCell(1, 1)->SetHint("dica");
    s.set(0, 1, "x");
    s.cells.GetCell(0, 0)->SetColor(5);
    EXPECT_EQ(s.changes, (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(s.cells.GetCell(0, 0)->FontStyle, fsBold);
    EXPECT_EQ(s.cells.GetCell(1, 0)->Color, 0x101u);
}

TEST(Cells, BadAddressesAreListErrors) {
    Store s({ckString});
    s.cells.AddRows(2);
    try {
        s.cells.GetCell(0, 2);
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (2)");
    }
    // The column is checked as well as the row.
    EXPECT_THROW(s.cells.GetCell(1, 0), EListError);
    EXPECT_THROW(s.cells.GetCell(-1, 0), EListError);
}

TEST(Cells, AtMost1024Columns) {
    Columns cols;
    cols.kinds.assign(1025, ckString);
    TCells cells(&cols);
    for (int i = 0; i < 1024; ++i) cells.AddColumn();
    cells.AddRows(1);
    EXPECT_THROW(cells.AddColumn(), Exception);
    EXPECT_THROW(cells.InsertColumn(0), Exception);
    EXPECT_EQ(cells.ColumnCount(), 1024);
    EXPECT_NO_THROW(cells.GetCell(1023, 0));
}

TEST(Cells, ColumnOperationsKeepTheListsInStep) {
    Store s({ckString, ckInteger});
    s.cells.AddRows(2);
    s.set(0, 0, "a");
    s.cols.kinds.insert(s.cols.kinds.begin(), ckFloat);
    s.cells.InsertColumn(0);
    EXPECT_STREQ(s.cells.GetCell(0, 1)->ClassName(), "TFloatCell");
    EXPECT_EQ(s.text(1, 0), "a");
    s.cells.MoveColumn(1, 2);
    EXPECT_EQ(s.text(2, 0), "a");
    s.cells.DeleteColumn(0);
    s.cells.DeleteColumn(0);
    EXPECT_EQ(s.cells.RowCount(), 2);
    s.cells.DeleteColumn(0);
    // The last column gone, no rows are kept.
    EXPECT_EQ(s.cells.RowCount(), 0);
    EXPECT_EQ(s.cells.VisibleRowCount(), 0);
}

TEST(Cells, TreeRowsAndVisibility) {
    Store s({ckString});
    s.cells.AddRows(2);
    s.cells.GetRow(0)->Expanded = false;
    s.cells.AddChildRow(0, 1);
    EXPECT_FALSE(s.cells.GetRow(1)->visible());
    EXPECT_EQ(s.cells.VisibleRowCount(), 2);
    // A grandchild under an expanded child of a collapsed row is hidden too.
    s.cells.AddChildRow(1, 2);
    EXPECT_FALSE(s.cells.GetRow(2)->visible());
    EXPECT_EQ(s.cells.VisibleRowCount(), 2);
    EXPECT_EQ(s.cells.GetRow(2)->Level, 2);
    EXPECT_EQ(s.cells.DescendantCount(0), 2);
    EXPECT_EQ(s.cells.ChildRowCount(0), 1);
    EXPECT_EQ(s.cells.GetRow(0)->ChildCount, 1);
    s.cells.SetRowShown(3, false);
    s.cells.SetRowShown(3, false);
    EXPECT_EQ(s.cells.VisibleRowCount(), 1);
    s.cells.DeleteRow(3);
    EXPECT_EQ(s.cells.VisibleRowCount(), 1);
    s.cells.ClearRows();
    s.cells.ClearRows();
    EXPECT_EQ(s.cells.RowCount(), 0);
    EXPECT_FALSE(s.cells.Sorted);
}

TEST(CellsSort, OrdersByEachRule) {
    Store s({ckString, ckFloat});
    const char* names[] = {"delta", "Alfa", "charlie", "bravo", "Echo", "alfa"};
    double values[] = {3, -1, 2.5, 10, 0, 2.5};
    s.cells.AddRows(6);
    for (int r = 0; r < 6; ++r) {
        s.set(0, r, names[r]);
        s.cells.GetCell(1, r)->SetAsFloat(values[r]);
    }
    s.cells.Sort(0, stAlphabetic, false, false);
    EXPECT_EQ(s.column(0),
              (std::vector<std::string>{"Alfa", "Echo", "alfa", "bravo", "charlie", "delta"}));
    s.cells.Sort(1, stNumeric, true, false);
    EXPECT_EQ(s.column(1), (std::vector<std::string>{"10", "3", "2,5", "2,5", "0", "-1"}));
    s.cells.Sort(0, stCaseInsensitive, false, false);
    auto v = s.column(0);
    EXPECT_EQ(v[2], "bravo");
    EXPECT_EQ(v[5], "Echo");
    // Rows move whole: each name keeps its number.
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k)
            if (s.text(0, r) == names[k]) {
                EXPECT_EQ(s.cells.GetCell(1, r)->GetAsFloat(), values[k]);
            }
}

// The program-wide generator as the program installs it: a seeded one whose
// draws the tests count.
struct ProgramGenerator {
    static inline uint32_t seed = 0;
    static inline int draws = 0;
    static int draw(int n) {
        ++draws;
        seed = seed * 134775813u + 1u;
        return n <= 0 ? 0 : int((uint64_t(seed) * uint32_t(n)) >> 32);
    }
    explicit ProgramGenerator(uint32_t s) {
        seed = s;
        draws = 0;
        setProgramRandom(&draw);
    }
    ~ProgramGenerator() { setProgramRandom(nullptr); }
};

TEST(CellsSort, TheOtherDirectionReversesUnlessACellChanged) {
    ProgramGenerator program(7);
    Store s({ckInteger});
    s.cells.AddRows(5);
    int v[] = {4, 1, 3, 1, 2};
    for (int r = 0; r < 5; ++r) s.cells.GetCell(0, r)->SetAsInteger(v[r]);
    s.cells.Sort(0, stNumeric, false, false);
    EXPECT_EQ(s.column(0), (std::vector<std::string>{"1", "1", "2", "3", "4"}));
    EXPECT_GT(program.draws, 0);  // the pivots come from the program's generator
    int draws = program.draws;
    s.cells.Sort(0, stNumeric, true, false);
    EXPECT_EQ(s.column(0), (std::vector<std::string>{"4", "3", "2", "1", "1"}));
    EXPECT_EQ(program.draws, draws);  // no pivot drawn: reversed
    // A hint written in between voids the shortcut: a full sort draws pivots.
    s.cells.GetCell(0, 0)->SetHint("x");
    s.cells.Sort(0, stNumeric, false, false);
    EXPECT_GT(program.draws, draws);
    EXPECT_EQ(s.column(0), (std::vector<std::string>{"1", "1", "2", "3", "4"}));
    // FullResort sorts even when nothing changed.
    draws = program.draws;
    s.cells.Sort(0, stNumeric, true, true);
    EXPECT_GT(program.draws, draws);
}

TEST(CellsSort, TheProgramsSeedFixesTheOrderOfEqualKeys) {
    // Equal keys end in an order fixed by the program's generator: the same
    // seed gives the same rows, and the sort moves the generator on.
    auto run = [](uint32_t seed, uint32_t* after) {
        ProgramGenerator program(seed);
        Store s({ckInteger, ckInteger});
        s.cells.AddRows(40);
        for (int r = 0; r < 40; ++r) {
            s.cells.GetCell(0, r)->SetAsInteger(r % 4);
            s.cells.GetCell(1, r)->SetAsInteger(r);
        }
        s.cells.Sort(0, stNumeric, false, false);
        *after = program.seed;
        return s.column(1);
    };
    uint32_t end1 = 0, end2 = 0;
    auto a = run(12345, &end1);
    EXPECT_EQ(a, run(12345, &end2));
    EXPECT_EQ(end1, end2);
    EXPECT_NE(end1, 12345u);
    for (int r = 0; r + 1 < 40; ++r)
        EXPECT_LE((std::stoi(a[size_t(r)]) % 4), std::stoi(a[size_t(r + 1)]) % 4);
}

TEST(CellsSort, AddressesAndCustomOrder) {
    EXPECT_FALSE(CompareIP("9.0.0.1", "10.0.0.2"));  // the fourth groups decide
    EXPECT_TRUE(CompareIP("1.2.3.4", "1.2.3.4"));
    EXPECT_THROW(CompareIP("1..2", "1.2"), EConvertError);
    Store s({ckString});
    s.cells.AddRows(3);
    s.set(0, 0, "10.0.0.2");
    s.set(0, 1, "9.0.0.1");
    s.set(0, 2, "1.1.1.3");
    s.cells.Sort(0, stIP, false, false);
    EXPECT_EQ(s.column(0), (std::vector<std::string>{"9.0.0.1", "10.0.0.2", "1.1.1.3"}));
    // Custom: by length, longest first through the comparison's sign.
    s.cells.OnCompare = [](TCell* a, TCell* b, int& cmp) {
        cmp = int(b->GetAsString().size()) - int(a->GetAsString().size());
    };
    s.set(0, 2, "1.1.3");
    s.cells.Sort(0, stCustom, false, true);
    EXPECT_EQ(s.column(0), (std::vector<std::string>{"10.0.0.2", "9.0.0.1", "1.1.3"}));
}
