/*
 * Plays a career as a loop over the screen that comes next. The turns of an auction, main or
 * tournament screen lead to the round; after the round, continuadia chooses the next screen, and
 * the season summary leads into the new season. All game state lives in the World, while
 * ProximaTela carries the position between steps and between calls. Figures come from match
 * reports, from counters and from how much the World's lists grew during the call.
 */
#include "loop/career_driver.h"

#include "career/services.h"
#include "club/auction.h"
#include "club/contracts.h"
#include "loop/internal.h"
#include "loop/main_screen_rules.h"
#include "loop/phase_ends.h"
#include "loop/season_summary.h"
#include "matchday/matchday.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/loan_record.h"
#include "shell/main_record.h"
#include "shell/match_report_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/title_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

// The five points are charged to the club on turn, timeatual, so the player's index is not needed.
void DecisoesCarreira::falecimento(World& w, int /*jogador*/) {
    ++mortes;
    pontosperdidos.push_back({w.geral.timeatual, 5});
}

void instalaservicos(World& w) { instalaservicoscarreira(w); }

// Takes first places of the given season whose competition index is inside the table; index 0
// counts as no competition. A title whose club can't be found keeps its line, with "-" as the
// name. For `temporada` 2 each line starts with 2012.
std::vector<std::string> linhascampeoes(const World& w, int temporada) {
    std::vector<std::string> v;
    for (const titulo_& t : w.titulos) {
        if (t.temporada != temporada || t.colocacao != 1) continue;
        if (t.campeonato <= 0 || t.campeonato >= static_cast<int>(w.campeonatos.size())) continue;
        const campeonato_& c = w.campeonatos[static_cast<size_t>(t.campeonato)];
        const time_* clube = jogo_interno::clube(w, t.time);
        v.push_back(std::to_string(2010 + temporada) + " " + std::to_string(c.tipo) + " " +
                    std::to_string(c.pais) + " " + std::to_string(c.divisao) + " " +
                    (clube ? clube->nome.utf8() : std::string("-")));
    }
    return v;
}

namespace {

// The human's lineup, as the computer would choose it, for a side that
// plays today.
void escalacaohumano(World& w, int time) {
    if (w.timeValido(time) && w.times[static_cast<size_t>(time)].humano) escalacaoia(w, time);
}

// A day's start: nobody answers the human clubs' contract warnings in a
// headless career, so every human club, whether it plays today or not,
// keeps its players whose contracts ended, as the automatic renewal would.
void iniciodia(World& w) {
    // Human clubs sit in slots 1 to 6; a slot without a valid human club is skipped.
    for (int k = 1; k <= 6; ++k) {
        const int t = w.geral.humanos[k];
        if (w.timeValido(t) && w.times[static_cast<size_t>(t)].humano)
            renovacontratosencerrados(w, t);
    }
}

void turnoprincipal(World& w) {
    // Each pass serves one human turn. `rodada` set means no turn is left and the round can start,
    // which may be so at once.
    VezPrincipal v = criatelaprincipal(w);
    while (!v.rodada) {
        eventosrodada(w);
        // The events may have changed the squad or the turn (a resignation
        // is never automatic): the lineup is chosen for the club on turn.
        if (timejoga(w, w.geral.tipo, w.geral.timeatual)) escalacaohumano(w, w.geral.timeatual);
        v = proximotecnico(w);
    }
}

void turnotorneio(World& w, const ProximaTela& p) {
    geral_& g = w.geral;
    for (int slot : p.convocacoes) {
        if (slot < 1 || slot > 6) continue;
        // Call-up slots count from 1 and selhumanas from 0, so slot 1 reads selhumanas[0].
        const int t = g.selhumanas[slot - 1];
        if (w.timeValido(t)) convocaselecao(w, w.times[static_cast<size_t>(t)].pais, t);
    }
    // One recount after all the call-ups covers every club that gave up players.
    if (!p.convocacoes.empty()) recontaconvocados(w);
    VezTorneio v = criatelatorneio(w);
    while (!v.rodada) {
        // Makes the national team the side on turn before its lineup is chosen; selatual was set
        // by the search that returned `v`.
        jogarselecao(w);
        escalacaohumano(w, g.selatual);
        v = proximaselecao(w, v.indice);
    }
}

}  // namespace

