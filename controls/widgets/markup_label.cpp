/*
 * Draws a label of markup text with frames, gradients and clickable anchors, and can size itself
 * to its text. Sizing, painting and hit testing go through DrawMarkup, which hands the renderer
 * one set of parameters and records the measured size, so the three lay out text by the same
 * settings. Property changes run applyAutoSize, which measures without painting and resizes the
 * label, and then ask for a repaint. Mouse and tooltip events go through HitTestAnchor, which also
 * leaves the hovered anchor's index and rectangle in members. Later paints read that index to show
 * the hover style, so a hit test changes state as well as answering.
 */
#include "controls/widgets/markup_label.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "controls/canvas/blend.h"
#include "controls/canvas/draw.h"
#include "platform/app.h"
#include "platform/face_buffer.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/services.h"

namespace vz {

namespace {

constexpr int kDefaultWidth = 120, kDefaultHeight = 17;
constexpr int kAutoMargin = 6;       // an automatic size adds this to the text's
constexpr int kUnbounded = 65535;    // room given to the text while measuring
constexpr int kHintShift = 10;       // an anchor's hint: right and up of the pointer
constexpr int kGradientPerStep = 4;  // pixels per colour step of a background gradient

// The markup rectangle's right and bottom lie one past the last pixel, while QRect::right() is the
// last pixel itself. They are therefore built from the width and height: a 120 pixel wide
// rectangle at 0 gets right = 120, not 119.
markup::Rect mrect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A 3-D frame of the given width, shrinking the rectangle.
void frame3D(Canvas& c, QRect& r, int width, TColor topLeft, TColor bottomRight) {
    // One pixel ring per pass, so a width of 2 turns 120 x 17 into 116 x 13. The loop stops once
    // the rectangle is used up, and the caller's rectangle keeps the shrunken size for the next
    // frame inside it.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        Frame3D(c, trect(r), topLeft, bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace

// Turns markup into plain text in three passes whose order matters: the last pass deletes whatever
// tags remain, so line breaks and hidden blocks must be dealt with before it.
QString MarkupStrip(const QString& markup) {
    QString s = markup;
    // Line breaks first.
    for (const char* tag : {"<BR>", "<HR>"}) {
        // Both tags are four characters long and their replacement is two, so the search goes on
        // at i + 2, just behind the inserted line break.
        for (qsizetype i = s.indexOf(QLatin1String(tag), 0, Qt::CaseInsensitive); i >= 0;
             i = s.indexOf(QLatin1String(tag), i + 2, Qt::CaseInsensitive))
            s.replace(i, 4, "\r\n");
    }
    // Hidden blocks, lower case exactly, then upper case.
    for (const auto& [open, close] : {std::pair{"<z>", "</z>"}, std::pair{"<Z>", "</Z>"}}) {
        for (qsizetype i = s.indexOf(QLatin1String(open)); i >= 0;
             i = s.indexOf(QLatin1String(open), i)) {
            // With "a<z>b</z>c" the block opens at 1 and closes at 5, so 5 + 4 - 1 = 8 characters
            // go and "ac" is left. A block that is never closed keeps its text; the next pass
            // takes away just its opening tag.
            const qsizetype end = s.indexOf(QLatin1String(close), i);
            if (end < 0) break;
            s.remove(i, end + 4 - i);
        }
    }
    // Every other tag; a "<" without its ">" leaves the rest as it is.
    for (qsizetype i = s.indexOf('<'); i >= 0; i = s.indexOf('<', i)) {
        const qsizetype end = s.indexOf('>', i);
        if (end < 0) break;
        s.remove(i, end + 1 - i);
    }
    return s;
}

TMarkupLabel::TMarkupLabel(QWidget* parent) : Control(parent) {
    resize(kDefaultWidth, kDefaultHeight);
    font_.font = font();
    font_.color = clWindowText;
}

// Joins the lines into a single one without any line break characters, so breaks in the result
// come from the markup alone. setLines keeps the list as given.
void TMarkupLabel::setHTMLText(const QStringList& lines) {
    QString glued = lines.join(QString());
    glued.remove('\r');
    glued.remove('\n');
    lines_ = QStringList{glued};
    // The cached pictures belong to the old text. They are dropped before applyAutoSize, because
    // measuring already draws through this cache.
    cache_.ClearPictures();
    applyAutoSize();
    MarkupChanged();
}

void TMarkupLabel::setLines(const QStringList& lines) {
    lines_ = lines;
    cache_.ClearPictures();
    applyAutoSize();
    MarkupChanged();
}

// Generates the setters that may alter the layout. With compare true, setting the present value
// does nothing; with false, the size is worked out and a repaint requested even for an unchanged
// value.
#define VZ_LABEL_SETTER(Setter, field, Type, compare) \
    void TMarkupLabel::Setter(Type v) {               \
        if (compare && field == v) return;            \
        field = v;                                    \
        applyAutoSize();                              \
        update();                                     \
    }
VZ_LABEL_SETTER(setAutoSizeType, autoSizeType_, TAutoSizeType, false)
VZ_LABEL_SETTER(setVAlignment, vAlignment_, TVAlignment, true)
VZ_LABEL_SETTER(setEllipsis, ellipsis_, bool, true)
VZ_LABEL_SETTER(setLineSpacing, lineSpacing_, int, true)
VZ_LABEL_SETTER(setURLColor, urlColor_, TColor, true)
VZ_LABEL_SETTER(setShadowColor, shadowColor_, TColor, true)
VZ_LABEL_SETTER(setShadowOffset, shadowOffset_, int, true)
VZ_LABEL_SETTER(setColor, color_, TColor, false)
VZ_LABEL_SETTER(setColorTo, colorTo_, TColor, true)
VZ_LABEL_SETTER(setGradientType, gradientType_, TGradientType, true)
VZ_LABEL_SETTER(setLineWidth, lineWidth_, int, true)
VZ_LABEL_SETTER(setBevelInner, bevelInner_, TBevelCut, false)
VZ_LABEL_SETTER(setBevelOuter, bevelOuter_, TBevelCut, false)
VZ_LABEL_SETTER(setBevelWidth, bevelWidth_, int, false)
VZ_LABEL_SETTER(setBorderStyle, borderStyle_, TLabelBorderStyle, false)
VZ_LABEL_SETTER(setBorderWidth, borderWidth_, int, false)
VZ_LABEL_SETTER(setBorderColor, borderColor_, TColor, true)
VZ_LABEL_SETTER(setTransparent, transparent_, bool, false)
#undef VZ_LABEL_SETTER

TColor TMarkupLabel::effectiveColor() const {
    if (color_ != clNone) return color_;
    // The parent's colour, as a label that takes its parent's colour shows.
    if (auto* f = qobject_cast<Form*>(parentWidget())) return f->color();
    return parentWidget() ? fromQColor(parentWidget()->palette().window().color()) : clBtnFace;
}

void TMarkupLabel::setAutoSizing(bool on) {
    autoSizing_ = on;
    if (on) {
        // An aligned label first gives up its old extent across the aligned edge; applyAutoSize
        // then sets it from the text if the automatic size type covers that direction.
        if (Align == alLeft || Align == alRight) resize(kAutoMargin, height());
        if (Align == alTop || Align == alBottom) resize(width(), kAutoMargin);
    }
    applyAutoSize();
    update();
}

void TMarkupLabel::setFont(const CanvasFont& f) {
    font_ = f;
    // Qt may answer this with a FontChange event, which lands in changeEvent and reads the font
    // back into font_. Storing font_ first means the new colour is already in place when that
    // event measures the text.
    QWidget::setFont(f.font);
    applyAutoSize();
    update();
}

void TMarkupLabel::setImages(const ImageList* l) {
    images_ = l;
    update();
}

void TMarkupLabel::setPictureContainer(TPictureContainer* c) {
    container_ = c;
    update();
}

void TMarkupLabel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        // The widget's font carries no text colour, so just the font part is replaced and
        // font_.color survives.
        font_.font = font();
        applyAutoSize();
    }
    Control::changeEvent(e);
}

QRect TMarkupLabel::textRect(bool forHitTest) const {
    QRect r = rect();
    const bool bevels = bevelInner_ != bvNone || bevelOuter_ != bvNone;
    if (forHitTest) {
        if (bevels) r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
        r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
        return r;
    }
    // The frames drawn, then the bevel and the single border once more.
    const int frames = (bevelOuter_ != bvNone ? bevelWidth_ : 0) + borderWidth_ +
                       (bevelInner_ != bvNone ? bevelWidth_ : 0) + (bevels ? bevelWidth_ : 0) +
                       (borderStyle_ == bsSingle ? borderWidth_ : 0);
    r.adjust(frames, frames, -frames, -frames);
    return r;
}

// Lays the text out in r and, unless hitTestOnly is set, paints it. Returns whether the point hit
// lies on an anchor; out receives the anchor's details and the measured size. hoverLink is the
// index of the anchor to show as hovered, -1 for none.
bool TMarkupLabel::DrawMarkup(Canvas& c, const QRect& r, bool hitTestOnly, QPoint hit,
                              int hoverLink, markup::Result& out) {
    markup::Params p;
    p.rect = mrect(r);
    p.hitX = hit.x();
    p.hitY = hit.y();
    p.focusLink = -1;
    p.hoverLink = hoverLink;
    p.shadowOffset = shadowOffset_;
    p.hitTestOnly = hitTestOnly;
    p.hoverStyleOnly = Hover;
    // Ellipsis and wrapping exclude each other: a label that shortens its text does not wrap it.
    p.wordWrap = !ellipsis_;
    p.urlColor = urlColor_;
    p.hoverColor = HoverColor;
    p.hoverFontColor = HoverFontColor;
    p.shadowColor = shadowColor_;
    p.lineSpacing = lineSpacing_;
    c.font = font_;
    const std::string text = GetMarkupText().toStdString();
    const bool hitAnchor = smooth::MarkupDrawEx(c, text, p, images_, container_, &cache_, out);
    // Measuring passes and hit tests overwrite these too, so they hold the result of the latest
    // call, whatever its purpose.
    measuredWidth_ = out.measuredWidth;
    measuredHeight_ = out.measuredHeight;
    return hitAnchor;
}

void TMarkupLabel::applyAutoSize() {
    if (!autoSizing_) return;
    // Nothing is painted while measuring, so a single pixel is enough for the canvas to work on.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    Canvas c(&scratch);
    QRect r = textRect(false);
    // A label aligned left or right may adapt its width alone, one aligned top or bottom its
    // height alone; alNone allows both.
    const bool horizontal = (Align == alNone || Align == alLeft || Align == alRight) &&
                            (autoSizeType_ == asHorizontal || autoSizeType_ == asBoth);
    const bool vertical = (Align == alNone || Align == alTop || Align == alBottom) &&
                          (autoSizeType_ == asVertical || autoSizeType_ == asBoth);
    // The extra room keeps the present size from limiting the text in a direction that is to be
    // fitted. A direction not fitted keeps its real extent, so with asVertical the text wraps at
    // the current width and the height follows.
    if (horizontal) r.setWidth(r.width() + kUnbounded);
    if (vertical) r.setHeight(r.height() + kUnbounded);
    markup::Result out;
    DrawMarkup(c, r, true, mapFromGlobal(QCursor::pos()), hoverAnchor_, out);
    int w = width(), h = height();
    // Text measured 13 pixels high makes the label 19 high.
    if (vertical) h = out.measuredHeight + kAutoMargin;
    if (horizontal) w = out.measuredWidth + kAutoMargin;
    // Resizing just on a real change avoids needless resize events, as this runs from nearly every
    // setter.
    if (w != width() || h != height()) resize(w, h);
}

void TMarkupLabel::paintLabel(QPainter& painter) {
    if (rect().isEmpty()) return;
    QImage buffer;
    std::unique_ptr<Canvas> own;
    // An opaque label is composed in an image and copied to the widget in one go at the end. A
    // transparent one draws straight on the painter, leaving what is already behind it visible.
    if (!transparent_) {
        buffer = faceBuffer(this, QImage::Format_ARGB32_Premultiplied);
        own = std::make_unique<Canvas>(&buffer);
    } else {
        own = std::make_unique<Canvas>(&painter);
    }
    Canvas& c = *own;
    const TColor color = effectiveColor();
    // For these three types the gradient is a thin line over a plain background rather than the
    // background itself. The line is drawn on transparent labels too.
    const bool lineType = gradientType_ == gtBottomLine || gradientType_ == gtCenterLine ||
                          gradientType_ == gtTopLine;
    const int steps = width() / kGradientPerStep;
    if (!transparent_) {
        if (colorTo_ == clNone || lineType)
            FillRect(c, trect(rect()), color);
        else
            smooth::GradientFill(c, color, colorTo_, gradientType_ == gtFullHorizontal,
                                 mrect(rect()), steps, clNone);
    }
    if (lineType && colorTo_ != clNone) {
        QRect band(0, 0, width(), lineWidth_);
        if (gradientType_ == gtBottomLine) band.moveTop(height() - lineWidth_);
        if (gradientType_ == gtCenterLine) band.moveTop((height() - lineWidth_) / 2);
        smooth::GradientFill(c, color, colorTo_, true, mrect(band), steps, clNone);
    }
    // The frames are drawn from the outside in, and r shrinks with each, so their order decides
    // where they lie.
    QRect r = rect();
    // A lowered bevel is dark at the top left and light at the bottom right; other styles get the
    // reverse.
    auto bevelColours = [](TBevelCut b) {
        return b == bvLowered ? std::pair{clBtnShadow, clBtnHighlight}
                              : std::pair{clBtnHighlight, clBtnShadow};
    };
    if (bevelOuter_ != bvNone) {
        auto [tl, br] = bevelColours(bevelOuter_);
        frame3D(c, r, bevelWidth_, tl, br);
    }
    // The border between the two bevels is painted in the background colour, so it appears as a
    // plain gap.
    frame3D(c, r, borderWidth_, color, color);
    if (bevelInner_ != bvNone) {
        auto [tl, br] = bevelColours(bevelInner_);
        frame3D(c, r, bevelWidth_, tl, br);
    }
    if (borderStyle_ == bsSingle && borderWidth_ > 0 && borderColor_ != clNone) {
        // An outline of the border's width just outside the text area.
        QRect outer = r.adjusted(-borderWidth_, -borderWidth_, borderWidth_, borderWidth_);
        // Subtracting the inner rectangle leaves the strips around it, so filling them does not
        // cover the text area's background.
        QRegion ring = QRegion(outer) - QRegion(r);
        for (const QRect& part : ring) FillRect(c, trect(part), borderColor_);
    }
    QRect tr = textRect(false);
    c.brush.color = color;
    // The same room as in applyAutoSize, so the text is painted with the line breaks it was
    // measured with.
    if (autoSizing_) {
        if ((Align == alNone || Align == alLeft || Align == alRight) &&
            (autoSizeType_ == asHorizontal || autoSizeType_ == asBoth))
            tr.setWidth(tr.width() + kUnbounded);
        if ((Align == alNone || Align == alTop || Align == alBottom) &&
            (autoSizeType_ == asVertical || autoSizeType_ == asBoth))
            tr.setHeight(tr.height() + kUnbounded);
    }
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    int measuredH = 0;
    // The text's height must be known before it can be placed, hence a measuring pass ahead of the
    // painting one.
    if (autoSizing_ || vAlignment_ != tvaTop) {
        markup::Result m;
        DrawMarkup(c, tr, true, mouse, hoverAnchor_, m);
        measuredH = m.measuredHeight;
    }
    if (autoSizing_) {
        if (vAlignment_ == tvaCenter) tr.setTop(tr.top() + 3);
        if (vAlignment_ == tvaBottom) tr.setTop(tr.top() + 6);
    }
    if (vAlignment_ == tvaCenter) tr.setTop(tr.top() + (height() - measuredH) / 2);
    if (vAlignment_ == tvaBottom) tr.setTop(height() - measuredH);
    markup::Result out;
    DrawMarkup(c, tr, false, mouse, hoverAnchor_, out);
    // The canvas on the buffer is let go before the image is copied to the widget.
    own.reset();
    if (!transparent_) painter.drawImage(0, 0, buffer);
}

void TMarkupLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintLabel(p);
}

