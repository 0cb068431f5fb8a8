// The day's report screen's rules: the groups listed, the results grid, the
// caption and the details of a match from the season's archives.
#include "matchday/rules/day_report_rules.h"

#include <algorithm>
#include <cmath>

#include "matchday/matchday.h"
#include "matchday/rules/lineup_rules.h"
#include "season/fixtures.h"
#include "shell/appearance_records.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/markup_text.h"
#include "shell/match_report_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr const char* kIconeContusao = " <img src=\"i_ct\">";
// Caps the walk back through a slot's substitutions in addnaescalacao. Three rows make at most
// four printed lines: the first player and three replacements.
constexpr int kMaxSubstituicoes = 3;  // rows of a slot's chain

// Player names reach the panels through here because they are joined into markup, where a raw
// bracket or ampersand would break the text. An invalid index gives an empty name, so the line is
// still printed.
std::string nomejogador(const World& w, int p) {
    return escapamarkup(w.jogadorValido(p) ? w.jogadores[p].nome.utf8() : std::string());
}

// "19/2º ": the minute of an event and its half.
std::string minutometade(int tick) {
    // Tick 92 is the last of the first half and 93 the first of the second. The trailing blank is
    // part of the result: mostrapartida removes it for the cards, so dropping it here would make
    // that step cut into the half's sign.
    return std::to_string(minutojogo(tick)) + (tick <= 92 ? "/1º " : "/2º ");
}

// The text is not owned: it points at literals and static tables that outlive the grid. The
// position is the row the header takes in the finished grid, with the headers above it already
// counted.
struct Cabecalho {
    const char* texto;
    int posicao;
};

// The headers must come in ascending position, since each insertion shifts the rows below it and
// the length is read again each time. With ten matches and headers at 0 and 6, the first makes
// eleven rows and the second lands after five matches. A header is dropped when the list ends more
// than one row short of its place; one row short, it goes at the end. An empty list still takes
// the header at 0.
void inserecabecalhos(std::vector<LinhaResultado>& linhas, const std::vector<Cabecalho>& cs) {
    for (const Cabecalho& c : cs) {
        const int n = static_cast<int>(linhas.size());
        if (n < c.posicao - 1) continue;
        LinhaResultado h;
        h.cabecalho = c.texto;
        linhas.insert(linhas.begin() + std::min(c.posicao, n), h);
    }
}

// The groups of the state championship (kind 3) use these captions too, not just the national
// divisions.
const char* const kDivisoes[4] = {"1ª divisão", "2ª divisão", "3ª divisão", "4ª divisão"};

}  // namespace

// ------------------------------------------------------------ the groups --

bool temclassificacao(int tipo) { return tipo != 0 && tipo != 2 && tipo != 5 && tipo != 10; }

// Kinds that match no branch keep the defaults: no list offered and group 0.
GrupoRelatorio gruporelatorio(const World& w) {
    GrupoRelatorio g;
    const int tipo = w.geral.tipo;
    if (tipo == 4 || tipo == 6) {
        g.copas = true;
        g.copa1 = tipo == 4 ? "Libertadores" : "Sul-Americana";
        g.copa2 = tipo == 4 ? "Liga Campeões" : "Liga Europa da UEFA";
        // Cup groups count from 1. Group 1 is the cup named in copa1, and legendarelatorio tests
        // for the same value.
        g.grupo = 1;
    } else if (tipo == 1 || tipo == 2) {
        const int n = static_cast<int>(w.paises.size());
        // With a single country there is no list to offer, and group 0 is already its row.
        g.paises = n > 1;
        if (g.paises) {
            for (int r = 0; r < n; ++r) {
                const pais_& p = w.paises[r];
                if (!p.comhumano && !p.mostrarjogos) continue;
                // The first country that passes wins. One with mostrarjogos set passes for both
                // kinds. One with only comhumano passes for kind 1, but for kind 2 only while
                // fasecopa is below 3 and achajogo returns a row. If none passes, group 0 stays.
                if (tipo == 1 || (w.geral.fasecopa < 3 && achajogo(w, r, 2, 1) >= 0) ||
                    p.mostrarjogos) {
                    g.grupo = r;
                    break;
                }
            }
        }
    } else if (tipo == 3) {
        g.estados = true;
        int primeiro = -1;
        // The list keeps the state's own number rather than its place in the list, because the
        // same number later indexes w.estaduais and the caption's table.
        for (int e = 0; e <= 26; ++e) {
            if (!w.estaduais[e].ativo) continue;
            g.listaestados.push_back(e);
            if (primeiro < 0 && w.estaduais[e].comhumano) primeiro = e;
        }
        // Without an active state that has a human club, the selection falls back to the world's
        // current state.
        g.grupo = primeiro >= 0 ? primeiro : w.estadoatual;
    }
    return g;
}

