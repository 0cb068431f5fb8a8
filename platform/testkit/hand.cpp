// The test kit's hand: mouse and keys go through the window, as the desktop
// delivers a person's input, so the widget on top at the point gets them and
// a window behind a modal dialog gets nothing. Each step is checked first and
// refused with a StepError that names the form, the control and where it is.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "platform/form.h"
#include "platform/testkit/testkit.h"

namespace vz::testkit {

namespace {

QString shortClass(const QObject* o) {
    QString c = QString::fromLatin1(o->metaObject()->className());
    const int i = c.lastIndexOf(':');
    return i >= 0 ? c.mid(i + 1) : c;
}

bool named(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
}

// The form's class ("TForm34"), or the window's class when it is not a form
// (a menu, a list that dropped down).
QString formName(QWidget* w) {
    if (Form* f = formOf(w)) return shortClass(f);
    return shortClass(w->window());
}

// The control's object name; a control without one is named by its class
// inside its nearest named parent ("grid1/ScrollBarWidget").
QString controlName(QWidget* w) {
    if (w->isWindow()) return named(w) ? w->objectName() : QStringLiteral("(the window)");
    if (named(w)) return w->objectName();
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (named(p)) return p->objectName() + "/" + shortClass(w);
    return shortClass(w);
}

// The modal dialog that keeps input from w's window (none when the window
// is that dialog or one of the windows it owns).
QWidget* blockingModal(QWidget* w) {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return nullptr;
    for (QWidget* x = w->window(); x; x = x->parentWidget())
        if (x == m) return nullptr;
    return m;
}

QString takesNoInput(QWidget* w) {
    if (!w) return QStringLiteral("no control");
    if (!w->window()->isVisible() || !w->window()->windowHandle())
        return describe(w) + ": its window is not shown";
    if (QWidget* m = blockingModal(w))
        return describe(w) + ": its window is behind the modal " + formName(m);
    return {};
}

void refuse(const QString& why) {
    if (!why.isEmpty()) throw StepError(why);
}

// Where a point of w lies in its window.
QPoint inWindow(QWidget* w, QPoint p) { return w->isWindow() ? p : w->mapTo(w->window(), p); }

QWindow* handle(QWidget* w) { return w->window()->windowHandle(); }

// The window a person works in is the active one: the desktop's window
// manager activates a window that is clicked or just shown; offscreen
// nothing does, so the hand does it before it presses or types there. A
// menu or a list that dropped down takes the keys as a pop-up instead.
void activate(QWidget* w) {
    QWidget* win = w->window();
    if (win->windowType() == Qt::Popup || QApplication::activeWindow() == win) return;
    QApplication::setActiveWindow(win);
}

}  // namespace

StepError::StepError(const QString& why) : std::runtime_error(why.toStdString()) {}

QString describe(QWidget* w) {
    if (!w) return QStringLiteral("(no control)");
    const QPoint at = inWindow(w, QPoint(0, 0));
    return QString("%1 %2 (%3,%4 %5x%6)")
        .arg(formName(w), controlName(w))
        .arg(at.x())
        .arg(at.y())
        .arg(w->width())
        .arg(w->height());
}

QString unreachable(QWidget* w, QPoint p) {
    if (QString why = takesNoInput(w); !why.isEmpty()) return why;
    if (!w->isVisible()) return describe(w) + ": not shown";
    if (!w->isEnabled()) return describe(w) + ": disabled";
    if (!w->rect().contains(p))
        return describe(w) + QString(": the point %1,%2 is outside it").arg(p.x()).arg(p.y());
    QWidget* win = w->window();
    const QPoint at = inWindow(w, p);
    if (!win->rect().contains(at))
        return describe(w) + QString(": %1,%2 is outside its window").arg(at.x()).arg(at.y());
    QWidget* hit = win->childAt(at);
    if (!hit) hit = win;
    if (hit == w || w->isAncestorOf(hit)) return {};
    return describe(w) + QString(" is covered at %1,%2 by ").arg(at.x()).arg(at.y()) +
           describe(hit);
}

void click(QWidget* w) {
    refuse(takesNoInput(w));
    click(w, w->rect().center());
}

void click(QWidget* w, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    refuse(unreachable(w, p));
    activate(w);
    QTest::mouseClick(handle(w), b, m, inWindow(w, p));
}

void rightClick(QWidget* w) {
    refuse(takesNoInput(w));
    click(w, w->rect().center(), Qt::RightButton);
}

void doubleClick(QWidget* w) {
    refuse(takesNoInput(w));
    doubleClick(w, w->rect().center());
}

void doubleClick(QWidget* w, QPoint p) {
    refuse(unreachable(w, p));
    activate(w);
    QTest::mouseDClick(handle(w), Qt::LeftButton, Qt::NoModifier, inWindow(w, p));
}

void press(QWidget* w, QPoint p) {
    refuse(unreachable(w, p));
    activate(w);
    QTest::mousePress(handle(w), Qt::LeftButton, Qt::NoModifier, inWindow(w, p));
}

void moveTo(QWidget* w, QPoint p) {
    refuse(takesNoInput(w));
    QTest::mouseMove(handle(w), inWindow(w, p));
}

void release(QWidget* w, QPoint p) {
    refuse(takesNoInput(w));
    QTest::mouseRelease(handle(w), Qt::LeftButton, Qt::NoModifier, inWindow(w, p));
}

void key(QWidget* w, int k, Qt::KeyboardModifiers m) {
    refuse(takesNoInput(w));
    activate(w);
    QTest::keyClick(handle(w), Qt::Key(k), m);
}

void type(QWidget* w, const QString& text) {
    refuse(takesNoInput(w));
    activate(w);
    for (const QChar c : text) {
        // Each character carries its key's code, the upper-case character's,
        // as the X11 desktop gives a key of any keyboard.
        const int k = c.toUpper().unicode();
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (QString why = takesNoInput(w); !why.isEmpty()) refuse(why);
            qt_handleKeyEvent(handle(w), t, k, Qt::NoModifier, QString(c));
        }
    }
}

