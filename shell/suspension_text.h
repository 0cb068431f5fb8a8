#pragma once
// The one rule for the status line of a suspended player, shared by the
// main screen's player panel, the player card of the club browser and the
// auction's lot: three yellow cards of a competition kind keep him out of
// its next match ("Suspenso por 1 jogo"), else a suspension of n matches
// ("Suspenso por n jogo(s)"). The player panel adds the cards' reason; the
// auction's lot tells a suspension of n matches before the yellow cards.
// Injuries and the rest of each line stay with its screen's text.
#include <string>

namespace vz {

struct jogador_;

// Where the line is shown.
enum class LinhaSuspensao {
    painel,  // the main screen's player panel: "Suspenso por 1 jogo: 3 cartões amarelos"
    ficha,   // the club browser's player card
    leilao,  // the auction's lot: the matches of a suspension come first
};

// The suspension text of the player for competition kind `tipo`, empty when
// he is not suspended.
std::string textosuspensao(const jogador_& j, int tipo, LinhaSuspensao onde);

}  // namespace vz
