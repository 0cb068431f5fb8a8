// Loans: lending, the day loop's returns, cancelling, buying a borrowed
// player, the counts and the owners' loan rule.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "shell/calendar_day_record.h"
#include "shell/decisions.h"
#include "shell/loan_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// A computer owner lends a player to a human club for 180 days.
struct Cessao : Mundo {
    // The owner ends up with five players and the borrower with four, so every later count and
    // wage bill in these tests can be worked out by hand.
    int dono, usuario, jog;
    Cessao() {
        dono = clube(29, 1, 15, false);
        usuario = clube(29, 2, 12, true);
        jog = this->jogador(dono, 3, 40, 24, 1500, 300000);
        jogadores(dono, 2, 4);
        jogadores(usuario, 2, 4);
        // The field has three states in these tests: 1 is offered for loan, 2 is playing on loan
        // and 0 is neither. Lending needs the 1, so a test that wants a loan has to start from it.
        j(jog).emprestado = 1;
        acerta();
    }
};

TEST(Emprestimos, LendingMovesThePlayerAndHisWageButNoMoney) {
    Cessao e;
    // The sum is taken before the loan, so any fee, even one that only one of the two clubs
    // booked, would show up in the comparison below.
    const int64_t caixa = e.caixatotal();
    const ResultadoEmprestimo r = pegaemprestado(e.w, e.jog, e.usuario);
    EXPECT_EQ(r.resultado, Emprestimo::feito);
    EXPECT_TRUE(r.mensagem.empty());
    EXPECT_EQ(e.j(e.jog).time, e.usuario);
    EXPECT_EQ(e.j(e.jog).emprestado, 2);
    // The player's contract is set to the same day as the loan row's end, 180 days from today.
    EXPECT_EQ(e.j(e.jog).contratoate, e.hoje() + 180);
    EXPECT_EQ(e.caixatotal(), caixa);
    EXPECT_TRUE(folhascorretas(e.w));
    // Four of his own and the borrowed one.
    EXPECT_EQ(e.t(e.usuario).numjogadores, 5);
    ASSERT_EQ(e.w.emprestimos.size(), 1u);
    EXPECT_EQ(e.w.emprestimos[0].dono, e.dono);
    EXPECT_EQ(e.w.emprestimos[0].fim, e.hoje() + 180);
    EXPECT_EQ(contarecebidos(e.w, e.usuario), 1);
    EXPECT_EQ(contaemprestados(e.w, e.dono), 1);
    ASSERT_EQ(e.w.historicotransferencias.size(), 1u);
    // The loan is still written to the transfer history, as an entry of value 0.
    EXPECT_EQ(e.w.historicotransferencias[0].valor, 0);
}

TEST(Emprestimos, ReturnedOnTheEndDateNotBefore) {
    Cessao e;
    pegaemprestado(e.w, e.jog, e.usuario);
    const double fim = e.hoje() + 180;
    // One day short of the end date the call must leave the loan untouched.
    devolveemprestimos(e.w, fim - 1);
    EXPECT_EQ(e.j(e.jog).time, e.usuario);
    e.w.calendario[e.w.geral.dia].data = fim;  // the day loop reaches the end date
    devolveemprestimos(e.w, fim);
    EXPECT_EQ(e.j(e.jog).time, e.dono);
    EXPECT_EQ(e.j(e.jog).emprestado, 0);
    // A loan that runs its full time brings the player back with 120 days of contract, against the
    // 180 given when it is cancelled.
    EXPECT_EQ(e.j(e.jog).contratoate, fim + 120);
    // The ended row stays in the list with its player set to -1, so code that walks the loans has
    // to skip such rows.
    EXPECT_EQ(e.w.emprestimos[0].jogador, -1);
    EXPECT_EQ(contaemprestados(e.w, e.dono), 0);
    EXPECT_EQ(contarecebidos(e.w, e.usuario), 0);
    EXPECT_EQ(e.w.historicotransferencias.size(), 2u);  // out and back, both fee 0
    EXPECT_EQ(e.w.historicotransferencias[1].valor, 0);
    EXPECT_TRUE(folhascorretas(e.w));
}