void fill(QLineEdit* e, const QString& text) {
    click(e);
    if (!e->hasFocus()) refuse(describe(e) + ": a click does not give it the keyboard");
    // Its whole text selected from the end back to the start (number boxes
    // take no Ctrl+A).
    key(e, Qt::Key_End);
    key(e, Qt::Key_Home, Qt::ShiftModifier);
    if (text.isEmpty())
        key(e, Qt::Key_Delete);
    else
        type(e, text);
}

void clickItem(QAbstractItemView* v, int row) {
    const QModelIndex i = v->model() ? v->model()->index(row, 0, v->rootIndex()) : QModelIndex();
    if (!i.isValid()) refuse(describe(v) + QString(": no row %1").arg(row));
    v->scrollTo(i);
    click(v->viewport(), v->visualRect(i).center());
}

void choose(QComboBox* c, int index) {
    if (index < 0 || index >= c->count())
        refuse(describe(c) + QString(": no item %1 of %2").arg(index).arg(c->count()));
    click(c);
    QAbstractItemView* v = c->view();
    if (!v || !v->isVisible()) refuse(describe(c) + ": a click does not open its list");
    const QModelIndex i = c->model()->index(index, c->modelColumn(), c->rootModelIndex());
    // A long list is scrolled until the item stands in its middle, clear of
    // the arrows that scroll it under a pointer resting at its ends.
    v->scrollTo(i, QAbstractItemView::PositionAtCenter);
    // Scrolled to an end, the list loses that end's arrow and is laid out
    // again before the person aims.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The pointer travels over the list before it clicks, as a person's does:
    // a release near the place of the click that opened the list is taken as
    // the end of that click (a list opened with nothing chosen shows its
    // first item over the box) and would choose nothing.
    const QPoint p = v->visualRect(i).center();
    const int w = v->viewport()->width();
    moveTo(v->viewport(), QPoint(p.x() > w / 2 ? 1 : w - 2, p.y()));
    click(v->viewport(), p);
}

void choose(QMenu* m, const QString& caption) {
    if (!m->isVisible()) refuse(describe(m) + ": the menu is not open");
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || a->text().section('\t', 0, 0) != caption) continue;
        if (!a->isVisible() || !a->isEnabled())
            refuse(describe(m) + ": \"" + caption + "\" is disabled");
        click(m, m->actionGeometry(a).center());
        return;
    }
    refuse(describe(m) + ": no item \"" + caption + "\"");
}

}  // namespace vz::testkit
