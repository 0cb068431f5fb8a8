/*
 * Runs the turns of the human clubs on a match day and works out what the main screen shows and
 * allows. criatelaprincipal gives the turn to the first human slot with a game today, and
 * proximotecnico moves it on until no slot is left, when the computer lineups are made and the
 * round is announced. The turn is held in w.humanoatual and geral.timeatual, which the refresh,
 * the events and the invitations read, so both must be set before those run. w.telainicial marks
 * the first screen after a load and holds back sales, morale and events until it is cleared. The
 * remaining functions work out a player's status, the squad menus and the screen's texts from the
 * same world state.
 */
#include "loop/main_screen_rules.h"

#include <algorithm>

#include "career/firings.h"
#include "career/head_to_head.h"
#include "club/auction.h"
#include "club/loans.h"
#include "club/offers.h"
#include "club/player_life.h"
#include "club/stadium.h"
#include "club/transfers.h"
#include "club/values.h"
#include "loop/internal.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/queries.h"
#include "shell/archive_table.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/message_record.h"
#include "shell/name_tables.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/referee_record.h"
#include "shell/rounding.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

namespace {

// Whole money units of a moeda amount, halves to the even neighbour.
int64_t unidadesarredondadas(moeda m) { return divarredonda(m, kMoedaEscala); }

// Keeps the competition kind inside the arrays indexed by it, such as the cards and suspensions
// read in condicaojogador.
int tipohoje(const World& w) { return std::clamp<int>(w.geral.tipo, 0, kNumTiposCampeonato - 1); }

// The squad of a club in player order.
std::vector<int> elenco(const World& w, int time) {
    std::vector<int> v;
    // A negative number has no club row and so no list: the whole player table is scanned, from
    // row 1, because 0 stands for no player in this code.
    if (time < 0) {
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (w.jogadores[p].time == time) v.push_back(static_cast<int>(p));
        return v;
    }
    if (static_cast<size_t>(time) < w.times.size()) {
        // A club's (or national team's) players are kept listed, in row order.
        const std::vector<int32_t>& l = elencoclube(w, time);
        // Returned as a copy, so a caller can keep walking it while sales change the club's own
        // list.
        return {l.begin(), l.end()};
    }
    // A number past the end of the club table has no list either, so it is looked for among the
    // players in play.
    for (const int32_t p : jogadoresemjogo(w))
        if (w.jogadores[static_cast<size_t>(p)].time == time) v.push_back(p);
    return v;
}

// The round starts: computer lineups and the round screen's first batch.
VezPrincipal comecarodada(World& w) {
    escalacoesia(w);
    // Kinds 4 and 6 open the round screen at batch 1, the others at batch 0.
    w.loteatual = (w.geral.tipo == 4 || w.geral.tipo == 6) ? 1 : 0;
    VezPrincipal v;
    v.rodada = true;
    return v;
}

}  // namespace

// Answers 1 or 0. Apart from friendlies, which look at today's date, it goes by the club's
// participation flags and not by the fixture list, so on a league day (kind 1) each valid club
// counts as playing. An invalid club or an unknown kind gives 0.
int timejoga(const World& w, int tipo, int time) {
    const time_* c = clube(w, time);
    if (!c) return 0;
    const geral_& g = w.geral;
    switch (tipo) {
    case 0: return temamistoso(w, g.dia, time) ? 1 : 0;
    case 1: return 1;
    case 2:
        // In cup phase 1 the flag alone is not enough: paistemcopa must agree as well. From phase
        // 2 on the flag decides, and below phase 1 nobody plays.
        if (g.fasecopa == 1) return c->nacopa && paistemcopa(w, time) ? 1 : 0;
        return g.fasecopa >= 2 && c->nacopa ? 1 : 0;
    case 3:
        // The waiting row and the states whose championship is not played
        // this season also carry `noestadual`: only a played championship counts.
        return c->noestadual && c->estado >= 0 && c->estado <= kUltimoEstado &&
                       w.estaduais[c->estado].ativo
                   ? 1
                   : 0;
    case 4: return c->nacont1 ? 1 : 0;
    case 5: return c->nomundial ? 1 : 0;
    case 6: return c->nacont2 ? 1 : 0;
    case 10: return timenarecopa(w, time) ? 1 : 0;
    default: return 0;
    }
}

// Opens the day's turns. The result either names the human slot to show or has rodada set, when no
// human club plays today. Loans due by today are returned first, so the squad that atualizaclube
// lists is already the right one.
VezPrincipal criatelaprincipal(World& w) {
    geral_& g = w.geral;
    sorteiamargemleilao(w);
    devolveemprestimos(w, hoje(w));
    w.humanoatual = 1;
    int escolhido = 0;
    // The lowest slot with a game wins. With three humans of whom only the second and third play,
    // slot 2 is chosen and proximotecnico later finds slot 3.
    for (int k = 1; k <= 6 && escolhido == 0; ++k)
        if (k <= numhumanos(w) && timejoga(w, g.tipo, g.humanos[k])) escolhido = k;
    if (escolhido == 0) {
        // No human plays today: no events are due, and the first screen's
        // flag goes as the first human's events would clear it.
        w.telainicial = 0;
        return comecarodada(w);
    }
    w.humanoatual = escolhido;
    g.timeatual = g.humanos[escolhido];
    if (g.tipo == 3) w.estadoatual = w.times[static_cast<size_t>(g.timeatual)].estado;
    atualizaclube(w);

    VezPrincipal v;
    v.humano = escolhido;
    // Only openings that do not follow a load count towards the automatic save. Mode 1 saves at
    // the third opening and starts counting again; mode 2 saves at each one. atualizaclube leaves
    // telainicial alone, so the flag still holds its value from the load here.
    if (!w.telainicial) {
        w.contadorsalvar += 1;
        if ((g.salvarauto == 1 && w.contadorsalvar == 3) || g.salvarauto == 2) {
            v.salvar = true;
            w.contadorsalvar = 0;
        }
    }
    return v;
}

