// The grid's keys and mouse, driven through QtTest on the offscreen display.
#include <QTest>
#include <QToolTip>

#include "controls/grid/testkit/grid_testing.h"
#include "grid_fixture.h"

using namespace vz;

namespace {
QPoint centre(TGxGrid& g, int col, int row) {
    TRect r = g.GetCellRect(col, row);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
}  // namespace

TEST_F(GridTest, KeysMoveTheSelection) {
    TGxGrid& g = make(30);
    focus();
    // Nothing selected: Down does nothing; Home selects the first row.
    ASSERT_EQ(g.SelectedRow, -1);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.SelectedRow, -1);
    QTest::keyClick(&g, Qt::Key_Home);
    EXPECT_EQ(g.SelectedRow, 0);
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.SelectedRow, 2);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.SelectedRow, 1);
    QTest::keyClick(&g, Qt::Key_End);
    EXPECT_EQ(g.SelectedRow, 29);
    EXPECT_GT(g.TopRow, 0);
    QTest::keyClick(&g, Qt::Key_Home);
    EXPECT_EQ(g.SelectedRow, 0);
    EXPECT_EQ(g.TopRow, 0);
    // PageDown from the middle of the page selects its last row, then pages.
    const int fit = g.CountFittingRows(false);
    g.SetSelectedRow(2);
    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.SelectedRow, fit - 1);
    EXPECT_EQ(g.TopRow, 0);
    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.SelectedRow, 2 * fit - 1);
    EXPECT_EQ(g.TopRow, fit);
    // Moving down scrolls the row into view.
    g.SetSelectedRow(fit + fit - 1);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.SelectedRow, 2 * fit);
    EXPECT_GE(g.GetRowRect(2 * fit).bottom, g.BodyRect().top);
    EXPECT_LE(g.GetRowRect(2 * fit).bottom, g.BodyRect().bottom + 1);
}

TEST_F(GridTest, DisabledKeysDoNothing) {
    TGxGrid& g = make(10, goHeader | goSelectFullRow | goDisableKeys);
    focus();
    g.SetSelectedRow(3);
    for (Qt::Key k :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp})
        QTest::keyClick(&g, k);
    QTest::keyClicks(&g, "J9");
    EXPECT_EQ(g.SelectedRow, 3);
}

TEST_F(GridTest, TypingSearchesTheSearchColumn) {
    TGxGrid& g = make(0);
    const char* nomes[] = {"Ana", "Bruno", "Beto", "Carla", "Bia"};
    for (int i = 0; i < 5; ++i) {
        g.AddRow(1);
        g.SetCellTextByVariant("nome", i, nomes[i]);
    }
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->SetOptions(nome->Options() | coSearchColumn);
    focus();
    g.SetSelectedRow(3);
    QTest::keyClick(&g, Qt::Key_B);  // after the selection, then from the top
    EXPECT_EQ(g.SelectedRow, 4);
    QTest::keyClick(&g, Qt::Key_R);  // "br"
    EXPECT_EQ(g.SelectedRow, 1);
    EXPECT_EQ(g.SearchText(), "br");
    testkit::advance(700);  // a pause starts a new search
    EXPECT_EQ(g.SearchText(), "");
    QTest::keyClick(&g, Qt::Key_C);
    EXPECT_EQ(g.SelectedRow, 3);
}

TEST_F(GridTest, ClicksSelectAndReport) {
    TGxGrid& g = make(5);
    focus();
    std::vector<std::string> clicks;
    g.OnCellClick = [&](int c, int r) {
        clicks.push_back(std::to_string(c) + "," + std::to_string(r));
    };
    QTest::mouseClick(&g, Qt::LeftButton, {}, centre(g, 1, 2));
    EXPECT_EQ(g.SelectedRow, 2);
    EXPECT_EQ(g.SelectedColumn, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"1,2"}));
    // Pressed in one cell and released in another: no click.
    QTest::mousePress(&g, Qt::LeftButton, {}, centre(g, 0, 3));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, centre(g, 0, 4));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(g.SelectedRow, 3);
    // Below the last row nothing is selected.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(40, 190));
    EXPECT_EQ(g.SelectedRow, 3);
}

