#pragma once
// A new career of the default world for the core benchmarks: the world is
// generated into a temporary folder, every country is offered, divisions of
// 20, one human on the first club offered, seed 1. No window and no Qt: the
// screen benchmarks take theirs from league_day.h.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "newgame/world_builder.h"
#include "shell/world.h"
#include "tools/worldgen/world_files.h"
#include "tools/worldgen/world_plan.h"

namespace vz {

// `bench` names the temporary folder (with the process's id); nullptr when
// the world cannot be made.
inline std::unique_ptr<World> carreirapadrao(const char* bench) {
    const auto pasta = std::filesystem::temp_directory_path() /
                       (std::string("vz-") + bench + "-" + std::to_string(getpid()));
    worldgen::ResultadoGeracao g;
    if (!worldgen::geramundo(pasta.string(), worldgen::sementepadrao, false, g)) return nullptr;
    auto w = std::make_unique<World>();
    w->rng.randseed = 1;
    ConfiguracaoNovoJogo c;
    criaconfiguracao(*w, c, (pasta / "teams").string());
    for (PaisOferecido& p : c.lista) p.marcado = true;
    w->geral.numhumanos = 1;
    if (iniciaconfiguracao(*w, c) == InicioConfiguracao::nenhumaliga) return nullptr;
    EscolhaClubes e;
    iniciaescolha(*w, e);
    int time = -1;
    if (e.tela == TelaEscolha::divisoes20 && !e.listas[1].empty()) time = e.listas[1][0];
    if (e.tela != TelaEscolha::divisoes20 && !e.radios[1].empty()) time = e.radios[1][0].time;
    escolhetime(*w, e, time, "Técnico 1");
    const ResultadoMundo r = criamundo(*w, c, e, (pasta / "varzelan.ini").string());
    std::filesystem::remove_all(pasta);
    if (!r.ok) return nullptr;
    return w;
}

}  // namespace vz