// Continues from the slot in w.humanoatual and passes over humans without a game today. It
// refreshes each club it stops at, but leaves the autosave counter alone.
VezPrincipal proximotecnico(World& w) {
    geral_& g = w.geral;
    for (;;) {
        // Tested before the step, so g.humanos is read only up to slot numhumanos. After the last
        // human, or with no humans at all, the round starts.
        if (w.humanoatual >= numhumanos(w)) return comecarodada(w);
        w.humanoatual += 1;
        g.timeatual = g.humanos[w.humanoatual];
        if (timejoga(w, g.tipo, g.timeatual)) {
            atualizaclube(w);
            VezPrincipal v;
            v.humano = w.humanoatual;
            return v;
        }
    }
}

// Leaves the national-team lineup mode. In both autosave modes it answers true and restarts the
// counter of criatelaprincipal, so mode 1 then needs three more openings before that one asks for
// a save.
bool jogar(World& w) {
    w.escalacaoselecao = 0;
    if (w.geral.salvarauto == 1 || w.geral.salvarauto == 2) {
        w.contadorsalvar = 0;
        return true;
    }
    return false;
}

// When pededemissao answers false the same human keeps the turn and nothing else changes.
// Otherwise the result already holds the next turn, or the start of the round.
Demissao sedemitir(World& w) {
    Demissao d;
    if (!pededemissao(w, w.geral.timeatual)) {
        d.vez.humano = w.humanoatual;
        return d;
    }
    d.demitiu = true;
    // proximotecnico steps forward before it looks, so going back one makes it examine this same
    // slot again. After a resignation in slot 2 the value becomes 1 and slot 2 is tested with
    // whoever holds it now; numhumanos is read afresh there too.
    w.humanoatual -= 1;
    d.vez = proximotecnico(w);
    return d;
}

// ----------------------------------------------------------------- refresh --

void atualizaclube(World& w) {
    // Brings the club whose turn opens up to date. The order counts: sales run before the squad is
    // listed, and the morale of the players is settled before the club's. On the first screen
    // after a load sales and morale are left out, so opening a saved career neither sells players
    // nor moves the morale clocks.
    geral_& g = w.geral;
    const int t = g.timeatual;
    if (!clube(w, t)) return;
    g.tecnicoatual = w.times[static_cast<size_t>(t)].tecnico;
    concluiobras(w, t);
    if (!w.telainicial) vendelistados(w, t);
    // From here on nobody leaves or joins the club: its squad is listed once.
    const std::vector<int> jogadores = elenco(w, t);
    if (!w.telainicial) {
        // moraltime works from these counts, so it has to follow in the same refresh, after the
        // player events have changed them.
        const ContagemMoral c = moralelenco(w, t, jogadores);
        moraltime(w, t, c);
        if (anocopadomundo(w) && g.copadomundoon && g.rodada == 5 && g.turno == 1 && g.tipo == 1)
            addmensagem(w, t, kMsgImprensa, 1, 0, 0, 0);
    }
    contadisponiveis(w, t, jogadores);
    for (int p : jogadores) reparacaracteristicas(w, p);
    avisocontratos(w, t, jogadores);
    noticiasnaolidas(w, t);
}

// Looks for a computer buyer for each player the club has put up for sale. The further the asking
// price lies above the player's value, the less often a buyer is sought; buyers come from the
// club's own country and division. A player without a buyer stays listed for the next refresh.
void vendelistados(World& w, int time) {
    const time_* c = clube(w, time);
    if (!c) return;
    // How many slots of a division row the buyer draw covers.
    const int n = w.geral.formato == 2 ? 20 : 10;
    // Listed before any sale: a sale changes the club's list.
    std::vector<int> listados;
    for (const int32_t p : elencoclube(w, time))
        if (w.jogadores[static_cast<size_t>(p)].avenda) listados.push_back(p);
    for (int p : listados) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        // Both amounts are rounded to whole units before they are subtracted, so fractions of a
        // unit cannot move a player into another band.
        const int64_t diff = unidadesarredondadas(j.precovenda) - unidadesarredondadas(j.passe);
        // pct(x): x per cent of his value in whole units, rounded.
        auto pct = [&](int porcento) {
            // The scale is divided out together with the 100, so the result is in the same whole
            // units as diff: for a value of 200000 units pct(5) is 10000.
            return divarredonda(j.passe * porcento, 100 * kMoedaEscala);
        };
        int limite;  // a buyer is sought when a draw on 100 is above it; -1 always, 100 never
        if (diff <= 0)
            limite = -1;
        else if (diff < 1000)
            limite = 10;
        else if (diff <= pct(5))
            limite = 30;
        else if (diff <= pct(10))
            limite = 70;
        else if (diff < pct(20))
            limite = 60;
        else if (diff <= pct(30))
            limite = 85;
        else if (diff <= pct(40))
            limite = 90;
        else if (diff <= pct(50))
            limite = 95;
        else
            limite = 100;
        // Random(100) gives 0 to 99. A player worth 100000 and offered at 104000 has diff 4000,
        // within the 5 per cent band, so the limit is 30 and draws 31 to 99 seek a buyer: 69 in
        // 100. Limits -1 and 100 take no draw at all, so prices also influence the random
        // sequence.
        const bool procura = limite < 0 || (limite < 100 && w.rng.Random(100) > limite);

        const int linha = indicepais(w, c->pais);
        // The country belongs to the club, not to the player, so without a row for it none of the
        // remaining players can be sold either.
        if (linha < 0) return;
        if (!procura) continue;
        const pais_& pais = w.paises[static_cast<size_t>(linha)];
        int d = w.times[static_cast<size_t>(time)].divisao;
        // A club with no division, or with one the country does not have, sells into the country's
        // last division.
        if (d <= 0 || d > pais.numdivisoes) d = pais.numdivisoes;
        // Only rows 1 to 4 may be read below. A country with zero divisions ends up with d = 0 and
        // is stopped here.
        if (d < 1 || d > 4) continue;
        int comprador = -1;
        // Thirty draws, repeats included, so a suitable club can be missed. Slots without a valid
        // club, human clubs and clubs with 23 players or more are passed over.
        for (int tentativa = 0; tentativa < 30 && comprador < 0; ++tentativa) {
            const int x = pais.divisoes[d - 1][w.rng.Random(n)];
            const time_* b = clube(w, x);
            if (b && !b->humano && b->numjogadores < 23) comprador = x;
        }
        if (comprador >= 0 && w.jogadores[static_cast<size_t>(p)].time == time)
            vendejogador(w, p, comprador,
                         static_cast<int32_t>(
                             unidadesarredondadas(w.jogadores[static_cast<size_t>(p)].precovenda)),
                         true, true);
    }
}

