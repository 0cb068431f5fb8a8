// Services of the desktop: message boxes, sounds, the web browser, the clock
// and timers. In test mode (see testing.h) none of them touches the desktop.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/color.h"

class QTimer;
class QWidget;

namespace vz {

// Message box buttons and icons (the values of the Windows message box).
enum MbFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};
// Results: the modal results mrOk, mrCancel, mrYes, mrNo ... (form.h).
// The caption is the program's title when empty.
int messageBox(const QString& text, const QString& caption = QString(), unsigned flags = MB_OK);
void showMessage(const QString& text);

// Opens a web address (or a document) with the desktop's own program; false
// when the desktop has none to open it with (no opener installed: the
// caller may tell the user where it is).
bool openUrl(const QString& address);

// The standard colour dialog on a colour; true when the user confirmed.
bool executeColorDialog(TColor& color, QWidget* parent = nullptr);

// Sounds opened under an alias and played from the start by alias.
namespace sound {
// 0 on success, a non-zero error code otherwise (missing or unreadable file).
int open(const QString& file, const QString& alias);
int play(const QString& alias);
bool isOpen(const QString& alias);
QString errorText(int code);
void closeAll();
}  // namespace sound

// The process's memory: what it holds in RAM, and the trim that gives the
// heap's freed room back to the system (the round screen asks for it as it
// opens, once the day before is over).
namespace memory {
// Resident size in bytes (0 when the system does not tell).
long long residentBytes();
struct Trim {
    long long before = 0, after = 0;  // resident bytes around the last trim
    int count = 0;                    // trims since start
    long long freed = 0;              // resident bytes given back by them all
    long long largestBefore = 0, largestAfter = 0;
};
void trimWorkingSet();
const Trim& lastTrim();
}  // namespace memory

// The clock: the current date and time as days since 30 December 1899.
namespace clock {
double now();
// Milliseconds since start-up (monotonic).
long long ticks();
// A screen's pause: lets the windows repaint, then goes on handling events
// for `ms` milliseconds. In test mode only the repaint: the clock does not
// run by itself.
void pause(int ms);
}  // namespace clock

// A timer of the user-interface thread. In test mode it never fires by
// itself: the test fires it (testkit::fireTimer, testkit::advance).
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* owner = nullptr, int interval = 1000);
    ~Timer() override;
    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    std::function<void()> onTimer;
    void fire();        // what one tick does
    long long due = 0;  // test mode: the tick at which it fires next
private:
    void restart();
    int interval_;
    bool enabled_ = true;
    QTimer* qt_ = nullptr;
};

}  // namespace vz
