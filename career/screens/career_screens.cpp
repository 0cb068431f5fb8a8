#include "career/screens/career_screens.h"

#include "career/screens/career_questions.h"
#include "career/screens/champions_screen.h"
#include "career/screens/club_rankings_screen.h"
#include "career/screens/club_record_screen.h"
#include "career/screens/head_to_head_screen.h"
#include "career/screens/human_managers_dialog.h"
#include "career/screens/mailbox_screen.h"
#include "career/screens/manager_ranking_screen.h"
#include "career/screens/player_history_screen.h"
#include "career/screens/season_matches_screen.h"
#include "career/screens/trophy_gallery_screen.h"
#include "platform/form_registry.h"
#include "season/screens/scorers_screen.h"
#include "shell/screens/consultas.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// The club an opener asked for, else the human club on turn.
int timeouatual(int time) { return mundo().timeValido(time) ? time : mundo().geral.timeatual; }

}  // namespace

void instalatelascarreira() {
    registerForm("TForm62", [](QWidget* o) { return new TForm62(o); });
    instalaperguntascarreira();
    registerForm("TForm18",
                 [](QWidget* o) { return new TForm18(o, timeouatual(consultas::timejogos)); });
    registerForm("TForm15", [](QWidget* o) {
        return new TForm15(o, consultas::confrontotimes[0], consultas::confrontotimes[1]);
    });
    registerForm("TForm50", [](QWidget* o) { return new TForm50(o); });
    registerForm("TForm47", [](QWidget* o) { return new TForm47(o, consultas::jogadorconsulta); });
    registerForm("TForm19", [](QWidget* o) { return new TForm19(o, consultas::jogadorconsulta); });
    registerForm("TForm29", [](QWidget* o) { return new TForm29(o); });
    registerForm("TForm55", [](QWidget* o) { return new TForm55(o, consultas::timehistorico); });
    registerForm("TForm74", [](QWidget* o) { return new TForm74(o, consultas::timehistorico); });
    registerForm("TForm16", [](QWidget* o) { return new TForm16(o, consultas::jogadorconsulta); });
    // The top scorers' double click opens the player's history.
    TForm20::abrejogador = [](QWidget* dono, int jogador) {
        consultas::jogadorconsulta = jogador;
        abreregistrada(dono, "TForm16");
    };
    registerForm("TForm71", [](QWidget* o) { return new TForm71(o); });
}

}  // namespace vz