// The kit's hand opens a tree as a person does, by a click on each closed
// row's button from the top down; a click on an open row's button closes it.
TEST_F(GridTest, TheKitsHandOpensATreeByItsButtons) {
    TGxGrid& g = make(0);
    g.Columns().Add<TGxTreeColumn>("arvore")->SetWidth(160);
    g.AddRow(2);             // rows 0 and 1 at the top (1 becomes 4)
    g.AddChildRow(0, true);  // 1: child of 0
    g.AddChildRow(1, true);  // 2: grandchild
    g.AddChildRow(1, true);  // 3: its sibling
    for (int r = 0; r < g.GetRowCount(); ++r) g.SetRowExpanded(r, false);
    focus();
    ASSERT_FALSE(g.GetRowVisible(3));
    testkit::openTreeTo(&g, 3);
    EXPECT_TRUE(g.GetRowExpanded(0));
    EXPECT_TRUE(g.GetRowExpanded(1));
    EXPECT_TRUE(g.GetRowVisible(3));
    EXPECT_TRUE(testkit::stepFailures().empty());
    testkit::clickRow(&g, 3);
    EXPECT_EQ(g.SelectedRow, 3);
    // Row 0 is open: its button closes it, and opening row 3 again opens
    // row 0 alone (row 1 stayed open).
    testkit::clickTreeButton(&g, 0);
    EXPECT_FALSE(g.GetRowExpanded(0));
    EXPECT_FALSE(g.GetRowVisible(1));
    testkit::openTreeTo(&g, 3);
    EXPECT_TRUE(g.GetRowExpanded(0));
    EXPECT_TRUE(g.GetRowVisible(3));
}

TEST_F(GridTest, HeaderClicksSortAndFlip) {
    TGxGrid& g = make(4);
    focus();
    std::vector<int> headers;
    g.OnHeaderClick = [&](int c) { headers.push_back(c); };
    TRect h = g.ColumnByName("forca")->GetPartRect(1);
    QPoint at((h.left + h.right) / 2, 8);
    QTest::mouseClick(&g, Qt::LeftButton, {}, at);
    EXPECT_TRUE(g.ColumnByName("forca")->Sorted());
    EXPECT_EQ(g.ColumnByName("forca")->SortKind(), skAscending);
    EXPECT_EQ(name(0), "J0");
    QTest::mouseClick(&g, Qt::LeftButton, {}, at);
    EXPECT_EQ(g.ColumnByName("forca")->SortKind(), skDescending);
    EXPECT_EQ(name(0), "J3");
    EXPECT_EQ(headers, (std::vector<int>{1, 1}));
    // Without coCanClick the header is not pressed and reports nothing.
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->SetOptions(nome->Options() & ~unsigned(coCanClick));
    TRect hn = nome->GetPartRect(1);
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(hn.left + 10, 8));
    EXPECT_EQ(headers.size(), 2u);
}

TEST_F(GridTest, DraggingABorderSizesTheColumn) {
    TGxGrid& g = make(2);
    focus();
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->MinWidth = 30;
    const int right = nome->DisplayLeft() + nome->Width();
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(right - 1, 8));
    QTest::mouseMove(&g, QPoint(right + 25, 8));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(right + 25, 8));
    EXPECT_EQ(nome->Width(), 80 + 25);
    // To the left it stops at the column's minimum.
    const int r2 = nome->DisplayLeft() + nome->Width();
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(r2, 8));
    QTest::mouseMove(&g, QPoint(2, 8));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(2, 8));
    EXPECT_EQ(nome->Width(), 30);
}

TEST_F(GridTest, CellHintsFollowThePointer) {
    TGxGrid& g = make(3);
    g.CellByVariant("forca", 1)->SetHint("Contrato expira em 1 semana");
    focus();
    QTest::mouseMove(&g, centre(g, 1, 1));
    EXPECT_EQ(g.HintKind(), 4);
    EXPECT_EQ(g.HintText(), "Contrato expira em 1 semana");
    QTest::mouseMove(&g, centre(g, 1, 2));
    EXPECT_EQ(g.HintKind(), 0);
    // A text too wide for its column shows whole in a text-fit hint.
    g.SetCellTextByVariant("nome", 0, "Um nome longo demais para a coluna");
    QTest::mouseMove(&g, centre(g, 0, 0));
    EXPECT_EQ(g.HintKind(), 3);
    EXPECT_EQ(g.HintText(), "Um nome longo demais para a coluna");
}

