// The report grid's data side: addressing cells by name and number, the
// number format, row operations and the selection they keep, sorting and its
// events, the update bracket, footers and trees.
#include <functional>

#include "grid_fixture.h"

using namespace vz;

TEST_F(GridTest, CellsAreAddressedByNameNumberAndWord) {
    TGxGrid& g = make(3);
    // Names ignore case; a numeric text is an index.
    g.SetCellTextByVariant("NOME", 0, "Zé");
    EXPECT_EQ(g.GetCellTextByVariant("nome", 0), "Zé");
    EXPECT_EQ(g.GetCellTextByVariant("0", "First"), "Zé");
    EXPECT_EQ(g.GetCellTextByVariant(1, "Last"), "64");
    EXPECT_EQ(g.GetCellTextByVariant("Last", 2), "2");
    // Outside the grid: empty, no error; no selection reads nothing either.
    EXPECT_EQ(g.GetCellTextByVariant(0, 5), "");
    EXPECT_EQ(g.GetCellTextByVariant(0, "Selected"), "");
    struct Bad {
        GridVariant col, row;
        const char* message;
    } bad[] = {
        {"xyz", 0, "Invalid Columnname 'xyz' for 'TGxGrid:grid1'."},
        {0, "abc", "Invalid Rowname 'abc' for 'TGxGrid:grid1'."},
    };
    for (const Bad& b : bad) {
        try {
            g.SetCellTextByVariant(b.col, b.row, "x");
            ADD_FAILURE() << b.message;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
    // The cell object itself: a bad column is a list error, not a stray read.
    EXPECT_THROW(g.GetCell(7, 0), EListError);
    EXPECT_THROW(g.CellByVariant(0, 3), EListError);
    g.CellByVariant("forca", 1)->SetHint("dica");
    QString hint;
    g.GetCellHint(1, 1, hint);
    EXPECT_EQ(hint, "dica");
}

TEST_F(GridTest, AnEmptyGridTakesLastWithoutComplaint) {
    TGxGrid& g = make(0);
    EXPECT_NO_THROW(g.SetCellTextByVariant("Last", "Last", "x"));
    EXPECT_EQ(g.GetRowCount(), 0);
    EXPECT_EQ(g.AddRow(1), 0);
    EXPECT_EQ(g.LastAddedRow, 0);
    EXPECT_EQ(g.AddRow(0), 0);
}

TEST_F(GridTest, NumbersShowAndParseTheBrazilianWay) {
    TGxGrid& g = make(1);
    g.SetCellTextByVariant("forca", 0, "2,5");
    QString shown;
    g.GetDrawText(1, 0, shown);
    EXPECT_EQ(shown, "2,5");
    EXPECT_EQ(g.GetCell(1, 0)->GetAsFloat(), 2.5);
    try {
        g.SetCellTextByVariant("forca", 0, "2.5");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'2.5' is not a valid floating point value");
    }
    EXPECT_EQ(g.GetCell(1, 0)->GetAsFloat(), 2.5);
}

TEST_F(GridTest, SelectingFiresItsEventsInOrder) {
    TGxGrid& g = make(4);
    g.SelectCell(0, 1, true, Qt::NoModifier);
    g.SelectCell(0, 1, true, Qt::NoModifier);
    g.SelectCell(0, 2, true, Qt::NoModifier);
    g.SetSelectedRow(-1);
    EXPECT_EQ(events, (std::vector<std::string>{"select 0,1", "select 0,1", "deselect 0,1",
                                                "select 0,2", "deselect 0,2", "select 0,-1"}));
    EXPECT_EQ(g.GetSelectedCount(), 0);
    // A disabled column takes no selection; only the question is asked.
    events.clear();
    int asked = 0;
    g.OnBeforeSelect = [&](int, int, bool&) { ++asked; };
    g.Columns().ColumnAt(1)->Enabled = false;
    EXPECT_FALSE(g.SelectCell(1, 2, true, Qt::NoModifier));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(GridTest, RangesWithShiftAndControl) {
    TGxGrid& g = make(8, goHeader | goSelectFullRow | goMultiSelect);
    g.SelectCell(0, 5, true, Qt::NoModifier);
    g.SelectCell(0, 2, true, Qt::ShiftModifier);
    std::vector<int> flagged;
    for (int r = 0; r < 8; ++r)
        if (g.GetRowSelected(r)) flagged.push_back(r);
    EXPECT_EQ(flagged, (std::vector<int>{2, 3, 4, 5}));
    // Control on a selected row clears its flag but keeps it the selected cell.
    g.SelectCell(0, 3, true, Qt::ControlModifier);
    EXPECT_FALSE(g.GetRowSelected(3));
    EXPECT_EQ(g.SelectedRow, 3);
    // A plain selection ends the range.
    g.SelectCell(0, 6, true, Qt::NoModifier);
    EXPECT_EQ(g.GetSelectedCount(), 1);
}

// An inserted row moves the selection one row down wherever it went in,
// through the selection's own events; a grid without selection selects its
// first row.
TEST_F(GridTest, InsertingMovesTheSelectionOneRowDown) {
    struct Case {
        int selected, insertAt, expected;
        const char* data;  // the row then selected ("" for the new row)
        std::vector<std::string> events;
    } cases[] = {
        {2, 5, 3, "J3", {"deselect 0,2", "select 0,3"}},
        {2, 3, 3, "", {"deselect 0,2", "select 0,3"}},
        {2, 2, 3, "J2", {"deselect 0,2", "select 0,3"}},
        {2, 0, 3, "J2", {"deselect 0,2", "select 0,3"}},
        {-1, 0, 0, "", {"select 0,0"}},
        {-1, 4, 0, "J0", {"select 0,0"}},
    };
    for (const Case& c : cases) {
        TGxGrid& g = make(6);
        if (c.selected >= 0) g.SetSelectedRow(c.selected);
        events.clear();
        g.InsertRow(c.insertAt);
        EXPECT_EQ(g.SelectedRow, c.expected) << c.selected << " " << c.insertAt;
        EXPECT_EQ(name(c.expected), c.data) << c.selected << " " << c.insertAt;
        EXPECT_EQ(events, c.events) << c.selected << " " << c.insertAt;
        EXPECT_EQ(g.GetSelectedCount(), 1);
        EXPECT_TRUE(g.GetRowSelected(c.expected));
        EXPECT_EQ(g.LastAddedRow, c.insertAt);
        EXPECT_EQ(g.GetLastVisibleRow(), 6);
    }
    TGxGrid& g = make(2);
    EXPECT_NO_THROW(g.InsertRow(2));  // the row count appends
    EXPECT_THROW(g.InsertRow(4), EListError);
}

TEST_F(GridTest, DeletingRowsAndTheSelection) {
    struct Case {
        const char* what;
        int rows, selected, deleteAt, expected;
        const char* data;  // the row then selected ("" for none)
        std::vector<std::string> events;
    } cases[] = {
        // a row before the selection: the selection follows its row, silently
        {"before", 5, 3, 1, 2, "J3", {}},
        // a row after the selection: nothing moves
        {"after", 5, 1, 3, 1, "J1", {}},
        // the selected last row: deselected, the new last row selected silently
        {"last", 3, 2, 2, 1, "J1", {"deselect 0,2"}},
        // the selected middle row: its place, now the next row, stays selected
        {"middle", 4, 1, 1, 1, "J2", {}},
        // the only row of a grid without selection: the deselection of row -1
        {"only", 1, -1, 0, -1, "", {"deselect 0,-1"}},
        // a row of a grid without selection that keeps rows: nothing
        {"none", 3, -1, 1, -1, "", {}},
    };
    for (const Case& c : cases) {
        TGxGrid& g = make(c.rows);
        if (c.selected >= 0) g.SetSelectedRow(c.selected);
        events.clear();
        g.DeleteRow(c.deleteAt);
        EXPECT_EQ(g.SelectedRow, c.expected) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        if (c.expected >= 0) {
            EXPECT_EQ(name(c.expected), c.data) << c.what;
            EXPECT_TRUE(g.GetRowSelected(c.expected)) << c.what;
        }
        EXPECT_EQ(g.GetRowCount(), c.rows - 1) << c.what;
    }
}

TEST_F(GridTest, SortingKeepsTheSelectedRowAndReportsInOrder) {
    TGxGrid& g = make(6);
    g.SetSelectedRow(1);  // J1, strength 57
    events.clear();
    TGxCustomColumn* forca = g.ColumnByName("forca");
    forca->SetSortKind(skDescending);
    forca->SetSorted(true);
    // J0 50, J1 57, J2 64, J3 71, J4 78, J5 85.
    EXPECT_EQ(names(), (std::vector<std::string>{"J5", "J4", "J3", "J2", "J1", "J0"}));
    EXPECT_EQ(g.SelectedRow, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"sort 1 desc first=J0", "deselect 0,1",
                                                "select 0,4", "aftersort 1,-1"}));
    // A column that may not be sorted: nothing at all.
    events.clear();
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->SetOptions(nome->Options() & ~unsigned(coCanSort));
    g.SortColumn(nome, true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(name(0), "J5");
    // Sorting by a hidden key.
    g.ColumnByName("chave")->SetSorted(true);
    EXPECT_EQ(name(0), "J0");
    EXPECT_FALSE(forca->Sorted());
}

// The program's generator as the program installs it (seeded).
struct Seeded {
    static inline uint32_t seed = 0;
    static int draw(int n) {
        seed = seed * 134775813u + 1u;
        return n <= 0 ? 0 : int((uint64_t(seed) * uint32_t(n)) >> 32);
    }
};

TEST_F(GridTest, TheSortDrawsFromTheProgramsGenerator) {
    // Equal keys end in an order fixed by the program's generator: two grids
    // sorted from the same seed give the same rows, and the sort moves the
    // program's generator on.
    setProgramRandom(&Seeded::draw);
    auto order = [this] {
        Seeded::seed = 99;
        TGxGrid& g = make(30);
        for (int r = 0; r < 30; ++r) g.SetCellTextByVariant("forca", r, QString::number(r % 3));
        g.ColumnByName("forca")->SetSorted(true);
        EXPECT_NE(Seeded::seed, 99u);
        return names();
    };
    auto a = order();
    EXPECT_EQ(a, order());
    setProgramRandom(nullptr);
}

TEST_F(GridTest, UpdateBracketsCountAndHoldBackChanges) {
    TGxGrid& g = make(2);
    int changes = 0;
    g.OnChange = [&](int, int) { ++changes; };
    g.BeginUpdate();
    g.BeginUpdate();
    g.SetCellTextByVariant("nome", 0, "x");
    g.EndUpdate();
    g.EndUpdate();
    g.EndUpdate();
    EXPECT_EQ(g.UpdateCount, 0);
    EXPECT_EQ(changes, 0);
    g.SetCellTextByVariant("nome", 0, "y");
    EXPECT_EQ(changes, 1);
}

TEST_F(GridTest, FootersAddUpTheirColumn) {
    TGxGrid& g = make(4);
    TGxCustomColumn* forca = g.ColumnByName("forca");
    forca->Footer().SetFormulaKind(fkAverage);
    g.SetRowVisible(1, false);
    g.SetRowVisible(2, false);
    // Visible rows 0 and 3: (50 + 71) / 4 rows.
    g.CalculateFooter(true);
    EXPECT_EQ(forca->Footer().Caption(), "30,25");
    forca->Footer().SetFormulaKind(fkMaximum);
    g.CalculateFooter(false);
    EXPECT_EQ(forca->Footer().Caption(), "71");
    g.ClearRows();
    g.CalculateFooter(false);
    EXPECT_EQ(forca->Footer().Caption(), "0");
}

TEST_F(GridTest, StartRowCountRemovesFromTheTop) {
    TGxGrid& g = make(5);
    g.SetStartRowCount(5);
    g.SetStartRowCount(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"J2", "J3", "J4"}));
    g.SetStartRowCount(-1);
    EXPECT_EQ(g.GetRowCount(), 3);
}

