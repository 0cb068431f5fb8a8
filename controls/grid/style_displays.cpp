/*
 * Paints the grid's header, footer, corner, indicator and input cells in several looks. The base
 * class lays out glyph, caption and sort arrow in one shared routine, while the looks supply
 * backgrounds, edges and separators around it. A header's background and its content are separate
 * calls, and the background has to come first because its fill would cover the caption; a footer
 * cell does both in one call. The drawing methods use the shared canvas pointer without a test, so
 * it must be set before them; measuring a header also works without it.
 */
#include "controls/grid/style_displays.h"

#include <QPainter>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "controls/grid/grid_control.h"
#include "platform/format/edit_mask.h"
#include "platform/format/format_settings.h"

namespace vz {

namespace {
// A right-aligned caption of a sorted column leaves room for the arrow.
constexpr int kSortedReserve = 31;
// The sort arrow sits this far right of the caption.
constexpr int kArrowGap = 19;
// The Vista look's colours.
const TColor kVistaFace = rgb(240, 240, 240);
const TColor kVistaSortTop = rgb(175, 220, 240);
}  // namespace

// The same scheme colour that the Office 2007 header and corner cell use for their outer lines, so
// a border drawn with it matches them.
TColor Office2007BorderColor() { return SchemeColor(2); }

TColor TStyleDisplay::gridColor() const { return Grid ? Grid->Color() : clWindow; }

// Depends on the look and the display mode, not on whether the column is sorted: 0 with arrows
// off, 11 for a themed text-only header, 2 for the rest.
int TStyleDisplay::GetArrowMargin(const TGxCustomColumn* column) const {
    if (!ShowSortArrow) return 0;
    return Themed && column->Header().DisplayMode() == dmTextOnly ? 11 : 2;
}

// x is the arrow's left side. The themed triangle spans y to y + 4, the etched one y - 1 to y + 7;
// ascending points up in both.
void TStyleDisplay::DrawSortArrow(int x, int y, bool ascending) {
    Canvas& c = *canvas;
    if (Themed) {
        QPolygon p = ascending
                         ? QPolygon({QPoint(x, y + 4), QPoint(x + 4, y), QPoint(x + 8, y + 4)})
                         : QPolygon({QPoint(x, y), QPoint(x + 4, y + 4), QPoint(x + 8, y)});
        // Outline and fill get the same grey so the triangle is one solid shape. The canvas keeps
        // this pen and brush afterwards.
        c.pen.color = clGrayText;
        c.brush.color = clGrayText;
        c.brush.style = BrushStyle::Solid;
        c.polygon(p);
        return;
    }
    // An etched arrow: a shadow line and a highlight line.
    if (ascending) {
        // The shadow line draws the base and climbs the left side in steps; the highlight line
        // below climbs the right side, and the two meet beside each other at the tip.
        DrawPolyline(c,
                     {{x + 7, y + 6},
                      {x, y + 6},
                      {x, y + 5},
                      {x + 1, y + 5},
                      {x + 1, y + 3},
                      {x + 2, y + 3},
                      {x + 2, y + 1},
                      {x + 3, y + 1},
                      {x + 3, y - 1}},
                     clBtnShadow);
        DrawPolyline(c,
                     {{x + 7, y + 5},
                      {x + 6, y + 5},
                      {x + 6, y + 3},
                      {x + 5, y + 3},
                      {x + 5, y + 1},
                      {x + 4, y + 1},
                      {x + 4, y - 1}},
                     clBtnHighlight);
    } else {
        // Mirrored for descending: the flat edge lies on top at y and the steps narrow down to y +
        // 7, with shadow on the top and left and highlight on the right.
        DrawPolyline(c,
                     {{x + 7, y},
                      {x, y},
                      {x, y + 1},
                      {x + 1, y + 1},
                      {x + 1, y + 3},
                      {x + 2, y + 3},
                      {x + 2, y + 5},
                      {x + 3, y + 5},
                      {x + 3, y + 7}},
                     clBtnShadow);
        DrawPolyline(c,
                     {{x + 7, y + 1},
                      {x + 6, y + 1},
                      {x + 6, y + 3},
                      {x + 5, y + 3},
                      {x + 5, y + 5},
                      {x + 4, y + 5},
                      {x + 4, y + 7}},
                     clBtnHighlight);
    }
}

// Shared by header and footer. It settles the text first, then its width w, then the positions,
// because glyph, caption and arrow are all placed from w. Orientation, multi-line text, arrow and
// pressed marking apply to the header alone.
void TStyleDisplay::drawPartContent(TGxCustomColumn* column, const TRect& rect, bool footer) {
    Canvas& c = *canvas;
    const TColumnHeader& h = column->Header();
    // The casts give both branches of the conditional one type, so the code below can read
    // caption, glyph and display mode without knowing which part it draws.
    const TColumnPart& part = footer ? static_cast<const TColumnPart&>(column->Footer())
                                     : static_cast<const TColumnPart&>(h);
    const TAlignment align = footer ? column->Footer().Alignment() : h.Alignment();
    const bool vertical = !footer && h.Orientation() == hoVertical;
    const bool multiLine = !footer && h.MultiLine();
    QString text = part.Caption();
    if (footer) {
        const TColumnFooter& f = column->Footer();
        if (!f.FormatMask().isEmpty()) {
            if (f.FormatMaskKind() == mkFloat) {
                double v = 0;
                // Text that is not a number counts as 0, so a caption such as "abc" is shown as
                // the mask's form of zero.
                if (!TryStrToFloat(text.toStdString(), v)) v = 0;
                text = QString::fromStdString(FormatFloat(f.FormatMask().toStdString(), v));
            } else {
                text = QString::fromStdString(
                    FormatMaskText(f.FormatMask().toStdString(), text.toStdString()));
            }
        }
        // Added after the mask has been applied, so the surrounding texts disturb neither the
        // number parsing nor the mask.
        text = f.TextBefore() + text + f.TextAfter();
    }
    const int width = rect.width(), height = rect.height();
    int w = 0;
    // w stays 0 for an image-only part, so the glyph is placed as if there were no text. For a
    // vertical caption the text height stands in for the width.
    if (part.DisplayMode() != dmImageOnly) {
        if (vertical)
            w = c.textHeight(text) + 2;
        else if (multiLine) {
            QRect m(0, 0, width, height);
            // DT_CALCRECT measures into m instead of painting, so m.width() is then the caption's
            // width and no longer the column's.
            c.drawText(text, m, DT_CALCRECT | DT_NOPREFIX);
            w = m.width() + 2;
        } else
            w = c.textWidth(text) + 2;
    }
    const QImage& glyph = part.Glyph();
    // An image mode with a null glyph falls back to the text layout; textX is still needed there,
    // as the arrow is placed from it.
    const bool withGlyph = !glyph.isNull() && part.DisplayMode() != dmTextOnly;
    // Used by right alignment alone. With right edge 100 and w 40, the caption starts at 29 and
    // ends at 69, the arrow starts at 88 and ends at 96. The footer gets the same shift although
    // it draws no arrow.
    const int reserve = column->Sorted() ? kSortedReserve : 0;
    int textX;
    if (!withGlyph) {
        switch (align) {
        case taLeftJustify: textX = rect.left + 2; break;
        case taRightJustify: textX = rect.right - w - reserve; break;
        // A centred caption that does not fit starts at the left so its beginning stays visible:
        // in a width of 100, w 40 starts at 30, but w 120 at 2 and not at -10.
        default: textX = w < width ? rect.left + (width - w) / 2 : rect.left + 2;
        }
    } else {
        int gw = glyph.width(), gh = glyph.height();
        int gy = rect.top + height / 2 - gh / 2;
        int gx;
        switch (align) {
        case taLeftJustify: gx = rect.left + 3; break;
        // Glyph, a gap of 2 and text end together at the right edge: with right edge 100, glyph
        // width 16, w 40 and no reserve, gx is 42 and the text runs from 60 to 100.
        case taRightJustify: gx = rect.right - gw - w - 2 - reserve; break;
        default: gx = rect.left + width / 2 - (gw + w) / 2;
        }
        DrawAlphaGraphic(c, gx, gy, glyph);
        textX = gx + gw + 2;
    }
    // A right-aligned footer text wider than its cell would start left of it and lose its
    // beginning to the clip. In a cell from 0 to 50 with w 80, -30 becomes 0 and the end is
    // shortened instead.
    if (footer) textX = std::max(textX, rect.left);
    if (part.DisplayMode() != dmImageOnly) {
        // The box runs from the text's start to the cell's right edge, not to textX + w, so the
        // ellipsis appears where the cell ends.
        TRect cap{textX, rect.top, rect.right, rect.bottom};
        AdjustCaptionRect(cap);
        if (vertical) {
            DrawVerticalText(c, cap, text);
        } else {
            unsigned f = DT_VCENTER | DT_EXTERNALLEADING | DT_NOPREFIX | DT_END_ELLIPSIS;
            if (!multiLine) f |= DT_SINGLELINE;
            QRect q = qrect(cap);
            // The saved state keeps the right-to-left direction from reaching whatever is painted
            // next.
            c.painter().save();
            if (RightToLeft) c.painter().setLayoutDirection(Qt::RightToLeft);
            c.drawText(text, q, f);
            c.painter().restore();
        }
    }
    if (footer) return;
    if (ShowSortArrow && column->Sorted()) {
        // Half of the arrow's height of about 8 is taken off the middle of the cell.
        int ay = rect.top + height / 2 - 4;
        int ax = textX + w + kArrowGap;
        // HideArrow drops an arrow that would reach the right edge: with textX 2 and w 80 it would
        // start at 101, past a right edge of 100. Without HideArrow it is drawn regardless, and
        // style flag 4 suppresses it in either case.
        if ((ax + 8 < rect.right || !h.HideArrow()) && !(GetStyleFlags() & 4))
            DrawSortArrow(ax, ay, column->SortKind() == skAscending);
    }
    // Pressed feedback for looks with style flag 2. It inverts the pixels already there, so it
    // must stay after caption and arrow. The area grows by one pixel to the left and top for a
    // sole visible column, and otherwise stops one pixel short of the right edge.
    if (ShowSortArrow && column->IsDownColumn() && (GetStyleFlags() & 2)) {
        if (column->IsOnlyVisible())
            InvertRect(c, {rect.left - 1, rect.top - 1, rect.right, rect.bottom});
        else
            InvertRect(c, {rect.left, rect.top, rect.right - 1, rect.bottom});
    }
}

void TStyleDisplay::DrawHeaderContent(TGxCustomColumn* column, const TRect& rect) {
    drawPartContent(column, rect, false);
}

void TStyleDisplay::DrawFooterContent(TGxCustomColumn* column, const TRect& rect) {
    drawPartContent(column, rect, true);
}

// Filled with the grid's own colour, so in the base look the corner merges with the grid.
void TStyleDisplay::DrawCornerCell(const TRect& rect, int) { FillRect(*canvas, rect, gridColor()); }

void TStyleDisplay::DrawHeaderRest(const TRect& rect) { FillRect(*canvas, rect, gridColor()); }

void TStyleDisplay::DrawFooterCell(TGxCustomColumn* column, const TRect& rect, bool gridLines) {
    Canvas& c = *canvas;
    // Set before the content is drawn, because the caption is measured with the canvas's current
    // font.
    c.font = column->Font();
    const TRect& r = rect;
    if (gridLines) {
        // The fill leaves the last column and row to the grid lines: a cell of 100 by 20 is filled
        // to 99 by 19, with lines at x 99 and y 19.
        FillRect(c, {r.left, r.top, r.right - 1, r.bottom - 1}, column->Footer().Color());
        DrawLine(c, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, clBtnFace);
        DrawLine(c, r.right - 1, r.top, r.right - 1, r.bottom + 1, clBtnFace);
    } else {
        FillRect(c, r, column->Footer().Color());
    }
    // The clip keeps a long text or large glyph out of the neighbouring cells; restoring the
    // painter ends it.
    c.painter().save();
    c.intersectClip(qrect(r));
    DrawFooterContent(column, r);
    c.painter().restore();
}

// Draws from x 0 and does not read r.left, so the cell has to lie at the canvas's left edge.
void TStyleDisplay::DrawIndicatorCell(const TRect& r, int row) {
    Canvas& c = *canvas;
    const int T = r.top, B = r.bottom, Rt = r.right;
    FillRect(c, {1, T + 1, Rt - 1, B}, clBtnFace);
    DrawLine(c, 0, T, 0, B + 1, clBtnHighlight);
    // Row 0 gets a straight top edge. Later rows get face-coloured corner pixels and a highlight
    // that starts two pixels in, which rounds them off.
    if (row == 0) {
        DrawLine(c, 1, T, Rt - 1, T, clBtnHighlight);
    } else {
        SetPixel(c, 1, T, clBtnFace);
        SetPixel(c, Rt - 2, T, clBtnFace);
        DrawLine(c, 2, T, Rt - 2, T, clBtnHighlight);
    }
    SetPixel(c, 1, B - 1, clBtnFace);
    SetPixel(c, Rt - 2, B - 1, clBtnFace);
    DrawLine(c, Rt - 1, T, Rt - 1, B, clBtnShadow);
    DrawLine(c, 2, B - 1, Rt - 2, B - 1, clBtnShadow);
}

void TStyleDisplay::DrawRowArrow(const TRect& r, bool current, bool invert) {
    Canvas& c = *canvas;
    if (current) {
        // A right-pointing triangle, 6 wide and 11 high, centred.
        int x = r.left + (r.width() - 6) / 2, y = r.top + (r.height() - 11) / 2;
        // Each step paints a column one pixel wide and 11 - 2i high, from 11 at the left down to 1
        // at the tip.
        for (int i = 0; i < 6; ++i)
            FillRect(c, {x + i, y + i, x + i + 1, y + 11 - i}, clWindowText);
    }
    // Comes last so that the arrow is inverted together with the cell.
    if (invert) InvertRect(c, r);
}

void TStyleDisplay::DrawInputCell(TGxCustomColumn* column, const TRect& rect, bool focused,
                                  bool active, bool gridLines) {
    Canvas& c = *canvas;
    TColor brush;
    // The column's font is kept but its bold, italic and underline are dropped; the colour is
    // chosen below. The canvas keeps this font on return.
    c.font = column->Font();
    c.font.font.setBold(false);
    c.font.font.setItalic(false);
    c.font.font.setUnderline(false);
    // An active cell not being edited is highlighted, or button-faced without the focus, unless
    // its column is selected: that one keeps its own colour and grey text, as do inactive and
    // edited cells.
    if (active && !column->InputEditing) {
        if (column->IsSelectedColumn()) {
            brush = column->Color();
            c.font.color = clGrayText;
        } else {
            c.font.color = clHighlightText;
            brush = focused ? clHighlight : clBtnFace;
        }
    } else {
        c.font.color = clGrayText;
        brush = column->Color();
    }
    // Leaves one pixel at the right and bottom for the highlight lines drawn below, which appear
    // just for an active cell with grid lines.
    int d = active && gridLines ? 1 : 0;
    TRect area{rect.left, rect.top, rect.right - d, rect.bottom - d};
    // During editing a frame is drawn instead of a fill, so the inside of the cell is not painted
    // over.
    if (column->InputEditing)
        FrameRect(c, area, brush);
    else
        FillRect(c, area, brush);
    if (active && gridLines) {
        DrawLine(c, rect.left, rect.bottom - 1, rect.right - 1, rect.bottom - 1, clHighlight);
        DrawLine(c, rect.right - 1, rect.top, rect.right - 1, rect.bottom + 1, clHighlight);
    }
    TRect t{rect.left + 2, rect.top, rect.right - 1, rect.bottom - 1};
    // With no value entered, the prompt is shown centred whatever the column's alignment is.
    // Otherwise the codes are 1 for right, 2 for centre and 0 for left.
    if (!column->InputValue().isEmpty()) {
        int a = column->Alignment() == taRightJustify ? 1 : column->Alignment() == taCenter ? 2 : 0;
        DrawTextAligned(c, t, RightToLeft, column->GetInputText(), a);
    } else {
        DrawTextAligned(c, t, RightToLeft, column->InputCaption(), 2);
    }
}

// Measures with whatever font the canvas holds, so the header's font has to be set first. Without
// a canvas the text counts as 0. A glyph of 16 and a text of 40 give 58 in the combined mode; no
// room for the sort arrow is included.
int TStyleDisplay::MeasureHeader(const TGxCustomColumn* column) const {
    const TColumnHeader& h = column->Header();
    int e = 0;
    if (canvas)
        e = h.Orientation() == hoHorizontal ? canvas->textWidth(h.Caption())
                                            : canvas->textHeight(h.Caption());
    int gw = h.Glyph().isNull() ? 0 : h.Glyph().width();
    switch (h.DisplayMode()) {
    case dmImageOnly: return gw;
    case dmTextAndImage: return gw + e + 2;
    case dmTextOnly: return e;
    }
    // Reached for a display mode outside the three handled above.
    return 8;
}

// ---- the default look ----

void TDefaultStyleDisplay::DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) {
    if (Themed)
        DrawThemedHeader(column, rect);
    else
        DrawStyledHeader(column, rect);
}

