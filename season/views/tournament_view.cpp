/*
 * Turns the World's tournament state into texts, tables and match rows for the screens to draw;
 * everything takes the World as const and returns values. The kind of tournament is settled first,
 * by tipotorneio, and it then selects the host table, the number of groups, the phase names and
 * the bracket's shape. Group matches are rebuilt from the pairing table and the group lists,
 * knockout matches from the slots in chavesselecoes. Both then pass through resultado, which adds
 * the stored report and score when there is one.
 */
#include "season/views/tournament_view.h"

#include <algorithm>

#include "career/archives.h"
#include "round/round_day.h"
#include "season/calendar.h"
#include "season/pairings.h"
#include "shell/club_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/match_report_record.h"
#include "shell/name_tables.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

int tipotorneio(const World& w) {
    const int t = w.geral.tipo;
    return t >= 7 && t <= 9 ? t : torneiodoano(w);
}

namespace {

// The report of a tournament match at phase `fase` in which `time` played,
// and its score.
void resultado(const World& w, int tipo, int fase, JogoTorneio& j) {
    // The report is looked up by the first side, so a match whose first side is still open keeps
    // the defaults: report -1 and score "x".
    if (!w.timeValido(j.time1)) return;
    j.sumula = achasumula(w, tipo, fase, j.time1);
    if (j.sumula < 0) return;
    const sumula_& s = w.sumulas[static_cast<size_t>(j.sumula)];
    j.placar = std::to_string(s.gols1) + "x" + std::to_string(s.gols2);
}

// The phase of knockout match m of the view, and its index within that
// phase's matches (the slot of the day it is played in).
struct FaseJogo {
    int fase, jogo, slot;
};
// In kind 7 the view's number is also the slot: match 11 gives phase 5, third match, slot 11. In
// the other kinds the slot is 8 lower: match 14 becomes slot 6, the second match of phase 5. Those
// kinds need m >= 9, since a lower number would give slot 0 or less.
FaseJogo fasedojogo(int tipo, int m) {
    if (tipo == 7) {
        if (m <= 8) return {4, m, m};
        if (m <= 12) return {5, m - 8, m};
        if (m <= 14) return {6, m - 12, m};
        return {7, m - 14, m};
    }
    const int s = m - 8;  // slots 1..8 stand in the view's matches 9..16
    if (s <= 4) return {4, s, s};
    if (s <= 6) return {5, s - 4, s};
    return {6, s - 6, s};
}

}  // namespace

std::string nometorneio(int tipo) {
    switch (tipo) {
    case 7: return "Copa do Mundo";
    case 8: return "Copa América";
    case 9: return "Eurocopa";
    default: return {};
    }
}

int sedetorneio(const World& w) {
    // The host is counted from 1, so 0 becomes -1 here and falls out of the range check as "no
    // host". The check uses the size of whichever table the kind selects.
    const int k = w.geral.sede - 1;
    auto em = [k](const auto& tabela) {
        return k >= 0 && k < static_cast<int>(tabela.size()) ? tabela[static_cast<size_t>(k)] : -1;
    };
    switch (tipotorneio(w)) {
    case 7: return em(sedesmundial);
    case 8: return em(sedescopaamerica);
    case 9: return em(sedeseurocopa);
    default: return -1;
    }
}

std::string textosede(const World& w) {
    return std::string(nomeSeguro(nomespaises, sedetorneio(w))) + " " +
           std::to_string(2010 + w.geral.temporada);
}

std::string textofasetorneio(const World& w, int selecao) {
    const int tipo = tipotorneio(w);
    const int fase = w.geral.fasetorneio;
    if (fase >= 1 && fase <= 3) {
        // A team that is not valid gets group 0, for which letragrupo returns an empty text, so
        // the line then has no letter.
        const int grupo = w.timeValido(selecao) ? w.times[static_cast<size_t>(selecao)].grupo : 0;
        return "Grupo " + letragrupo(grupo) + " - " + std::to_string(fase) + "ª rodada";
    }
    // The final and the third-place match share the last phase, so the phase number cannot tell
    // them apart. The caller passes the final's slot (15 in kind 7, otherwise 7), and a team on
    // neither side of it gets the third-place text.
    auto decisao = [&](int slot) {
        const chave_& c = w.chavesselecoes[slot];
        return c.time1 == selecao || c.time2 == selecao ? "Final" : "Decisão 3º lugar";
    };
    if (tipo == 7) {
        switch (fase) {
        case 4: return "Oitavas de Final";
        case 5: return "Quartas de Final";
        case 6: return "Semi-Final";
        case 7: return decisao(15);
        default: return {};
        }
    }
    switch (fase) {
    case 4: return "Quartas de Final";
    case 5: return "Semi-Final";
    case 6: return decisao(7);
    default: return {};
    }
}