// Returns the target of the anchor at the point, or an empty string. It also updates hoverAnchor_
// and hoverRect_, so a caller that needs the previous rectangle must copy it first.
QString TMarkupLabel::HitTestAnchor(int x, int y) {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    Canvas c(&scratch);
    QRect r = textRect(true);
    if (vAlignment_ != tvaTop) {
        markup::Result m;
        DrawMarkup(c, r, true, QPoint(x, y), -1, m);
        const int h = m.measuredHeight;
        // Text as tall as the label or taller stays at the top. Otherwise the top edge moves down:
        // with a 17 pixel area and 13 pixel text, by 2 when centred and by 4 at the bottom. The +
        // 1 is there because QRect::bottom() is the last row inside.
        if (h < height()) {
            if (vAlignment_ == tvaCenter) r.setTop(r.top() + (r.height() - h) / 2);
            if (vAlignment_ == tvaBottom) r.setTop(r.bottom() + 1 - h);
        }
    }
    markup::Result out;
    const bool hit = DrawMarkup(c, r, true, QPoint(x, y), -1, out);
    hoverAnchor_ = out.hoverAnchor;
    hoverRect_ = out.hoverRect;
    if (!hit) {
        hoverAnchor_ = -1;
        return QString();
    }
    return QString::fromStdString(out.hitAnchor);
}

