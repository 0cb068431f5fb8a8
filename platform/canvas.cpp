/*
 * Turns GDI-style drawing calls into QPainter calls. The public pen, brush and font are plain
 * values, turned into Qt objects anew by the calls that use them, so a change to them shows from
 * the next call on. lineTo, polyline and textOut also move the pen position, from which the next
 * lineTo starts. Shapes and text are written to the one painter, owned or borrowed, and what they
 * set on it stays there unless the method saves and restores it.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>

#include "platform/graphics.h"

namespace vz {

// The painter is borrowed: it must outlive the canvas.
Canvas::Canvas(QPainter* p) : p_(p) {}

// own_ is declared before p_ in the class, so it is already built when p_ takes its pointer;
// swapping the two members would break this. The painter stays open on the image until the canvas
// is destroyed.
Canvas::Canvas(QImage* img) : own_(std::make_unique<QPainter>(img)), p_(own_.get()), img_(img) {}

Canvas::~Canvas() = default;

QPen Canvas::qpen() const {
    if (pen.style == PenStyle::Clear) return QPen(Qt::NoPen);
    QPen q(toQColor(pen.color), std::max(1, pen.width));
    switch (pen.style) {
    case PenStyle::Dash: q.setStyle(Qt::DashLine); break;
    case PenStyle::Dot: q.setStyle(Qt::DotLine); break;
    case PenStyle::DashDot: q.setStyle(Qt::DashDotLine); break;
    case PenStyle::DashDotDot: q.setStyle(Qt::DashDotDotLine); break;
    // Solid and InsideFrame both keep QPen's solid line.
    default: break;
    }
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

QBrush Canvas::qbrush() const {
    QColor c = toQColor(brush.color);
    switch (brush.style) {
    case BrushStyle::Clear: return QBrush(Qt::NoBrush);
    case BrushStyle::Horizontal: return QBrush(c, Qt::HorPattern);
    case BrushStyle::Vertical: return QBrush(c, Qt::VerPattern);
    case BrushStyle::FDiagonal: return QBrush(c, Qt::FDiagPattern);
    case BrushStyle::BDiagonal: return QBrush(c, Qt::BDiagPattern);
    case BrushStyle::Cross: return QBrush(c, Qt::CrossPattern);
    case BrushStyle::DiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
    }
}

QFont Canvas::qfont() const { return font.font; }

void Canvas::lineTo(int x, int y) {
    p_->setPen(qpen());
    p_->drawLine(pos_, QPoint(x, y));
    pos_ = QPoint(x, y);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    p_->setPen(qpen());
    p_->setBrush(qbrush());
    // Qt centres the outline on the rectangle it is given, so the rectangle is shrunk to keep the
    // outline inside the box. From x1 = 10 to x2 = 20 with a pen of 3, it starts at 11 and is 7
    // wide: the sides are centred on 11 and 18 and cover 10 to 12 and 17 to 19.
    int w = pen.style == PenStyle::Clear ? 0 : std::max(1, pen.width);
    // With no outline there is nothing to make room for: the brush fills the full x2 - x1 by y2 -
    // y1.
    if (w == 0) {
        p_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), qbrush());
        return;
    }
    p_->drawRect(QRect(x1 + (w - 1) / 2, y1 + (w - 1) / 2, x2 - x1 - w, y2 - y1 - w));
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    p_->setPen(qpen());
    p_->setBrush(qbrush());
    // w and h are the full axes of the corner's ellipse while Qt takes radii, hence the halves: w
    // = 10 gives a radius of 5.
    p_->drawRoundedRect(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1), w / 2.0, h / 2.0);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    p_->setPen(qpen());
    p_->setBrush(qbrush());
    p_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::polygon(const QPolygon& pts) {
    p_->setPen(qpen());
    p_->setBrush(qbrush());
    p_->drawPolygon(pts);
}

// The pen position ends on the last point, so a following lineTo carries on from there; an empty
// list leaves it where it was.
void Canvas::polyline(const QPolygon& pts) {
    p_->setPen(qpen());
    p_->drawPolyline(pts);
    if (!pts.isEmpty()) pos_ = pts.last();
}

void Canvas::fillRect(const QRect& r) { p_->fillRect(r, qbrush()); }

void Canvas::frameRect(const QRect& r) {
    // QRect's right() is left + width - 1, so an empty rectangle would put a side outside itself.
    if (r.isEmpty()) return;
    QColor c = toQColor(brush.color);
    p_->fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p_->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p_->fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p_->fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// (x, y) is the top left corner of the text, but Qt draws from the baseline, so the ascent is
// added: y = 10 with an ascent of 12 draws at 22. Unless the brush is Clear, the text's box is
// filled first.
void Canvas::textOut(int x, int y, const QString& s) {
    QFontMetrics fm(qfont());
    p_->setFont(qfont());
    if (font.escapement != 0) {
        p_->save();
        p_->translate(x, y);
        // Qt turns clockwise for positive degrees, hence the sign: an escapement of 900 becomes
        // -90 and the text runs upwards.
        p_->rotate(-font.escapement / 10.0);
        if (brush.style != BrushStyle::Clear)
            p_->fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), qbrush());
        p_->setPen(toQColor(font.color));
        drawWithWeight(*p_, [&](QPointF o) { p_->drawText(o + QPointF(0, fm.ascent()), s); });
        p_->restore();
    } else {
        if (brush.style != BrushStyle::Clear)
            p_->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), qbrush());
        p_->setPen(toQColor(font.color));
        drawWithWeight(*p_, [&](QPointF o) { p_->drawText(o + QPointF(x, y + fm.ascent()), s); });
    }
    pos_ = QPoint(x + fm.horizontalAdvance(s), y);
}

void Canvas::textRect(const QRect& r, int x, int y, const QString& s) {
    p_->save();
    p_->setClipRect(r, Qt::IntersectClip);
    if (brush.style != BrushStyle::Clear) p_->fillRect(r, qbrush());
    // The whole rectangle has its background by now; with the brush Clear, textOut does not paint
    // a second one behind the text. The caller's brush is put back afterwards.
    CanvasBrush keep = brush;
    brush.style = BrushStyle::Clear;
    textOut(x, y, s);
    brush = keep;
    p_->restore();
}

int Canvas::textWidth(const QString& s) const { return QFontMetrics(qfont()).horizontalAdvance(s); }
// The height of one line of the font, whatever the text holds, even when it is empty.
int Canvas::textHeight(const QString& s) const { return QFontMetrics(qfont()).height(); }
QSize Canvas::textExtent(const QString& s) const { return QSize(textWidth(s), textHeight(s)); }

QString stripPrefix(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            // Skips the second '&' of a pair, so "A&&B" gives "A&B"; a lone '&', even at the very
            // end, is dropped.
            if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

// Works in a fixed order: strip the prefixes, translate the flags, shorten with an ellipsis, then
// either measure or draw. DT_CALCRECT therefore measures the shortened text, and only it changes
// r.
int Canvas::drawText(const QString& text, QRect& r, unsigned flags) {
    QString s = flags & DT_NOPREFIX ? text : stripPrefix(text);
    QFont f = qfont();
    QFontMetrics fm(f);
    int qflags = 0;
    qflags |= flags & DT_CENTER  ? Qt::AlignHCenter
              : flags & DT_RIGHT ? Qt::AlignRight
                                 : Qt::AlignLeft;
    // Vertical placement counts only for a single line; other text starts at the top.
    if (flags & DT_SINGLELINE) {
        qflags |= Qt::TextSingleLine;
        qflags |= flags & DT_VCENTER  ? Qt::AlignVCenter
                  : flags & DT_BOTTOM ? Qt::AlignBottom
                                      : Qt::AlignTop;
    } else {
        qflags |= Qt::AlignTop;
        if (flags & DT_WORDBREAK) qflags |= Qt::TextWordWrap;
    }
    if (flags & DT_EXPANDTABS) qflags |= Qt::TextExpandTabs;
    // Unclipped means the painter's own clip to the box too: the last column
    // of a text that runs a fraction of a pixel past its measured width stays.
    if (flags & DT_NOCLIP) qflags |= Qt::TextDontClip;
    // A text cut where its whole advance, in the whole pixels that textWidth
    // and DT_CALCRECT give, is wider than the box: Qt's own test compares the
    // advance before rounding and would cut a text measured to fit exactly.
    if (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS) &&
        fm.horizontalAdvance(s) > r.width()) {
        Qt::TextElideMode mode = flags & DT_PATH_ELLIPSIS ? Qt::ElideMiddle : Qt::ElideRight;
        s = fm.elidedText(s, mode, r.width());
    }
    if (flags & DT_CALCRECT) {
        if (s.isEmpty()) {
            r.setWidth(0);
            r.setHeight(fm.height());
        } else if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) {
            // r's width on entry is the wrapping limit, so the caller must set it; the huge height
            // keeps the box from limiting the lines.
            QRect b = fm.boundingRect(QRect(r.left(), r.top(), r.width(), 100000),
                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
            r.setWidth(b.width());
            r.setHeight(b.height());
        } else {
            // The advance of the widest line; one line when DT_SINGLELINE.
            QStringList lines =
                flags & DT_SINGLELINE ? QStringList{QString(s).replace('\n', ' ')} : s.split('\n');
            int w = 0;
            for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
            r.setWidth(w);
            r.setHeight(int(lines.size()) * fm.height());
        }
        return r.height();
    }
    p_->setFont(f);
    p_->setPen(toQColor(font.color));
    QRect bound;
    // The bound is the first drawing's, at the text's own place.
    auto escreve = [&](QPointF o) {
        if (o.isNull())
            p_->drawText(r, qflags, s, &bound);
        else
            p_->drawText(QRectF(r).translated(o), qflags, s);
    };
    if (flags & DT_NOCLIP)
        drawWithWeight(*p_, escreve);
    else {
        p_->save();
        p_->setClipRect(r, Qt::IntersectClip);
        drawWithWeight(*p_, escreve);
        p_->restore();
    }
    // For a line centred or set at the bottom, the result runs from the top of r to the bottom of
    // the text: a 16-pixel line centred in a 40-pixel box starts 12 down and returns 28.
    if (flags & DT_SINGLELINE && flags & (DT_VCENTER | DT_BOTTOM))
        return bound.bottom() - r.top() + 1;
    return bound.height();
}

void Canvas::draw(int x, int y, const Graphic& g) {
    g.draw(*p_, QRect(x, y, g.width(), g.height()));
}
void Canvas::stretchDraw(const QRect& r, const Graphic& g) { g.draw(*p_, r); }

void Canvas::copyRect(const QRect& dest, const QImage& src, const QRect& srcRect) {
    smoothOnScaledScreen(*p_);
    p_->drawImage(dest, src, srcRect);
}

TColor Canvas::pixel(int x, int y) const {
    // A position outside the image gives clNone too, so callers can probe past the edges.
    if (!img_ || !img_->valid(x, y)) return clNone;
    QRgb c = img_->pixel(x, y);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

void Canvas::setPixel(int x, int y, TColor c) { p_->fillRect(QRect(x, y, 1, 1), toQColor(c)); }

// The replacing clips also discard one that the painter's owner had set; intersectClip can only
// narrow the clip in force.
void Canvas::clipRect(const QRect& r) { p_->setClipRect(r, Qt::ReplaceClip); }
void Canvas::clipRegion(const QPainterPath& region) { p_->setClipPath(region, Qt::ReplaceClip); }
void Canvas::intersectClip(const QRect& r) { p_->setClipRect(r, Qt::IntersectClip); }
void Canvas::resetClip() { p_->setClipping(false); }

}  // namespace vz
