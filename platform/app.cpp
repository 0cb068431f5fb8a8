#include "platform/app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/format/format_settings.h"
#include "platform/handler.h"
#include "platform/places.h"
#include "platform/program_scale.h"
#include "platform/services.h"
#include "platform/testing.h"

namespace vz {

namespace {
// Handlers are called through callHandler (handler.h), which stops their
// errors before they reach Qt. An error that still arrives here escaped that
// edge: a fault of ours. It is shown all the same and the program goes on;
// in test mode it is recorded so that the tests fail on it.
class GameQApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override {
        // A window about to repaint what changed repaints itself whole where
        // the platform would leave a ring of cleared pixels around the change
        // (program_scale.h); the region joins the one being repainted now.
        // The request comes to the window's native side (the compositor's
        // frame) or, for a repaint at once, to the widget itself.
        // A control that paints all of itself is not taken for opaque where
        // that would leave a seam around it (program_scale.h); it is asked
        // again at each show, as controls may set it after their creation.
        if ((e->type() == QEvent::Polish || e->type() == QEvent::Show) &&
            receiver->isWidgetType() && childrenPaintOverTheirParents(platformName())) {
            auto* w = static_cast<QWidget*>(receiver);
            if (!w->isWindow()) w->setAttribute(Qt::WA_OpaquePaintEvent, false);
        }
        if (e->type() == QEvent::UpdateRequest) {
            QWidget* w = nullptr;
            if (receiver->isWidgetType())
                w = static_cast<QWidget*>(receiver);
            else if (receiver->isWindowType())
                w = QWidget::find(static_cast<QWindow*>(receiver)->winId());
            if (w && w->isWindow() && repaintsWholeWindows(platformName(), w->devicePixelRatioF()))
                w->update();
        }
        // A window resized to a length whose painting falls short of its
        // buffer grows by the pixel or two that fill it (program_scale.h):
        // after the event, which the window's layout reads as it stands.
        QPointer<QWidget> janela;
        if (e->type() == QEvent::Resize && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow())
            janela = static_cast<QWidget*>(receiver);
        std::string text;
        try {
            const bool r = QApplication::notify(receiver, e);
            if (janela) fillBuffer(janela);
            return r;
        } catch (const std::exception& ex) {
            text = ex.what();
        } catch (...) {}
        if (text.empty()) text = "Erro inesperado";
        if (testkit::active()) testkit::errorsThroughQt().push_back(QString::fromStdString(text));
        handler_detail::report(text, false);
        return true;
    }

private:
    static void fillBuffer(QWidget* w) {
        const double razao = w->devicePixelRatioF();
        if (!repaintsWholeWindows(platformName(), razao)) return;
        // The compositor sizes full-screen and maximized windows.
        if (w->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
        const double fator = qtScaleFactor();
        const int escala = std::max(1, int(std::lround(razao / fator)));
        const QSize s(wholeBufferLength(w->width(), fator, escala),
                      wholeBufferLength(w->height(), fator, escala));
        if (s == w->size()) return;
        if (w->minimumSize() == w->maximumSize())
            w->setFixedSize(s);
        else
            w->resize(s.boundedTo(w->maximumSize()));
    }
};

bool g_reportPending = false;  // a paint handler's error box waits for the loop

Application* g_app = nullptr;
QString g_dataDir;
struct TestMetrics {
    bool on = false;
    int w = 800, h = 600, dpi = 96;
} g_metrics;
std::map<int, QCursor>& cursors() {
    static std::map<int, QCursor> m;
    return m;
}
int g_screenCursor = screen::crDefault;
QPixmap& fundo() {
    static QPixmap p;
    return p;
}
bool g_fontsLoaded = false;
std::map<QString, QString> g_families;  // lower-case Windows name -> family in use

// The window's icon: the sizes drawn for it, each given in its own pixels
// at every scale of the program. Qt asks a window's icon for each of its
// sizes in the screen's pixels (the size times the program's scale) and
// scales the nearest one to that: on a scaled screen a task list got only
// sizes no one asks for (23, 31, 34, 45 ... at 1920x1080), each a blurred
// enlargement. A size drawn for it is what a desktop looks for by its
// pixels (16, 32, 48): it is given as drawn, whatever the scale.
class IconeDaJanela : public QIconEngine {
public:
    explicit IconeDaJanela(std::map<int, QPixmap> tamanhos) : tamanhos_(std::move(tamanhos)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal escala = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, ate(qRound(std::max(rect.width(), rect.height()) * escala)));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return ate(std::max(size.width(), size.height())).size().boundedTo(size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int lado = std::max(size.width(), size.height());
        if (const auto exato = tamanhos_.find(lado); exato != tamanhos_.end()) return exato->second;
        return ate(lado).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A size asked in the screen's pixels: the size drawn for the program's
    // size it stands for is given as it is.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (scale > 0) {
            const int lado = qRound(std::max(size.width(), size.height()) / scale);
            if (const auto exato = tamanhos_.find(lado); exato != tamanhos_.end())
                return exato->second;
        }
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> l;
        for (const auto& t : tamanhos_) l.push_back(QSize(t.first, t.first));
        return l;
    }
    QIconEngine* clone() const override { return new IconeDaJanela(tamanhos_); }
    QString key() const override { return QStringLiteral("varzelan-icone"); }
    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* a = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            a->pixmap = scaledPixmap(a->size, a->mode, a->state, a->scale);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    std::map<int, QPixmap> tamanhos_;
    // The smallest size drawn of at least `lado` pixels, else the largest.
    QPixmap ate(int lado) const {
        if (tamanhos_.empty()) return {};
        const auto it = tamanhos_.lower_bound(lado);
        return it != tamanhos_.end() ? it->second : tamanhos_.rbegin()->second;
    }
};
}  // namespace

