// A screen's handler that fails inside the grid's own event handling: the
// error stops at the grid's edge and is shown in the game's message box, none
// reaches Qt, and the grid goes on as if the handler had returned without
// answering (a flag, a key or a colour it changed before failing is not
// taken).
#include <QTest>
#include <stdexcept>

#include "grid_fixture.h"
#include "platform/services.h"

using namespace vz;

namespace {
QPoint centre(TGxGrid& g, int col, int row) {
    TRect r = g.GetCellRect(col, row);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
QPoint header(TGxGrid& g, const char* column) {
    TRect h = g.ColumnByName(column)->GetPartRect(1);
    return QPoint((h.left + h.right) / 2, 8);
}
}  // namespace

TEST_F(GridTest, AFailingHandlerStopsAtTheGridsEdge) {
    struct Case {
        const char* name;
        // Raised while painting or once per row: the box waits for the loop,
        // one for the whole run.
        bool later;
        // Sets the failing handler (its error text is given), drives the
        // grid and checks what must still hold.
        std::function<void(TGxGrid&, const std::string&)> run;
    };
    const Case cases[] = {
        {"cell click", false,
         [](TGxGrid& g, const std::string& t) {
             g.OnCellClick = [t](int, int) { throw std::runtime_error(t); };
             QTest::mouseClick(&g, Qt::LeftButton, {}, centre(g, 1, 2));
             EXPECT_EQ(g.SelectedRow, 2);
             EXPECT_EQ(g.SelectedColumn, 1);
         }},
        {"key taken, then failed", false,
         [](TGxGrid& g, const std::string& t) {
             g.SetSelectedRow(0);
             g.OnKeyDown = [t](int& key, Qt::KeyboardModifiers) {
                 key = 0;
                 throw std::runtime_error(t);
             };
             QTest::keyClick(&g, Qt::Key_Down);
             EXPECT_EQ(g.SelectedRow, 1);  // the key was not taken
         }},
        {"selection refused, then failed", false,
         [](TGxGrid& g, const std::string& t) {
             g.OnBeforeSelect = [t](int, int, bool& accept) {
                 accept = false;
                 throw std::runtime_error(t);
             };
             QTest::mouseClick(&g, Qt::LeftButton, {}, centre(g, 0, 3));
             EXPECT_EQ(g.SelectedRow, 3);
         }},
        {"sort", false,
         [this](TGxGrid& g, const std::string& t) {
             g.OnSortColumn = [t](int, bool) { throw std::runtime_error(t); };
             QTest::mouseClick(&g, Qt::LeftButton, {}, header(g, "forca"));
             // Strengths 50, 57, 64, 71, 78, 85, 52, 59.
             EXPECT_EQ(names(),
                       (std::vector<std::string>{"J0", "J6", "J1", "J7", "J2", "J3", "J4", "J5"}));
             EXPECT_EQ(events.back(), "aftersort 1,-1");
         }},
        {"typed text changed, then failed", false,
         [this](TGxGrid& g, const std::string& t) {
             TGxCustomColumn* nome = g.ColumnByName("nome");
             nome->SetOptions(nome->Options() | coEditing);
             g.OnEditText = [t](int, int, QString& v) {
                 v = "Trocado";
                 throw std::runtime_error(t);
             };
             g.EditCell(0, 1, "Novo");
             QTest::keyClick(g.InplaceEditor, Qt::Key_Return);
             EXPECT_FALSE(g.IsEditing());
             EXPECT_EQ(name(1), "Novo");
         }},
        {"cell colours while painting", true,
         [](TGxGrid& g, const std::string& t) {
             g.hide();  // painted only by the render below
             const QImage plain = g.Render();
             g.OnCellColoring = [t](int, int, TColor& cell, TColor& lines, TCellState) {
                 cell = lines = clRed;
                 throw std::runtime_error(t);
             };
             EXPECT_EQ(g.Render(), plain);
             EXPECT_TRUE(testkit::messageBoxes().empty());  // not while painting
         }},
        {"custom comparison", true,
         [this](TGxGrid& g, const std::string& t) {
             TGxCustomColumn* forca = g.ColumnByName("forca");
             forca->SetSortType(stCustom);
             g.OnCompare = [t](TCell*, TCell*, int& compare) {
                 compare = 1;
                 throw std::runtime_error(t);
             };
             QTest::mouseClick(&g, Qt::LeftButton, {}, header(g, "forca"));
             EXPECT_TRUE(forca->Sorted());
             std::vector<std::string> rows = names();
             std::sort(rows.begin(), rows.end());
             EXPECT_EQ(rows,
                       (std::vector<std::string>{"J0", "J1", "J2", "J3", "J4", "J5", "J6", "J7"}));
             EXPECT_TRUE(testkit::messageBoxes().empty());  // not once per pair
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::reset();
        events.clear();
        TGxGrid& g = make(8);
        focus();
        const std::string text = std::string("Erro em ") + c.name;
        c.run(g, text);
        if (c.later) QCoreApplication::processEvents();
        ASSERT_EQ(testkit::messageBoxes().size(), 1u);
        EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(), text);
        EXPECT_EQ(testkit::messageBoxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(testkit::errorsThroughQt().empty());
    }
}
