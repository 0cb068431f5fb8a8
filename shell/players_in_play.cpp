#include "shell/players_in_play.h"

#include <algorithm>

#include "shell/world.h"

namespace vz {

const std::vector<int32_t>& jogadoresemjogo(World& w) {
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    if (ix.refazer || n < ix.linhas) {
        // The players with a club or a national team, and those their
        // national team keeps waiting without one.
        std::vector<bool> esperando(n, false);
        for (const convocado_& c : w.convocados)
            if (c.jogador >= 1 && static_cast<size_t>(c.jogador) < n)
                esperando[static_cast<size_t>(c.jogador)] = true;
        ix.jogadores.clear();
        for (size_t p = 1; p < n; ++p)
            if (w.jogadores[p].time != -1 || esperando[p])
                ix.jogadores.push_back(static_cast<int32_t>(p));
        ix.linhas = n;
        ix.refazer = false;
    }
    // Rows appended since: the youngsters, each of a club.
    for (size_t p = std::max<size_t>(ix.linhas, 1); p < n; ++p)
        ix.jogadores.push_back(static_cast<int32_t>(p));
    ix.linhas = n;
    return ix.jogadores;
}

const std::vector<int32_t>& jogadoresemjogo(const World& w) {
    return jogadoresemjogo(const_cast<World&>(w));
}

void saiudojogo(World& w) { w.emjogo.refazer = true; }

}  // namespace vz
