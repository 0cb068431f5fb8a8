#include "shell/players_in_play.h"

#include <algorithm>
#include <iterator>

#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// A row out of the list that holds a mark the resets of every player clear.
bool temmarca(const jogador_& j) {
    return j.emcampo != 0 || j.auxjogo != 0 || j.energia != 100 || j.negociadoaux != 0;
}

// A row as the rebuilds place it: in the list with a club or waited for by
// its national team, else among the marked ones if it holds a mark.
[[gnu::always_inline]] inline void poenalista(World& w, size_t p, bool espera) {
    indicejogadores_& ix = w.emjogo;
    if (w.jogadores[p].time != -1 || espera)
        ix.jogadores.push_back(static_cast<int32_t>(p));
    else if (temmarca(w.jogadores[p]))
        ix.marcados.push_back(static_cast<int32_t>(p));
}

// The end of a rebuild over `n` rows: the list's state, and each club row's
// players from the list.
[[gnu::always_inline]] inline void fechalista(World& w, size_t n) {
    indicejogadores_& ix = w.emjogo;
    ix.linhas = n;
    ix.espalhado = n > 2 * ix.jogadores.size();
    ix.linhaslimpas = 0;
    ix.njogaram = 0;
    ix.linhasjogou = 0;
    ix.refazer = false;
    ix.refazerpreparo = true;
    ix.elencos.assign(w.times.size(), {});
    for (const int32_t p : ix.jogadores) {
        const int t = w.jogadores[static_cast<size_t>(p)].time;
        if (t >= 0 && static_cast<size_t>(t) < ix.elencos.size())
            ix.elencos[static_cast<size_t>(t)].push_back(p);
    }
}

// The list made again from the whole table.
void refaz(World& w) {
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    // The players with a club or a national team, and those their national
    // team keeps waiting without one.
    std::vector<bool> esperando(n, false);
    for (const convocado_& c : w.convocados)
        if (c.jogador >= 1 && static_cast<size_t>(c.jogador) < n)
            esperando[static_cast<size_t>(c.jogador)] = true;
    ix.jogadores.clear();
    ix.marcados.clear();
    ix.sairam.clear();
    // The same placing as poenalista, written out: through the call gcc
    // lays out this walk over every row less well.
    for (size_t p = 1; p < n; ++p) {
        if (w.jogadores[p].time != -1 || esperando[p])
            ix.jogadores.push_back(static_cast<int32_t>(p));
        else if (temmarca(w.jogadores[p]))
            ix.marcados.push_back(static_cast<int32_t>(p));
    }
    fechalista(w, n);
}

// The rows that left the game since the last use leave the list; a row
// holding a mark joins the marked ones.
void tirasairam(World& w) {
    indicejogadores_& ix = w.emjogo;
    // Only a row without a club that no national team keeps waiting is out.
    auto fora = [&](int32_t p) {
        if (w.jogadores[static_cast<size_t>(p)].time != -1) return false;
        for (const convocado_& c : w.convocados)
            if (c.jogador == p) return false;
        return true;
    };
    std::vector<int32_t> saem;
    for (const int32_t p : ix.sairam)
        if (fora(p)) saem.push_back(p);
    ix.sairam.clear();
    if (saem.empty()) return;
    std::sort(saem.begin(), saem.end());
    saem.erase(std::unique(saem.begin(), saem.end()), saem.end());
    auto s = saem.begin();
    auto fica = ix.jogadores.begin();
    for (auto it = ix.jogadores.begin(); it != ix.jogadores.end(); ++it) {
        while (s != saem.end() && *s < *it) ++s;
        if (s != saem.end() && *s == *it) {
            if (temmarca(w.jogadores[static_cast<size_t>(*it)])) ix.marcados.push_back(*it);
            continue;
        }
        *fica++ = *it;
    }
    ix.jogadores.erase(fica, ix.jogadores.end());
    ix.espalhado = ix.linhas > 2 * ix.jogadores.size();
}

}  // namespace