ContagemMoral moralelenco(World& w, int time) { return moralelenco(w, time, elenco(w, time)); }

// Moves each player's morale clock on by one refresh, draws the two events that push morale down,
// and counts the squad last, so the counts include the players just hit. Calling it twice in one
// turn would run the clocks twice.
ContagemMoral moralelenco(World& w, int time, const std::vector<int>& jogadores) {
    for (int p : jogadores) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        // The clock counts down to 1, and the refresh that finds 1 gives back one point and stops
        // it. A player hit by an event starts at 4: three refreshes bring him to 3, 2 and 1, and
        // the fourth raises his morale from 1 to 2.
        if (j.moraltempo == 1) {
            j.moral += 1;
            j.moraltempo = 0;
        } else if (j.moraltempo > 1) {
            j.moraltempo -= 1;
        }
        // Applies to players without a running clock too, so a stored value outside 1 to 3 is
        // corrected here before it is counted.
        j.moral = std::clamp(j.moral, 1, 3);
    }
    const int n = static_cast<int>(jogadores.size());
    auto abate = [&](int p) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        j.moral = 1;
        j.moraltempo = 4;
    };
    // One chance in a hundred. The draw stands before the size test, so it is taken for a squad of
    // any size.
    if (w.rng.Random(100) == 1 && n >= 2) {
        // Two different players: the second is drawn among the others.
        const int a = w.rng.Random(n);
        // With five players and a = 2, b is drawn from 0 to 3; 0 and 1 stay, while 2 and 3 become
        // 3 and 4. The second player can therefore not be the first, and each of the others is
        // equally likely.
        int b = w.rng.Random(n - 1);
        if (b >= a) ++b;
        abate(jogadores[static_cast<size_t>(a)]);
        abate(jogadores[static_cast<size_t>(b)]);
        addmensagem(w, time, kMsgJogador, 4, jogadores[static_cast<size_t>(a)],
                    jogadores[static_cast<size_t>(b)], 0);
    }
    // Here the draw comes second, so a club whose torcida is 20 or more takes none. Otherwise the
    // chance is one in thirty.
    if (w.times[static_cast<size_t>(time)].torcida < 20 && w.rng.Random(30) == 1 && n >= 1) {
        const int a = jogadores[static_cast<size_t>(w.rng.Random(n))];
        abate(a);
        addmensagem(w, time, kMsgJogador, 5, a, 0, 0);
    }
    ContagemMoral c;
    for (int p : jogadores) {
        const int m = w.jogadores[static_cast<size_t>(p)].moral;
        if (m == 1) ++c.ruim;
        if (m == 2) ++c.boa;
        if (m == 3) ++c.excelente;
    }
    return c;
}

// Sets the club's morale to 1, 2 or 3 from the majority in the squad, then applies a pending event
// and the points that later make up for it.
void moraltime(World& w, int time, const ContagemMoral& c) {
    time_& t = w.times[static_cast<size_t>(time)];
    int moral;
    // Excellent or good needs more players than the other two groups together. Without such a
    // majority, more bad than excellent gives 1 and the rest gives 2, which is also the result for
    // an empty squad.
    if (c.ruim + c.boa < c.excelente)
        moral = 3;
    else if (c.boa > c.ruim + c.excelente)
        moral = 2;
    else if (c.excelente < c.ruim)
        moral = 1;
    else
        moral = 2;
    // A majority of excellent players is still held at 2 by enough others: 12 excellent and 7 good
    // keep 3, but 12 excellent and 8 good give 2.
    if (moral == 3 && (c.ruim >= 5 || c.boa >= 8)) moral = 2;

    // Both tables are indexed by the event, 1 to 4; entry 0 is a filler. An event takes effect
    // when the draw is above its limit, so event 1 strikes in 49 cases of 100 and event 4 in 94.
    static constexpr int limites[5] = {0, 50, 40, 20, 5};
    static constexpr int pontos[5] = {0, 3, 3, 4, 5};
    const int evento = t.eventomoral();
    if (evento >= 1 && evento <= 4 && w.rng.Random(100) > limites[evento]) {
        moral -= 1;
        t.moralpontos += pontos[evento];
    }
    // The event is used up even when the draw spared the club, so each one gets a single chance.
    t.eventomoral() = 0;
    // The points are a countdown to a one-off bonus. Event 1 on a club with 0 points adds 3, and
    // this same call lowers them to 2; the next call reaches 1, adds a point of morale and clears
    // them. Event 4 adds 5 and pays back on the third call after it.
    if (t.moralpontos > 1) {
        t.moralpontos -= 1;
        if (t.moralpontos == 1) {
            moral += 1;
            t.moralpontos = 0;
        }
    }
    // Clamped only at the end, so a loss and a bonus in the same call cancel out first; what then
    // lies outside 1 to 3 is dropped.
    t.moral = std::clamp(moral, 1, 3);
}

void avisocontratos(World& w, int time) { avisocontratos(w, time, elenco(w, time)); }