void TDefaultStyleDisplay::DrawThemedHeader(TGxCustomColumn* column, const TRect& rect) {
    // Pressed wins over hot, since a pressed column usually has the pointer over it as well.
    int state = column->IsDownColumn() ? 3 : column->IsHotColumn() ? 2 : 1;
    // A theme that cannot draw the part reports false, and the styled header takes over so the
    // cell is not left unpainted.
    if (!DrawThemedPart(*canvas, rect, "header", 1, state)) DrawStyledHeader(column, rect);
}

void TDefaultStyleDisplay::DrawStyledHeader(TGxCustomColumn* column, const TRect& rect) {
    Canvas& c = *canvas;
    const int L = rect.left, T = rect.top, Rt = rect.right, B = rect.bottom;
    const TColor face = column->Header().Color();
    FillRect(c, {L + 1, T + 1, Rt - 1, B - 1}, face);
    // The place decides which side edges run the full height: both for 0, the left for 1, the
    // right for 3 and neither for other values.
    const int place = column->HeaderPlace();
    if (place == 0) {
        Frame3D(c, rect, clBtnHighlight, clBtnShadow);
        return;
    }
    DrawLine(c, L, T, Rt, T, clBtnHighlight);
    if (place == 1) {
        DrawLine(c, L, T + 1, L, B - 1, clBtnHighlight);
    } else {
        // Inner separators stop two pixels short of the top and the bottom.
        DrawLine(c, L, T + 2, L, B - 2, clBtnHighlight);
        // The fill above left out the outermost pixels, so the gaps at the ends of a short
        // separator need the face colour or they would show what was there before. In a cell from
        // 0 to 20 these are rows 1 and 18.
        SetPixel(c, L, T + 1, face);
        SetPixel(c, L, B - 2, face);
    }
    DrawLine(c, L, B - 1, Rt, B - 1, clBtnShadow);
    if (place == 3) {
        DrawLine(c, Rt - 1, T, Rt - 1, B - 1, clBtnShadow);
    } else {
        DrawLine(c, Rt - 1, T + 2, Rt - 1, B - 2, clBtnShadow);
        SetPixel(c, Rt - 1, T + 1, face);
        SetPixel(c, Rt - 1, B - 2, face);
    }
}

