#pragma once
// Small synthetic worlds for the season tests.
#include <memory>

#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/friendly_record.h"
#include "shell/world.h"

namespace vzt {

inline std::unique_ptr<vz::World> mundo(int temporada, int formato) {
    auto w = std::make_unique<vz::World>();
    w->geral.temporada = temporada;
    w->geral.formato = formato;
    return w;
}

inline void ligatudo(vz::World& w) {
    auto& g = w.geral;
    g.copanacional = g.estaduaison = g.continentalon = g.continental2on = 1;
    g.copadomundoon = g.copaamericaon = g.eurocopaon = 1;
}

// Appends a club row and returns it.
inline int novotime(vz::World& w, int pais, int nivel = 10, int estado = 0) {
    vz::time_ t{};
    t.pais = pais;
    t.nivel = nivel;
    t.estado = estado;
    w.times.push_back(t);
    return static_cast<int>(w.times.size()) - 1;
}

// A country row with `divisoes` full divisions of `tamanho` clubs, numbered
// on from the clubs already there, plus `extras` clubs of the country without
// a division. Returns the country row.
inline int novopais(vz::World& w, int id, int divisoes, int tamanho, int extras = 0) {
    vz::pais_ p{};
    for (auto& d : p.divisoes)
        for (auto& s : d) s = -1;
    for (auto& d : p.classificacaofinal)
        for (auto& s : d) s = -1;
    p.pais = id;
    p.numdivisoes = divisoes;
    for (int d = 0; d < divisoes; ++d)
        for (int k = 0; k < tamanho; ++k) {
            const int t = novotime(w, id);
            w.times[static_cast<size_t>(t)].divisao = d + 1;
            p.divisoes[d][k] = t;
            p.classificacaofinal[d][k] = t;
        }
    for (int k = 0; k < extras; ++k) novotime(w, id);
    w.paises.push_back(p);
    return static_cast<int>(w.paises.size()) - 1;
}

// A booked friendly.
inline vz::amistoso_ amistoso(int time1, int time2, bool feito, double data) {
    vz::amistoso_ a{};
    a.time1 = time1;
    a.time2 = time2;
    a.feito = feito;
    a.data = data;
    return a;
}

}  // namespace vzt