void handler_detail::report(const std::string& text, bool later) noexcept {
    try {
        const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (!later) {
            messageBox(t, QString(), MB_OK | MB_ICONERROR);
            return;
        }
        // A paint handler that fails fails again at every repaint, and the box
        // itself makes the screen repaint: one box at a time.
        if (g_reportPending || !qApp) return;
        g_reportPending = true;
        QTimer::singleShot(0, qApp, [t] {
            guardHandler([&] { messageBox(t, QString(), MB_OK | MB_ICONERROR); });
            g_reportPending = false;
        });
    } catch (...) {
        // Nothing can be shown (no memory): the error stops here all the same.
    }
}

Application::Application(int& argc, char** argv, const QString& title) : title_(title) {
    // The forms are laid out in the screen's logical pixels and their fonts
    // pinned in pixels of that space: a scale factor (the desktop's, the
    // user's, or the program's own on a screen larger than the design's:
    // platform/program_scale.h) shows the game as a screen of the scaled
    // size would, drawn with the screen's pixels. Qt reads it as it starts.
    program_scale_detail::Choice escala(argc, argv);
    app_ = std::make_unique<GameQApplication>(argc, argv);
    escala.restoreEnvironment();
    g_app = this;
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setQuitOnLastWindowClosed(false);
    loadFonts();
    QApplication::setFont(makeFont("Tahoma", 8));
    // "Today" of the controls' date texts is the platform clock's (fixed in tests).
    setDateSource([] { return clock::now(); });
}

Application::~Application() {
    if (g_app == this) g_app = nullptr;
    fundo() = QPixmap();
    cursors().clear();
}

Application* Application::instance() { return g_app; }

