/*
 * Lets the human managers take clubs in turn, keeping the state in EscolhaClubes and writing the
 * picks into the World. iniciaescolha has to run first: it resets the state, fixes the layout and
 * loads a country row. escolhepais then refills either the division lists or the radio panels,
 * depending on that layout. escolhetime marks the club as taken and moves the turn on until
 * numhumanos is reached. The captions are worked out from the same state, so they change after a
 * pick.
 */
#include "newgame/club_choice.h"

#include <algorithm>

#include "season/state_championships.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/name_tables.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Callers index `paises` straight after this test; with no rows at all, even row 0 is refused.
bool linhapaisvalida(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.paises.size());
}

// Real country ids end at 201, so a start country above that means a custom championship.
bool personalizado(const World& w) { return w.geral.paisinicial > 201; }

// A name as the name field keeps it: at most 25 characters.
std::string cortanome(const std::string& nome) {
    FixedString<25> f{};
    f.setUtf8(nome);
    return f.utf8();
}

}  // namespace

// A custom championship with format 2 still gets divisoes10; preencheclubes then lays out panels
// of 20 slots.
TelaEscolha telaescolha(const World& w) {
    return w.geral.formato == 2 && !personalizado(w) ? TelaEscolha::divisoes20
                                                     : TelaEscolha::divisoes10;
}

void iniciaescolha(World& w, EscolhaClubes& e) {
    e = EscolhaClubes{};
    e.tela = telaescolha(w);
    // Runs before escolhepais, because the regional list filled there looks clubs up in the state
    // championships' groups.
    if (w.geral.estaduaison) sorteiaestaduais(w);
    e.escolhaatual = 1;
    const int brasil = indicepais(w, kPaisBrasil);
    escolhepais(w, e, brasil >= 0 ? brasil : 0);
    // legendaclube compares clubs with these slots, so a leftover entry would show a club as
    // taken.
    for (int k = 1; k <= 6; ++k) w.geral.humanos[k] = -1;
}

// A row outside `paises` leaves the current row and its clubs on show.
void escolhepais(World& w, EscolhaClubes& e, int linha) {
    if (!linhapaisvalida(w, linha)) return;
    e.linhapais = linha;
    if (e.tela == TelaEscolha::divisoes20)
        montadivisoes(w, e, linha);
    else
        preencheclubes(w, e, linha);
}

void montadivisoes(World& w, EscolhaClubes& e, int linha) {
    // Clearing comes before the row check, so an invalid row ends with every list empty and
    // hidden.
    for (auto& l : e.listas) l.clear();
    e.visivel.fill(false);
    if (!linhapaisvalida(w, linha)) return;
    pais_& p = w.paises[static_cast<size_t>(linha)];
    const int n = p.numdivisoes;
    preenchedivisao(w, e, 1, linha);
    e.visivel[1] = true;
    if (n < 2) return;
    preenchedivisao(w, e, 2, linha);
    e.visivel[2] = true;
    if (n < 3) return;
    preenchedivisao(w, e, 3, linha);
    e.visivel[3] = true;
    if (n < 4) return;
    if (w.geral.estaduaison && p.pais == kPaisBrasil && temtimesestaduais(w)) {
        // The slots are emptied because the clubs shown in list 5 get division 0 and no longer
        // belong to the fourth division.
        std::fill(std::begin(p.divisoes[3]), std::end(p.divisoes[3]), -1);
        w.geral.regional = 1;
        preenchedivisao(w, e, 5, linha);
        e.visivel[5] = true;
    } else {
        preenchedivisao(w, e, 4, linha);
        e.visivel[4] = true;
    }
}

void preenchedivisao(World& w, EscolhaClubes& e, int d, int linha) {
    if (d < 1 || d > 5 || !linhapaisvalida(w, linha)) return;
    std::vector<int32_t>& lista = e.listas[static_cast<size_t>(d)];
    lista.clear();
    if (d <= 4) {
        for (int32_t t : w.paises[static_cast<size_t>(linha)].divisoes[d - 1])
            if (w.timeValido(t)) lista.push_back(t);
    } else {
        for (size_t t = 0; t < w.times.size(); ++t) {
            time_& c = w.times[t];
            // Division 0 is accepted beside 4 so that clubs already moved to 0 by an earlier fill
            // are found again.
            if (c.pais != kPaisBrasil || (c.divisao != 0 && c.divisao != 4)) continue;
            if (!noestadual(w, static_cast<int>(t))) continue;
            c.divisao = 0;
            lista.push_back(static_cast<int32_t>(t));
        }
    }
    // Both bounds are inclusive, so an empty list passes -1 as its end. Comparing raw bytes puts
    // "Z" before "a".
    ordenaregistros(lista, 0, static_cast<int>(lista.size()) - 1, [&](int32_t a, int32_t b) {
        const std::string_view na = w.times[static_cast<size_t>(a)].nome.bytes();
        const std::string_view nb = w.times[static_cast<size_t>(b)].nome.bytes();
        return na.compare(nb);
    });
}

