// The test harness of the platform: run offscreen, answer message boxes and
// modal dialogs by script, fire timers, fix the clock, take screenshots.
#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "platform/color.h"

class QWidget;

namespace vz {
class Form;
class Timer;

namespace testkit {
// Test mode: set by the test fixture before any form is shown.
void setActive(bool on);
bool active();
// Forgets scripts, records and timers' schedule; the clock goes back to its
// fixed start.
void reset();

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
long long fixedTicks();
double fixedNow();
void setFixedNow(double days);

// Screenshots.
QImage grab(QWidget* w);
bool saveScreenshot(QWidget* w, const QString& path);
}  // namespace testkit
}  // namespace vz