void TDefaultStyleDisplay::DrawCornerCell(const TRect& r, int state) {
    Canvas& c = *canvas;
    const int L = r.left, T = r.top, Rt = r.right, B = r.bottom;
    if (state == 0) {
        // The theme is tried just when Themed is set; if it is off or the part fails, the raised
        // classic cell is drawn.
        if (!(Themed && DrawThemedPart(c, r, "header", 1, 1))) {
            FillRect(c, {L + 1, T + 1, Rt - 1, B - 1}, clBtnFace);
            Frame3D(c, r, clBtnHighlight, clBtnShadow);
        }
        return;
    }
    // Other states draw a cell that starts at x 0 with a shadow line on its top row and the
    // highlight one row lower, so it stands apart from what is above.
    FillRect(c, {1, T + 1, Rt - 1, B}, clBtnFace);
    DrawLine(c, 0, T, 0, B, clBtnHighlight);
    SetPixel(c, 1, T + 1, clBtnFace);
    SetPixel(c, Rt - 2, T + 1, clBtnFace);
    DrawLine(c, 2, T + 1, Rt - 2, T + 1, clBtnHighlight);
    SetPixel(c, 1, T, clBtnFace);
    SetPixel(c, Rt - 2, T, clBtnFace);
    DrawPolyline(c, {{Rt - 1, T}, {Rt - 1, B - 1}, {L - 1, B - 1}}, clBtnShadow);
    DrawLine(c, 2, T, Rt - 2, T, clBtnShadow);
}

