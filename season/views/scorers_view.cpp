/*
 * Builds the competition list for a country and fills the scorer rows for the entry chosen. An
 * entry from competicoesdopais goes through competicaoartilharia to become a competition index,
 * which artilhariacompeticao uses to select the season's statistic rows. The all-time entry has
 * kind 0 and resolves to index 0, which gives an empty list there; its rows come from
 * melhoresdesempre, which reads career totals instead. Both lists pass through the same sort.
 */
#include "season/views/scorers_view.h"

#include <algorithm>

#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/player_record.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/statistic_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The scorers' order: more goals, then fewer games.
int compara(const artilheirosort_& a, const artilheirosort_& b) {
    // The array order is what comparaartilheiros reads: player, goals, games. The club takes no
    // part in the order.
    const int32_t x[3] = {a.jogador, a.gols, a.jogos};
    const int32_t y[3] = {b.jogador, b.gols, b.jogos};
    return comparaartilheiros(x, y);
}

void ordena(std::vector<artilheirosort_>& v) {
    // The last index is inclusive, so an empty list would pass -1; lists of one need no sorting.
    if (v.size() > 1) ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, compara);
}

}  // namespace

std::vector<CompeticaoArtilharia> competicoesdopais(const World& w, int linhapais) {
    const geral_& g = w.geral;
    std::vector<CompeticaoArtilharia> r;
    // A row outside the country list counts as one division, so the list can still be built.
    const int n = linhapais >= 0 && linhapais < static_cast<int>(w.paises.size())
                      ? w.paises[static_cast<size_t>(linhapais)].numdivisoes
                      : 1;
    // Format 4 lists four divisions whatever the country's count; otherwise a country with 2 gets
    // divisions 1 and 2.
    for (int d = 1; d <= 4; ++d)
        if (d == 1 || g.formato == 4 || d <= n)
            r.push_back({"Nacional - " + std::to_string(d) + "ª divisão", 1, d, 0});
    if (g.copanacional) r.push_back({"Copa", 2, -1, 0});
    if (g.estaduaison) r.push_back({"Estadual", 3, 1, 0});
    if (g.temporada > 1) {
        if (g.continentalon) {
            r.push_back({"Libertadores", 4, -1, 1});
            r.push_back({"Liga Campeões", 4, -1, 2});
        }
        if (g.continental2on) {
            r.push_back({"Sul-Americana", 6, -1, 1});
            r.push_back({"Liga Europa", 6, -1, 2});
        }
    }
    r.push_back({"Melhores de Sempre", 0, -1, 0});
    return r;
}

int competicaoartilharia(const World& w, const CompeticaoArtilharia& c, int linhapais, int estado) {
    switch (c.tipo) {
    case 3: return indicecompeticao(w, 3, -1, -1, estado, 1);
    case 4:
    // The block is turned into a fixed value, 3 or 29, passed where the league and cup lookups
    // pass the country.
    case 6: return indicecompeticao(w, c.tipo, c.bloco == 2 ? 3 : 29, -1, -1, -1);
    case 1:
    case 2: {
        if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return 0;
        const int pais = w.paises[static_cast<size_t>(linhapais)].pais;
        return indicecompeticao(w, c.tipo, pais, c.tipo == 1 ? c.divisao : -1, -1, -1);
    }
    default: return 0;
    }
}

std::vector<artilheirosort_> artilhariacompeticao(const World& w, int campeonato) {
    std::vector<artilheirosort_> r;
    // Index 0 is the friendly: a competition that is not played has no list.
    if (campeonato <= 0) return r;
    for (const estatistica_& e : w.estatgols) {
        if (e.campeonato != campeonato) continue;
        artilheirosort_ a;
        a.jogador = e.jogador;
        a.gols = e.total;
        a.time = e.time;
        // The scan stops at the player's first matching row; without one, jogos keeps its default
        // of 0.
        for (const estatistica_& j : w.estatjogos)
            if (j.jogador == e.jogador && j.campeonato == campeonato) {
                a.jogos = j.total;
                break;
            }
        r.push_back(a);
    }
    ordena(r);
    return r;
}

std::vector<artilheirosort_> melhoresdesempre(const World& w, int limite, int* total) {
    std::vector<artilheirosort_> r;
    // Clubs above this index are left out, while a negative club passes the test below, which
    // keeps players without a club in the list.
    const int ultimo = w.numTimesEmJogo() - 1;
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        const jogador_& j = w.jogadores[p];
        if (j.time > ultimo || j.carreiragols <= 0) continue;
        // Filled by position, so the values must follow the field order of artilheirosort_.
        r.push_back({static_cast<int32_t>(p), j.carreiragols, j.carreirajogos, j.time});
    }
    ordena(r);
    // Counted before the cut: with 250 scorers and a limit of 100, total is 250 and 100 rows
    // return.
    if (total) *total = static_cast<int>(r.size());
    if (limite > 0 && static_cast<int>(r.size()) > limite) r.resize(static_cast<size_t>(limite));
    return r;
}

std::string clubeartilheiro(const World& w, int time) {
    if (!w.timeValido(time)) return "Aposentado";
    return w.times[static_cast<size_t>(time)].nome.utf8();
}

int estadoinicialartilharia(const World& w) {
    const int t = w.geral.timeatual;
    if (w.timeValido(t)) {
        const time_& c = w.times[static_cast<size_t>(t)];
        // The range test must come before estaduais is indexed by the club's state.
        if (c.pais == kPaisBrasil && c.estado >= 0 && c.estado <= kUltimoEstado &&
            w.estaduais[c.estado].ativo)
            return c.estado;
    }
    for (int s : {25, 18})
        if (w.estaduais[s].ativo) return s;
    return 10;
}

}  // namespace vz
