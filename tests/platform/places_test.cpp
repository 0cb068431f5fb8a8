// Where the program's files are: each user's folders from the environment,
// the data folder of an installed program, the portable switch, and the
// files an older version left beside the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "platform/places.h"

using namespace vz;

namespace {

// Checks how folders and files are chosen from a program folder and an environment that the test
// supplies, so the machine's real variables play no part. ambiente wraps a map as an Environment:
// a name absent from the map gives nullopt, while one mapped to "" is present but empty, a
// difference the cases rely on. The path tests compare strings, creating folders only where the
// choice depends on what exists. The moving test writes real files with escreve, runs moveOldFiles
// and reads the result back with le.
Environment ambiente(std::map<std::string, QString> vars) {
    return [vars](const char* name) -> std::optional<QString> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// Creates the parent folders first, since QFile does not create them. A failed ASSERT here returns
// from this helper only, and the calling test goes on.
void escreve(const QString& caminho, const QByteArray& dados) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A missing file and an empty one both give an empty array, so checks made through this compare
// with text that is not empty.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// An unset, empty or relative value falls back to the folder under HOME. "~/cache" counts as
// relative because the tilde is not expanded, and "/d/x/" loses its final slash to give "/d/x".
TEST(Places, EachUsersFoldersComeFromTheEnvironmentAndRelativeValuesAreIgnored) {
    struct Caso {
        const char* nome;
        std::map<std::string, QString> vars;
        QString config, dados, cache;
    } casos[] = {
        {"unset",
         {{"HOME", "/home/ana"}},
         "/home/ana/.config",
         "/home/ana/.local/share",
         "/home/ana/.cache"},
        {"set",
         {{"HOME", "/home/ana"},
          {"XDG_CONFIG_HOME", "/cfg"},
          {"XDG_DATA_HOME", "/d/x/"},
          {"XDG_CACHE_HOME", "/tmp/c"}},
         "/cfg",
         "/d/x",
         "/tmp/c"},
        {"empty",
         {{"HOME", "/home/ana"},
          {"XDG_CONFIG_HOME", ""},
          {"XDG_DATA_HOME", ""},
          {"XDG_CACHE_HOME", ""}},
         "/home/ana/.config",
         "/home/ana/.local/share",
         "/home/ana/.cache"},
        {"relative",
         {{"HOME", "/home/ana"},
          {"XDG_CONFIG_HOME", "cfg"},
          {"XDG_DATA_HOME", "./dados"},
          {"XDG_CACHE_HOME", "~/cache"}},
         "/home/ana/.config",
         "/home/ana/.local/share",
         "/home/ana/.cache"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Environment env = ambiente(c.vars);
        EXPECT_EQ(configHome(env), c.config);
        EXPECT_EQ(dataHome(env), c.dados);
        EXPECT_EQ(cacheHome(env), c.cache);
    }

    const Places p = userPlaces("/opt/jogo/bin", ambiente({{"HOME", "/home/ana"}}));
    EXPECT_FALSE(p.portable);
    EXPECT_EQ(p.settings, "/home/ana/.config/varzelan/varzelan.ini");
    EXPECT_EQ(p.saves, "/home/ana/.local/share/varzelan/sav");
    EXPECT_EQ(p.userTeams, "/home/ana/.local/share/varzelan/teams");
    EXPECT_EQ(p.surplusList, "/home/ana/.cache/varzelan/transfers_sobra.txt");
}

// The order matters: the same bin folder is its own data folder until share/varzelan/teams exists
// next to it, and from then on the shared one is chosen.
TEST(Places, AnInstalledProgramReadsItsDataFolderAndABuildOrAPortableRunItsOwn) {
    QTemporaryDir raiz;
    const QString bin = raiz.filePath("bin");
    QDir().mkpath(bin);
    // A build: the data beside the program.
    EXPECT_EQ(dataDirFor(bin), bin);
    // Installed: <prefix>/share/varzelan with its teams/.
    QDir().mkpath(raiz.filePath("share/varzelan/teams"));
    EXPECT_EQ(dataDirFor(bin), QDir::cleanPath(raiz.filePath("share/varzelan")));
    EXPECT_EQ(userPlaces(bin, ambiente({{"HOME", "/h"}})).data, dataDirFor(bin));

    // The installed data folder still exists here, so this also shows that a portable run ignores
    // it.
    const Places p = portablePlaces(bin);
    EXPECT_TRUE(p.portable);
    EXPECT_EQ(p.data, bin);
    EXPECT_EQ(p.settings, bin + "/varzelan.ini");
    EXPECT_EQ(p.saves, bin + "/sav");
    EXPECT_TRUE(p.userTeams.isEmpty());
    EXPECT_EQ(p.surplusList, bin + "/transfers_sobra.txt");
}

TEST(Places, PortableIsAskedForBySwitchOrVariableOnly) {
    EXPECT_TRUE(portableAsked({"varzelan", "--portable"}, ambiente({})));
    EXPECT_TRUE(portableAsked({"varzelan"}, ambiente({{"VARZELAN_PORTABLE", "1"}})));
    // Being set is not enough: "0" and the empty value both leave the switch off.
    EXPECT_FALSE(portableAsked({"varzelan"}, ambiente({{"VARZELAN_PORTABLE", "0"}})));
    EXPECT_FALSE(portableAsked({"varzelan"}, ambiente({{"VARZELAN_PORTABLE", ""}})));
    EXPECT_FALSE(portableAsked({"varzelan", "portable"}, ambiente({})));
}

TEST(Places, OldFilesBesideTheProgramMoveOnceAndNothingIsLost) {
    QTemporaryDir antiga, casa;
    const Places p = userPlaces(antiga.path(), ambiente({{"HOME", casa.path()}}));
    escreve(antiga.filePath("varzelan.ini"), "[opcoes]\nopsom=0\n");
    escreve(antiga.filePath("sav/carreira.s11"), "carreira");
    escreve(antiga.filePath("sav/Outra.S11"), "outra");
    escreve(antiga.filePath("sav/notas.txt"), "notas");
    // A save of that name is already in the user's folder: both are kept.
    escreve(p.saves + "/ja.s11", "nova");
    escreve(antiga.filePath("sav/ja.s11"), "velha");

    const QStringList movidos = moveOldFiles(antiga.path(), p);
    // One message is for the settings and one for the saves. The count of 2 covers carreira.s11
    // and Outra.S11, so the extension matches in either case; ja.s11 stays because its name is
    // taken, and notas.txt is no save.
    ASSERT_EQ(movidos.size(), 2);
    EXPECT_TRUE(movidos[0].contains(p.settings));
    EXPECT_TRUE(movidos[1].startsWith("2 jogos salvos"));
    EXPECT_EQ(le(p.settings), "[opcoes]\nopsom=0\n");
    EXPECT_EQ(le(p.saves + "/carreira.s11"), "carreira");
    EXPECT_EQ(le(p.saves + "/Outra.S11"), "outra");
    EXPECT_EQ(le(p.saves + "/ja.s11"), "nova");
    EXPECT_EQ(le(antiga.filePath("sav/ja.s11")), "velha");
    EXPECT_FALSE(QFile::exists(antiga.filePath("varzelan.ini")));
    EXPECT_FALSE(QFile::exists(antiga.filePath("sav/carreira.s11")));
    EXPECT_TRUE(QFile::exists(antiga.filePath("sav/notas.txt")));

    // The next start finds nothing more to move, so says nothing.
    EXPECT_TRUE(moveOldFiles(antiga.path(), p).isEmpty());
    // A settings file the user already has is not replaced by an old one.
    escreve(antiga.filePath("varzelan.ini"), "velho");
    // The old settings file and the old ja.s11 are both still beside the program, yet neither is
    // reported, as neither was moved.
    EXPECT_TRUE(moveOldFiles(antiga.path(), p).isEmpty());
    EXPECT_EQ(le(p.settings), "[opcoes]\nopsom=0\n");
}