// -------------------------------------------------------- results grid --

std::vector<LinhaResultado> resultadosdia(const World& w, int grupo) {
    std::vector<LinhaResultado> linhas;
    const geral_& g = w.geral;
    const double hoje = datahoje(w);
    for (size_t i = 0; i < w.sumulas.size(); ++i) {
        const sumula_& s = w.sumulas[i];
        // The dates are compared as exact doubles, so a report is listed only if its stored date
        // equals what datahoje returns, with no tolerance.
        if (s.data != hoje || s.tipo != g.tipo || s.grupo != grupo) continue;
        LinhaResultado l;
        // The archive index travels with the row: it is what mostrapartida takes to open the
        // match, and a value of 0 or more is what tells a match from a header.
        l.sumula = static_cast<int>(i);
        l.time1 = s.time1;
        l.time2 = s.time2;
        l.gols1 = s.gols1;
        l.gols2 = s.gols2;
        l.placar = std::to_string(s.gols1) + "x" + std::to_string(s.gols2);
        linhas.push_back(l);
    }

    std::vector<Cabecalho> cabecalhos;
    switch (g.tipo) {
    case 1: {
        // A group that is not a country row counts as having one division.
        const int divisoes = grupo >= 0 && grupo < static_cast<int>(w.paises.size())
                                 ? w.paises[grupo].numdivisoes
                                 : 1;
        // Rows taken by one division with its header: ten matches and a header in format 2,
        // otherwise five and a header. The headers therefore fall on rows 0, 11, 22, 33 or 0, 6,
        // 12, 18.
        const int passo = g.formato == 2 ? 11 : 6;
        cabecalhos.push_back({kDivisoes[0], 0});
        // Outside format 2 the second header is queued even for a country with one division. It
        // appears only if the list is long enough, since inserecabecalhos drops what does not fit.
        for (int d = 2; d <= 4; ++d)
            if (d <= divisoes || (d == 2 && g.formato != 2))
                cabecalhos.push_back({kDivisoes[d - 1], passo * (d - 1)});
        break;
    }
    case 4:
    case 6: {
        // The group stage: the cup's phase as the report finds it.
        static const char* const grupos[8] = {"Grupo 1", "Grupo 2", "Grupo 3", "Grupo 4",
                                              "Grupo 5", "Grupo 6", "Grupo 7", "Grupo 8"};
        // Each group fills three rows, a header and two matches, so the headers fall on rows 0, 3,
        // 6 and on to 21. Past phase 3 the matches are listed without headers.
        if ((g.tipo == 4 ? g.cont1[1] : g.cont2[1]) <= 3)
            for (int k = 0; k < 8; ++k) cabecalhos.push_back({grupos[k], 3 * k});
        break;
    }
    case 7:
    case 8:
    case 9: {
        static const char* const grupos[8] = {"Grupo A", "Grupo B", "Grupo C", "Grupo D",
                                              "Grupo E", "Grupo F", "Grupo G", "Grupo H"};
        // Kind 7 has eight groups, kind 9 four and kind 8 three, again with two matches under each
        // header.
        const int n = g.tipo == 7 ? 8 : g.tipo == 9 ? 4 : 3;
        if (g.fasetorneio <= 4)
            for (int k = 0; k < n; ++k) cabecalhos.push_back({grupos[k], 3 * k});
        break;
    }
    case 3: {
        // Here the group is a state's number and indexes w.estaduais, so it is checked before the
        // read.
        if (g.faseestadual <= 6 && grupo >= 0 && grupo <= 26) {
            const int n = w.estaduais[grupo].numgrupos;
            cabecalhos.push_back({kDivisoes[0], 0});
            // A step of four rows: a header and three matches for each group.
            if (n >= 2) cabecalhos.push_back({kDivisoes[1], 4});
            if (n >= 3) cabecalhos.push_back({kDivisoes[2], 8});
            if (n == 4) cabecalhos.push_back({kDivisoes[3], 12});
        }
        break;
    }
    default: break;
    }
    // Must follow the collecting loop, because the positions are checked against the full number
    // of matches.
    inserecabecalhos(linhas, cabecalhos);
    return linhas;
}

