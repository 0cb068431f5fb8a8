/*
 * Builds and searches the match list w.partidas. The generators take the days booked for a
 * competition from w.calendario, walk its legs, rounds and pairings, and append one row per match
 * through addjogo, with -1 for a side that has no club. The searches use an index stored in World,
 * which is extended at the next search with the rows appended since. Changing the date, tipo, lote
 * or rodada of a row already indexed does not reach that index.
 */
#include "season/fixtures.h"

#include <algorithm>
#include <cmath>

#include "season/pairings.h"
#include "shell/calendar_day_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

// With 8 rows in the list, n = 9 appends, n = 5 drops rows 6 to 8 and rewrites row 5, and n = 12
// leaves rows 9 to 11 with default values.
void gravajogo(World& w, int n, int time1, int time2, int rodada, int tipo, int lote, int turno,
               int numconfronto) {
    // For n = 0 the unsigned n - 1 below would wrap round to a huge index.
    if (n < 1) return;
    // A record written over is no longer the one the index holds.
    if (static_cast<size_t>(n) <= w.partidas.size()) w.indicepartidas = {};
    w.partidas.resize(static_cast<size_t>(n));
    partida_& p = w.partidas[static_cast<size_t>(n) - 1];
    // resize keeps the old contents of a row that already exists, so the fields not passed in,
    // such as data, are cleared here.
    p = partida_{};
    p.time1 = time1;
    p.time2 = time2;
    p.rodada = rodada;
    p.tipo = tipo;
    p.lote = lote;
    p.turno = turno;
    p.numconfronto = numconfronto;
}

// Passing the size plus one means no row is dropped and the index stays valid. The date is set
// last because gravajogo resets the whole record.
void addjogo(World& w, int time1, int time2, int rodada, int tipo, int lote, int turno,
             int numconfronto, double data) {
    const int n = static_cast<int>(w.partidas.size()) + 1;
    gravajogo(w, n, time1, time2, rodada, tipo, lote, turno, numconfronto);
    w.partidas.back().data = data;
}

namespace {

using Chave = indicepartidas_::chave_;

// The row number is left out of the order, so matches with the same tipo, lote and rodada count as
// equal. The index can then hold one entry per key, and achajogo can search with a dummy row of
// -1.
bool antes(const Chave& a, const Chave& b) {
    if (a.tipo != b.tipo) return a.tipo < b.tipo;
    if (a.lote != b.lote) return a.lote < b.lote;
    return a.rodada < b.rodada;
}

// The index brought up to date with the rows appended since its last use.
const indicepartidas_& indicepartidas(const World& w) {
    // The index is a cache that is written to even through a const World, so a search is not a
    // pure read.
    indicepartidas_& ix = w.indicepartidas;
    const size_t n = w.partidas.size();
    // A shorter list or another season shows that the indexed rows are gone. Rows rewritten
    // without either sign go unnoticed here, which is why gravajogo clears the index itself.
    if (n < ix.linhas || ix.temporada != w.geral.temporada) {
        ix = indicepartidas_{};
        ix.temporada = w.geral.temporada;
    }
    for (size_t i = ix.linhas; i < n; ++i) {
        const partida_& p = w.partidas[i];
        const auto linha = static_cast<int32_t>(i);
        // A date that is no number is no day's.
        if (!std::isnan(p.data)) {
            // datas holds the distinct dates in ascending order and pordata[k] the rows of
            // datas[k], so a new date goes into both at the same k. The position is taken before
            // the insert, which may invalidate the iterator d.
            const auto d = std::lower_bound(ix.datas.begin(), ix.datas.end(), p.data);
            const auto k = d - ix.datas.begin();
            if (d == ix.datas.end() || *d != p.data) {
                ix.datas.insert(d, p.data);
                ix.pordata.insert(ix.pordata.begin() + k, std::vector<int32_t>{});
            }
            ix.pordata[static_cast<size_t>(k)].push_back(linha);
        }
        const Chave c{p.tipo, p.lote, p.rodada, linha};
        const auto e = std::lower_bound(ix.primeiras.begin(), ix.primeiras.end(), c, antes);
        // Rows are visited in ascending order and a key already present is skipped, so the entry
        // kept is the first match of its round.
        if (e == ix.primeiras.end() || antes(c, *e)) ix.primeiras.insert(e, c);
    }
    ix.linhas = n;
    return ix;
}

}  // namespace