const std::vector<int32_t>& jogadoresemjogo(World& w) {
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    if (ix.refazer || n < ix.linhas || ix.elencos.size() != w.times.size()) refaz(w);
    if (!ix.sairam.empty()) tirasairam(w);
    // Rows appended since: the youngsters, each of a club.
    for (size_t p = std::max<size_t>(ix.linhas, 1); p < n; ++p) {
        ix.jogadores.push_back(static_cast<int32_t>(p));
        const int t = w.jogadores[p].time;
        if (t >= 0 && static_cast<size_t>(t) < ix.elencos.size())
            ix.elencos[static_cast<size_t>(t)].push_back(static_cast<int32_t>(p));
    }
    if (ix.linhas != n) {
        ix.linhas = n;
        ix.espalhado = n > 2 * ix.jogadores.size();
    }
    return ix.jogadores;
}

void refazdaslinhas(World& w, const std::vector<int32_t>& linhas) {
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    // Those kept waiting by their national team, ascending, merged with the
    // rows given: refaz's walk over the rows that can be in the list.
    std::vector<int32_t> esperando;
    for (const convocado_& c : w.convocados)
        if (c.jogador >= 1 && static_cast<size_t>(c.jogador) < n) esperando.push_back(c.jogador);
    std::sort(esperando.begin(), esperando.end());
    esperando.erase(std::unique(esperando.begin(), esperando.end()), esperando.end());
    ix.jogadores.clear();
    ix.marcados.clear();
    ix.sairam.clear();
    auto e = esperando.begin();
    for (const int32_t p : linhas) {
        if (p < 1 || static_cast<size_t>(p) >= n) continue;
        for (; e != esperando.end() && *e < p; ++e) poenalista(w, static_cast<size_t>(*e), true);
        const bool espera = e != esperando.end() && *e == p;
        if (espera) ++e;
        poenalista(w, static_cast<size_t>(p), espera);
    }
    for (; e != esperando.end(); ++e) poenalista(w, static_cast<size_t>(*e), true);
    fechalista(w, n);
}

const std::vector<int32_t>& jogadoresemjogo(const World& w) {
    return jogadoresemjogo(const_cast<World&>(w));
}

void saiudojogo(World& w, int jogador) {
    if (w.jogadorValido(jogador)) w.emjogo.sairam.push_back(jogador);
}

void marcapreparo(World& w, int jogador) {
    indicejogadores_& ix = w.emjogo;
    // A list to be made again, or a row appended since it was made, is
    // visited anyway.
    const size_t p = static_cast<size_t>(jogador);
    if (ix.refazerpreparo || jogador < 1 || p >= ix.linhaspreparo || ix.napreparacao[p] != 0)
        return;
    ix.napreparacao[p] = 1;
    ix.apreparar.push_back(jogador);
}

void mudouclube(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    jogadoresemjogo(w);
    marcapreparo(w, jogador);
    const int t = w.jogadores[static_cast<size_t>(jogador)].time;
    if (t < 0 || static_cast<size_t>(t) >= w.emjogo.elencos.size()) return;
    std::vector<int32_t>& e = w.emjogo.elencos[static_cast<size_t>(t)];
    const auto it = std::lower_bound(e.begin(), e.end(), jogador);
    if (it == e.end() || *it != jogador) e.insert(it, jogador);
}

const std::vector<int32_t>& elencoclube(World& w, int time) {
    static const std::vector<int32_t> nenhum;
    jogadoresemjogo(w);
    if (time < 0 || static_cast<size_t>(time) >= w.emjogo.elencos.size()) return nenhum;
    std::vector<int32_t>& e = w.emjogo.elencos[static_cast<size_t>(time)];
    // Those who have moved on leave the list.
    e.erase(
        std::remove_if(e.begin(), e.end(),
                       [&](int32_t p) { return w.jogadores[static_cast<size_t>(p)].time != time; }),
        e.end());
    return e;
}

