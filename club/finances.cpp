/*
 * Turns a club's row in w.financas into the statement the screens show, and lends or repays bank
 * money in fixed steps. A loan step writes the debt in the finance row and the cash in the club's
 * own row, so the two must change together. A club beyond the end of the finance table still shows
 * its cash but can neither borrow nor repay.
 */
#include "club/finances.h"

#include "club/internal.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

double economia_interno::hoje(const World& w) {
    const int d = w.geral.dia;
    return (d >= 1 && d <= 366) ? w.calendario[d].data : 0.0;
}

int32_t tetoemprestimo(int divisao) {
    switch (divisao) {
    case 1: return 5000000;
    case 2: return 3000000;
    case 3: return 2000000;
    default: return 1500000;
    }
}

int32_t jurossemanais(int32_t divida) {
    // The product is taken in 64 bits because three times a large debt would not fit in 32. A debt
    // of 500 000 gives 1 500 000 / 100 = 15 000 a week.
    return divida > 0 ? static_cast<int32_t>(divarredonda(static_cast<int64_t>(divida) * 3, 100))
                      : 0;
}

ExtratoFinancas extratofinancas(const World& w, int time) {
    ExtratoFinancas e;
    if (!w.timeValido(time)) return e;
    e.caixa = unidades(w.times[static_cast<size_t>(time)].caixa);
    if (time >= static_cast<int>(w.financas.size())) return e;
    const financa_& f = w.financas[static_cast<size_t>(time)];
    e.ingressos = f.ingressos;
    e.vendas = f.vendas;
    e.premios = f.premios;
    e.emprestimo = f.divida;
    e.patrocinio = f.patrocinio;
    e.subtotalentradas = e.ingressos + e.vendas + e.premios + e.emprestimo + e.patrocinio;
    e.compras = f.compras;
    e.estadio = f.estadio;
    e.salarios = f.salarios;
    e.juros = f.juros;
    e.multas = f.multas;
    e.diversos = f.diversos;
    e.subtotalsaidas = e.compras + e.estadio + e.salarios + e.juros + e.multas + e.diversos;
    e.saldo = e.subtotalentradas - e.subtotalsaidas;
    e.jurossemanais = jurossemanais(f.divida);
    e.folha = f.folha;
    return e;
}

bool podepegaremprestimo(const World& w, int time) {
    if (!w.timeValido(time) || time >= static_cast<int>(w.financas.size())) return false;
    // The debt is compared as it stands before the step: in division 1 a debt of 4 500 000 still
    // passes, and the step takes it to 5 000 000, where borrowing closes.
    return w.financas[static_cast<size_t>(time)].divida <
           tetoemprestimo(w.times[static_cast<size_t>(time)].divisao);
}

bool podepagaremprestimo(const World& w, int time) {
    if (!w.timeValido(time) || time >= static_cast<int>(w.financas.size())) return false;
    return w.financas[static_cast<size_t>(time)].divida > 0;
}

bool pegaemprestimo(World& w, int time) {
    if (!podepegaremprestimo(w, time)) return false;
    soma32(w.financas[static_cast<size_t>(time)].divida, kPassoEmprestimo);
    somacaixa(w, time, paraMoeda(kPassoEmprestimo));
    return true;
}

bool pagaemprestimo(World& w, int time) {
    if (!podepagaremprestimo(w, time)) return false;
    soma32(w.financas[static_cast<size_t>(time)].divida, -kPassoEmprestimo);
    somacaixa(w, time, -paraMoeda(kPassoEmprestimo));
    return true;
}

}  // namespace vz