// Two rows are enough to look at. A second header never lands above row 2, so when row 0 is a
// header, row 1 is a match or does not exist. A grid with only a header also gives -1, which
// mostrapartida answers with blank details.
int primeirapartida(const std::vector<LinhaResultado>& linhas) {
    for (size_t i = 0; i < linhas.size() && i < 2; ++i)
        if (linhas[i].sumula >= 0) return linhas[i].sumula;
    return -1;
}

// A group that is not a country row is passed on as country -1 rather than used as an index.
std::string legendarelatorio(const World& w, int grupo) {
    const auto& r = *w.rodadaatual;
    const int tipo = w.geral.tipo;
    const bool pais = grupo >= 0 && grupo < static_cast<int>(w.paises.size());
    switch (tipo) {
    case 1:
        return "Campeonato " + adjetivopais(pais ? w.paises[grupo].pais : -1) + r.descricaorodada;
    case 2: return "Copa " + nomepaisartigo(pais ? w.paises[grupo].pais : -1) + r.descricaorodada;
    case 4:
        return std::string(grupo == 1 ? "Taça libertadores" : "Liga dos Campeões") +
               r.descricaorodada;
    case 6:
        return std::string(grupo == 1 ? "Copa Sul-Americana" : "Liga Europa da UEFA") +
               r.descricaorodada;
    case 3:
        // The state listed, which need not be the last one the round
        // screen played: every state's round of the day is the same round.
        if (grupo >= 0 && grupo <= 26)
            return "Campeonato " + std::string(nomeSeguro(adjetivosestados, grupo)) +
                   r.descricaorodada;
        // A state outside 0 to 26 takes the round's own title, or its legend when the title is
        // empty.
        [[fallthrough]];
    default: return r.titulorodada.empty() ? r.legenda : r.titulorodada;
    }
}

// ------------------------------------------------------- match details --

std::string textonota(float nota, char separador) {
    // Written as a negation so that a NaN is caught together with zero and negative ratings.
    if (!(nota > 0)) return "s/n";
    // Rounding to whole tenths comes first, so the carry is right: 6.96 becomes 70 tenths and
    // prints as "7", while 6.5 becomes 65 and prints with its decimal.
    const long decimos = std::lround(nota * 10.0);
    return std::to_string(decimos / 10) +
           (decimos % 10 ? std::string(1, separador) + std::to_string(decimos % 10) : "");
}