int gruposdotorneio(int tipo) { return tipo == 7 ? 8 : tipo == 8 ? 3 : 4; }

std::string letragrupo(int grupo) {
    if (grupo < 1 || grupo > 8) return {};
    return std::string(1, static_cast<char>('A' + grupo - 1));
}

int grupoinicialtorneio(const World& w) {
    const int s = w.geral.selatual;
    if (w.geral.fasetorneio >= 3 || s <= 0 || !w.timeValido(s)) return 1;
    // The clamp keeps the result a group this tournament has, whatever the team's row holds: with
    // three groups, 0 becomes 1 and 4 becomes 3.
    return std::clamp<int>(w.times[static_cast<size_t>(s)].grupo, 1,
                           gruposdotorneio(tipotorneio(w)));
}

// Negative puts a first, so larger values come first. Teams equal on all four counts compare as 0.
int comparagruposelecao(const timesort_& a, const timesort_& b) {
    if (a.pontos != b.pontos) return a.pontos > b.pontos ? -1 : 1;
    if (a.saldo != b.saldo) return a.saldo > b.saldo ? -1 : 1;
    if (a.golspro != b.golspro) return a.golspro > b.golspro ? -1 : 1;
    if (a.vitorias != b.vitorias) return a.vitorias > b.vitorias ? -1 : 1;
    return 0;
}

std::vector<LinhaTabela> tabelagruposelecao(const World& w, int grupo) {
    if (grupo < 1 || grupo > 8) return {};
    const int tipo = tipotorneio(w);
    std::vector<timesort_> v;
    for (const int32_t t : w.geral.gruposselecoes[grupo - 1])
        if (w.timeValido(t)) v.push_back(linhatabela(w, t, tipo));
    // The sort takes the index of the last row, not the count; the size test keeps an empty table
    // from passing -1.
    if (v.size() > 1) ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, comparagruposelecao);
    auto linhas = linhastabela(v);
    for (size_t k = 0; k < linhas.size() && k < 2; ++k) linhas[k].cor = kZonaAcesso;
    return linhas;
}

std::array<JogoTorneio, 6> jogosgruposelecao(const World& w, int grupo) {
    std::array<JogoTorneio, 6> r{};
    const int tipo = tipotorneio(w);
    if (grupo < 1 || grupo > gruposdotorneio(tipo)) return r;
    for (int rodada = 1; rodada <= 3; ++rodada) {
        // The round puts the day's matches into slots group by group, skipping
        // a pair that lacks a side: the slot decides the venue.
        int slot = 0;
        // Starts at group 1 even for a later group, because the slots used by earlier groups
        // decide where this one begins. With groups A and B complete, group C's first match of a
        // round is slot 5.
        for (int g = 1; g <= grupo; ++g)
            for (int k = 1; k <= 2; ++k) {
                const Confronto c = confrontos4(rodada, 1, k);
                if (c.casa < 1 || c.fora < 1) continue;
                const int casa = w.geral.gruposelecao(g, c.casa);
                const int fora = w.geral.gruposelecao(g, c.fora);
                const bool joga = w.timeValido(casa) && w.timeValido(fora);
                if (joga) ++slot;
                if (g != grupo) continue;
                // Two entries a round, in order: round 2, match 1 goes to index 2, and round 3,
                // match 2 to index 5.
                JogoTorneio& j = r[static_cast<size_t>(2 * (rodada - 1) + k - 1)];
                j.time1 = w.timeValido(casa) ? casa : -1;
                j.time2 = w.timeValido(fora) ? fora : -1;
                const int grupocasa =
                    tipo == 7 && joga ? w.times[static_cast<size_t>(casa)].grupo : grupo;
                // A complete pair has already advanced the counter. An incomplete one has not, so
                // it asks for the venue of the next slot, the one it would take if complete.
                j.local = localjogotorneio(w, tipo, rodada, grupocasa, joga ? slot : slot + 1);
                resultado(w, tipo, rodada, j);
            }
    }
    return r;
}

