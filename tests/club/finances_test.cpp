// The finance statement and the bank loan.
#include <gtest/gtest.h>

#include "club/finances.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/finance_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// Counts the cash notices the economy sends to the screens.
struct Avisos : HeadlessDecisions {
    // One club index per notice, in order of arrival, so a test can check both how many came and
    // for which club.
    std::vector<int> times;
    void caixaalterado(World&, int time) override { times.push_back(time); }
};

TEST(Emprestimobancario, StepsUpToTheDivisionsCeiling) {
    struct Caso {
        int divisao, passos;
    };
    // The pairs are a division and the number of loans granted before the ceiling; division 0
    // allows 3 steps, the same as division 4.
    for (const Caso& c : {Caso{1, 10}, Caso{2, 6}, Caso{3, 4}, Caso{4, 3}, Caso{0, 3}}) {
        Mundo m;
        const int t = m.clube(29, c.divisao, 10, true, 0);
        // Ends only when pegaemprestimo refuses, so the count is that of the loans granted.
        int passos = 0;
        while (pegaemprestimo(m.w, t)) ++passos;
        EXPECT_EQ(passos, c.passos) << c.divisao;
        EXPECT_FALSE(podepegaremprestimo(m.w, t));
        EXPECT_EQ(m.f(t).divida, tetoemprestimo(c.divisao));
        // The club began with no cash, so cash equal to the debt shows that each loan is credited
        // in full.
        EXPECT_EQ(m.t(t).caixa, paraMoeda(tetoemprestimo(c.divisao)));
        // One repayment opens borrowing again.
        EXPECT_TRUE(pagaemprestimo(m.w, t));
        EXPECT_TRUE(podepegaremprestimo(m.w, t));
    }
}

TEST(Emprestimobancario, RepayingMayLeaveTheCashNegative) {
    Mundo m;
    const int t = m.clube(29, 1, 10, true, 100000);
    Avisos avisos;
    m.w.decisoes = &avisos;
    EXPECT_FALSE(pagaemprestimo(m.w, t));  // no debt
    ASSERT_TRUE(pegaemprestimo(m.w, t));
    // Replaces the cash that includes the loan: repaying the step of 500 000 out of 100 000 then
    // gives -400 000.
    m.t(t).caixa = paraMoeda(100000);
    ASSERT_TRUE(pagaemprestimo(m.w, t));
    EXPECT_EQ(m.t(t).caixa, paraMoeda(-400000));
    EXPECT_EQ(m.f(t).divida, 0);
    EXPECT_FALSE(podepagaremprestimo(m.w, t));
    // One notice for the loan and one for the repayment; the refused repayment at the start sent
    // none.
    EXPECT_EQ(avisos.times, (std::vector<int>{t, t}));  // the main screen shows the cash again
}

TEST(Extratofinancas, LinesSubtotalsAndInterest) {
    Mundo m;
    const int t = m.clube(29, 1, 10, true, 2000000);
    financa_& f = m.f(t);
    f.ingressos = 800000;
    f.vendas = 2100000000;
    f.premios = 500000;
    f.divida = 1500000;
    f.patrocinio = 300000;
    f.compras = 400000;
    f.estadio = 1300000;
    f.salarios = 600000;
    f.juros = 45000;
    f.multas = 120000;
    f.diversos = 7;
    f.folha = 21000;
    const ExtratoFinancas e = extratofinancas(m.w, t);
    // Sums beyond 32 bits stay right.
    EXPECT_EQ(e.subtotalentradas, 800000LL + 2100000000LL + 500000 + 1500000 + 300000);
    EXPECT_EQ(e.subtotalsaidas, 400000 + 1300000 + 600000 + 45000 + 120000 + 7);
    EXPECT_EQ(e.saldo, e.subtotalentradas - e.subtotalsaidas);
    // Worked out from the debt: 3 % of 1 500 000 is 45 000.
    EXPECT_EQ(e.jurossemanais, 45000);
    // The wage bill is reported beside the statement and is not part of the expenses' subtotal,
    // which counts only the salarios line.
    EXPECT_EQ(e.folha, 21000);
    EXPECT_EQ(e.caixa, 2000000);
    EXPECT_EQ(jurossemanais(0), 0);
    // Exact halves go to the even neighbour, so 1.5 and 7.5 go up while 4.5 goes down.
    EXPECT_EQ(jurossemanais(50), 2);   // 1.5 -> 2
    EXPECT_EQ(jurossemanais(250), 8);  // 7.5 -> 8
    EXPECT_EQ(jurossemanais(150), 4);  // 4.5 -> 4
}

}  // namespace
