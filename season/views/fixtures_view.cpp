/*
 * Turns a competition kind and its progress into entries of a round list, and one round into grid
 * rows. An entry is a zero-based position over two turns laid end to end; rodadasporturno gives
 * the turn length from which the list, the conversion back to round and turn, and the stepping
 * limits are worked out. jogosdarodada filters the fixtures first and only then inserts the
 * headers planned by cabecalhos. A played row keeps its fixture index, which sumuladalinha later
 * uses to find the report. The World is only read, and no state is kept between calls.
 */
#include "season/views/fixtures_view.h"

#include <algorithm>

#include "career/archives.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/money_text.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The headers of a view and the rows where they stand once inserted: the
// fixture list holds each round division by division (10 matches in format
// 2, 5 in format 4), state group by state group (3) and continental group
// by group (2).
struct Cabecalho {
    // Row in the finished grid, so it already counts the headers above it.
    int linha;
    std::string texto;
};

std::vector<Cabecalho> cabecalhos(const World& w, const VisaoJogos& v) {
    std::vector<Cabecalho> r;
    auto divisoes = [&](int passo, int n) {
        // Each block takes its matches plus one header row: with 10 matches the headers stand at
        // 0, 11, 22 and 33, with 5 at 0, 6, 12 and 18.
        for (int d = 1; d <= n; ++d)
            r.push_back({(d - 1) * (passo + 1), std::to_string(d) + "ª divisão"});
    };
    switch (v.tipo) {
    case 1: divisoes(w.geral.formato == 4 ? 5 : 10, 4); break;
    case 3: {
        // The key is tested before it indexes estaduais; a key outside 0..26 gives a single group.
        const int grupos = v.chave >= 0 && v.chave <= 26
                               ? std::clamp<int>(w.estaduais[v.chave].numgrupos, 1, 4)
                               : 1;
        divisoes(3, grupos);
        break;
    }
    case 4:
    case 6:
        for (int g = 1; g <= 8; ++g) r.push_back({(g - 1) * 3, "Grupo " + std::to_string(g)});
        break;
    default: break;
    }
    return r;
}

}  // namespace

int rodadasporturno(const World& w, int tipo) {
    switch (tipo) {
    case 1: return w.geral.formato == 4 ? 9 : 19;
    case 3: return 5;
    case 4:
    case 6: return 3;
    default: return 1;
    }
}

std::vector<std::string> entradasrodadas(const World& w, int tipo) {
    const int n = rodadasporturno(w, tipo);
    std::vector<std::string> r;
    for (int i = 0; i < 2 * n; ++i)
        r.push_back(std::to_string(i % n + 1) + "ª rodada-" + std::to_string(i / n + 1) +
                    "º turno");
    return r;
}

RodadaTurno rodadadaentrada(const World& w, int tipo, int entrada) {
    const int n = rodadasporturno(w, tipo);
    // Clamping keeps the division meaningful for a stray entry. With 19 rounds a turn, entry 19
    // gives round 1 of turn 2, and 50 is cut to 37, round 19 of turn 2.
    entrada = std::clamp(entrada, 0, 2 * n - 1);
    return {entrada % n + 1, entrada / n + 1};
}

std::string legendarodada(int rodada, int turno) {
    return std::to_string(rodada) + "ª rodada - " + std::to_string(turno) + "º turno";
}

RodadaAtual rodadaatual(const World& w, int tipo) {
    const geral_& g = w.geral;
    const int n = rodadasporturno(w, tipo);
    RodadaAtual r;
    int e = 0;
    switch (tipo) {
    case 1:
        // After the last round of the season the round counter stands one
        // past the list: the last round is shown.
        e = g.turno == 2 ? g.rodada + n - 1 : g.rodada - 1;
        break;
    case 3:
        if (g.faseestadual > 5)
            e = 2 * n - 1;  // the finals or the end: the last group round
        else
            e = g.turnoestadual == 2 ? g.faseestadual + 4 : g.faseestadual - 1;
        // The 4 is the five-round turn less one, so it must follow rodadasporturno: round 1 of
        // turn 2 gives entry 5.
        break;
    case 4:
    case 6: {
        // c[0] is read as the turn and c[1] as the round; a round of 4 or more means the three
        // group rounds are over.
        const int32_t* c = tipo == 4 ? g.cont1 : g.cont2;
        if (c[1] >= 4) {
            r.segundafase = true;
            e = 2 * n - 1;
        } else {
            e = c[0] == 2 ? c[1] + 2 : c[1] - 1;
        }
        break;
    }
    default: break;
    }
    r.entrada = std::clamp(e, 0, 2 * n - 1);
    return r;
}

int entradaanterior(int entrada) { return std::max(entrada - 1, 0); }

int proximaentrada(const World& w, int tipo, int entrada) {
    return std::min(entrada + 1, 2 * rodadasporturno(w, tipo) - 1);
}

std::vector<LinhaJogo> jogosdarodada(const World& w, const VisaoJogos& v, int rodada, int turno) {
    std::vector<LinhaJogo> r;
    for (size_t i = 0; i < w.partidas.size(); ++i) {
        const partida_& p = w.partidas[i];
        if (p.tipo != v.tipo || p.lote != v.chave || p.rodada != rodada || p.turno != turno)
            continue;
        LinhaJogo l;
        l.time1 = p.time1;
        l.time2 = p.time2;
        l.placar = "x";
        if (p.jogado) {
            l.placar = std::to_string(p.gols1) + " x " + std::to_string(p.gols2);
            l.publico = formatanumero(p.publico);
            l.renda = formatadinheiro(p.renda);
            // The index into w.partidas, valid only while that list keeps its order.
            l.partida = static_cast<int>(i);
        }
        r.push_back(std::move(l));
    }
    bool primeiro = true;
    // Headers must go in from top to bottom, because each planned row assumes the earlier headers
    // are in place. With 20 matches, the headers at 0 and 11 make 22 rows, so the one planned for
    // row 22 is skipped. The first is exempt from that test and appears even over an empty round.
    for (const Cabecalho& c : cabecalhos(w, v)) {
        if (!primeiro && c.linha >= static_cast<int>(r.size())) continue;
        LinhaJogo h;
        h.cabecalho = true;
        h.texto = c.texto;
        h.partida = -2;
        r.insert(r.begin() + (primeiro ? 0 : c.linha), std::move(h));
        primeiro = false;
    }
    return r;
}

int sumuladalinha(const World& w, const LinhaJogo& l) {
    // Headers carry -2 and unplayed matches -1, so neither reaches the report lookup.
    if (l.cabecalho || l.partida < 0) return -1;
    return achasumulapartida(w, l.partida);
}

AberturaJogos aberturajogos(const World& w) {
    const geral_& g = w.geral;
    AberturaJogos a;
    if (w.paises.size() >= 2) a.linhapais = std::max(indicepais(w, kPaisBrasil), 0);
    const bool primeira = g.temporada == 1;
    a.estadual = g.estaduaison != 0;
    a.continental1 = g.continentalon && !primeira;
    a.continental2 = g.continental2on && !primeira;
    a.estado = -1;
    // Stops at the first active state with comhumano set; the current state is only the fallback,
    // clamped to a valid index.
    for (int s = 0; s <= 26 && a.estado < 0; ++s)
        if (w.estaduais[s].ativo && w.estaduais[s].comhumano) a.estado = s;
    if (a.estado < 0) a.estado = std::clamp<int>(w.estadoatual, 0, 26);
    a.tipo = g.tipo == 3 && a.estadual ? 3 : 1;
    return a;
}

}  // namespace vz
