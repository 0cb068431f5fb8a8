/*
 * Draws the content of a grid's data cells, with one Paint for each kind of column. The text,
 * number, date, row-number and string-list painters put the cell's values into a TCellInfo, let
 * the column turn it into a string with GetCellText, and pass that to DrawCellText with the
 * rectangle from GetContentRect. The picture, progress and tree painters work on the canvas
 * directly and stop when there is none. Where GetContentRect keeps room for an indent or a
 * picture, GetTextWidth counts the same room. The tree's input handler finds the expand button
 * again from the same constants, so drawing and clicking must change together.
 */
#include "controls/grid/column_displays.h"

#include <QPainter>
#include <cmath>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "controls/grid/grid_control.h"
#include "platform/controls.h"
#include "platform/format/format_settings.h"

namespace vz {

namespace {
// Room left free for the percentage beside a progress bar.
constexpr int kBesideText = 30;
// Tree geometry: the indent per level, the 9-pixel expand button.
constexpr int kTreeIndent = TGxTreeColumn::kIndent;
// Sixteen pixels clear both the button, which covers pixels 2 to 10 after the indent, and the
// connecting line, which ends at 15.
constexpr int kTreeText = 16, kButton = 9;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }
}  // namespace

void TTextColumnDisplay::Paint() {
    TCellInfo info;
    info.asString = Text.toStdString();
    DrawCellText(column_->GetCellText(info), GetContentRect());
}

void TNumberColumnDisplay::Paint() {
    TCellInfo info;
    // The number and the stored text both go along; choosing and formatting is left to the
    // column's GetCellText.
    info.asFloat = FloatValue;
    info.asString = Text.toStdString();
    DrawCellText(column_->GetCellText(info), GetContentRect());
}

void TDateColumnDisplay::Paint() {
    TCellInfo info;
    info.asDateTime = DateTimeValue;
    info.asString = Text.toStdString();
    DrawCellText(column_->GetCellText(info), GetContentRect());
}

void TIncrementColumnDisplay::Paint() {
    TCellInfo info;
    info.asInteger = IntegerValue;
    DrawCellText(column_->GetCellText(info), GetContentRect());
}

// ---- pictures ----

int TImageColumnDisplay::GetTextWidth() {
    auto* c = static_cast<TGxImageColumn*>(column_);
    return c->Images ? c->Images->width() : 0;
}

void TImageColumnDisplay::Paint() {
    // The cast is unchecked, so this painter may only be attached to a TGxImageColumn.
    auto* c = static_cast<TGxImageColumn*>(column_);
    if (!c->Images || !canvas) return;
    const int v = IntegerValue;
    // The cell's number is the picture's index; one outside the list leaves the cell empty.
    if (v < 0 || v >= c->Images->count()) return;
    const int w = c->Images->width(), h = c->Images->height();
    TPoint mid = Rect.center();
    // In a cell from 0 to 100, a picture 16 wide starts at 2 (left), 82 (right) or 42 (centre).
    int x = c->Alignment() == taLeftJustify    ? Rect.left + 2
            : c->Alignment() == taRightJustify ? Rect.right - w - 2
                                               : mid.x - w / 2;
    int y = c->VerticalAlignment() == taAlignTop      ? Rect.top + 2
            : c->VerticalAlignment() == taAlignBottom ? Rect.bottom - h - 2
                                                      : mid.y - h / 2;
    c->Images->draw(canvas->painter(), x, y, v);
}

// ---- progress bars ----

ProgressLayout MeasureProgress(const TGxProgressColumn& c, const TRect& cell, double value) {
    ProgressLayout L;
    // The layout returned here has drawn = false, which makes Paint leave out the frame and the
    // percentage as well as the bar.
    if (value == 0 && c.HideWhenEmpty()) return L;
    L.drawn = true;
    // A bar whose maximum is 0 has no scale: it shows empty.
    L.percent = c.Max() != 0 ? value / c.Max() * 100.0 : 0.0;
    TRect o{cell.left + c.Margin(), cell.top + c.Margin(), cell.right - c.Margin(),
            cell.bottom - c.Margin()};
    // A height of 0 or less lets the bar fill the cell inside its margins. Otherwise, in a space
    // 20 high, a bar of 8 starts 6 down when centred and 12 down at the bottom.
    if (c.ProgressHeight() > 0) {
        if (c.VerticalAlignment() == taAlignBottom)
            o.top = o.bottom - c.ProgressHeight();
        else if (c.VerticalAlignment() == taVerticalCenter)
            o.top = o.top + o.height() / 2 - c.ProgressHeight() / 2;
        o.bottom = o.top + c.ProgressHeight();
    }
    if (c.ShowText() && c.TextPosition() == tpBeside) o.left += kBesideText;
    L.outer = o;
    TRect inner{o.left + 2, o.top + 2, o.right - 2, o.bottom - 2};
    TRect bar = inner;
    // The bar stops at the frame, but percent itself is not capped: 130% fills the bar and the
    // text still reads 130%.
    bar.right = std::min(inner.right, inner.left + roundEven(inner.width() * L.percent / 100.0));
    L.bar = bar;
    // The bounds are compared with the raw value, not the percentage, and the high one is tested
    // first. With bounds 20 and 80, 80 takes the high colour, 79 the normal one and 20 the low
    // one.
    L.barColor = value >= c.HighValueBound() ? c.HighValueColor()
                 : value > c.LowValueBound() ? c.ProgressColor()
                                             : c.LowValueColor();
    if (c.ProgressStyle() == psBoxes) {
        // Boxes are two thirds as wide as they are high, with gaps of 2, and one that would reach
        // the bar's right edge is left out. A bar 12 high has boxes of 8; at 30 wide it holds
        // three, at 28 only two.
        int b = roundEven(bar.height() / 1.5);
        // A bar too thin for a box has none (a box of no width would never
        // move on).
        if (b >= 1)
            for (int x = bar.left; x + b < bar.right; x += b + 2)
                L.boxes.push_back({x, bar.top, x + b, bar.bottom});
    }
    return L;
}

