// The program: the places of its files, the title, the main menu as the main
// form, the event loop.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "career/screens/career_screens.h"
#include "club/screens/club_screens.h"
#include "controls/pictures/gif_animation.h"
#include "editor/screens/editor_screens.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/places.h"
#include "platform/services.h"
#include "season/screens/season_screens.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screens.h"
#include "shell/screens/user_places.h"

int main(int argc, char** argv) {
    vz::preparamemoria(size_t{64} << 20);  // a new career's tables and a season's growth
    vz::Application app(argc, argv, "Varzelan 2011");
    // The menu entry the desktop shows the window under (Wayland's app id; on
    // X11 the entry's StartupWMClass names the window's class, the title).
    QGuiApplication::setDesktopFileName("org.varzelan.Varzelan");
    // Each user's own folders, unless a checkout asks to keep everything in
    // the program's folder.
    const vz::Environment env = vz::processEnvironment();
    const QString pasta = QCoreApplication::applicationDirPath();
    const QStringList movidos = vz::usalugares(vz::portableAsked(QCoreApplication::arguments(), env)
                                                   ? vz::portablePlaces(pasta)
                                                   : vz::userPlaces(pasta, env));
    vz::images_qt::registerAnimatedGif();       // GIF pictures keep their frames and timing
    vz::setReseedPolicy(&vz::reseedRelogio());  // in play the game re-seeds from the clock
    vz::instalatelas();
    vz::instalaeditor();            // "Editor de Times" opens the team editor
    vz::instalatelascompeticoes();  // the standings, fixtures, scorers, brackets, tournament
    vz::instalatelaspartida();      // the match day's and the season end's screens
    vz::instalatelasclube();        // the contract dialogs
    vz::instalatelascarreira();     // the mailbox, the managers, the histories
    auto* menu = new vz::TForm1();
    app.setMainForm(menu);
    menu->showForm();
    if (!movidos.isEmpty())
        QTimer::singleShot(0, menu, [movidos] {
            vz::messageBox(vz::avisomudanca(movidos), QString(),
                           vz::MB_OK | vz::MB_ICONINFORMATION);
        });
    return app.run();
}
