#include "controls/grid/testkit/grid_testing.h"

#include <algorithm>
#include <vector>

#include "controls/grid/column_classes.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_control.h"
#include "platform/testkit/testkit.h"

namespace vz::testkit {

namespace {

// The widest column in view: a click there lands on the row itself, not on
// a tick box or a picture that does something of its own.
int widestColumn(TGxCustomGridControl* g) {
    int best = -1, width = 0;
    for (int c = 0; c < g->Columns().ColumnCount(); ++c) {
        TGxCustomColumn* col = g->Columns().ColumnAt(c);
        if (!col->Visible() || col->Width() <= width) continue;
        best = c;
        width = col->Width();
    }
    return best;
}

}  // namespace

QPoint cellPoint(TGxCustomGridControl* g, int col, int row) {
    if (!g->IsCellValid(col, row))
        throw StepError(describe(g) + QString(": no cell %1,%2").arg(col).arg(row));
    g->ScrollToRow(row);
    g->ScrollToColumn(g->Columns().ColumnAt(col));
    TRect r = g->GetCellRect(col, row);
    const TRect body = g->BodyRect();
    // Only the part in view can be clicked.
    r.left = std::max(r.left, body.left);
    r.right = std::min(r.right, body.right);
    r.top = std::max(r.top, body.top);
    r.bottom = std::min(r.bottom, body.bottom);
    if (r.right <= r.left || r.bottom <= r.top)
        throw StepError(describe(g) + QString(": cell %1,%2 is out of view").arg(col).arg(row));
    return g->ClientToControl(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

void clickCell(TGxCustomGridControl* g, int col, int row) { click(g, cellPoint(g, col, row)); }

void clickRow(TGxCustomGridControl* g, int row) { clickCell(g, widestColumn(g), row); }

void doubleClickRow(TGxCustomGridControl* g, int row) {
    doubleClick(g, cellPoint(g, widestColumn(g), row));
}

void clickHeader(TGxCustomGridControl* g, const QString& column) {
    TGxCustomColumn* c = g->Columns().FindColumnByName(column);
    if (!c) throw StepError(describe(g) + ": no column " + column);
    g->ScrollToColumn(c);
    const TRect h = c->GetPartRect(1);
    click(g, g->ClientToControl(QPoint((h.left + h.right) / 2, (h.top + h.bottom) / 2)));
}

void clickTreeButton(TGxGrid* g, int row) {
    int col = -1;
    for (int c = 0; c < g->Columns().ColumnCount() && col < 0; ++c)
        if (dynamic_cast<TGxTreeColumn*>(g->Columns().ColumnAt(c))) col = c;
    if (col < 0) throw StepError(describe(g) + ": no tree column");
    cellPoint(g, col, row);  // scrolls the row into view, or fails the step
    const TRect r = g->GetCellRect(col, row);
    // The button's middle: past the row's indent and the column's padding.
    const int x = r.left + g->GetRowLevel(row) * TGxTreeColumn::kIndent +
                  g->Columns().ColumnAt(col)->Padding() + 2 + 4;
    click(g, g->ClientToControl(QPoint(x, (r.top + r.bottom) / 2)));
}

void openTreeTo(TGxGrid* g, int row) {
    std::vector<int> above;
    for (int p = g->GetRowParent(row); p >= 0; p = g->GetRowParent(p)) above.push_back(p);
    for (auto p = above.rbegin(); p != above.rend(); ++p)
        if (!g->GetRowExpanded(*p)) clickTreeButton(g, *p);
}

}  // namespace vz::testkit