void TDefaultStyleDisplay::DrawHeaderRest(const TRect& rect) {
    // Falls back to the base fill in the grid's colour when the themed part is not drawn.
    if (!(Themed && DrawThemedPart(*canvas, rect, "header", 2, 1)))
        TStyleDisplay::DrawHeaderRest(rect);
}

// ---- flat ----

void TFlatStyleDisplay::DrawStyledHeader(TGxCustomColumn* column, const TRect& r) {
    Canvas& c = *canvas;
    FillRect(c, r, column->Header().Color());
    // Right and bottom edges alone, so adjoining headers share one line. The path ends one pixel
    // left of the cell so that the bottom line covers its first pixel.
    DrawPolyline(c, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}},
                 clGrayText);
}

void TFlatStyleDisplay::DrawCornerCell(const TRect& r, int) {
    Canvas& c = *canvas;
    FillRect(c, r, clBtnFace);
    DrawPolyline(c, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}},
                 clGrayText);
}

void TFlatStyleDisplay::DrawBand(const TRect& r) { FillRect(*canvas, r, clBtnFace); }

// Reuses the corner's drawing, which ignores its state argument, so the 0 has no effect.
void TFlatStyleDisplay::DrawIndicatorCell(const TRect& r, int) { DrawCornerCell(r, 0); }

