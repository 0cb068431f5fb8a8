/*
 * Carries out a player's move between clubs and the changes that follow from it. transferejogador
 * changes the player's club first, then settles fine, contract, wages and cash, and ends in
 * chegadajogador, which logs the move, resets the player's state and recounts both squads.
 * vendejogador wraps it for a sale at a set price. The flag semmulta in the shared economy state
 * holds for one transfer and is cleared on every way out of it. saidaescalacao stands apart:
 * transferejogador does not call it.
 */
#include "club/transfers.h"

#include "club/internal.h"
#include "club/values.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "shell/club_record.h"
#include "shell/economy_state_record.h"
#include "shell/finance_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace economia_interno {

// The news goes to the club on turn, and only when an idol joins some other club of level 23 or
// more.
void noticiaidolo(World& w, int jogador, int time) {
    if (!w.jogadorValido(jogador) || !w.timeValido(time)) return;
    if (w.jogadores[static_cast<size_t>(jogador)].idolo && time != w.geral.timeatual &&
        w.times[static_cast<size_t>(time)].nivel > 22)
        addmensagem(w, w.geral.timeatual, kMsgImprensa, 0, jogador, time, 0);
}

// Expects the player's row to hold the new club already. precovenda is copied from passe, so a
// caller that wants another price must set passe beforehand. de may be no club at all; the taker
// check and the recount both skip it.
void chegadajogador(World& w, int jogador, int de, int para, int32_t valor) {
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    transferencia_ t{};
    t.jogador = jogador;
    t.data = hoje(w);
    t.de = de;
    t.para = para;
    t.valor = valor;
    w.historicotransferencias.push_back(t);

    noticiaidolo(w, jogador, para);

    j.moral = 3;
    j.moralflag = 0;
    j.moraltempo = 0;
    j.moralaux = 0;
    j.cansado = 0;
    j.avenda = 0;
    j.precovenda = j.passe;

    if (w.timeValido(de) && w.times[static_cast<size_t>(de)].batedor == jogador)
        escolhecobrador(w, de);
    const int clubes[2] = {de, para};
    contaelencos(w, clubes);
}

// valor is in raw units and may be negative. A human club's change is also reported through
// decisoes, unless it is zero.
void somacaixa(World& w, int t, moeda valor) {
    if (!w.timeValido(t)) return;
    time_& c = w.times[static_cast<size_t>(t)];
    c.caixa += valor;
    if (c.humano && valor != 0) decisoes(w).caixaalterado(w, t);
}

}  // namespace economia_interno

void saidaescalacao(World& w, int time, int jogador) {
    if (!w.timeValido(time) || !w.jogadorValido(jogador)) return;
    const int linha = w.times[static_cast<size_t>(time)].escalacao;
    if (linha < 0 || linha >= static_cast<int>(w.escalacoes.size())) return;
    escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
    bool saiu = false;
    // The bench is cleared before the starters are searched, so the departing player cannot be
    // found there as his own replacement. Row 0 stands for an empty place.
    for (int32_t& b : e.reservas)
        if (b == jogador) {
            b = 0;
            saiu = true;
        }
    const int posicao = w.jogadores[static_cast<size_t>(jogador)].posicao;
    for (int v = 0; v < 11; ++v) {
        if (e.titulares[v] != jogador) continue;
        e.titulares[v] = 0;
        saiu = true;
        // A bench player still at the club, of the same position if any.
        int entra = 0;
        for (const int32_t b : e.reservas) {
            if (b <= 0 || !w.jogadorValido(b) || w.jogadores[static_cast<size_t>(b)].time != time)
                continue;
            if (w.jogadores[static_cast<size_t>(b)].posicao == posicao) {
                entra = b;
                break;
            }
            if (!entra) entra = b;
        }
        if (entra) {
            // Places are numbered from 1 for colocatitular, while titulares counts from 0.
            colocatitular(w, time, entra, v + 1);
            w.jogadores[static_cast<size_t>(entra)].titular = 1;
        }
    }
    if (!saiu) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    j.titular = 0;
    j.emcampo = 0;
    j.jogou = 0;
    forcasetores(w, linha);
    contadisponiveis(w, time);
}