// Warns of contracts that are ending or over. avisocontrato remembers how far a player's warnings
// have gone: 0 none, 1 told that it ends soon, 2 told that it is over, after which he is passed
// over.
void avisocontratos(World& w, int time, const std::vector<int>& jogadores) {
    const geral_& g = w.geral;
    // geral.emails limits the messages, so this order decides who is reported first when several
    // contracts end together.
    for (int p : ordemelenco(w, jogadores)) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        // The automatic renewal comes before the date is read below, so the warnings judge the
        // contract as it stands afterwards.
        if (g.renovaauto && j.contratoate < hoje(w)) contratosemanas(w, 12, p);
        if (g.emails >= 3 || j.avisocontrato >= 2) continue;
        const double t = hoje(w), e = j.contratoate;
        if (e < t && g.emails < 2) {
            addmensagem(w, time, kMsgContrato, 1, p, 0, 0);
            j.avisocontrato = 2;
        } else if (e - t < 21 && j.avisocontrato == 0 && (g.emails == 0 || g.emails == 2)) {
            addmensagem(w, time, kMsgContrato, 0, p, 0, 0);
            j.avisocontrato = 1;
        }
    }
}

// Counts the club's unread news and marks unread messages more than 14 days old as read; one
// exactly 14 days old still counts. The position of the first unread one is kept per club, so the
// next call need not walk the whole table.
int noticiasnaolidas(World& w, int time) {
    const double h = hoje(w);
    int n = 0;
    // The messages before the club's `mensagensvistas` hold none of its
    // unread news (a table shorter than that was put in place of the one
    // counted: it is counted whole). Only a club row has one.
    const bool clube = w.timeValido(time);
    size_t inicio = 0;
    if (clube) {
        const auto t = static_cast<size_t>(time);
        if (w.mensagensvistas.size() <= t) w.mensagensvistas.resize(t + 1, 0);
        inicio = w.mensagensvistas[t] <= w.mensagens.size() ? w.mensagensvistas[t] : 0;
    }
    // Starting at the table's end means that, with nothing unread, the next call looks only at
    // messages added later. This holds only while messages are appended: one inserted before the
    // stored position, or turned back to unread there, would not be counted.
    size_t vistas = w.mensagens.size();  // the club's first unread message kept
    for (size_t i = inicio; i < w.mensagens.size(); ++i) {
        mensagem_& m = w.mensagens[i];
        if (m.time != time || m.lida) continue;
        if (h - m.data > 14) {
            m.lida = 1;
        } else {
            ++n;
            vistas = std::min(vistas, i);
        }
    }
    if (clube) w.mensagensvistas[static_cast<size_t>(time)] = vistas;
    return n;
}

// ---------------------------------------------------------- pre-round events --

void eventosrodada(World& w) {
    // The first call after a load only clears the flag and draws nothing, so loading a career does
    // not repeat the events of the turn.
    if (w.telainicial) {
        w.telainicial = 0;
        return;
    }
    const geral_& g = w.geral;
    propostacompra(w);
    if (contalistaemprestimo(w, g.timeatual) > 0) propostaemprestimo(w);
    if (g.tipo == 1) {
        const int morto = falecimento(w, g.timeatual);
        if (morto > 0) decisoes(w).falecimento(w, morto);
    }
    // Invitations need formato 2 in rounds 5 to 9, or formato 4 in round 5 exactly; in other
    // formats there are none.
    const bool rodadaconvite =
        g.formato == 2 ? (g.rodada >= 5 && g.rodada < 10) : (g.formato == 4 && g.rodada == 5);
    // The manager is read again at each call, because aceitaconvite sets his naselecao. One who
    // takes a team in the first invitation is therefore not asked again by the next two.
    auto convida = [&](bool ligado, bool ano) {
        const tecnico_* t = tecnico(w, w.geral.tecnicoatual);
        return ligado && ano && w.geral.turno == 1 && w.geral.tipo == 1 && rodadaconvite && t &&
               !t->naselecao;
    };
    if (convida(g.copadomundoon, anocopadomundo(w))) convitecopadomundo(w);
    if (convida(g.copaamericaon, anocopaamerica(w))) conviteamerica(w);
    if (convida(g.eurocopaon, anoeurocopa(w))) conviteeurocopa(w);
    w.telainicial = 0;
}

// Gives each manager his events once. The caller has to pass the same list for the whole day,
// since it is the only record of who has had them. A club without a manager counts as -1, so only
// the first such club gets events.
bool eventosrodada(World& w, std::vector<int>& ouviram) {
    const time_* c = clube(w, w.geral.timeatual);
    const int tecnico = c ? c->tecnico : -1;
    if (std::find(ouviram.begin(), ouviram.end(), tecnico) != ouviram.end()) return false;
    ouviram.push_back(tecnico);
    eventosrodada(w);
    return true;
}

void propostacompra(World& w) {
    const geral_& g = w.geral;
    const time_* c = clube(w, g.timeatual);
    // A squad below 15 gets no purchase offers.
    if (!c || c->numjogadores < 15) return;
    // In 69 cases of 100 the buyer is looked for among the first numtimes rows only; otherwise the
    // numextras rows that follow are drawn from as well.
    const bool liga = w.rng.Random(100) > 30;
    auto sorteiaclube = [&]() {
        return liga ? w.rng.Random(g.numtimes - 1) : w.rng.Random(g.numtimes + g.numextras - 1);
    };
    // One turn in 25 goes on to look for a buyer.
    if (w.rng.Random(25) != 1) return;
    std::vector<int> candidatos;
    // The club's players, in row order, are its list's.
    for (const int32_t p : elencoclube(w, g.timeatual)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.time == g.timeatual && j.emprestado == 0) candidatos.push_back(p);
    }
    if (g.timeatual < 0)
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (w.jogadores[p].time == g.timeatual && w.jogadores[p].emprestado == 0)
                candidatos.push_back(static_cast<int>(p));
    // Draws 51 to 99 require a buyer from the club's own division; otherwise a division with a
    // higher number will do as well.
    const bool mesmadivisao = w.rng.Random(100) > 50;
    int comprador = -1;
    for (int tentativa = 0; tentativa < 200 && comprador < 0; ++tentativa) {
        const int x = sorteiaclube();
        const time_* b = clube(w, x);
        // The buyer must be a computer club with room (fewer than 23 players), a division of its
        // own and nivel above 8. Its division number may not be below the seller's: a club in
        // division 2 hears from division 2 or from higher numbers.
        if (!b || b->humano || b->numjogadores >= 23 || b->divisao <= 0 ||
            b->divisao < c->divisao || b->nivel <= 8)
            continue;
        if (mesmadivisao && b->divisao != c->divisao) continue;
        comprador = x;
    }
    if (comprador < 0 || candidatos.empty()) return;
    // The most a buyer pays, in whole units, indexed by its division: 15 million in division 1
    // down to 800 thousand in division 4.
    static constexpr int64_t orcamento[5] = {200000, 15000000, 5000000, 3000000, 800000};
    const int divisao = std::clamp<int>(w.times[static_cast<size_t>(comprador)].divisao, 0, 4);
    int jogador = 0;
    // Players are drawn with repeats, so a squad in which few fit the buyer's budget often gets no
    // offer although one of them would.
    for (int tentativa = 0; tentativa < 28 && jogador == 0; ++tentativa) {
        const int p =
            candidatos[static_cast<size_t>(w.rng.Random(static_cast<int>(candidatos.size())))];
        if (unidadesarredondadas(w.jogadores[static_cast<size_t>(p)].passe) <= orcamento[divisao])
            jogador = p;
    }
    if (jogador > 0 && w.jogadores[static_cast<size_t>(jogador)].time == g.timeatual)
        respondepropostacomputador(w, jogador, comprador);
}