void Application::setDesktopEntry(const QString& id) {
    // Wayland's compositors show the windows under the entry of the app id,
    // with its icon; X11's task lists and Alt+Tab show the windows' own icon:
    // the icon theme's of that name as installed, else the program's own.
    // The sizes a task list or Alt+Tab asks for, each once, smallest first:
    // Qt's X11 window puts them into one property, in that order, and stops
    // at the first that would make it longer than a request the X server
    // takes (256 pixels square would).
    // Each size in its own pixels at every scale of the program
    // (IconeDaJanela).
    QGuiApplication::setDesktopFileName(id);
    const QIcon theme = QIcon::fromTheme(id);
    std::map<int, QPixmap> tamanhos;
    for (int n : {16, 22, 24, 32, 48, 64, 128}) {
        QPixmap p = theme.isNull()
                        ? QPixmap(QString(":/icons/hicolor/%1x%1/apps/%2.png").arg(n).arg(id))
                        : theme.pixmap(QSize(n, n), 1.0);
        if (p.isNull()) continue;
        if (p.size() != QSize(n, n))
            p = p.scaled(n, n, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.setDevicePixelRatio(1.0);
        tamanhos[n] = p;
    }
    QApplication::setWindowIcon(tamanhos.empty() ? QIcon()
                                                 : QIcon(new IconeDaJanela(std::move(tamanhos))));
}

void Application::setMainForm(Form* f) {
    main_ = f;
    QObject::connect(f, &QObject::destroyed, app_.get(), [this, f] {
        if (main_ == f) {
            main_ = nullptr;
            terminate();
        }
    });
}

int Application::run() {
    if (terminated_) return 0;
    running_ = true;
    const int r = QApplication::exec();
    running_ = false;
    return r;
}

void Application::terminate() {
    terminated_ = true;
    // Not QApplication::quit(): it first offers a close to every window and
    // gives up when one refuses, and the game screens refuse closes from
    // outside. exit() ends every loop at once; a modal dialog's loop sees
    // terminated() and does not start again. Outside run() (a test driving
    // the windows by hand) no loop of the program's is running to end.
    if (running_) QCoreApplication::exit(0);
}

void processMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString dataDir() {
    if (!g_dataDir.isEmpty()) return g_dataDir;
    return places().data;
}

void setDataDir(const QString& dir) { g_dataDir = dir; }

QString userDataDir() { return g_dataDir.isEmpty() ? places().userData : QString(); }

QString dataPath(const QString& relative) {
    QString r = relative;
    r.replace('\\', '/');
    const QString mine = userDataDir();
    if (!mine.isEmpty() && QFileInfo::exists(mine + "/" + r)) return mine + "/" + r;
    return dataDir() + "/" + r;
}

namespace screen {
int width() {
    if (g_metrics.on) return g_metrics.w;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 800;
}
int height() {
    if (g_metrics.on) return g_metrics.h;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 600;
}
int logicalDpi() {
    if (g_metrics.on) return g_metrics.dpi;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? int(std::lround(s->logicalDotsPerInch())) : 96;
}
QSize availableSize() {
    if (g_metrics.on) return {g_metrics.w, g_metrics.h};
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() : QSize(width(), height());
}
void setTestMetrics(int w, int h, int dpi) { g_metrics = {true, w, h, dpi}; }
void clearTestMetrics() { g_metrics.on = false; }

void registerCursor(int number, const QCursor& c) { cursors()[number] = c; }

QCursor cursor(int number) {
    auto it = cursors().find(number);
    if (it != cursors().end()) return it->second;
    switch (number) {
    case crHourGlass: return QCursor(Qt::WaitCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crDrag: return QCursor(Qt::DragMoveCursor);
    case crNoDrop: return QCursor(Qt::ForbiddenCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

void setCursor(int number) {
    if (number == g_screenCursor) return;
    if (g_screenCursor != crDefault) QApplication::restoreOverrideCursor();
    g_screenCursor = number;
    if (number != crDefault) QApplication::setOverrideCursor(cursor(number));
}

int cursorNumber() { return g_screenCursor; }
}  // namespace screen

namespace {
ScaleRule g_scaleRule = nullptr;
}  // namespace

void setDesignScaleRule(ScaleRule rule) { g_scaleRule = rule; }

Scale designScale(int w, int h) { return g_scaleRule ? g_scaleRule(w, h) : Scale{}; }

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    long long p = (long long)a * b;
    long long q = p / c, r = p % c;
    // round half away from zero
    if (2 * std::llabs(r) >= std::llabs((long long)c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
    return int(q);
}

namespace {
// A font file drawn as Windows draws it at the screens' sizes. Windows
// spaces lines by the font's own ascent and descent and ignores the flag that
// asks for the tighter "typographic" ones (bit 7 of the OS/2 table's
// fsSelection), which Wine's Tahoma sets and Qt honours; and it draws the
// letters from their outlines, where Wine's file also carries small bitmap
// letters (the EBDT and EBLC tables) whose heights are smaller still. In a
// copy of the file's bytes the flag is cleared and the bitmap tables are
// renamed, so the font engine passes them by.
QByteArray windowsLikeFace(QByteArray font) {
    auto u16 = [&](qsizetype at) -> uint32_t {
        return at + 2 <= font.size() ? (uint32_t(uint8_t(font[at])) << 8) | uint8_t(font[at + 1])
                                     : 0;
    };
    auto u32 = [&](qsizetype at) { return (u16(at) << 16) | u16(at + 2); };
    const int tables = int(u16(4));
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size()) break;
        const QByteArray tag = font.mid(entry, 4);
        if (tag == "OS/2") {
            const qsizetype fsSelection = qsizetype(u32(entry + 8)) + 62;
            if (fsSelection + 1 < font.size())
                font[fsSelection + 1] = char(uint8_t(font[fsSelection + 1]) & 0x7F);
        } else if (tag == "EBDT" || tag == "EBLC" || tag == "EBSC") {
            for (int k = 0; k < 4; ++k)
                font[entry + k] = char(QChar::toLower(uint(uint8_t(font[entry + k]))));
        }
    }
    return font;
}
}  // namespace

void loadFonts() {
    if (g_fontsLoaded) return;
    g_fontsLoaded = true;
    // Each Windows face the forms name is served by a free face with its
    // metrics, so that texts take the room the layouts give them: Arial,
    // Times New Roman and Courier New by the Liberation faces, Tahoma by
    // Wine's. A face whose files are missing falls back to the next family
    // listed (DejaVu Sans, wider than Tahoma, keeps the texts readable).
    struct Face {
        const char* windowsName;
        const char* families[2];
        const char* files[4];
        bool windowsLike = false;  // see windowsLikeFace()
    };
    static const Face faces[] = {
        {"arial",
         {"Liberation Sans", nullptr},
         {"liberation/LiberationSans-Regular.ttf", "liberation/LiberationSans-Bold.ttf",
          "liberation/LiberationSans-Italic.ttf", "liberation/LiberationSans-BoldItalic.ttf"}},
        {"arial narrow",
         {"Liberation Sans Narrow", "Liberation Sans"},
         {"liberation/LiberationSansNarrow-Regular.ttf", "liberation/LiberationSansNarrow-Bold.ttf",
          nullptr, nullptr}},
        // Wine's bold Tahoma file carries the regular strokes on bold widths:
        // the regular face is emboldened by the font engine instead.
        {"tahoma", {"Tahoma", "DejaVu Sans"}, {"tahoma.ttf", nullptr, nullptr, nullptr}, true},
        {"times new roman",
         {"Liberation Serif", nullptr},
         {"liberation/LiberationSerif-Regular.ttf", "liberation/LiberationSerif-Bold.ttf", nullptr,
          nullptr}},
        {"courier new",
         {"Liberation Mono", nullptr},
         {"liberation/LiberationMono-Regular.ttf", "liberation/LiberationMono-Bold.ttf", nullptr,
          nullptr}},
        {"verdana", {"DejaVu Sans", nullptr}, {"dejavu/DejaVuSans.ttf", nullptr, nullptr, nullptr}},
        // No free face has Arial Black's weight: the heaviest of ours stands
        // in, always bold (heavyFace).
        {"arial black",
         {"DejaVu Sans", nullptr},
         {"dejavu/DejaVuSans-Bold.ttf", nullptr, nullptr, nullptr}},
    };
    const QStringList roots = {dataDir() + "/fonts", "/usr/share/fonts/truetype",
                               "/usr/share/wine/fonts"};
    for (const Face& f : faces) {
        QStringList loaded;
        for (const char* file : f.files) {
            if (!file) continue;
            for (const QString& root : roots) {
                const QString path = root + "/" + file;
                if (!QFileInfo::exists(path)) continue;
                int id = -1;
                if (f.windowsLike) {
                    QFile file(path);
                    if (file.open(QIODevice::ReadOnly))
                        id = QFontDatabase::addApplicationFontFromData(
                            windowsLikeFace(file.readAll()));
                } else {
                    id = QFontDatabase::addApplicationFont(path);
                }
                if (id < 0) continue;
                loaded += QFontDatabase::applicationFontFamilies(id);
                break;
            }
        }
        // The first family listed that is there (loaded now or installed).
        QString family = f.families[1] ? f.families[1] : f.families[0];
        for (const char* candidate : f.families) {
            if (!candidate) continue;
            if (loaded.contains(candidate, Qt::CaseInsensitive) ||
                QFontDatabase::families().contains(candidate, Qt::CaseInsensitive)) {
                family = candidate;
                break;
            }
        }
        g_families[f.windowsName] = family;
        if (family.compare(f.windowsName, Qt::CaseInsensitive) != 0)
            QFont::insertSubstitution(f.windowsName, family);
    }
    g_families["ms sans serif"] = "Liberation Sans";
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

namespace {
// Faces whose own hints space the letters unevenly at the screens' sizes:
// drawn with the light hinting that keeps their designed widths.
bool softHinted(const QString& family) {
    return family.compare("Tahoma", Qt::CaseInsensitive) == 0;
}
}  // namespace

bool heavyFace(const QString& family) {
    return family.compare("Arial Black", Qt::CaseInsensitive) == 0;
}

QString fontFamilyFor(const QString& family) {
    auto it = g_families.find(family.toLower());
    return it == g_families.end() ? family : it->second;
}

QFont makeFont(const QString& family, int points, bool bold, bool italic, bool underline) {
    QFont f(fontFamilyFor(family));
    setFontPoints(f, points);
    f.setBold(bold || heavyFace(family));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(softHinted(fontFamilyFor(family)) ? QFont::PreferDefaultHinting
                                                             : QFont::PreferFullHinting);
    return f;
}

int fontPoints(const QFont& f) {
    if (f.pixelSize() > 0) return mulDiv(f.pixelSize(), 72, 96);
    return int(std::lround(f.pointSizeF()));
}

void setFontPoints(QFont& f, int points) { f.setPixelSize(std::max(1, mulDiv(points, 96, 72))); }

const QPixmap& fundotela() { return fundo(); }
void setFundotela(const QPixmap& p) { fundo() = p; }

}  // namespace vz
