/*
 * Runs drag and drop inside a form and implements the controls that screens place on forms. One
 * shared drag state serves the whole program: begin fills it and installs an application-wide
 * event filter, the filter turns mouse and key events into moveTo, drop or cancel, and finish
 * clears it before telling the source. The controls connect Qt signals to their handler members
 * through callHandler, and several paint themselves from plain fields. An animated picture also
 * counts its control as a viewer only while that control is visible.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "platform/app.h"
#include "platform/form.h"
#include "platform/graphics.h"

namespace vz {

void EventSink::setCursorNumber(int n) { widget()->setCursor(screen::cursor(n)); }

// ---- drag and drop --------------------------------------------------------

namespace drag {
QObject* filterObject();
namespace {
// The single drag in progress. The widgets are held by QPointer because a handler may destroy any
// of them mid-drag, which turns the pointer null instead of leaving it dangling.
struct State {
    QPointer<QWidget> source;
    QPointer<Form> form;
    QPointer<QWidget> target;
    bool started = false, accepted = false, active = false;
    QPoint pressPos;  // form coordinates
    // True once an override cursor has been pushed, so that finish pops exactly that one.
    bool cursorSet = false;
};
State g;

// A cross-cast: gives null for a null widget and for a plain Qt widget that is not one of the
// controls here.
EventSink* sinkOf(QWidget* w) { return dynamic_cast<EventSink*>(w); }

// childAt returns the deepest child, which may be a plain inner widget such as a scroll area's
// viewport, so the search climbs to the nearest ancestor with events. If there is none before the
// form, the form itself is the target, provided it is an EventSink.
QWidget* targetAt(const QPoint& formPos) {
    if (!g.form) return nullptr;
    QWidget* w = g.form->childAt(formPos);
    while (w && w != g.form && !sinkOf(w)) w = w->parentWidget();
    if (!w || w == g.form) return sinkOf(g.form) ? g.form.data() : nullptr;
    return w;
}

// Qt keeps override cursors on a stack. Only the first call pushes; later ones replace the top
// entry, so one restore in finish is enough.
void setDragCursor(int n) {
    if (g.cursorSet)
        QApplication::changeOverrideCursor(screen::cursor(n));
    else
        QApplication::setOverrideCursor(screen::cursor(n));
    g.cursorSet = true;
}

// Asks a target whether it takes the drag, with the position mapped into its own coordinates.
bool ask(QWidget* target, const QPoint& formPos, DragState st) {
    EventSink* s = sinkOf(target);
    if (!s || !s->onDragOver) return false;
    // Preset to true: a handler that leaves accept alone accepts the drag. If callHandler returns
    // false, the answer is a refusal whatever accept holds.
    bool accept = true;
    QPoint p = target->mapFrom(g.form, formPos);
    if (!callHandler(s->onDragOver, g.source.data(), p.x(), p.y(), st, accept)) return false;
    return accept;
}

// Common end of drop and cancel; a null target means nothing accepted the drag.
void finish(QWidget* target, const QPoint& formPos) {
    QPointer<QWidget> src = g.source;
    QPointer<Form> form = g.form;
    if (g.cursorSet) QApplication::restoreOverrideCursor();
    // State and filter are cleared before any handler runs, so dragging() is already false inside
    // them, and a drag begun there starts fresh and keeps its own filter.
    g = State();
    qApp->removeEventFilter(filterObject());
    if (src) {
        if (EventSink* s = sinkOf(src)) s->dragEnded(target);
    }
    // Tested again because dragEnded may have destroyed the source.
    if (src) {
        if (EventSink* s = sinkOf(src); s && s->onEndDrag) {
            QPoint p = target && form ? target->mapFrom(form, formPos) : QPoint();
            callHandler(s->onEndDrag, target, p.x(), p.y());
        }
    }
}
}  // namespace

class Filter : public QObject {
public:
    // Sees the events of all the application's objects. Mouse events are passed on, so the
    // controls still get their own moves and releases. If one release is seen again for another
    // object, g.active is already false and it is ignored.
    bool eventFilter(QObject*, QEvent* e) override {
        if (!g.active || !g.form) return false;
        switch (e->type()) {
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            moveTo(g.form->mapFromGlobal(m->globalPosition().toPoint()));
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            QPoint p = g.form->mapFromGlobal(m->globalPosition().toPoint());
            // A release before the drag has started counts as a cancel: onEndDrag still runs, with
            // a null target.
            if (g.started)
                drop(p);
            else
                cancel();
            return false;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                cancel();
                // Swallows Escape, so it ends the drag without also reaching the focused widget.
                return true;
            }
            return false;
        default: return false;
        }
    }
};

QObject* filterObject() {
    static Filter f;
    return &f;
}

// Only one drag exists at a time, so a running one is cancelled first. An immediate drag calls
// onStartDrag here; otherwise moveTo does so once the mouse has travelled far enough.
void begin(QWidget* source, bool immediate, std::optional<QPoint> pressAt) {
    if (g.active) cancel();
    g = State();
    g.source = source;
    g.form = formOf(source);
    g.active = true;
    g.started = immediate;
    // Takes the given press point, else the pointer's position mapped to the form, else (0, 0)
    // when the source has no form.
    g.pressPos = pressAt ? *pressAt : g.form ? g.form->mapFromGlobal(QCursor::pos()) : QPoint();
    qApp->installEventFilter(filterObject());
    if (immediate) {
        if (EventSink* s = sinkOf(source)) callHandler(s->onStartDrag);
        setDragCursor(screen::crNoDrop);
    }
}

// Stays false while a non-immediate drag is still waiting for the mouse to move.
bool dragging() { return g.active && g.started; }
QWidget* source() { return g.source; }
bool accepted() { return g.accepted; }

void moveTo(const QPoint& formPos) {
    if (!g.active) return;
    if (!g.started) {
        // The distance is the sum of both axes: 3 right and 1 down gives 4 and waits, 3 right and
        // 2 down gives 5 and starts.
        if ((formPos - g.pressPos).manhattanLength() < 5) return;
        g.started = true;
        if (EventSink* s = sinkOf(g.source)) callHandler(s->onStartDrag);
    }
    QWidget* t = targetAt(formPos);
    // On a change of target the old one hears Leave, its answer ignored, and the new one Enter;
    // otherwise the same target is asked again with Move. The latest answer decides g.accepted.
    if (t != g.target) {
        if (g.target) ask(g.target, formPos, DragState::Leave);
        g.target = t;
        g.accepted = t && ask(t, formPos, DragState::Enter);
    } else {
        g.accepted = t && ask(t, formPos, DragState::Move);
    }
    EventSink* s = sinkOf(g.source);
    setDragCursor(g.accepted && s ? s->dragCursor : screen::crNoDrop);
}

void drop(const QPoint& formPos) {
    if (!g.active) return;
    // Asks once more at the release point, so acceptance does not rest on an earlier position.
    moveTo(formPos);
    QPointer<QWidget> t = g.accepted ? g.target : nullptr;
    QPointer<QWidget> src = g.source;
    QPointer<Form> form = g.form;
    if (t && src && form) {
        if (EventSink* s = sinkOf(t); s && s->onDragDrop) {
            QPoint p = t->mapFrom(form, formPos);
            callHandler(s->onDragDrop, src.data(), p.x(), p.y());
        }
    }
    // The target's onDragDrop has run by now; the source's dragEnded and onEndDrag follow. Without
    // acceptance t is null and the source sees a cancelled drag.
    finish(t, formPos);
}

void cancel() {
    if (!g.active) return;
    // Leave carries the form's origin, not the pointer: a target placed at (40, 30) on the form
    // receives (-40, -30).
    if (g.target && g.form) ask(g.target, QPoint(), DragState::Leave);
    finish(nullptr, QPoint());
}

// Passes the press point from the event, mapped to the form; without a form, begin falls back on
// the pointer.
void pressed(QWidget* w, EventSink* sink, QMouseEvent* e) {
    if (sink->dragAutomatic && e->button() == Qt::LeftButton) {
        Form* f = formOf(w);
        begin(w, true,
              f ? std::optional<QPoint>(w->mapTo(f, e->position().toPoint())) : std::nullopt);
    }
}
}  // namespace drag

// ---- controls -------------------------------------------------------------

Label::Label(QWidget* parent, const QString& caption) : Control(parent) {
    // A label shows its caption as it is: a name read from a file that looks
    // like markup is never formatted.
    setTextFormat(Qt::PlainText);
    // The transparent_ member already starts as true, but the widget attribute is set only through
    // this call.
    setTransparent(true);
    setCaption(caption);
}

void Label::setCaption(const QString& c) {
    setText(c);
    if (autoSize) adjustSize();
}

void Label::changeEvent(QEvent* e) {
    Control::changeEvent(e);
    // A new font changes the text's extent without passing through setCaption, so the size is
    // renewed here too.
    if (e->type() == QEvent::FontChange && autoSize) adjustSize();
}

void Label::setFontColor(TColor c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(c));
    setPalette(p);
}

void Label::setTransparent(bool on) {
    transparent_ = on;
    setAttribute(Qt::WA_TranslucentBackground, on);
    // A translucent background also stops the system background; an opaque
    // label needs it back, or its first paint shows whatever was there.
    if (!on) setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}

void Label::paintEvent(QPaintEvent* e) {
    // The label fills its own background rather than letting the window
    // system take it for opaque: where the screen's pixels and the game's do
    // not meet whole, the window would otherwise leave a seam of cleared
    // pixels along its edges (program_scale.h).
    if (!transparent_) {
        // This painter must end before QLabel::paintEvent opens its own, as a widget takes one
        // painter at a time; the braces see to that.
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    QLabel::paintEvent(e);
}

// Giving a colour also makes the label opaque, since a transparent one never paints its
// background.
void Label::setColor(TColor c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
    setTransparent(false);
}

Image::Image(QWidget* parent) : Control(parent) {}

// The graphic is shared and may outlive the control, so it must not keep this viewer.
Image::~Image() { watch(false); }

void Image::setPicture(const QPixmap& p) {
    // Must come before the reset: watch needs graphic_ to take this viewer off.
    watch(false);
    graphic_.reset();
    normal_ = p;
    update();
}

void Image::setGraphic(std::shared_ptr<Graphic> g) {
    if (g == graphic_) {
        update();
        return;
    }
    // A still graphic is reduced to a pixmap and not kept, so graphic_ is set only for animated
    // ones.
    if (!g || !g->animated()) {
        setPicture(g ? toPixmap(*g) : QPixmap());
        return;
    }
    watch(false);
    graphic_ = std::move(g);
    normal_ = QPixmap::fromImage(graphic_->toImage());
    // A hidden control does not register yet; showEvent does it later.
    watch(isVisible());
    update();
}

// Registers or removes this viewer at most once per change, so repeated calls are harmless.
// Switching on without a graphic does nothing.
void Image::watch(bool on) {
    if (on == watching_ || (on && !graphic_)) return;
    watching_ = on;
    if (on)
        graphic_->addViewer(this);
    else
        graphic_->removeViewer(this);
}

void Image::pictureChanged() {
    if (!graphic_) return;
    normal_ = QPixmap::fromImage(graphic_->toImage());
    update();
}

void Image::showEvent(QShowEvent* e) {
    Control::showEvent(e);
    if (!graphic_) return;
    watch(true);
    // Frames may have passed while the control was hidden, so the current one is fetched at once.
    pictureChanged();
}

void Image::hideEvent(QHideEvent* e) {
    watch(false);
    Control::hideEvent(e);
}

void Image::setHoverPicture(const QPixmap& p) {
    hover_ = p;
    update();
}

void Image::setHover(bool on) {
    if (on == hovering_) return;
    hovering_ = on;
    update();
}

// Without stretch the picture keeps its size; proportional matters only together with stretch. A
// 100x50 picture in a 200x200 control becomes 200x100 when both are set, and center then moves it
// to y = 50. A centred picture larger than the control gets a negative offset and is cropped on
// both sides.
QRect Image::pictureRect() const {
    const QPixmap& pm = shown();
    if (pm.isNull()) return {};
    // A picture drawn for a scaled screen has more pixels than its size.
    const QSize tamanho = pm.deviceIndependentSize().toSize();
    QRect r(QPoint(0, 0), tamanho);
    if (stretch) {
        r = rect();
        if (proportional) {
            QSize s = tamanho.scaled(size(), Qt::KeepAspectRatio);
            r = QRect(0, 0, s.width(), s.height());
        }
    }
    if (center) r.moveTo((width() - r.width()) / 2, (height() - r.height()) / 2);
    return r;
}

void Image::paintEvent(QPaintEvent*) {
    // Keep this a reference: the address comparison below tells the normal picture from the hover
    // one, and a copy would never match.
    const QPixmap& pm = shown();
    if (pm.isNull()) return;
    QPainter p(this);
    const QRect r = pictureRect();
    // An animation's frames grow and shrink with the control smoothly.
    if (graphic_ && &pm == &normal_) p.setRenderHint(QPainter::SmoothPixmapTransform);
    smoothOnScaledScreen(p);
    p.drawPixmap(r, pm);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Width 0 needs Qt::NoPen, because a QPen of width 0 still draws a one-pixel line.
    p.setPen(penWidth > 0 ? QPen(toQColor(penColor), penWidth) : QPen(Qt::NoPen));
    p.setBrush(brushClear ? QBrush(Qt::NoBrush) : QBrush(toQColor(brushColor)));
    int w = width(), h = height();
    int x = 0, y = 0;
    // These kinds use the largest centred square: 100x60 gives a side of 60 at x = 20.
    if (kind == Square || kind == RoundSquare || kind == Circle) {
        int s = std::min(w, h);
        x = (w - s) / 2;
        y = (h - s) / 2;
        w = h = s;
    }
    // The outline straddles the rectangle's edge, so it is inset by half the pen. With a pen of 4
    // on a width of 100, the rectangle runs from 2 to 98 and the stroke from 0 to 100.
    int o = penWidth / 2;
    QRect r(x + o, y + o, w - penWidth, h - penWidth);
    switch (kind) {
    case Rectangle:
    case Square: p.drawRect(r); break;
    case RoundRect:
    case RoundSquare: p.drawRoundedRect(r, std::min(w, h) / 8.0, std::min(w, h) / 8.0); break;
    case Ellipse:
    case Circle: p.drawEllipse(r); break;
    }
}

Panel::Panel(QWidget* parent) : Control(parent) {}
void Panel::setColor(TColor c) {
    color_ = c;
    update();
}
void Panel::setBevel(Bevel b) {
    bevel_ = b;
    update();
}
void Panel::setCaption(const QString& c) {
    caption_ = c;
    update();
}
void Panel::setTransparent(bool on) {
    transparent_ = on;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), toQColor(color_));
    if (bevel_ != None) {
        QColor light = toQColor(clBtnHighlight), dark = toQColor(clBtnShadow);
        // Light on the top and left looks raised; swapping the two colours makes the panel look
        // sunken. The second pair of lines also covers the corners both pairs share.
        if (bevel_ == Lowered) std::swap(light, dark);
        p.setPen(light);
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(dark);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        drawWithWeight(p, [&](QPointF o) {
            p.drawText(QRectF(rect()).translated(o), Qt::AlignCenter, caption_);
        });
    }
}

// The content widget is created without a parent; setWidget hands its ownership to the scroll
// area. As it is not resizable, it keeps the size setContentSize gives it.
ScrollBox::ScrollBox(QWidget* parent) : Control(parent), widget_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidget(widget_);
    setWidgetResizable(false);
}

void ScrollBox::setContentSize(int w, int h) { widget_->resize(w, h); }

Edit::Edit(QWidget* parent) : Control(parent) {
    // textChanged also fires when code sets the text, so onChange runs then too.
    QObject::connect(this, &QLineEdit::textChanged, [this] { callHandler(onChange); });
}

ComboBox::ComboBox(QWidget* parent) : Control(parent) {
    // This signal comes for changes by the user and by code alike; setting_ filters out those made
    // through addItem and setItemIndex.
    QObject::connect(this, qOverload<int>(&QComboBox::currentIndexChanged), [this](int) {
        if (!setting_) callHandler(onChange);
    });
    QObject::connect(this, qOverload<int>(&QComboBox::activated),
                     [this](int) { callHandler(onClick); });
}

void ComboBox::addItem(const QString& text, const QPixmap& picture) {
    // Qt selects the first item added to an empty list, which would otherwise raise onChange.
    setting_ = true;
    if (picture.isNull())
        QComboBox::addItem(text);
    else
        QComboBox::addItem(QIcon(picture), text);
    setting_ = false;
}

void ComboBox::setItemIndex(int i) {
    setting_ = true;
    setCurrentIndex(i);
    setting_ = false;
}

CheckBox::CheckBox(QWidget* parent, const QString& caption) : Control(parent) {
    setText(caption);
    // clicked is not emitted by setChecked, so only an actual click runs onClick.
    QObject::connect(this, &QCheckBox::clicked, [this] { callHandler(onClick); });
}

void CheckBox::setCheckedQuietly(bool on) {
    QSignalBlocker b(this);
    setChecked(on);
}

ListView::ListView(QWidget* parent) : Control(parent) {
    // Runs onSelect for any change of the current row, including one made from code.
    QObject::connect(this, &QListWidget::currentRowChanged, [this](int) { callHandler(onSelect); });
}

void ListView::addItem(const QString& text, const QPixmap& picture) {
    // Constructed with the list as parent, the item inserts itself at the end and belongs to the
    // list.
    auto* it = new QListWidgetItem(text, this);
    if (!picture.isNull()) it->setIcon(QIcon(picture));
}

TrackBar::TrackBar(QWidget* parent) : Control(parent) {
    setOrientation(Qt::Horizontal);
    QObject::connect(this, &QSlider::valueChanged, [this](int) { callHandler(onChange); });
}

Memo::Memo(QWidget* parent) : Control(parent) { setReadOnly(true); }

Button::Button(QWidget* parent, const QString& caption) : Control(parent) {
    setText(caption);
    QObject::connect(this, &QPushButton::clicked, [this] {
        // onClick may destroy the button, so self is tested before modalResult is read. Reading it
        // afterwards also lets the handler change the result.
        QPointer<QWidget> self(this);
        // A click whose handler failed still gives the form its result.
        callHandler(onClick);
        if (self && modalResult != 0)
            if (Form* f = formOf(this)) f->setModalResult(modalResult);
    });
}

ProgressBar::ProgressBar(QWidget* parent) : Control(parent) { setTextVisible(false); }

QAction* PopupMenu::addItem(const QString& caption, std::function<void()> fn,
                            const QKeySequence& shortcut) {
    QAction* a = addAction(caption);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, [fn] { callHandler(fn); });
    return a;
}

void PopupMenu::popupAt(int x, int y) { popup(QPoint(x, y)); }

int ImageList::add(const QPixmap& p) {
    // A picture of another size is scaled to the list's size without keeping its proportions:
    // 32x16 in a 16x16 list is squashed. A null picture is stored as it is and still takes an
    // index.
    items_.push_back(p.isNull() || (p.width() == w_ && p.height() == h_) ? p : p.scaled(w_, h_));
    changed();
    return int(items_.size()) - 1;
}

// An index out of range, such as -1, gives a null pixmap, which draw then skips.
QPixmap ImageList::get(int i) const {
    if (i < 0 || i >= count()) return QPixmap();
    return items_[size_t(i)];
}

void ImageList::draw(QPainter& p, int x, int y, int i, bool enabled) const {
    QPixmap pm = get(i);
    if (pm.isNull()) return;
    smoothOnScaledScreen(p);
    if (!enabled) {
        // Greyed: each pixel's grey, its transparency kept.
        QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int yy = 0; yy < img.height(); ++yy) {
            // Works on a converted copy, so the list's own entry keeps its colours. qGray weights
            // the channels: opaque pure red becomes grey 87.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
            for (int xx = 0; xx < img.width(); ++xx) {
                const int g = qGray(line[xx]);
                line[xx] = qRgba(g, g, g, qAlpha(line[xx]));
            }
        }
        pm = QPixmap::fromImage(img);
    }
    p.drawPixmap(x, y, pm);
}

}  // namespace vz
