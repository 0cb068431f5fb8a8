// The grid's geometry, scroll bars and painting: areas and row extents, the
// bars' arithmetic (and where a page stops), automatic widths, and pixels of
// a few renders whose places do not depend on the fonts.
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <functional>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/grid/column_displays.h"
#include "controls/grid/shared_common.h"
#include "grid_fixture.h"
#include "platform/testkit/testkit.h"
#include "platform/themes.h"

using namespace vz;

namespace {
TColor px(const QImage& img, int x, int y) {
    QRgb c = img.pixel(x, y);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

// The region a widget paints, gathered from its paint events (installed as
// its event filter).
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The wheel turned down as far as it goes shows the last shown row whole;
// turned back up as far as it goes, no shown row is left above the top row.
::testing::AssertionResult everyRowReachable(TGxGrid& g) {
    if (g.GetVisibleRowCount() == 0) return ::testing::AssertionSuccess();
    for (int i = 0; i < 60; ++i) turnWheel(&g, {0, -120});
    const int last = g.GetLastVisibleRow();
    if (g.TopRow > last || g.GetRowRect(last).bottom > g.BodyRect().bottom + 1)
        return ::testing::AssertionFailure()
               << "the last row " << last << " is not in view at the end (top row " << g.TopRow
               << ", bar " << g.VertScrollBar()->Position() << ")";
    for (int i = 0; i < 60; ++i) turnWheel(&g, {0, 120});
    for (int r = 0; r < g.TopRow && r < g.GetRowCount(); ++r)
        if (g.GetRowVisible(r))
            return ::testing::AssertionFailure()
                   << "row " << r << " stays above the top row " << g.TopRow << " at the start";
    return ::testing::AssertionSuccess();
}

// The desktop's look of one part, drawn by the style straight into a picture
// of r's size: what a themed grid must show at r.
QImage styled(const QRect& r, const std::function<void(QStyle*, QPainter&, const QRect&)>& draw) {
    QImage img(r.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    draw(QApplication::style(), p, QRect(QPoint(0, 0), r.size()));
    return img;
}
QImage header(const QRect& r, QStyle::State state, bool rest = false) {
    return styled(r, [&](QStyle* st, QPainter& p, const QRect& box) {
        QStyleOptionHeader o;
        o.rect = box;
        o.state = QStyle::State_Enabled | QStyle::State_Horizontal | state;
        o.palette = QApplication::palette();
        o.orientation = Qt::Horizontal;
        o.section = 1;
        o.position = QStyleOptionHeader::Middle;
        st->drawControl(rest ? QStyle::CE_HeaderEmptyArea : QStyle::CE_HeaderSection, &o, &p);
    });
}
// The pixels of `part` (in the grid's picture at r) equal the reference's
// over the columns [from, to) of r.
bool sameColumns(const QImage& grid, const QRect& r, const QImage& ref, int from, int to) {
    for (int y = 0; y < r.height(); ++y)
        for (int x = from; x < to; ++x)
            if (grid.pixel(r.left() + x, r.top() + y) != ref.pixel(x, y)) return false;
    return true;
}
}  // namespace

TEST_F(GridTest, RowsTakeTheirHeightPlusTheLines) {
    struct Case {
        unsigned options, appearance;
        TGridLinesStyle style;
        int step;
    } cases[] = {
        {goHeader, 0, lsNormal, 16},
        {goHeader | goGrid, 0, lsNormal, 17},
        {goHeader | goGrid, ao3DGridLines, lsNormal, 18},
        {goHeader | goGrid, 0, lsVerticalOnly, 16},
    };
    for (const Case& c : cases) {
        TGxGrid& g = make(4, c.options);
        g.SetAppearanceOptions(c.appearance);
        g.SetGridLinesStyle(c.style);
        EXPECT_EQ(g.GetRowTop(2) - g.GetRowTop(1), c.step) << c.step;
    }
}

TEST_F(GridTest, TheIndicatorShiftsTheAreas) {
    TGxGrid& g = make(2, goHeader | goFooter | goInput);
    TRect body = g.BodyRect(), header = g.AreaRect(gaHeader), footer = g.AreaRect(gaFooter),
          input = g.AreaRect(gaInput);
    EXPECT_EQ(body.top, 18 + 16 + 6);
    EXPECT_EQ(footer.top, 200 - 18 - 4);
    int fired = 0;
    g.OnIndicatorChange = [&] { ++fired; };
    g.SetOptions(g.Options() | goIndicator);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(g.BodyRect().left, body.left + 12);
    EXPECT_EQ(g.AreaRect(gaHeader).left, header.left + 12);
    EXPECT_EQ(g.AreaRect(gaFooter).left, footer.left + 12);
    EXPECT_EQ(g.AreaRect(gaInput).left, input.left + 12);
    EXPECT_EQ(g.ColumnByName("nome")->ColumnLeft, 12);
}

TEST_F(GridTest, AutomaticWidthsShareTheRoomLeft) {
    TGxGrid& g = make(0);
    g.Columns().Clear();
    g.resize(350, 100);
    auto* e = g.Columns().Add<TGxTextColumn>("e");
    auto* a = g.Columns().Add<TGxTextColumn>("a");
    auto* b = g.Columns().Add<TGxTextColumn>("b");
    auto* c = g.Columns().Add<TGxTextColumn>("c");
    a->SetOptions(a->Options() | coAutoSize);
    b->SetOptions(b->Options() | coAutoSize);
    e->ApplyWidth(50);
    a->ApplyWidth(100);
    b->ApplyWidth(50);
    c->ApplyWidth(30);
    // The columns after the edited one share 350 - 50 = 300 pixels: 30 for
    // the fixed one, 270 split 100 : 50.
    g.Columns().DistributeAutoWidths(e, false);
    EXPECT_EQ(a->Width(), 180);
    EXPECT_EQ(b->Width(), 90);
    EXPECT_EQ(c->Width(), 30);
    // Automatic columns with no width at all have nothing to share out.
    a->MinWidth = b->MinWidth = 0;
    a->ApplyWidth(0);
    b->ApplyWidth(0);
    g.Columns().DistributeAutoWidths(nullptr, false);
    EXPECT_EQ(a->Width(), 0);
    EXPECT_EQ(b->Width(), 0);
}

TEST_F(GridTest, BarPositionsStopAtTheLastPage) {
    TGxGrid& g = make(0);
    focus();
    TGxScrollBar* v = g.VertScrollBar();
    v->SetPageSize(10);
    v->SetMax(10);
    EXPECT_FALSE(v->Visible());
    v->SetMax(11);
    EXPECT_TRUE(v->Visible());
    v->SetAutoHide(false);
    v->SetMax(0);
    EXPECT_TRUE(v->Visible());
    v->SetAutoHide(true);
    // The control's own bar stops where the last page begins.
    v->SetMax(50);
    v->SetPosition(1000);
    EXPECT_EQ(v->Position(), 41);
    v->SetPosition(0);
    // The scroll messages take the range from the rows first (rows put
    // straight into the store left the bar as it was).
    v->SetMax(0);
    g.Cells().AddRows(50);
    ASSERT_EQ(v->Max(), 0);
    int reported = -1;
    g.OnVerticalScroll = [&](int p) { reported = p; };
    g.WMScroll(skVertical, SB_BOTTOM);
    EXPECT_EQ(v->Max(), 50);
    const int last = v->Max() - v->PageSize() + 1;
    ASSERT_GT(last, 0);
    EXPECT_EQ(v->Position(), last);
    g.WMScroll(skVertical, SB_PAGEDOWN);
    EXPECT_EQ(v->Position(), last);
    reported = -1;
    g.WMScroll(skVertical, SB_ENDSCROLL);
    EXPECT_EQ(reported, last);
    v->Min = -5;
    v->SetPosition(-3);
    EXPECT_EQ(v->Position(), 0);
}

TEST_F(GridTest, PagingDownNeverShowsRowsPastTheEnd) {
    TGxGrid& g = make(30);
    g.SetSelectedRow(0);
    const int fit = g.CountFittingRows(false);
    for (int i = 0; i < 10; ++i) {
        int key = Qt::Key_PageDown;
        g.HandleKey(key, Qt::NoModifier);
    }
    EXPECT_EQ(g.SelectedRow, 29);
    // The last row sits at the bottom: the page above it is full.
    EXPECT_EQ(g.TopRow, 30 - fit);
    EXPECT_EQ(g.VertScrollBar()->Position(), 30 - fit);
    // A bar update bracket moves the bar without scrolling.
    g.VertScrollBar()->BeginUpdate();
    g.VertScrollBar()->SetPosition(0);
    g.VertScrollBar()->EndUpdate();
    EXPECT_EQ(g.TopRow, 30 - fit);
}

TEST_F(GridTest, ARowInsertedAboveTheLastPageLeavesEveryRowReachable) {
    // Scrolled to the end, a row goes in at the top (the editor's new club):
    // the top row keeps its place, so the rows in view move down one, and
    // the bar still reaches the last row and the first.
    TGxGrid& g = make(30);
    focus();
    const int fit = g.CountFittingRows(false);
    for (int i = 0; i < 40; ++i) turnWheel(&g, {0, -120});
    ASSERT_EQ(g.TopRow, 30 - fit);
    g.InsertRow(0);
    EXPECT_EQ(g.TopRow, 30 - fit);
    EXPECT_EQ(g.VertScrollBar()->Position(), g.TopRow);
    EXPECT_TRUE(everyRowReachable(g));
}

// Rows appearing and going, by where they lie against the top row: the top
// row and the bar after each operation, and every row still reachable by
// the wheel. The grid shows fit whole rows of 30; "end" is the top row of
// the last page.
TEST_F(GridTest, RowsAppearingAndGoingMoveTheTopRowAndTheBar) {
    const int kEnd = 40;  // wheel turns enough to reach the last page
    struct Case {
        const char* what;
        std::function<void(TGxGrid&)> prepare;  // before the wheel turns
        int turns;
        std::function<void(TGxGrid&)> op;
        bool fromEnd;  // the expected values count from the last page's top
        int top, position;
    };
    auto none = [](TGxGrid&) {};
    auto hide = [](std::vector<int> rows) {
        return [rows](TGxGrid& g) {
            for (int r : rows) g.SetRowVisible(r, false);
        };
    };
    auto childOf1 = [](TGxGrid& g) { g.AddChildRow(1, true); };
    auto collapsedChildOf1 = [](TGxGrid& g) {
        g.AddChildRow(1, true);
        g.SetRowExpanded(1, false);
    };
    const Case cases[] = {
        // No row shown any more: the top row is the first.
        {"every row hidden", none, 5,
         [](TGxGrid& g) {
             for (int r = 0; r < 30; ++r) g.SetRowVisible(r, false);
         },
         false, 0, 0},
        {"the only row deleted",
         [](TGxGrid& g) {
             while (g.GetRowCount() > 1) g.DeleteRow(1);
         },
         0, [](TGxGrid& g) { g.DeleteRow(0); }, false, 0, 0},
        // At the top row: a row appearing there is the new top row; the top
        // row going gives its place to the next, or at the end the bar
        // moves a line back.
        {"inserted at the top row", none, 5, [](TGxGrid& g) { g.InsertRow(5); }, false, 5, 5},
        {"the top row hidden", none, 5, [](TGxGrid& g) { g.SetRowVisible(5, false); }, false, 6, 5},
        {"the top row deleted", none, 5, [](TGxGrid& g) { g.DeleteRow(5); }, false, 5, 5},
        // The row just above the top row deleted: the top row steps back onto
        // the row below it, and the bar counts one row less (left where it
        // was, it would stop a row short of the last row).
        {"the row above the top deleted", none, 5, [](TGxGrid& g) { g.DeleteRow(4); }, false, 4, 4},
        {"the top row hidden at the end", none, kEnd,
         [](TGxGrid& g) { g.SetRowVisible(g.TopRow, false); }, true, -1, -1},
        // Below the top row: the rows below move; at the end the bar moves
        // a line back.
        {"inserted below", none, 5, [](TGxGrid& g) { g.InsertRow(9); }, false, 5, 5},
        {"a child added below at the end", none, kEnd, [](TGxGrid& g) { g.AddChildRow(25, true); },
         true, -1, -1},
        {"moved onto a hidden row below", hide({20}), 5, [](TGxGrid& g) { g.MoveRow(2, 20); },
         false, 5, 5},
        {"deleted below", none, 5, [](TGxGrid& g) { g.DeleteRow(9); }, false, 5, 5},
        {"hidden below at the end", none, kEnd, [](TGxGrid& g) { g.SetRowVisible(25, false); },
         true, -1, -1},
        // Above the top row with the bar away from its start: only the bar
        // moves, a line down for a row appearing, a line up for a row going
        // (at the end it stays at the end).
        {"shown above", hide({2}), 5, [](TGxGrid& g) { g.SetRowVisible(2, true); }, false, 6, 6},
        {"expanded above", collapsedChildOf1, 5, [](TGxGrid& g) { g.SetRowExpanded(1, true); },
         false, 6, 6},
        // A row inserted above: the top row keeps its index, so the rows in
        // view move down one and the bar stays (moved a line down, it would
        // stop a row short of the last row).
        {"inserted above", none, 5, [](TGxGrid& g) { g.InsertRow(2); }, false, 5, 5},
        {"a child added above", none, 5, [](TGxGrid& g) { g.AddChildRow(1, true); }, false, 5, 5},
        {"hidden above", none, 5, [](TGxGrid& g) { g.SetRowVisible(2, false); }, false, 5, 4},
        {"collapsed above", childOf1, 5, [](TGxGrid& g) { g.SetRowExpanded(1, false); }, false, 5,
         4},
        {"deleted above", none, 5, [](TGxGrid& g) { g.DeleteRow(2); }, false, 4, 4},
        {"deleted above at the end", none, kEnd, [](TGxGrid& g) { g.DeleteRow(2); }, true, -1, -1},
        // Above the top row with the bar at its start (the rows above are
        // hidden): a row appearing becomes the top row.
        {"shown above the first shown row", hide({0, 1, 2}), 0,
         [](TGxGrid& g) { g.SetRowVisible(1, true); }, false, 1, 0},
        // A hidden row above deleted: the top row keeps its index, so a
        // shown row comes above it and the bar counts it (left at its
        // start, it could not bring that row back).
        {"a hidden row above deleted", hide({0, 1, 2}), 0, [](TGxGrid& g) { g.DeleteRow(1); },
         false, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGxGrid& g = make(30);
        focus();
        const int end = 30 - g.CountFittingRows(false);
        c.prepare(g);
        for (int i = 0; i < c.turns; ++i) turnWheel(&g, {0, -120});
        c.op(g);
        const int base = c.fromEnd ? end : 0;
        EXPECT_EQ(g.TopRow, base + c.top);
        EXPECT_EQ(g.VertScrollBar()->Position(), base + c.position);
        EXPECT_TRUE(everyRowReachable(g));
    }
}

// The bar update sets the position as a move of the bar does: with every
// row in view the position is set again and the rows under it are drawn
// again, as a scroll of no rows.
TEST_F(GridTest, TheBarUpdateScrollsToThePositionItSets) {
    TGxGrid& g = make(3);
    PaintSpy spy;
    g.show();
    QCoreApplication::processEvents();
    g.installEventFilter(&spy);
    g.UpdateVertScrollBar();
    QCoreApplication::processEvents();
    EXPECT_FALSE(spy.painted.isEmpty());
    EXPECT_EQ(g.TopRow, 0);
}

// In slides the body is all below the header and there is no footer; the
// header and the input line keep their report places.
TEST_F(GridTest, SlideAreas) {
    TGxGrid& g = make(3, goHeader | goIndicator | goFooter | goInput);
    g.SetGridStyle(gsSlides);
    const int cw = g.ClientWidth(), ch = g.ClientHeight();
    const int colsRight = 12 + g.Columns().VisibleWidth();
    EXPECT_EQ(g.AreaRect(gaBody), (TRect{0, g.HeaderSize(), cw, ch}));
    EXPECT_TRUE(g.AreaRect(gaFooter).empty());
    EXPECT_EQ(g.AreaRect(gaHeader), (TRect{12, 0, colsRight, g.HeaderSize()}));
    EXPECT_EQ(g.AreaRect(gaInput).left, 12);
    EXPECT_EQ(g.AreaRect(gaInput).top, g.HeaderSize());
    EXPECT_EQ(g.AreaRect(gaIndicator), (TRect{0, 0, 12, ch}));
}

TEST_F(GridTest, OneRowShowsNoScrollRange) {
    TGxGrid& g = make(1);
    g.SetRowHeight(0, 500);
    g.UpdateVertScrollBar();
    EXPECT_EQ(g.VertScrollBar()->Max(), 0);
}

TEST(HandDrawnBar, ThumbPlacesAndDrags) {
    TGxControl popup;
    TGxVertScrollBar& bar = popup.ScrollBar();
    const int B = bar.GetButtonSize();
    bar.SetBounds(0, 2, 17, 100 + 2 * B);
    bar.SetMax(20);
    bar.SetPageSize(32);
    bar.SetPosition(10);
    EXPECT_EQ(bar.ThumbRect().top, B + 2 + 34);
    EXPECT_EQ(bar.ThumbRect().bottom, B + 2 + 34 + 32);
    bar.DragTo(B + 2 + 50);
    EXPECT_EQ(bar.Position(), 10);
    // Its own positions run to Max.
    bar.SetPosition(1000);
    EXPECT_EQ(bar.Position(), 20);
    // A bar too short for a track has nothing to drag along.
    bar.SetBounds(0, 2, 17, 2 * B);
    bar.DragTo(B + 50);
    EXPECT_EQ(bar.Position(), 20);
}

TEST(HandDrawnBar, HoldingAnArrowRepeatsAfterADelay) {
    testkit::reset();
    TGxControl popup;
    popup.resize(120, 200);
    TGxVertScrollBar& bar = popup.ScrollBar();
    bar.SetMax(50);
    bar.SetVisible(true);
    popup.show();
    QCoreApplication::processEvents();
    popup.grab();  // lays the bar out
    TRect down = bar.DownButtonRect();
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(down.left + 3, down.top + 3));
    EXPECT_EQ(bar.Position(), 1);  // once at the press
    testkit::advance(299);
    EXPECT_EQ(bar.Position(), 1);
    testkit::advance(1);    // the delay arms the repeat
    testkit::advance(150);  // three steps of 50 ms
    EXPECT_EQ(bar.Position(), 4);
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, QPoint(down.left + 3, down.top + 3));
    testkit::advance(500);
    EXPECT_EQ(bar.Position(), 4);
}

TEST_F(GridTest, RollingScrollsFasterFartherFromThePress) {
    TGxGrid& g = make(40);
    QTest::mousePress(&g, Qt::MiddleButton, {}, QPoint(100, 100));
    EXPECT_TRUE(g.Rolling());
    g.RollMove(97);  // 3 pixels up: no direction
    EXPECT_EQ(g.RollDirection(), 0);
    EXPECT_EQ(g.RollTick(97), 97);
    EXPECT_EQ(g.VertScrollBar()->Position(), 0);
    g.RollMove(106);
    EXPECT_EQ(g.RollTick(106), 94);
    EXPECT_EQ(g.VertScrollBar()->Position(), 1);
    g.RollMove(250);
    EXPECT_EQ(g.RollTick(250), 1);
    QTest::mouseRelease(&g, Qt::MiddleButton, {}, QPoint(100, 250));
    EXPECT_FALSE(g.Rolling());
}

TEST(Progress, BarsAndBoxesMeasureSafely) {
    TGxProgressColumn c;
    auto measure = [&](double v, TRect cell) { return MeasureProgress(c, cell, v); };
    // Inner width 50 at 25%: round(12.5) = 12.
    TRect cell{0, 0, 58, 20};
    EXPECT_EQ(measure(25, cell).bar.width(), 12);
    // 150 of 100 stops at the inner right edge.
    EXPECT_EQ(measure(150, cell).bar.right, 54);
    // A maximum of 0 shows an empty bar instead of dividing by it.
    c.SetMax(0);
    ProgressLayout z = measure(40, cell);
    EXPECT_TRUE(z.drawn);
    EXPECT_EQ(z.percent, 0);
    EXPECT_EQ(z.bar.width(), 0);
    c.SetMax(100);
    // Boxes in a bar 12 high and 30 wide: 8 wide, every 10 pixels, no part box.
    c.SetProgressStyle(psBoxes);
    c.SetMargin(0);
    ProgressLayout b = measure(100, {0, 0, 34, 16});
    ASSERT_EQ(b.boxes.size(), 3u);
    EXPECT_EQ(b.boxes[0], (TRect{2, 2, 10, 14}));
    EXPECT_EQ(b.boxes[2], (TRect{22, 2, 30, 14}));
    // A bar one pixel high has no room for a box and draws none.
    c.SetProgressHeight(1);
    EXPECT_TRUE(measure(100, {0, 0, 34, 16}).boxes.empty());
    c.SetProgressHeight(0);
    // Empty cells hidden on request; bounds choose the colour.
    c.SetHideWhenEmpty(true);
    EXPECT_FALSE(measure(0, cell).drawn);
    c.SetHighValueBound(70);
    c.SetLowValueBound(20);
    c.SetProgressColor(clYellow);
    c.SetLowValueColor(clRed);
    c.SetHighValueColor(clGreen);
    EXPECT_EQ(measure(80, cell).barColor, clGreen);
    EXPECT_EQ(measure(50, cell).barColor, clYellow);
    EXPECT_EQ(measure(20, cell).barColor, clRed);
}

// A progress or tree column's setting changed at run time draws its cells
// (the body strip) or its whole strip again; a value it already holds, or a
// setting that is only stored, draws nothing.
TEST_F(GridTest, ColumnSettingsDrawTheirStripAgain) {
    TGxGrid& g = make(3);
    auto* bar = g.Columns().Add<TGxProgressColumn>("barra");
    bar->SetWidth(60);
    auto* tree = g.Columns().Add<TGxTreeColumn>("arvore");
    tree->SetWidth(60);
    PaintSpy spy;
    g.show();
    QCoreApplication::processEvents();
    g.installEventFilter(&spy);
    const int b = g.BorderWidth();
    auto strip = [&](TGxCustomColumn* c, bool bodyOnly) {
        TRect r = bodyOnly ? g.BodyRect() : g.ClientRect();
        return QRect(c->ColumnLeft + b, r.top + b, c->Width(), r.height());
    };
    enum Drawn { nothing, cells, column };
    struct Case {
        const char* name;
        std::function<void()> set;
        TGxCustomColumn* col;
        Drawn drawn;
    };
    const std::vector<Case> cases = {
        {"ProgressColor", [&] { bar->SetProgressColor(clRed); }, bar, cells},
        {"ProgressColor again", [&] { bar->SetProgressColor(clRed); }, bar, nothing},
        {"HighValueColor", [&] { bar->SetHighValueColor(clGreen); }, bar, column},
        {"HideWhenEmpty", [&] { bar->SetHideWhenEmpty(true); }, bar, cells},
        {"Max", [&] { bar->SetMax(50); }, bar, column},
        {"ProgressStyle", [&] { bar->SetProgressStyle(psGradient); }, bar, cells},
        {"BorderColor", [&] { bar->SetBorderColor(clBlack); }, bar, nothing},
        {"TextPosition", [&] { bar->SetTextPosition(tpInside); }, bar, nothing},
        {"ShowLines", [&] { tree->SetShowLines(true); }, tree, column},
        {"ShowButtons", [&] { tree->SetShowButtons(false); }, tree, column},
        {"ExpandLock", [&] { tree->SetExpandLock(true); }, tree, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QCoreApplication::processEvents();
        spy.painted = QRegion();
        c.set();
        QCoreApplication::processEvents();
        if (c.drawn == nothing)
            EXPECT_TRUE(spy.painted.isEmpty());
        else
            EXPECT_EQ(spy.painted.boundingRect(), strip(c.col, c.drawn == cells));
    }
}

// A footer's text mask lays the caption into the mask: the footer shows
// what a caption already so written shows.
TEST_F(GridTest, AFooterTextMaskLaysTheCaptionIntoIt) {
    auto footer = [&](const QString& caption, const QString& mask) {
        TGxGrid& g = make(2, goHeader | goFooter);
        TColumnFooter& f = g.ColumnByName("nome")->Footer();
        f.SetCaption(caption);
        f.SetFormatMask(mask);
        const TRect r = g.ColumnByName("nome")->GetPartRect(0);
        return g.Render().copy(QRect(r.left, r.top, r.width(), r.height()));
    };
    const QImage written = footer("12-34", "");
    EXPECT_EQ(footer("1234", "00-00;0;_"), written);
    EXPECT_NE(footer("1234", ""), written);
}

// Rows are laid down by their height and the bottom line: with 3D lines
// (a line above and below each row) a body of 171 pixels under rows of 16
// takes rows 0 to 10 into the paint. With HidePartialRows, slide painting
// stops at the first slide that does not fit: its cells are not drawn.
TEST_F(GridTest, RowsStepByTheirHeightAndTheBottomLine) {
    TGxGrid& g = make(20, goHeader | goGrid);
    g.SetAppearanceOptions(ao3DGridLines);
    g.resize(300, 18 + 171);
    g.Render();
    EXPECT_EQ(g.LastPaintedRow, 11);

    struct Partial : TGxGrid {
        bool HidePartialRows() override { return true; }
    } slides;
    slides.SetBorderStyle(bsNone);
    slides.resize(300, 200);
    slides.Columns().Add<TGxTextColumn>("nome");
    slides.AddRow(4);
    slides.SetGridStyle(gsSlides);
    std::set<int> drawn;
    slides.OnCellColoring = [&](int, int r, TColor&, TColor&, TCellState) { drawn.insert(r); };
    slides.Render();
    // Slides of 80 under a header of 18: 18..98, 98..178, then 178..258 does not fit.
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

TEST_F(GridTest, GridLinesAndColoursInTheRender) {
    TGxGrid& g = make(3, goHeader | goGrid | goSelectFullRow);
    g.SetGridLinesColor(rgb(10, 200, 30));
    g.SetAppearanceOptions(0);
    std::vector<std::string> coloured;
    g.OnCellColoring = [&](int c, int r, TColor& cell, TColor&, TCellState s) {
        if (s & csEmpty) coloured.push_back(std::to_string(c) + "," + std::to_string(r));
        if (c == 0 && r == 1) cell = rgb(200, 100, 0);
    };
    g.ColumnByName("forca")->SetSorted(true);
    g.SetSortedStyle(soDarker);
    QImage img = g.Render();
    TRect r0 = g.GetCellRect(0, 0), r1 = g.GetCellRect(0, 1);
    EXPECT_EQ(px(img, r0.left + 3, r0.bottom), rgb(10, 200, 30));    // bottom line
    EXPECT_EQ(px(img, r0.right - 1, r0.top + 3), rgb(10, 200, 30));  // right line
    EXPECT_EQ(px(img, r1.left + 1, r1.top + 1), rgb(200, 100, 0));   // coloured cell
    TRect f = g.GetCellRect(1, 0);
    EXPECT_EQ(px(img, f.left + 1, f.top + 1), ScaleColor(clWhite, 245, 256));  // darker sort
    // Phantom rows below the last row are coloured with their empty state.
    EXPECT_NE(std::find(coloured.begin(), coloured.end(), "0,3"), coloured.end());
    // lsActiveRows: no lines in the phantom rows.
    g.SetGridLinesStyle(lsActiveRows);
    img = g.Render();
    TRect p = g.GetCellRect(0, 5);
    EXPECT_EQ(px(img, p.left + 3, p.bottom), clWhite);
    EXPECT_EQ(px(img, r0.left + 3, r0.bottom), rgb(10, 200, 30));
    // lsFramed: the last row's bottom and the last column's right are black.
    g.SetGridLinesStyle(lsFramed);
    img = g.Render();
    TRect last = g.GetCellRect(1, 2);
    EXPECT_EQ(px(img, last.left + 3, last.bottom), clBlack);
    EXPECT_EQ(px(img, last.right - 1, last.top + 3), clBlack);
}

TEST_F(GridTest, SelectionColours) {
    TGxGrid& g = make(3);
    g.SetAppearanceOptions(aoAlphaBlendedSelection);
    g.SetSelectedRow(1);
    focus();
    ASSERT_TRUE(g.Focused());
    // A white cell under the highlight (51, 153, 255): a quarter of it.
    EXPECT_EQ(g.GetCellColor(0, 1), rgb(204, 230, 255));
    g.SetAppearanceOptions(0);
    g.SelectionColor = clGreen;  // used from the next paint on
    EXPECT_EQ(g.GetCellColor(0, 1), clGreen);
    EXPECT_EQ(g.GetCellTextColor(0, 1), clHighlightText);
    QImage img = g.Render();
    TRect r = g.GetCellRect(0, 1);
    EXPECT_EQ(px(img, r.left + 30, r.top + 2), clGreen);
    // With aoIndicateSelectedCell the selected cell itself is not highlighted.
    g.SetAppearanceOptions(aoIndicateSelectedCell);
    EXPECT_FALSE(g.IsCellSelected(0, 1));
    EXPECT_TRUE(g.IsCellSelected(1, 1));
    // Unfocused with aoHideSelection (a default): no highlight at all.
    g.SetAppearanceOptions(aoHideSelection);
    g.clearFocus();
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.IsCellSelected(1, 1));
}

// A text is drawn in the colour the formatting handler leaves, wherever it
// stands: on a white row, on the selection bar and on a row coloured from a
// table alike; nothing puts another colour in its place.
TEST_F(GridTest, TextsAreDrawnInTheColourTheFormattingHandlerLeaves) {
    TGxGrid& g = make(3);
    g.SetAppearanceOptions(0);
    g.SelectionColor = rgb(0, 0, 255);
    const TColor marinho = rgb(0, 0, 128);
    g.OnCellColoring = [](int, int r, TColor& cell, TColor&, TCellState s) {
        if (r == 2 && !(s & csSelected)) cell = rgb(10, 20, 90);
    };
    g.OnCellFormating = [&](int c, int, TColor& cor, uint8_t&, TCellState) {
        if (c == 0) cor = marinho;
    };
    g.SetSelectedRow(1);
    focus();
    const QImage img = g.Render();
    // Pixels of a colour near `c` in the first cell of a row.
    auto conta = [&](int row, TColor c) {
        const TRect r = g.GetCellRect(0, row);
        int n = 0;
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x) {
                const TColor p = px(img, x, y);
                if (std::abs(redOf(p) - redOf(c)) < 40 && std::abs(greenOf(p) - greenOf(c)) < 40 &&
                    std::abs(blueOf(p) - blueOf(c)) < 40)
                    ++n;
            }
        return n;
    };
    struct Case {
        int row;
        TColor fundo;
    } cases[] = {{0, clWhite}, {1, rgb(0, 0, 255)}, {2, rgb(10, 20, 90)}};
    for (const Case& c : cases) {
        EXPECT_GT(conta(c.row, c.fundo), 0) << c.row;               // the cell's own background
        EXPECT_EQ(conta(c.row, clWhite) > 0, c.row == 0) << c.row;  // no white text put in
    }
    EXPECT_GT(conta(0, marinho), 0);  // navy on white
    EXPECT_GT(conta(1, marinho), 0);  // and navy on the blue bar
}

TEST_F(GridTest, SortArrowAndHeaderSeparatorsSitWhereTheRulesSay) {
    themes::setActive(false);  // the classic header
    TGxGrid& g = make(2);
    g.SetGridFont(CanvasFont{makeFont("Tahoma", 8), clWindowText});
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->SetWidth(100);
    nome->SetSorted(true);  // ascending
    QImage img = g.Render();
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas pc(&probe);
    pc.font = g.GridFont();
    const int w = pc.textWidth("Nome") + 2;
    const int x = 2 + w + 19, y = 18 / 2 - 4;
    // The etched ascending arrow: its shadow base runs from (x, y+6) to (x+6, y+6).
    EXPECT_EQ(px(img, x, y + 6), colorToRGB(clBtnShadow));
    EXPECT_EQ(px(img, x + 6, y + 6), colorToRGB(clBtnShadow));
    EXPECT_EQ(px(img, x + 6, y + 5), colorToRGB(clBtnHighlight));
    // Inner header separators stop two pixels short of the top and bottom.
    TRect h = nome->GetPartRect(1);
    EXPECT_EQ(px(img, h.right - 1, h.top + 1), colorToRGB(clBtnFace));
    EXPECT_EQ(px(img, h.right - 1, h.top + 3), colorToRGB(clBtnShadow));
    // Narrow headers leave the arrow out unless asked: here the arrow's room
    // beside the text is cut off.
    nome->SetWidth(w + 12);
    img = g.Render();
    EXPECT_NE(px(img, x, y + 6), colorToRGB(clBtnShadow));
}

TEST_F(GridTest, TreeButtonsAndIndent) {
    themes::setActive(false);  // the drawn button
    TGxGrid& g = make(0);
    auto* tree = g.Columns().Add<TGxTreeColumn>("arvore");
    tree->SetPosition(0);
    tree->SetWidth(120);
    g.AddRow(1);
    g.AddChildRow(0, true);
    g.AddChildRow(1, true);
    g.AddChildRow(2, true);  // row 2 at level 2 with a child
    g.SetCellTextByVariant("arvore", 2, "x");
    QImage img = g.Render();
    TRect cell = g.GetCellRect(tree->GetIndex(), 2);
    // Level 2: the button at x 40..48 from the cell's edge, 9 x 9.
    int bx = cell.left + 2 * 19 + 2, by = cell.top + cell.height() / 2 - 5;
    EXPECT_EQ(px(img, bx, by), colorToRGB(clGrayText));
    EXPECT_EQ(px(img, bx + 8, by + 8), colorToRGB(clGrayText));
    EXPECT_EQ(px(img, bx + 2, by + 4), clBlack);  // the minus stroke of an expanded row
    EXPECT_EQ(px(img, bx + 4, by + 2), clWhite);  // no plus stroke
    // Its text starts past the indent and the button.
    TColumnDisplay& d = tree->Display();
    d.Level = 2;
    d.Rect = {0, 0, 120, 16};
    EXPECT_EQ(d.GetContentRect().left, 2 * 19 + 16 + 2);
}

TEST_F(GridTest, FixedColumnsStayWhileTheOthersScroll) {
    TGxGrid& g = make(3);
    g.resize(120, 100);
    g.SetFixedCols(1);
    g.UpdateHorzScrollBar();
    ASSERT_TRUE(g.HorzScrollBar()->Visible());
    g.HorzScrollBar()->SetPosition(30);
    TGxCustomColumn* nome = g.ColumnByName("nome");
    TGxCustomColumn* forca = g.ColumnByName("forca");
    EXPECT_EQ(nome->DisplayLeft(), 0);
    EXPECT_EQ(forca->DisplayLeft(), 80 - 30);
    EXPECT_EQ(g.GetCellRect(1, 0).left, 50);
    g.ScrollToColumn(forca);
    EXPECT_EQ(forca->DisplayLeft(), 80);
}

TEST_F(GridTest, TabStaysInTheGridOnlyWhenItIsWanted) {
    TGxGrid& g = make(3);
    focus();
    g.SetSelectedRow(0);
    g.WantTabs = true;
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(g.SelectedColumn, 1);
}

TEST_F(GridTest, SlidesShowOneRowPerSlide) {
    TGxGrid& g = make(5);
    g.SetGridStyle(gsSlides);
    g.SetSlideSize(40);
    EXPECT_FALSE(g.HorzScrollBar()->Visible());
    std::vector<int> slides;
    g.OnSlideColoring = [&](int row, TColor& color, TColor&, unsigned) {
        slides.push_back(row);
        if (row == 1) color = clYellow;
    };
    g.SetSelectedRow(1);
    QImage img = g.Render();
    // Header 18, then slides of 40 pixels: rows 0 to 3 start inside 200.
    EXPECT_EQ(slides, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(g.GetSlideTop(1), 18 + 40);
    TRect cell = g.GetCellRect(0, 1);
    EXPECT_EQ(cell.left, 8);
    EXPECT_EQ(cell.top, 18 + 40 + 8);
    EXPECT_EQ(px(img, 250, 18 + 40 + 30), clYellow);
    // A click on a slide selects its row.
    g.show();
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(cell.left + 4, cell.top + 4 + 80));
    EXPECT_EQ(g.SelectedRow, 3);
}

TEST(SharedCommon, TheGridsHelpersAreTheCanvasOnes) {
    EXPECT_EQ(TGraphicsProvider::BlendColors(clBlack, clWhite, 10), rgb(244, 244, 244));
    EXPECT_EQ(TMaskProvider::BlendColors(clWhite, clBlack, 50), rgb(49, 49, 49));
    EXPECT_EQ(TCalcProvider::AlignBox(16, 16, 2, 2, {0, 0, 25, 30}, 2), (TPoint{4, 7}));
    EXPECT_DOUBLE_EQ(TCalcProvider::Percent(200, 50), 25);
}

// With visual styles in use the default header draws the desktop's header
// items: normal, hot under the pointer, pressed while the button is down; the
// strip right of the last column is the header's rest. The area under the
// caption's text is left out of the comparison.
TEST_F(GridTest, ThemedHeaderItemsInTheirThreeStatesAndTheRest) {
    TGxGrid& g = make(3);
    g.ColumnByName("nome")->SetWidth(90);
    g.ColumnByName("forca")->SetWidth(60);
    g.show();
    const TRect h1 = g.ColumnByName("nome")->GetPartRect(1);
    const TRect h2 = g.ColumnByName("forca")->GetPartRect(1);
    const QRect first = qrect(h1), second = qrect(h2);
    const QRect rest(second.right() + 1, 0, g.ClientWidth() - second.right() - 1, second.height());
    auto check = [&](const char* what, QStyle::State s1) {
        const QImage img = g.Render();
        EXPECT_TRUE(sameColumns(img, first, header(first, s1), 50, first.width())) << what;
        EXPECT_TRUE(
            sameColumns(img, second, header(second, QStyle::State_Raised), 30, second.width()))
            << what;
        EXPECT_TRUE(sameColumns(img, rest, header(rest, {}, true), 0, rest.width())) << what;
    };
    check("normal", QStyle::State_Raised);
    testkit::moveTo(&g, QPoint(first.center().x(), first.center().y()));
    ASSERT_EQ(g.HotColumn, g.ColumnByName("nome"));
    check("hot", QStyle::State_Raised | QStyle::State_MouseOver);
    testkit::press(&g, QPoint(first.center().x(), first.center().y()));
    check("pressed", QStyle::State_Sunken);
    testkit::release(&g, QPoint(first.center().x(), first.center().y()));
    // Styles off (or the grid's own switch off): the classic raised header in
    // the column's colour.
    for (int off = 0; off < 2; ++off) {
        themes::setActive(off == 1);
        g.SetEnableVisualStyles(off == 0);
        const QImage img = g.Render();
        EXPECT_EQ(px(img, h1.left, h1.top), colorToRGB(clBtnHighlight)) << off;
        EXPECT_EQ(px(img, h1.right - 1, h1.bottom - 1), colorToRGB(clBtnShadow)) << off;
        EXPECT_EQ(px(img, rest.left() + 5, 5), colorToRGB(g.Color())) << off;
    }
}

// The tree's expand button is the desktop's branch glyph, closed or opened;
// the grid's border is the desktop's list-view frame.
TEST_F(GridTest, ThemedTreeGlyphAndListFrame) {
    TGxGrid& g = make(0);
    auto* tree = g.Columns().Add<TGxTreeColumn>("arvore");
    tree->SetPosition(0);
    tree->SetWidth(120);
    g.AddRow(1);
    g.AddChildRow(0, true);
    g.AddRow(1);
    g.AddChildRow(2, true);
    g.SetRowExpanded(2, false);
    g.SetBorderStyle(bsSingle);
    for (int row : {0, 2}) {
        const QImage img = g.Render();
        const int b = g.BorderWidth();
        auto& d = static_cast<TTreeColumnDisplay&>(tree->Display());
        TRect cell = g.GetCellRect(tree->GetIndex(), row);
        d.Level = 0;
        d.Rect = cell;
        const QRect button = qrect(d.ButtonRect()).translated(b, b);
        const bool open = row == 0;
        const QImage glyph = styled(button, [&](QStyle* st, QPainter& p, const QRect& box) {
            // The glyph over the cell's own background.
            p.fillRect(box, toQColor(clWindow));
            QStyleOption o;
            o.rect = box;
            o.palette = QApplication::palette();
            o.state = QStyle::State_Enabled | QStyle::State_Children;
            if (open) o.state |= QStyle::State_Open;
            st->drawPrimitive(QStyle::PE_IndicatorBranch, &o, &p);
        });
        EXPECT_TRUE(sameColumns(img, button, glyph, 0, button.width())) << row;
    }
    // The frame: the style's list frame around the client part.
    const QImage img = g.Render();
    const QImage frame =
        styled(QRect(0, 0, g.width(), g.height()), [&](QStyle* st, QPainter& p, const QRect& box) {
            QStyleOptionFrame o;
            o.rect = box;
            o.palette = QApplication::palette();
            o.state = QStyle::State_Enabled | QStyle::State_Sunken;
            o.lineWidth = st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o);
            o.frameShape = QFrame::StyledPanel;
            st->drawPrimitive(QStyle::PE_Frame, &o, &p);
        });
    for (int x = 0; x < g.width(); ++x) {
        ASSERT_EQ(img.pixel(x, 0), frame.pixel(x, 0)) << x;
        ASSERT_EQ(img.pixel(x, g.height() - 1), frame.pixel(x, g.height() - 1)) << x;
    }
}