// Chooses the division a listed player is lent to. 0 means that there is none, and
// propostaemprestimo stops on it.
int divisaoemprestimo(World& w, int time, int jogador) {
    const time_* c = clube(w, time);
    if (!c) return 0;
    const int linha = indicepais(w, c->pais);
    if (linha < 0) return 0;
    const int D = std::clamp<int>(w.paises[static_cast<size_t>(linha)].numdivisoes, 0, 4);
    const int d = c->divisao;
    const int forca =
        w.jogadorValido(jogador) ? w.jogadores[static_cast<size_t>(jogador)].forca : 0;
    // A club outside the national divisions lends to division 3 if it has a state division,
    // otherwise nowhere.
    if (d == 0) return c->divestadual > 0 ? 3 : 0;
    if (d == D) return d;
    // Division 1 lends to 1 or 2 by an even draw, and weak players go further down. With forca 12
    // the result is 4 in a country of four divisions and 3 in one of three. The stricter test
    // comes last so that it can replace the 3.
    if (d == 1) {
        int t = 1 + w.rng.Random(2);
        if (D >= 3 && forca <= 20) t = 3;
        if (D >= 4 && forca <= 15) t = 4;
        return t;
    }
    // From a middle division two draws in three go one division up and the third stays: division 3
    // of 4 lends to 2 twice as often as to 3.
    return w.rng.Random(3) < 2 ? d - 1 : d;
}

// Finds a computer club for the first player on the club's loan list (emprestado 1). Only that one
// player is tried per call, and only when divisaoemprestimo gives a division.
void propostaemprestimo(World& w) {
    const geral_& g = w.geral;
    const int n = g.formato == 2 ? 20 : 10;
    int jogador = 0;
    auto listado = [&](size_t p) {
        return w.jogadores[p].time == g.timeatual && w.jogadores[p].emprestado == 1;
    };
    // The first in row order.
    for (const int32_t p : linhasdotime(w, g.timeatual))
        if (listado(static_cast<size_t>(p))) {
            jogador = p;
            break;
        }
    if (jogador == 0) return;
    const int t = divisaoemprestimo(w, g.timeatual, jogador);
    const int linha = indicepais(w, w.times[static_cast<size_t>(g.timeatual)].pais);
    // Both ends are checked before the division row is indexed: below 1 covers the answer 0, and
    // the upper bound covers the country's own count and the four rows.
    if (linha < 0 || t < 1 || t > std::min(w.paises[static_cast<size_t>(linha)].numdivisoes, 4))
        return;
    int time = -1;
    for (int tentativa = 0; tentativa < 200 && time < 0; ++tentativa) {
        // A slot of the division's 0-based row: Random(n) stays inside it.
        const int x = w.paises[static_cast<size_t>(linha)].divisoes[t - 1][w.rng.Random(n)];
        const time_* b = clube(w, x);
        // Loans accept a squad of up to 24 players, while purchases stop at 22.
        if (b && !b->humano && b->numjogadores < 25) time = x;
    }
    if (time >= 0) respondepropostaemprestimo(w, jogador, time);
}

namespace {

// Builds the offer from pot `nivel`, asks for a choice and passes it to aceitaconvite. Each team
// keeps its slot in the pot, so choice 1 to 8 means the same place in the dialog and in
// geral.potes.
void convite(World& w, int torneio, int nivel) {
    const geral_& g = w.geral;
    PedidoConvite p;
    p.tecnico = g.tecnicoatual;
    p.torneio = torneio;
    p.nivel = nivel;
    bool algum = false;
    for (int i = 0; i < 8; ++i) {
        const int t = g.potes[nivel - 1][i];
        if (t < 1 || !w.timeValido(t)) continue;
        p.selecoes[i] = t;
        p.disponivel[i] = !w.times[static_cast<size_t>(t)].humano;
        algum = algum || p.disponivel[i];
    }
    // With no national team to choose the dialog offers nothing: no invitation.
    if (!algum) return;
    const RespostaConvite r = decisoes(w).conviteselecao(w, p);
    int escolha = 0;
    // Only a choice of a team that is still free counts. An automatic answer, a number outside 1
    // to 8 or a team already under a human all fall through to the first free team below.
    if (!r.automatico && r.escolha >= 1 && r.escolha <= 8 && p.disponivel[r.escolha - 1])
        escolha = r.escolha;
    for (int i = 0; i < 8 && escolha == 0; ++i)
        if (p.disponivel[i]) escolha = i + 1;
    aceitaconvite(w, nivel, escolha);
}

int divisaoatual(const World& w) {
    const time_* c = clube(w, w.geral.timeatual);
    return c ? c->divisao : 0;
}

}  // namespace

