#pragma once
// A new game over a data folder, as the screens drive it, for the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "newgame/world_builder.h"
#include "shell/world.h"

namespace vzt {

// Every offered country ticked, then `ajusta` changes the set-up's choices
// before the start; `escolhe` makes the humans choose (none without it). The
// settings file is one that does not exist: every option at its default.
struct NovoJogo {
    std::unique_ptr<vz::World> w = std::make_unique<vz::World>();
    vz::ConfiguracaoNovoJogo c;
    vz::EscolhaClubes e;
    vz::ResultadoMundo r;
    std::vector<int> progresso;

    NovoJogo(const std::string& pasta, const std::function<void(vz::ConfiguracaoNovoJogo&)>& ajusta,
             const std::function<void(vz::World&, vz::EscolhaClubes&)>& escolhe = {},
             uint32_t semente = 7) {
        w->rng.randseed = semente;
        vz::criaconfiguracao(*w, c, pasta);
        vz::selecionatodas(c);
        ajusta(c);
        if (c.modoreal) {
            EXPECT_NE(vz::iniciaconfiguracao(*w, c), vz::InicioConfiguracao::nenhumaliga);
        } else {
            vz::iniciaconfiguracao(*w, c);
            for (auto& p : c.listapersonalizada) p.marcado = true;
            EXPECT_TRUE(vz::continuapersonalizado(*w, c));
        }
        vz::iniciaescolha(*w, e);
        if (escolhe) {
            escolhe(*w, e);
        } else {
            w->geral.numhumanos = 0;
        }
        r = vz::criamundo(*w, c, e, pasta + "/sem-opcoes.ini",
                          [this](int v) { progresso.push_back(v); });
    }
};

}  // namespace vzt
