/*
 * Chooses one status line from a player's suspension and yellow-card counts for one competition
 * kind.
 */
#include "shell/suspension_text.h"
#include "shell/match_record.h"
#include "shell/player_record.h"

namespace vz {

std::string textosuspensao(const jogador_& j, int tipo, LinhaSuspensao onde) {
    if (tipo < 0 || tipo >= kNumTiposCampeonato) return {};
    const int jogos = j.suspensoes[tipo];
    const bool cartoes = j.amarelos[tipo] >= 3;
    // With 2 matches and 3 cards, the lot tells the 2 matches; the other places fall through to
    // the cards.
    if (jogos >= 1 && (onde == LinhaSuspensao::leilao || !cartoes))
        return "Suspenso por " + std::to_string(jogos) + " jogo(s)";
    if (cartoes)
        return onde == LinhaSuspensao::painel ? "Suspenso por 1 jogo: 3 cartões amarelos"
                                              : "Suspenso por 1 jogo";
    return {};
}

}  // namespace vz
