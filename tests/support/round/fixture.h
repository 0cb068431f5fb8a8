#pragma once
// Small worlds for the round tests: clubs with full squads, managers,
// accounts, stadiums and ticket prices, one country with its divisions, a
// calendar day, and helpers that book today's fixtures.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "matchday/matchday.h"
#include "matchday/test_world.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "season/fixtures.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/lineup_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/world.h"
#include "tests/support/scripted_random.h"

namespace vzrodada {

using namespace vz;

inline const double kDomingo = codificadata(2011, 1, 16);
inline const double kSabado = codificadata(2011, 1, 15);
inline constexpr int kDia = 20;

// n clubs (0 .. n-1) of country `pais`, in one league division of n clubs
// (or two of n/2 when `divisoes` is 2), each with its manager, accounts,
// a stadium and ticket prices. Today is calendar day kDia, a Sunday unless
// a date is given, of the kind `tipo`.
inline void criamundo(World& w, int n, int tipo, uint32_t semente = 11u, int pais = 29,
                      int divisoes = 1, double data = kDomingo) {
    std::vector<int> forcas;
    for (int i = 0; i < n; ++i) forcas.push_back(45 + (i * 7) % 30);
    criamundoteste(w, forcas, semente);
    w.financas.assign(n, financa_{});
    w.tecnicos.assign(n, tecnico_{});
    w.geral.formato = 2;
    w.geral.rodada = 3;
    w.geral.turno = 1;
    w.geral.temporada = 3;
    w.geral.tipo = tipo;
    w.geral.dia = kDia;
    w.geral.velocidade = w.geral.velocidade2 = 300;
    w.calendario[kDia].data = data;
    w.calendario[kDia].tipo = tipo;
    for (int d = 0; d <= 4; ++d)
        for (int k = 1; k <= 4; ++k) w.precoingresso[d][k] = 10 * k;
    pais_ p{};
    for (auto& d : p.divisoes)
        for (auto& s : d) s = -1;
    for (auto& d : p.classificacaofinal)
        for (auto& s : d) s = -1;
    p.pais = pais;
    p.numdivisoes = divisoes;
    for (int t = 0; t < n; ++t) {
        time_& c = w.times[t];
        c.pais = pais;
        c.estado = t % 3;
        c.tecnico = t;
        w.tecnicos[t].time = t;
        w.tecnicos[t].nome.setUtf8("Técnico " + std::to_string(t));
        c.torcida = 60;
        c.confianca = 60;
        c.nivel = 10 + t % 5;
        c.divisao = divisoes == 2 && t >= n / 2 ? 2 : 1;
        c.estadio.setUtf8("Estádio " + std::to_string(t));
        const int capacidades[4] = {5000, 20000, 3000, 200};
        for (int k = 1; k <= 4; ++k) {
            c.capacidade[k] = capacidades[k - 1];
            c.ingresso[k] = 10 * k;
        }
        const int d = c.divisao - 1;
        for (int s = 0; s < 20; ++s)
            if (p.divisoes[d][s] == -1) {
                p.divisoes[d][s] = t;
                p.classificacaofinal[d][s] = t;
                break;
            }
    }
    w.paises.push_back(p);
}

// Fixtures of today: each pair (home, away).
inline void jogoshoje(World& w, int tipo, int lote, const std::vector<std::pair<int, int>>& pares,
                      int rodada = 1, int turno = 1) {
    for (auto [casa, fora] : pares)
        addjogo(w, casa, fora, rodada, tipo, lote, turno, -1, w.calendario[w.geral.dia].data);
}

// Gives every club a fresh lineup for today (computer rules for all).
inline void escalatodos(World& w) {
    w.escalacoes.clear();
    for (int t = 0; t < static_cast<int>(w.times.size()); ++t) {
        w.times[t].escalacao = -1;
        bool temjogador = false;
        for (size_t p = 1; p < w.jogadores.size() && !temjogador; ++p)
            temjogador = w.jogadores[p].time == t;
        if (temjogador) escalacaoia(w, t);
    }
}

using vzt::sementepara;

}  // namespace vzrodada
