// Puts the screens in place before the program's first screen: the game's
// scaling, the main menu's buttons, the desktop's answers to the career's
// questions, and every screens folder's hooks (VZ_SCREENS_SETUP). The forms
// themselves are registered where they are defined (platform/form_registry.h).
#pragma once
#include <QSize>

#include "platform/app.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

// The game's scaling of full-screen forms by the screen size (screen_classes.h).
Scale escalajogo(int largura, int altura);
// The screen the program is shown as on a device screen (telalogica), the
// rule the program's scale takes (platform/program_scale.h); installed when
// the program starts.
QSize telajogo(int largura, int altura);
void instalatelas();

// A new game with the set-up's default choices and every offered country
// ticked, through "Iniciar Jogo >>" (format 2 or 4): the state the club
// choice screens start from. For the form walk and the tour.
NovoJogoPtr novojogopadrao(int formato);

// A computer club for the dialogs opened by name (the forms walk, the tour):
// the first club in play that no human runs (-1 without one).
int clubecomputador();

// The form index as docs/forms.md shows it: its introduction and one row per
// form (platform/form_registry.h), by form number.
std::string indiceformas();

}  // namespace vz