const std::vector<int32_t>& elencoclube(const World& w, int time) {
    return elencoclube(const_cast<World&>(w), time);
}

std::vector<int32_t> linhasdotime(const World& w, int time) {
    if (time >= 0 && static_cast<size_t>(time) < w.times.size()) return elencoclube(w, time);
    std::vector<int32_t> linhas;
    for (size_t j = 1; j < w.jogadores.size(); ++j)
        if (w.jogadores[j].time == time) linhas.push_back(static_cast<int32_t>(j));
    return linhas;
}

void limpamarcasjogo(World& w) {
    auto limpa = [](jogador_& j) {
        j.emcampo = 0;
        j.auxjogo = 0;
    };
    jogadoresemjogo(w);
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    if (ix.linhaslimpas == 0 || ix.linhaslimpas > n) {
        reiniciamarcas(w, limpa);
        ix.linhaslimpas = n;
        return;
    }
    jogador_* const linhas = w.jogadores.data();
    if (n > 0) limpa(linhas[0]);
    auto limpaprimeiras = [&](const int32_t* p, size_t k) {
        for (size_t i = 0; i < k; ++i)
            if (p[i] > 0 && static_cast<size_t>(p[i]) < n) limpa(linhas[p[i]]);
    };
    for (const escalacao_& e : w.escalacoes) {
        limpaprimeiras(e.titulares, std::size(e.titulares));
        limpaprimeiras(e.reservas, std::size(e.reservas));
    }
    for (size_t p = ix.linhaslimpas; p < n; ++p) limpa(linhas[p]);
    if (!ix.marcados.empty()) {
        for (const int32_t p : ix.marcados) limpa(linhas[p]);
        indice_interno::podamarcados(w);
    }
    ix.linhaslimpas = n;
}

void limpajogou(World& w) {
    const std::vector<int32_t>& emjogo = jogadoresemjogo(w);
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    jogador_* const linhas = w.jogadores.data();
    if (ix.linhasjogou == 0 || ix.linhasjogou > n) {
        for (const int32_t p : emjogo) linhas[p].jogou = 0;
    } else {
        // A row with a club is in play; one without is only if the list
        // still holds it (waited for by his national team).
        const auto limpa = [&](size_t p) {
            jogador_& j = linhas[p];
            if (j.time != -1) [[likely]]
                j.jogou = 0;
            else if (std::binary_search(emjogo.begin(), emjogo.end(), static_cast<int32_t>(p)))
                j.jogou = 0;
        };
        // Rows 1 .. n - 1 (an empty place of a lineup names 0 or less).
        for (size_t i = 0; i < ix.njogaram; ++i) {
            const int32_t p = ix.jogaram[i];
            if (static_cast<uint32_t>(p) - 1u < n - 1) limpa(static_cast<uint32_t>(p));
        }
        for (size_t p = std::max<size_t>(ix.linhasjogou, 1); p < n; ++p) limpa(p);
    }
    jogoulimpo(w);
}

void jogoulimpo(World& w) {
    w.emjogo.njogaram = 0;
    w.emjogo.linhasjogou = w.jogadores.size();
}

void indicejogadores_::notamais(const int32_t* linhas, size_t n) {
    const size_t m = njogaram + n;
    if (m > linhasjogou) {
        njogaram = 0;
        linhasjogou = 0;
        return;
    }
    // The room grows by the double, up to the rows of the table.
    jogaram.resize(std::min(std::max(m, 2 * jogaram.size()), linhasjogou));
    std::copy_n(linhas, n, jogaram.data() + njogaram);
    njogaram = m;
}

namespace indice_interno {

void podamarcados(World& w) {
    std::vector<int32_t>& m = w.emjogo.marcados;
    m.erase(
        std::remove_if(m.begin(), m.end(),
                       [&](int32_t p) { return !temmarca(w.jogadores[static_cast<size_t>(p)]); }),
        m.end());
}

}  // namespace indice_interno

}  // namespace vz
