// The platform's test mode: while a test (or a harness driving the screens)
// has it on, message boxes, modal dialogs and colour dialogs take the answers
// a script gives in place of a person, timers fire only on the fixed clock a
// test moves on, and what the program did that a test reads back (boxes
// shown, sounds played, addresses opened, errors that escaped a handler) is
// kept. The program's own code asks it; the hand that drives the windows and
// the screenshots are the test kit's (platform/testkit/testkit.h), which only
// the tests and the harnesses link.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/color.h"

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
// While set, opening an address fails as on a desktop with no program to
// open it (it is still recorded). reset() clears it.
void refuseUrls(bool on);
bool urlsRefused();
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

// The steps of modal dialogs' scripts that failed: a script that throws (a
// step a person could not take) is stopped at its edge, since no error may
// cross Qt's event loop, the failure kept here and the dialog cancelled, so
// that nothing waits for it. reset() clears the list.
std::vector<QString>& stepFailures();

}  // namespace testkit
}  // namespace vz