void convitecopadomundo(World& w) {
    const int d = divisaoatual(w);
    const time_* c = clube(w, w.geral.timeatual);
    const int pos = c ? c->classificacao[1] : 0;
    int nivel;
    // In the first season pot 1 takes division 1 and a league place below 7; later division 1
    // alone is enough, or a place below 2 in another division. A division 1 club in 8th place gets
    // pot 2 in season 1 and pot 1 from season 2.
    if (w.geral.temporada > 1)
        nivel = (d == 1 || pos < 2) ? 1 : 2;
    else
        nivel = (d == 1 && pos < 7) ? 1 : 2;
    convite(w, 7, nivel);
}

void conviteamerica(World& w) {
    // divisaoatual gives 0 for a club without a division, which counts for pot 1 here but for pot
    // 2 in conviteeurocopa.
    const int nivel = (divisaoatual(w) <= 2 || w.geral.numhumanos > 4) ? 1 : 2;
    convite(w, 8, nivel);
}

void conviteeurocopa(World& w) {
    const int d = divisaoatual(w);
    convite(w, 9, (d == 1 || d == 2) ? 1 : 2);
}

void aceitaconvite(World& w, int nivel, int escolha) {
    geral_& g = w.geral;
    // These tests and the ones on the team and the manager come before the first write, so a
    // rejected choice leaves no half-made appointment. At most six national teams can be under
    // humans.
    if (nivel < 1 || nivel > 4 || escolha < 1 || escolha > 8 || g.numselhumanas >= 6) return;
    const int t = g.potes[nivel - 1][escolha - 1];
    tecnico_* m = tecnico(w, g.tecnicoatual);
    if (!w.timeValido(t) || t < 1 || !m || w.times[static_cast<size_t>(t)].humano) return;
    g.numselhumanas = std::max(g.numselhumanas, 0) + 1;
    g.selhumanas[g.numselhumanas - 1] = t;
    // The team's tecnico and humano and the manager's naselecao belong together: humano takes the
    // team out of later offers, and naselecao ends the manager's own invitations.
    w.times[static_cast<size_t>(t)].tecnico = g.tecnicoatual;
    w.times[static_cast<size_t>(t)].humano = 1;
    m->naselecao = 1;
}

// ------------------------------------------------------------------ squad --

std::vector<int> ordemelenco(const World& w, int time) { return ordemelenco(w, elenco(w, time)); }

// Sorts by position order, then by forca and energia, all ascending, so the weakest player of a
// position comes first. The keys are copied into rows beforehand, which calls ordemposicao once
// per player and not at each comparison.
std::vector<int> ordemelenco(const World& w, const std::vector<int>& jogadores) {
    struct Linha {
        int32_t jogador, ordem, forca, energia;
    };
    std::vector<Linha> v;
    for (int p : jogadores) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        v.push_back({p, ordemposicao(w, p), j.forca, j.energia});
    }
    // The bounds passed are inclusive; the size test keeps an empty squad from giving an upper
    // bound of -1.
    if (v.size() > 1)
        ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, [](const Linha& a, const Linha& b) {
            if (a.ordem != b.ordem) return a.ordem < b.ordem ? -1 : 1;
            if (a.forca != b.forca) return a.forca < b.forca ? -1 : 1;
            if (a.energia != b.energia) return a.energia < b.energia ? -1 : 1;
            return 0;
        });
    std::vector<int> r;
    r.reserve(v.size());
    for (const Linha& l : v) r.push_back(l.jogador);
    return r;
}

// Gives the status and mark of a player for today's competition kind. Cards and suspensions are
// kept per kind, so a player barred in the league can be free to play in the cup.
CondicaoJogador condicaojogador(const World& w, int jogador) {
    CondicaoJogador c;
    if (!w.jogadorValido(jogador)) return c;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const int k = tipohoje(w);
    // Set first because a bar or an injury found below replaces it with status 3.
    if (j.recemchegado) c.status = 4;
    int codigo = 0;
    // The first match wins: three yellow cards, then a suspension, then an injury. An injury that
    // runs until today no longer counts.
    if (j.amarelos[k] >= 3)
        codigo = 4;
    else if (j.suspensoes[k] >= 1)
        codigo = 1;
    else if (j.contundidoate > hoje(w))
        codigo = 3;
    if (codigo != 0) {
        // With idolo set the mark moves up by 4, so a suspension shows as 5 and not 1; a player
        // with idolo and no such bar gets 12.
        c.codigo = codigo + (j.idolo ? 4 : 0);
        c.status = 3;
    } else if (j.idolo) {
        c.codigo = 12;
    }
    return c;
}

// Replaces a characteristic outside 0 to 13 with a default: 0 and 1 for a goalkeeper (posicao 0),
// 13 and 11 for the others. Values in range stay, so calling it again changes nothing.
void reparacaracteristicas(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const bool goleiro = j.posicao == 0;
    if (j.caract1 < 0 || j.caract1 > 13) j.caract1 = goleiro ? 0 : 13;
    if (j.caract2 < 0 || j.caract2 > 13) j.caract2 = goleiro ? 1 : 11;
}

std::string dicacontrato(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return std::string();
    const double d = w.jogadores[static_cast<size_t>(jogador)].contratoate - hoje(w);
    // A contract that ends today (d = 0) is not over yet and falls into the one-week text. From 21
    // days on there is no hint, the same limit as the warning in avisocontratos.
    if (d < 0) return "Contrato expirado";
    if (d < 8) return "Contrato expira em 1 semana";
    if (d < 21) return "Contrato expira em menos de 3 semanas";
    return std::string();
}

namespace {

// "Vender jogador": a squad too thin (below 12, or below 11 available) or a
// borrowed player cannot be sold.
bool podevender(const World& w, const jogador_& j) {
    const time_* c = clube(w, j.time);
    return c && c->numjogadores >= 12 && c->disponiveis >= 11 && j.emprestado != 2;
}

}  // namespace

BotoesJogador menujogador(const World& w, int jogador) {
    BotoesJogador b;
    if (!w.jogadorValido(jogador)) return b;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    b.retiravenda = j.avenda != 0;
    b.vender = podevender(w, j);
    b.contrato = true;
    const time_* c = clube(w, j.time);
    // A goalkeeper whose contract ends today or earlier is judged by one thing: whether the club
    // has at least two goalkeepers.
    if (j.posicao == 0 && j.contratoate <= hoje(w)) b.vender = c && c->porposicao[0] >= 2;
    b.aposentar = j.idade >= 32;
    // emprestado is 1 for a player listed for loan and 2 for one borrowed from another club; the
    // borrowed one is offered neither a contract nor retirement.
    if (j.emprestado == 2) {
        b.contrato = false;
        b.aposentar = false;
    }
    return b;
}

