// The whole program at one scale: at 1024x768, 1920x1080 and 3840x2160 (and
// there again with the user's own factor of 2, and 1920x1080 with a factor of
// 2 that would make the screen smaller than the design) the main menu, a dialog, the
// standings and a message box take the same share of the screen's height,
// and a crest, a check box and a line of text on a full-screen form keep
// their heights over the screen's, each drawn in the screen's own pixels;
// the windows' icon keeps its sizes in pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Medidas {
    int telaL = 0, telaA = 0;
    std::map<std::string, std::pair<int, int>> janelas;  // width, height
    std::map<std::string, int> tintas;                   // drawn height
    std::set<std::pair<int, int>> icones;                // the window icon's sizes, in pixels
};

// scale_probe's lines at a screen of that size, with the user's factor.
Medidas mede(const QString& tela, const QString& fatorUsuario) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_SCREEN_SCALE_FACTORS");
    env.remove("QT_ENABLE_HIGHDPI_SCALING");
    if (fatorUsuario.isEmpty())
        env.remove("QT_SCALE_FACTOR");
    else
        env.insert("QT_SCALE_FACTOR", fatorUsuario);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(VZ_SCALE_PROBE, {tela, VZ_SCALE_DATA});
    Medidas m;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "scale_probe " << tela.toStdString() << " failed";
        return m;
    }
    for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const QStringList c = linha.split(' ', Qt::SkipEmptyParts);
        if (c.size() == 3 && c[0] == "screen") {
            m.telaL = c[1].toInt();
            m.telaA = c[2].toInt();
        } else if (c.size() == 4 && c[0] == "window") {
            m.janelas[c[1].toStdString()] = {c[2].toInt(), c[3].toInt()};
        } else if (c.size() == 3 && c[0] == "ink") {
            m.tintas[c[1].toStdString()] = c[2].toInt();
        } else if (c.size() == 3 && c[0] == "icon") {
            m.icones.insert({c[1].toInt(), c[2].toInt()});
        }
    }
    return m;
}

// The windows' icon keeps the sizes a task list and Alt+Tab look for by
// their pixels (16, 32 and 48), whatever the program's scale.
void confereicones(const Medidas& m) {
    for (int n : {16, 32, 48})
        EXPECT_TRUE(m.icones.count({n, n})) << "no icon of " << n << "x" << n;
}

TEST(ProgramScale, WindowsPicturesAndBoxesKeepTheirShareOfTheScreen) {
    const Medidas base = mede("1024x768", "");
    confereicones(base);
    ASSERT_EQ(base.telaA, 768);
    ASSERT_EQ(base.janelas.size(), 4u);
    ASSERT_EQ(base.tintas.size(), 3u);
    struct Caso {
        const char* tela;
        const char* fatorUsuario;
        int largura, altura;
    } casos[] = {
        {"1920x1080", "", 1920, 1080},
        {"3840x2160", "", 3840, 2160},
        {"3840x2160", "2", 3840, 2160},  // the user's 2 topped up, never multiplied
        {"1920x1080", "2", 1920, 1080},  // a desktop's 2 that would not show it whole
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tela) + " QT_SCALE_FACTOR=" + c.fatorUsuario);
        const Medidas m = mede(c.tela, c.fatorUsuario);
        // The logical size is rounded to whole pixels (1366 x 768 of a 16:9
        // screen is 768.4 high): a device pixel off.
        EXPECT_NEAR(m.telaL, c.largura, 1);
        EXPECT_NEAR(m.telaA, c.altura, 1);
        confereicones(m);
        // A window's width and height over the screen's height: the share of
        // the 1024 x 768 screen, to a pixel or two of rounding.
        for (const auto& [nome, tam] : base.janelas) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(m.janelas.count(nome));
            const auto [l, a] = m.janelas.at(nome);
            EXPECT_NEAR(double(l) / m.telaA, double(tam.first) / base.telaA, 0.005);
            EXPECT_NEAR(double(a) / m.telaA, double(tam.second) / base.telaA, 0.005);
        }
        // What is drawn grows with the screen: a crest, a box and a line of
        // text, each over the screen's height (a few pixels of resampling).
        for (const auto& [nome, altura] : base.tintas) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(m.tintas.count(nome));
            const double esperado = double(altura) * m.telaA / base.telaA;
            EXPECT_NEAR(m.tintas.at(nome), esperado, 0.12 * esperado);
        }
    }
}

}  // namespace

namespace {

// Started with no display to open (none named, or one nobody answers at),
// the game says so in Portuguese and ends with status 1: no abort, no core
// file left, no wait.
TEST(ProgramStart, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, const char*>> vars;
    } casos[] = {
        {"no display named", {}},
        {"an X display nobody answers at", {{"DISPLAY", ":187"}}},
        {"a Wayland display nobody answers at",
         {{"WAYLAND_DISPLAY", "vz-wayland-nenhum"}, {"QT_QPA_PLATFORM", "wayland"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
        env.insert("XDG_RUNTIME_DIR", pasta.path());
        env.insert("HOME", pasta.path());
        for (const auto& [nome, valor] : c.vars) env.insert(nome, valor);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(pasta.path());
        QElapsedTimer relogio;
        relogio.start();
        p.start(VZ_GAME, {});
        ASSERT_TRUE(p.waitForFinished(30000)) << "still running";
        EXPECT_LT(relogio.elapsed(), 15000);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        const QString erro = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(erro.contains(QString::fromUtf8("não foi possível abrir a tela")))
            << erro.toStdString();
        EXPECT_TRUE(QDir(pasta.path()).entryList({"core*"}, QDir::Files).isEmpty());
    }
}

}  // namespace
