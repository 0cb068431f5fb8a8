// Dragging columns by their headers and rows inside the cells, offscreen.
#include <QTest>

#include "controls/grid/column_drag.h"
#include "grid_fixture.h"
#include "platform/form.h"

using namespace vz;

namespace {
// Columns nome, forca, idade shown (80 pixels each), chave hidden between
// forca and idade.
TGxGrid& withIdade(TGxGrid& g) {
    g.Columns().Add<TGxTextColumn>("idade")->Header().SetCaption("Idade");
    return g;
}

std::vector<std::string> shownOrder(TGxGrid& g) {
    std::vector<std::string> v;
    for (int p = 0; p < g.Columns().ColumnCount(); ++p)
        if (TGxCustomColumn* c = g.Columns().ColumnAtPosition(p); c->Visible())
            v.push_back(c->Name.toStdString());
    return v;
}

// A header press at x, moved beyond the 3-pixel threshold and then to
// (toX, toY), released there.
void dragHeader(TGxGrid& g, int x, int toX, int toY, bool release = true) {
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(x, 8));
    QTest::mouseMove(&g, QPoint(x + 5, 8));
    QTest::mouseMove(&g, QPoint(toX, toY));
    if (release) QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(toX, toY));
}
}  // namespace

TEST_F(GridTest, DroppingAHeaderMovesItsColumn) {
    TGxGrid& g = withIdade(make(3));
    focus();
    std::vector<std::string> moves;
    g.OnColumnMove = [&](int col, int from, int to) {
        moves.push_back(std::to_string(col) + ":" + std::to_string(from) + ">" +
                        std::to_string(to));
    };
    int headerClicks = 0;
    g.OnHeaderClick = [&](int) { ++headerClicks; };
    // Over its own header nothing would move: no arrows.
    dragHeader(g, 40, 30, 8, false);
    ASSERT_TRUE(g.ColumnDragging());
    EXPECT_TRUE(g.DragBox()->isVisible());
    EXPECT_EQ(g.DragBox()->Column(), g.ColumnByName("nome"));
    EXPECT_FALSE(g.DropArrow(0)->isVisible());
    // The header stays down while it is dragged; the drop lets it go.
    EXPECT_EQ(g.DownColumn, g.ColumnByName("nome"));
    // Over the right half of the last column: the arrows stand at its right
    // edge, above and below the header.
    QTest::mouseMove(&g, QPoint(220, 8));
    ASSERT_TRUE(g.DropArrow(0)->isVisible());
    const QPoint edge = g.mapToGlobal(QPoint(240, 0));
    EXPECT_EQ(g.DropArrow(0)->pos(), edge + QPoint(-4, -12));
    EXPECT_EQ(g.DropArrow(1)->pos(), edge + QPoint(-4, g.HeaderSize() - 1));
    EXPECT_EQ(g.DropArrow(0)->Kind(), 2);
    EXPECT_EQ(g.DropArrow(1)->Kind(), 1);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(220, 8));
    EXPECT_FALSE(g.ColumnDragging());
    EXPECT_EQ(g.DownColumn, nullptr);
    EXPECT_FALSE(g.DragBox()->isVisible());
    EXPECT_FALSE(g.DropArrow(0)->isVisible());
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"forca", "idade", "nome"}));
    EXPECT_EQ(moves, (std::vector<std::string>{"0:0>3"}));
    // The press became a drag: no header click, no sorting.
    EXPECT_EQ(headerClicks, 0);
    EXPECT_FALSE(g.ColumnByName("nome")->Sorted());
    // Back onto the left half of the first column.
    dragHeader(g, 200, 20, 8);
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"nome", "forca", "idade"}));
    // Dropped on its own header, the order stays.
    dragHeader(g, 100, 110, 8);
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"nome", "forca", "idade"}));
}

TEST_F(GridTest, ColumnsDroppedBelowTheHeaderHideOnlyWhenAllowed) {
    TGxGrid& g = withIdade(make(3));
    focus();
    dragHeader(g, 120, 120, 100);
    EXPECT_TRUE(g.ColumnByName("forca")->Visible());
    EXPECT_EQ(screen::cursorNumber(), screen::crDefault);
    g.SetOptions(g.Options() | goCanHideColumn);
    dragHeader(g, 120, 120, 100, false);
    EXPECT_EQ(screen::cursorNumber(), crColumnNoDrag);  // off the header band
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(120, 100));
    EXPECT_FALSE(g.ColumnByName("forca")->Visible());
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"nome", "idade"}));
}

TEST_F(GridTest, LockedFixedColumnsKeepTheirSide) {
    TGxGrid& g = withIdade(make(3, goHeader | goSelectFullRow | goLockFixedCols));
    g.SetFixedCols(1);
    focus();
    // A scrolling column cannot go among the fixed ones.
    dragHeader(g, 120, 20, 8, false);
    EXPECT_EQ(screen::cursorNumber(), crColumnNoDrag);
    EXPECT_FALSE(g.DropArrow(0)->isVisible());
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"nome", "forca", "idade"}));
    // Nor can a fixed column leave them.
    dragHeader(g, 20, 220, 8);
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"nome", "forca", "idade"}));
    // Among the scrolling ones a column moves freely.
    dragHeader(g, 120, 220, 8);
    EXPECT_EQ(shownOrder(g), (std::vector<std::string>{"nome", "idade", "forca"}));
    EXPECT_EQ(screen::cursorNumber(), screen::crDefault);
}

