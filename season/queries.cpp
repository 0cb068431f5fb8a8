/*
 * Works out from the match list, the phase counters in w.geral and the club and country flags what
 * the day's screens have to show. The questions about human clubs mostly go through algumhumano,
 * which walks the human list and hands each usable club to the caller's test; the ones on type 10
 * matches scan w.partidas instead, and the national-team one has its own list. temfase1 and
 * paisvisivel serve the cup and country questions. The phase counters choose which knockout slots
 * or groups are read, so they must already stand at the day's values when a question is asked.
 */
#include "season/queries.h"

#include <algorithm>

#include "season/fixtures.h"
#include "season/internal.h"
#include "season/pairings.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/main_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/referee_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

using namespace temporada_interno;

namespace {

// Calls f for each human club (a non-negative entry among the first numhumanos).
template <typename F>
bool algumhumano(const World& w, F f) {
    // The count bounds the index into humanos, whose entries are read from 1, so it is clamped: a
    // count of 9 reads entries 1 to 6, and 0 or less reads none.
    const int n = std::min<int>(std::max<int>(w.geral.numhumanos, 0), 6);
    for (int k = 1; k <= n; ++k) {
        const int32_t t = w.geral.humanos[k];
        // linhavalida runs before the cast and the index, so an entry with no club row behind it
        // is skipped. The walk ends at the first club that passes f.
        if (linhavalida(w, t) && f(w.times[static_cast<size_t>(t)], t)) return true;
    }
    return false;
}

// linha is a row of w.paises, not a country id, which is why humanonacopa converts with indicepais
// first.
bool temfase1(const World& w, int linha) { return achajogo(w, linha, 2, 1) >= 0; }

bool paisvisivel(const pais_& p) { return p.mostrarjogos || p.comhumano; }

}  // namespace

bool temhumano(const World& w) { return w.geral.numhumanos != 0; }

bool humanonacopa(const World& w) {
    const int fase = w.geral.fasecopa;
    if (fase < 1) return false;
    return algumhumano(w, [&](const time_& c, int32_t) {
        if (!c.nacopa) return false;
        // From phase 2 on the club's flag alone decides. In phase 1 its country must also have a
        // first-phase match.
        if (fase >= 2) return true;
        return temfase1(w, indicepais(w, c.pais));
    });
}

bool humanoestadual(const World& w) {
    return algumhumano(w, [&](const time_& c, int32_t) {
        // The range test stands before the index because estado picks the entry of estaduais; a
        // club whose state is out of range counts as not playing.
        return c.noestadual && c.estado >= 0 && c.estado <= kUltimoEstado &&
               w.estaduais[c.estado].ativo;
    });
}

bool humanocontinental(const World& w) {
    return algumhumano(w, [](const time_& c, int32_t) { return c.nacont1 != 0; });
}

bool humanocontinental2(const World& w) {
    return algumhumano(w, [](const time_& c, int32_t) { return c.nacont2 != 0; });
}

bool humanocontinentalem(const World& w, int continente) {
    return algumhumano(w, [&](const time_& c, int32_t) {
        return c.nacont1 && continentepais(c.pais) == continente;
    });
}

bool humanocontinental2em(const World& w, int continente) {
    return algumhumano(w, [&](const time_& c, int32_t) {
        return c.nacont2 && continentepais(c.pais) == continente;
    });
}

bool humanomundial(const World& w) {
    if (w.geral.numhumanos == 0) return false;
    const int fase = w.geral.fasemundial;
    if (fase < 1 || fase > 3) return false;
    // Each phase has two consecutive slots: phase 1 reads 1 and 2, phase 2 reads 3 and 4, phase 3
    // reads 5 and 6.
    const int s1 = 2 * fase - 1, s2 = 2 * fase;
    return algumhumano(w, [&](const time_&, int32_t t) {
        return w.chavesmundial[s1].time1 == t || w.chavesmundial[s1].time2 == t ||
               w.chavesmundial[s2].time1 == t || w.chavesmundial[s2].time2 == t;
    });
}

// Goes by the club's own humano flag rather than the list in w.geral, and counts matches already
// played as well as those to come.
bool humanorecopa(const World& w) {
    for (const partida_& p : w.partidas) {
        if (p.tipo != 10) continue;
        for (int32_t t : {p.time1, p.time2})
            if (linhavalida(w, t) && w.times[static_cast<size_t>(t)].humano) return true;
    }
    return false;
}

