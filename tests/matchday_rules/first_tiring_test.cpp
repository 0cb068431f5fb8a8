// A match's first tiring (tick 15) trusts the slots its kick-off kept, as
// every later tiring trusts the one before: every change of a lineup between
// the first tick and tick 15, made as the engine and the screens open during
// a match make it, must still be seen.
#include <gtest/gtest.h>

#include <vector>

#include "club/transfers.h"
#include "matchday/lineup_marks.h"
#include "matchday/matchday.h"
#include "matchday/rules/live_match_rules.h"
#include "matchday/test_world.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

using namespace vz;

namespace {

// Every player's energy and every lineup's zone values after a tick.
std::vector<int32_t> estado(const World& w) {
    std::vector<int32_t> s;
    for (const jogador_& j : w.jogadores) s.push_back(j.energia);
    for (const escalacao_& e : w.escalacoes) {
        s.insert(s.end(), std::begin(e.zonasataque), std::end(e.zonasataque));
        s.insert(s.end(), std::begin(e.zonasdefesa), std::end(e.zonasdefesa));
        s.insert(s.end(), {e.defesa, e.forca, e.forcadefesa, e.irregular});
    }
    return s;
}

// The home side (a human club) of match slot `jogo`.
escalacao_& casa(World& w, int jogo) { return w.escalacoes[w.jogosrodada[jogo].escalacao1]; }

// What the engine does for an injured player of a computer club.
void contusaoautomatica(World& w, int jogo, int vaga) {
    const int linha = w.jogosrodada[jogo].escalacao1;
    escalacao_& e = w.escalacoes[linha];
    const int p = e.titulares[vaga];
    expulsa(w, linha, p);
    const int entra = substitutocontusao(w, linha, p);
    if (entra <= 0) return;
    w.jogosrodada[jogo].substituicoes[0] -= 1;
    e.titulares[vaga] = entra;
    w.jogadores[entra].emcampo = 1;
    w.jogadores[entra].jogou = 1;
    forcasetores(w, linha);
}

struct Caso {
    const char* nome;
    void (*muda)(World&, int jogo);
};

const Caso kCasos[] = {
    {"nothing", [](World&, int) {}},
    {"sent off",
     [](World& w, int j) { expulsa(w, w.jogosrodada[j].escalacao1, casa(w, j).titulares[3]); }},
    {"goalkeeper sent off, the computer brings on another",
     [](World& w, int j) {
         expulsa(w, w.jogosrodada[j].escalacao1, casa(w, j).titulares[10]);
         substituicoesia(w, w.jogosrodada[j].escalacao1, j, 1);
     }},
    {"injured and replaced", [](World& w, int j) { contusaoautomatica(w, j, 6); }},
    {"manager swaps two starters", [](World& w, int j) { trocaaovivo(w, j, 1, 2, 8); }},
    {"manager brings on a substitute", [](World& w, int j) { trocaaovivo(w, j, 1, 4, 13); }},
    {"manager moves a starter",
     [](World& w, int j) {
         const ponto_ alvo = pontoscampo[j % 2 ? 20 : 4];
         moveaovivo(w, j, 1, 5, alvo.x, alvo.y);
     }},
    {"a starter leaves the club",
     [](World& w, int j) { saidaescalacao(w, w.jogosrodada[j].time1, casa(w, j).titulares[1]); }},
};

// A batch of twenty matches whose home sides are human, each home lineup
// changed right after tick `quando` by `caso`; every tick's state. With
// `relidas`, the kept slots are dropped after every tick before the first
// tiring, which then reads every lineup whole.
std::vector<std::vector<int32_t>> joga(uint32_t semente, const Caso& caso, int quando,
                                       bool relidas) {
    std::vector<int> forcas;
    for (int t = 0; t < 40; ++t) forcas.push_back(30 + static_cast<int>((t * 29 + semente) % 60));
    World w;
    criamundoteste(w, forcas, semente);
    preparabatchteste(w);
    for (int j = 1; j <= w.rodadaatual->numjogos; ++j) w.times[w.jogosrodada[j].time1].humano = 1;
    w.rodadaatual->semtela = true;
    iniciabatch(w);
    std::vector<std::vector<int32_t>> estados;
    for (int tick = 1; tick <= 190; ++tick) {
        jogatick(w, tick);
        if (tick == quando)
            for (int j = 1; j <= w.rodadaatual->numjogos; ++j) caso.muda(w, j);
        if (relidas && tick < 15) esquecesetores();
        estados.push_back(estado(w));
    }
    return estados;
}

TEST(PrimeiroCansaco, ChangesBetweenKickOffAndTheFirstTiringAreSeen) {
    for (const uint32_t semente : {7u, 20261215u}) {
        for (const int quando : {1, 8, 14}) {
            const auto nada = joga(semente, kCasos[0], quando, false);
            for (const Caso& caso : kCasos) {
                const auto mantidas = joga(semente, caso, quando, false);
                const auto relidas = joga(semente, caso, quando, true);
                ASSERT_EQ(mantidas.size(), relidas.size());
                size_t igual = 0;  // ticks alike from the first
                while (igual < mantidas.size() && mantidas[igual] == relidas[igual]) ++igual;
                EXPECT_EQ(igual, mantidas.size())
                    << caso.nome << " after tick " << quando << ", seed " << semente << ": tick "
                    << igual + 1 << " differs";
                // The change did change the play.
                if (&caso != &kCasos[0]) {
                    EXPECT_NE(mantidas, nada) << caso.nome;
                }
            }
        }
    }
}

}  // namespace