// The row given holds the player who finished in the slot. Each reserve row holds the rating and
// injuries of the player who went off. Say 5 started, 12 replaced him at tick 100 and 14 replaced
// 12 at tick 140: the search starts at 14, finds 12, then 5, and stops because nobody went off for
// 5.
std::string addnaescalacao(const World& w, int sumula, const atuacao_& a, char separador) {
    const std::string prefixo =
        std::string(a.posicao >= 1 && a.posicao <= 25 ? siglasposicao[a.posicao] : "") +
        "<IND x=\"12\"> - ";
    auto icone = [](int contusoes) { return contusoes > 0 ? kIconeContusao : ""; };

    // The chain of the slot, from the last substitution back to the first:
    // each row brought on the player the row before it took off.
    std::vector<const atuacaoreserva_*> cadeia;
    int procurado = a.jogador;
    while (static_cast<int>(cadeia.size()) < kMaxSubstituicoes && procurado > 0) {
        const atuacaoreserva_* achado = nullptr;
        for (const atuacaoreserva_& r : w.atuacoesreservas)
            if (r.sumula == sumula && r.entrou == procurado) {
                achado = &r;
                break;
            }
        // A row met twice would mean a circle, such as two players recorded as replacing each
        // other; stopping there keeps any substitution from printing twice.
        if (!achado || std::find(cadeia.begin(), cadeia.end(), achado) != cadeia.end()) break;
        cadeia.push_back(achado);
        procurado = achado->saiu;
    }

    if (cadeia.empty())
        return "<FONT  size=\"10\"><b>" + prefixo + nomejogador(w, a.jogador) + " " +
               icone(a.contusoes) + "<IND x=\"165\">" + textonota(a.nota, separador) +
               "</b></font><br>";

    // Printed in the order the substitutions were made: the starter, then
    // each player brought on with the minute he came on.
    std::reverse(cadeia.begin(), cadeia.end());
    const atuacaoreserva_& primeira = *cadeia.front();
    std::string texto = "<FONT  size=\"10\"><b>" + prefixo + nomejogador(w, primeira.saiu) +
                        icone(primeira.contusoes) + "<IND x=\"165\">" +
                        textonota(primeira.nota, separador) + "</b><font><br>";
    // A player's rating comes from the row in which he left, but his entry minute from the row
    // before. In the example above, 12 takes his rating from the second row and tick 100 from the
    // first.
    for (size_t k = 1; k < cadeia.size(); ++k)
        texto += "<FONT  size=\"9\"><IMG src=\"i_sub\">" + nomejogador(w, cadeia[k]->saiu) +
                 icone(cadeia[k]->contusoes) + " " + minutometade(cadeia[k - 1]->tick) +
                 "<IND x=\"165\">" + textonota(cadeia[k]->nota, separador) + "</b><font><br>";
    // The last player on never left, so his rating and injuries come from the lineup row itself.
    texto += "<FONT  size=\"9\"><IMG src=\"i_sub\">" + nomejogador(w, a.jogador) + " " +
             icone(a.contusoes) + minutometade(cadeia.back()->tick) + "<IND x=\"165\">" +
             textonota(a.nota, separador) + "<font><br>";
    return texto;
}