// The grid is opaque: its parent paints nothing under it, so every pixel of
// its rectangle is its own, border included, whatever its look. Rendered
// onto a page it does not clear (as a form is pictured), no pixel of the
// page may show through. The themed frame is one line of the border's two;
// the other line is the grid's colour.
TEST_F(GridTest, EveryLookPaintsTheWholeRectangle) {
    struct Case {
        const char* look;
        bool themes, visualStyles;
        THeaderStyle header;
        TGridStyle style;
        int rows;
    } cases[] = {
        {"themed frame", true, true, hsAuto, gsReport, 3},
        {"themed, both bars", true, true, hsAuto, gsReport, 40},
        {"themes off", false, true, hsAuto, gsReport, 3},
        {"grid's styles off", true, false, hsAuto, gsReport, 3},
        {"office 2007", true, true, hsOffice2007, gsReport, 3},
        {"slides", true, true, hsAuto, gsSlides, 3},
    };
    const QRgb page = qRgb(255, 0, 255);
    for (const Case& c : cases) {
        themes::setActive(c.themes);
        TGxGrid& g = make(c.rows, goHeader | goGrid | goSelectFullRow);
        g.SetBorderStyle(bsSingle);
        g.SetEnableVisualStyles(c.visualStyles);
        g.SetHeaderStyle(c.header);
        g.SetGridStyle(c.style);
        if (c.rows > 20) g.ColumnByName("nome")->SetWidth(400);
        g.show();
        QCoreApplication::processEvents();
        if (c.rows > 20) {
            ASSERT_TRUE(g.BarShown(skVertical) && g.BarShown(skHorizontal)) << c.look;
        }
        QImage img(g.size(), QImage::Format_RGB32);
        img.fill(page);
        g.render(&img);
        int shown = 0;
        QPoint first;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == page && shown++ == 0) first = {x, y};
        EXPECT_EQ(shown, 0) << c.look << ": first at (" << first.x() << ", " << first.y() << ")";
        if (c.themes && c.visualStyles && c.header == hsAuto) {
            EXPECT_EQ(px(img, 1, g.height() / 2), colorToRGB(g.Color())) << c.look;
        }
    }
}