// Requests a repaint of the rectangle, or of the whole label when its left edge is -1.
void TMarkupLabel::repaintArea(const markup::Rect& r) {
    if (r.left == -1) {
        update();
        return;
    }
    update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void TMarkupLabel::mouseMoveEvent(QMouseEvent* e) {
    Control::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    // Copied now because HitTestAnchor overwrites it; the anchor just left needs repainting
    // without its hover style.
    const markup::Rect before = hoverRect_;
    const QString anchor = HitTestAnchor(p.x(), p.y());
    if (!anchor.isEmpty()) {
        if (Hover) repaintArea(before);
        // Comparing the index as well as the target tells apart two anchors with the same address.
        // Moving straight from one anchor to another raises OnAnchorEnter again with no
        // OnAnchorExit between, as that is raised on reaching a spot without an anchor.
        if (!handCursor_ || anchor != lastAnchor_ || hoverAnchor_ != lastHoverAnchor_) {
            if (AnchorHint) QToolTip::hideText();
            setCursor(screen::cursor(screen::crHandPoint));
            handCursor_ = true;
            callHandler(OnAnchorEnter, *this, anchor);
            if (Hover) repaintArea(hoverRect_);
        }
        lastAnchor_ = anchor;
        lastHoverAnchor_ = hoverAnchor_;
        if (Hover) repaintArea(hoverRect_);
    } else if (handCursor_) {
        unsetCursor();
        handCursor_ = false;
        callHandler(OnAnchorExit, *this, QString());
        if (Hover) repaintArea(before);
        lastAnchor_.clear();
    }
}

void TMarkupLabel::leaveEvent(QEvent* e) {
    // update() merely schedules the paint, so it runs after hoverAnchor_ has been reset below and
    // draws the anchor in its normal style.
    if (Hover && hoverAnchor_ != -1) repaintArea(hoverRect_);
    hoverAnchor_ = -1;
    Control::leaveEvent(e);
}

void TMarkupLabel::mousePressEvent(QMouseEvent* e) {
    Control::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    const QString anchor = HitTestAnchor(p.x(), p.y());
    if (anchor.isEmpty()) return;
    // The handler is told of whatever target was pressed, including those that are not opened
    // afterwards.
    callHandler(OnAnchorClick, *this, anchor);
    // Only web and mail addresses open: a path or a program named in a data
    // file never starts from a link.
    if (markup::linkMayOpen(anchor.toStdString())) openUrl(anchor);
}

bool TMarkupLabel::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return Control::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    if (AnchorHint) {
        QString anchor = HitTestAnchor(help->pos().x(), help->pos().y());
        if (!anchor.isEmpty()) {
            // The handler works on a copy, which replaces the anchor's target as the hint when
            // callHandler returns true. Otherwise the target itself is shown.
            if (QString a = anchor; callHandler(OnAnchorHint, *this, a)) anchor = a;
            QToolTip::showText(help->globalPos() + QPoint(kHintShift, -kHintShift), anchor, this);
            return true;
        }
    }
    // Reached when anchor hints are off or the pointer is not on an anchor. HintShowFull puts the
    // label's whole text in place of Hint, with its tags stripped unless HTMLHint is set.
    QString text = Hint;
    if (HintShowFull) text = HTMLHint ? GetMarkupText() : MarkupStrip(GetMarkupText());
    if (text.isEmpty()) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), text, this);
    return true;
}

}  // namespace vz
