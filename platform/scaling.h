// What a control does when its form is scaled (to the screen, or down to
// fit it), beyond its geometry and font. A control that draws its content at
// the pixels of its design (a grid's rows, columns, fonts and pictures, a
// markup text with its column stops, a table of labels drawn as one) shows
// it grown or shrunk by the form's factor, as one picture: every length of
// it, the text in its own fonts among them, and the places a press finds,
// so that it shows on every screen what it shows on the design's.
// Form::scaleBy, Form::scaleToScreen and scaleControl (platform/form.h)
// call it.
#pragma once
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace vz {

// A scale num/den taken further by m/d, kept in lowest terms (scales taken
// one after another compose, and the terms stay small).
inline void composeScale(int& num, int& den, int m, int d) {
    num *= m;
    den *= d;
    const int g = std::gcd(num, den);
    num /= g;
    den /= g;
}

class ScaledContent {
public:
    virtual ~ScaledContent() = default;
    // The form has scaled the control's geometry by m/d; its content follows.
    virtual void changeScale(int m, int d) = 0;
    // A control that draws all its content scaled by m/d keeps the font of
    // its design: the form leaves it as it is.
    virtual bool keepsDesignFont(int, int) const { return false; }
};

// A control whose content is drawn at its design's pixels and shown at its
// form's factor. The control paints in its design's coordinates (its size
// there is its own over the factor) with the painter scaled (applyView), and
// reads a press in them (toView); what it asks to be repainted it names in
// them too (fromView).
class ScaledView : public ScaledContent {
public:
    void changeScale(int m, int d) override {
        if (!drawnScaledBy(m, d)) return;
        composeScale(num_, den_, m, d);
        viewScaleChanged();
    }
    bool keepsDesignFont(int m, int d) const override { return drawnScaledBy(m, d); }

    int viewNum() const { return num_; }
    int viewDen() const { return den_; }
    double viewScale() const { return double(num_) / den_; }
    bool viewScaled() const { return num_ != den_; }

    // A point of the control in the design's coordinates (fractions kept).
    QPointF toViewF(const QPointF& p) const { return p * den_ / num_; }
    // The design's pixel under a point of the control.
    QPoint toView(const QPoint& p) const {
        return QPoint(divFloor(int64_t(p.x()) * den_, num_), divFloor(int64_t(p.y()) * den_, num_));
    }
    // A design's point on the control (rounded to the nearest pixel).
    QPoint fromView(const QPoint& p) const {
        return QPoint(int(std::lround(double(p.x()) * num_ / den_)),
                      int(std::lround(double(p.y()) * num_ / den_)));
    }
    // The control's pixels a rectangle of the design covers, wholly or in part.
    QRect fromView(const QRect& r) const {
        if (!viewScaled()) return r;
        const int l = divFloor(int64_t(r.left()) * num_, den_);
        const int t = divFloor(int64_t(r.top()) * num_, den_);
        const int rr = divCeil(int64_t(r.left() + r.width()) * num_, den_);
        const int b = divCeil(int64_t(r.top() + r.height()) * num_, den_);
        return QRect(l, t, rr - l, b - t);
    }
    // A length of the control in the design's pixels, the last begun one
    // counted: the design's area a control of that length shows.
    int viewLength(int controlLength) const {
        return int(divCeil(int64_t(controlLength) * den_, num_));
    }
    // A length of the control in the design's pixels, to the nearest: what
    // a length set in the screen's own pixels is in the design.
    int toViewLength(int controlLength) const {
        return int(std::lround(double(controlLength) * den_ / num_));
    }
    // A length of the design on the control (to the nearest pixel).
    int fromViewLength(int designLength) const {
        return int(std::lround(double(designLength) * num_ / den_));
    }
    // The painter draws the design's coordinates at the control's scale
    // (pictures smoothed when they grow or shrink).
    void applyView(QPainter& p) const {
        if (!viewScaled()) return;
        p.scale(viewScale(), viewScale());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }

protected:
    // Whether a scaling by m/d is shown as a picture of the design. A control
    // whose text grows with its font alone (a markup text, its column stops
    // where the markup puts them) is drawn scaled only when its form shrinks,
    // so that a form shrunk to fit the screen shows it whole.
    virtual bool drawnScaledBy(int, int) const { return true; }
    // The factor changed: the control repaints, and places again what it
    // places in the control's own pixels (a child window, an editor).
    virtual void viewScaleChanged() {}

private:
    static int divFloor(int64_t a, int64_t b) {
        int64_t q = a / b;
        if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
        return int(q);
    }
    static int divCeil(int64_t a, int64_t b) { return -divFloor(-a, b); }
    int num_ = 1, den_ = 1;
};

}  // namespace vz
