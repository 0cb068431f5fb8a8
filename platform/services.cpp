#include "platform/services.h"

#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#ifdef VZ_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

#include "platform/app.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/testing.h"

namespace vz {

int messageBox(const QString& text, const QString& caption, unsigned flags) {
    QString cap =
        caption.isEmpty() && Application::instance() ? Application::instance()->title() : caption;
    if (testkit::active()) {
        testkit::messageBoxes().push_back({text, cap, flags});
        if (!testkit::realMessageBoxes()) return testkit::nextMessageBoxAnswer(flags);
    }
    // The box belongs to the window that raised it (the modal dialog in
    // front, else the active window): the window manager keeps it above that
    // window and centres it there. While a window of ours stays on top the
    // box stays on top too, or it could open behind that window and leave the
    // dialog looking frozen. The owner may go away while the box is open (a
    // screen that closes on a timer takes its children along): the box is
    // held by a guard, never on the stack.
    QWidget* dono = QApplication::activeModalWidget();
    if (!dono) dono = QApplication::activeWindow();
    const QPointer<QWidget> devolve = dono ? dono->window() : nullptr;
    QPointer<QMessageBox> box = new QMessageBox(devolve);
    bool noTopo = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != box && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            noTopo = true;
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(cap);
    box->setTextFormat(Qt::PlainText);  // names in a message are never markup
    box->setText(text);
    switch (flags & 0xF0) {
    case MB_ICONERROR: box->setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box->setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    }
    struct B {
        const char* text;
        int result;
    };
    std::vector<B> buttons;
    switch (flags & 0xF) {
    case MB_OKCANCEL: buttons = {{"OK", mrOk}, {"Cancelar", mrCancel}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{"Anular", mrAbort}, {"Repetir", mrRetry}, {"Ignorar", mrIgnore}};
        break;
    case MB_YESNOCANCEL: buttons = {{"Sim", mrYes}, {"Não", mrNo}, {"Cancelar", mrCancel}}; break;
    case MB_YESNO: buttons = {{"Sim", mrYes}, {"Não", mrNo}}; break;
    case MB_RETRYCANCEL: buttons = {{"Repetir", mrRetry}, {"Cancelar", mrCancel}}; break;
    default: buttons = {{"OK", mrOk}}; break;
    }
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (auto& b : buttons)
        made.push_back(
            {box->addButton(QString::fromUtf8(b.text), QMessageBox::AcceptRole), b.result});
    size_t def = (flags & MB_DEFBUTTON2) && made.size() > 1 ? 1 : 0;
    box->setDefaultButton(static_cast<QPushButton*>(made[def].first));
    // Last: the box sets its own flags as it takes its text and buttons.
    if (noTopo) box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // It takes the keyboard as it opens: Enter answers it at once.
    QMessageBox* b = box;
    QTimer::singleShot(0, b, [b] {
        if (QGuiApplication::platformName() != "offscreen") b->raise();
        b->activateWindow();
    });
    box->exec();
    // The keyboard goes back to the window that raised the box at once, not
    // when the window manager gets round to it.
    if (devolve && devolve->isVisible()) devolve->activateWindow();
    const int semresposta = (flags & 0xF) == MB_OK ? mrOk : mrCancel;
    if (!box) return semresposta;
    int r = semresposta;
    for (auto& m : made)
        if (box->clickedButton() == m.first) r = m.second;
    delete box;
    return r;
}

void showMessage(const QString& text) { messageBox(text); }

bool openUrl(const QString& address) {
    if (testkit::active()) {
        testkit::openedUrls().push_back(address);
        return !testkit::urlsRefused();
    }
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

bool executeColorDialog(TColor& color, QWidget* parent) {
    if (testkit::active()) return testkit::nextColorAnswer(color);
    QColor c = QColorDialog::getColor(toQColor(color), parent);
    if (!c.isValid()) return false;
    color = fromQColor(c);
    return true;
}

namespace sound {
namespace {
// Error codes of the sound device (the values the game never shows).
constexpr int kFileNotFound = 275, kInvalidFile = 296, kUnknownAlias = 263;
struct Entry {
    QString file;
#ifdef VZ_HAVE_MULTIMEDIA
    std::unique_ptr<QSoundEffect> effect;
#endif
};
std::map<QString, Entry>& table() {
    static std::map<QString, Entry> t;
    return t;
}

bool audioAvailable() {
#ifdef VZ_HAVE_MULTIMEDIA
    static int have = -1;
    if (have < 0) have = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
    return have == 1;
#else
    return false;
#endif
}
}  // namespace

int open(const QString& file, const QString& alias) {
    QString path = file;
    path.replace('\\', '/');
    if (QFileInfo(path).isRelative()) path = dataPath(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return kFileNotFound;
    QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return kInvalidFile;
    Entry e;
    e.file = path;
#ifdef VZ_HAVE_MULTIMEDIA
    if (!testkit::active() && audioAvailable()) {
        e.effect = std::make_unique<QSoundEffect>();
        e.effect->setSource(QUrl::fromLocalFile(path));
    }
#endif
    table()[alias.toLower()] = std::move(e);
    return 0;
}

int play(const QString& alias) {
    auto it = table().find(alias.toLower());
    if (it == table().end()) return kUnknownAlias;
    if (testkit::active()) testkit::soundsPlayed().push_back(alias);
#ifdef VZ_HAVE_MULTIMEDIA
    if (it->second.effect) {
        it->second.effect->stop();
        it->second.effect->play();
    }
#endif
    return 0;
}

bool isOpen(const QString& alias) { return table().count(alias.toLower()) > 0; }

QString errorText(int code) {
    switch (code) {
    case 0: return "The specified command was carried out.";
    case kFileNotFound: return "Cannot find the specified file.";
    case kInvalidFile: return "The specified file cannot be played.";
    case kUnknownAlias: return "The specified device is not open or is not recognized.";
    default: return "Unknown sound error.";
    }
}

void closeAll() { table().clear(); }
}  // namespace sound

namespace clock {
static QElapsedTimer& started() {
    static QElapsedTimer t;
    if (!t.isValid()) t.start();
    return t;
}
double now() {
    if (testkit::active()) return testkit::fixedNow();
    QDateTime d = QDateTime::currentDateTime();
    return double(QDate(1899, 12, 30).daysTo(d.date())) +
           d.time().msecsSinceStartOfDay() / 86400000.0;
}
long long ticks() {
    if (testkit::active()) return testkit::fixedTicks();
    return started().elapsed();
}
void pause(int ms) {
    processMessages();
    if (testkit::active() || ms <= 0) return;
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}
}  // namespace clock

Timer::Timer(QObject* owner, int interval) : QObject(owner), interval_(interval) {
    if (testkit::active()) {
        testkit::timerCreated(this);
    } else {
        qt_ = new QTimer(this);
        connect(qt_, &QTimer::timeout, this, [this] { fire(); });
    }
    restart();
}

Timer::~Timer() {
    if (!qt_) testkit::timerDestroyed(this);
}

void Timer::fire() {
    if (enabled_) callHandler(onTimer);
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::restart() {
    bool run = enabled_ && interval_ > 0;
    if (qt_) {
        qt_->stop();
        if (run) qt_->start(interval_);
    } else {
        due = testkit::fixedTicks() + interval_;
    }
}

namespace memory {

namespace {
Trim g_trim;
}

long long residentBytes() {
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> v = f.readAll().split(' ');
    if (v.size() < 2) return 0;
    return v[1].toLongLong() * sysconf(_SC_PAGESIZE);
}

void trimWorkingSet() {
    g_trim.before = residentBytes();
    malloc_trim(0);
    g_trim.after = residentBytes();
    ++g_trim.count;
    g_trim.freed += std::max(0LL, g_trim.before - g_trim.after);
    g_trim.largestBefore = std::max(g_trim.largestBefore, g_trim.before);
    g_trim.largestAfter = std::max(g_trim.largestAfter, g_trim.after);
}

const Trim& lastTrim() { return g_trim; }

}  // namespace memory

}  // namespace vz
