/*
 * Keeps the test mode's state in file-scope variables: queues of answers a test prepares, lists of
 * what the program did, and a clock that moves only in advance(). The platform's services ask
 * active() first, then add to the lists and take answers from the front of the queues. Leftovers
 * pass from one test to the next unless reset() runs between them. It leaves the mode switch and
 * the list of live timers as they are.
 */
#include "platform/testing.h"

#include <QPointer>
#include <algorithm>
#include <deque>

#include "platform/form.h"
#include "platform/services.h"
#include "platform/themes.h"

namespace vz::testkit {
namespace {
constexpr double kStartDay = 40544.5;  // 1 January 2011, noon
bool g_active = false;
std::deque<std::function<void(Form&)>> g_modals;
std::function<bool(Form&)> g_handler;
std::vector<QString> g_modalsShown;
std::deque<int> g_boxAnswers;
bool g_realBoxes = false;
std::function<int(const testkit::Box&)> g_boxChooser;
std::vector<Box> g_boxes;
std::vector<QString> g_escaped, g_steps;
std::deque<TColor> g_colors;
std::vector<QString> g_urls, g_sounds;
bool g_recusaurls = false;
// Not owned: each Timer made in test mode adds itself and leaves in its destructor.
std::vector<Timer*> g_timers;
long long g_ticks = 0;
// The date at tick zero, not the current one; fixedNow() adds the elapsed ticks.
double g_day = kStartDay;
}  // namespace

void setActive(bool on) { g_active = on; }
bool active() { return g_active; }

void reset() {
    g_modals.clear();
    g_handler = nullptr;
    g_modalsShown.clear();
    g_boxAnswers.clear();
    g_realBoxes = false;
    g_boxChooser = nullptr;
    g_boxes.clear();
    g_escaped.clear();
    g_steps.clear();
    g_colors.clear();
    g_urls.clear();
    g_recusaurls = false;
    g_sounds.clear();
    g_ticks = 0;
    g_day = kStartDay;
    // The clock is back at zero, so due times counted from the old ticks would be far too late.
    for (Timer* t : g_timers) t->due = t->interval();
    // Visual styles in use, as at the program's start.
    themes::setActive(true);
    themes::setProbeForTest({});
}

void expectModal(std::function<void(Form&)> script) { g_modals.push_back(std::move(script)); }

void handleModals(std::function<bool(Form&)> handler) { g_handler = std::move(handler); }

void modalShown(Form* f) {
    g_modalsShown.push_back(f->metaObject()->className());
    QPointer<Form> guard(f);
    // A script's error stops here, before Qt's event loop: it is kept and
    // the dialog cancelled, so that the test goes on to report it.
    auto stopped = [&](const char* what) {
        g_steps.push_back(QString::fromUtf8(what));
        // The script may have destroyed the form or already closed it; a result it set before
        // failing is kept.
        if (guard && guard->isModal() && guard->modalResult() == mrNone)
            guard->setModalResult(mrCancel);
    };
    try {
        if (g_modals.empty()) {
            if (!(g_handler && g_handler(*f))) f->setModalResult(mrCancel);
            return;
        }
        // Taken off the queue before it runs, so a dialog opened by this script gets the next one.
        auto script = std::move(g_modals.front());
        g_modals.pop_front();
        script(*f);
    } catch (const std::exception& e) {
        stopped(e.what());
    } catch (...) {
        stopped("an unknown error");
    }
}

std::vector<QString>& modalsShown() { return g_modalsShown; }

void answerMessageBox(int result) { g_boxAnswers.push_back(result); }
void showRealMessageBoxes(bool on) { g_realBoxes = on; }
void chooseMessageBoxAnswers(std::function<int(const Box&)> chooser) {
    g_boxChooser = std::move(chooser);
}
bool realMessageBoxes() { return g_realBoxes; }

int nextMessageBoxAnswer(unsigned flags) {
    if (!g_boxAnswers.empty()) {
        int r = g_boxAnswers.front();
        g_boxAnswers.pop_front();
        return r;
    }
    // messageBox() records the box before asking, so the last one is the box being answered.
    if (g_boxChooser && !g_boxes.empty()) return g_boxChooser(g_boxes.back());
    // The low four bits hold the button set: MB_YESNO with MB_ICONQUESTION is 0x24, which masks to
    // 4 and gives mrYes.
    switch (flags & 0xF) {
    case MB_ABORTRETRYIGNORE: return mrAbort;
    case MB_YESNOCANCEL:
    case MB_YESNO: return mrYes;
    case MB_RETRYCANCEL: return mrRetry;
    default: return mrOk;
    }
}

std::vector<Box>& messageBoxes() { return g_boxes; }
std::vector<QString>& errorsThroughQt() { return g_escaped; }
std::vector<QString>& stepFailures() { return g_steps; }

void answerColorDialog(TColor c) { g_colors.push_back(c); }

bool nextColorAnswer(TColor& c) {
    if (g_colors.empty()) return false;
    TColor v = g_colors.front();
    g_colors.pop_front();
    // A cancel uses up its queue entry and leaves the caller's colour unchanged.
    if (v == clNone) return false;
    c = v;
    return true;
}

std::vector<QString>& openedUrls() { return g_urls; }
void refuseUrls(bool on) { g_recusaurls = on; }
bool urlsRefused() { return g_recusaurls; }
std::vector<QString>& soundsPlayed() { return g_sounds; }

void fireTimer(Timer& t) { t.fire(); }

// With one timer of 1000 ms at tick 0, advance(2500) fires it at 1000 and 2000, leaves it due at
// 3000 and the clock at 2500.
void advance(long long ms) {
    long long end = g_ticks + ms;
    for (;;) {
        // Searched afresh each round, since a handler may create, destroy or reschedule timers. On
        // equal due times the one made first wins.
        Timer* next = nullptr;
        for (Timer* t : g_timers)
            if (t->enabled() && t->interval() > 0 && t->due <= end && (!next || t->due < next->due))
                next = t;
        if (!next) break;
        g_ticks = std::max(g_ticks, next->due);
        // Moved on before firing: a handler that changes the interval sets its own due time, which
        // must not be overwritten afterwards.
        next->due += next->interval();
        next->fire();
    }
    g_ticks = end;
}

void timerCreated(Timer* t) { g_timers.push_back(t); }
void timerDestroyed(Timer* t) {
    g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), t), g_timers.end());
}
const std::vector<Timer*>& timers() { return g_timers; }
long long fixedTicks() { return g_ticks; }
double fixedNow() { return g_day + double(g_ticks) / 86400000.0; }
// Works back to the date at tick zero: at tick 43200000, half a day, setting 40600.0 stores
// 40599.5, and fixedNow() then gives 40600.0.
void setFixedNow(double days) { g_day = days - double(g_ticks) / 86400000.0; }

}  // namespace vz::testkit