// A cell hint goes when the pointer leaves the cells for the header (over a
// column without a header hint) or for the indicator.
TEST_F(GridTest, ACellHintGoesOutsideTheCells) {
    TGxGrid& g = make(3, goHeader | goIndicator | goSelectFullRow);
    g.CellByVariant("forca", 1)->SetHint("Contrato expira em 1 semana");
    focus();
    for (QPoint away : {QPoint(centre(g, 1, 1).x(), 3), QPoint(5, centre(g, 1, 1).y())}) {
        QTest::mouseMove(&g, centre(g, 1, 2));
        QTest::mouseMove(&g, centre(g, 1, 1));
        ASSERT_EQ(g.HintKind(), 4);
        QTest::mouseMove(&g, away);
        EXPECT_EQ(g.HintKind(), 0) << away.x() << "," << away.y();
    }
}

// A click on the indicator keeps a range chosen with End; a click below the
// rows lets it go.
TEST_F(GridTest, AClickOnTheIndicatorKeepsTheRange) {
    TGxGrid& g = make(4, goHeader | goIndicator | goSelectFullRow | goMultiSelect);
    g.resize(300, 300);
    focus();
    g.SetSelectedRow(1);
    int key = Qt::Key_End;
    g.HandleKey(key, Qt::NoModifier);
    const int range = g.GetSelectedCount();
    ASSERT_GT(range, 1);
    const int below = g.GetRowTop(3) + 40;
    QTest::mouseClick(&g, Qt::LeftButton, Qt::NoModifier, QPoint(5, below));
    EXPECT_EQ(g.GetSelectedCount(), range);
    QTest::mouseClick(&g, Qt::LeftButton, Qt::NoModifier, QPoint(280, below));
    EXPECT_EQ(g.GetSelectedCount(), 0);
}

// A cell's hint breaks into lines at most 250 pixels wide; the header's and
// footer's hints may be as wide as the grid. A word wider than the limit
// stays whole.
TEST_F(GridTest, HintsBreakIntoLinesWithinTheirWidth) {
    TGxGrid& g = make(3, goHeader | goFooter | goSelectFullRow);
    g.resize(600, 200);
    const QString longText = QString::fromUtf8(
        "Contrato de três temporadas com cláusula de renovação automática caso o clube "
        "conquiste o campeonato estadual ou chegue à final da copa nacional");
    g.CellByVariant("forca", 1)->SetHint(longText.toStdString());
    g.CellByVariant("forca", 2)->SetHint("Contrato expira em 1 semana");
    g.ColumnByName("forca")->Footer().Hint = longText;
    focus();
    const QFontMetrics fm(QToolTip::font());
    auto widest = [&](const QString& lines) {
        int w = 0;
        for (const QString& l : lines.split('\n')) w = std::max(w, fm.horizontalAdvance(l));
        return w;
    };
    QTest::mouseMove(&g, centre(g, 1, 1));
    ASSERT_EQ(g.HintKind(), 4);
    EXPECT_EQ(g.HintText(), longText);
    EXPECT_GT(g.Hint().lines.count('\n'), 1);
    EXPECT_LE(widest(g.Hint().lines), 250);
    EXPECT_GT(widest(g.Hint().lines), 150);
    EXPECT_EQ(QString(g.Hint().lines).replace('\n', ' '), longText);
    EXPECT_EQ(g.Hint().size.width(), widest(g.Hint().lines) + 6);
    EXPECT_EQ(g.Hint().size.height(), (g.Hint().lines.count('\n') + 1) * fm.height() + 2);
    QTest::mouseMove(&g, centre(g, 1, 2));
    EXPECT_EQ(g.Hint().lines, "Contrato expira em 1 semana");
    // The footer's hint: one line wider than a cell's, within the grid.
    const TGxCustomColumn* forca = g.ColumnByName("forca");
    QTest::mouseMove(&g, QPoint(forca->DisplayLeft() + 5, g.AreaRect(gaFooter).top + 3));
    ASSERT_EQ(g.HintKind(), 1);
    EXPECT_GT(widest(g.Hint().lines), 250);
    EXPECT_LE(widest(g.Hint().lines), g.ClientWidth());
    // A single word wider than the limit is not cut.
    const QString word(60, QChar('M'));
    EXPECT_EQ(MeasureHint(250, word).lines, word);
    EXPECT_GT(MeasureHint(250, word).size.width(), 250);
}

