// Every economy operation, in a seeded random order on a small world, keeps
// the books: each club's wage bill equals its players' salaries, money moved
// between clubs sums to zero apart from the fixed raw-unit adjustments and
// the fines, and loan rows and loan states agree.
#include <gtest/gtest.h>

#include <string>

#include "club/auction.h"
#include "club/contracts.h"
#include "club/loans.h"
#include "club/market.h"
#include "club/offers.h"
#include "club/player_life.h"
#include "club/transfers.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/loan_record.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// Two countries of two divisions of six clubs; clubs 0 and 12 are human.
struct Liga : Mundo {
    // Builds the whole world from one generator with a fixed seed. Clubs are numbered as they are
    // created: country 29 gets 0 to 11 and country 3 gets 12 to 23, so 0 and 12 are each the first
    // club of their country's first division.
    Liga() : Mundo(4, 20) {
        Gerador g;
        g.randseed = 99;
        for (int pais : {29, 3}) {
            pais_ p{};
            // Every slot starts as empty, -1, because only six in each of two divisions are filled
            // below.
            for (auto& d : p.divisoes)
                for (auto& s : d) s = -1;
            p.pais = pais;
            p.numdivisoes = 2;
            for (int d = 0; d < 2; ++d)
                for (int k = 0; k < 6; ++k) {
                    const int t = clube(pais, d + 1, 10 + g.Random(12), false,
                                        5000000 + g.Random(9000000), 1 + g.Random(5));
                    p.divisoes[d][k] = t;
                }
            w.paises.push_back(p);
        }
        t(0).humano = t(12).humano = 1;
        w.geral.numhumanos = 2;
        // The list of humans counts from 1; unused places hold -1, since 0 is a real club.
        for (int k = 1; k <= 6; ++k) w.geral.humanos[k] = -1;
        w.geral.humanos[1] = 0;
        w.geral.humanos[2] = 12;
        // Players for each position from 0 to 4: 3 + 4 + 4 + 7 + 4 = 22 a club, or 528 in the 24
        // clubs.
        const int porposicao[5] = {3, 4, 4, 7, 4};
        for (int c = 0; c < static_cast<int>(w.times.size()); ++c)
            for (int pos = 0; pos < 5; ++pos)
                for (int i = 0; i < porposicao[pos]; ++i) {
                    const int p = jogador(c, pos, 15 + g.Random(70), 17 + g.Random(22));
                    jogador_& x = j(p);
                    x.nacionalidade = t(c).pais;
                    x.idolo = g.Random(15) == 1;
                    x.titular = i < 2 ? 1 : 2;
                    // From 30 days ago to 369 days ahead, so some contracts have already ended
                    // when the test begins.
                    x.contratoate = hoje() + g.Random(400) - 30;
                    x.avenda = g.Random(6) == 1;
                    // The value and the salary demand are computed after the fields above are set,
                    // so that both calls see the finished player.
                    x.passe = paraMoeda(valorpasse(w, p));
                    x.precovenda = x.passe;
                    x.salario = paraMoeda(pedidosalario(w, p));
                }
        // Has to follow the last salary written above, because the test expects matching wage
        // bills from its first step.
        acerta();
    }

    // Total fines of all the clubs; the test takes it before and after a step, and the difference
    // is what that step charged.
    int64_t multas() const {
        int64_t s = 0;
        for (const financa_& f : w.financas) s += f.multas;
        return s;
    }
};

::testing::AssertionResult emprestimosconsistentes(const World& w) {
    int ativos = 0;
    for (const emprestimo_& e : w.emprestimos) {
        // A row whose player is -1 is no longer in use and stays in the table, so it is passed
        // over, not counted.
        if (e.jogador == -1) continue;
        ++ativos;
        const jogador_& j = w.jogadores[static_cast<size_t>(e.jogador)];
        if (j.time < 0 || j.emprestado != 2)
            return ::testing::AssertionFailure() << "loan row of player " << e.jogador << " (club "
                                                 << j.time << ", state " << j.emprestado << ")";
    }
    int emprestados = 0;
    for (size_t p = 1; p < w.jogadores.size(); ++p)  // players who left the game do not count
        emprestados += w.jogadores[p].time >= 0 && w.jogadores[p].emprestado == 2;
    // The loop over the rows proves that each active one points to a player on loan. Comparing the
    // counts also catches the reverse, a player still in state 2 after his row was closed.
    if (emprestados != ativos)
        return ::testing::AssertionFailure()
               << emprestados << " players on loan, " << ativos << " active loan rows";
    return ::testing::AssertionSuccess();
}

