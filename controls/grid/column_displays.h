// The painters of the grid's data cells, one class per column kind: text,
// numbers, dates, row numbers, pictures, progress bars, tree rows (with the
// tree column's input handler) and string lists. A painter draws only the
// cell's content; the background, selection, grid lines and focus belong to
// the grid.
#pragma once
#include "controls/grid/column_classes.h"

namespace vz {

class TTextColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

class TNumberColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

class TDateColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

class TIncrementColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

class TImageColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    int GetTextWidth() override;
    void Paint() override;
};

// The parts of a progress cell, measured before painting.
struct ProgressLayout {
    bool drawn = false;
    double percent = 0;
    TRect outer, bar;
    TColor barColor = 0;
    std::vector<TRect> boxes;  // psBoxes
};
ProgressLayout MeasureProgress(const TGxProgressColumn& c, const TRect& cell, double value);

class TProgressColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

class TTreeColumnDisplay : public TColumnDisplay {
public:
    using TColumnDisplay::TColumnDisplay;
    TRect GetContentRect() override;
    int GetTextWidth() override;
    void Paint() override;
    TRect ButtonRect() const;
};

class TTreeColumnPlay : public TColumnPlay {
public:
    using TColumnPlay::TColumnPlay;
    void KeyPress(QChar ch) override;
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;
};

class TCustomStringsColumnDisplay : public TTextColumnDisplay {
public:
    using TTextColumnDisplay::TTextColumnDisplay;
    void Paint() override;
};

class TStringsColumnDisplay : public TCustomStringsColumnDisplay {
public:
    using TCustomStringsColumnDisplay::TCustomStringsColumnDisplay;
    TRect GetContentRect() override;
    int GetTextWidth() override;
};

}  // namespace vz