// A squad of 28 is full. The loan then stays open past its end date and is tried again at each
// processing, with nothing lost in between.
TEST(Emprestimos, AFullOwnerSquadPostponesTheReturn) {
    Cessao e;
    pegaemprestado(e.w, e.jog, e.usuario);
    // Lending took the owner from five players to four, so 24 more bring him to exactly 28.
    e.jogadores(e.dono, 3, 28 - 4);
    e.acerta();  // the owner has 28 players
    devolveemprestimos(e.w, e.hoje() + 200);
    EXPECT_EQ(e.j(e.jog).time, e.usuario);
    EXPECT_EQ(e.w.emprestimos[0].jogador, e.jog);
    // The owner is told at every processing while his squad stays full.
    devolveemprestimos(e.w, e.hoje() + 200);
    // Two processings with a full squad leave two messages; repeated notices are not merged.
    ASSERT_EQ(e.w.mensagens.size(), 2u);
    for (const mensagem_& m : e.w.mensagens) {
        EXPECT_EQ(m.time, e.dono);
        EXPECT_EQ(m.assunto, 19);
        EXPECT_EQ(m.jogador, e.jog);
    }
    // One place frees: the next processing brings him back.
    e.j(e.w.jogadores.size() - 1).time = -1;
    // The line above edits the player's row directly, so the club's figures have to be brought
    // into line before the return is tried again.
    e.acerta();
    devolveemprestimos(e.w, e.hoje() + 200);
    EXPECT_EQ(e.j(e.jog).time, e.dono);
    EXPECT_TRUE(folhascorretas(e.w));
}

// During a national-team tournament the owner's called-up players stand in
// the national team's row; they come back to him, so they take their places.
TEST(Emprestimos, PlayersAwayWithANationalTeamKeepTheirPlaces) {
    Cessao e;
    pegaemprestado(e.w, e.jog, e.usuario);
    const int selecao = e.clube(29, 0, 20);
    // The two clubs hold rows 0 and 1, so the count becomes 2 and the national team's row lies
    // just past it.
    e.w.geral.numtimes = selecao;  // the last row stands for a national team
    const std::vector<int> elenco = e.jogadores(e.dono, 3, 28 - 4);
    e.j(elenco[0]).time = selecao;
    // Each direct change of a player's club is followed by this call, here and when he comes back
    // below.
    mudouclube(e.w, elenco[0]);
    // The entry pairs the player with the club he goes back to, which is how his place there can
    // still be counted.
    e.w.convocados.push_back({elenco[0], e.dono});
    e.acerta();
    // The owner's own count says 27, which alone would leave room. With the one called-up player
    // it makes 28, so the return below must be put off.
    ASSERT_EQ(e.t(e.dono).numjogadores, 27);
    devolveemprestimos(e.w, e.hoje() + 200);
    EXPECT_EQ(e.j(e.jog).time, e.usuario);
    EXPECT_EQ(e.w.emprestimos[0].jogador, e.jog);
    // The tournament over he is back, and another player leaves: a place.
    e.j(elenco[0]).time = e.dono;
    mudouclube(e.w, elenco[0]);
    e.w.convocados.clear();
    e.j(elenco[1]).time = -1;
    // With the called-up player back and this one gone the owner has 27, so the borrowed player
    // fills the last place and makes 28.
    saiudojogo(e.w, elenco[1]);
    e.acerta();
    devolveemprestimos(e.w, e.hoje() + 200);
    EXPECT_EQ(e.j(e.jog).time, e.dono);
    EXPECT_EQ(e.t(e.dono).numjogadores, 28);
}