int32_t achajogo(const World& w, int lote, int tipo, int rodada) {
    const indicepartidas_& ix = indicepartidas(w);
    const Chave c{tipo, lote, rodada, -1};
    const auto e = std::lower_bound(ix.primeiras.begin(), ix.primeiras.end(), c, antes);
    return e != ix.primeiras.end() && !antes(c, *e) ? e->linha : -1;
}

// Dates are compared exactly. A day without matches gives a shared empty list, so callers can loop
// over the result without a check.
const std::vector<int32_t>& partidasnadata(const World& w, double data) {
    static const std::vector<int32_t> nenhuma;
    const indicepartidas_& ix = indicepartidas(w);
    const auto d = std::lower_bound(ix.datas.begin(), ix.datas.end(), data);
    if (d == ix.datas.end() || *d != data) return nenhuma;
    return ix.pordata[static_cast<size_t>(d - ix.datas.begin())];
}

// A time of -1 finds the first match of that day with a side still open.
int32_t achajogodia(const World& w, int time, double data) {
    for (const int32_t i : partidasnadata(w, data)) {
        const partida_& p = w.partidas[static_cast<size_t>(i)];
        if (p.time1 == time || p.time2 == time) return i;
    }
    return -1;
}

std::vector<double> datastipo(const World& w, int tipo) {
    std::vector<double> d;
    for (int i = 1; i <= 366; ++i) {
        if (w.calendario[i].tipo == tipo) d.push_back(w.calendario[i].data);
    }
    return d;
}

namespace {

// When the calendar has fewer booked days than rounds, the match is still created, dated 0.
double datade(const std::vector<double>& d, int i) {
    return (i >= 0 && i < static_cast<int>(d.size())) ? d[static_cast<size_t>(i)] : 0.0;
}

// Club at a 1-based position of a list of slots; -1 for a position outside it.
int32_t nolugar(const int32_t* lista, int tamanho, int pos) {
    return (pos >= 1 && pos <= tamanho) ? lista[pos - 1] : -1;
}

// Each leg has 19 rounds of 10 matches for divisions of 20 clubs, or 9 rounds of 5 for divisions
// of 10. All divisions play a round on the same date.
void geraliga(World& w, int linha) {
    if (linha < 0 || linha >= static_cast<int>(w.paises.size())) return;
    const bool vinte = w.geral.formato == 2;
    const int rodadas = vinte ? 19 : 9;
    const int jogos = vinte ? 10 : 5;
    const auto d = datastipo(w, 1);
    const int numdiv = std::min<int>(std::max<int>(w.paises[linha].numdivisoes, 0), 4);
    for (int turno = 1; turno <= 2; ++turno) {
        for (int r = 1; r <= rodadas; ++r) {
            for (int div = 1; div <= numdiv; ++div) {
                for (int m = 1; m <= jogos; ++m) {
                    const Confronto c =
                        vinte ? confrontos20(r, turno, m) : confrontos10(r, turno, m);
                    const int32_t* lista = w.paises[linha].divisoes[div - 1];
                    // Leg 2 carries on where leg 1 stopped: with 20 clubs, round 3 of leg 2 takes
                    // d[21].
                    const double data = datade(d, turno == 1 ? r - 1 : rodadas + r - 1);
                    addjogo(w, nolugar(lista, 20, c.casa), nolugar(lista, 20, c.fora), r, 1, linha,
                            turno, -1, data);
                }
            }
        }
    }
}

// Phases 1 to 5 have 16, 8, 4, 2 and 1 ties. With 16 entrants the list starts at phase 2, which
// still uses d[2] and d[3]. The two legs of a tie are adjacent rows with the same numconfronto, a
// layout sorteiacopanacional relies on when it fills in the clubs. The turno field carries the tie
// number k here, not the leg.
void geracopa(World& w, int linha) {
    if (linha < 0 || linha >= static_cast<int>(w.paises.size())) return;
    const auto d = datastipo(w, 2);
    const int primeira = entrantescopa(w, linha) == 32 ? 1 : 2;
    int contador = 31;
    for (int fase = primeira; fase <= 5; ++fase) {
        const int confrontos = 16 >> (fase - 1);
        for (int k = 1; k <= confrontos; ++k) {
            addjogo(w, -1, -1, fase, 2, linha, k, contador, datade(d, 2 * (fase - 1)));
            addjogo(w, -1, -1, fase, 2, linha, k, contador, datade(d, 2 * (fase - 1) + 1));
            --contador;
        }
    }
}

// Up to four groups of six clubs play 5 rounds of 3 matches per leg; leg 2 starts at d[5].
void geraestadual(World& w, int estado) {
    if (estado < 0 || estado > 26) return;
    const estadual_& e = w.estaduais[estado];
    const int grupos = std::min<int>(std::max<int>(e.numgrupos, 0), 4);
    const auto d = datastipo(w, 3);
    for (int turno = 1; turno <= 2; ++turno) {
        for (int r = 1; r <= 5; ++r) {
            for (int g = 1; g <= grupos; ++g) {
                for (int m = 1; m <= 3; ++m) {
                    const Confronto c = confrontos6(r, turno, m);
                    const int32_t* lista = w.estaduais[estado].grupos[g - 1];
                    addjogo(w, nolugar(lista, 6, c.casa), nolugar(lista, 6, c.fora), r, 3, estado,
                            turno, -1, datade(d, turno == 1 ? r - 1 : 5 + r - 1));
                }
            }
        }
    }
}

void geracontinental(World& w, int tipo) {
    const auto d = datastipo(w, tipo);
    const int primeiro = tipo == 4 ? 0 : 2;  // group table of South America for this cup
    for (int bloco = 1; bloco <= 2; ++bloco) {
        // Cup 4 reads group tables 0 and 1, cup 6 tables 2 and 3, one for each bloco.
        const int tabela = primeiro + bloco - 1;
        for (int g = 1; g <= 8; ++g) {
            for (int turno = 1; turno <= 2; ++turno) {
                for (int r = 1; r <= 3; ++r) {
                    for (int m = 1; m <= 2; ++m) {
                        const Confronto c = confrontos4(r, turno, m);
                        const int32_t* grupo = w.geral.gruposcont[tabela][g - 1];
                        const double data =
                            d.empty() ? 0.0 : datade(d, turno == 1 ? r - 1 : 3 + r - 1);
                        addjogo(w, nolugar(grupo, 4, c.casa), nolugar(grupo, 4, c.fora), r, tipo,
                                bloco, turno, -1, data);
                    }
                }
            }
        }
    }
    // The six group days use d[0] to d[5], so round 4 takes d[6] and d[7] and round 7 takes d[12]
    // and d[13]. Rounds 4 to 7 have 8, 4, 2 and 1 ties, and turno is the leg.
    for (int bloco = 1; bloco <= 2; ++bloco) {
        for (int r = 4; r <= 7; ++r) {
            const int confrontos = 8 >> (r - 4);
            for (int k = 1; k <= confrontos; ++k) {
                addjogo(w, -1, -1, r, tipo, bloco, 1, -1, d.empty() ? 0.0 : datade(d, 2 * r - 2));
                addjogo(w, -1, -1, r, tipo, bloco, 2, -1, d.empty() ? 0.0 : datade(d, 2 * r - 1));
            }
        }
    }
}

}  // namespace

