/*
 * Moves the career from one played day to the next and decides which screen follows. continuadia
 * advances the calendar, closes the phase just played, prepares the new day, runs the work that
 * follows a league or state round and returns a ProximaTela. Days with a human side lead to the
 * main, auction or tournament screen, the others straight to the round. The last functions hand
 * the tournament turns to the human national teams one by one. Everything is kept in the World,
 * mostly in `geral`, whose `tipo` holds the kind of the current day.
 */
#include "loop/day_loop.h"

#include <algorithm>

#include "career/firings.h"
#include "career/job_offers.h"
#include "club/loans.h"
#include "club/market.h"
#include "club/stadium.h"
#include "club/values.h"
#include "loop/internal.h"
#include "loop/phase_ends.h"
#include "loop/state_finals.h"
#include "matchday/matchday.h"
#include "round/round_day.h"
#include "season/calendar.h"
#include "season/placement.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

// Gives 0.0 for a day outside 1 to 366, so the calendar is never read out of range.
double jogo_interno::hoje(const World& w) {
    const int d = w.geral.dia;
    return (d >= 1 && d <= 366) ? w.calendario[d].data : 0.0;
}

// Each kind of day has its own test for a human side. An unknown kind, -1 included, answers false,
// and proximoevento then goes straight to the round.
bool humanojoga(const World& w, int tipo) {
    switch (tipo) {
    case 0: return amistosohumano(w, w.geral.dia);
    case 1: return temhumano(w);
    case 2: return humanonacopa(w);
    case 3: return humanoestadual(w);
    case 4: return humanocontinental(w);
    case 5: return humanomundial(w);
    case 6: return humanocontinental2(w);
    case 7:
    case 8:
    case 9: return humanoselecao(w);
    case 10: return humanorecopa(w);
    default: return false;
    }
}

void limpajogos(World& w) {
    limpamarcasjogo(w);
    w.escalacoes.clear();
    w.jogosrodada.clear();
}

// Ends a tournament: called-up players go back to the club noted in their call-up, the squads are
// recounted, and the human national teams lose their manager.
void devolveconvocados(World& w) {
    const int emjogo = w.numTimesEmJogo();
    // Rows from numTimesEmJogo() up hold national teams, those below it clubs.
    auto selecao = [&](int t) { return w.timeValido(t) && t >= emjogo; };
    std::vector<int> clubes;
    for (const convocado_& c : w.convocados) {
        if (!w.jogadorValido(c.jogador)) continue;
        jogador_& j = w.jogadores[static_cast<size_t>(c.jogador)];
        // A national team's own player waits without a club; a called-up
        // club player stands in the national team's row. A player who has
        // moved since (his loan ended and he went back to his owner) stays
        // where he is.
        const bool ondeficou = selecao(c.timeorigem) ? j.time == -1 : selecao(j.time);
        if (!ondeficou) continue;
        j.time = c.timeorigem;
        // Called once the player's `time` holds the new club; the squad counts are left to
        // contaelencos below.
        mudouclube(w, c.jogador);
        clubes.push_back(c.timeorigem);
    }
    w.convocados.clear();
    // A club may have given several players. Sorting and removing repeats makes 12, 7, 12 into 7,
    // 12, so each club is recounted once.
    std::sort(clubes.begin(), clubes.end());
    clubes.erase(std::unique(clubes.begin(), clubes.end()), clubes.end());
    contaelencos(w, clubes);
    for (int k = 0; k < 6; ++k) {
        const int t = w.geral.selhumanas[k];
        if (t > 0 && w.timeValido(t)) {
            w.times[static_cast<size_t>(t)].tecnico = -1;
            w.times[static_cast<size_t>(t)].humano = 0;
        }
    }
    // Cleared so that continuadia doesn't return the players again on the next day.
    w.fimtorneio = 0;
}

void recontaconvocados(World& w) {
    std::vector<int> clubes;
    for (const convocado_& c : w.convocados) clubes.push_back(c.timeorigem);
    std::sort(clubes.begin(), clubes.end());
    clubes.erase(std::unique(clubes.begin(), clubes.end()), clubes.end());
    contaelencos(w, clubes);
}

// Answers true at most once while convocacaovista stays set: the flag goes up even when no team is
// found. The slot is written only with a true answer and counts from 1.
bool temconvocacao(World& w, int& selecaoconvocacao) {
    geral_& g = w.geral;
    if (g.convocacaovista) return false;
    g.convocacaovista = 1;
    // The clamp keeps the loop inside the six slots even if the stored count is out of range.
    for (int k = 0; k < std::clamp<int>(g.numselhumanas, 0, 6); ++k) {
        const time_* c = clube(w, g.selhumanas[k]);
        if (c && selecaocompleta(w, c->pais)) {
            selecaoconvocacao = k + 1;
            return true;
        }
    }
    return false;
}