// A desktop that fails while asked about its styles: the error "Error in
// Themes" reaches the caller; a grid painting then shows it in the game's
// message box and draws its classic header.
TEST_F(GridTest, ErrorInThemesFallsBackToTheClassicLook) {
    EXPECT_TRUE(ThemesAvailable());
    themes::setProbeForTest([] { throw std::runtime_error("desktop gone"); });
    try {
        ThemesAvailable();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Error in Themes");
    }
    TGxGrid& g = make(2);
    const QImage img = g.Render();
    const TRect h = g.ColumnByName("nome")->GetPartRect(1);
    EXPECT_EQ(px(img, h.left, h.top), colorToRGB(clBtnHighlight));
    QCoreApplication::processEvents();
    ASSERT_FALSE(testkit::messageBoxes().empty());
    EXPECT_EQ(testkit::messageBoxes().front().text, "Error in Themes");
}

// Without visual styles the expand button is a frame and its strokes over
// the cell's own background: nothing fills it.
TEST_F(GridTest, ClassicTreeButtonIsNotFilled) {
    themes::setActive(false);
    TGxGrid& g = make(0);
    auto* tree = g.Columns().Add<TGxTreeColumn>("arvore");
    tree->SetPosition(0);
    tree->SetWidth(120);
    g.AddRow(1);
    g.AddChildRow(0, true);
    g.SetRowExpanded(0, false);
    g.OnCellColoring = [](int, int, TColor& cell, TColor&, TCellState) { cell = rgb(90, 10, 10); };
    const QImage img = g.Render();
    auto& d = static_cast<TTreeColumnDisplay&>(tree->Display());
    d.Level = 0;
    d.Rect = g.GetCellRect(tree->GetIndex(), 0);
    const TRect b = d.ButtonRect();
    EXPECT_EQ(px(img, b.left, b.top), colorToRGB(clGrayText));   // the frame
    EXPECT_EQ(px(img, b.left + 3, b.top + 4), clBlack);          // the stroke
    EXPECT_EQ(px(img, b.left + 4, b.top + 3), clBlack);          // collapsed: across
    EXPECT_EQ(px(img, b.left + 2, b.top + 2), rgb(90, 10, 10));  // the cell shows
    EXPECT_EQ(px(img, b.right - 2, b.bottom - 2), rgb(90, 10, 10));
    themes::setActive(true);
}
