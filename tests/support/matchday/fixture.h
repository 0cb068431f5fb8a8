#pragma once
// Small hand-made worlds for the match tests, and the scripted generator.
#include <cstdint>
#include <utility>
#include <vector>

#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/scripted_random.h"

namespace vzteste {

using namespace vz;

// One player; returns his row.
inline int novojogador(World& w, int time, int posicao, int forca, int energia = 100, int lado = 0,
                       int funcao = 0) {
    if (w.jogadores.empty()) w.jogadores.push_back(jogador_{});
    jogador_ j{};
    j.time = time;
    j.posicao = posicao;
    j.forca = forca;
    j.energia = energia;
    j.lado = lado;
    j.funcao = funcao;
    j.idade = 25;
    j.nome.setUtf8("J" + std::to_string(w.jogadores.size()));
    w.jogadores.push_back(j);
    return static_cast<int>(w.jogadores.size()) - 1;
}

inline int novotime(World& w, bool humano = false) {
    time_ t{};
    t.humano = humano ? 1 : 0;
    t.divisao = 1;
    t.escalacao = -1;
    t.tecnico = -1;
    w.times.push_back(t);
    w.geral.numtimes = static_cast<int>(w.times.size());
    return static_cast<int>(w.times.size()) - 1;
}

// A lineup row for the club: codes and players of slots 1..11 (0 = empty);
// every player placed is on the pitch.
inline int novaescalacao(World& w, int time, const std::vector<std::pair<int, int>>& vagas) {
    w.escalacoes.push_back(escalacao_{});
    const int linha = static_cast<int>(w.escalacoes.size()) - 1;
    w.times[time].escalacao = linha;
    for (size_t v = 0; v < vagas.size() && v < 11; ++v) {
        w.escalacoes[linha].posicoes[v] = vagas[v].first;
        w.escalacoes[linha].titulares[v] = vagas[v].second;
        if (vagas[v].second > 0) w.jogadores[vagas[v].second].emcampo = 1;
    }
    return linha;
}

// Two clubs with empty lineup rows 0 and 1 and the round's one match prepared
// between them, `casa` at home.
struct JogoPreparado {
    World w;
    int casa, fora;
    JogoPreparado() {
        casa = novotime(w);
        fora = novotime(w);
        w.escalacoes.resize(2);
        w.times[casa].escalacao = 0;
        w.times[fora].escalacao = 1;
        limparodada(w);
        w.rodadaatual->numjogos = 1;
        preparajogo(w, 1, 1, -1, fora, casa);
    }
};

using vzt::sementepara;

}  // namespace vzteste
