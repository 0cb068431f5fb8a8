// Match reports and the results archive: every match leaves a report in
// `sumulas` (with its events copied to `lances` and its player rows) and,
// except national-team matches, a row of the results archive.
#include <algorithm>
#include <span>
#include <vector>

#include "matchday/matchday.h"
#include "round/round_day.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/result_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

// Turns the finished slots of a batch into lasting records. historicorodada appends a report for
// each slot with two valid clubs and notes its index in rodadaatual->sumulasjogos; anotadisputas
// later follows those indexes to fill in shoot-outs, so it has to run second and before the slots
// are cleared. arquivaresultado works alone, from one slot and the current season and kind.
// rodadasumula folds turn and phase into the single round number that the reports carry.
int rodadasumula(const World& w) {
    const geral_& g = w.geral;
    switch (g.tipo) {
    case 1:
        if (g.turno != 2) return g.rodada;
        // Second-turn rounds restart at 1, so the first turn's length is added: round 1 becomes 20
        // in format 2 and 10 in format 4. Other formats give 0.
        return g.formato == 2 ? g.rodada + 19 : g.formato == 4 ? g.rodada + 9 : 0;
    case 2: return g.rodadacopa;
    // The first turn has phases 1 to 5, so phase 1 of the second turn is stored as 6.
    case 3: return g.faseestadual + (g.turnoestadual == 2 ? 5 : 0);
    // The first stage has rounds 1 to 3, so phase 1 of the second stage is stored as 4. The leg,
    // cont1[2], is left out: both legs share a number.
    case 4: return g.cont1[1] + (g.cont1[0] != 1 ? 3 : 0);
    case 6: return g.cont2[1] + (g.cont2[0] != 1 ? 3 : 0);
    case 5: return 1;
    case 7:
    case 8:
    case 9: return g.fasetorneio;
    default: return 0;
    }
}

void guardaeventos(World& w, int sumula, int jogo) {
    guardaeventos(w, sumula, linhaslances(w, jogo));
}

void guardaeventos(World& w, int sumula, std::span<const int32_t> linhas) {
    for (const int32_t i : linhas) {
        // Works on a copy: in `lances` the field jogo holds the report index, while the batch's
        // own event keeps its slot number.
        lance_ c = w.lancesrodada[static_cast<size_t>(i)];
        c.jogo = sumula;
        w.lances.push_back(c);
    }
}

void arquivaresultado(World& w, int jogo) {
    const jogos& s = w.jogosrodada[jogo];
    resultado_ r{};
    r.time1 = s.time1;
    r.time2 = s.time2;
    r.gols1 = s.gols1;
    r.gols2 = s.gols2;
    r.temporada = w.geral.temporada;
    r.tipo = w.geral.tipo;
    w.resultados.push_back(r);
}

