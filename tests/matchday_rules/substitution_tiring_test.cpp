// A computer club's substitution within a match keeps its lineup's slots
// current itself, and the next tiring trusts them as it trusts the tiring
// before: the match must go on exactly as when every lineup is read whole.
#include <gtest/gtest.h>

#include <vector>

#include "matchday/lineup_marks.h"
#include "matchday/matchday.h"
#include "matchday/test_world.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

using namespace vz;

namespace {

// Every player's energy and every lineup's slots and zone values.
std::vector<int32_t> estado(const World& w) {
    std::vector<int32_t> s;
    for (const jogador_& j : w.jogadores) s.insert(s.end(), {j.energia, j.emcampo});
    for (const escalacao_& e : w.escalacoes) {
        s.insert(s.end(), std::begin(e.titulares), std::end(e.titulares));
        s.insert(s.end(), std::begin(e.posicoes), std::end(e.posicoes));
        s.insert(s.end(), std::begin(e.zonasataque), std::end(e.zonasataque));
        s.insert(s.end(), std::begin(e.zonasdefesa), std::end(e.zonasdefesa));
        s.insert(s.end(), {e.defesa, e.forca, e.forcadefesa, e.irregular});
    }
    return s;
}

struct Partida {
    std::vector<std::vector<int32_t>> estados;  // after each tick
    std::vector<int> trocas;                    // the ticks of the substitutions
};

// A batch of twenty computer matches, every tick's state. With `relidas`,
// the kept slots are dropped after every tick: every substitution and every
// tiring then reads its lineups whole.
Partida joga(uint32_t semente, bool relidas) {
    std::vector<int> forcas;
    for (int t = 0; t < 40; ++t) forcas.push_back(30 + static_cast<int>((t * 29 + semente) % 60));
    World w;
    criamundoteste(w, forcas, semente);
    preparabatchteste(w);
    w.rodadaatual->semtela = true;
    iniciabatch(w);
    Partida p;
    for (int tick = 1; tick <= 190; ++tick) {
        jogatick(w, tick);
        if (relidas) esquecesetores();
        p.estados.push_back(estado(w));
    }
    for (const lance_& l : w.lancesrodada)
        if (l.tipo == 19) p.trocas.push_back(l.tick);
    esquecesetores();
    return p;
}

TEST(TrocaComputador, TheTiringAfterASubstitutionSeesWhatAWholeReadingSees) {
    for (const uint32_t semente : {7u, 20261215u, 99u}) {
        const Partida mantidas = joga(semente, false);
        const Partida relidas = joga(semente, true);
        ASSERT_EQ(mantidas.estados.size(), relidas.estados.size());
        size_t igual = 0;  // ticks alike from the first
        while (igual < mantidas.estados.size() && mantidas.estados[igual] == relidas.estados[igual])
            ++igual;
        EXPECT_EQ(igual, mantidas.estados.size())
            << "seed " << semente << ": tick " << igual + 1 << " differs";
        EXPECT_EQ(mantidas.trocas, relidas.trocas) << "seed " << semente;
        // Substitutions between tirings and on a tiring's tick were made.
        int nocansaco = 0;
        for (const int t : mantidas.trocas) nocansaco += t % 15 == 0 ? 1 : 0;
        EXPECT_GT(nocansaco, 0) << "seed " << semente;
        EXPECT_GT(static_cast<int>(mantidas.trocas.size()), nocansaco) << "seed " << semente;
    }
}

}  // namespace