// One human club with fewer than 25 players is enough; abretelaprincipal then draws for an
// auction.
bool elencoincompleto(const World& w) {
    for (int k = 1; k <= numhumanos(w); ++k) {
        const time_* c = clube(w, w.geral.humanos[k]);
        if (c && c->numjogadores < 25) return true;
    }
    return false;
}

namespace {

// The offers screen for the manager on turn, when the list holds an offer.
void mostraofertas(World& w, bool limpanovo, ContagemDia* contagem) {
    if (!temproposta(w)) return;
    if (limpanovo)
        if (tecnico_* m = tecnico(w, w.geral.tecnicoatual)) m->novo = 0;
    if (contagem) contagem->propostas += 1;
    mostrapropostas(w);
}

// The board reviews after a league or state round, counting the managers
// fired.
void revisadiretorias(World& w, ContagemDia* contagem) {
    // Without a counter the reviews just run. With one, the managers at risk are noted first,
    // because demissoes doesn't report whom it fired.
    if (!contagem) {
        demissoes(w);
        return;
    }
    std::vector<std::pair<int, int>> emrisco;
    const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < fim; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.divisao > 0 && c.confianca < 10) emrisco.push_back({t, c.tecnico});
    }
    demissoes(w);
    // A firing is seen as a change of manager: if a listed club had manager 7 before the reviews
    // and has another or none now, it counts as one.
    for (const auto& [t, m] : emrisco)
        if (w.times[static_cast<size_t>(t)].tecnico != m) contagem->demitidos += 1;
}

void ofertasmeio(World& w, ContagemDia* contagem) {
    const geral_& g = w.geral;
    // Open from the second season on, in even rounds 4 to 16 from `turno` 2 on: round 6 passes,
    // round 7 doesn't.
    if (g.temporada <= 1 || g.rodada % 2 != 0 || g.rodada < 4 || g.rodada > 16 || g.turno < 2)
        return;
    for (int k = 1; k <= 6; ++k) {
        // The offers work for the manager on turn, so tecnicoatual is set for each slot before the
        // offers are made and shown.
        w.geral.tecnicoatual = g.tecnicoshumanos[k];
        const tecnico_* m = tecnico(w, w.geral.tecnicoatual);
        if (!m || m->time < 0) continue;
        propostasmeiotemporada(w, m->time);
        mostraofertas(w, true, contagem);
    }
}

void ofertasdesempregado(World& w, ContagemDia* contagem) {
    // Drawn before the test of `rapido`, so the random sequence moves on in either case. Putting
    // the test first would change later draws of a quick game.
    const int r = w.rng.Random(3);
    if (w.geral.rapido || r == 0) return;
    for (int k = 1; k <= 6; ++k) {
        const int m = w.geral.tecnicoshumanos[k];
        const tecnico_* t = tecnico(w, m);
        if (!t || t->time != -1) continue;
        w.geral.tecnicoatual = m;
        propostasdesempregado(w, t->pais, m);
        mostraofertas(w, false, contagem);
    }
}

ProximaTela fimtemporada(World& w, ContagemDia* contagem) {
    // Only format 2 makes offers here, to managers who have a club; other formats go directly to
    // the summary.
    if (w.geral.formato == 2)
        for (int k = 1; k <= 6; ++k) {
            w.geral.tecnicoatual = w.geral.tecnicoshumanos[k];
            const tecnico_* m = tecnico(w, w.geral.tecnicoatual);
            if (!m || m->time < 0) continue;
            propostasfimtemporada(w, m->time);
            mostraofertas(w, true, contagem);
        }
    ProximaTela p;
    p.tela = Tela::resumo;
    return p;
}

ProximaTela posliga(World& w, ContagemDia* contagem) {
    if (!w.geral.rapido) {
        ofertasmeio(w, contagem);
        ofertasdesempregado(w, contagem);
    }
    // Board reviews and transfers run in a quick game too; only the offers above are left out.
    revisadiretorias(w, contagem);
    const int n = passestransferencia(w);
    for (int i = 0; i < n; ++i) transferenciaaleatoria(w, -1);
    return proximoevento(w);
}

ProximaTela posestadual(World& w, ContagemDia* contagem) {
    for (int s = 0; s <= 26; ++s) w.estaduais[s].encerrado = 0;
    ofertasdesempregado(w, contagem);
    revisadiretorias(w, contagem);
    if (w.geral.faseestadual == 8) {
        const RelatorioEstaduais r = campeoesestaduais(w);
        // The state firings run here only when the decisions object answers false to the
        // champions' report.
        if (!decisoes(w).campeoesestaduais(w, r)) demissoesestaduais(w);
    }
    return proximoevento(w);
}

}  // namespace