// ---- old style ----

void TOldStyleDisplay::DrawHeaderBackground(TGxCustomColumn*, const TRect& r) {
    // Neither Themed nor the column is consulted, so the panel is the same for idle, hot and
    // pressed headers.
    DrawRaisedPanel(*canvas, r, true);
}
void TOldStyleDisplay::DrawCornerCell(const TRect& r, int) { DrawRaisedPanel(*canvas, r, true); }
void TOldStyleDisplay::DrawIndicatorCell(const TRect& r, int) { DrawRaisedPanel(*canvas, r, true); }

// ---- Outlook ----

void TOutlookStyleDisplay::DrawStyledHeader(TGxCustomColumn* column, const TRect& r) {
    Canvas& c = *canvas;
    const TColor face = column->Header().Color();
    const int place = column->HeaderPlace();
    const int L = r.left, T = r.top, Rt = r.right, B = r.bottom;
    // Stops three pixels short: the last three rows belong to the graded lines at the end.
    FillRect(c, {L, T, Rt, B - 3}, face);
    if (place == 0 || place == 1)
        DrawLine(c, L, T, L, B - 3, clBtnHighlight);
    else
        DrawLine(c, L, T + 2, L, B - 4, clBtnHighlight);
    // For places 0 and 3 this line runs down into the graded rows, which are therefore drawn after
    // it and cross it.
    if (place == 0 || place == 3)
        DrawLine(c, Rt - 1, T, Rt - 1, B - 1, clBtnShadow);
    else
        DrawLine(c, Rt - 1, T + 2, Rt - 1, B - 4, clBtnShadow);
    // Three weights give three tones between shadow and header colour; in a cell ending at 20 they
    // fill rows 17, 18 and 19.
    DrawLine(c, L, B - 3, Rt, B - 3, BlendColors(clBtnShadow, face, 50));
    DrawLine(c, L, B - 2, Rt, B - 2, BlendColors(clBtnShadow, face, 100));
    DrawLine(c, L, B - 1, Rt, B - 1, BlendColors(clBtnShadow, face, 150));
}

