/*
 * Chooses the 16 or 32 clubs of a country's cup, shuffles them and writes them into the rows
 * geracopa appended earlier, so those fixtures must exist first. Candidates are offered to two
 * pots in order of preference, and a full pot ignores further ones, so the order of the loops
 * decides who gets in. With 32 entrants each tie pairs a club of pot A with one of pot B. The
 * clubs drawn are flagged in nacopa.
 */
#include "season/national_cup.h"

#include "season/fixtures.h"
#include "season/internal.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/world.h"

namespace vz {

using namespace temporada_interno;

namespace {

// The pots do not look for duplicates, so the loops that fill them must not offer a club twice.
struct Potes {
    std::vector<int32_t> a, b;
    size_t limiteA = 16, limiteB = 16;
    bool cheio() const { return a.size() >= limiteA && b.size() >= limiteB; }
    // Adds to pot A while it has room, then to pot B.
    void poe(int32_t t) {
        // Places the country does not have arrive as -1 and are dropped here.
        if (t < 0) return;
        if (a.size() < limiteA)
            a.push_back(t);
        else if (b.size() < limiteB)
            b.push_back(t);
    }
    // Goes past pot A even when A has room, which keeps that pot for the better-placed clubs.
    void poeB(int32_t t) {
        if (t >= 0 && b.size() < limiteB) b.push_back(t);
    }
};

bool humano(const World& w, int32_t t) {
    return linhavalida(w, t) && w.times[static_cast<size_t>(t)].humano;
}

}  // namespace

void sorteiacopanacional(World& w, int linhapais) {
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return;
    const pais_& p = w.paises[static_cast<size_t>(linhapais)];
    const bool vinte = w.geral.formato == 2;
    const int tamanho = vinte ? 20 : 10;
    const bool trinta2 = entrantescopa(w, linhapais) == 32;
    const int numdiv = std::min<int>(std::max<int>(p.numdivisoes, 0), 4);
    auto lugar = [&](int div, int pos) -> int32_t {  // 1-based division and place
        if (div < 1 || div > numdiv || pos < 1 || pos > tamanho) return -1;
        return p.divisoes[div - 1][pos - 1];
    };
    // Clubs of the played leagues of this country, in club-row order.
    auto porlinha = [&](auto aceita, auto poe) {
        // Stopping at numtimes leaves out the numextras rows that melhoresdopais also reads.
        const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
        for (int t = 0; t < fim; ++t) {
            const time_& c = w.times[static_cast<size_t>(t)];
            if (c.pais == p.pais && aceita(c)) poe(t);
        }
    };

    Potes potes;
    if (!trinta2) {
        // With 16 entrants pot A is the only pot. Human clubs go in first, then the others in
        // table order: three human clubs placed 18 to 20 in a division of 20 leave 13 places for
        // the best of the rest.
        potes.limiteB = 0;
        const int ultima = vinte ? 1 : 2;
        for (int d = 1; d <= ultima; ++d)
            for (int k = 1; k <= tamanho; ++k)
                if (humano(w, lugar(d, k))) potes.poe(lugar(d, k));
        for (int d = 1; d <= ultima; ++d)
            for (int k = 1; k <= tamanho; ++k)
                if (lugar(d, k) >= 0 && !humano(w, lugar(d, k))) potes.poe(lugar(d, k));
    } else if (vinte) {
        // From its second season on, Brazil offers the clubs of its top two divisions whose
        // nacont1 is not set, in table order, until both pots are full.
        if (p.pais == kPaisBrasil && w.geral.temporada >= 2) {
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 20; ++k) {
                    const int32_t t = lugar(d, k);
                    if (linhavalida(w, t) && !w.times[static_cast<size_t>(t)].nacont1) potes.poe(t);
                }
        } else {
            // The top 16 fill pot A and the last four of the division open pot B. Its other 12
            // places go to human clubs of division 2 first, then to the rest of that division in
            // table order.
            for (int k = 1; k <= 16; ++k) potes.poe(lugar(1, k));
            for (int k = 17; k <= 20; ++k) potes.poeB(lugar(1, k));
            porlinha([](const time_& c) { return c.humano && c.divisao == 2; },
                     [&](int t) { potes.poeB(t); });
            for (int k = 1; k <= 20; ++k)
                if (lugar(2, k) >= 0 && !humano(w, lugar(2, k))) potes.poeB(lugar(2, k));
        }
    } else {
        for (int k = 1; k <= 10; ++k) potes.poe(lugar(1, k));
        for (int k = 1; k <= 6; ++k) potes.poe(lugar(2, k));
        for (int k = 7; k <= 10; ++k) potes.poeB(lugar(2, k));
        porlinha([](const time_& c) { return c.humano && c.divisao >= 3; },
                 [&](int t) { potes.poeB(t); });
        for (int d = 3; d <= numdiv; ++d)
            for (int k = 1; k <= 10; ++k)
                if (lugar(d, k) >= 0 && !humano(w, lugar(d, k))) potes.poeB(lugar(d, k));
        // Divisions 1 to 3 give pot B 14 clubs (4 + 10), so the last two come from clubs with no
        // division.
        if (numdiv == 3)
            porlinha([](const time_& c) { return c.divisao == 0; }, [&](int t) { potes.poeB(t); });
    }

    // A pot the country cannot fill keeps empty places (-1).
    std::vector<int32_t> a = potes.a, b = potes.b;
    a.resize(16, -1);
    // Shuffling after the padding spreads the empty places over random ties.
    embaralha(w, a.data(), 16);
    if (trinta2) {
        b.resize(16, -1);
        embaralha(w, b.data(), 16);
    }

    // The first phase is expected as consecutive rows, two per tie; the size check below stops the
    // writes from running past the list.
    const int32_t inicio = achajogo(w, linhapais, 2, trinta2 ? 1 : 2);
    if (inicio < 0) return;
    const int confrontos = trinta2 ? 16 : 8;
    if (static_cast<size_t>(inicio) + 2 * static_cast<size_t>(confrontos) > w.partidas.size())
        return;
    for (int k = 0; k < confrontos; ++k) {
        const int32_t casa = a[static_cast<size_t>(k)];
        // With a single pot, its first half meets its second: tie 0 pairs a[0] with a[8].
        const int32_t fora = trinta2 ? b[static_cast<size_t>(k)] : a[static_cast<size_t>(k + 8)];
        partida_& ida = w.partidas[static_cast<size_t>(inicio + 2 * k)];
        partida_& volta = w.partidas[static_cast<size_t>(inicio + 2 * k + 1)];
        ida.time1 = casa;
        ida.time2 = fora;
        volta.time1 = fora;
        volta.time2 = casa;
    }
    for (int32_t t : a)
        if (linhavalida(w, t)) w.times[static_cast<size_t>(t)].nacopa = 1;
    if (trinta2)
        for (int32_t t : b)
            if (linhavalida(w, t)) w.times[static_cast<size_t>(t)].nacopa = 1;
}

}  // namespace vz
