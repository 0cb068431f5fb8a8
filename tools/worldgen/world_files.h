// Writing the default world beside the program: the club files, the
// national-team files and their pictures, through the game's own writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/team_files.h"
#include "tools/worldgen/world_plan.h"

namespace vz::worldgen {

// The generator's list of the files it wrote, relative to the program's
// folder; a later run removes the files of the old list that it no longer
// writes, and never touches anything else.
inline constexpr const char* arquivolista = "teams/.worldgen-files";

struct ResultadoGeracao {
    int clubes = 0, selecoes = 0, figuras = 0;
    std::vector<std::string> erros;
};

// The data-file records of one planned club or national team (format byte
// and validity are the writers' business).
ArquivoClube arquivodoclube(const TimePlano& t);
arqselecao_ arquivodaselecao(const SelecaoPlano& s);

// Writes the world of `semente` under `pastaprograma` (teams/,
// teams/selecoes/, teams/escudos/, teams/camisas/). With `figuras` false no
// picture is written. False when any file could not be written; the reasons
// are in `resultado.erros`.
bool geramundo(const std::string& pastaprograma, uint32_t semente, bool figuras,
               ResultadoGeracao& resultado);

}  // namespace vz::worldgen
