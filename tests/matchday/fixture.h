#pragma once
// Small hand-made worlds for the match tests, and a generator script: a seed
// whose next draws are the values a test asks for.
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "matchday/matchday.h"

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
        w.rodadaatual.numjogos = 1;
        preparajogo(w, 1, 1, -1, fora, casa);
    }
};

// The inverse of the generator's multiplier modulo 2^32.
inline uint32_t inversomultiplicador() {
    uint32_t x = 134775813u;  // odd: Newton's iteration converges
    for (int i = 0; i < 5; ++i) x *= 2u - 134775813u * x;
    return x;
}

// A seed whose next draws Random(n_i) give v_i, in order.
inline uint32_t sementepara(const std::vector<std::pair<int, int>>& sorteios) {
    if (sorteios.empty()) return 0;
    const auto [n0, v0] = sorteios[0];
    const uint64_t de = (static_cast<uint64_t>(v0) << 32) / n0 + 1;
    const uint64_t ate = (static_cast<uint64_t>(v0 + 1) << 32) / n0 + 1;
    const uint32_t inv = inversomultiplicador();
    for (uint64_t s = de - 1; s < ate && s <= 0xFFFFFFFFull; ++s) {
        Gerador g;
        g.randseed = static_cast<uint32_t>((static_cast<uint32_t>(s) - 1u) * inv);
        bool ok = true;
        for (const auto& [n, v] : sorteios) {
            if (g.Random(n) != v) {
                ok = false;
                break;
            }
        }
        if (ok) return static_cast<uint32_t>((static_cast<uint32_t>(s) - 1u) * inv);
    }
    throw std::runtime_error("no seed gives these draws");
}

}  // namespace vzteste