TEST(Invariantes, BooksStayRightThroughEveryOperation) {
    Liga l;
    World& w = l.w;
    Gerador g;  // the test's own choices; the world keeps its generator
    g.randseed = 2024;
    w.rng.randseed = 7;
    const int nclubes = static_cast<int>(w.times.size());
    auto clube = [&] { return g.Random(nclubes); };
    // A random player of the club, or -1 when it has none; that is why the operations test p
    // before using it.
    auto jogadorde = [&](int c) {
        std::vector<int> v;
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (w.jogadores[p].time == c) v.push_back(static_cast<int>(p));
        return v.empty() ? -1 : v[static_cast<size_t>(g.Random(static_cast<int32_t>(v.size())))];
    };
    // The first active loan's player, or -1 when nobody is on loan.
    auto emprestado = [&] {
        for (const emprestimo_& e : w.emprestimos)
            if (e.jogador != -1) return static_cast<int>(e.jogador);
        return -1;
    };
    int operacoes[14] = {};
    for (int passo = 0; passo < 600; ++passo) {
        // Cash, fines and transfer rows are noted before the operation, so the check at the end of
        // the step concerns this operation alone.
        const int64_t caixa = l.caixatotal();
        const int64_t multas = l.multas();
        const size_t linhas = w.historicotransferencias.size();
        bool emprestimo = false;
        int64_t ajuste = 0;  // raw units the operation adds besides the 4100 of each transfer
        const int op = g.Random(14);
        const int c = clube();
        const int p = jogadorde(c);
        switch (op) {
        case 0:
            if (p > 0) transferejogador(w, p, clube(), g.Random(2000000));
            break;
        case 1:
            // Only a human club sells here, and only a computer club other than the seller buys.
            if (p > 1 && !w.times[c].humano) break;
            if (p > 1 && w.jogadores[p].emprestado != 2) {
                const int comprador = clube();
                if (!w.times[comprador].humano && comprador != c) {
                    const int32_t valor = g.Random(900000);
                    const bool noticia = g.Random(2), multa = g.Random(2);
                    vendejogador(w, p, comprador, valor, noticia, multa);
                    ajuste = paraMoeda(valor) + 3200;  // the fee given back to the buyer
                }
            }
            break;
        case 2:
            if (p > 0 && w.jogadores[p].emprestado == 0) {
                // State 1, offered for loan, is set by hand so that the player can be taken.
                w.jogadores[p].emprestado = 1;
                pegaemprestado(w, p, g.Random(2) ? 0 : 12);
                emprestimo = true;
            }
            break;
        case 3:
            // Time moves on by 0 to 39 days and stops at day 366, the last one used here.
            w.geral.dia = std::min(w.geral.dia + g.Random(40), 366);
            devolveemprestimos(w, l.hoje());
            emprestimo = true;
            break;
        case 4:
            for (const emprestimo_& e : w.emprestimos)
                if (e.jogador != -1) {
                    cancelaemprestimo(w, e.jogador);
                    emprestimo = true;
                    // One loan a step: the call may change the very rows this loop is walking, so
                    // it must not go on. The purchase below stops for the same reason.
                    break;
                }
            break;
        case 5:
            for (const emprestimo_& e : w.emprestimos)
                if (e.jogador != -1) {
                    compraemprestado(w, e.jogador);
                    break;
                }
            break;
        case 6: transferenciaaleatoria(w); break;
        case 7:
            // The full market moves many players, so it runs in about one of ten draws of this
            // operation.
            if (g.Random(10) == 0) transferenciasia(w);
            break;
        case 8: {
            // Often a player on loan: his loan must end with him.
            const int q = g.Random(2) ? emprestado() : p;
            if (q > 0) substitutoaposentado(w, q, "", g.Random(6) - 1);
            break;
        }
        case 9: {
            const int q = g.Random(2) ? emprestado() : p;
            // falecimento takes a club and not a player, so the club is first given someone aged
            // 50 to 64.
            if (q > 0) w.jogadores[q].idade = 50 + g.Random(15);
            if (q > 0 && w.jogadores[q].time >= 0) falecimento(w, w.jogadores[q].time);
            break;
        }
        case 10:
            if (p > 0) fazproposta(w, p, g.Random(2) ? 0 : 12, g.Random(3000000));
            break;
        case 11:
            if (p > 0) compralistado(w, p, g.Random(2) ? 0 : 12);
            break;
        case 12:
            if (p > 0 && w.times[c].humano)
                ofertacontrato(w, p, 6 << g.Random(3), 1000 + g.Random(60000));
            break;
        case 13: {
            estadoleilao_ a;
            a.lotesleilao = 1 + g.Random(2);
            abreleilao(w, a);
            jogaleilao(w, a);
            break;
        }
        }
        // Counts the draw even when a guard above skipped the work.
        ++operacoes[op];
        const std::string onde =
            "step " + std::to_string(passo) + ", operation " + std::to_string(op);
        ASSERT_TRUE(folhascorretas(w)) << onde;
        ASSERT_TRUE(emprestimosconsistentes(w)) << onde;
        // Rows added by the loan operations do not bring the 4100 raw units of a transfer, so they
        // are left out of the sum.
        const int64_t transferencias =
            emprestimo ? 0 : static_cast<int64_t>(w.historicotransferencias.size() - linhas);
        // Cash is in raw units and fines are not, hence the conversion. Two ordinary transfers
        // without a fine must raise the total by exactly 8200; a fine of 1000 lowers it by
        // paraMoeda(1000), as that money leaves the clubs.
        ASSERT_EQ(l.caixatotal() - caixa,
                  4100 * transferencias + ajuste - paraMoeda(l.multas() - multas))
            << onde;
    }
    for (int op = 0; op < 14; ++op) EXPECT_GT(operacoes[op], 0) << op;
    // The counts above only show that each operation was drawn; this shows that many transfers
    // really took place.
    EXPECT_GT(w.historicotransferencias.size(), 100u);
}

}  // namespace