TEST(Emprestimos, CancellingGivesHalfAYearOfContract) {
    Cessao e;
    cancelaemprestimo(e.w, e.jog);  // no loan yet: nothing
    EXPECT_EQ(e.j(e.jog).time, e.dono);
    EXPECT_TRUE(e.w.historicotransferencias.empty());
    pegaemprestado(e.w, e.jog, e.usuario);
    // The day moves on after lending, so 180 days counted from the cancelling differ from the 180
    // days set when the loan began.
    e.w.geral.dia += 5;
    cancelaemprestimo(e.w, e.jog);
    EXPECT_EQ(e.j(e.jog).time, e.dono);
    EXPECT_EQ(e.j(e.jog).emprestado, 0);
    EXPECT_EQ(e.j(e.jog).contratoate, e.hoje() + 180);
    EXPECT_EQ(e.w.emprestimos[0].jogador, -1);
    EXPECT_TRUE(folhascorretas(e.w));
}

TEST(Emprestimos, BuyingABorrowedPlayerMovesHisWageOnce) {
    Cessao e;
    pegaemprestado(e.w, e.jog, e.usuario);
    // Both balances are read after the loan and before the purchase, so the differences below
    // belong to the purchase alone.
    const int64_t antesd = e.t(e.dono).caixa, antesu = e.t(e.usuario).caixa;
    compraemprestado(e.w, e.jog);
    EXPECT_EQ(e.j(e.jog).time, e.usuario);
    EXPECT_EQ(e.j(e.jog).emprestado, 0);
    EXPECT_EQ(e.w.emprestimos[0].jogador, -1);
    EXPECT_EQ(e.t(e.usuario).caixa - antesu, -paraMoeda(300000));
    // The seller gets the whole price plus the 4100 raw units that come with a deal.
    EXPECT_EQ(e.t(e.dono).caixa - antesd, paraMoeda(300000) + 4100);
    // His wage of 1500 already moved when he was lent. Adding it again on purchase would give 7000
    // instead of 5500.
    EXPECT_EQ(e.f(e.usuario).folha, 4 * 1000 + 1500);
    EXPECT_EQ(e.f(e.dono).folha, 4 * 1000);
    EXPECT_TRUE(folhascorretas(e.w));
    // The loan itself left the first entry, with fee 0, so the purchase is the last one.
    const transferencia_& t = e.w.historicotransferencias.back();
    EXPECT_EQ(t.de, e.dono);
    EXPECT_EQ(t.para, e.usuario);
    EXPECT_EQ(t.valor, 300000);
}

TEST(Emprestimos, CountsIgnoreEndedRows) {
    Mundo m;
    const int a = m.clube();
    const int b = m.clube();
    const int p1 = m.jogador(b), p2 = m.jogador(b), p3 = m.jogador(a);
    m.j(p3).emprestado = 1;
    addemprestimo(m.w, p1, a, m.hoje() + 10);
    addemprestimo(m.w, p2, a, m.hoje() + 10);
    addemprestimo(m.w, -1, a, m.hoje() + 10);  // an ended loan
    // Three rows name this owner, but the one whose player is -1 does not count.
    EXPECT_EQ(contaemprestados(m.w, a), 2);
    // Borrowed players are counted at the club where they now play, not by the owner in the row.
    EXPECT_EQ(contarecebidos(m.w, b), 2);
    // This counts players on offer, not loans: p3 has the mark 1 and no loan row.
    EXPECT_EQ(contalistaemprestimo(m.w, a), 1);
    EXPECT_EQ(contalistaemprestimo(m.w, b), 0);
}

TEST(Emprestimos, OwnersLoanRuleByFormatDivisionsAndLevel) {
    struct Caso {
        int formato, divdono, divusuario, nivel;
        bool aceita;
    };
    // The cases sit on both sides of each limit. In format 4 an owner in division 1 lends to
    // division 2 up to level 19 and to division 3 up to level 20, but not to division 4 even at
    // level 0. From division 2 the limits are 20 for division 3 and 18 for division 4. In format 2
    // the step from 1 to 2 allows level 20. The remaining cases are accepted at level 25.
    const Caso casos[] = {
        {4, 2, 2, 25, true},  {4, 2, 1, 25, true},  {4, 3, 0, 25, true},  {2, 1, 2, 20, true},
        {2, 1, 2, 21, false}, {2, 2, 3, 25, true},  {4, 1, 2, 19, true},  {4, 1, 2, 20, false},
        {4, 1, 3, 20, true},  {4, 1, 3, 21, false}, {4, 1, 4, 0, false},  {4, 2, 3, 20, true},
        {4, 2, 3, 21, false}, {4, 2, 4, 18, true},  {4, 2, 4, 19, false}, {4, 3, 4, 25, true},
    };
    for (const Caso& c : casos) {
        Mundo m(c.formato);
        const int dono = m.clube(29, c.divdono, c.nivel);
        const int usuario = m.clube(29, c.divusuario, 5, true);
        const int p = m.jogador(dono);
        EXPECT_EQ(aceitaemprestimo(m.w, p, usuario), c.aceita)
            << c.formato << " " << c.divdono << "->" << c.divusuario << " level " << c.nivel;
    }
}