// An index outside the archive returns the default details, so the screen can pass the -1 of an
// empty grid.
DetalhePartida mostrapartida(const World& w, int sumula, char separador) {
    DetalhePartida d;
    if (sumula < 0 || sumula >= static_cast<int>(w.sumulas.size())) return d;
    const sumula_& s = w.sumulas[sumula];
    d.time1 = s.time1;
    d.time2 = s.time2;
    if (s.tipo == 5)
        d.estadio = "Japão";
    else if (w.timeValido(s.time1))
        d.estadio = w.times[s.time1].estadio.utf8();
    // When this is false, the crowd, its breakdown and the income stay empty strings.
    d.mostrapublico = !(s.tipo == 5 || (s.tipo >= 7 && s.tipo <= 9));
    if (d.mostrapublico) {
        d.publico = formatanumero(s.publico) + " pagantes";
        d.dicapublico = "(G:" + formatamilhar(s.setores[0]) + " A:" + formatamilhar(s.setores[1]) +
                        " Cd:" + formatamilhar(s.setores[2]) +
                        " Cm:" + formatamilhar(s.setores[3]) + ")";
        d.renda = "$" + formatamilhar(s.renda);
    }
    // Entry 0 of a side's statistics is its possession; entries 1 to 4 are read in the loop below.
    const posse_ p = percentualposse(s.estatisticas1[0], s.estatisticas2[0]);
    d.posse1 = std::to_string(p.casa) + "%";
    d.posse2 = std::to_string(p.fora) + "%";
    d.placar = std::to_string(s.gols1) + " x " + std::to_string(s.gols2);
    if (s.penaltis)
        d.penaltis = "(P:" + std::to_string(s.golspenaltis[0]) + "x" +
                     std::to_string(s.golspenaltis[1]) + ")";
    const int32_t* est[2] = {s.estatisticas1, s.estatisticas2};
    for (int k = 0; k < 2; ++k) {
        d.roubadas[k] = est[k][1];
        d.finalizacoes[k] = est[k][2];
        d.passeserrados[k] = est[k][3];
        d.faltas[k] = est[k][4];
        // The three tactics share one table: styles from entry 0, attack from 3, marking from 6. A
        // value out of range leaves its text empty.
        const int e = s.estilos[k], a = s.ataques[k], m = s.marcacoes[k];
        d.estilo[k] = std::string(e >= 0 && e <= 2 ? taticas[e] : "");
        d.ataque[k] = std::string(a >= 0 && a <= 1 ? taticas[3 + a] : "");
        d.marcacao[k] = std::string(m >= 0 && m <= 2 ? taticas[6 + m] : "");
    }

    // Both lineups, by the display order of the slots' codes.
    for (int k = 0; k < 2; ++k) {
        const int time = k == 0 ? s.time1 : s.time2;
        std::vector<const atuacao_*> linhas;
        // Keeps the first eleven rows of this side in archive order. The pointers stay valid
        // because the world is const here.
        for (const atuacao_& a : w.atuacoes)
            if (a.sumula == sumula && a.time == time && linhas.size() < 11) linhas.push_back(&a);
        // Slots with the same code keep their archive order, and a code missing from ordemexibicao
        // is not printed.
        for (int codigo : ordemexibicao)
            for (const atuacao_* a : linhas)
                if (a->posicao == codigo)
                    d.escalacao[k] += addnaescalacao(w, sumula, *a, separador);
    }

    // Goals and cards, in the order they happened.
    int esquerda = 0, direita = 0;
    std::string gols, cartoes[2];
    // Nothing is sorted: the running score relies on the archive already being in order of play.
    for (const lance_& l : w.lances) {
        if (l.jogo != sumula) continue;
        const bool primeiro = l.time == s.time1;
        // The goal goes to the side named in the event, and the score is raised before it is
        // printed. An equaliser after 1x0 therefore reads 1x1.
        if (l.tipo == 4 || l.tipo == 8 || l.tipo == 14 || l.tipo == 15) {
            (primeiro ? esquerda : direita) += 1;
            const char* marca = l.tipo == 8    ? "(C)"
                                : l.tipo == 14 ? "(F)"
                                : l.tipo == 15 ? "(P)"
                                               : "";
            gols += std::string("<P align=\"") + (primeiro ? "left" : "right") + "\">" +
                    std::to_string(esquerda) + "x" + std::to_string(direita) + " " +
                    nomejogador(w, l.jogador) + " " + minutometade(l.tick) + marca + "</p>";
        } else if (l.tipo == 13) {
            const char* icone = l.detalhe == 1   ? "<IMG src=\"i_ca\">"
                                : l.detalhe == 2 ? "<IMG src=\"i_cv\">"
                                                 : "<IMG src=\"i_cacv\">";
            std::string minuto = minutometade(l.tick);
            minuto.pop_back();  // no blank before the line break
            cartoes[primeiro ? 0 : 1] +=
                std::string(icone) + nomejogador(w, l.jogador) + " " + minuto + "<br>";
        }
    }
    // The wrapper is added even without goals, so this text is never empty.
    d.gols = "<FONT size=\"8\" face=\"Arial\">" + gols + "</font>";
    d.cartoes[0] = "<br>" + cartoes[0];
    d.cartoes[1] = "<br>" + cartoes[1];
    return d;
}

}  // namespace vz
