// Round set-up by competition kind: the day's captions, the match slots
// taken from today's fixtures (or the friendlies, the Club World Cup slots),
// venues, crowds and gate receipts, and the kick-off draws.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "matchday/matchday.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "season/fixtures.h"
#include "season/queries.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/cp1252_into.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/name_tables.h"
#include "shell/round_state_record.h"
#include "shell/start_tables.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Fills the day's match slots, jogosrodada from 1 to numjogos, and the captions and clock interval
// kept in rodadaatual. Fixture-based kinds run partidasdodia, then preenchejogos, then
// completajogos, an order that matters because each step reads the clubs or the slot count left by
// the one before. Friendlies and the Club World Cup write their slots themselves. The set-ups then
// let the screen redraw; montarodada stops there and leaves the clock alone, while the others
// start it at once, and iniciajogos makes the kick-off draws before starting it. The city look-ups
// at the end serve the national-team tournaments.
bool humano(const World& w, int time) { return w.timeValido(time) && w.times[time].humano != 0; }

std::string n(int x) { return std::to_string(x); }

// The key a round asks today's fixtures by: the kind and the batch (the
// state, the country row...), or the leg for the super cup.
std::pair<int32_t, int32_t> chavepartida(int tipo, int lote, int rodada) {
    // Kind 10 is keyed by leg, so (10, 0, 2) gives {10, 2}, while (1, 3, 0) gives {1, 3}. The lote
    // given for kind 10 is ignored.
    return {tipo, tipo == 10 ? rodada : lote};
}

std::pair<int32_t, int32_t> chavepartida(const partida_& p) {
    return chavepartida(p.tipo, p.lote, p.rodada);
}

// The fixtures dated today, grouped by their key, each group ascending. A
// round asks for them batch after batch; fixtures are only appended (dated
// and keyed when appended: a draw later fills only their clubs), so the list
// stands while the date and the number of fixtures do.
const std::vector<int32_t>& partidasdehoje(const World& w) {
    const auto& r = *w.rodadaatual;
    const double hoje = datahoje(w);
    // The cached list is rebuilt when the date or the fixture count differs. Playing a fixture
    // changes neither, so a cached entry may already be played and partidasdodia has to test that
    // itself.
    if (r.datapartidashoje != hoje || r.numpartidashoje != w.partidas.size()) {
        const std::vector<int32_t>& datadas = partidasnadata(w, hoje);
        r.partidashoje.assign(datadas.begin(), datadas.end());
        // The sort order here must match the comparison used by the binary search in
        // partidasdodia. Being stable, it keeps fixtures of equal key in the order partidasnadata
        // gave them.
        std::stable_sort(r.partidashoje.begin(), r.partidashoje.end(), [&](int32_t a, int32_t b) {
            return chavepartida(w.partidas[static_cast<size_t>(a)]) <
                   chavepartida(w.partidas[static_cast<size_t>(b)]);
        });
        r.datapartidashoje = hoje;
        r.numpartidashoje = w.partidas.size();
    }
    return r.partidashoje;
}

// Today's unplayed fixtures of the kind for the batch (or the state), in list
// order, at most 40; the super cup asks for a leg instead of a batch.
std::vector<int> partidasdodia(const World& w, int tipo, int lote, int rodada) {
    std::vector<int> lista;
    const double hoje = datahoje(w);
    const std::vector<int32_t>& dodia = partidasdehoje(w);
    const std::pair<int32_t, int32_t> chave = chavepartida(tipo, lote, rodada);
    // Jumps to the first fixture whose key is not below the one asked for. With keys {1,1}, {1,1},
    // {1,2}, asking for {1,2} lands on the third entry; a key that is absent lands on a larger one
    // or the end, and the loop then returns an empty list.
    auto it = std::lower_bound(dodia.begin(), dodia.end(), chave, [&](int32_t i, const auto& c) {
        return chavepartida(w.partidas[static_cast<size_t>(i)]) < c;
    });
    for (; it != dodia.end(); ++it) {
        if (lista.size() >= 40) break;
        const int32_t i = *it;
        const partida_& p = w.partidas[static_cast<size_t>(i)];
        // Equal keys lie side by side, so the first different key ends the group.
        if (chavepartida(p) != chave) break;
        if (p.data != hoje || p.jogado || p.tipo != tipo) continue;
        if (tipo == 10 ? p.rodada != rodada : p.lote != lote) continue;
        // A knockout fixture whose clubs were never drawn is not played.
        if (!w.timeValido(p.time1) || !w.timeValido(p.time2)) continue;
        lista.push_back(i);
    }
    return lista;
}

