#pragma once
// The one rule for the status line of a suspended player, shared by the
// main screen's player panel, the player card of the club browser and the
// auction's lot: three yellow cards of a competition kind keep him out of
// its next match ("Suspenso por 1 jogo"), else a suspension of n matches
// ("Suspenso por n jogo(s)"). Injuries and the rest of each line stay with
// its screen's text.
#include <string>

namespace vz {

struct jogador_;

// The suspension text of the player for competition kind `tipo`, empty when
// he is not suspended. `motivo` adds the reason to the yellow cards' case
// (": 3 cartões amarelos"), as the player panel shows it.
std::string textosuspensao(const jogador_& j, int tipo, bool motivo = false);

}  // namespace vz