bool timenarecopa(const World& w, int time) {
    for (const partida_& p : w.partidas)
        if (p.tipo == 10 && (p.time1 == time || p.time2 == time)) return true;
    return false;
}

bool humanoselecao(const World& w) {
    // This list is read from 0, unlike humanos, which is read from 1; the clamp keeps k within
    // 0..5.
    const int n = std::min<int>(std::max<int>(w.geral.numselhumanas, 0), 6);
    for (int k = 0; k < n; ++k) {
        const int32_t t = w.geral.selhumanas[k];
        if (linhavalida(w, t) && w.times[static_cast<size_t>(t)].natorneio) return true;
    }
    return false;
}

bool temcopanacional(const World& w) {
    for (size_t l = 0; l < w.paises.size(); ++l)
        if (temfase1(w, static_cast<int>(l))) return true;
    return false;
}

bool humanocopanacional(const World& w) {
    for (size_t l = 0; l < w.paises.size(); ++l)
        if (w.paises[l].comhumano && temfase1(w, static_cast<int>(l))) return true;
    return false;
}

// Returns -1 as soon as one country shows its games or has a human club, and row 0 when none does,
// an empty country table included.
int32_t paismostracamp(const World& w) {
    for (const pais_& p : w.paises)
        if (paisvisivel(p)) return -1;
    return 0;
}

int32_t paismostracopa(const World& w) {
    const int fase = w.geral.fasecopa;
    if (fase == 0) return -1;
    if (fase == 1) {
        // In phase 1 a country counts only with a first-phase match. A visible one gives -1;
        // failing that, the first row with such a match is returned, so matches in rows 2 and 4,
        // neither visible, give 2.
        for (size_t l = 0; l < w.paises.size(); ++l)
            if (paisvisivel(w.paises[l]) && temfase1(w, static_cast<int>(l))) return -1;
        for (size_t l = 0; l < w.paises.size(); ++l)
            if (temfase1(w, static_cast<int>(l))) return static_cast<int32_t>(l);
        return -1;
    }
    for (const pais_& p : w.paises)
        if (paisvisivel(p)) return -1;
    return 0;
}

int32_t rodadarecopa(const World& w) {
    for (const partida_& p : w.partidas)
        if (p.tipo == 10 && !p.jogado) return p.rodada;
    return -1;
}

bool selecaocompleta(const World& w, int pais) {
    const double hoje = datahoje(w);
    const int emjogo = w.numTimesEmJogo();
    int linha = 0, goleiros = 0;
    for (const int32_t p : jogadoresemjogo(w)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        // A player whose injury ends today counts as fit, since only a later date rules him out.
        // His club row must also lie below numTimesEmJogo, so players with no club or with one
        // past that count are left out.
        if (j.nacionalidade != pais || j.time < 0 || j.time >= emjogo || j.contundidoate > hoje)
            continue;
        if (j.posicao == 0)
            ++goleiros;
        else
            ++linha;
    }
    // Both minimums must hold: 25 outfield players with one goalkeeper still fail.
    return linha >= 18 && goleiros >= 2;
}

void sorteiaarbitros(World& w) {
    struct Linha {
        int32_t arbitro;
        int32_t tecnica;
        int32_t chave;
    };
    std::vector<Linha> linhas;
    // Each referee's random key is drawn once, before the sort, so that comparing the same two
    // referees gives the same answer throughout it.
    for (int a = 1; a <= 42; ++a) linhas.push_back({a, w.arbitros[a].tecnica, sorteio(w, 50)});
    // Higher tecnica goes first and the lower key breaks a tie: the pairs (80, 12), (80, 5) and
    // (90, 40) come out as (90, 40), (80, 5), (80, 12).
    ordenalinhas(linhas, [](const Linha& x, const Linha& y) {
        if (x.tecnica != y.tecnica) return x.tecnica > y.tecnica ? -1 : 1;
        return x.chave < y.chave ? -1 : (x.chave > y.chave ? 1 : 0);
    });
    // Slots 1 to 6 take the best-ranked referees of kPaisBrasil, and 7 to 12 those of origin 1.
    // When a group has fewer than six, its remaining slots keep what they held before.
    int slot = 1;
    for (const Linha& l : linhas)
        if (slot <= 6 && w.arbitros[l.arbitro].origem == kPaisBrasil)
            w.geral.arbitrosjogo[slot++] = l.arbitro;
    slot = 7;
    for (const Linha& l : linhas)
        if (slot <= 12 && w.arbitros[l.arbitro].origem == 1)
            w.geral.arbitrosjogo[slot++] = l.arbitro;
}

