// The generated world of the engine harness, benchmarks and tests.
#include "matchday/test_world.h"

#include <algorithm>
#include <string>

#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Row i describes squad slot i of a club. As the rows are dealt in order after the filler at index
// 0, slot i of club t becomes player 1 + 22 * t + i.
struct molde_ {
    int posicao, lado, caract1, caract2;
};

// 2 goalkeepers, 4 full-backs, 6 centre-backs, 6 midfielders, 4 forwards.
const molde_ elenco[22] = {
    {0, 0, 1, 12}, {0, 1, 0, 12},                                // goalkeepers
    {1, 0, 7, 10}, {1, 1, 7, 10}, {1, 0, 6, 13}, {1, 1, 13, 6},  // full-backs
    {2, 0, 7, 10}, {2, 1, 10, 7}, {2, 0, 7, 12}, {2, 1, 10, 12},
    {2, 0, 7, 3},  {2, 1, 10, 3},  // centre-backs
    {3, 0, 7, 10}, {3, 1, 10, 7}, {3, 0, 4, 11}, {3, 1, 11, 4},
    {3, 0, 8, 4},  {3, 1, 4, 9},                                // midfielders
    {4, 0, 9, 8},  {4, 1, 9, 11}, {4, 0, 13, 9}, {4, 1, 6, 9},  // forwards
};

}  // namespace

void criamundoteste(World& w, const std::vector<int>& forcas, uint32_t semente) {
    const int n = static_cast<int>(forcas.size());
    w.rng.randseed = semente;
    w.geral.numtimes = n;
    w.geral.numextras = 0;
    w.geral.tipo = 1;
    w.geral.dia = 1;
    w.times.assign(n, time_{});
    // Index 0 is a filler, so real players start at 1; the loop in preparabatchteste starts at 1
    // to match.
    w.jogadores.assign(1, jogador_{});
    for (int t = 0; t < n; ++t) {
        time_& c = w.times[t];
        c.nome.setUtf8("Clube " + std::to_string(t + 1));
        c.divisao = 1;
        c.tecnico = -1;
        c.escalacao = -1;
        c.reputacao = 0;
        for (int i = 0; i < 22; ++i) {
            jogador_ j{};
            j.nome.setUtf8("Jogador " + std::to_string(t + 1) + "-" + std::to_string(i + 1));
            j.time = t;
            j.posicao = elenco[i].posicao;
            j.lado = elenco[i].lado;
            j.caract1 = elenco[i].caract1;
            j.caract2 = elenco[i].caract2;
            // The offset runs from -2 to +2: for a club of 50, the first five slots get 48, 49,
            // 50, 51 and 52.
            j.forca = std::clamp(forcas[t] + (i % 5) - 2, 1, 100);
            // Ages stay within 19 to 34: slot 3 of club 0 gives 21 % 16 = 5, so 24.
            j.idade = 19 + (i * 7 + t) % 16;
            j.energia = 100;
            j.moral = 3;
            w.jogadores.push_back(j);
            const int p = static_cast<int>(w.jogadores.size()) - 1;
            // funcaojogador finds the player by index, so he must already be in the vector.
            w.jogadores[p].funcao = funcaojogador(w, p);
        }
        // Both picks wait until the club's 22 players are in place.
        escolhecapitao(w, t);
        escolhecobrador(w, t);
    }
}

void preparabatchteste(World& w) {
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        jogador_& j = w.jogadores[p];
        j.energia = 100;
        j.emcampo = 0;
        j.jogou = 0;
        for (int k = 0; k < kNumTiposCampeonato; ++k) {
            j.amarelos[k] = 0;
            j.suspensoes[k] = 0;
        }
    }
    limparodada(w);
    w.escalacoes.clear();
    escalacoesia(w);
    // With an odd count the last club sits out: 7 clubs make 3 matches.
    const int n = static_cast<int>(w.times.size()) / 2;
    w.rodadaatual->numjogos = std::min(n, 40);
    // Match 1 gets clubs 1 and 0, match 2 clubs 3 and 2, so no club appears twice.
    for (int j = 1; j <= w.rodadaatual->numjogos; ++j)
        preparajogo(w, j, w.geral.tipo, -1, 2 * j - 1, 2 * j - 2);
}

// The set-up is repeated on each call, so tiredness, cards and suspensions from one batch don't
// reach the next.
void jogarodadateste(World& w) {
    preparabatchteste(w);
    simularodada(w);
}

}  // namespace vz