void historicorodada(World& w) {
    const geral_& g = w.geral;
    const int rodada = rodadasumula(w);
    int grupo = 0;
    if (g.tipo == 3) grupo = w.estadoatual;
    // Kinds with no state or batch keep 0, which is also a valid state or batch index, so grupo
    // means something only together with tipo.
    if (g.tipo == 1 || g.tipo == 2 || g.tipo == 4 || g.tipo == 6) grupo = w.loteatual;
    // Slot 0 is not a match, so the last usable slot is size - 1. With no slots n is -1 and the
    // loops over matches do nothing.
    const int n =
        std::min<int>(w.rodadaatual->numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    std::vector<int32_t>& sumulasjogos = w.rodadaatual->sumulasjogos;
    // -1 marks a slot without a report, which anotadisputas skips.
    sumulasjogos.assign(w.jogosrodada.size(), -1);
    // The batch's events by slot, in rows ascending, counted and then placed
    // in one list: slot j's rows are linhas[inicio[j] .. inicio[j + 1]).
    const size_t slots = static_cast<size_t>(std::max(n, 0)) + 1;
    // Counts go in one place late, at j + 1, so that the running sum yields starts. With 2 events
    // in slot 1 and 3 in slot 2, {0, 0, 2, 3} becomes {0, 0, 2, 5}: slot 1 owns 0..1 and slot 2
    // owns 2..4.
    std::vector<int32_t> inicio(slots + 1, 0);
    for (const lance_& l : w.lancesrodada)
        if (l.jogo >= 1 && l.jogo <= n) ++inicio[static_cast<size_t>(l.jogo) + 1];
    for (size_t j = 1; j <= slots; ++j) inicio[j] += inicio[j - 1];
    std::vector<int32_t> linhas(static_cast<size_t>(inicio[slots]));
    {
        // Write cursors are a separate copy because lancesjogo still needs the untouched starts.
        std::vector<int32_t> proxima(inicio.begin(), inicio.end() - 1);
        for (size_t i = 0; i < w.lancesrodada.size(); ++i) {
            const int jogo = w.lancesrodada[i].jogo;
            if (jogo >= 1 && jogo <= n)
                linhas[static_cast<size_t>(proxima[static_cast<size_t>(jogo)]++)] =
                    static_cast<int32_t>(i);
        }
    }
    auto lancesjogo = [&](int j) {
        return std::span<const int32_t>(linhas).subspan(
            static_cast<size_t>(inicio[static_cast<size_t>(j)]),
            static_cast<size_t>(inicio[static_cast<size_t>(j) + 1] -
                                inicio[static_cast<size_t>(j)]));
    };
    for (int j = 1; j <= n; ++j) {
        if (!w.timeValido(w.jogosrodada[j].time1) || !w.timeValido(w.jogosrodada[j].time2))
            continue;
        w.sumulas.emplace_back();
        // The report is kept by index, since a reference into sumulas would not survive the vector
        // growing.
        const int b = static_cast<int>(w.sumulas.size()) - 1;
        sumulasjogos[j] = b;
        guardaeventos(w, b, lancesjogo(j));
        const jogos& s = w.jogosrodada[j];
        {
            sumula_& su = w.sumulas[b];
            su.tipo = g.tipo;
            su.rodada = rodada;
            su.turno = g.turno;
            su.data = datahoje(w);
            su.grupo = grupo;
            su.penaltis = s.pordisputa;
            su.golspenaltis[0] = s.golsdisputa[0];
            su.golspenaltis[1] = s.golsdisputa[1];
            su.renda = s.renda;
        }
        // At this point the report has its kind, round and date, but its clubs, goals and lineups
        // are filled in only below.
        registrajogadores(w, b, j, lancesjogo(j));
        sumula_& su = w.sumulas[b];
        const jogos& e = w.jogosrodada[j];
        for (int lado = 0; lado < 2; ++lado) {
            const int time = lado == 0 ? e.time1 : e.time2;
            const time_& t = w.times[time];
            int32_t* estat = lado == 0 ? su.estatisticas1 : su.estatisticas2;
            if (lado == 0) {
                su.time1 = time;
                su.gols1 = e.gols1;
            } else {
                su.time2 = time;
                su.gols2 = e.gols2;
            }
            // Tactics come from the club's record as it stands now, not from the slot.
            su.estilos[lado] = t.estilo;
            su.ataques[lado] = t.ataque;
            su.marcacoes[lado] = t.marcacao;
            // The position in estat is the only label these figures have, so the order must stay
            // the same for both sides.
            estat[0] = e.posse[lado];
            estat[1] = e.roubadas[lado];
            estat[2] = e.chutes[lado];
            estat[3] = e.passeserrados[lado];
            estat[4] = e.faltas[lado];
            estat[5] = e.passescertos[lado];
            for (int v = 0; v < 11; ++v) {
                (lado == 0 ? su.jogadores1 : su.jogadores2)[v] =
                    (lado == 0 ? e.jogadores1 : e.jogadores2)[v];
                (lado == 0 ? su.posicoes1 : su.posicoes2)[v] =
                    (lado == 0 ? e.posicoes1 : e.posicoes2)[v];
            }
        }
        su.publico = e.publico;
        for (int k = 0; k < 4; ++k) su.setores[k] = e.publicosetor[k];
    }
}

void anotadisputas(World& w) {
    const std::vector<int32_t>& sumulasjogos = w.rodadaatual->sumulasjogos;
    const int n =
        std::min<int>(w.rodadaatual->numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    // The second bound covers an index list shorter than the current slots, such as an empty one.
    for (int j = 1; j <= n && j < static_cast<int>(sumulasjogos.size()); ++j) {
        const jogos& s = w.jogosrodada[j];
        const int b = sumulasjogos[j];
        if (!s.pordisputa || b < 0 || b >= static_cast<int>(w.sumulas.size())) continue;
        sumula_& su = w.sumulas[b];
        // A report of another batch is never touched.
        if (su.time1 != s.time1 || su.time2 != s.time2) continue;
        su.penaltis = s.pordisputa;
        su.golspenaltis[0] = s.golsdisputa[0];
        su.golspenaltis[1] = s.golsdisputa[1];
    }
}

}  // namespace vz