void TOutlookStyleDisplay::DrawCornerCell(const TRect& r, int) {
    Canvas& c = *canvas;
    // Same three-row lower edge as the headers, mixed with the button face, so the edge continues
    // across cells of equal height.
    FillRect(c, {r.left, r.top, r.right, r.bottom - 3}, clBtnFace);
    DrawLine(c, r.right - 1, r.top, r.right - 1, r.bottom - 1, clBtnShadow);
    DrawLine(c, r.left, r.bottom - 3, r.right, r.bottom - 3,
             BlendColors(clBtnShadow, clBtnFace, 50));
    DrawLine(c, r.left, r.bottom - 2, r.right, r.bottom - 2,
             BlendColors(clBtnShadow, clBtnFace, 100));
    DrawLine(c, r.left, r.bottom - 1, r.right, r.bottom - 1,
             BlendColors(clBtnShadow, clBtnFace, 150));
}

void TOutlookStyleDisplay::DrawBand(const TRect& r) { DrawRaisedPanel(*canvas, r, false); }

// ---- Vista ----

void TVistaStyleDisplay::DrawStyledHeader(TGxCustomColumn* column, const TRect& r) {
    Canvas& c = *canvas;
    DrawLine(c, r.left, r.top, r.left, r.bottom, clWhite);
    DrawLine(c, r.right - 1, r.top, r.right - 1, r.bottom, clBtnFace);
    TRect inner{r.left + 1, r.top, r.right - 1, r.bottom};
    // An unsorted header is a plain fill in the fixed Vista face; the column's own header colour
    // is not used in this look.
    if (!column->Sorted()) {
        FillRect(c, inner, kVistaFace);
        return;
    }
    // The gradient takes the top six rows and ends in white, so it runs on into the white fill
    // below without a visible step.
    DrawVerticalGradient(c, {inner.left, inner.top, inner.right, inner.top + 6}, kVistaSortTop,
                         clWhite);
    FillRect(c, {inner.left, inner.top + 6, inner.right, inner.bottom}, clWhite);
    // A small white triangle centred on the top edge.
    int cx = (r.left + r.right) / 2;
    bool up = column->SortKind() == skAscending;
    for (int i = 0; i < 3; ++i) {
        // The rows are 2, 4 and 6 pixels wide for ascending, which points up, and 6, 4 and 2 for
        // descending. Drawn after the gradient, which would otherwise cover it.
        int half = up ? i : 2 - i;
        FillRect(c, {cx - half - 1, r.top + i, cx + half + 1, r.top + i + 1}, clWhite);
    }
}

