#include "shell/suspension_text.h"

#include "shell/people_records.h"

namespace vz {

std::string textosuspensao(const jogador_& j, int tipo, bool motivo) {
    if (tipo < 0 || tipo >= kNumTiposCampeonato) return {};
    if (j.amarelos[tipo] >= 3)
        return motivo ? "Suspenso por 1 jogo: 3 cartões amarelos" : "Suspenso por 1 jogo";
    if (j.suspensoes[tipo] >= 1)
        return "Suspenso por " + std::to_string(j.suspensoes[tipo]) + " jogo(s)";
    return {};
}

}  // namespace vz
