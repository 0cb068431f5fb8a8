// The test kit's hand on a grid, for the tests and the tour: a click or a
// double-click on a row or a cell, and a click on a column's header, sent
// through the window at the cell's place (platform/testkit/testkit.h). A row
// out of view is scrolled to first, as a person scrolls to it.
#pragma once
#include <QPoint>
#include <QString>

namespace vz {
class TGxCustomGridControl;
class TGxGrid;
}  // namespace vz

namespace vz::testkit {

// Where a cell's middle is, in the grid's coordinates (the row and column
// scrolled into view first).
QPoint cellPoint(TGxCustomGridControl* g, int col, int row);
void clickCell(TGxCustomGridControl* g, int col, int row);
// A click on a row: on its widest visible column.
void clickRow(TGxCustomGridControl* g, int row);
void doubleClickRow(TGxCustomGridControl* g, int row);
// A click on the header of the column named so.
void clickHeader(TGxCustomGridControl* g, const QString& column);
// A click on the open/close button of a tree row (the grid's tree column).
void clickTreeButton(TGxGrid* g, int row);
// Opens every closed tree row above a row, from the top down, each by a click
// on its button, so that the row comes into view.
void openTreeTo(TGxGrid* g, int row);

}  // namespace vz::testkit