FigurasCarreira jogacarreira(World& w, DecisoesCarreira& decisoes, ProximaTela& proxima,
                             const OpcoesCarreira& opcoes) {
    FigurasCarreira f;
    // The caller's decisions object is borrowed for the run, and the former pointer is put back at
    // the end so the World doesn't keep one that may be gone.
    Decisions* anteriores = w.decisoes;
    w.decisoes = &decisoes;
    // Starting values are subtracted at the end, so a reused decisions object or a career with a
    // long history reports just what this call added.
    const int64_t demitidos0 = decisoes.demitidoshumanos, mortes0 = decisoes.mortes;
    const size_t mensagens0 = w.mensagens.size();
    const size_t transferencias0 = w.historicotransferencias.size();
    const size_t emprestimos0 = w.emprestimos.size();
    ContagemDia contagem;

    // Tested before each screen. Whichever limit is reached first stops the run, 0 stops it before
    // the first screen, and with both at -1 the loop has no end.
    auto fim = [&]() {
        return (opcoes.dias >= 0 && f.dias >= opcoes.dias) ||
               (opcoes.temporadas >= 0 && f.temporadas >= opcoes.temporadas);
    };
    iniciodia(w);
    while (!fim()) {
        switch (proxima.tela) {
        case Tela::leilao: {
            // The auction (no human bid without a display), then the main screen.
            jogaleilaododia(w, proxima.lotesleilao, proxima.jogadorleilao);
            turnoprincipal(w);
            // A fresh value drops the lots and the player of this auction, so no later screen sees
            // them.
            proxima = ProximaTela{};
            break;
        }
        case Tela::principal:
            turnoprincipal(w);
            proxima.tela = Tela::rodada;
            break;
        case Tela::torneio:
            turnotorneio(w, proxima);
            proxima = ProximaTela{};
            break;
        case Tela::rodada: {
            // Reports of earlier rounds stay in the list, so the count starts at the old size.
            const size_t antes = w.sumulas.size();
            jogarodada(w);
            for (size_t i = antes; i < w.sumulas.size(); ++i) {
                const sumula_& s = w.sumulas[i];
                ++f.jogos;
                f.gols += s.gols1 + s.gols2;
                if (s.gols1 > s.gols2)
                    ++f.vitoriascasa;
                else if (s.gols1 < s.gols2)
                    ++f.vitoriasfora;
                else
                    ++f.empates;
            }
            // The report comes before continuadia, which moves the date and clears the day's
            // matches and lineups.
            criarelatorio(w);
            proxima = continuadia(w, &contagem);
            iniciodia(w);
            ++f.dias;
            if (opcoes.aposdia) opcoes.aposdia(w);
            break;
        }
        case Tela::resumo: {
            const size_t jogadores = w.jogadores.size();
            const ResumoTemporada r = criaresumotemporada(w);
            // Growth of the player table gives the youth players; as each takes a retired player's
            // place, the same number is added to both figures.
            const int64_t novos = static_cast<int64_t>(w.jogadores.size() - jogadores);
            f.juniores += novos;
            f.aposentados += novos;
            for (std::string& l : linhascampeoes(w, r.temporadaencerrada))
                f.campeoes.push_back(std::move(l));
            // Lost points belong to the season that ended; the total of deaths is kept.
            decisoes.pontosperdidos.clear();
            proxima = iniciatemporada(w);
            iniciodia(w);
            ++f.temporadas;
            if (opcoes.aposrollover) opcoes.aposrollover(w);
            break;
        }
        }
    }

    f.demitidos = contagem.demitidos + (decisoes.demitidoshumanos - demitidos0);
    f.propostas = contagem.propostas;
    f.mortes = decisoes.mortes - mortes0;
    f.mensagens = static_cast<int64_t>(w.mensagens.size() - mensagens0);
    f.transferencias = static_cast<int64_t>(w.historicotransferencias.size() - transferencias0);
    f.emprestimos = static_cast<int64_t>(w.emprestimos.size() - emprestimos0);
    w.decisoes = anteriores;
    return f;
}

}  // namespace vz
