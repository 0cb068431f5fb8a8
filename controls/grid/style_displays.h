// The grid's style displays: what draws everything that is not a data cell -
// column headers (background, glyph, caption, sort arrow, pressed look),
// footer cells, input-line cells, the bands and corner cells and the
// indicator column with its current-row arrow. The grid owns one display of
// each of the six classes and uses the one its HeaderStyle selects. With
// visual styles in use the default display draws the desktop's header items.
#pragma once
#include "controls/canvas/rect.h"
#include "platform/canvas.h"

namespace vz {

class TGxCustomColumn;
class TGxCustomGridControl;

class TStyleDisplay {
public:
    explicit TStyleDisplay(TGxCustomGridControl* grid) : Grid(grid) {}
    virtual ~TStyleDisplay() = default;
    bool RightToLeft = false;
    Canvas* canvas = nullptr;
    bool ShowSortArrow = true;
    bool Themed = false;
    TGxCustomGridControl* Grid;

    virtual int GetArrowMargin(const TGxCustomColumn* column) const;
    // Bit 0 themed hot tracking, bit 1 invert a pressed header cell, bit 2 the
    // style draws its own sort indicator.
    virtual unsigned GetStyleFlags() const { return 0; }
    virtual void AdjustCaptionRect(TRect&) const {}
    virtual void DrawSortArrow(int x, int y, bool ascending);
    virtual void DrawFooterContent(TGxCustomColumn* column, const TRect& rect);
    virtual void DrawHeaderContent(TGxCustomColumn* column, const TRect& rect);
    virtual void DrawBand(const TRect& rect) { DrawCornerCell(rect, 0); }
    virtual void DrawCornerCell(const TRect& rect, int state);
    virtual void DrawFooterCell(TGxCustomColumn* column, const TRect& rect, bool gridLines);
    virtual void DrawHeader(TGxCustomColumn* column, const TRect& rect) {
        DrawHeaderBackground(column, rect);
        DrawHeaderContent(column, rect);
    }
    virtual void DrawHeaderBackground(TGxCustomColumn*, const TRect&) {}
    virtual void DrawIndicatorCell(const TRect& rect, int row);
    virtual void DrawRowArrow(const TRect& rect, bool current, bool invert);
    virtual void DrawInputCell(TGxCustomColumn* column, const TRect& rect, bool focused,
                               bool active, bool gridLines);
    virtual void DrawHeaderRest(const TRect& rect);
    // The width (or height, turned headers) a header needs: for fitting a
    // column's width to its content.
    int MeasureHeader(const TGxCustomColumn* column) const;

protected:
    // Where the caption (and glyph) of a header or footer go; shared by the
    // header and the footer content.
    void drawPartContent(TGxCustomColumn* column, const TRect& rect, bool footer);
    TColor gridColor() const;
};

class TDefaultStyleDisplay : public TStyleDisplay {
public:
    using TStyleDisplay::TStyleDisplay;
    unsigned GetStyleFlags() const override { return Themed ? 1 : 2; }
    void DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) override;
    void DrawCornerCell(const TRect& rect, int state) override;
    void DrawHeaderRest(const TRect& rect) override;
    virtual void DrawStyledHeader(TGxCustomColumn* column, const TRect& rect);
    virtual void DrawThemedHeader(TGxCustomColumn* column, const TRect& rect);
};

class TFlatStyleDisplay : public TStyleDisplay {
public:
    using TStyleDisplay::TStyleDisplay;
    void DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) override {
        DrawStyledHeader(column, rect);
    }
    void DrawCornerCell(const TRect& rect, int state) override;
    void DrawBand(const TRect& rect) override;
    void DrawIndicatorCell(const TRect& rect, int row) override;
    virtual void DrawStyledHeader(TGxCustomColumn* column, const TRect& rect);
};

class TOldStyleDisplay : public TStyleDisplay {
public:
    using TStyleDisplay::TStyleDisplay;
    unsigned GetStyleFlags() const override { return 2; }
    void DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) override;
    void DrawCornerCell(const TRect& rect, int state) override;
    void DrawIndicatorCell(const TRect& rect, int row) override;
};

class TOutlookStyleDisplay : public TStyleDisplay {
public:
    using TStyleDisplay::TStyleDisplay;
    unsigned GetStyleFlags() const override { return 2; }
    void AdjustCaptionRect(TRect& r) const override { r.bottom -= 3; }
    void DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) override {
        DrawStyledHeader(column, rect);
    }
    void DrawCornerCell(const TRect& rect, int state) override;
    void DrawBand(const TRect& rect) override;
    virtual void DrawStyledHeader(TGxCustomColumn* column, const TRect& rect);
};

class TVistaStyleDisplay : public TStyleDisplay {
public:
    using TStyleDisplay::TStyleDisplay;
    unsigned GetStyleFlags() const override { return 4; }
    void AdjustCaptionRect(TRect& r) const override { r.left += 2; }
    void DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) override {
        DrawStyledHeader(column, rect);
    }
    void DrawIndicatorCell(const TRect& rect, int row) override;
    virtual void DrawStyledHeader(TGxCustomColumn* column, const TRect& rect);
};

class TOffice2007StyleDisplay : public TStyleDisplay {
public:
    using TStyleDisplay::TStyleDisplay;
    void DrawHeaderBackground(TGxCustomColumn* column, const TRect& rect) override {
        DrawStyledHeader(column, rect);
    }
    void DrawCornerCell(const TRect& rect, int state) override;
    void DrawBand(const TRect& rect) override;
    void DrawIndicatorCell(const TRect& rect, int) override { DrawCornerCell(rect, 0); }
    virtual void DrawStyledHeader(TGxCustomColumn* column, const TRect& rect);
};

// The 1-pixel frame colour of the Office 2007 look around the whole grid.
TColor Office2007BorderColor();

}  // namespace vz
