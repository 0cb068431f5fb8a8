// The program: the title, the main menu as the main form, the event loop.
#include "club/screens/club_screens.h"
#include "controls/pictures/gif_animation.h"
#include "editor/screens/editor_screens.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "season/screens/season_screens.h"
#include "shell/random.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screens.h"

int main(int argc, char** argv) {
    vz::Application app(argc, argv, "Varzelan 2011");
    vz::images_qt::registerAnimatedGif();       // GIF pictures keep their frames and timing
    vz::setReseedPolicy(&vz::reseedRelogio());  // in play the game re-seeds from the clock
    vz::instalatelas();
    vz::instalaeditor();            // "Editor de Times" opens the team editor
    vz::instalatelascompeticoes();  // the standings, fixtures, scorers, brackets, tournament
    vz::instalatelaspartida();      // the match day's and the season end's screens
    vz::instalatelasclube();        // the contract dialogs
    auto* menu = new vz::TForm1();
    app.setMainForm(menu);
    menu->showForm();
    return app.run();
}
