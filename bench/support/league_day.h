#pragma once
// The career the screen benchmarks open their screens over: the default
// world in divisions of 20, one human on the first club of a country with
// four divisions, played day after day, headless, to the main screen of a
// league day (the turn of its first manager not yet taken).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "loop/career_driver.h"
#include "newgame/club_choice.h"
#include "newgame/world_builder.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/screens/new_game_flow.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace vz {

// `decisoes` answers the career's questions and must outlive the days played
// after it.
inline NovoJogoPtr carreiradiadeliga(const char* bench, DecisoesCarreira& decisoes) {
    NovoJogoPtr n = novojogopadrao(2);
    n->w->rng.randseed = 1;
    iniciaescolha(*n->w, n->e);
    int clube = -1;
    for (int32_t t : n->e.listas[1]) {
        const time_& c = n->w->times[static_cast<size_t>(t)];
        for (const pais_& p : n->w->paises)
            if (p.pais == c.pais && p.numdivisoes == 4 && clube < 0) clube = t;
    }
    if (clube < 0) clube = n->e.listas[1].at(0);
    if (escolhetime(*n->w, n->e, clube, "Técnico 1") != ResultadoEscolha::construir ||
        !criamundo(*n->w, n->c, n->e, arquivoini()).ok) {
        std::fprintf(stderr, "%s: no career\n", bench);
        std::exit(1);
    }
    World& w = *n->w;
    instalaservicos(w);
    ProximaTela proxima = telainicialcarga(w);
    OpcoesCarreira um;
    um.dias = 1;
    for (int d = 0; d < 200; ++d) {
        if (proxima.tela == Tela::principal && w.geral.tipo == 1) break;
        jogacarreira(w, decisoes, proxima, um);
    }
    return n;
}

}  // namespace vz