void TVistaStyleDisplay::DrawIndicatorCell(const TRect& r, int) {
    Canvas& c = *canvas;
    DrawLine(c, r.left, r.top, r.left, r.bottom, clWhite);
    DrawLine(c, r.right - 1, r.top, r.right - 1, r.bottom, clBtnFace);
    // Same edges and face as an unsorted header, for every row.
    FillRect(c, {r.left + 1, r.top, r.right - 1, r.bottom}, kVistaFace);
}

// ---- Office 2007 ----

void TOffice2007StyleDisplay::DrawStyledHeader(TGxCustomColumn* column, const TRect& r) {
    Canvas& c = *canvas;
    const TColor c2 = SchemeColor(2), c8 = SchemeColor(8), c9 = SchemeColor(9);
    // A pressed header shows the idle gradient upside down.
    if (column->IsDownColumn())
        DrawVerticalGradient(c, r, c9, clWhite);
    else
        DrawVerticalGradient(c, r, clWhite, c9);
    int place = column->HeaderPlace();
    // The right edge is a full line for places 0 and 3; elsewhere it is a shorter separator in
    // another scheme colour.
    if (place == 0 || place == 3)
        DrawLine(c, r.right - 1, r.top, r.right - 1, r.bottom - 1, c2);
    else
        DrawLine(c, r.right - 1, r.top + 2, r.right - 1, r.bottom - 4, c8);
    DrawLine(c, r.left, r.bottom - 1, r.right, r.bottom - 1, c2);
}

void TOffice2007StyleDisplay::DrawCornerCell(const TRect& r, int) {
    Canvas& c = *canvas;
    const TColor c2 = SchemeColor(2), c9 = SchemeColor(9);
    DrawVerticalGradient(c, r, clWhite, c9);
    DrawLine(c, r.right - 1, r.top, r.right - 1, r.bottom, c2);
    DrawLine(c, r.left, r.bottom - 1, r.right, r.bottom - 1, c2);
}

// The plain tone in which the idle header's gradient ends.
void TOffice2007StyleDisplay::DrawBand(const TRect& r) { FillRect(*canvas, r, SchemeColor(9)); }

}  // namespace vz