ChaveTorneio chavetorneio(const World& w) {
    ChaveTorneio c;
    const int tipo = tipotorneio(w);
    const int fase = w.geral.fasetorneio;
    c.oitavas = tipo == 7;
    auto poe = [&](int m, const std::string& a, const std::string& b) {
        c.rotulo1[static_cast<size_t>(m)] = a;
        c.rotulo2[static_cast<size_t>(m)] = b;
    };
    if (tipo == 7) {
        // The round of 16 pairs the groups' first and second places; every
        // later match the winners (the third place the semi-finals' losers).
        static const char kOitavas[8][2] = {{'A', 'B'}, {'C', 'D'}, {'B', 'A'}, {'D', 'C'},
                                            {'E', 'F'}, {'G', 'H'}, {'F', 'E'}, {'H', 'G'}};
        for (int m = 1; m <= 8; ++m)
            poe(m, std::string("1º grupo ") + kOitavas[m - 1][0] + " ",
                std::string(" 2º grupo ") + kOitavas[m - 1][1]);
        // Row m - 9 holds the two matches that feed match m: match 10 takes the winners of 5 and
        // 6, and the final, 15, those of 13 and 14.
        static const int kVencedores[7][2] = {{1, 2},  {5, 6},   {3, 4},  {7, 8},
                                              {9, 10}, {11, 12}, {13, 14}};
        for (int m = 9; m <= 15; ++m)
            poe(m, "vencedor jogo " + std::to_string(kVencedores[m - 9][0]) + " ",
                " vencedor jogo " + std::to_string(kVencedores[m - 9][1]));
        poe(16, "perdedor jogo 13 ", " perdedor jogo 14 ");
        for (int m = 1; m <= 16; ++m) c.numero[static_cast<size_t>(m)] = std::to_string(m);
    } else {
        // Kind 8 has three groups, so the two places that group D fills in kind 9 go to the best
        // third-placed teams.
        const bool america = tipo == 8;
        poe(9, "1º Grupo A ", "2º Grupo B ");
        poe(10, "1º Grupo C ", america ? "2º melhor 3º col. " : "2º Grupo D ");
        poe(11, "1º Grupo B ", "2º Grupo A ");
        poe(12, america ? "1º melhor 3º col. " : "1º Grupo D ", "2º Grupo C ");
        poe(13, "Vencedor jogo 1 ", "Vencedor jogo 2 ");
        poe(14, "Vencedor jogo 3 ", "Vencedor jogo 4 ");
        poe(15, "Vencedor jogo 5 ", "Vencedor jogo 6 ");
        poe(16, "Perdedor jogo 5 ", "Perdedor jogo 6 ");
        // Numbers on screen restart at 1, so match 9 shows "1". The labels above count the same
        // way: "jogo 5" is entry 13, the first semi-final.
        for (int m = 9; m <= 16; ++m) c.numero[static_cast<size_t>(m)] = std::to_string(m - 8);
    }
    for (int m = c.oitavas ? 1 : 9; m <= 16; ++m) {
        const FaseJogo f = fasedojogo(tipo, m);
        JogoTorneio& j = c.jogos[static_cast<size_t>(m)];
        // Set before the checks below, so a match still showing its placeholders already has its
        // venue.
        j.local = cidadejogo(w, tipo, f.fase, 0, f.jogo);
        // A round's slots are shown once its phase has come.
        if (fase < f.fase) continue;
        const chave_& k = w.chavesselecoes[f.slot];
        // Both sides must be known; with one missing, both placeholders stay.
        if (!w.timeValido(k.time1) || !w.timeValido(k.time2)) continue;
        j.time1 = k.time1;
        j.time2 = k.time2;
        resultado(w, tipo, f.fase, j);
    }
    return c;
}

}  // namespace vz
