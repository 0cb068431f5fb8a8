// Puts the shell's screens in place: the main menu's buttons lead to them and
// every form is registered by its class name (platform/form_registry.h).
#pragma once
#include "platform/app.h"
#include "shell/screens/new_game_flow.h"

namespace vz {

// The game's scaling of full-screen forms by the screen size (screen_classes.h).
Scale escalajogo(int largura, int altura);
void instalatelas();

// A new game with the set-up's default choices and every offered country
// ticked, through "Iniciar Jogo >>" (format 2 or 4): the state the club
// choice screens start from. For the form walk and the tour.
NovoJogoPtr novojogopadrao(int formato);

}  // namespace vz