bool proximoadversario(const World& w, int time, int32_t& adversario) {
    const geral_& g = w.geral;
    // Gives the other side of the first slot, from de to ate inclusive, that holds the club. It is
    // generic because the club and national-team brackets are separate tables.
    auto nasChaves = [&](const auto& chaves, int de, int ate) {
        for (int s = de; s <= ate; ++s) {
            if (chaves[s].time1 == time) {
                adversario = chaves[s].time2;
                return true;
            }
            if (chaves[s].time2 == time) {
                adversario = chaves[s].time1;
                return true;
            }
        }
        return false;
    };
    switch (g.tipo) {
    case 0: {
        if (g.dia < 1 || g.dia > 366) return false;
        const double hoje = w.calendario[g.dia].data;
        // The loop has no early exit: if a club has two friendlies on the same date, the later one
        // in the list gives the opponent.
        bool achou = false;
        for (const amistoso_& a : w.amistosos) {
            if (a.data != hoje) continue;
            if (a.time1 == time) {
                adversario = a.time2;
                achou = true;
            } else if (a.time2 == time) {
                adversario = a.time1;
                achou = true;
            }
        }
        return achou;
    }
    case 5: {
        const int f = g.fasemundial;
        if (f < 1 || f > 3) return false;
        return nasChaves(*w.chavesmundial, 2 * f - 1, 2 * f);
    }
    case 7:
    case 8:
    case 9: {
        const int fase = g.fasetorneio;
        if (fase >= 1 && fase < 4) {
            if (!linhavalida(w, time)) return false;
            const time_& c = w.times[static_cast<size_t>(time)];
            // Groups and places count from 1 here but gruposselecoes from 0, so this check guards
            // the indexes below: group 3, place 2 is gruposselecoes[2][1].
            if (c.grupo < 1 || c.grupo > 8 || c.posgrupo < 1 || c.posgrupo > 4) return false;
            // The four teams of a group play two matches a round, and confrontos4 names the sides
            // by their place in the group. If it pairs places 1 and 4, the club in place 4 gets
            // the team in place 1.
            for (int m = 1; m <= 2; ++m) {
                const Confronto p = confrontos4(fase, g.rodadatorneio, m);
                if (p.casa == c.posgrupo) {
                    adversario = g.gruposselecoes[c.grupo - 1][p.fora - 1];
                    return true;
                }
                if (p.fora == c.posgrupo) {
                    adversario = g.gruposselecoes[c.grupo - 1][p.casa - 1];
                    return true;
                }
            }
            return false;
        }
        // Type 7 starts its knockout with eight ties and the other two types with four, so the
        // same phase means different slots: phase 5 reads 9 to 12 for type 7, but 5 and 6 for
        // types 8 and 9.
        if (g.tipo == 7) {
            switch (fase) {
            case 4: return nasChaves(*w.chavesselecoes, 1, 8);
            case 5: return nasChaves(*w.chavesselecoes, 9, 12);
            case 6: return nasChaves(*w.chavesselecoes, 13, 14);
            case 7: return nasChaves(*w.chavesselecoes, 15, 16);
            default: return false;
            }
        }
        switch (fase) {
        case 4: return nasChaves(*w.chavesselecoes, 1, 4);
        case 5: return nasChaves(*w.chavesselecoes, 5, 6);
        case 6: return nasChaves(*w.chavesselecoes, 7, 8);
        default: return false;
        }
    }
    default: return false;
    }
}

bool matamatacontinental(const World& w) { return w.geral.cont1[1] >= 4 || w.geral.cont2[1] >= 4; }

int estadoinicial(const World& w) {
    int estado = -1;
    // The estado < 0 test keeps the first hit: with 18 and 10 in play, 18 stays. The loop over all
    // states then runs only if none of these three was in play.
    for (int s : {25, 18, 10})
        if (estado < 0 && w.estaduais[s].ativo) estado = s;
    for (int s = 0; s <= 26 && estado < 0; ++s)
        if (w.estaduais[s].ativo) estado = s;
    return std::max(estado, 0);
}

}  // namespace vz