bool noestadual(const World& w, int time) {
    if (!w.timeValido(time)) return false;
    const int32_t estado = w.times[static_cast<size_t>(time)].estado;
    if (estado < 0 || estado > 26) return false;
    const estadual_& e = w.estaduais[estado];
    // The clamp keeps the loop within four levels; a club placed in a level beyond numgrupos does
    // not count.
    const int niveis = std::clamp<int>(e.numgrupos, 0, 4);
    for (int r = 0; r < niveis; ++r)
        for (int32_t t : e.grupos[r])
            if (t == time) return true;
    return false;
}

void preencheclubes(World& w, EscolhaClubes& e, int linha) {
    for (auto& r : e.radios) r.clear();
    if (!linhapaisvalida(w, linha)) return;
    const pais_& p = w.paises[static_cast<size_t>(linha)];
    // Divisions of 10 offer up to four panels; divisions of 20 (custom
    // championships only) three, never a fourth division of 20.
    const bool vinte = w.geral.formato == 2;
    const int paineis = vinte ? 3 : 4;
    const int vagas = vinte ? 20 : 10;
    for (int d = 1; d <= paineis; ++d) {
        if (d > p.numdivisoes) break;
        for (int k = 0; k < vagas; ++k) {
            RadioClube r;
            r.time = p.divisoes[d - 1][k];
            // Empty slots are added too, as inactive radios, so radio k stays slot k. Validity is
            // tested first because the club is then used as an index.
            r.ativo = w.timeValido(r.time) && !w.times[static_cast<size_t>(r.time)].humano;
            e.radios[static_cast<size_t>(d)].push_back(r);
        }
    }
}

bool mostrarotulotime(const World& w) { return w.geral.numhumanos != 1; }

std::string rotulotime(const EscolhaClubes& e) { return "Time " + std::to_string(e.escolhaatual); }

// With two humans, the first reads "Escolher time 2" and the second "Iniciar jogo".
std::string legendabotaoescolha(const World& w, const EscolhaClubes& e) {
    if (e.escolhaatual < w.geral.numhumanos)
        return "Escolher time " + std::to_string(e.escolhaatual + 1);
    return "Iniciar jogo";
}

std::string legendaclube(const World& w, const EscolhaClubes& e, int time) {
    if (!w.timeValido(time)) return {};
    for (int k = 1; k <= 6; ++k)
        if (w.geral.humanos[k] == time) return "[" + e.nomeshumanos[static_cast<size_t>(k)] + "]";
    return w.times[static_cast<size_t>(time)].nome.utf8();
}

ResultadoEscolha escolhetime(World& w, EscolhaClubes& e, int time, const std::string& nome) {
    const int n = e.escolhaatual;
    if (!w.timeValido(time) || n < 1 || n > 6) return ResultadoEscolha::nenhum;
    time_& c = w.times[static_cast<size_t>(time)];
    // Refusal comes before any write, so the same human can simply choose again.
    if (c.humano) return ResultadoEscolha::recusado;
    c.humano = 1;
    w.geral.humanos[n] = time;
    w.geral.timeatual = time;
    // The custom championship's single row already had comhumano set by continuapersonalizado.
    const bool unicalinha = e.tela == TelaEscolha::divisoes10 && personalizado(w);
    if (!unicalinha && linhapaisvalida(w, e.linhapais))
        w.paises[static_cast<size_t>(e.linhapais)].comhumano = 1;
    e.nomeshumanos[static_cast<size_t>(n)] = cortanome(nome);
    // The radios store whether a club is free, so they are rebuilt after a pick; the drop-down
    // lists hold just club indexes.
    if (e.tela == TelaEscolha::divisoes10) preencheclubes(w, e, e.linhapais);
    if (n >= w.geral.numhumanos) return ResultadoEscolha::construir;
    ++e.escolhaatual;
    return ResultadoEscolha::proximo;
}

}  // namespace vz