TEST_F(GridTest, TreeRowsExpandAndCollapse) {
    TGxGrid& g = make(0);
    auto* tree = g.Columns().Add<TGxTreeColumn>("arvore");
    tree->SetSorted(true);
    EXPECT_FALSE(tree->Sorted());  // a tree column is never sorted
    g.AddRow(2);                   // rows 0 and 1 at the top
    g.AddChildRow(0, true);        // 1: child of 0
    g.AddChildRow(1, true);        // 2: grandchild
    g.AddChildRow(0, true);        // 3: second child of 0
    EXPECT_EQ(g.GetRowCount(), 5);
    EXPECT_EQ(g.GetRowParent(2), 1);
    EXPECT_EQ(g.GetNextSibling(1), 3);
    EXPECT_EQ(g.GetNextSibling(3), -1);
    std::vector<int> expanded;
    g.OnExpand = [&](int r) { expanded.push_back(r); };
    g.SetRowExpanded(4, false);  // no children: nothing
    g.SetRowExpanded(1, false);
    g.SetRowExpanded(0, false);
    EXPECT_EQ(g.GetVisibleRowCount(), 2);
    g.SetRowExpanded(0, true);
    // Row 1 stays collapsed: its child stays hidden.
    EXPECT_FALSE(g.GetRowVisible(2));
    EXPECT_TRUE(g.GetRowVisible(3));
    EXPECT_EQ(expanded, (std::vector<int>{1, 0, 0}));
    // The tree column's keys toggle the selected row, unless locked.
    g.SelectCell(3, 0, true, Qt::NoModifier);
    ASSERT_TRUE(g.PreparePlay(3, 0, g.GetCellRect(3, 0)));
    tree->Play()->KeyPress('-');
    EXPECT_FALSE(g.GetRowExpanded(0));
    tree->SetExpandLock(true);
    tree->Play()->KeyPress('+');
    EXPECT_FALSE(g.GetRowExpanded(0));
    // Deleting a row takes its subtree.
    g.DeleteRow(0);
    EXPECT_EQ(g.GetRowCount(), 1);
}

