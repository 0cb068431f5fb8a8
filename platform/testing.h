// The test harness of the platform: run offscreen, answer message boxes and
// modal dialogs by script, fire timers, fix the clock, take screenshots; and
// a person's hand: mouse and keys sent to the window where a person would
// press them, so the widget hit is whichever is on top there, and the check
// that every control a person must reach is on top and every text fits.
#pragma once
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/color.h"

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QMenu;
class QWidget;

namespace vz {
class Form;
class Timer;

namespace testkit {
// Test mode: set by the test fixture before any form is shown.
void setActive(bool on);
bool active();
// Forgets scripts, records and timers' schedule; the clock goes back to its
// fixed start; visual styles are in use again.
void reset();

// The first shown top-level window that `e` accepts once the pending events
// are handled; null when none is.
QWidget* shownWindow(const std::function<bool(QObject*)>& e);
// The shown top-level window of class F (a form), null when none shows.
template <class F>
F* shown() {
    return static_cast<F*>(shownWindow([](QObject* o) { return qobject_cast<F*>(o) != nullptr; }));
}

// Modal dialogs: each one shown runs the next script (which acts on the form:
// clicks, sets a modal result ...); with no script left it is cancelled.
void expectModal(std::function<void(Form&)> script);
// A handler for the modal dialogs no script awaits, until it is cleared
// (an empty function): it acts on the dialog and returns true, or returns
// false and the dialog is cancelled. reset() clears it.
void handleModals(std::function<bool(Form&)> handler);
void modalShown(Form* f);
std::vector<QString>& modalsShown();  // class names, in order

// Message boxes: answered in order; with no answer left, the first button.
struct Box {
    QString text, caption;
    unsigned flags;
};
void answerMessageBox(int result);
// While set, every message box is recorded and also shown as it is to a
// person (the test answers it with the mouse or the keyboard). reset() clears it.
void showRealMessageBoxes(bool on);
bool realMessageBoxes();
int nextMessageBoxAnswer(unsigned flags);
// Chooses the answer of a message box that has no queued answer (one of the
// results its buttons give, by its flags), until cleared by an empty
// function or reset(); without it, the first button.
void chooseMessageBoxAnswers(std::function<int(const Box&)> chooser);
std::vector<Box>& messageBoxes();

// Errors that reached Qt's event dispatch past every handler's edge (each is
// a fault: handlers are called through callHandler). Kept until reset().
std::vector<QString>& errorsThroughQt();

// Colour dialog answers: the colour chosen, or clNone for "cancel".
void answerColorDialog(TColor c);
bool nextColorAnswer(TColor& c);

std::vector<QString>& openedUrls();
std::vector<QString>& soundsPlayed();

// Timers: fire one now, or let ms milliseconds of the fixed clock pass,
// firing every enabled timer whose tick falls in them, in time order.
void fireTimer(Timer& t);
void advance(long long ms);
void timerCreated(Timer* t);
void timerDestroyed(Timer* t);
// Every timer alive, in the order they were made.
const std::vector<Timer*>& timers();
long long fixedTicks();
double fixedNow();
void setFixedNow(double days);

// Screenshots.
QImage grab(QWidget* w);
bool saveScreenshot(QWidget* w, const QString& path);

// ---- A person's hand ----------------------------------------------------
// A step a person could not take: the control hidden or disabled, another
// widget on top of it at the point, its window behind a modal dialog. The
// functions below throw it before sending anything. A modal dialog's script
// that throws is stopped at its edge (no error crosses Qt's event loop): the
// failure is kept in stepFailures() and the dialog is cancelled, so that
// nothing waits for it. reset() clears the list.
struct StepError : std::runtime_error {
    explicit StepError(const QString& why);
};
std::vector<QString>& stepFailures();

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

}  // namespace testkit
}  // namespace vz