TEST(Emprestimos, TheBrowsersLimitsAndRefusalMessage) {
    Cessao e;
    // Two borrowed players already: a third is refused whatever the owner says.
    for (int i = 0; i < 2; ++i) {
        const int p = e.jogador(e.dono);
        e.j(p).emprestado = 1;
        ASSERT_EQ(pegaemprestado(e.w, p, e.usuario).resultado, Emprestimo::feito);
    }
    // This is the same player and pair of clubs that succeed in the first test, so only the two
    // loans already running can cause the refusal.
    ResultadoEmprestimo r = pegaemprestado(e.w, e.jog, e.usuario);
    EXPECT_EQ(r.resultado, Emprestimo::limite);
    EXPECT_EQ(r.mensagem, "Você pode ter no máximo 2 jogadores emprestados no seu time.");

    Cessao f;
    f.t(f.dono).nivel = 21;
    // Format 2 with an owner of level 21 in division 1 and a borrower in division 2 is one step
    // past the limit of 20.
    f.w.geral.formato = 2;
    r = pegaemprestado(f.w, f.jog, f.usuario);
    EXPECT_EQ(r.resultado, Emprestimo::recusado);
    EXPECT_EQ(r.mensagem, f.j(f.jog).nome.utf8() +
                              " não demonstrou interesse em jogar, por empréstimo, no seu modesto "
                              "time.");
    EXPECT_EQ(f.j(f.jog).time, f.dono);
    // A player not offered for loan cannot be taken.
    f.t(f.dono).nivel = 5;
    // Level 5 would satisfy the owner's rule, so the result comes from the missing offer alone.
    f.j(f.jog).emprestado = 0;
    EXPECT_EQ(pegaemprestado(f.w, f.jog, f.usuario).resultado, Emprestimo::invalido);
}

TEST(Emprestimos, AComputerClubsRequestFollowsTheAnswer) {
    // The second field of the answer is the yes or no, so this human owner turns down the request.
    struct Nao : HeadlessDecisions {
        RespostaSimNao emprestimocomputador(World&, const PedidoEmprestimoComputador&) override {
            return {false, false};
        }
    };
    Mundo m;
    const int humano = m.clube(29, 1, 10, true);
    const int computador = m.clube(29, 2);
    const int p = m.jogador(humano);
    m.j(p).emprestado = 1;
    m.acerta();
    Nao nao;
    // The world keeps only a pointer, so the answering object must stay alive while questions can
    // be asked.
    m.w.decisoes = &nao;
    EXPECT_FALSE(respondepropostaemprestimo(m.w, p, computador));
    EXPECT_EQ(m.j(p).time, humano);
    // A refusal leaves the player on offer, which is why the second request below can still
    // succeed.
    EXPECT_EQ(m.j(p).emprestado, 1);
    m.w.decisoes = nullptr;  // without display: "Sim"
    EXPECT_TRUE(respondepropostaemprestimo(m.w, p, computador));
    EXPECT_EQ(m.j(p).time, computador);
    EXPECT_EQ(m.w.emprestimos.back().dono, humano);
    EXPECT_EQ(m.w.emprestimos.back().fim, m.hoje() + 180);
    EXPECT_TRUE(folhascorretas(m.w));
}

}  // namespace