// Slots 1.. from the fixtures, with the human slots recorded.
void preenchejogos(World& w, int tipo, const std::vector<int>& partidas) {
    auto& r = *w.rodadaatual;
    r.numjogos = 0;
    for (int f : partidas) {
        const partida_& p = w.partidas[f];
        // Slots count from 1, so the counter is raised before it is used as an index. The clubs
        // must be in the slot before marcajogohumano reads them.
        const int jogo = ++r.numjogos;
        preparajogo(w, jogo, tipo, f, p.time2, p.time1);
        marcajogohumano(w, jogo);
    }
}

// Knockout rounds are 4 to 7. The result keeps its trailing " - " because montarodada appends the
// game number straight after it.
std::string textofasecontinental(int rodada) {
    switch (rodada) {
    case 4: return " - Oitavas de final - ";
    case 5: return " - Quartas de final - ";
    case 6: return " - Semi-final - ";
    case 7: return " - Final - ";
    default: return " - ";
    }
}

}  // namespace

// Fast mode wins over both speeds; otherwise a day with a human taking part runs at velocidade and
// the rest at velocidade2.
int intervalorodada(const World& w, bool humano) {
    if (w.geral.rapido) return 1;
    return humano ? w.geral.velocidade : w.geral.velocidade2;
}

// Needs the slot's clubs already set. A match between two humans gives one entry, a slot already
// listed is not added again, and past six entries further matches are left out of the list.
void marcajogohumano(World& w, int jogo) {
    auto& r = *w.rodadaatual;
    const jogos& s = w.jogosrodada[jogo];
    if (!humano(w, s.time1) && !humano(w, s.time2)) return;
    if (r.jogoshumanos.size() >= 6) return;
    if (std::find(r.jogoshumanos.begin(), r.jogoshumanos.end(), jogo) != r.jogoshumanos.end())
        return;
    r.jogoshumanos.push_back(jogo);
}

void completajogos(World& w, int tipo) {
    auto& r = *w.rodadaatual;
    std::string estadio;  // one text's room for every slot's venue
    for (int j = 1; j <= r.numjogos; ++j) {
        jogos& s = w.jogosrodada[j];
        if (!w.timeValido(s.time1) || !w.timeValido(s.time2)) continue;
        // The slot's first club is the home side: its stadium becomes the venue and its ticket
        // prices make the receipts.
        const time_& casa = w.times[s.time1];
        cp1252ToUtf8(casa.estadio.bytes(), estadio);
        defineestadio(w, j, estadio);
        s.flags[0] = s.flags[1] = 0;
        // Starts at zero, so a kind without a case below ends with no crowd and no receipts.
        publico_ p{};
        switch (tipo) {
        case 0: p = publicoamistoso(w, s.time1, s.time2); break;
        case 1: p = publicoliga(w, s.time1, s.time2); break;
        case 2: p = publicocopa(w, s.time1, s.time2); break;
        case 4: p = publicocontinental(w, s.time1, s.time2); break;
        case 6: p = publicocontinental2(w, s.time1, s.time2); break;
        case 3:
        case 10: p = publicoestadual(w, s.time1, s.time2); break;
        default: break;
        }
        jogos& s2 = w.jogosrodada[j];
        s2.publico = 0;
        int64_t renda = 0;
        // Sector k is priced by ingresso[k + 1], as prices are counted from 1. Crowds of 1000 and
        // 500 at prices 10 and 20, with the other sectors empty, give publico 1500 and renda
        // 20000.
        for (int k = 0; k < 4; ++k) {
            s2.publicosetor[k] = p[k];
            s2.publico += p[k];
            renda += static_cast<int64_t>(p[k]) * w.times[s2.time1].ingresso[k + 1];
        }
        // The sum is kept in 64 bits and limited on storing: 100000 people at 30000 would be
        // 3000000000, which is stored as 2147483647 instead of wrapping to a negative number.
        s2.renda = static_cast<int32_t>(std::clamp<int64_t>(renda, INT32_MIN, INT32_MAX));
    }
}

