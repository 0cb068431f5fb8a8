// The ranges a loaded career must keep: every counter, index and amount that
// the game moves on, counts with or looks up by, within the values the game
// itself gives it. A file outside them was not written by the game (or was
// damaged since) and is refused whole, so no arithmetic on a value read from
// a file can overflow.
#include <algorithm>
#include <cstdint>
#include <string>

#include "shell/save_file.h"
#include "shell/world.h"

namespace vz {

namespace {

// Counters that only grow (points, goals, matches, prestige): a thousand
// times what the longest career could gather, far below where adding to
// them, or summing them over the kinds, could overflow.
constexpr int64_t kContagemMaxima = 100'000'000;
// Seats of a stadium sector: ten times the largest the engineers can build.
constexpr int64_t kAssentosMaximos = 1'250'000;
// Money (moeda, ten-thousandths): a thousand billion units either way,
// far beyond any club's cash or any player's price, and far below where a
// sum or a percentage of it could overflow.
constexpr int64_t kMoedaMaxima = 1'000'000'000'000LL * 10'000;

// Notes the first value outside its range. A value in range (every value of
// a file the game wrote) costs one comparison in place; only a value outside
// goes to the note.
struct Faixas {
    std::string primeiro;

    bool entre(const char* nome, int64_t v, int64_t minimo, int64_t maximo) {
        if (v >= minimo && v <= maximo) [[likely]]
            return true;
        return fora(nome, v);
    }

    [[gnu::noinline, gnu::cold]] bool fora(const char* nome, int64_t v) {
        if (primeiro.empty()) primeiro = std::string(nome) + " " + std::to_string(v);
        return false;
    }
};

}  // namespace

std::string valorforadafaixa(const World& w) {
    Faixas f;
    const geral_& g = w.geral;
    const int64_t numtimes = static_cast<int64_t>(w.times.size());

    // The counters of the main record that every screen uses as indices must
    // fit the tables: a game never saves them otherwise. The season gives the
    // calendar its year, 2010 + temporada: a year past 9999 is no date, and no
    // career gets there. A kind of -1 is a season that is over, saved after
    // its last day: the summary comes next.
    f.entre("numtimes", g.numtimes, 0, numtimes);
    f.entre("numextras", g.numextras, 0, numtimes);
    f.entre("numtimes + numextras", int64_t{g.numtimes} + g.numextras, 0, numtimes);
    f.entre("dia", g.dia, 1, 366);
    f.entre("tipo", g.tipo, -1, 10);
    f.entre("numhumanos", g.numhumanos, 0, 6);
    f.entre("temporada", g.temporada, 0, kTemporadaMaxima);

    // Where the season stands: rounds, turns, phases and legs move on one at
    // a time from 1 and start again every season.
    f.entre("rodada", g.rodada, 0, 20);
    f.entre("turno", g.turno, 0, 2);
    f.entre("fasecopa", g.fasecopa, 0, 6);
    f.entre("rodadacopa", g.rodadacopa, 0, 6);
    f.entre("jogocopa", g.jogocopa, 0, 2);
    f.entre("faseestadual", g.faseestadual, 0, 8);
    f.entre("turnoestadual", g.turnoestadual, 0, 2);
    f.entre("fasemundial", g.fasemundial, 0, 6);
    f.entre("fasetorneio", g.fasetorneio, 0, 8);
    f.entre("rodadatorneio", g.rodadatorneio, 0, 6);
    f.entre("sede", g.sede, 0, 11);
    f.entre("numselhumanas", g.numselhumanas, 0, 6);
    for (const int32_t* c : {g.cont1, g.cont2}) {
        f.entre("cont bloco", c[0], 0, 2);
        f.entre("cont rodada", c[1], 0, 8);
        f.entre("cont jogo", c[2], 0, 2);
    }
    // One edition of each national-team tournament at most every season.
    for (int32_t e : g.edicoes) f.entre("edicoes", e, 0, kTemporadaMaxima);

    // Ticket prices: the game keeps a club's between 0 and 100.
    for (int classe = 0; classe <= 4; ++classe)
        for (int setor = 1; setor <= 4; ++setor)
            f.entre("precoingresso", w.precoingresso[classe][setor], 0, 100);

    // A club's state: the byte of its club file (a Brazilian state 0..26,
    // 255 elsewhere; -1 none); a national team's row keeps there the row of
    // its national team.
    const int64_t ultimoestado = std::max<int64_t>(255, static_cast<int64_t>(w.selecoes.size()));
    for (const time_& t : w.times) {
        f.entre("estado", t.estado, -1, ultimoestado);
        f.entre("divisao", t.divisao, 0, 5);
        f.entre("nivel", t.nivel, 0, 25);
        f.entre("reputacao", t.reputacao, 0, 5);
        f.entre("confianca", t.confianca, 0, 100);
        f.entre("torcida", t.torcida, 0, 100);
        f.entre("caixa", t.caixa, -kMoedaMaxima, kMoedaMaxima);
        for (int setor = 1; setor <= 4; ++setor) {
            f.entre("ingresso", t.ingresso[setor], 0, 100);
            f.entre("capacidade", t.capacidade[setor], 0, kAssentosMaximos);
        }
        // The season's tables and the club's all-time figures only grow.
        for (int k = 0; k < 10; ++k) {
            f.entre("pontos", t.pontos[k], 0, kContagemMaxima);
            f.entre("disputados", t.disputados[k], 0, kContagemMaxima);
            f.entre("vitorias", t.vitorias[k], 0, kContagemMaxima);
            f.entre("derrotas", t.derrotas[k], 0, kContagemMaxima);
            f.entre("golspro", t.golspro[k], 0, kContagemMaxima);
            f.entre("golscontra", t.golscontra[k], 0, kContagemMaxima);
        }
        for (const auto& h : t.historico)
            for (int32_t v : h) f.entre("historico", v, 0, kContagemMaxima);
        f.entre("prestigio", t.prestigio, 0, kContagemMaxima);
    }

    // Players (row 0 holds none): strength and energy within their scales,
    // the career counters only grow, money within the game's reach.
    for (size_t i = 1; i < w.jogadores.size(); ++i) {
        const jogador_& j = w.jogadores[i];
        f.entre("forca", j.forca, 0, 100);
        f.entre("energia", j.energia, 0, 100);
        f.entre("carreiragols", j.carreiragols, 0, kContagemMaxima);
        f.entre("carreiracartoes", j.carreiracartoes, 0, kContagemMaxima);
        f.entre("carreirajogos", j.carreirajogos, 0, kContagemMaxima);
        f.entre("salario", j.salario, -kMoedaMaxima, kMoedaMaxima);
        f.entre("passe", j.passe, -kMoedaMaxima, kMoedaMaxima);
        f.entre("precovenda", j.precovenda, -kMoedaMaxima, kMoedaMaxima);
    }
    return f.primeiro;
}

bool valoresvalidos(const World& w) { return valorforadafaixa(w).empty(); }

}  // namespace vz
