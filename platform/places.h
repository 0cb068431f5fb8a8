// Where the game's files are: what it reads, shipped with the program and
// read-only once installed, and what each user writes (the settings file,
// the saved careers, the clubs the editor writes, the lineup's debug list).
//
// Installed, the program reads its data from <prefix>/share/varzelan and keeps
// each user's files in the user's own folders, by the desktop's conventions
// (the XDG base directories). A checkout runs it portable: everything in the
// program's folder. Portable is asked for, never guessed: the switch
// "--portable" or the environment variable VARZELAN_PORTABLE=1.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vz {

struct Places {
    QString program;      // the executable's folder
    QString data;         // what the game reads: teams/, img/, sons/
    QString settings;     // the settings file, varzelan.ini
    QString saves;        // the saved careers (sav/)
    QString userData;     // the user's data folder, read before `data`; empty when portable
    QString userTeams;    // the user's club files (and selecoes/); empty when portable
    QString surplusList;  // the lineup's debug list, transfers_sobra.txt
    bool portable = true;
};

// An environment variable; nothing when it is unset.
using Environment = std::function<std::optional<QString>(const char* name)>;
// The process's own environment.
Environment processEnvironment();

// The base folders of the conventions: the variable (XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME) when it holds an absolute path, else the
// default below HOME (.config, .local/share, .cache). An empty or relative
// value is ignored, as the conventions say.
QString configHome(const Environment& env);
QString dataHome(const Environment& env);
QString cacheHome(const Environment& env);

// The data folder of a program in `programDir`: the installed one
// (<prefix>/share/varzelan beside <prefix>/games) when it holds teams/, else
// the program's folder itself, as a build leaves it.
QString dataDirFor(const QString& programDir);

// Each user's places: varzelan/ in the configuration, data and cache folders.
Places userPlaces(const QString& programDir, const Environment& env);
// Everything in the program's folder.
Places portablePlaces(const QString& programDir);

// True when the arguments hold "--portable" or VARZELAN_PORTABLE is "1".
bool portableAsked(const QStringList& args, const Environment& env);

// The places the program chose for this run; until it chooses (tests, the
// tour), everything is portable in the program's folder.
const Places& places();
void usePlaces(const Places& p);
// Back to the portable places of the program's folder (tests).
void resetPlaces();

// Makes the folders the user's files go into. False when one cannot be made.
bool makeUserFolders(const Places& p);

// Moves the settings file and the saved careers (sav/*.s11) found in
// `oldDir`, where the program kept them before it used each user's folders,
// into the places `p`. A file already present at its new place is left
// where it was; a file that cannot be removed from the old place is copied.
// Returns one line per kind of file moved; empty when nothing moved.
QStringList moveOldFiles(const QString& oldDir, const Places& p);

}  // namespace vz
