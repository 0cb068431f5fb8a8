#pragma once
// The club's money as the finance statement and the bank loan show it: the
// season's lines of the finance row, the debt ceiling by division, and
// borrowing or repaying in steps of 500 000. The weekly interest of 3 % of
// the debt is charged by the end of a match day (the round); it is computed
// here so that every screen shows the same amount.
#include <cstdint>

namespace vz {

struct World;

inline constexpr int32_t kPassoEmprestimo = 500000;

// Debt ceiling of a club's division: 5 000 000 in division 1, 3 000 000 in 2,
// 2 000 000 in 3, 1 500 000 in 4 and without a division.
int32_t tetoemprestimo(int divisao);
// Weekly interest on a debt: 3 %, rounded half to even (0 without debt).
int32_t jurossemanais(int32_t divida);

// The finance statement of a club (whole units, sums in 64 bits). The bank
// debt is listed with the income and counted in its sub-total.
struct ExtratoFinancas {
    int64_t ingressos = 0, vendas = 0, premios = 0, emprestimo = 0, patrocinio = 0;
    int64_t subtotalentradas = 0;
    int64_t compras = 0, estadio = 0, salarios = 0, juros = 0, multas = 0, diversos = 0;
    int64_t subtotalsaidas = 0;
    int64_t saldo = 0;
    int64_t jurossemanais = 0, folha = 0, caixa = 0;
};
ExtratoFinancas extratofinancas(const World& w, int time);

// "Pegar 500 mil emprestado" is open while the debt is below the ceiling;
// "Pagar 500 mil" while there is a debt.
bool podepegaremprestimo(const World& w, int time);
bool podepagaremprestimo(const World& w, int time);
// Borrows 500 000 (debt and cash); false at the ceiling.
bool pegaemprestimo(World& w, int time);
// Repays 500 000 whatever the cash (it may turn negative); false without debt.
bool pagaemprestimo(World& w, int time);

}  // namespace vz