TEST_F(GridTest, DraggingARowMovesIt) {
    TGxGrid& g = make(8, goHeader | goSelectFullRow | goRowMoving);
    focus();
    std::vector<std::string> moves;
    g.OnRowMove = [&](int from, int to, bool&) {
        moves.push_back("ask " + std::to_string(from) + ">" + std::to_string(to));
    };
    g.OnAfterRowMove = [&](int from, int to) {
        moves.push_back("moved " + std::to_string(from) + ">" + std::to_string(to));
    };
    auto middle = [&](int row) { return (g.GetRowRect(row).top + g.GetRowRect(row).bottom) / 2; };
    // Row 2 onto the lower half of row 5: it lands before row 6, at index 5.
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, middle(2)));
    QTest::mouseMove(&g, QPoint(30, middle(2) + 3));
    EXPECT_FALSE(g.RowDragging());  // not past 5 pixels yet
    QTest::mouseMove(&g, QPoint(30, g.GetRowRect(5).bottom - 2));
    EXPECT_TRUE(g.RowDragging());
    EXPECT_EQ(g.DropRow(), 6);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(30, g.GetRowRect(5).bottom - 2));
    EXPECT_FALSE(g.RowDragging());
    EXPECT_EQ(names(), (std::vector<std::string>{"J0", "J1", "J3", "J4", "J5", "J2", "J6", "J7"}));
    EXPECT_EQ(moves, (std::vector<std::string>{"ask 2>5", "moved 2>5"}));
    EXPECT_EQ(g.SelectedRow, 5);
    // The upper half of a row drops before it.
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, middle(6)));
    QTest::mouseMove(&g, QPoint(30, g.GetRowRect(1).top + 2));
    EXPECT_EQ(g.DropRow(), 1);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(30, g.GetRowRect(1).top + 2));
    EXPECT_EQ(name(1), "J6");
    // Released above the cells, nothing moves.
    const auto before = names();
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, middle(2)));
    QTest::mouseMove(&g, QPoint(30, middle(4)));
    QTest::mouseMove(&g, QPoint(30, 5));
    EXPECT_EQ(g.DropRow(), -1);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_EQ(names(), before);
    EXPECT_FALSE(g.RowDragging());
    // A refused move leaves the rows alone.
    g.OnRowMove = [](int, int, bool& accept) { accept = false; };
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, middle(0)));
    QTest::mouseMove(&g, QPoint(30, middle(3)));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(30, middle(3)));
    EXPECT_EQ(names(), before);
}

TEST_F(GridTest, RowsAreNotDraggedWithoutRowMoving) {
    TGxGrid& g = make(5);
    focus();
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, g.GetRowRect(1).top + 4));
    QTest::mouseMove(&g, QPoint(30, g.GetRowRect(3).top + 4));
    EXPECT_FALSE(g.RowDragging());
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(30, g.GetRowRect(3).top + 4));
    EXPECT_EQ(names(), (std::vector<std::string>{"J0", "J1", "J2", "J3", "J4"}));
}

// A press on a row of a multi-row selection that starts a drag of the grid
// (an automatic drag) keeps the selection for the drag; a drop on a target
// that takes it keeps it still, a cancelled drag (let go where nothing takes
// it) selects the pressed row alone, as a plain click does. A press on a row
// outside the selection selects it at once.
TEST_F(GridTest, APressThatStartsADragDefersTheSelection) {
    struct Case {
        const char* what;
        int pressRow;
        bool dropOnTarget;
        std::vector<int> whilePressed, afterwards;
    } cases[] = {
        {"dropped", 2, true, {1, 2, 3}, {1, 2, 3}},
        {"cancelled", 2, false, {1, 2, 3}, {2}},
        {"outside the selection", 5, false, {5}, {5}},
    };
    for (const Case& c : cases) {
        Form form;
        form.setClientSize(500, 300);
        TGxGrid& g = make(8, goHeader | goSelectFullRow | goMultiSelect);
        g.setParent(&form);
        g.move(0, 0);
        g.dragAutomatic = true;
        auto* alvo = new Image(&form);
        alvo->setBounds(400, 0, 50, 50);
        alvo->onDragOver = [](QWidget*, int, int, DragState, bool& accept) { accept = true; };
        form.showForm();
        g.SelectCell(0, 1, true, Qt::NoModifier);
        g.SelectCell(0, 3, true, Qt::ShiftModifier);
        auto flagged = [&] {
            std::vector<int> v;
            for (int r = 0; r < g.GetRowCount(); ++r)
                if (g.GetRowSelected(r)) v.push_back(r);
            return v;
        };
        ASSERT_EQ(flagged(), (std::vector<int>{1, 2, 3}));
        const TRect r = g.GetCellRect(0, c.pressRow);
        const QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        QTest::mousePress(&g, Qt::LeftButton, {}, at);
        EXPECT_EQ(flagged(), c.whilePressed) << c.what;
        EXPECT_EQ(g.SelectedRow, c.pressRow) << c.what;
        EXPECT_EQ(g.DeferredSelect(), c.pressRow == 2) << c.what;
        ASSERT_TRUE(drag::dragging()) << c.what;
        if (c.dropOnTarget)
            drag::drop(QPoint(420, 20));
        else
            QTest::mouseRelease(&g, Qt::LeftButton, {}, at);
        EXPECT_FALSE(drag::dragging()) << c.what;
        EXPECT_FALSE(g.DeferredSelect()) << c.what;
        EXPECT_EQ(flagged(), c.afterwards) << c.what;
        EXPECT_EQ(g.SelectedRow, c.pressRow) << c.what;
        g.setParent(nullptr);
    }
}