// Works out which squad menu entries are shown and which can be clicked. An invalid player gets
// the menu's defaults.
MenuElenco menuelenco(const World& w, int jogador) {
    MenuElenco m;
    if (!w.jogadorValido(jogador)) return m;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const time_* c = clube(w, j.time);
    m.vender.ativo = podevender(w, j);
    m.aposentar.ativo = j.idade >= 32;
    if (j.emprestado == 2) {
        m.contrato.ativo = m.vender.ativo = m.aposentar.ativo = false;
        m.cancelaemprestimo.visivel = m.compra.visivel = true;
        // For a borrowed player precovenda serves as the price of keeping him, so the purchase
        // needs that much cash.
        m.compra.ativo = c && c->caixa >= j.precovenda;
        m.poeemprestimo.ativo = false;
    } else {
        m.cancelaemprestimo.visivel = m.compra.visivel = false;
    }
    m.tiraemprestimo.visivel = false;
    m.tiraemprestimo.ativo = true;
    if (j.emprestado == 1) {
        m.poeemprestimo.ativo = m.poeemprestimo.visivel = false;
        m.tiraemprestimo.visivel = true;
    } else {
        m.poeemprestimo.visivel = true;
        // A club may have two players in all lent out or listed: with one lent and one listed the
        // entry is greyed out.
        m.poeemprestimo.ativo = contaemprestados(w, j.time) + contalistaemprestimo(w, j.time) < 2;
    }
    // Must stay after the branch above, which shows the entry for anyone not listed, borrowed
    // players included.
    if (j.emprestado == 2) m.poeemprestimo.visivel = false;
    return m;
}

// Checks the limit of two again, so the rule holds even if the caller did not ask menuelenco
// first. On false nothing has changed.
bool poeemprestimo(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return false;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (contaemprestados(w, j.time) + contalistaemprestimo(w, j.time) >= 2) return false;
    j.emprestado = 1;
    return true;
}

void tiraemprestimo(World& w, int jogador) {
    if (w.jogadorValido(jogador)) w.jogadores[static_cast<size_t>(jogador)].emprestado = 0;
}

void retiravenda(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    w.jogadores[static_cast<size_t>(jogador)].avenda = 0;
    w.jogadores[static_cast<size_t>(jogador)].precovenda = 0;
}

// ------------------------------------------------------------------ texts --

namespace {

std::string nomecurto(const World& w, int t, size_t maximo = 25) {
    const time_* c = clube(w, t);
    if (!c) return std::string();
    std::string n = c->nome.utf8();
    // Cut by characters, not bytes, so a UTF-8 letter is never split.
    size_t chars = 0, i = 0;
    for (; i < n.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so this test is true only on the first
        // byte of a character. The loop stops on the first byte of the character after the limit:
        // "São" cut to 2 ends before the "o", at byte 3, and gives "Sã".
        if ((static_cast<unsigned char>(n[i]) & 0xC0) != 0x80) {
            if (chars == maximo) break;
            ++chars;
        }
    }
    return n.substr(0, i);
}

std::string texto(int n) { return std::to_string(n); }

// cont holds the turn, the round and the leg, in that order. Rounds up to 3 are group rounds: {2,
// 3, 1} reads "3ª rodada/2º turno". From 4 on the round names a knockout phase and the leg is
// added: round 5 with leg 2 gives "quartas de final - 2º jogo".
std::string fasecontinental(const int32_t* cont) {
    const int rodada = cont[1];
    if (rodada < 4) return texto(rodada) + "ª rodada/" + texto(cont[0]) + "º turno";
    std::string fase = rodada == 4   ? "oitavas de final"
                       : rodada == 5 ? "quartas de final"
                       : rodada == 6 ? "semi-final"
                                     : "final";
    return fase + (cont[2] == 1 ? " - 1º jogo" : " - 2º jogo");
}

}  // namespace

