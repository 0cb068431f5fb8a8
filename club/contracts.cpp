/*
 * Negotiates a player's contract: works out the salary he demands, judges an offer against it and
 * writes the new terms. ofertacontrato leads: it takes the demand from exigenciacontrato, may put
 * it to the decisions as a counter-proposal, and leaves the signing to novocontrato. Contracts
 * that have run out are renewed separately, without an offer.
 */
#include "club/contracts.h"

#include "club/internal.h"
#include "club/values.h"
#include "news/news.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

int32_t exigenciacontrato(const World& w, int jogador, int meses) {
    if (!w.jogadorValido(jogador)) return 0;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    int64_t b = pedidosalario(w, jogador);
    const int posicao =
        w.timeValido(j.time) ? w.times[static_cast<size_t>(j.time)].classificacao[1] : 0;
    const bool alto = posicao <= 6;  // 0: no table yet, counted as a top place
    // `b` is captured by reference, so a later call takes its share of the demand already
    // adjusted. From a base of 1000, a place up to 6th asks 1100, 1200 or 1300 by length, a lower
    // one 900, 950 or 1100.
    auto pct = [&](int p) { return divarredonda(b * p, 100); };
    if (meses <= 6)
        b = alto ? b + pct(10) : b - pct(10);
    else if (meses <= 12)
        b = alto ? b + pct(20) : b - pct(5);
    else
        b = alto ? b + pct(30) : b + pct(10);
    // A player who already earns it, with time left on his contract, asks
    // his salary plus a tenth of the demand.
    if (j.salario >= paraMoeda(b) && j.contratoate - hoje(w) > 30)
        b = pct(10) + unidades(j.salario);
    return static_cast<int32_t>(b);
}

TelaContrato telacontrato(const World& w, int jogador) {
    TelaContrato t;
    if (!w.jogadorValido(jogador)) return t;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    t.nome = j.nome.utf8();
    t.salario = static_cast<int32_t>(unidades(j.salario));
    t.salarioatual = formatanumero(t.salario);
    t.termino = "Contrato termina em: " +
                (j.contratoate >= hoje(w) ? datatexto(j.contratoate) : std::string("expirado"));
    return t;
}

std::string textoexigencia(int32_t salarioexigido) { return "$" + formatanumero(salarioexigido); }

void novocontrato(World& w, int jogador, int32_t salario, int meses, int32_t digitado) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (j.avenda) {
        j.avenda = 0;
        j.precovenda = j.passe;
    }
    contratomeses(w, meses, jogador);
    if (j.moral > 3) j.moral = 3;
    // The raise is judged on the typed offer against the old salary, so this must run before the
    // salary is overwritten. It has to exceed 30%: from 1000, typing 1300 changes nothing and 1301
    // lifts the morale, up to 3.
    if (paraMoeda(digitado) - j.salario >
        paraMoeda(divarredonda(j.salario * 3, 10 * kMoedaEscala))) {
        j.moral += 1;
        addmensagem(w, j.time, kMsgJogador, 1, jogador, 0, 0);
        if (j.moral > 3) j.moral = 3;
    }
    j.salario = paraMoeda(salario);
    // Comes after the new salary is stored, so that the club's wage total can include it.
    somasalarios(w, clubefolha(w, jogador));
}

ResultadoContrato ofertacontrato(World& w, int jogador, int meses, int32_t oferta) {
    ResultadoContrato r;
    if (!w.jogadorValido(jogador) || oferta <= 0) return r;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (!w.timeValido(j.time) || j.emprestado == 2) return r;
    const int32_t b = exigenciacontrato(w, jogador, meses);
    r.exigencia = b;
    // Both conditions must hold: against a demand of 1000 an offer of 100000 still passes, while
    // against 30000, 150000 passes and 150001 is turned down.
    if (oferta > 100000 && static_cast<int64_t>(oferta) > 5 * static_cast<int64_t>(b)) {
        r.resultado = Contrato::acimadolimite;
        r.mensagem = "Salário maior que o limite para este jogador que é $" +
                     formatanumero(static_cast<int32_t>(5 * static_cast<int64_t>(b)));
        return r;
    }
    if (oferta >= b) {
        novocontrato(w, jogador, oferta, meses, oferta);
        r.resultado = Contrato::assinado;
        r.salario = oferta;
        return r;
    }
    PedidoContraproposta p;
    p.jogador = jogador;
    p.salarioexigido = b;
    // Only an explicit no refuses; an automatic reply signs at the demanded salary, just as a yes
    // does.
    const RespostaSimNao resposta = decisoes(w).contraproposta(w, p);
    if (!resposta.automatico && !resposta.sim) {
        r.resultado = Contrato::recusado;
        return r;
    }
    novocontrato(w, jogador, b, meses, oferta);
    r.resultado = Contrato::assinado;
    r.salario = b;
    return r;
}

int renovacontratosencerrados(World& w, int time) {
    if (!w.timeValido(time)) return 0;
    const double h = hoje(w);
    int renovados = 0;
    for (const int32_t p : elencoclube(w, time)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        // A contract ending today still counts as running, as in telacontrato. Players on loan
        // here are left out.
        if (j.emprestado == 2 || j.contratoate >= h) continue;
        contratosemanas(w, 12, p);
        ++renovados;
    }
    return renovados;
}

}  // namespace vz
