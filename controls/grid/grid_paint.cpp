// The grid engine's painting: rows and cells with their colours, selection,
// sorted column, grid lines and clipping; the phantom rows below the last
// row; the focus rectangle; the indicator; the header, input-line and footer
// strips; slides; the caption of an empty grid; the border.
#include <QPainter>
#include <QRegion>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "controls/grid/grid_control.h"
#include "platform/handler.h"

namespace vz {

namespace {
// A sorted column darkened: each channel x 245 div 256.
constexpr int kDarkerNum = 245, kDarkerDen = 256;
// The caption of an empty grid sits this far below the body's top.
constexpr int kCaptionTop = 4;
}  // namespace

// Edges are half-open: a rectangle that only touches the clip counts as outside. With a clip
// starting at 150, a cell spanning 100 to 150 is skipped and one spanning 100 to 151 is drawn. The
// clip is the one Paint stored, so the answer means something only during that paint.
bool TGxCustomGridControl::clipBoxMeets(const TRect& r) const {
    return !(r.right <= clipBox_.left || r.left >= clipBox_.right || r.bottom <= clipBox_.top ||
             r.top >= clipBox_.bottom);
}

void TGxCustomGridControl::Paint(Canvas& c, const TRect& clip) {
    // Stored before any drawing, because DrawCell, DrawEmptyCell and DrawIndicatorCell test their
    // rectangles against it through clipBoxMeets.
    clipBox_ = clip;
    const int cw = ClientWidth(), ch = ClientHeight();
    const TRect body = BodyRect();
    if (GridStyle() == gsReport) {
        // In the report the horizontal scroll area starts right of the fixed columns and takes the
        // full client height, strips included. The vertical one takes the full width but only the
        // height of the body.
        HorzScrollRect = {body.left + Columns().FixedWidth(), 0, cw, ch};
        VertScrollRect = {0, body.top, cw, body.bottom};
        DrawReport(c);
        // Right edge of the last column in client coordinates. An indicator of 12 and columns of
        // 300 scrolled by 50 give 262, so a client width of 400 leaves 262 to 400 to be filled
        // here.
        const int colsRight = IndicatorWidth() + Columns().VisibleWidth() - HorzPos();
        if (colsRight < cw) {
            // With visual styles the header strip right of the columns is the
            // header's own rest; the area below it takes the grid's colour.
            int top = 0;
            if ((Options() & goHeader) && HeaderStyle() == hsAuto && ThemesInUse()) {
                TStyleDisplay& s = CurrentDisplay();
                s.canvas = &c;
                s.Themed = EnableVisualStyles();
                s.DrawHeaderRest({colsRight, 0, cw, HeaderSize()});
                top = HeaderSize();
            }
            // The fill starts below the header rest when that was drawn and at 0 otherwise, so it
            // never wipes out the themed strip.
            FillRect(c, {colsRight, top, cw, ch}, Color());
        }
    } else {
        HorzScrollRect = {0, 0, cw, ch};
        VertScrollRect = {0, body.top, cw, ch};
        DrawSlidesView(c);
    }
    // This counts visible rows, so a grid whose rows are all hidden shows its caption too. It
    // comes after the view is drawn, since the phantom rows would otherwise cover the text.
    if (GetVisibleRowCount() == 0 && !Caption().isEmpty()) {
        c.font = GridFont();
        if (!isEnabled()) c.font.color = clGrayText;
        int h = c.textHeight(Caption());
        const int H = HorzPos();
        // Both edges move by the horizontal scroll position, so the centred caption travels
        // sideways with the columns while its width stays the same.
        TRect r{body.left - H, body.top + kCaptionTop, cw - H, body.top + kCaptionTop + h};
        QRect q = qrect(r);
        c.drawText(Caption(), q, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    callHandlerLater(OnPostDraw);
}

// Works in the coordinates of the whole widget, not of the client part. The Office 2007 header
// style and a successfully drawn theme each end the method early; what remains gets the inherited
// border.
void TGxCustomGridControl::PaintBorder(Canvas& c) {
    if (BorderWidth() == 0) return;
    if (HeaderStyle() == hsOffice2007) {
        FrameRect(c, {0, 0, width(), height()}, Office2007BorderColor());
        FrameRect(c, {1, 1, width() - 1, height() - 1}, Color());
        return;
    }
    // With visual styles the frame is the list view's, drawn around the
    // client part. The style's frame may be thinner than the border (one
    // line of two): the border is the grid's colour under it, for the grid
    // is opaque and nothing else paints there.
    if (EnableVisualStyles() && ThemesInUse()) {
        const int b = BorderWidth();
        c.painter().save();
        QRegion frame(0, 0, width(), height());
        // The client part is cut out of the clip so that neither the fill nor the theme's own
        // background reaches it. With a border of 2, a widget of 200 by 100 has a hole of 196 by
        // 96 at (2, 2).
        frame -= QRegion(b, b, width() - 2 * b, height() - 2 * b);
        c.painter().setClipRegion(frame);
        FillRect(c, {0, 0, width(), height()}, Color());
        const bool drawn = DrawThemedPart(c, {0, 0, width(), height()}, "listview", 1, 0);
        // The painter is restored before the result is looked at, so the inherited border does not
        // run under the frame clip when the theme could not draw.
        c.painter().restore();
        if (drawn) return;
    }
    TGxScrollControl::PaintBorder(c);
}

// Rows come first, because cellClip limits a cell only at the body's bottom. Where a top grid line
// reaches above the body, the strips drawn afterwards lie over it.
void TGxCustomGridControl::DrawReport(Canvas& c) {
    DrawRows(c);
    DrawColumnParts(c);
}

// Stacks rows from TopRow downwards, with y as the running top edge, until the body is full.
// LastPaintedRow rises once for each row passed and so ends one beyond the last row handled;
// RefreshRow uses it as its lower limit.
void TGxCustomGridControl::DrawRows(Canvas& c) {
    const TRect body = BodyRect();
    const int n = GetRowCount();
    const int H = HorzPos();
    const int fixedRight = IndicatorWidth() + Columns().FixedWidth();
    const int cw = ClientWidth();
    const auto& lw = GridLineWidths();
    int y = body.top;
    LastPaintedRow = TopRow;
    // Which columns are drawn: visible, not hidden behind the fixed ones, not
    // outside the client area.
    auto forColumns = [&](auto&& fn) {
        for (int p = 0; p < Columns().ColumnCount(); ++p) {
            TGxCustomColumn* col = Columns().ColumnAtPosition(p);
            if (!col->Visible()) continue;
            // Columns positioned before FixedCols() keep their place; the others are shifted left
            // by the scroll position. DrawColumnParts uses the same rule, and the two must agree
            // for headers to stand over their cells.
            bool scrolling = col->Position() >= FixedCols();
            int left = col->ColumnLeft - (scrolling ? H : 0);
            // Only a scrolling column that ends before the fixed edge is dropped. One that is
            // partly behind it is still drawn, and cellClip cuts off the hidden part.
            if (scrolling && left + col->Width() < fixedRight) continue;
            if (left >= cw || left + col->Width() <= 0) continue;
            fn(col->GetIndex());
        }
    };
    // The row count does not end this loop, only the height does. RowSize() plus the bottom line
    // width must therefore be above zero, or the phantom rows would never fill the body.
    for (int row = TopRow; y < body.bottom; ++row) {
        if (row < n) {
            if (!GetRowVisible(row)) {
                // A hidden row takes no height but is still counted, which keeps LastPaintedRow a
                // row index and not a number of painted rows.
                ++LastPaintedRow;
                continue;
            }
            const int h = GetRowHeight(row);
            // A row that does not fit is drawn as empty cells and not skipped, so its space is
            // still painted. With the body ending at 200, a row of height 20 starting at 190 would
            // reach 210 and is cut.
            const bool cut = HidePartialRows() && y + h + lw.gap > body.bottom;
            forColumns([&](int col) {
                if (cut)
                    DrawEmptyCell(c, col, row);
                else
                    DrawCell(c, col, row);
            });
            // While the input line has the focus no row is marked in the indicator. Otherwise the
            // selected row counts as selected even when its own flag is not set.
            if (Options() & goIndicator)
                DrawIndicatorCell(c, row, row == SelectedRow && !InputFocused,
                                  !InputFocused && (GetRowSelected(row) || row == SelectedRow));
            y += h + lw.bottom;
        } else {
            // Phantom rows fill the body below the last row.
            forColumns([&](int col) { DrawEmptyCell(c, col, row); });
            if (Options() & goIndicator) DrawIndicatorCell(c, row, false, false);
            y += RowSize() + lw.bottom;
        }
        ++LastPaintedRow;
    }
    // A full-row focus rectangle spans several cells, so it has to wait until all of them are
    // painted. In cell mode DrawCell draws it together with the cell.
    if (Options() & goSelectFullRow) PaintFocusRect(c);
}

// Takes the rectangle by value and returns the area a cell may paint in. A scrolling cell is held
// right of the fixed columns, then the area grows by the line widths, because some grid lines lie
// outside the cell's rectangle. The bottom is limited last, so that a partly visible row stays out
// of whatever is below the body.
TRect TGxCustomGridControl::cellClip(int col, int row, TRect r) {
    TGxCustomColumn* column = Columns().ColumnAt(col);
    const auto& lw = GridLineWidths();
    const int scrollLeft = IndicatorWidth() + Columns().FixedWidth();
    if (column->Position() >= FixedCols() && r.left < scrollLeft) r.left = scrollLeft;
    r = {r.left - lw.left, r.top - lw.top, r.right + lw.right, r.bottom + lw.bottom};
    r.bottom = std::min(r.bottom, BodyRect().bottom);
    return r;
}

TCellState TGxCustomGridControl::CellPaintState(int col, int row) {
    TCellState state = 0;
    if (IsCellSelected(col, row)) {
        state |= csSelected;
        if (AppearanceOptions() & aoBoldTextSelection) state |= csBoldTextSelection;
    }
    // csFocused follows the focus of the grid, not of the cell: while the grid has the focus,
    // unselected cells carry it as well, unless aoHideFocus is set.
    if (Focused() && !(AppearanceOptions() & aoHideFocus)) state |= csFocused;
    return state;
}

// Settles the colours first, then draws lines, background, contents, hint mark, custom drawing and
// focus rectangle, each over the one before. The clip is narrowed to the cell on the way and set
// back to the client area at the end, which the code drawing next relies on.
void TGxCustomGridControl::DrawCell(Canvas& c, int col, int row) {
    TGxCustomColumn* column = Columns().ColumnAt(col);
    if (!column->Visible()) return;
    TCellState state = 0;
    TColor gridColor = GridLinesColor();
    bool defaultDrawing = true;
    TRect r = GetCellRect(col, row);
    if (!clipBoxMeets(r)) return;
    c.font = column->Font();
    TColor cellColor = GetCellColor(col, row);
    TColumnDisplay& d = column->Display();
    state = CellPaintState(col, row);
    d.Selected = state & csSelected;
    // The handler works on copies, which are taken over only when the call returns true.
    if (TColor cc = cellColor, gc = gridColor;
        callHandlerLater(OnCellColoring, col, row, cc, gc, state)) {
        cellColor = cc;
        gridColor = gc;
    }
    // This comes after the handler, so the shade also applies to a colour the handler chose, and
    // clWhite replaces it. A selected cell keeps its selection colour. Darkening turns a channel
    // of 255 into 244, since 255 x 245 div 256 is 244.
    if (column->Sorted() && !(state & csSelected)) {
        if (SortedStyle() == soDarker)
            cellColor = ScaleColor(cellColor, kDarkerNum, kDarkerDen);
        else if (SortedStyle() == soWhite)
            cellColor = clWhite;
    }
    TRect clip = cellClip(col, row, r);
    c.clipRect(qrect(clip));
    if ((Options() & goGrid) && GridStyle() == gsReport) DrawGridLines(c, col, row, gridColor, r);
    const auto& lw = GridLineWidths();
    // The vertical lines lie inside the cell, so the rectangle is narrowed to keep the fill off
    // them. The horizontal ones lie just above and below it and need no such step.
    r.left += lw.left;
    r.right -= lw.right;
    // This sets only the default. The background handler below receives it and can switch the fill
    // back on.
    if ((AppearanceOptions() & aoDontFillCells) || column->DrawingOptions() == doCustomOnly)
        defaultDrawing = false;
    if (bool byDefault = defaultDrawing;
        callHandlerLater(OnDrawCellBackground, col, row, r, state, byDefault))
        defaultDrawing = byDefault;
    d.canvas = &c;
    d.Grid = this;
    d.RightToLeft = layoutDirection() == Qt::RightToLeft;
    d.Rect = r;
    d.HighlightedTextColor = HighlightedTextColor();
    d.CellColor = colorToRGB(cellColor);
    // One display object serves all rows of a column, so both values are cleared before
    // GetTreeInfo; otherwise those of the previously drawn row could remain.
    d.ChildCount = 0;
    d.Level = 0;
    GetTreeInfo(col, row, d);
    if ((EditState & kEditingCell) && col == EditCol && row == EditRow) {
        // The editor's place is left out, so the grid never paints over it.
        TRect e = r;
        int indent = 0;
        column->AdjustEditIndent(GetRowLevel(row), indent);
        // The rectangle is inset to leave a small margin around the editor. A cell from 100 to 200
        // with an indent of 16 leaves out 117 to 198.
        e = {e.left + indent + 1, e.top + 1, e.right - 2, e.bottom - 1};
        // setClipRegion replaces the clip in force, so the new region has to start from the cell's
        // own clip before the editor's place is taken out.
        QRegion region(qrect(clip));
        region -= QRegion(qrect(e));
        c.painter().setClipRegion(region);
    }
    if (defaultDrawing) FillRect(c, r, cellColor);
    d.FocusedCell = col == SelectedColumn && row == SelectedRow;
    // Padding narrows the contents only at the sides. It is applied after the fill, so the
    // background still covers the padding.
    d.Rect = {r.left + column->Padding(), r.top, r.right - column->Padding(), r.bottom};
    if ((column->DrawingOptions() == doNormal || column->DrawingOptions() == doCustom) &&
        !IsCellEmpty(col, row) && PrepareCellPaint(col, row, state))
        d.Paint();
    if (AppearanceOptions() & aoHintMarks) {
        QString hint;
        GetCellHint(col, row, hint);
        if (!hint.isEmpty()) d.DrawHintTriangle();
    }
    // The custom handler comes after the built-in contents and so draws over them. In doCustomOnly
    // mode there are no built-in contents, and the fill is off by default.
    if (column->DrawingOptions() != doNormal)
        callHandlerLater(OnCustomDrawCell, col, row, r, state);
    if (!(Options() & goSelectFullRow) && col == SelectedColumn && row == SelectedRow)
        PaintFocusRect(c);
    // The canvas belongs to this paint call only, while the display object lives on with the
    // column. PrepareCellPaint checks for null and then does nothing.
    d.canvas = nullptr;
    c.clipRect(qrect(ClientRect()));
}

// The bottom line lies at r.bottom and the top one at r.top - 1, both outside the cell, whereas
// the left and right lines lie inside it. DrawCell and DrawEmptyCell narrow their rectangles to
// match, so a line moved here must be moved there too.
void TGxCustomGridControl::DrawGridLines(Canvas& c, int col, int row, TColor gridColor,
                                         const TRect& r) {
    const auto& lw = GridLineWidths();
    const bool framed = GridLinesStyle() == lsFramed;
    if (lw.bottom > 0) {
        TColor bc = framed && row == GetRowCount() - 1 ? clBlack : gridColor;
        DrawLine(c, r.left, r.bottom, r.right + 1, r.bottom, bc);
    }
    if (lw.top > 0) DrawLine(c, r.left, r.top - 1, r.right + 1, r.top - 1, clBtnHighlight);
    if (lw.left > 0) DrawLine(c, r.left, r.top - 1, r.left, r.bottom + 1, clBtnHighlight);
    if (lw.right > 0) {
        TGxCustomColumn* column = Columns().ColumnAt(col);
        // The black frame edge at the right is limited to real rows, so in framed style it ends
        // with the last row and does not run down through the phantom ones.
        TColor rc = framed && column->HeaderPlace() == 3 && IsRowValid(row) ? clBlack : gridColor;
        DrawLine(c, r.right - 1, r.top - 1, r.right - 1, r.bottom + 1, rc);
    }
}

// Paints lines and background without any contents, for phantom rows and for real rows that
// HidePartialRows cuts off. The row may therefore lie past the row count, and nothing here reads
// its data.
void TGxCustomGridControl::DrawEmptyCell(Canvas& c, int col, int row) {
    TGxCustomColumn* column = Columns().ColumnAt(col);
    TRect r = GetCellRect(col, row);
    if (!clipBoxMeets(r)) return;
    TColor cellColor = Color();
    if ((AppearanceOptions() & aoIndicateSortedColumn) && column->Sorted())
        cellColor = ScaleColor(cellColor, kDarkerNum, kDarkerDen);
    // In the two active-rows styles the lines take the cell's colour and so vanish. The colour is
    // chosen before the handler runs, so a handler that recolours the cell must set the line
    // colour as well to keep them invisible.
    TColor gridColor = GridLinesStyle() == lsActiveRows || GridLinesStyle() == lsActiveHorzOnly
                           ? cellColor
                           : GridLinesColor();
    // Handlers receive csEmpty and no other flag, which lets them tell these cells from those
    // DrawCell paints.
    TCellState state = csEmpty;
    c.clipRect(qrect(cellClip(col, row, r)));
    if (TColor cc = cellColor, gc = gridColor;
        callHandlerLater(OnCellColoring, col, row, cc, gc, state)) {
        cellColor = cc;
        gridColor = gc;
    }
    if (Options() & goGrid) DrawGridLines(c, col, row, gridColor, r);
    const auto& lw = GridLineWidths();
    r.left += lw.left;
    r.right -= lw.right;
    bool defaultDrawing = true;
    if (bool byDefault = defaultDrawing;
        callHandlerLater(OnDrawCellBackground, col, row, r, state, byDefault))
        defaultDrawing = byDefault;
    if (defaultDrawing) FillRect(c, r, cellColor);
    c.clipRect(qrect(ClientRect()));
}

// Builds the colour in layers: the base colour, then the sorted shade, then the selection. An
// unfocused grid uses the inactive colour before blending is considered, so blending applies only
// while the grid has the focus.
TColor TGxCustomGridControl::GetCellColor(int col, int row) {
    TColor base = colorToRGB(GetCellBaseColor(col, row));
    if ((AppearanceOptions() & aoIndicateSortedColumn) && Columns().IsValidIndex(col) &&
        Columns().ColumnAt(col)->Sorted())
        base = ScaleColor(base, kDarkerNum, kDarkerDen);
    if (!IsCellSelected(col, row)) return base;
    if (!Focused()) return colorToRGB(InactiveSelectionColor());
    if (AppearanceOptions() & aoAlphaBlendedSelection) {
        TColor hi = colorToRGB(clHighlight);
        // A quarter of the highlight is mixed with three quarters of the cell's colour, channel by
        // channel. A highlight of 0 over a base of 255 gives 191.25, rounded to 191, so the cell's
        // own colour still shows through.
        auto ch = [](int h, int b) { return int(std::nearbyint(0.25 * h + 0.75 * b)); };
        return rgb(ch(redOf(hi), redOf(base)), ch(greenOf(hi), greenOf(base)),
                   ch(blueOf(hi), blueOf(base)));
    }
    return colorToRGB(SelectionColor);
}

// Only a selection in a focused grid changes the text colour. Without the focus the text keeps the
// column's font colour on the inactive selection background.
TColor TGxCustomGridControl::GetCellTextColor(int col, int row) {
    if (IsCellSelected(col, row) && Focused()) return HighlightedTextColor();
    return Columns().IsValidIndex(col) ? Columns().ColumnAt(col)->Font().color : clWindowText;
}

bool TGxCustomGridControl::PrepareCellPaint(int col, int row, TCellState state) {
    TColumnDisplay& d = Columns().ColumnAt(col)->Display();
    Canvas* c = d.canvas;
    if (!c) return false;
    c->font = Columns().ColumnAt(col)->Font();
    // The disabled grey takes precedence over the selection's text colour. The canvas font is
    // assigned afresh from the column, so colour and bold do not carry over from the cell before.
    c->font.color = isEnabled() ? GetCellTextColor(col, row) : clGrayText;
    if (state & csBoldTextSelection) c->font.font.setBold(true);
    return false;
}

void TGxCustomGridControl::PaintFocusRect(Canvas& c) {
    // A row above TopRow is scrolled out of view and gets no rectangle.
    if (!IsCellValid(SelectedColumn, SelectedRow) || SelectedRow < TopRow) return;
    const TRect body = BodyRect();
    const auto& lw = GridLineWidths();
    TRect r;
    if (Options() & goSelectFullRow) {
        int top = GetRowTop(SelectedRow);
        r = {body.left - HorzPos() - lw.left, top,
             body.left - HorzPos() + Columns().VisibleWidth() + lw.right,
             top + GetRowHeight(SelectedRow)};
        // The rectangle scrolls with the columns, but its left edge stops at the body, so that
        // side remains visible and does not run under the indicator. At the right the body clip
        // does the cutting.
        r.left = std::max(r.left, body.left);
    } else {
        r = GetCellRect(SelectedColumn, SelectedRow);
        r.left += lw.left;
        r.right -= lw.right;
        TGxCustomColumn* column = Columns().ColumnAt(SelectedColumn);
        int scrollLeft = IndicatorWidth() + Columns().FixedWidth();
        if (column->Position() >= FixedCols() && r.left < scrollLeft) r.left = scrollLeft;
    }
    if (InputFocused || GetRowCount() == 0 || !Focused() || !RectsTouch(r, body) ||
        (AppearanceOptions() & aoHideFocus))
        return;
    c.clipRect(qrect(body));
    if (AppearanceOptions() & aoAlphaBlendedSelection)
        FrameRect(c, r, clHighlight);
    else
        DrawFocusRect(c, r);
    c.clipRect(qrect(ClientRect()));
}

// The row may be a phantom one, so the height comes from RowHeightOrDefault. RefreshRowIndicator
// invalidates this same rectangle, and the two must stay equal or old marks would remain. The
// current mark wins over the selected one.
void TGxCustomGridControl::DrawIndicatorCell(Canvas& c, int row, bool current, bool selected) {
    const auto& lw = GridLineWidths();
    int top = GetRowTop(row);
    TRect r{0, top - lw.top, kIndicatorWidth, top + RowHeightOrDefault(row) + lw.bottom};
    if (!clipBoxMeets(r)) return;
    TStyleDisplay& s = CurrentDisplay();
    s.canvas = &c;
    s.DrawIndicatorCell(r, row);
    s.DrawRowArrow(r, current, selected && !current);
}

void TGxCustomGridControl::DrawColumnParts(Canvas& c) {
    TStyleDisplay& s = CurrentDisplay();
    s.canvas = &c;
    s.Themed = EnableVisualStyles() && ThemesInUse();
    s.RightToLeft = layoutDirection() == Qt::RightToLeft;
    const int H = HorzPos();
    const int cw = ClientWidth();
    const int scrollLeft = IndicatorWidth() + Columns().FixedWidth();
    const bool gridLines = Options() & goGrid;
    for (int p = 0; p < Columns().ColumnCount(); ++p) {
        TGxCustomColumn* col = Columns().ColumnAtPosition(p);
        if (!col->Visible()) continue;
        bool scrolling = col->Position() >= FixedCols();
        int left = col->ColumnLeft - (scrolling ? H : 0);
        // Leaving the loop relies on ColumnLeft growing with the position: once one column starts
        // past the right edge, those after it do too.
        if (left > cw) break;
        if (scrolling && left + col->Width() < scrollLeft) continue;
        // Keeps a half-scrolled column's header, input cell and footer off the fixed columns. The
        // clip is set back after each column.
        if (scrolling) c.clipRect(QRect(scrollLeft, 0, cw - scrollLeft, ClientHeight()));
        c.font = GridFont();
        if (Options() & goHeader) s.DrawHeader(col, col->GetPartRect(1));
        if (Options() & goInput)
            s.DrawInputCell(col, col->GetPartRect(4), Focused(), InputFocused, gridLines);
        if (Options() & goFooter) s.DrawFooterCell(col, col->GetPartRect(0), gridLines);
        c.clipRect(qrect(ClientRect()));
    }
    // The bands are drawn over the finished column parts: the last 6 pixels of the input strip and
    // the first 4 of the footer. Their ends follow the scroll position.
    const int colsLeft = IndicatorWidth() - H;
    const int colsRight = IndicatorWidth() + Columns().VisibleWidth() - H;
    if (Options() & goInput) {
        TRect in = AreaRect(gaInput);
        s.DrawBand({colsLeft, in.bottom - 6, colsRight, in.bottom});
    }
    if (Options() & goFooter) {
        TRect f = AreaRect(gaFooter);
        s.DrawBand({colsLeft, f.top, colsRight, f.top + 4});
    }
    // The corner cells come last because scrolled bands begin left of the columns' start. With an
    // indicator of 12 and a scroll of 30 a band starts at -18, and the corner covers what falls on
    // the indicator.
    if (Options() & goIndicator) {
        if (Options() & goInput) {
            TRect in = AreaRect(gaInput);
            s.DrawCornerCell({0, in.top, kIndicatorWidth, in.bottom}, 0);
        }
        if (Options() & goFooter) {
            TRect f = AreaRect(gaFooter);
            s.DrawCornerCell({0, f.top, kIndicatorWidth, f.bottom}, 1);
        }
        if (Options() & goHeader) s.DrawCornerCell({0, 0, kIndicatorWidth, HeaderSize()}, 0);
    }
}

void TGxCustomGridControl::DrawSlidesView(Canvas& c) {
    DrawSlidesHeader(c);
    DrawSlides(c);
}

// In slides the header strip lists the visible columns side by side from x = 0 by their widths,
// regardless of where their cells stand in a slide and of the scroll position.
void TGxCustomGridControl::DrawSlidesHeader(Canvas& c) {
    if (!(Options() & goHeader)) return;
    TStyleDisplay& s = CurrentDisplay();
    s.canvas = &c;
    s.Themed = EnableVisualStyles() && ThemesInUse();
    int x = 0;
    for (int p = 0; p < Columns().ColumnCount(); ++p) {
        TGxCustomColumn* col = Columns().ColumnAtPosition(p);
        if (!col->Visible()) continue;
        c.font = GridFont();
        s.DrawHeader(col, {x, 0, x + col->Width(), HeaderSize()});
        x += col->Width();
    }
    if (s.Themed && HeaderStyle() == hsAuto)
        s.DrawHeaderRest({x, 0, ClientWidth(), HeaderSize()});
    else
        FillRect(c, {x, 0, ClientWidth(), HeaderSize()}, Color());
    // The strip starts at x = 0, so this corner overlaps the first column's header and has to be
    // drawn after it.
    if (Options() & goIndicator) s.DrawCornerCell({0, 0, kIndicatorWidth, HeaderSize()}, 0);
}

// Unlike the report there are no phantom rows: the loop ends at the last row, and one fill covers
// the rest. Each slide moves y by the top line, SlideSize() and the bottom line, so widths of 1
// and a size of 60 give a step of 62.
void TGxCustomGridControl::DrawSlides(Canvas& c) {
    const TRect body = BodyRect();
    const auto& lw = GridLineWidths();
    const int cw = ClientWidth(), ch = ClientHeight();
    int y = body.top;
    LastPaintedRow = TopRow;
    for (int row = TopRow; row < GetRowCount() && y < ch; ++row) {
        if (!GetRowVisible(row)) {
            ++LastPaintedRow;
            continue;
        }
        y += lw.top;
        TRect slide{0, y, cw, y + SlideSize() + lw.bottom};
        if (AppearanceOptions() & ao3DGridLines) DrawLine(c, 0, y - 1, cw, y - 1, clBtnHighlight);
        c.clipRect(qrect(slide));
        TColor slideColor = Color();
        // Any row with its flag set gets the selection colour, but below only SelectedRow gets
        // stSelected. A colouring handler can thus tell the current slide from others in a
        // multiple selection.
        if (GetRowSelected(row) || row == SelectedRow) {
            if (SlidesOptions() & soHideSelection)
                slideColor = Color();
            else
                slideColor = Focused() ? SlideSelectionColor() : clBtnFace;
        }
        TSlideState sstate = 0;
        if (row == SelectedRow) {
            sstate |= stSelected;
            if (SlidesOptions() & soFrame) sstate |= stFocused;
        }
        TColor gridColor = GridLinesColor();
        if (TColor sc = slideColor, gc = gridColor;
            callHandlerLater(OnSlideColoring, row, sc, gc, sstate)) {
            slideColor = sc;
            gridColor = gc;
        }
        FillRect(c, {0, y, cw, y + SlideSize()}, slideColor);
        // A slide that does not fit is where painting stops, with
        // HidePartialRows.
        if (HidePartialRows() && y + SlideSize() > ch) {
            // The clip must be widened before leaving, or the final fill would be cut to this
            // slide. Since y still holds the slide's top, that fill also covers the background
            // just painted.
            c.clipRect(qrect(ClientRect()));
            break;
        }
        for (int p = 0; p < Columns().ColumnCount(); ++p) {
            TGxCustomColumn* col = Columns().ColumnAtPosition(p);
            if (!col->Visible()) continue;
            DrawCell(c, col->GetIndex(), row);
            // DrawCell left the clip at the whole client area, so the slide's clip is set again to
            // hold the caption inside the slide.
            c.clipRect(qrect(slide));
            if (!col->SlideCaption().isEmpty()) {
                c.font = GridFont();
                c.font.color = SlideCaptionColor;
                TRect cr = GetCellRect(col->GetIndex(), row);
                // A left caption takes the space from the client's edge to 2 pixels before the
                // cell. Any other location puts it above: for a cell top at 100 the text gets 84
                // to 98.
                if (col->SlideCaptionLocation() == clLeft)
                    DrawTextAligned(c, {0, cr.top, cr.left - 2, cr.bottom}, false,
                                    col->SlideCaption(), 1);
                else
                    DrawTextAligned(c, {cr.left + 2, cr.top - 16, cr.right, cr.top - 2}, false,
                                    col->SlideCaption(), 0);
            }
        }
        // Drawn after the cells so that they cannot cover it. The frame is two nested rectangles,
        // and RefreshSlide's edge strips are wide enough to repaint both.
        if (sstate & stFocused) {
            TColor fc = Focused() ? SelectionColor : InactiveSelectionColor();
            FrameRect(c, {0, y, cw, y + SlideSize()}, fc);
            FrameRect(c, {1, y + 1, cw - 1, y + SlideSize() - 1}, fc);
        }
        c.clipRect(qrect(ClientRect()));
        y += SlideSize() + lw.bottom;
        // y has already moved on, so y - 1 is the last pixel row of this slide's step. The line
        // needs the wider clip restored above.
        if (Options() & goGrid) DrawLine(c, 0, y - 1, cw, y - 1, gridColor);
        ++LastPaintedRow;
    }
    if (y < ch) FillRect(c, {0, y, cw, ch}, Color());
}

}  // namespace vz
