/*
 * Deals the Brazilian clubs into their state championships and tests whether enough of them lack a
 * national division. The draw works on the 27 state records in passes: clear, count, size and fill
 * by strength, shuffle inside each row, then write the result back to the clubs. Row r of a
 * state's grupos is level r + 1, and the row after the last level holds the clubs waiting below
 * it. temtimesestaduais reads those rows, so the draw must come first.
 */
#include "season/state_championships.h"

#include "season/internal.h"
#include "shell/club_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

using namespace temporada_interno;

void sorteiaestaduais(World& w) {
    int contagem[27] = {};
    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        e.numgrupos = 0;
        e.ativo = 0;
        e.comhumano = 0;
        for (auto& linha : e.grupos)
            for (auto& slot : linha) slot = -1;
    }
    for (const time_& t : w.times)
        if (t.pais == kPaisBrasil && t.estado >= 0 && t.estado <= kUltimoEstado)
            ++contagem[t.estado];

    struct Linha {
        int32_t time;
        int32_t nivel;
        int32_t chave;
    };
    for (int s = 0; s <= 26; ++s) {
        const int n = contagem[s];
        // A level needs six full places, up to four levels: 14 clubs give 2 levels, with 12 clubs
        // playing and 2 in the waiting row.
        const int niveis = n >= 24 ? 4 : n >= 18 ? 3 : n >= 12 ? 2 : n >= 6 ? 1 : 0;
        estadual_& e = w.estaduais[s];
        e.numgrupos = niveis;
        if (niveis == 0) continue;
        e.ativo = 1;
        std::vector<Linha> lista;
        for (size_t t = 0; t < w.times.size(); ++t) {
            const time_& c = w.times[t];
            if (c.pais == kPaisBrasil && c.estado == s)
                lista.push_back({static_cast<int32_t>(t), c.nivel, sorteio(w, 100)});
        }
        // The random key is drawn once per club, before the sort, so clubs of equal level compare
        // the same way throughout.
        ordenalinhas(lista, [](const Linha& a, const Linha& b) {
            if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
            return a.chave < b.chave ? -1 : (a.chave > b.chave ? 1 : 0);
        });
        // The levels played, then the waiting row with the next clubs.
        for (int k = 0; k < (niveis + 1) * 6 && k < static_cast<int>(lista.size()); ++k)
            e.grupos[k / 6][k % 6] = lista[static_cast<size_t>(k)].time;
    }

    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        if (!e.ativo) continue;
        for (int r = 0; r < e.numgrupos + 1; ++r) {
            for (int k = 0; k < 6; ++k) {
                const int j = sorteio(w, 6);
                // Swapping only filled places keeps the -1 entries at the end of a short waiting
                // row.
                if (e.grupos[r][k] >= 0 && e.grupos[r][j] >= 0)
                    std::swap(e.grupos[r][k], e.grupos[r][j]);
            }
        }
    }

    bool algum = false;
    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        if (e.numgrupos < 1) continue;
        algum = true;
        for (int r = 0; r < e.numgrupos + 1; ++r) {
            for (int k = 0; k < 6; ++k) {
                const int32_t t = e.grupos[r][k];
                if (!linhavalida(w, t)) continue;
                time_& c = w.times[static_cast<size_t>(t)];
                // Clubs in the waiting row are marked too: with 2 levels they get divestadual 3.
                c.divestadual = r + 1;
                c.noestadual = 1;
                if (c.humano) e.comhumano = 1;
            }
        }
    }
    // The switch is only ever turned off here, when no state reaches six clubs.
    if (w.geral.estaduaison && !algum) w.geral.estaduaison = 0;
}

bool temtimesestaduais(const World& w) {
    int n = 0;
    for (int s = 0; s <= 26; ++s) {
        const estadual_& e = w.estaduais[s];
        if (!e.ativo) continue;
        // Leaves out the waiting row, unlike the loops of the draw.
        const int niveis = std::min<int>(std::max<int>(e.numgrupos, 0), 4);
        for (int r = 0; r < niveis; ++r)
            for (int k = 0; k < 6; ++k) {
                const int32_t t = e.grupos[r][k];
                if (linhavalida(w, t) && w.times[static_cast<size_t>(t)].divisao == 0) ++n;
            }
    }
    // Five one-level states hold at most 30 clubs and fail; six can reach 36.
    return n >= 32;
}

}  // namespace vz
