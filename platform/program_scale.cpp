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
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
// What the probe found: the screen, or that the platform could not start
// (no display, one that refuses the program or does not answer).
struct Sonda {
    std::optional<DesktopScreen> tela;
    bool semtela = false;
};

Sonda sondatela(int argc, char** argv) {
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return {};
    const pid_t filho = ::fork();
    if (filho < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        return {};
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
        // A platform that could not start ends the probe by a signal (Qt
        // aborts) or an error; one that did not answer in time was killed.
        return {std::nullopt, !terminou || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0};
    return {s, false};
}

// The program cannot open a window: it says so on the terminal and ends
// with status 1, before Qt would abort on it (a core file) or wait on it.
[[noreturn]] void semtela() {
    std::fputs(
        "Varzelan: não foi possível abrir a tela. Nenhum ambiente gráfico respondeu (X11 ou "
        "Wayland: DISPLAY ou WAYLAND_DISPLAY). Inicie o jogo numa sessão gráfica.\n",
        stderr);
    std::fflush(stderr);
    std::exit(1);
}

// Whether the program starts on a platform that needs a display server:
// none named (the desktop's default) or X11's or Wayland's.
bool precisadetela(int argc, char** argv) {
    QByteArray nome = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) nome = argv[i + 1];
    nome = nome.left(nome.indexOf(':') < 0 ? nome.size() : nome.indexOf(':'));
    return nome.isEmpty() || nome.startsWith("xcb") || nome.startsWith("wayland");
}
}  // namespace

namespace {
LogicalScreenRule g_regra = nullptr;

// The program's choice: the total scale (device pixels to a logical pixel)
// and the screen the game then sees.
struct Escolha {
    double total;
    QSize tela;
};

// The screen the game's rule names for the device and the total scale that
// shows the device as that screen, or nothing when the rule names none. The
// device's size is worked back from the desktop's logical size, which the
// desktop rounded to a whole pixel: the nearest sizes are tried too.
std::optional<Escolha> listada(const DesktopScreen& s) {
    if (!g_regra) return std::nullopt;
    const int l0 = int(std::lround(s.width * s.ratio)), a0 = int(std::lround(s.height * s.ratio));
    for (int dl : {l0, l0 - 1, l0 + 1})
        for (int da : {a0, a0 - 1, a0 + 1}) {
            const QSize t = g_regra(dl, da);
            if (t.isEmpty()) continue;
            // The factor that makes one side exact; the other rounds to its
            // length (the rule's own test of the shape).
            if (std::lround(double(da) * t.width() / dl) == t.height())
                return Escolha{double(dl) / t.width(), t};
            return Escolha{double(da) / t.height(), t};
        }
    return std::nullopt;
}

Escolha escolhe(const DesktopScreen& s) {
    const Escolha desktop{s.ratio, QSize(s.width, s.height)};
    if (s.width <= 0 || s.height <= 0 || !(s.ratio > 0)) return {1, desktop.tela};
    const double dl = s.width * s.ratio, da = s.height * s.ratio;
    const double ajuste = std::min(dl / kDesignWidth, da / kDesignHeight);
    Escolha alvo = listada(s).value_or(Escolha{ajuste, {}});
    // Never below a device pixel to a pixel, unless the desktop is already.
    if (const double piso = std::min(1.0, s.ratio); alvo.total < piso) alvo = {piso, {}};
    if (alvo.tela.isEmpty())
        alvo.tela = QSize(int(std::lround(dl / alvo.total)), int(std::lround(da / alvo.total)));
    // The desktop's scale stands where it scales more than the target and
    // still shows the whole design area.
    if (s.ratio > alvo.total * (1 + kTolerancia) && s.ratio <= ajuste * (1 + kTolerancia))
        return desktop;
    if (std::abs(alvo.total / s.ratio - 1) <= kTolerancia) return {s.ratio, alvo.tela};
    return alvo;
}
}  // namespace

void setLogicalScreenRule(LogicalScreenRule rule) { g_regra = rule; }

double addedScale(const DesktopScreen& s) {
    const Escolha e = escolhe(s);
    return s.ratio > 0 ? e.total / s.ratio : 1;
}

QSize logicalScreen(const DesktopScreen& s) { return escolhe(s).tela; }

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

bool repaintsWholeWindows(const QString& platform, double ratio) {
    if (!platform.startsWith(QLatin1String("wayland"))) return false;
    return std::abs(ratio - std::round(ratio)) > 1e-6;
}

bool childrenPaintOverTheirParents(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

int wholeBufferLength(int length, double qtFactor, int bufferScale) {
    if (!(qtFactor > 0) || bufferScale < 1) return length;
    for (int l = length; l <= length + 4; ++l) {
        // The surface's whole units, and the length Qt gives the window back
        // from them (another one would undo the choice).
        const double superficie = std::round(l * qtFactor);
        if (std::lround(superficie / qtFactor) != l) continue;
        const double falta = bufferScale * (superficie - l * qtFactor);
        if (falta <= 0.5 + 1e-9) return l;
    }
    return length;
}

namespace {
double g_fatorQt = 1;
}

double qtScaleFactor() { return g_fatorQt; }

namespace program_scale_detail {

Choice::Choice(int argc, char** argv) {
    // No display server named at all: nothing to ask.
    if (precisadetela(argc, argv) && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        semtela();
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
    const Sonda sonda = sondatela(argc, argv);
    if (sonda.semtela && precisadetela(argc, argv)) semtela();
    if (!sonda.tela) return;
    const double fator = addedScale(*sonda.tela);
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
    // Qt has read its factor by now: the window's buffers follow it.
    bool ok = false;
    const double lido = QString::fromLocal8Bit(qgetenv(kFatorQt)).toDouble(&ok);
    g_fatorQt = ok && lido > 0 ? lido : 1;
    if (!changed_) return;
    changed_ = false;
    if (hadUserFactor_)
        qputenv(kFatorQt, userFactor_);
    else
        qunsetenv(kFatorQt);
}

}  // namespace program_scale_detail

}  // namespace vz
