/*
 * Turns the world's managers, clubs and titles into sorted rows and markup for ranking screens.
 * Each ranking collects its rows, sorts them with ordenaregistros through a chain of three-way
 * comparisons and then numbers them, so the place is the row's position and equal rows still get
 * different places. As the country of a list, -1 stands for the whole world, which switches the
 * points field used for managers and leaves the state championship out of the club totals. The
 * world is only read, so rows must be rebuilt after it changes.
 */
#include "career/rankings.h"

#include <array>

#include "career/internal.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/sorting.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// A descending comparison of two keys, for ordenaregistros.
int decrescente(int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }
int crescente(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Clubs in play of a country (every one for -1), in club order.
std::vector<int> clubes(const World& w, int pais) {
    std::vector<int> r;
    const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < fim; ++t)
        if (pais == -1 || w.times[static_cast<size_t>(t)].pais == pais) r.push_back(t);
    return r;
}

// The kinds a list sums: all six for a country, the state championship
// left out for the world.
bool somatipo(int pais, int tipo) { return pais != -1 || tipo != 3; }

}  // namespace

// A link to an invalid club falls back to the manager's own country. An invalid manager gives -1,
// which callers must not take for the world.
int paisranking(const World& w, int tecnico) {
    if (!w.tecnicoValido(tecnico)) return -1;
    const tecnico_& t = w.tecnicos[static_cast<size_t>(tecnico)];
    return w.timeValido(t.time) ? w.times[static_cast<size_t>(t.time)].pais : t.pais;
}

std::vector<LinhaRankingTecnico> rankingtecnicos(const World& w, int pais) {
    std::vector<LinhaRankingTecnico> linhas;
    for (size_t i = 0; i < w.tecnicos.size(); ++i) {
        const tecnico_& t = w.tecnicos[i];
        if (t.nome.empty()) continue;
        const int m = static_cast<int>(i);
        const int seupais = paisranking(w, m);
        if (pais != -1 && seupais != pais) continue;
        LinhaRankingTecnico l;
        l.tecnico = m;
        l.time = t.time;
        l.humano = t.humano != 0;
        l.nome = t.nome.utf8();
        if (t.empregado) l.timeatual = carreira::nometime(w, t.time);
        l.pontos = pais == -1 ? t.pontosint : t.pontos;
        l.nacional = t.conquistas[1];
        l.copa = t.conquistas[2];
        // Cleared outside Brazil because this number is also the last title tie-break: state
        // titles won earlier must not lift a manager now ranked elsewhere.
        l.estadual = seupais == kPaisBrasil ? t.conquistas[3] : 0;
        l.lib = t.conquistas[4];
        l.mundial = t.conquistas[5];
        l.sul = t.conquistas[6];
        linhas.push_back(std::move(l));
    }
    // Both bounds are inclusive; an empty list passes 0 and -1.
    ordenaregistros(linhas, 0, static_cast<int>(linhas.size()) - 1,
                    [](const LinhaRankingTecnico& a, const LinhaRankingTecnico& b) {
                        // The keys are tried in this order and the first difference decides. With
                        // 50 points each and no club world cup, one lib title beats any number of
                        // nacional titles.
                        const std::array<std::pair<int, int>, 7> chaves = {{
                            {a.pontos, b.pontos},
                            {a.mundial, b.mundial},
                            {a.lib, b.lib},
                            {a.sul, b.sul},
                            {a.nacional, b.nacional},
                            {a.copa, b.copa},
                            {a.estadual, b.estadual},
                        }};
                        for (const auto& [x, y] : chaves)
                            if (const int c = decrescente(x, y)) return c;
                        // A manager with time -1 comes before those with a club. Two such managers
                        // compare equal, so their mutual order is up to ordenaregistros.
                        return crescente(a.time, b.time);
                    });
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i].colocacao = static_cast<int>(i) + 1;
    return linhas;
}

int linharanking(const std::vector<LinhaRankingTecnico>& linhas, int tecnico) {
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].tecnico == tecnico) return static_cast<int>(i);
    return linhas.empty() ? -1 : 0;
}

int paisinicialranking(const World& w, int tecnico) {
    int pais = paisranking(w, tecnico);
    if (pais < 0) {
        const int t = w.geral.timeatual;
        pais = w.timeValido(t) ? w.times[static_cast<size_t>(t)].pais : kPaisBrasil;
    }
    // The result is a row of w.paises, not a country id, and 0 also comes back when no row
    // matches.
    const int linha = indicepais(w, pais);
    return linha >= 0 ? linha : 0;
}

