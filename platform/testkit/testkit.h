// The test kit: a person's hand, mouse and keys sent to the window where a
// person would press them, so the widget hit is whichever is on top there,
// through Qt's test module; the check that a control is within a person's
// reach; the shown windows; screenshots. The tests and the harnesses that
// drive the screens (the tour, the gallery, the autoplay, the benchmarks)
// link it; the game and the lab do not. The answers scripted in place of a
// person and the fixed clock are the platform's test mode (platform/testing.h).
#pragma once
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <stdexcept>

#include "platform/testing.h"

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QMenu;
class QWidget;

namespace vz::testkit {

// The first shown top-level window that `e` accepts once the pending events
// are handled; null when none is.
QWidget* shownWindow(const std::function<bool(QObject*)>& e);
// The shown top-level window of class F (a form), null when none shows.
template <class F>
F* shown() {
    return static_cast<F*>(shownWindow([](QObject* o) { return qobject_cast<F*>(o) != nullptr; }));
}

// Screenshots.
QImage grab(QWidget* w);
bool saveScreenshot(QWidget* w, const QString& path);

// ---- A person's hand ----------------------------------------------------
// A step a person could not take: the control hidden or disabled, another
// widget on top of it at the point, its window behind a modal dialog. The
// functions below throw it before sending anything. A modal dialog's script
// that throws is stopped at its edge and kept in stepFailures()
// (platform/testing.h).
struct StepError : std::runtime_error {
    explicit StepError(const QString& why);
};

// "TForm34 bt1 (140,300 160x38)": the form, the control (its object name, or
// its class) and its rectangle in the form's coordinates.
QString describe(QWidget* w);
// Why a press at p (w's coordinates) would not reach w; empty when it would
// (the widget on top there is w or one of its insides).
QString unreachable(QWidget* w, QPoint p);

// The mouse, sent to w's window at p (w's coordinates; w's centre when not
// given): press and release, as a person clicks.
void click(QWidget* w);
void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton,
           Qt::KeyboardModifiers m = Qt::NoModifier);
void rightClick(QWidget* w);
void doubleClick(QWidget* w);
void doubleClick(QWidget* w, QPoint p);
// The halves of a click and the moves between them (drags): a press is
// checked like a click; a move or a release goes wherever the pointer is (its
// window must take input).
void press(QWidget* w, QPoint p);
void moveTo(QWidget* w, QPoint p);
void release(QWidget* w, QPoint p);

// Keys go to the focused widget of w's window, as a person's do; the window
// must be shown and not behind a modal dialog.
void key(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier);
// Types the text, character by character, into the focused widget.
void type(QWidget* w, const QString& text);
// Fills an edit box as a person does: a click into it, its text selected
// (End, Shift+Home), the new text typed (an empty text: the old one deleted).
void fill(QLineEdit* e, const QString& text);
// Chooses an item of a drop-down list: a click on the box opens the list, a
// click on the item chooses it.
void choose(QComboBox* c, int index);
// A click on a row of a list box (scrolled into view first).
void clickItem(QAbstractItemView* v, int row);
// Chooses the item of a shown menu (its caption without the key, as shown
// before a tab): a click on it. The item must be there, visible and enabled.
void choose(QMenu* m, const QString& caption);

}  // namespace vz::testkit