// Fills in the opponent, the referee and the text for the club's game today. It can return early
// with only part of this: without a valid opponent there is a referee at most, and the text stays
// empty.
ProximoJogo proximojogo(const World& w, int time) {
    ProximoJogo r;
    const geral_& g = w.geral;
    const time_* c = clube(w, time);
    if (!c) return r;
    const int tipo = g.tipo;
    const int f = achajogodia(w, time, hoje(w));
    std::string local;
    // Kind 5 asks proximoadversario for the opponent instead of using the fixture, and so has no
    // home or away label.
    if (tipo == 5) {
        int32_t adversario = -1;
        if (proximoadversario(w, time, adversario)) r.adversario = adversario;
    } else if (f >= 0) {
        const partida_& p = w.partidas[static_cast<size_t>(f)];
        if (p.time1 == time) {
            local = tipo == 0 ? "Casa" : "Casa - ";
            r.adversario = p.time2;
        } else {
            local = tipo == 0 ? "Fora" : "Fora - ";
            r.adversario = p.time1;
        }
    }

    // Brazilian clubs use entries 1 to 6 by human slot and clubs of other countries 7 to 12: human
    // 2 with a foreign club reads entry 8. The referee number is checked against 1 to 42 before it
    // is used as an index.
    const int slot = w.humanoatual + (c->pais == kPaisBrasil ? 0 : 6);
    if (slot >= 1 && slot <= 12 && g.arbitrosjogo[slot] > 0 && g.arbitrosjogo[slot] <= 42) {
        r.arbitro = g.arbitrosjogo[slot];
        r.dicaarbitro = "Árbitro: " + w.arbitros[r.arbitro].nome;
    }
    const time_* a = clube(w, r.adversario);
    if (!a) return r;

    auto posicao = [&](int k) { return a->classificacao[k]; };
    const bool sulamericano = continentepais(c->pais) == 1;
    std::string lugar, competicao, rodada;
    switch (tipo) {
    case 0: competicao = a->pais == c->pais ? "Amistoso" : "Amistoso Internacional"; break;
    case 1:
        if (!(g.rodada == 1 && g.turno == 1)) lugar = " - " + texto(posicao(1)) + "º colocado";
        competicao = "Campeonato " + adjetivopais(c->pais);
        rodada = texto(g.rodada) + "ª rodada/" + texto(g.turno) + "º turno";
        break;
    case 2: {
        competicao = "Copa " + nomepaisartigo(c->pais);
        static const char* const fases[6] = {
            "",        "1ª fase - ", "Oitavas de final - ", "Quartas de final - ", "Semi-final - ",
            "Final - "};
        if (g.fasecopa >= 1 && g.fasecopa <= 5)
            rodada = std::string(fases[g.fasecopa]) + texto(g.jogocopa) + "º jogo";
        break;
    }
    case 3:
        if (posicao(3) != 0) lugar = " - " + texto(posicao(3)) + "º colocado";
        competicao = "Camp. " + std::string(nomeSeguro(adjetivosestados, c->estado));
        if (g.faseestadual <= 5)
            rodada = texto(g.faseestadual) + "ª rodada/" + texto(g.turnoestadual) + "º turno";
        else if (g.faseestadual == 6)
            rodada = "Final - 1º jogo";
        else if (g.faseestadual == 7)
            rodada = "Casa - Final - 2º jogo";
        break;
    case 4:
        competicao = sulamericano ? "Taça Libertadores" : "Liga dos Campeões";
        rodada = fasecontinental(g.cont1);
        break;
    case 5:
        competicao = "Mundial Interclubes";
        rodada = "Japão";
        break;
    case 6:
        competicao = sulamericano ? "Copa Sul-Americana" : "Liga Europa da UEFA";
        rodada = fasecontinental(g.cont2);
        r.cursorpadrao = r.adversario >= g.numtimes;
        break;
    case 10:
        competicao = sulamericano ? "Recopa Sul-Americana" : "Recopa Europeia";
        rodada = (f >= 0 && w.partidas[static_cast<size_t>(f)].rodada == 1) ? "1º jogo" : "2º jogo";
        break;
    default: return r;
    }
    // The label reads markup, so the club's name is escaped after it has been shortened; the other
    // order could cut an escape sequence in half.
    r.texto = "<shad>" + escapamarkup(nomecurto(w, r.adversario, 31)) + " " + lugar +
              "</shad><br><shad>" + competicao + "</shad><br><shad>" + local + rodada + "</shad>";
    return r;
}

TextosConfronto mostraconfronto(const World& w, int time, int adversario) {
    TextosConfronto t;
    const confronto_ c = confronto(w, time, adversario);
    const std::string n1 = escapamarkup(nomecurto(w, time));
    const std::string n2 = escapamarkup(nomecurto(w, adversario));
    t.time1 = "<shad><u>" + n1 + "</u></shad>";
    t.time2 = "<shad><u>" + n2 + "</u></shad>";
    // The message takes the lines of the totals: the heading's label holds
    // one line only.
    if (c.ilegivel) {
        // An unreadable archive ends here: the totals are not shown, and the texts for the last
        // game and the last seasons stay empty.
        t.resumo = "<shad>Histórico de Confrontos</shad>";
        t.placar = "<shad>" + escapamarkup(kMsgArquivoIlegivel) + "</shad>";
        return t;
    }
    t.resumo = "<shad>Histórico de Confrontos  " + texto(c.jogos) +
               (c.jogos == 1 ? " jogo" : " jogos") + " (" + texto(c.empates) +
               (c.empates == 1 ? " empate)" : " empates)") + "</shad>";
    auto linha = [](const std::string& nome, int v, int d, int gp, int gc) {
        return nome + "<IND x=\"150\">" + texto(v) + "V<IND x=\"180\">" + texto(d) +
               "D<IND x=\"210\">" + texto(gp) + "GP<IND x=\"250\">" + texto(gc) + "GC";
    };
    // The second line is the first one mirrored, since one side's wins are the other's defeats: 5
    // and 3 wins read 5V 3D for the first club and 3V 5D for the second. Goals for and against
    // swap in the same way.
    t.placar = "<shad>" + linha(n1, c.vitorias1, c.vitorias2, c.gols1, c.gols2) +
               "</shad><br><br><shad>" + linha(n2, c.vitorias2, c.vitorias1, c.gols2, c.gols1) +
               "</shad>";
    std::string ultimo;
    // Without an earlier game there is no last result to format. Otherwise the year is 2010 plus
    // the season, so season 3 shows 2013.
    if (c.jogos == 0)
        ultimo = "Este é o primeiro jogo entre estes times";
    else
        ultimo = texto(2010 + c.temporada) + " - " + escapamarkup(nomecurto(w, c.time1)) + " " +
                 texto(c.ultimogols1) + " x " + texto(c.ultimogols2) + " " +
                 escapamarkup(nomecurto(w, c.time2)) +
                 "<br><shad><u>(ver todos os confrontos)</u></shad>";
    t.ultimo = "<shad><b>Último jogo</b></shad><br><shad>" + ultimo + "</shad>";
    t.temporadas = "<shad><b>Últimas temporadas</b></shad>";
    return t;
}

std::string textodivisao(const World& w, int time) {
    const time_* c = clube(w, time);
    if (!c) return std::string();
    if (w.geral.tipo == 3) return "<shad>" + texto(c->divestadual) + "ª divisão estadual</shad>";
    const int k = tipohoje(w);
    // The league table place is read only for kinds up to 9; kind 10 shows the division alone. A
    // place of 0 means none and is left out as well, while place 4 in division 2 gives "2ª divisão
    // - 4º colocado".
    const int p = k <= 9 ? c->classificacao[k] : 0;
    std::string s = texto(c->divisao) + "ª divisão";
    if (p >= 1) s += " - " + texto(p) + "º colocado";
    return "<shad>" + s + "</shad>";
}

}  // namespace vz