void ofertasmeiotemporada(World& w) { ofertasmeio(w, nullptr); }
void ofertasdesempregados(World& w) { ofertasdesempregado(w, nullptr); }

// Number of random transfer tries after a league round, by format and day of the calendar. Format
// 4 on day 70 gives 1, or 4 from the sixth season on. Some ranges draw a random number and others
// don't, so moving a limit also shifts later draws.
int passestransferencia(World& w) {
    const geral_& g = w.geral;
    const int d = g.dia;
    int n;
    if (g.formato == 4)
        n = d < 60 ? 3 : d < 93 ? 1 : d < 102 ? 1 + w.rng.Random(3) : 3 + w.rng.Random(3);
    else if (g.formato == 2)
        n = d < 63 ? 3 : d < 120 ? 1 : d < 136 ? w.rng.Random(2) : 2 + w.rng.Random(2);
    else
        n = 2;
    if (g.temporada > 5) n += 3;
    return n;
}

ProximaTela abrerodada(World& w) {
    const int tipo = w.geral.tipo;
    // Continental days, kinds 4 and 6, start at lot 1; the others at 0.
    w.loteatual = (tipo == 4 || tipo == 6) ? 1 : 0;
    if (tipo == 3) {
        w.estadoatual = 0;
        // Takes the lowest active state with a human club. 0 is also the value for none found, so
        // estadoinicial is asked only when state 0 has no groups.
        for (int s = 0; s <= 26; ++s)
            if (w.estaduais[s].comhumano && w.estaduais[s].ativo) {
                w.estadoatual = s;
                break;
            }
        if (w.estadoatual == 0 && w.estaduais[0].numgrupos == 0) {
            w.estadoatual = estadoinicial(w);
        }
    }
    escalacoesia(w);
    ProximaTela p;
    p.tela = Tela::rodada;
    return p;
}

ProximaTela abretelaprincipal(World& w) {
    geral_& g = w.geral;
    ProximaTela p;
    if (g.tipo >= 7 && g.tipo <= 9) {
        int primeira = 0;
        // `primeira` is needed only for the call; the loop gathers every slot with a complete
        // national team, counted from 1 as the turn code expects.
        if (temconvocacao(w, primeira))
            for (int k = 1; k <= std::clamp<int>(g.numselhumanas, 0, 6); ++k) {
                const time_* c = clube(w, g.selhumanas[k - 1]);
                if (c && selecaocompleta(w, c->pais)) p.convocacoes.push_back(k);
            }
        p.tela = Tela::torneio;
        return p;
    }
    p.tela = Tela::principal;
    if (g.tipo == 1) {
        // The draw is made only when some human squad is short. A result of 0 means no auction,
        // and the main screen opens.
        p.lotesleilao = elencoincompleto(w) ? w.rng.Random(3) : 0;
        if (p.lotesleilao > 0) {
            p.jogadorleilao = -1;
            p.tela = Tela::leilao;
        }
    }
    return p;
}

ProximaTela proximoevento(World& w) {
    return humanojoga(w, w.geral.tipo) ? abretelaprincipal(w) : abrerodada(w);
}

// Closes the day just played and opens the next. The order matters: `g.tipo` names the played day
// until the phase ends are done, and old call-ups are returned before new ones are made.
ProximaTela continuadia(World& w, ContagemDia* contagem) {
    geral_& g = w.geral;
    auto avanca = [&]() {
        const int antes = g.dia;
        proximodia(w);
        // The last day of the calendar: nothing follows, the season is over.
        return g.dia != antes ? w.calendario[g.dia].tipo : -1;
    };
    int proximo = avanca();
    // Kinds from 1000 up have no round, so the date moves on once more. On kDiaVespera energy is
    // first set back to 100.
    if (proximo >= 1000) {
        if (proximo == kDiaVespera) reiniciamarcas(w, [](jogador_& j) { j.energia = 100; });
        proximo = avanca();
    }
    // The date is already the new day's, so loans due by then end before the next match is
    // prepared.
    devolveemprestimos(w, w.calendario[g.dia].data);
    // Stadium works that end today are done, whoever runs the club now.
    concluiobrasdodia(w);

    // Kept because `g.tipo` is overwritten below, while the work after the round depends on the
    // kind that was played.
    const int jogado = g.tipo;
    switch (jogado) {
    case 3: fimfaseestadual(w); break;
    case 4:
    case 6: fechagruposcontinental(w, jogado); break;
    case 8:
    case 9: fechagruposselecoes(w, jogado); break;
    default: break;
    }
    // If the world tournament can't be set up, the day becomes -1 and the season ends.
    if (proximo == 5 && g.fasemundial == 1 && !montamundial(w)) proximo = -1;

    g.tipo = proximo;
    // Must come before convocaselecoes below: devolveconvocados empties the call-up list and would
    // undo the new one.
    if (w.fimtorneio) devolveconvocados(w);
    limpajogos(w);
    sorteiaarbitros(w);
    if (!g.convocacaofeita && proximo >= 7 && proximo <= 9) {
        convocaselecoes(w);
        recontaconvocados(w);
        reiniciamarcas(w, [](jogador_& j) { j.energia = 100; });
    }
    // Revalues players with a club once, at round 1 of `turno` 2; the flag stops a second pass
    // while the round stays the same.
    if (!g.reavaliacaofeita && g.rodada == 1 && g.turno == 2) {
        for (const int32_t p : jogadoresemjogo(w))
            if (w.jogadores[static_cast<size_t>(p)].time >= 0)
                w.jogadores[static_cast<size_t>(p)].passe = paraMoeda(valorpasse(w, p));
        g.reavaliacaofeita = 1;
    }

    // The season's end goes first, so after the last day neither posliga nor posestadual runs.
    if (proximo == -1) return fimtemporada(w, contagem);
    switch (jogado) {
    case 1: return posliga(w, contagem);
    case 3: return posestadual(w, contagem);
    default: return proximoevento(w);
    }
}