void TProgressColumnDisplay::Paint() {
    auto* c = static_cast<TGxProgressColumn*>(column_);
    if (!canvas) return;
    ProgressLayout L = MeasureProgress(*c, Rect, FloatValue);
    if (!L.drawn) return;
    Canvas& cv = *canvas;
    // A transparent bar gets its frame alone, so the cell's background stays visible inside it.
    if (c->Transparent()) {
        FrameRect(cv, L.outer, c->BorderColor());
    } else if (!L.outer.empty()) {
        cv.pen.color = c->BorderColor();
        cv.pen.style = PenStyle::Solid;
        cv.pen.width = 1;
        cv.brush.color = c->Color();
        cv.brush.style = BrushStyle::Solid;
        if (c->RoundCorners())
            cv.roundRect(L.outer.left, L.outer.top, L.outer.right, L.outer.bottom, 4, 4);
        else
            cv.rectangle(L.outer.left, L.outer.top, L.outer.right, L.outer.bottom);
    }
    const TRect& b = L.bar;
    if (!b.empty()) switch (c->ProgressStyle()) {
        case psSolid: FillRect(cv, b, L.barColor); break;
        case psBoxes:
            for (const TRect& box : L.boxes) FillRect(cv, box, L.barColor);
            break;
        case psGradient:
            // The blend factor runs over the filled part, not the whole frame: in a bar 50 wide it
            // goes from 0 to 49/50, so a short bar also shows almost the full range.
            for (int x = b.left; x < b.right; ++x)
                FillRect(cv, {x, b.top, x + 1, b.bottom},
                         MixColors(c->Color(), L.barColor, double(x - b.left) / b.width()));
            break;
        case psCylinder:
            for (int y = b.top; y < b.bottom; ++y)
                FillRect(cv, {b.left, y, b.right, y + 1},
                         MixColors(c->Color(), L.barColor, double(y - b.top) / b.height()));
            break;
        }
    if (c->ShowText()) {
        // Text beside the bar keeps whatever font colour the canvas already has.
        if (c->TextPosition() == tpInside) cv.font.color = c->Font().color;
        QString text = QString::fromStdString(FormatFixed(L.percent, 0)) + "%";
        DrawCellText(text, GetContentRect());
    }
}

// ---- trees ----

TRect TTreeColumnDisplay::GetContentRect() {
    TRect r = TColumnDisplay::GetContentRect();
    r.left += Level * kTreeIndent + kTreeText;
    return r;
}

int TTreeColumnDisplay::GetTextWidth() {
    // Adds what GetContentRect takes off at the left, so the measured width covers indent, button
    // and text.
    return TColumnDisplay::GetTextWidth() + Level * kTreeIndent + kTreeText;
}

TRect TTreeColumnDisplay::ButtonRect() const {
    // In a row 20 high the button covers rows 5 to 13. TTreeColumnPlay::MouseUp repeats this sum
    // from the cell's own corner.
    int left = Rect.left + Level * kTreeIndent + 2, top = Rect.top + Rect.height() / 2 - 5;
    return {left, top, left + kButton, top + kButton};
}