std::string marcacaonometecnico(const World& w, int tecnico) {
    // Escaping keeps characters such as < in a name from being read as tags by the markup.
    return "<B><FONT color=\"#D9D900\"><SHAD>" + escapamarkup(carreira::nometecnico(w, tecnico)) +
           "</SHAD></FONT></B>";
}

std::string marcacaopontostecnico(const World& w, int tecnico) {
    const int pontos =
        w.tecnicoValido(tecnico) ? w.tecnicos[static_cast<size_t>(tecnico)].pontos : 0;
    return "<B><FONT color=\"#D9D900\"><SHAD>" + std::to_string(pontos) +
           " pontos</SHAD></FONT></B>";
}

std::string titulostecnico(const World& w, int tecnico) {
    // Counts by kind and by the edition (continent) or division of the competition.
    int porkind[11] = {};
    int edicao[11][2] = {};  // kinds 4, 6, 10: [0] Europe, [1] South America
    int divisao[5] = {};     // kind 1 by division
    std::array<int, kNumPaises> porpais{};
    for (const titulo_& t : w.titulos) {
        if (t.colocacao != 1 || t.tecnico != tecnico) continue;
        if (t.campeonato < 0 || t.campeonato >= static_cast<int>(w.campeonatos.size())) continue;
        const campeonato_& c = w.campeonatos[static_cast<size_t>(t.campeonato)];
        // Keeps the index inside the 11 counters; a competition of a kind above 10 is ignored.
        if (c.tipo < 0 || c.tipo > 10) continue;
        ++porkind[c.tipo];
        if ((c.tipo == 4 || c.tipo == 6 || c.tipo == 10) && (c.divisao == 0 || c.divisao == 1))
            ++edicao[c.tipo][c.divisao];
        if (c.tipo == 1 && c.divisao >= 1 && c.divisao <= 4) {
            ++divisao[c.divisao];
            // The country comes from the winning club. A title whose club is not valid still
            // counts in divisao[1] but in no country, so the numbers in brackets can add up to
            // less than the total.
            if (c.divisao == 1 && w.timeValido(t.time)) {
                const int p = w.times[static_cast<size_t>(t.time)].pais;
                if (p >= 0 && p < kNumPaises) ++porpais[static_cast<size_t>(p)];
            }
        }
    }
    std::string texto;
    // Appends only positive counts, so a manager without titles yields an empty text. A count of 2
    // for "Mundial:" adds "Mundial:2" and a line break.
    auto linha = [&](const char* rotulo, int n) {
        if (n > 0) texto += std::string(rotulo) + std::to_string(n) + "\r\n";
    };
    const geral_& g = w.geral;
    linha("Copa do Mundo:", porkind[7]);
    linha("Copa América:", porkind[8]);
    linha("Eurocopa:", porkind[9]);
    linha("Mundial:", porkind[5]);
    // These lines depend on the competitions switched on in the current game: titles of a kind
    // switched off are counted above but not listed.
    if (g.continentalon && porkind[4] > 0) {
        linha("Libertadores:", edicao[4][1]);
        linha("Liga Campeões:", edicao[4][0]);
    }
    if (g.continental2on && porkind[6] > 0) {
        linha("Sul-Americana:", edicao[6][1]);
        linha("Liga Europa:", edicao[6][0]);
    }
    // Kind 10 is listed only when both continental cups are on.
    if (g.continentalon && g.continental2on) {
        linha("Recopa Europeia:", edicao[10][0]);
        linha("Recopa Sul-Americana:", edicao[10][1]);
    }
    if (divisao[1] > 0) {
        texto += "Nacional 1ª divisão:" + std::to_string(divisao[1]) + " (";
        // Nothing between the countries: "Brasileiro:2Inglês:1".
        for (int p = 0; p < kNumPaises; ++p)
            if (porpais[static_cast<size_t>(p)] > 0)
                texto += adjetivopais(p) + ":" + std::to_string(porpais[static_cast<size_t>(p)]);
        texto += ")\r\n";
    }
    linha("Copa:", porkind[2]);
    linha("Estadual:", porkind[3]);
    linha("Nacional 2ª divisão:", divisao[2]);
    linha("Nacional 3ª divisão:", divisao[3]);
    linha("Nacional 4ª divisão:", divisao[4]);
    return texto;
}