// The bounds are inclusive: 30 days give 12 per cent, 31 give 15 and 200 give 25. The callers here
// check that the contract still runs before asking.
int sharemulta(int64_t dias) {
    if (dias <= 30) return 12;
    if (dias <= 60) return 15;
    if (dias <= 90) return 20;
    if (dias <= 180) return 22;
    if (dias <= 360) return 25;
    if (dias <= 1000000) return 30;
    return 0;
}

int multaestimada(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return 0;
    const double resta = w.jogadores[static_cast<size_t>(jogador)].contratoate - hoje(w);
    if (!(resta > 0)) return 0;
    return sharemulta(arredonda(resta));
}

void transferejogador(World& w, int jogador, int comprador, int32_t valor) {
    if (!w.jogadorValido(jogador) || !w.timeValido(comprador)) {
        w.economia->semmulta = false;
        return;
    }
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const int vendedor = j.time;
    // Both the seller and the club that carries the wage are read before j.time changes. They can
    // differ, since a called-up player's wage stays with the club he came from.
    const int folhavendedor = clubefolha(w, jogador);
    const bool temvendedor = w.timeValido(vendedor);

    j.time = comprador;
    mudouclube(w, jogador);
    j.camisa = 0;
    j.emprestado = 0;

    // Termination fine: a human seller gives up a share of the fee while the
    // player's contract still runs.
    int64_t liquido = 0, multa = 0;
    if (!w.economia->semmulta && temvendedor && w.times[static_cast<size_t>(vendedor)].humano &&
        j.contratoate > hoje(w)) {
        // A fee of 1 000 000 with 200 days left gives a share of 25, a fine of 250 000 and a net
        // 750 000. Without a fine liquido stays 0, which the cash step below takes as "pay the
        // full fee".
        const int share = sharemulta(arredonda(j.contratoate - hoje(w)));
        multa = divarredonda(static_cast<int64_t>(valor) * share, 100);
        liquido = valor - multa;
    }

    // The new contract overwrites contratoate, so this has to come after the fine has been worked
    // out from the old one.
    contratosemanas(w, w.geral.formato == 2 ? 24 : 10, jogador);
    movefolha(w, jogador, folhavendedor, comprador);

    if (temvendedor) {
        // The sales total takes the full fee and the fine is booked separately in multas; only the
        // cash movement is net of it.
        if (financa_* f = financa(w, vendedor)) soma32(f->vendas, valor);
        somacaixa(w, vendedor, paraMoeda(liquido > 0 ? liquido : valor) + 4100);
    }
    if (financa_* f = financa(w, comprador)) soma32(f->compras, valor);
    somacaixa(w, comprador, -paraMoeda(valor));
    if (liquido > 0 && temvendedor)
        if (financa_* f = financa(w, vendedor)) soma32(f->multas, multa);

    if (temvendedor && w.times[static_cast<size_t>(vendedor)].humano &&
        w.times[static_cast<size_t>(comprador)].humano)
        j.recemchegado = 1;

    chegadajogador(w, jogador, vendedor, comprador, valor);

    // Too many stars: a human club with more than three idols may split.
    time_& c = w.times[static_cast<size_t>(comprador)];
    if (j.idolo && c.humano) {
        // The newcomer already belongs to the buyer, so he is counted too: the trouble can start
        // with the fourth idol.
        int idolos = 0;
        for (const int32_t p : elencoclube(w, comprador))
            if (w.jogadores[static_cast<size_t>(p)].idolo) ++idolos;
        if (idolos > 3 && w.rng.Random(100) > 20) {
            c.moral -= 1;
            addmensagem(w, comprador, kMsgRacha, 0, jogador, 0, 0);
        }
    }
    w.economia->semmulta = false;
}

void vendejogador(World& w, int jogador, int comprador, int32_t valor, bool noticia, bool multa) {
    if (jogador < 2 || !w.jogadorValido(jogador)) return;
    // The price is written to passe before the transfer because chegadajogador copies it into
    // precovenda.
    w.jogadores[static_cast<size_t>(jogador)].passe = paraMoeda(valor);
    w.economia->semmulta = !multa;
    transferejogador(w, jogador, comprador, valor);
    // The buyer is given the fee back, and 0.32 more, on top of what the
    // transfer booked: it ends the deal 3200 raw units richer than before.
    somacaixa(w, comprador, paraMoeda(valor) + 3200);
    if (noticia) addmensagem(w, w.geral.timeatual, kMsgVenda, 0, jogador, comprador, valor);
}

}  // namespace vz
