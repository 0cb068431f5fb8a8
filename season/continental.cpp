/*
 * Draws the groups of the continental cups and creates the two-legged ties between last season's
 * cup winners. Each draw fills one row of ranked clubs per country, picks heads and others by
 * place, and lets montagrupos write the groups and marcagrupos copy them onto the clubs. Tables 0
 * and 1 of gruposcont hold the first cup, tables 2 and 3 the second. sorteiasulamericana clears
 * the group numbers of every club, so it has to run before sorteiaeuropa, whose marks it would
 * otherwise wipe.
 */
#include "season/continental.h"

#include "season/fixtures.h"
#include "season/internal.h"
#include "season/services.h"
#include "shell/club_record.h"
#include "shell/world.h"

namespace vz {

using namespace temporada_interno;

// The order must match the SulAmerica enum, because a country's position here is also its draw
// row; the Europa enum depends on kPaisesEuropa in the same way.
const int32_t kPaisesSulAmerica[11] = {29, 11, 195, 150, 42, 46, 131, 60, 151, 26, 198};
const int32_t kPaisesEuropa[27] = {97,  65, 104, 3,  72, 85,  154, 162, 193, 78, 160, 62, 21, 159,
                                   192, 15, 52,  31, 88, 171, 179, 152, 180, 76, 142, 27, 54};

namespace {

enum SulAmerica {
    Brasil,
    Argentina,
    Uruguai,
    Paraguai,
    Chile,
    Colombia,
    Mexico,
    Equador,
    Peru,
    Bolivia,
    Venezuela
};
enum Europa {
    Inglaterra,
    Espanha,
    Italia,
    Alemanha,
    Franca,
    Holanda,
    Portugal,
    Russia,
    Ucrania,
    Grecia,
    Romenia,
    Escocia,
    Belgica,
    RepTcheca,
    Turquia,
    Austria,
    Croacia,
    Bulgaria,
    Hungria,
    Servia,
    Suecia,
    Polonia,
    Suica,
    Georgia,
    Noruega,
    Bosnia,
    Dinamarca
};

// Draw rows with the lookup of a country's place p (1-based).
struct Linhas {
    LinhasSorteio l;
    // Gives -1 for a row or place out of range, so callers can ask for a place without checking
    // first.
    int32_t lugar(int linha, int p) const {
        if (linha < 0 || linha >= static_cast<int>(l.size()) || p < 1 || p > 10) return -1;
        return l[static_cast<size_t>(linha)][static_cast<size_t>(p - 1)];
    }
    // Appends places a..b of a country.
    void lugares(std::vector<int32_t>& v, int linha, int a, int b) const {
        // Missing clubs are appended as -1, which keeps the number of entries fixed at b - a + 1.
        for (int p = a; p <= b; ++p) v.push_back(lugar(linha, p));
    }
};

// Deals 8 shuffled heads and 24 shuffled others into the eight groups of a table.
void montagrupos(World& w, int tabela, std::vector<int32_t> cabecas, std::vector<int32_t> outros) {
    // Short lists are padded with -1 and surplus entries are cut before the shuffle, so an empty
    // slot can land in any group.
    cabecas.resize(8, -1);
    outros.resize(24, -1);
    embaralha(w, cabecas.data(), 8);
    embaralha(w, outros.data(), 24);
    for (int g = 1; g <= 8; ++g) {
        // Slot 0 is the head; slots 1 to 3 take three consecutive others. Group 2 starts at 3 * 2
        // - 3 = 3 and gets entries 3, 4 and 5.
        w.geral.gruposcont[tabela][g - 1][0] = cabecas[static_cast<size_t>(g - 1)];
        for (int s = 2; s <= 4; ++s)
            w.geral.gruposcont[tabela][g - 1][s - 1] =
                outros[static_cast<size_t>(3 * g - 3 + (s - 2))];
    }
}

void marcagrupos(World& w, int tabela, bool segunda) {
    for (int g = 1; g <= 8; ++g) {
        for (int s = 0; s < 4; ++s) {
            const int32_t t = w.geral.gruposcont[tabela][g - 1][s];
            // Empty slots hold -1 and have no club to mark.
            if (!linhavalida(w, t)) continue;
            time_& c = w.times[static_cast<size_t>(t)];
            if (segunda) {
                c.grupocont2 = g;
                c.nacont2 = 1;
            } else {
                c.grupocont1 = g;
                c.nacont1 = 1;
            }
        }
    }
}

}  // namespace

// Closes the gap so that the clubs behind move up one place: taking 8 out of 5, 8, 2, -1 leaves 5,
// 2, -1, -1. A club that is not in the row changes nothing.
void tiraclassificado(LinhasSorteio& linhas, int linha, int time) {
    if (linha < 0 || linha >= static_cast<int>(linhas.size())) return;
    auto& l = linhas[static_cast<size_t>(linha)];
    for (size_t k = 0; k < l.size(); ++k) {
        if (l[k] != time) continue;
        for (size_t j = k; j + 1 < l.size(); ++j) l[j] = l[j + 1];
        l.back() = -1;
        return;
    }
}

void sorteiasulamericana(World& w) {
    Linhas L;
    preenchelinhas(w, L.l, kPaisesSulAmerica, 11);

    int32_t campeao = -1;
    // Season 2 is the first with these cups, so a previous champion can exist only from season 3
    // on.
    if (w.geral.temporada > 2) {
        campeao = achacampeao(w, 4, 29, w.geral.temporada - 1);
        if (linhavalida(w, campeao)) {
            const int32_t pais = w.times[static_cast<size_t>(campeao)].pais;
            // The champion enters on its own and must leave its country's row, or it could be
            // drawn twice. If it stood second in its row, the former third to fifth now count as
            // places 2 to 4.
            for (int k = 0; k < 11; ++k)
                if (kPaisesSulAmerica[k] == pais) tiraclassificado(L.l, k, campeao);
        } else {
            campeao = -1;
        }
    }

    for (time_& t : w.times) {
        t.grupocont1 = 0;
        t.grupocont2 = 0;
    }
    for (int k = 0; k < 3; ++k) {
        w.geral.cont1[k] = 1;
        w.geral.cont2[k] = 1;
    }
    w.geral.fasemundial = 1;
    // Last season's first-cup and Club World Cup flags go (the second cup's
    // are set by its groups below).
    const int emjogo = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    for (int t = 0; t < emjogo; ++t) {
        w.times[static_cast<size_t>(t)].nacont1 = 0;
        w.times[static_cast<size_t>(t)].nomundial = 0;
    }

    const bool achou = campeao >= 0;
    {
        std::vector<int32_t> cabecas, outros;
        L.lugares(cabecas, Brasil, 1, 4);
        L.lugares(cabecas, Argentina, 1, 4);
        for (int pais : {Uruguai, Paraguai, Chile, Colombia, Mexico}) L.lugares(outros, pais, 1, 3);
        L.lugares(outros, Equador, 1, 2);
        // The champion takes the slot of Equador's third place, so the others still add up to 15 +
        // 2 + 1 + 6 = 24.
        outros.push_back(achou ? campeao : L.lugar(Equador, 3));
        for (int pais : {Peru, Bolivia, Venezuela}) L.lugares(outros, pais, 1, 2);
        montagrupos(w, 0, cabecas, outros);
    }
    if (w.geral.continental2on) {
        std::vector<int32_t> cabecas, outros;
        L.lugares(cabecas, Brasil, 5, 8);
        L.lugares(cabecas, Argentina, 5, 8);
        for (int pais : {Uruguai, Paraguai, Chile, Colombia, Mexico}) L.lugares(outros, pais, 4, 6);
        // Equador's third was pushed out of the first cup by the champion and starts the second
        // cup's range instead; without a champion it is already placed, so the range begins at 4.
        if (achou)
            L.lugares(outros, Equador, 3, 5);
        else
            L.lugares(outros, Equador, 4, 6);
        for (int pais : {Peru, Bolivia, Venezuela}) L.lugares(outros, pais, 3, 4);
        montagrupos(w, 2, cabecas, outros);
    }
    marcagrupos(w, 0, false);
    if (w.geral.continental2on) marcagrupos(w, 2, true);
}

namespace {

// A wildcard: place 1 of the first listed country managed by a human, else up
// to 50 draws among the countries with equal chances, stopping at the first
// that has a club. None (-1) when every draw finds no club.
int32_t curinga(World& w, const Linhas& L, std::initializer_list<int> paises) {
    for (int p : paises) {
        const int32_t t = L.lugar(p, 1);
        if (linhavalida(w, t) && w.times[static_cast<size_t>(t)].humano) return t;
    }
    const int n = static_cast<int>(paises.size());
    for (int k = 0; k < 50; ++k) {
        // The result of sorteio is used as an offset into the list, so it has to lie in 0..n-1.
        // The same country may be drawn again, which is why the tries are capped.
        const int32_t t = L.lugar(*(paises.begin() + sorteio(w, n)), 1);
        if (t >= 0) return t;
    }
    return -1;
}

}  // namespace

void sorteiaeuropa(World& w) {
    Linhas L;
    preenchelinhas(w, L.l, kPaisesEuropa, 27);

    // The two wildcard lists share no country, so they draw from different rows.
    const int32_t a = curinga(w, L, {Dinamarca, Croacia, Bulgaria});
    const int32_t b = curinga(w, L, {Hungria, Servia, Suecia, Austria});
    {
        std::vector<int32_t> cabecas, outros;
        for (int pais : {Inglaterra, Espanha, Italia, Alemanha}) L.lugares(cabecas, pais, 1, 2);
        for (int pais : {Inglaterra, Espanha, Italia}) L.lugares(outros, pais, 3, 4);
        L.lugares(outros, Alemanha, 3, 3);
        L.lugares(outros, Franca, 1, 3);
        L.lugares(outros, Holanda, 1, 2);
        L.lugares(outros, Portugal, 1, 2);
        for (int pais : {Russia, Ucrania, Grecia, Romenia, Escocia, Belgica, RepTcheca, Turquia})
            L.lugares(outros, pais, 1, 1);
        outros.push_back(a);
        outros.push_back(b);
        montagrupos(w, 1, cabecas, outros);
    }
    // Places continue where the first cup stopped, for example Franca 1 to 3 there and 4 to 5
    // here, so no club enters both. The lists again come to 8 heads and 24 others.
    if (w.geral.continental2on) {
        std::vector<int32_t> cabecas, outros;
        for (int pais : {Inglaterra, Espanha, Italia}) L.lugares(cabecas, pais, 5, 6);
        L.lugares(cabecas, Alemanha, 4, 5);
        for (int pais : {Inglaterra, Espanha, Italia}) L.lugares(outros, pais, 7, 7);
        L.lugares(outros, Franca, 4, 5);
        L.lugares(outros, Holanda, 3, 3);
        L.lugares(outros, Portugal, 3, 4);
        L.lugares(outros, Russia, 2, 3);
        for (int pais : {Ucrania, Grecia, Romenia, Escocia, Belgica, Turquia})
            L.lugares(outros, pais, 2, 2);
        for (int pais : {Polonia, Suica, Georgia, Noruega, Bosnia}) L.lugares(outros, pais, 1, 1);
        L.lugares(outros, Holanda, 4, 4);
        // Germany's seventh: its sixth enters neither cup.
        L.lugares(outros, Alemanha, 7, 7);
        L.lugares(outros, Turquia, 3, 3);
        montagrupos(w, 3, cabecas, outros);
    }
    marcagrupos(w, 1, false);
    if (w.geral.continental2on) marcagrupos(w, 3, true);
}

void jogosrecopa(World& w) {
    const auto d = datastipo(w, 10);
    // A leg without a booked day of kind 10 gets the date 0.0.
    const double d1 = d.size() > 0 ? d[0] : 0.0;
    const double d2 = d.size() > 1 ? d[1] : 0.0;
    for (int chave : {29, 3}) {
        const int32_t a = achacampeao(w, 4, chave, w.geral.temporada - 1);
        const int32_t b = achacampeao(w, 6, chave, w.geral.temporada - 1);
        // Without both winners (or with one club holding both titles) there is
        // no tie to play: no fixture with a missing side is made.
        if (!linhavalida(w, a) || !linhavalida(w, b) || a == b) continue;
        // Two legs with the sides swapped: the winner of kind 4 is named first in leg 1, the
        // winner of kind 6 in leg 2.
        addjogo(w, a, b, 1, 10, chave, -1, -1, d1);
        addjogo(w, b, a, 2, 10, chave, -1, -1, d2);
    }
}

}  // namespace vz