// The editor of a password column shows the column's own character.
TEST_F(GridTest, APasswordColumnsEditorShowsItsCharacter) {
    TGxGrid& g = make(1);
    auto* senha = g.Columns().Add<TGxTextColumn>("senha");
    senha->SetPasswordChar('#');
    senha->PrepareEditor();
    TGxCustomEdit* e = senha->OwnEditor();
    ASSERT_NE(e, nullptr);
    e->setText("abc");
    EXPECT_EQ(e->displayText(), "###");
    senha->SetPasswordChar(QChar());
    senha->PrepareEditor();
    EXPECT_EQ(e->displayText(), "abc");
}

// A row count appended, even of none, marks the last row as the one added.
TEST_F(GridTest, AppendedRowsMarkTheLastRow) {
    TGxGrid& g = make(3);
    g.LastAddedRow = 0;
    g.AppendRows(0);
    EXPECT_EQ(g.LastAddedRow, 2);
    g.AppendRows(2);
    EXPECT_EQ(g.GetRowCount(), 5);
    EXPECT_EQ(g.LastAddedRow, 4);
}

TEST_F(GridTest, ColumnsShowTheirValues) {
    TGxGrid& g = make(2);
    auto* senha = g.Columns().Add<TGxTextColumn>("senha");
    senha->SetTextBefore("abc");
    senha->SetPasswordChar('*');
    g.SetCellTextByVariant("senha", 0, "xy");
    auto* num = g.Columns().Add<TGxNumberColumn>("num");
    num->SetHideWhenEmpty(true);
    num->SetEmptyCaption("-");
    num->Precision = 3;
    g.SetCellTextByVariant("num", 1, "2,5");
    auto* inc = g.Columns().Add<TGxIncrementColumn>("n");
    auto* combo = g.Columns().Add<TGxComboBoxColumn>("combo");
    combo->Items = {"Goleiro", "Zagueiro"};
    combo->Style = cbsDropDownList;
    auto text = [&](int col, int row) {
        QString s;
        g.GetDrawText(col, row, s);
        return s;
    };
    EXPECT_EQ(text(senha->GetIndex(), 0), "*****");
    EXPECT_EQ(text(num->GetIndex(), 0), "-");
    g.GetCell(num->GetIndex(), 0)->SetAsFloat(-0.0);
    EXPECT_EQ(text(num->GetIndex(), 0), "-");
    EXPECT_EQ(text(num->GetIndex(), 1), "2,5");
    EXPECT_EQ(text(inc->GetIndex(), 0), "1");
    EXPECT_TRUE(combo->IsKeyAccepted('z'));
    EXPECT_TRUE(combo->IsKeyAccepted('Z'));
    EXPECT_FALSE(combo->IsKeyAccepted('x'));
    auto* numEdit = g.ColumnByName("forca");
    EXPECT_TRUE(numEdit->IsKeyAccepted(','));  // the decimal separator of the setting
    EXPECT_FALSE(numEdit->IsKeyAccepted('.'));
}

