/*
 * Works out where the program reads its data and where user files go, and keeps the chosen set for
 * the run. userPlaces builds on the base folders, which read variables through the Environment
 * passed in, so a caller can supply its own values. One shared optional holds the choice:
 * usePlaces fills it, resetPlaces empties it, and places puts the portable set there when it is
 * empty. makeUserFolders and moveOldFiles work on the Places they are given, not on the shared
 * one.
 */
#include "platform/places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

// The data folder relative to the installed program's folder (the build
// sets it from the install layout).
#ifndef VZ_DATA_FROM_BIN
#define VZ_DATA_FROM_BIN "../share/varzelan"
#endif

namespace vz {

namespace {

QString home(const Environment& env) {
    const std::optional<QString> h = env("HOME");
    // An empty or relative HOME fails this test too, and Qt's own answer is used.
    if (h && QDir::isAbsolutePath(*h)) return QDir::cleanPath(*h);
    return QDir::homePath();
}

QString base(const Environment& env, const char* variable, const char* fallback) {
    const std::optional<QString> v = env(variable);
    if (v && !v->isEmpty() && QDir::isAbsolutePath(*v)) return QDir::cleanPath(*v);
    return home(env) + "/" + fallback;
}

QString programFolder() {
    // applicationDirPath needs the application object; before it exists the folder comes from the
    // link in /proc, or is the current one where that link is missing.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    const QFileInfo exe("/proc/self/exe");
    return exe.exists() ? QFileInfo(exe.symLinkTarget()).absolutePath() : QDir::currentPath();
}

std::optional<Places>& chosen() {
    static std::optional<Places> p;
    return p;
}

// Moves a file, or copies it when the old one cannot go. False when the
// new place holds nothing afterwards.
bool moveFile(const QString& from, const QString& to) {
    if (QFile::rename(from, to)) return true;
    return QFile::copy(from, to);
}

}  // namespace

Environment processEnvironment() {
    return [](const char* name) -> std::optional<QString> {
        const char* v = std::getenv(name);
        // Unset stays distinct from set but empty, which comes back as an empty string.
        if (!v) return std::nullopt;
        return QString::fromLocal8Bit(v);
    };
}

QString configHome(const Environment& env) { return base(env, "XDG_CONFIG_HOME", ".config"); }
QString dataHome(const Environment& env) { return base(env, "XDG_DATA_HOME", ".local/share"); }
QString cacheHome(const Environment& env) { return base(env, "XDG_CACHE_HOME", ".cache"); }

QString dataDirFor(const QString& programDir) {
    // With the default layout, /usr/games gives /usr/games/../share/varzelan, cleaned to
    // /usr/share/varzelan.
    const QString installed = QDir::cleanPath(programDir + "/" + VZ_DATA_FROM_BIN);
    if (QFileInfo(installed + "/teams").isDir()) return installed;
    return programDir;
}

Places userPlaces(const QString& programDir, const Environment& env) {
    Places p;
    p.program = programDir;
    p.data = dataDirFor(programDir);
    const QString mine = dataHome(env) + "/varzelan";
    p.settings = configHome(env) + "/varzelan/varzelan.ini";
    p.saves = mine + "/sav";
    p.userData = mine;
    p.userTeams = mine + "/teams";
    p.surplusList = cacheHome(env) + "/varzelan/transfers_sobra.txt";
    p.portable = false;
    return p;
}

Places portablePlaces(const QString& programDir) {
    Places p;
    p.program = programDir;
    p.data = programDir;
    p.settings = programDir + "/varzelan.ini";
    p.saves = programDir + "/sav";
    p.surplusList = programDir + "/transfers_sobra.txt";
    p.portable = true;
    return p;
}

bool portableAsked(const QStringList& args, const Environment& env) {
    if (args.contains("--portable")) return true;
    const std::optional<QString> v = env("VARZELAN_PORTABLE");
    return v && *v == "1";
}

const Places& places() {
    if (!chosen()) chosen() = portablePlaces(programFolder());
    return *chosen();
}

void usePlaces(const Places& p) { chosen() = p; }

// Destroys the stored value, so a reference obtained from places() must not be kept across this
// call.
void resetPlaces() { chosen().reset(); }

bool makeUserFolders(const Places& p) {
    bool ok = true;
    // mkpath stands before ok in the test, so one failure does not stop the remaining folders from
    // being tried.
    for (const QString& folder :
         {QFileInfo(p.settings).absolutePath(), p.saves, QFileInfo(p.surplusList).absolutePath()})
        ok = QDir().mkpath(folder) && ok;
    // Portable places leave userTeams empty; without this check the path would become /selecoes at
    // the root.
    if (!p.userTeams.isEmpty()) ok = QDir().mkpath(p.userTeams + "/selecoes") && ok;
    return ok;
}

QStringList moveOldFiles(const QString& oldDir, const Places& p) {
    QStringList moved;
    const QString oldSettings = oldDir + "/varzelan.ini";
    // The tests run in this order so that the new folder is made only when there is a file to move
    // and no file in its place.
    if (QFileInfo(oldSettings).isFile() && !QFileInfo::exists(p.settings) &&
        QDir().mkpath(QFileInfo(p.settings).absolutePath()) && moveFile(oldSettings, p.settings))
        moved << QString("as configurações, para %1").arg(p.settings);

    const QDir oldSaves(oldDir + "/sav");
    int saves = 0;
    if (oldSaves.exists() && QDir(oldSaves.absolutePath()) != QDir(p.saves)) {
        const QStringList names =
            oldSaves.entryList({"*.s11", "*.S11"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            const QString to = p.saves + "/" + name;
            // A save skipped here is not counted, and the loop goes on with the others.
            if (QFileInfo::exists(to) || !QDir().mkpath(p.saves)) continue;
            if (moveFile(oldSaves.filePath(name), to)) ++saves;
        }
    }
    if (saves == 1) moved << QString("1 jogo salvo, para %1").arg(p.saves);
    // The count goes in first, so a percent sign in the path is never read as a marker.
    if (saves > 1) moved << QString("%1 jogos salvos, para %2").arg(saves).arg(p.saves);
    return moved;
}

}  // namespace vz
