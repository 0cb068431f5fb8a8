/*
 * Appends season-stamped rows to the world's lists of honours and scans those lists, and the
 * stored match reports, to answer later questions. Recording a title also works out its manager
 * and, for eligible kinds and placings, goes on to add prestige, which may lift the club's
 * reputation. The World holds all the changing state, so answers depend on append order: forward
 * scans return the oldest match, while the latest league champion is sought from the end.
 */
#include "career/archives.h"

#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/match_report_record.h"
#include "shell/placing_record.h"
#include "shell/scorer_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

// Indexed by placing, then kind; row 0 and column 0 are padding so that both numbers can be used
// unshifted. First place in kind 5 gives 40000, second place 1000.
const std::array<std::array<int, 11>, 3> tabelaprestigio = {{
    {},
    // kind:  1    2   3     4      5     6  7  8  9    10
    {0, 500, 200, 10, 5000, 40000, 1000, 0, 0, 0, 1000},
    {0, 90, 50, 5, 1000, 1000, 500, 0, 0, 0, 500},
}};

namespace {

// Offset of a national team's row in a title's manager field when the team
// has no manager of its own.
constexpr int kTecnicoSelecao = 50000;

// The upper three bounds are inclusive and the lower two are not: 1000 points give 3, but 100 give
// 1 and 10 give 0.
int nivelprestigio(int pontos) {
    if (pontos >= 100000) return 5;
    if (pontos >= 10000) return 4;
    if (pontos >= 1000) return 3;
    if (pontos > 100) return 2;
    if (pontos > 10) return 1;
    return 0;
}

int tecnicodotitulo(const World& w, int tipo, int time) {
    if (!w.timeValido(time)) return -1;
    const time_& t = w.times[static_cast<size_t>(time)];
    if ((tipo >= 0 && tipo <= 6) || tipo == 10) return t.tecnico;
    // With estado 3 and no manager the result is 50003, so a reader must test for the offset
    // before using the value as a row of managers.
    if (tipo >= 7 && tipo <= 9) return t.tecnico >= 0 ? t.tecnico : kTecnicoSelecao + t.estado;
    return -1;
}

}  // namespace

void addtitulo(World& w, int tipo, int time, int pais, int divisao, int estado, int variante,
               int colocacao) {
    titulo_ t{};
    t.temporada = w.geral.temporada;
    t.campeonato = indicecompeticao(w, tipo, pais, divisao, estado, variante);
    t.time = time;
    t.colocacao = colocacao;
    t.tecnico = tecnicodotitulo(w, tipo, time);
    w.titulos.push_back(t);

    // The row is already stored here, so other placings are archived too and merely earn no
    // points.
    if (colocacao != 1 && colocacao != 2) return;
    bool premia = false;
    switch (tipo) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 10: premia = true; break;
    // The table knows nothing of divisions: a title in division 2 is recorded but must be kept
    // from its 500 points here.
    case 1: premia = divisao == 1; break;
    case 3: premia = variante == 1; break;
    default: break;
    }
    if (premia) addprestigio(w, time, tipo, colocacao);
}

void addprestigio(World& w, int time, int tipo, int colocacao) {
    if (!w.timeValido(time) || colocacao < 1 || colocacao > 2 || tipo < 1 || tipo > 10) return;
    time_& t = w.times[static_cast<size_t>(time)];
    if (t.reputacao >= 5) return;
    t.prestigio += tabelaprestigio[static_cast<size_t>(colocacao)][static_cast<size_t>(tipo)];
    const int nivel = nivelprestigio(t.prestigio);
    // Points and level can disagree: a club at level 4 with 0 points that gains 500 would rate 2,
    // and keeps 4.
    if (nivel > t.reputacao) t.reputacao = nivel;
}

void addcampeao(World& w, int tipo, int time, int tecnico, int divisao, int colocacao, int pais) {
    campeao_ c{};
    c.temporada = w.geral.temporada;
    c.tipo = tipo;
    c.time = time;
    c.tecnico = tecnico;
    c.divisao = divisao;
    c.colocacao = colocacao;
    // tecnicocampeao compares this field, so for kinds 4 and 6 its caller must pass the block
    // number as the country.
    c.pais = (tipo == 4 || tipo == 6) ? w.loteatual : pais;
    w.campeoes.push_back(c);
}

void addartilheiro(World& w, int campeonato, int time, int jogador, int gols) {
    artilheiro_ a{};
    a.temporada = w.geral.temporada;
    a.campeonato = campeonato;
    a.time = time;
    a.jogador = jogador;
    a.gols = gols;
    w.artilheiros.push_back(a);
}

void addcolocacao(World& w, int time, int colocacao, int tipo, int divisao) {
    colocacao_ c{};
    c.time = time;
    c.temporada = w.geral.temporada;
    c.tipo = tipo;
    c.colocacao = colocacao;
    c.divisao = divisao;
    w.colocacoes.push_back(c);
}

int ultimocampeao(const World& w, int pais) {
    const int campeonato = indicecompeticao(w, 1, pais, 1, -1, -1);
    if (campeonato <= 0) return -1;
    // The last matching row is the most recent title. Testing before the decrement keeps the
    // unsigned index valid and skips an empty list.
    for (size_t i = w.titulos.size(); i-- > 0;) {
        const titulo_& t = w.titulos[i];
        if (t.campeonato == campeonato && t.colocacao == 1) return t.time;
    }
    return -1;
}

int achacolocado(const World& w, int pais, int colocacao, int temporada, int tipo, int divisao) {
    const int campeonato = indicecompeticao(w, tipo, pais, divisao, -1, -1);
    if (campeonato <= 0) return -1;
    for (const titulo_& t : w.titulos)
        if (t.temporada == temporada && t.campeonato == campeonato && t.colocacao == colocacao)
            return t.time;
    return -1;
}

int tecnicocampeao(const World& w, int pais, int colocacao, int temporada, int tipo, int divisao) {
    for (const campeao_& c : w.campeoes)
        if (c.temporada == temporada && c.tipo == tipo && c.pais == pais &&
            c.colocacao == colocacao && c.divisao == divisao)
            return c.tecnico;
    return -1;
}

// Gives the row's index, not the player; if a season has several rows for the competition, the
// first appended wins.
int achaartilheiro(const World& w, int campeonato, int temporada) {
    if (campeonato <= 0) return -1;
    for (size_t i = 0; i < w.artilheiros.size(); ++i)
        if (w.artilheiros[i].campeonato == campeonato && w.artilheiros[i].temporada == temporada)
            return static_cast<int>(i);
    return -1;
}

int achasumula(const World& w, int tipo, int rodada, int time) {
    for (size_t i = 0; i < w.sumulas.size(); ++i) {
        const sumula_& s = w.sumulas[i];
        if (s.tipo == tipo && s.rodada == rodada && (s.time1 == time || s.time2 == time))
            return static_cast<int>(i);
    }
    return -1;
}

int achasumulapartida(const World& w, int partida) {
    if (partida < 0 || partida >= static_cast<int>(w.partidas.size())) return -1;
    const partida_& p = w.partidas[static_cast<size_t>(partida)];
    // Date and home club alone identify the match; the away club is not compared.
    for (size_t i = 0; i < w.sumulas.size(); ++i)
        if (w.sumulas[i].data == p.data && w.sumulas[i].time1 == p.time1)
            return static_cast<int>(i);
    return -1;
}

}  // namespace vz