TEST_F(GridTest, ColumnListKeepsOneSortedColumnAndItsPositions) {
    TGxGrid& g = make(0);
    std::vector<std::string> changes;
    auto* d = g.Columns().Add<TGxTextColumn>("d");
    g.OnColumnMove = [&](int col, int from, int to) {
        changes.push_back("move " + std::to_string(col) + " " + std::to_string(from) + " " +
                          std::to_string(to));
    };
    g.Columns().MoveColumn(2, 2);
    EXPECT_TRUE(changes.empty());
    g.Columns().MoveColumn(0, 3);
    EXPECT_EQ(g.Columns().ColumnAtPosition(3)->Name, "nome");
    EXPECT_EQ(g.ColumnByName("nome")->Position(), 3);
    EXPECT_EQ(d->Position(), 2);
    EXPECT_EQ(changes, (std::vector<std::string>{"move 0 0 3"}));
    d->MinWidth = 20;
    int resized = 0;
    g.OnColumnResize = [&](int) { ++resized; };
    d->SetWidth(5);
    EXPECT_EQ(d->Width(), 20);
    EXPECT_EQ(resized, 1);
    // Hiding every visible column.
    for (int i = 0; i < g.Columns().ColumnCount(); ++i) g.Columns().ColumnAt(i)->SetVisible(false);
    EXPECT_EQ(g.Columns().FirstVisible(), nullptr);
    EXPECT_EQ(d->VisibleIndex, -1);
    // At most 1024 columns: a further one is refused and the grid stays whole.
    TGxGrid& h = make(1);
    while (h.Columns().ColumnCount() < 1024) h.Columns().Add<TGxTextColumn>("c");
    EXPECT_THROW(h.Columns().Add<TGxTextColumn>("c1025"), Exception);
    EXPECT_EQ(h.Columns().ColumnCount(), 1024);
    EXPECT_NO_THROW(h.SetCellString(1023, 0, "ok"));
}