ProximaTela telainicialcarga(World& w) {
    const int tipo = w.geral.tipo;
    ProximaTela p;
    if (tipo == -1) {
        // Saved after the season's last day: the summary comes next. The
        // load's flag protects only the first main screen after it; the new
        // season sets it again for its own.
        w.telainicial = 0;
        p.tela = Tela::resumo;
        return p;
    }
    // A tournament day opens the tournament screen, which takes the turns
    // of the human national teams still in the tournament. With none it
    // would show a national team that plays no more: the day's round is
    // played at once, and the load's flag cleared, or the first human of
    // the next match day would lose his events, his club's upkeep and the
    // autosave's count.
    if (tipo >= 7 && tipo <= 9) {
        if (humanojoga(w, tipo)) {
            p.tela = Tela::torneio;
            return p;
        }
        w.telainicial = 0;
        return abrerodada(w);
    }
    // Any other day opens the main screen (which plays the round itself
    // when no human's club plays).
    p.tela = Tela::principal;
    return p;
}

namespace {

// Looks from slot `de`, counted from 1, for a human national team still in the tournament and puts
// it on turn. With slots 1 and 3 still in, a start at 1 gives 1, at 2 gives 3, and at 4 gives
// `rodada`.
VezTorneio selecaoemjogo(World& w, int de) {
    geral_& g = w.geral;
    for (int i = de; i <= std::clamp<int>(g.numselhumanas, 0, 6); ++i) {
        const time_* c = clube(w, g.selhumanas[i - 1]);
        if (c && c->natorneio) {
            g.selatual = g.selhumanas[i - 1];
            VezTorneio v;
            v.indice = i;
            return v;
        }
    }
    // The computer lineups wait until no human turn is left.
    escalacoesia(w);
    w.loteatual = 0;
    VezTorneio v;
    v.rodada = true;
    return v;
}

}  // namespace

// The same test as selecaoemjogo without its effects: no team is put on turn and no lineup is
// made.
bool selecaohumanaemjogo(const World& w) {
    const geral_& g = w.geral;
    for (int i = 1; i <= std::clamp<int>(g.numselhumanas, 0, 6); ++i) {
        const int t = g.selhumanas[i - 1];
        if (w.timeValido(t) && w.times[static_cast<size_t>(t)].natorneio) return true;
    }
    return false;
}

VezTorneio criatelatorneio(World& w) {
    VezTorneio v = selecaoemjogo(w, 1);
    geral_& g = w.geral;
    if (!v.rodada && !w.telainicial) {
        w.contadorsalvar += 1;
        // With salvarauto 1 every third counted screen asks for a save: the counter goes 1, 2, 3
        // and back to 0. With 2 each counted screen does. The first screen after a load isn't
        // counted.
        if ((g.salvarauto == 1 && w.contadorsalvar == 3) || g.salvarauto == 2) {
            v.salvar = true;
            w.contadorsalvar = 0;
        }
    }
    // The tournament screen has no pre-round events to clear the flag: once
    // its first screen after a load is up, the autosave counts again.
    w.telainicial = 0;
    return v;
}

// Goes on after the slot just served; unlike criatelatorneio it leaves the autosave count alone,
// so a tournament day counts once.
VezTorneio proximaselecao(World& w, int indice) { return selecaoemjogo(w, indice + 1); }

// Makes the national team the current side and marks the lineup as a national one; selatual must
// already be set by the turn search.
void jogarselecao(World& w) {
    w.geral.timeatual = w.geral.selatual;
    w.escalacaoselecao = 1;
}

}  // namespace vz
