// The state a new game carries from the set-up screen through the club choice
// to the builder's window: a fresh World (the career in play is replaced only
// when the build succeeds), the set-up's choices and the club choice's state.
// The screens of the road share it.
#pragma once
#include <memory>

#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "shell/world.h"

namespace vz {

struct NovoJogo {
    std::unique_ptr<World> w = std::make_unique<World>();
    ConfiguracaoNovoJogo c;
    EscolhaClubes e;
};
using NovoJogoPtr = std::shared_ptr<NovoJogo>;

// A new game over the data folder beside the program: the fresh World keeps
// the generator of the program's World (the main menu seeded it), and the
// set-up is created (the scan, the default boxes, one human).
NovoJogoPtr iniciaNovoJogo();

}  // namespace vz