namespace {
// A grid that writes down every change its columns tell it of.
class ChangeLogGrid : public TGxGrid {
public:
    std::vector<std::string> changes;

protected:
    void ColumnChangeNotify(TGxCustomColumn* c, TColumnChangeKind kind, int param) override {
        changes.push_back(c->Name.toStdString() + " " + std::to_string(int(kind)) + " " +
                          std::to_string(param));
        TGxGrid::ColumnChangeNotify(c, kind, param);
    }
};
}  // namespace

// Each setter tells the grid what changed, by its own rule: most only when
// the value changes, the slide's left and top always, a width always with
// its difference.
TEST_F(GridTest, ColumnSettersTellTheGridByTheirRules) {
    ChangeLogGrid g;
    g.resize(300, 200);
    auto* a = g.Columns().Add<TGxTextColumn>("a");
    auto* b = g.Columns().Add<TGxTextColumn>("b");
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<std::string> changes;
    };
    const std::vector<Case> cases = {
        {"Cursor", [&] { a->SetCursor(3); }, {"a 6 0"}},
        {"Cursor again", [&] { a->SetCursor(3); }, {}},
        {"slide Left unchanged", [&] { a->SlideBounds.SetLeft(8); }, {"a 3 0"}},
        {"slide Top unchanged", [&] { a->SlideBounds.SetTop(8); }, {"a 3 0"}},
        {"slide Width unchanged", [&] { a->SlideBounds.SetWidth(80); }, {}},
        {"slide Height", [&] { a->SlideBounds.SetHeight(20); }, {"a 3 0"}},
        {"Width unchanged", [&] { a->SetWidth(80); }, {"a 9 0"}},
        {"Width", [&] { a->SetWidth(90); }, {"a 9 10"}},
        {"footer mask kind", [&] { a->Footer().SetFormatMaskKind(mkFloat); }, {"a 6 0"}},
        {"footer mask kind again", [&] { a->Footer().SetFormatMaskKind(mkFloat); }, {}},
        {"footer texts unchanged",
         [&] {
             a->Footer().SetFormatMask("");
             a->Footer().SetTextAfter("");
             a->Footer().SetTextBefore("");
         },
         {}},
        {"footer mask", [&] { a->Footer().SetFormatMask("0.0"); }, {"a 6 0"}},
        {"ParentFont unchanged", [&] { a->SetParentFont(true); }, {}},
        {"SlideCaption", [&] { a->SetSlideCaption("Nome"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.changes.clear();
        c.set();
        EXPECT_EQ(g.changes, c.changes);
    }
    // A copy takes the position too, through the setter: the column moves.
    b->SlideBounds.SetTop(30);
    g.changes.clear();
    a->Assign(*b);
    EXPECT_EQ(a->Position(), 1);
    EXPECT_EQ(g.Columns().ColumnAtPosition(1), a);
    EXPECT_EQ(a->SlideBounds.Top(), 30);
    EXPECT_NE(std::find(g.changes.begin(), g.changes.end(), "a 2 -1"), g.changes.end());
}

// A column joining a grid keeps its own font, following the grid's only from
// the grid's next font change on.
TEST_F(GridTest, AColumnTakesTheGridsFontWhenTheGridsFontChanges) {
    TGxGrid& g = make(1);
    CanvasFont big = g.GridFont();
    big.font.setPointSize(20);
    g.SetGridFont(big);
    auto* c = g.Columns().Add<TGxTextColumn>("novo");
    EXPECT_TRUE(c->ParentFont());
    EXPECT_NE(c->Font().font.pointSize(), 20);
    big.font.setPointSize(14);
    g.SetGridFont(big);
    EXPECT_EQ(c->Font().font.pointSize(), 14);
    EXPECT_TRUE(c->ParentFont());
}

// Before the grid's window exists its columns tell it nothing: no sort, no
// resize or move reported. Once it exists they do.
TEST_F(GridTest, BeforeTheWindowExistsColumnChangesDoNothing) {
    TGxGrid g;
    g.resize(300, 200);
    auto* a = g.Columns().Add<TGxTextColumn>("a");
    auto* b = g.Columns().Add<TGxNumberColumn>("b");
    for (int i = 0; i < 3; ++i) {
        g.AddRow(1);
        g.SetCellTextByVariant("a", i, QString("x%1").arg(2 - i));
        g.SetCellTextByVariant("b", i, QString::number(2 - i));
    }
    std::vector<std::string> told;
    g.OnSortColumn = [&](int c, bool) { told.push_back("sort " + std::to_string(c)); };
    g.OnColumnResize = [&](int c) { told.push_back("resize " + std::to_string(c)); };
    g.OnColumnMove = [&](int c, int, int) { told.push_back("move " + std::to_string(c)); };
    a->SetSorted(true);
    a->SetWidth(120);
    g.Columns().MoveColumn(0, 1);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(g.GetCellTextByVariant("a", 0), "x2");
    (void)g.winId();
    b->SetSorted(true);
    b->SetWidth(60);
    EXPECT_EQ(told, (std::vector<std::string>{"sort 1", "resize 1"}));
}

// A best fit measures each cell as it is painted: the selected row in bold
// with aoBoldTextSelection, formatted once.
TEST_F(GridTest, BestFitMeasuresTheCellAsPainted) {
    TGxGrid& g = make(3);
    CanvasFont font = g.ColumnByName("nome")->Font();
    font.font.setFamily("DejaVu Sans");
    g.ColumnByName("nome")->SetFont(font);
    g.SetCellTextByVariant("nome", 1, "Um nome bem mais comprido");
    int formatted = 0;
    g.OnCellFormating = [&](int c, int, TColor&, uint8_t&, TCellState) { formatted += c == 0; };
    g.BestFitColumn(0, 0, false);
    const int plain = g.ColumnByName("nome")->Width();
    EXPECT_EQ(formatted, 3);
    // The selection shows without the focus.
    g.SetAppearanceOptions((g.AppearanceOptions() | aoBoldTextSelection) & ~aoHideSelection);
    g.SetSelectedRow(1);
    formatted = 0;
    g.BestFitColumn(0, 0, false);
    EXPECT_EQ(formatted, 3);
    QFont bold = g.ColumnByName("nome")->Font().font;
    const int normalText = QFontMetrics(bold).horizontalAdvance("Um nome bem mais comprido");
    bold.setBold(true);
    const int boldText = QFontMetrics(bold).horizontalAdvance("Um nome bem mais comprido");
    ASSERT_GT(boldText, normalText);
    EXPECT_EQ(g.ColumnByName("nome")->Width() - plain, boldText - normalText);
}

TEST_F(GridTest, TheWholeGridAsOneText) {
    TGxGrid& g = make(2);
    g.SetCellTextByVariant(QString("nome"), 1, "a\r\nb");
    std::string text;
    g.BuildText(';', text);
    EXPECT_EQ(text, ";J0;50;0;\r\na%\r\nb;57;1");
}

TEST_F(GridTest, AHeaderGlyphKeepsItsCornerColourTransparent) {
    TGxGrid& g = make(1);
    QImage glyph(4, 4, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 255));
    glyph.setPixel(1, 1, qRgb(0, 0, 0));
    g.ColumnByName("nome")->Header().SetGlyph(glyph);
    const QImage& kept = g.ColumnByName("nome")->Header().Glyph();
    EXPECT_EQ(qAlpha(kept.pixel(0, 3)), 0);
    EXPECT_EQ(qAlpha(kept.pixel(1, 1)), 255);
    // A picture with an alpha channel is keyed the same way.
    QImage alpha(4, 4, QImage::Format_ARGB32);
    alpha.fill(QColor(255, 0, 255));
    alpha.setPixel(1, 1, qRgba(0, 0, 0, 255));
    g.ColumnByName("nome")->Header().SetGlyph(alpha);
    const QImage& keyed = g.ColumnByName("nome")->Header().Glyph();
    EXPECT_EQ(qAlpha(keyed.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 1)), 255);
}