void TTreeColumnDisplay::Paint() {
    auto* c = static_cast<TGxTreeColumn*>(column_);
    if (!canvas) return;
    Canvas& cv = *canvas;
    const int top = Rect.top, bottom = Rect.bottom;
    if (c->ShowLines()) {
        const TColor pen = clGrayText;
        const int m = roundEven(top + Rect.height() / 2.0);
        // Each level's vertical line runs through the middle of its button: 2 pixels of offset
        // plus 4.
        auto x = [&](int i) { return Rect.left + i * kTreeIndent + 6; };
        const bool kids = ChildCount > 0;
        // The last sibling's line comes down from above and ends at the row's middle, or 4 pixels
        // short of it where a button stands.
        if (LastSibling && !FirstRow) DrawLine(cv, x(Level), top, x(Level), kids ? m - 4 : m, pen);
        int row = Row;
        // Climbs from the row's own level to the root. TreeNeighbours leaves in cur the row to go
        // on from, where a negative one ends the climb, and in sibling a negative number when this
        // level needs no line. Without the callback no line is drawn here.
        for (int i = Level; i >= 0; --i) {
            int sibling = -1, cur = row;
            if (TreeNeighbours) TreeNeighbours(cur, sibling);
            if (sibling >= 0) {
                // On the row's own level the line is split to leave the button clear; outer levels
                // get it at full height.
                if (i == Level && kids) {
                    if (!FirstRow) DrawLine(cv, x(i), top, x(i), m - 4, pen);
                    if (!LastSibling) DrawLine(cv, x(i), m + 4, x(i), bottom, pen);
                } else if (FirstRow && i == Level) {
                    DrawLine(cv, x(i), m, x(i), bottom, pen);
                } else {
                    DrawLine(cv, x(i), top, x(i), bottom, pen);
                }
            }
            row = cur;
            if (row < 0) break;
        }
        DrawLine(cv, Rect.left + Level * kTreeIndent + 6 + (kids ? 4 : 0), m - 1,
                 Rect.left + Level * kTreeIndent + 15, m - 1, pen);
    }
    if (ChildCount > 0 && c->ShowButtons()) {
        TRect b = ButtonRect();
        // The drawn box below is used when themes are off and also when DrawThemedPart returns
        // false.
        if (!(ThemesInUse() && DrawThemedPart(cv, b, "treeview", 2, Expanded ? 2 : 1))) {
            bool lit = FocusedCell && c->HighlightButton();
            TColor frame = lit ? clHighlightText : clGrayText,
                   stroke = lit ? clHighlightText : clBlack;
            FrameRect(cv, b, frame);
            // This stroke alone is a minus; the second one makes it a plus while the row is
            // closed.
            DrawLine(cv, b.left + 2, b.top + 4, b.right - 2, b.top + 4, stroke);
            if (!Expanded) DrawLine(cv, b.left + 4, b.top + 2, b.left + 4, b.bottom - 2, stroke);
        }
    }
    // The tree shows Text as it stands, without asking the column's GetCellText.
    DrawCellText(Text, GetContentRect());
}

void TTreeColumnPlay::KeyPress(QChar ch) {
    auto* c = static_cast<TGxTreeColumn*>(column_);
    if (c->ExpandLock()) return;
    // Both keys make the same call; which way the row turns is up to Toggle.
    if ((ch == '+' || ch == '-') && Toggle) Toggle(*this);
}

void TTreeColumnPlay::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    auto* c = static_cast<TGxTreeColumn*>(column_);
    if (c->ExpandLock()) return;
    // Here x and y count from the cell's corner, so Rect.left and Rect.top do not appear as they
    // do in ButtonRect.
    int left = Level * kTreeIndent + c->Padding() + 2, top = Rect.height() / 2 - 5;
    if (x >= left && x < left + kButton && y >= top && y < top + kButton && Toggle) Toggle(*this);
}

// ---- string lists ----

void TCustomStringsColumnDisplay::Paint() {
    auto* c = static_cast<TGxStringsColumn*>(column_);
    TCellInfo info;
    info.asString = Text.toStdString();
    QString shown = c->GetCellText(info);
    if (c->DisplayMode() != dmImageOnly) DrawCellText(shown, GetContentRect());
    if (c->DisplayMode() != dmTextOnly && c->Images && canvas) {
        // The picture is looked up from the raw Text and number, not from the string shown.
        int index = c->ImageIndex(Text, IntegerValue);
        if (index >= 0 && index < c->Images->count())
            c->Images->draw(canvas->painter(), Rect.left + 2,
                            Rect.top + Rect.height() / 2 - c->Images->height() / 2, index);
    }
}

TRect TStringsColumnDisplay::GetContentRect() {
    auto* c = static_cast<TGxStringsColumn*>(column_);
    TRect r = TColumnDisplay::GetContentRect();
    // The picture starts 2 pixels into the cell, as the text otherwise would, so this leaves a gap
    // of 4: a picture 16 wide ends at 17 and the text begins at 22.
    if (c->Images && c->DisplayMode() != dmTextOnly) r.left += c->Images->width() + 4;
    return r;
}

int TStringsColumnDisplay::GetTextWidth() {
    auto* c = static_cast<TGxStringsColumn*>(column_);
    int iw = c->Images ? c->Images->width() : 0;
    switch (c->DisplayMode()) {
    case dmImageOnly: return iw;
    case dmTextAndImage: return TColumnDisplay::GetTextWidth() + (c->Images ? iw + 4 : 0);
    default: return TColumnDisplay::GetTextWidth();
    }
}

}  // namespace vz