EntradasRanking entradasranking(const World& w) {
    EntradasRanking e;
    for (const pais_& p : w.paises) e.paises.push_back(p.pais);
    // Decided before -1 is added, so the size still counts countries only: one country gives
    // false, and the world entry is then left out.
    e.visivel = e.paises.size() >= 2;
    if (e.visivel) e.paises.push_back(-1);
    // No league at all: the world is the only list there is.
    if (e.paises.empty()) e.paises.push_back(-1);
    for (size_t i = 0; i < e.paises.size(); ++i)
        if (e.paises[i] == kPaisBrasil) e.inicial = static_cast<int>(i);
    return e;
}

ColunasRanking colunasranking(const World& w, int pais) {
    ColunasRanking c;
    const geral_& g = w.geral;
    int continente;
    if (pais == -1) {
        c.nome1 = "Libert./Liga C.";
        c.nome2 = "Sul-Amer./UEFA";
        // The world list has no continent of its own, so the first country row decides whether the
        // continental columns show.
        continente = w.paises.empty() ? -1 : continentepais(w.paises[0].pais);
    } else {
        continente = continentepais(pais);
        if (continente == kAmericaDoSul) {
            c.nome1 = "Libertadores";
            c.nome2 = "Sul-Americana";
        } else {
            c.nome1 = "Liga Campeões";
            c.nome2 = "Copa UEFA";
        }
        c.estadual = pais == kPaisBrasil && g.estaduaison;
    }
    c.continentais = (continente == kEuropa || continente == kAmericaDoSul) && g.continentalon;
    // The second cup's column needs the first one's: with continentalon off, both are hidden even
    // if continental2on is set.
    c.continental2 = c.continentais && g.continental2on;
    c.copa = g.copanacional != 0;
    return c;
}

std::vector<LinhaRankingColocacao> rankingcolocacao(const World& w, int pais) {
    std::vector<LinhaRankingColocacao> linhas;
    for (int t : clubes(w, pais)) {
        const time_& c = w.times[static_cast<size_t>(t)];
        LinhaRankingColocacao l;
        l.time = t;
        l.nome = c.nome.utf8();
        for (int k = 1; k <= 6; ++k) {
            // Each kind gets its text, but the total adds only what somatipo allows. Placing
            // points 10, 20, 30, 40, 0, 0 give a total of 100 in a country and 70 in the world,
            // where kind 3 is left out.
            l.pontos[k] = std::to_string(c.pontoscolocacao[k]) + " pts";
            if (somatipo(pais, k)) l.total += c.pontoscolocacao[k];
        }
        linhas.push_back(std::move(l));
    }
    ordenaregistros(linhas, 0, static_cast<int>(linhas.size()) - 1,
                    [](const LinhaRankingColocacao& a, const LinhaRankingColocacao& b) {
                        if (const int c = decrescente(a.total, b.total)) return c;
                        return crescente(a.time, b.time);
                    });
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i].colocacao = static_cast<int>(i) + 1;
    return linhas;
}

std::vector<LinhaRankingPontos> rankingpontos(const World& w, int pais) {
    std::vector<LinhaRankingPontos> linhas;
    for (int t : clubes(w, pais)) {
        const time_& c = w.times[static_cast<size_t>(t)];
        LinhaRankingPontos l;
        l.time = t;
        l.nome = c.nome.utf8();
        for (int k = 1; k <= 6; ++k) {
            const int32_t* h = c.historico[k];
            l.campanhas[k] = "(" + std::to_string(h[0]) + "/" + std::to_string(h[1]) + "/" +
                             std::to_string(h[2]) + ")";
            // The text is already built at this point, so in the world list the state column still
            // has a value while the sums pass over it.
            if (!somatipo(pais, k)) continue;
            l.pontos += h[0];
            l.golspro += h[1];
            l.golscontra += h[2];
        }
        linhas.push_back(std::move(l));
    }
    ordenaregistros(
        linhas, 0, static_cast<int>(linhas.size()) - 1,
        [](const LinhaRankingPontos& a, const LinhaRankingPontos& b) {
            if (const int c = decrescente(a.pontos, b.pontos)) return c;
            // At 30 points each, goals of 25 to 12 (+13) rank above 30 to 20 (+10); goals scored
            // decide only when the differences are equal too.
            if (const int c = decrescente(a.golspro - a.golscontra, b.golspro - b.golscontra))
                return c;
            if (const int c = decrescente(a.golspro, b.golspro)) return c;
            return crescente(a.time, b.time);
        });
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i].colocacao = static_cast<int>(i) + 1;
    return linhas;
}

}  // namespace vz
