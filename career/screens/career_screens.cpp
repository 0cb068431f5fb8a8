/*
 * Connects the career's questions and the scorers' double click to the screens that answer them,
 * through one setup function handed to the registration macro.
 */
#include "career/screens/career_screens.h"

#include "career/screens/career_questions.h"
#include "platform/form_registry.h"
#include "season/screens/scorers_screen.h"
#include "shell/club_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

int timeouatual(int time) { return mundo().timeValido(time) ? time : mundo().geral.timeatual; }

namespace {

void instalacarreira() {
    instalaperguntascarreira();
    // The top scorers' double click opens the player's history.
    TForm20::abrejogador = [](QWidget* dono, int jogador) {
        // The form is opened by name alone, so the player is stored first.
        consultas::jogadorconsulta = jogador;
        abreregistrada(dono, "TForm16");
    };
}

}  // namespace

VZ_SCREENS_SETUP("career", instalacarreira);

}  // namespace vz
