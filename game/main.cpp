// The program: the places of its files, the title, the main menu as the main
// form, the event loop.
#include <QCoreApplication>
#include <QTimer>

#include "platform/app.h"
#include "platform/places.h"
#include "platform/services.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screens.h"
#include "shell/screens/user_places.h"

int main(int argc, char** argv) {
    vz::preparamemoria(size_t{64} << 20);  // a new career's tables and a season's growth
    vz::Application app(argc, argv, "Varzelan 2011");
    // The menu entry the desktop shows the window under, and the windows'
    // icon (Wayland's app id; on X11 the entry's StartupWMClass names the
    // window's class, the title, and the window carries the icon itself).
    app.setDesktopEntry("org.varzelan.Varzelan");
    // Each user's own folders, unless a checkout asks to keep everything in
    // the program's folder.
    const vz::Environment env = vz::processEnvironment();
    const QString pasta = QCoreApplication::applicationDirPath();
    const QStringList movidos = vz::usalugares(vz::portableAsked(QCoreApplication::arguments(), env)
                                                   ? vz::portablePlaces(pasta)
                                                   : vz::userPlaces(pasta, env));
    vz::setReseedPolicy(&vz::reseedRelogio());  // in play the game re-seeds from the clock
    vz::instalatelas();  // every screens folder's hooks; the forms registered themselves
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
