#pragma once
// Small worlds for the career tests.
#include <memory>
#include <string>

#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vzc {

// A world in season `temporada`, today = calendar day 10 (1 March 2011).
inline std::unique_ptr<vz::World> mundo(int temporada = 1, int formato = 2) {
    auto w = std::make_unique<vz::World>();
    w->geral.temporada = temporada;
    w->geral.formato = formato;
    w->geral.dia = 10;
    w->calendario[10].data = vz::codificadata(2011, 3, 1);
    w->jogadores.resize(1);
    w->geral.tecnicoatual = -1;  // no manager yet
    for (int k = 1; k <= 6; ++k) {
        w->geral.humanos[k] = -1;
        w->geral.tecnicoshumanos[k] = -1;
    }
    return w;
}

// Appends a club of country `pais` and returns its row.
inline int novotime(vz::World& w, const std::string& nome, int pais = 29, int nivel = 10) {
    vz::time_ t{};
    t.nome.setUtf8(nome);
    t.pais = pais;
    t.nivel = nivel;
    t.tecnico = -1;
    w.times.push_back(t);
    w.financas.push_back(vz::financa_{});
    w.geral.numtimes = static_cast<int>(w.times.size());
    return static_cast<int>(w.times.size()) - 1;
}

// Appends a player of a club and returns his row.
inline int novojogador(vz::World& w, const std::string& nome, int time, int idade = 25) {
    vz::jogador_ j{};
    j.nome.setUtf8(nome);
    j.time = time;
    j.idade = idade;
    j.forca = 50;
    j.energia = 100;
    j.caract1 = j.caract2 = 0;
    w.jogadores.push_back(j);
    return static_cast<int>(w.jogadores.size()) - 1;
}

// Appends a manager and returns his row.
inline int novotecnico(vz::World& w, const std::string& nome, int pais = 29) {
    vz::tecnico_ t{};
    t.nome.setUtf8(nome);
    t.time = -1;
    t.timeanterior = -1;
    t.pais = pais;
    w.tecnicos.push_back(t);
    return static_cast<int>(w.tecnicos.size()) - 1;
}

// A country row with the given divisions; divisions and tables start empty (-1).
inline int novopais(vz::World& w, int id, int divisoes) {
    vz::pais_ p{};
    for (auto& d : p.divisoes)
        for (auto& s : d) s = -1;
    for (auto& d : p.classificacaofinal)
        for (auto& s : d) s = -1;
    p.pais = id;
    p.numdivisoes = divisoes;
    w.paises.push_back(p);
    return static_cast<int>(w.paises.size()) - 1;
}

// Adds a competition entry and returns its index (entry 0, the friendly,
// is added first when the list is empty).
inline int novocampeonato(vz::World& w, int tipo, int pais, int divisao) {
    if (w.campeonatos.empty()) w.campeonatos.push_back({0, -1, -1});
    w.campeonatos.push_back({tipo, pais, divisao});
    return static_cast<int>(w.campeonatos.size()) - 1;
}

// A country `id` with `divisoes` full divisions of `tamanho` computer clubs,
// each with its own computer manager; the tables list the clubs in row
// order. Returns the country row; club rows follow those already there.
inline int liga(vz::World& w, int id, int divisoes, int tamanho) {
    const int linha = novopais(w, id, divisoes);
    for (int d = 0; d < divisoes; ++d)
        for (int k = 0; k < tamanho; ++k) {
            const int t = novotime(w,
                                   "C" + std::to_string(id) + "-" + std::to_string(d + 1) + "-" +
                                       std::to_string(k + 1),
                                   id);
            w.times[t].divisao = d + 1;
            w.times[t].classificacao[1] = k + 1;
            const int m = novotecnico(w, "T" + std::to_string(t), id);
            w.times[t].tecnico = m;
            w.tecnicos[m].time = t;
            w.tecnicos[m].empregado = 1;
            w.tecnicos[m].divisaooferta = d + 1;
            w.paises[linha].divisoes[d][k] = t;
            w.paises[linha].classificacaofinal[d][k] = t;
        }
    return linha;
}

// A human manager (his row and a slot of tecnicoshumanos), without a club.
inline int humano(vz::World& w, const std::string& nome, int pais = 29) {
    const int m = novotecnico(w, nome, pais);
    w.tecnicos[m].humano = 1;
    for (int k = 1; k <= 6; ++k)
        if (w.geral.tecnicoshumanos[k] == -1) {
            w.geral.tecnicoshumanos[k] = m;
            break;
        }
    return m;
}

}  // namespace vzc