// Sets up a league, cup or continental batch. loteatual is a row of paises for the first two, and
// 1 or 2 for the continental kinds, where 1 means South America. The interval is set even without
// a screen, while captions and the redraw are skipped then.
void montarodada(World& w, VisaoRodada& v, int tipo) {
    auto& r = *w.rodadaatual;
    const geral_& g = w.geral;
    r.jogoshumanos.clear();
    bool humanoparticipa = false;
    const int lote = w.loteatual;
    switch (tipo) {
    case 1: humanoparticipa = temhumano(w); break;
    case 2: humanoparticipa = humanonacopa(w); break;
    case 4: humanoparticipa = humanocontinentalem(w, lote == 1 ? kAmericaDoSul : kEuropa); break;
    case 6: humanoparticipa = humanocontinental2em(w, lote == 1 ? kAmericaDoSul : kEuropa); break;
    default: break;
    }
    r.intervalorelogio = intervalorodada(w, humanoparticipa);

    if (!r.semtela) {
        const int pais =
            lote >= 0 && lote < static_cast<int>(w.paises.size()) ? w.paises[lote].pais : -1;
        std::string nome, descricao;
        if (tipo == 1) {
            nome = "Campeonato " + adjetivopais(pais);
            descricao = " - " + n(g.turno) + "º" + " turno - " + n(g.rodada) + "ª" + " rodada";
        } else if (tipo == 2) {
            static const char* const fases[6] = {"",
                                                 " - 1ª fase - ",
                                                 " - Oitavas de Final - ",
                                                 " - Quartas de Final - ",
                                                 " - Semi-final - ",
                                                 " - Final - "};
            nome = "Copa " + nomepaisartigo(pais);
            // Phases count from 1, hence the blank first entry of the table. Phase 2 and game 1
            // give " - Oitavas de Final - 1º jogo"; a phase outside 1 to 5 leaves just the game
            // number.
            const int f = g.fasecopa;
            descricao = std::string(f >= 1 && f <= 5 ? fases[f] : "") + n(g.jogocopa) + "º jogo";
        } else {
            const int32_t* c = tipo == 4 ? g.cont1 : g.cont2;
            if (tipo == 4)
                nome = lote == 1 ? "Taça Libertadores" : lote == 2 ? "Copa dos Campeões" : "";
            else
                nome = lote == 1 ? "Copa Sul-Americana" : lote == 2 ? "Liga Europa da UEFA" : "";
            // c holds turn, round and game number. Rounds below 4 show turn and round; from 4 on
            // the game number is used, so c[1] = 6 and c[2] = 2 give " - Semi-final - 2º jogo".
            if (c[1] < 4)
                descricao = " - " + n(c[0]) + "º" + " turno - " + n(c[1]) + "ª" + " rodada";
            else
                descricao = textofasecontinental(c[1]) + n(c[2]) + "º jogo";
        }
        r.legenda = nome + descricao;
        r.descricaorodada = descricao;
        r.periodo = "1º tempo";
        // The second league panel of the 2-division format: division 2, or
        // the lone human's division 3 or 4 when the country has it.
        r.divisaovista = 2;
        if (tipo == 1 && g.formato == 2 && g.numhumanos == 1 && w.timeValido(g.timeatual)) {
            const int d = w.times[g.timeatual].divisao;
            // pais is -1 when lote lies outside paises, so this test also keeps the index in
            // range. With 3 divisions in the country, a human in division 4 still sees division 2.
            const int divisoes = pais >= 0 ? w.paises[lote].numdivisoes : 0;
            if ((d == 3 || d == 4) && d <= divisoes) r.divisaovista = d;
        }
    }

    preenchejogos(w, tipo, partidasdodia(w, tipo, lote, 0));
    completajogos(w, tipo);
    if (!r.semtela) v.atualiza(w);
}

void montaamistosos(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const double hoje = datahoje(w);
    // Every friendly of today is taken, in list order; its fixture is the
    // first unplayed kind-0 fixture of the same clubs dated today that no
    // earlier friendly took. A cancelled friendly leaves its fixture behind,
    // so taking fixtures by position would put results in the wrong one.
    std::vector<bool> tomada(w.partidas.size(), false);
    r.numjogos = 0;
    for (amistoso_& a : w.amistosos) {
        if (a.data != hoje || a.feito) continue;
        // Marked as done before the checks below, so a friendly with an invalid club, or one
        // beyond the fortieth slot, is dropped for good and not tried again.
        a.feito = 1;
        if (!w.timeValido(a.time1) || !w.timeValido(a.time2) || r.numjogos >= 40) continue;
        // Stays -1 when no fixture matches; the friendly is still given a slot.
        int partida = -1;
        for (size_t i = 0; i < w.partidas.size(); ++i) {
            const partida_& p = w.partidas[i];
            if (tomada[i] || p.jogado || p.tipo != 0 || p.data != hoje) continue;
            if (p.time1 != a.time1 || p.time2 != a.time2) continue;
            // With two friendlies of the same clubs today and fixtures 7 and 9 for them, the first
            // takes 7 and this mark sends the second on to 9.
            tomada[i] = true;
            partida = static_cast<int>(i);
            break;
        }
        const int jogo = ++r.numjogos;
        jogos& s = w.jogosrodada[jogo];
        s.time1 = a.time1;
        s.time2 = a.time2;
        s.escalacao1 = w.times[a.time1].escalacao;
        s.escalacao2 = w.times[a.time2].escalacao;
        s.substituicoes[0] = s.substituicoes[1] = 5;
        s.campeonato = 0;
        s.partida = partida;
        marcajogohumano(w, jogo);
    }
    // Friendlies run at velocidade whether or not a human plays, so intervalorodada is not asked.
    r.intervalorelogio = w.geral.rapido ? 1 : w.geral.velocidade;
    r.legenda = "Amistosos";
    r.periodo = "1º tempo";
    completajogos(w, 0);
    v.atualiza(w);
    ligarelogio(w, v);
}