// geracopa and the cup draw both ask here, so they agree on the first phase. Three divisions of 10
// hold 30 clubs; the draw finds the other two outside the divisions.
int entrantescopa(const World& w, int linhapais) {
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return 16;
    const int n = w.paises[linhapais].numdivisoes;
    if ((w.geral.formato == 2 && n > 1) || (w.geral.formato == 4 && n >= 3)) return 32;
    return 16;
}

// Each call appends without looking for earlier fixtures, so a second call for the same
// competition would double them. One call for kind 4 or 6 covers both blocos.
void geratabela(World& w, int tipo, int arg) {
    switch (tipo) {
    case 1: geraliga(w, arg); break;
    case 2: geracopa(w, arg); break;
    case 3: geraestadual(w, arg); break;
    case 4:
    case 6: geracontinental(w, tipo); break;
    default: break;
    }
}

// Plays 20 clubs in 19 rounds per leg whatever formato and numdivisoes say.
void geraquartadivisao(World& w, int linhapais) {
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return;
    const auto d = datastipo(w, 1);
    for (int turno = 1; turno <= 2; ++turno) {
        for (int r = 1; r <= 19; ++r) {
            for (int m = 1; m <= 10; ++m) {
                const Confronto c = confrontos20(r, turno, m);
                const int32_t* lista = w.paises[linhapais].divisoes[3];
                addjogo(w, nolugar(lista, 20, c.casa), nolugar(lista, 20, c.fora), r, 1, linhapais,
                        turno, -1, datade(d, turno == 1 ? r - 1 : 19 + r - 1));
            }
        }
    }
}

}  // namespace vz