TEST_F(GridTest, DoubleClickingABorderFitsTheContent) {
    TGxGrid& g = make(3);
    focus();
    g.SetCellTextByVariant("nome", 1, "Um nome bem mais comprido");
    TGxCustomColumn* nome = g.ColumnByName("nome");
    const int right = nome->DisplayLeft() + nome->Width();
    QTest::mouseMove(&g, QPoint(right - 1, 8));
    QTest::mouseDClick(&g, Qt::LeftButton, {}, QPoint(right - 1, 8));
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas c(&probe);
    c.font = nome->Font();
    // The widest text plus 5.
    EXPECT_EQ(nome->Width(), c.textWidth("Um nome bem mais comprido") + 5);
    // A progress column does not fit itself.
    auto* energia = g.Columns().Add<TGxProgressColumn>("energia");
    const int er = energia->DisplayLeft() + energia->Width();
    QTest::mouseMove(&g, QPoint(er - 1, 8));
    QTest::mouseDClick(&g, Qt::LeftButton, {}, QPoint(er - 1, 8));
    EXPECT_EQ(energia->Width(), 80);
}

TEST_F(GridTest, AColumnCopiesAnother) {
    TGxGrid& g = make(1);
    auto* a = g.Columns().Add<TGxNumberColumn>("a");
    a->Header().SetCaption("Passe");
    a->SetTextBefore("$");
    a->Increment = 5;
    a->SetWidth(66);
    auto* b = g.Columns().Add<TGxNumberColumn>("b");
    b->Assign(*a);
    EXPECT_EQ(b->Header().Caption(), "Passe");
    EXPECT_EQ(b->TextBefore(), "$");
    EXPECT_EQ(b->Increment, 5);
    EXPECT_EQ(b->Width(), 66);
}

TEST_F(GridTest, KeysOnAnEmptyListSelectNothing) {
    // No key may make a row selected that does not exist: the screens read
    // the selected row to pick their player or club.
    TGxGrid& g = make(0);
    focus();
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down,
                      Qt::Key_Up, Qt::Key_Tab}) {
        QTest::keyClick(&g, k);
        EXPECT_EQ(g.SelectedRow, -1) << "key " << k;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(GridTest, PagingKeepsTheSelectedRowInViewWhetherOrNotSelectingScrolls) {
    // The editor's lists scroll to every selected row (AutoScroll): a page
    // key must move them by one page, as it moves the others.
    for (bool autoScroll : {false, true}) {
        TGxGrid& g = make(60);
        g.AutoScroll = autoScroll;
        focus();
        const int fit = g.CountFittingRows(false);
        g.SetSelectedRow(fit - 1);
        struct Step {
            Qt::Key key;
            int selected, top;
        } steps[] = {{Qt::Key_PageDown, 2 * fit - 1, fit},
                     {Qt::Key_PageDown, 3 * fit - 1, 2 * fit},
                     {Qt::Key_PageUp, 2 * fit, 2 * fit},
                     {Qt::Key_PageUp, fit, fit}};
        for (const Step& s : steps) {
            QTest::keyClick(&g, s.key);
            EXPECT_EQ(g.SelectedRow, s.selected) << "auto " << autoScroll << " key " << s.key;
            EXPECT_EQ(g.TopRow, s.top) << "auto " << autoScroll << " key " << s.key;
        }
    }
}

TEST_F(GridTest, TheWheelReachesTheLastRowAndComesBack) {
    TGxGrid& g = make(30);
    focus();
    const int fit = g.CountFittingRows(false);
    for (int i = 0; i < 40; ++i) turnWheel(&g, {0, -120});
    EXPECT_EQ(g.TopRow, 30 - fit);
    EXPECT_EQ(g.VertScrollBar()->Position(), g.TopRow);
    for (int i = 0; i < 40; ++i) turnWheel(&g, {0, 120});
    EXPECT_EQ(g.TopRow, 0);
    // With Ctrl a turn moves a page; a sideways turn moves nothing.
    turnWheel(&g, {0, -120}, {50, 50}, Qt::ControlModifier);
    EXPECT_EQ(g.TopRow, g.VertScrollBar()->LargeChange);
    const int top = g.TopRow;
    turnWheel(&g, {120, 0});
    EXPECT_EQ(g.TopRow, top);
}