void preparaestadual(World& w) {
    preenchejogos(w, 3, partidasdodia(w, 3, w.estadoatual, 0));
    completajogos(w, 3);
}

void montaestadual(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const geral_& g = w.geral;
    if (w.estadoatual < 0 || w.estadoatual > 26) w.estadoatual = 0;
    // State 0 without groups is replaced by the first active state among 25, 18 and 10, or failing
    // these by the lowest active row. With 3 and 10 active, 10 is chosen. With none active, state
    // 0 stays.
    if (w.estadoatual == 0 && w.estaduais[0].numgrupos == 0) {
        int escolhido = -1;
        for (int e : {25, 18, 10})
            if (escolhido < 0 && w.estaduais[e].ativo) escolhido = e;
        for (int e = 0; e <= 26 && escolhido < 0; ++e)
            if (w.estaduais[e].ativo) escolhido = e;
        if (escolhido >= 0) w.estadoatual = escolhido;
    }
    // Raised at set-up, before a ball is kicked, and after estadoatual has settled, so that it
    // lands on the state whose day is opening.
    w.estaduais[w.estadoatual].encerrado = 1;
    r.intervalorelogio = intervalorodada(w, humanoestadual(w));
    r.tickrodada = 0;
    r.tempojogo = 1;

    std::string texto;
    // Phases up to 5 are rounds of a turn, 6 and 7 the two games of the final; a later phase
    // leaves the text empty.
    if (g.faseestadual <= 5)
        texto =
            " - " + n(g.turnoestadual) + "º" + " turno - " + n(g.faseestadual) + "ª" + " rodada";
    else if (g.faseestadual == 6)
        texto = " - Final - 1º jogo";
    else if (g.faseestadual == 7)
        texto = " - Final - 2º jogo";
    r.descricaorodada = texto;
    r.legenda = "Campeonato " + std::string(nomeSeguro(adjetivosestados, w.estadoatual)) + texto;
    r.periodo = "1º tempo";

    preparaestadual(w);
    v.atualiza(w);
    ligarelogio(w, v);
}

void montarecopa(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const int perna = rodadarecopa(w);
    r.intervalorelogio = intervalorodada(w, humanorecopa(w));
    r.tickrodada = 0;
    r.tempojogo = 1;
    r.descricaorodada = r.legenda;
    r.legenda = "Recopa Sul-Americana/Europeia - " + n(perna) + " º jogo";
    r.periodo = "1º tempo";
    // Two ties, one match each; a leg with fewer fixtures plays what it has.
    std::vector<int> lista = partidasdodia(w, 10, 0, perna);
    if (lista.size() > 2) lista.resize(2);
    preenchejogos(w, 10, lista);
    completajogos(w, 10);
    v.atualiza(w);
    ligarelogio(w, v);
}

