#pragma once
// Careers of the generated default world (beside the program) for the play
// tests: built as the lab's `new` builds them, played by the headless driver.
#include <memory>
#include <string>

#include "newgame/setup.h"
#include "shell/world.h"
#include "tests/support/newgame/novo_jogo.h"
#include "tests/support/paths.h"

namespace vzt {

inline const std::string kTeams = std::string(VZ_BIN_DIR) + "/teams";

// Every country, every competition, the state championships, `humanos`
// humans on the first clubs of the first division shown.
inline std::unique_ptr<vz::World> carreirapadrao(int formato, int humanos, uint32_t semente) {
    NovoJogo n(
        kTeams,
        [&](vz::ConfiguracaoNovoJogo& c) {
            c.indiceformato = formato == 4 ? 0 : 1;
            c.formulaper = formato == 4 ? 0 : 1;
            vz::marcacaixa(c, vz::Caixa::estadual, true);
        },
        [&](vz::World& w, vz::EscolhaClubes& e) {
            w.geral.numhumanos = humanos;
            for (int h = 1; h <= humanos; ++h) {
                const int time = e.tela == vz::TelaEscolha::divisoes20
                                     ? e.listas[1][static_cast<size_t>(h) - 1]
                                     : e.radios[1][static_cast<size_t>(h) - 1].time;
                vz::escolhetime(w, e, time, "Técnico " + std::to_string(h));
            }
        },
        semente);
    EXPECT_TRUE(n.r.ok) << n.r.mensagem;
    return std::move(n.w);
}

}  // namespace vzt
