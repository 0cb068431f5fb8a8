#include "platform/program_scale.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace vz {

namespace {
// A desktop's scale that reaches the fit to within this share already fits:
// its logical size is rounded to whole pixels, so the device size the program
// works back from is a pixel or two off.
constexpr double kTolerancia = 1e-3;
// How long the program waits for the probe of the screen (a display that does
// not answer): after that it starts without a factor of its own.
constexpr int kEsperaSonda = 10000;  // ms

const char* const kFatorQt = "QT_SCALE_FACTOR";

// The screen the program will open on, read before its application exists.
//
// Qt takes its scale factor when the application starts (QT_SCALE_FACTOR and
// the per-screen factors are read once, in QGuiApplication's constructor),
// but the screen's size is only known once the platform plugin is up, inside
// that constructor. Public Qt gives no way to change the factor afterwards
// (the per-screen setter is private API, tied to one Qt build), and a second
// application in the same process would carry the first one's state (the
// display connection's, the platform theme's, D-Bus's). So a child process
// starts the platform exactly as the program will (the same arguments and
// environment: X11, Wayland or the offscreen platform with its screens) and
// tells the primary screen's logical size and the desktop's own scale
// through a pipe; the program then sets the factor and starts its own
// application. The child is forked before anything of Qt runs in the
// program, says nothing (its messages would repeat the application's own,
// such as a display that cannot be opened) and ends with _exit, running
// nothing of the program's. A probe that fails or hangs leaves the program
// at the desktop's scale.
std::optional<DesktopScreen> sondatela(int argc, char** argv) {
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t filho = ::fork();
    if (filho < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        return std::nullopt;
    }
    if (filho == 0) {
        ::close(tubo[0]);
        // A platform that cannot start aborts: the program says so itself
        // next, and the probe leaves no core behind.
        const rlimit semcore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semcore);
        if (const int nada = ::open("/dev/null", O_WRONLY); nada >= 0) ::dup2(nada, STDERR_FILENO);
        std::vector<char*> args(argv, argv + argc);
        args.push_back(nullptr);
        int n = argc;
        QGuiApplication sonda(n, args.data());
        std::string linha;
        if (const QScreen* s = QGuiApplication::primaryScreen())
            linha = QByteArray::number(s->geometry().width())
                        .append(' ')
                        .append(QByteArray::number(s->geometry().height()))
                        .append(' ')
                        .append(QByteArray::number(s->devicePixelRatio(), 'g', 17))
                        .append('\n')
                        .toStdString();
        for (size_t feito = 0; feito < linha.size();) {
            const ssize_t w = ::write(tubo[1], linha.data() + feito, linha.size() - feito);
            if (w <= 0 && errno != EINTR) break;
            if (w > 0) feito += size_t(w);
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string lido;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaSonda);
    bool terminou = false;
    for (;;) {
        const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               limite - std::chrono::steady_clock::now())
                               .count();
        if (falta <= 0) break;
        pollfd p{tubo[0], POLLIN, 0};
        const int r = ::poll(&p, 1, int(falta));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        char buf[128];
        const ssize_t n = ::read(tubo[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            terminou = true;
            break;
        }
        lido.append(buf, size_t(n));
        if (lido.size() > 256) break;
    }
    ::close(tubo[0]);
    if (!terminou) ::kill(filho, SIGKILL);
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {}
    DesktopScreen s;
    char fim = 0;
    if (std::sscanf(lido.c_str(), "%d %d %lf%c", &s.width, &s.height, &s.ratio, &fim) != 4 ||
        fim != '\n')
        return std::nullopt;
    return s;
}
}  // namespace

double addedScale(const DesktopScreen& s) {
    if (s.width <= 0 || s.height <= 0 || !(s.ratio > 0)) return 1;
    const double ajuste =
        std::min(s.width * s.ratio / kDesignWidth, s.height * s.ratio / kDesignHeight);
    if (ajuste <= 1 || ajuste <= s.ratio * (1 + kTolerancia)) return 1;
    return ajuste / s.ratio;
}

bool useOffscreenScreen(const QString& configFile, int w, int h) {
    const QJsonObject tela{{"name", "offscreen"},  {"x", 0},      {"y", 0},
                           {"width", w},           {"height", h}, {"logicalDpi", 96},
                           {"logicalBaseDpi", 96}, {"dpr", 1}};
    QFile f(configFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{tela}}}).toJson()) < 0 ||
        !f.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configFile));
    return true;
}

namespace program_scale_detail {

Choice::Choice(int argc, char** argv) {
    // A user who turns Qt's high-DPI scaling off asks for no scale at all.
    if (qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING") &&
        qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING") == 0)
        return;
    // The offscreen platform with no description of its screens (the tests)
    // has one of 800 x 600: nothing to ask.
    bool plataforma = false;
    for (int i = 1; i < argc; ++i)
        plataforma = plataforma || std::strcmp(argv[i], "-platform") == 0;
    if (!plataforma && qgetenv("QT_QPA_PLATFORM") == "offscreen") return;
    const std::optional<DesktopScreen> tela = sondatela(argc, argv);
    if (!tela) return;
    const double fator = addedScale(*tela);
    if (fator == 1) return;
    // Qt multiplies its global factor into every screen's scale (the DPI's,
    // the per-screen factors, Wayland's), so the user's own factor times ours
    // gives the total the rule asks for, whatever the desktop's part was.
    // (GDK_SCALE is GTK's alone: a desktop that scales by it sets Xft.dpi
    // too, which the probe saw as the desktop's scale.)
    hadUserFactor_ = qEnvironmentVariableIsSet(kFatorQt);
    userFactor_ = qgetenv(kFatorQt);
    bool ok = false;
    double usuario = QString::fromLocal8Bit(userFactor_).toDouble(&ok);
    if (!ok || !(usuario > 0)) usuario = 1;
    qputenv(kFatorQt, QByteArray::number(usuario * fator, 'g', 17));
    changed_ = true;
}

void Choice::restoreEnvironment() {
    if (!changed_) return;
    changed_ = false;
    if (hadUserFactor_)
        qputenv(kFatorQt, userFactor_);
    else
        qunsetenv(kFatorQt);
}

}  // namespace program_scale_detail

}  // namespace vz