void montamundial(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const int fase = w.geral.fasemundial;
    r.intervalorelogio = intervalorodada(w, humanomundial(w));
    r.numjogos = 0;
    r.periodo = "1º tempo";
    // Outside phases 1 to 3 the day has no matches, yet the clock still starts so that the round
    // can run on.
    if (fase < 1 || fase > 3) {
        v.atualiza(w);
        ligarelogio(w, v);
        return;
    }
    static const char* const etapas[4] = {"", "Quartas de final", "Semi-final", "Final"};
    r.legenda = std::string("Mundial Interclubes - ") + etapas[fase];
    const std::string local = w.geral.temporada > 5 ? "Abu Dhabi" : "Yokohama";
    const int campeonato = indicecompeticao(w, 5, -1, -1, -1, -1);
    for (int i = 1; i <= 2; ++i) {
        // Each phase owns two knockout slots: phase 1 uses 1 and 2, phase 2 uses 3 and 4, phase 3
        // uses 5 and 6.
        const chave_& c = w.chavesmundial[2 * (fase - 1) + i];
        if (!w.timeValido(c.time1) || !w.timeValido(c.time2)) continue;
        const int jogo = ++r.numjogos;
        jogos& s = w.jogosrodada[jogo];
        s.time1 = c.time1;
        s.time2 = c.time2;
        s.escalacao1 = w.times[c.time1].escalacao;
        s.escalacao2 = w.times[c.time2].escalacao;
        s.substituicoes[0] = s.substituicoes[1] = 3;
        s.campeonato = campeonato;
        // No fixture stands behind these matches; their ties live in chavesmundial.
        s.partida = -1;
        // completajogos is not run here, as it would put the match in the first club's own
        // stadium.
        defineestadio(w, jogo, local);
        marcajogohumano(w, jogo);
    }
    v.atualiza(w);
    ligarelogio(w, v);
}

void iniciajogos(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    for (int j = 1; j <= r.numjogos; ++j) {
        jogos& s = w.jogosrodada[j];
        // The day's list ranks twelve referees; later slots have none.
        s.arbitro = j <= 12 ? w.geral.arbitrosjogo[j] : 0;
        s.sorte = w.rng.Random(3);
        s.tickfinal = w.rng.Random(4);
    }
    // Fast mode is read again because the interval was fixed at set-up and the setting may have
    // changed before kick-off. It has to come before the clock starts.
    if (w.geral.rapido) r.intervalorelogio = 1;
    ligarelogio(w, v);
}

std::string cidadejogo(const World& w, int grupo, int jogo) {
    return cidadejogo(w, w.geral.tipo, w.geral.fasetorneio, grupo, jogo);
}

// Returns an empty string whenever there is no host, or the kind, phase, group or match has no
// place in the tables.
std::string cidadejogo(const World& w, int tipo, int fase, int grupo, int jogo) {
    const geral_& g = w.geral;
    const int h = g.sede;
    if (h < 1) return {};
    if (tipo == 7) {
        // Eight stadiums in a row belong to each host, counted from 1, so host 3 starts at index
        // 16.
        const int base = 8 * (h - 1);
        int indice = -1;
        if (fase >= 1 && fase <= 3) {
            int par = -1;
            switch (grupo) {
            case 4:
            case 8: par = 0; break;
            case 3:
            case 6: par = 2; break;
            case 1:
            case 7: par = 4; break;
            case 2:
            case 5: par = 6; break;
            default: break;
            }
            if (par < 0) return {};
            // Phases 1 and 3 send odd matches to the pair's first stadium, phase 2 to its second.
            // Group 6, match 3, phase 2 has par 2 and primeiro false, giving index 3 within the
            // host's eight.
            const bool primeiro = (jogo % 2 == 1) == (fase != 2);
            indice = par + (primeiro ? 0 : 1);
        } else if (fase >= 4) {
            // Each knockout round starts again from the host's first stadium, match 1 taking index
            // 0.
            if (jogo < 1 || jogo > 8) return {};
            indice = jogo - 1;
        }
        if (indice < 0 || base + indice >= static_cast<int>(estadiosmundial.size())) return {};
        return std::string(estadiosmundial[base + indice]);
    }
    if (tipo == 8 || tipo == 9) {
        const auto& cidades = tipo == 8 ? cidadescopaamerica : cidadeseurocopa;
        const int base = 4 * (h - 1);
        int indice = -1;
        // This branch ignores jogo. montaselecoes and localjogotorneio go to nomecidadegrupo for
        // these phases instead, where the two matches of a group get different cities.
        if (fase >= 1 && fase <= 3) {
            if (grupo == 1 || grupo == 3 || grupo == 4) indice = tipo == 8 ? 0 : 1;
            if (grupo == 2) indice = tipo == 8 ? 2 : 3;
        } else if (fase == 4) {
            if (jogo >= 1 && jogo <= 4) indice = jogo - 1;
        } else if (fase == 5 || fase == 6) {
            if (jogo == 1 || jogo == 2) indice = jogo - 1;
        }
        if (indice < 0 || base + indice >= static_cast<int>(cidades.size())) return {};
        return std::string(cidades[base + indice]);
    }
    return {};
}

}  // namespace vz
