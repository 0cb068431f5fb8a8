// Offers for players: the computer seller's rule, the player's wishes, the
// salary demand, the replacement purchase, the offer and purchase deals with
// their questions, the club browser's buttons and the computer clubs' offers.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "club/offers.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"
#include "tests/support/scripted_random.h"

using namespace vz;
using namespace vzclube;

namespace {

// Scripted answers to the economy's questions.
struct Respostas : HeadlessDecisions {
    // A test that wants a definite answer sets the first field to false and puts the yes or no in
    // the second.
    RespostaSimNao venda{true, false}, aumento{true, false}, compra{true, false};
    int perguntas = 0;
    // Keeps a copy of the last raise question, so a test can check the salary and factor that were
    // asked for after the deal has ended.
    PedidoAumento ultimoaumento;
    RespostaSimNao vendaentrehumanos(World&, const PedidoVendaHumano&) override {
        ++perguntas;
        return venda;
    }
    RespostaSimNao aumentosalario(World&, const PedidoAumento& p) override {
        ++perguntas;
        ultimoaumento = p;
        return aumento;
    }
    RespostaSimNao compracomputador(World&, const PedidoCompraComputador&) override {
        ++perguntas;
        return compra;
    }
};

// A human buyer and a computer seller whose player is worth 1 000 000.
struct Oferta : Mundo {
    // Both clubs share country, division and reputation, so by default neither the seller's
    // division rule nor the player's own wishes get in the way and the price decides. Tests then
    // change one field to bring in a single rule.
    int vendedor, comprador, jog;
    explicit Oferta(int posicao = 3, int noposicao = 3, int formato = 4) : Mundo(formato) {
        jogador(-1);  // row 1: nobody's
        vendedor = clube(29, 1, 15, false, 1000000, 2);
        comprador = clube(29, 1, 15, true, 50000000, 2);
        jog = jogador(vendedor, posicao, 60, 24, 10000, 1000000);
        // The loop starts at 1 because jog himself counts: noposicao 3 means him and two others of
        // strength 50, and 1 makes him the club's only player there.
        for (int i = 1; i < noposicao; ++i) jogador(vendedor, posicao, 50);
        jogadores(comprador, 2, 5);
        acerta();
    }
};

TEST(Avaliaproposta, MinimumOfferByPositionAndCount) {
    struct Caso {
        int posicao, n, decimos;
    };
    // The last number is the lowest accepted offer in tenths of the player's value: a club's only
    // goalkeeper needs 25, that is 2 500 000 for a value of 1 000 000. The limit does not simply
    // fall as the count grows: in position 3 it is 22 for two players, 12 for three, 20 for four
    // and 12 for six.
    const Caso casos[] = {
        {0, 1, 25}, {0, 2, 20}, {0, 3, 15}, {0, 5, 15}, {1, 1, 22},
        {1, 3, 20}, {1, 4, 12}, {2, 2, 20}, {2, 4, 12}, {3, 2, 22},
        {3, 3, 12}, {3, 4, 20}, {3, 6, 12}, {4, 3, 13}, {4, 2, 20},
    };
    for (const Caso& c : casos) {
        Oferta o(c.posicao, c.n);
        const int32_t minimo = 100000 * c.decimos;
        // One unit less is refused and the exact minimum accepted, so the limit itself is
        // included.
        const AvaliacaoProposta abaixo = avaliaproposta(o.w, o.jog, o.comprador, minimo - 1);
        EXPECT_FALSE(abaixo.aceita) << c.posicao << "/" << c.n;
        EXPECT_EQ(abaixo.mensagem, "Sua proposta não foi aceita");
        const AvaliacaoProposta a = avaliaproposta(o.w, o.jog, o.comprador, minimo);
        EXPECT_TRUE(a.aceita) << c.posicao << "/" << c.n;
        // Only the sale of the last player in a position asks for a replacement.
        EXPECT_EQ(a.reposicao, c.n == 1);
        EXPECT_FALSE(a.exigeaumento);
    }
    // A listed player goes for his value, however few his club has.
    Oferta o(0, 1);
    // Unlisted, this only goalkeeper would cost 2 500 000. The mark lowers that to 1 000 000 and
    // also drops the replacement.
    o.j(o.jog).avenda = 1;
    EXPECT_TRUE(avaliaproposta(o.w, o.jog, o.comprador, 1000000).aceita);
    EXPECT_FALSE(avaliaproposta(o.w, o.jog, o.comprador, 999999).aceita);
    EXPECT_FALSE(avaliaproposta(o.w, o.jog, o.comprador, 1000000).reposicao);
}

TEST(Avaliaproposta, SellersInHigherDivisions) {
    struct Caso {
        int formato, dv, dc, nivel, forca;
        bool avenda;
        int resultado;  // 0 accepted, 1 refused, 2 raise
        float fator;
    };
    // In format 4 a seller in division 1 refuses division 2 from level 20. Below that the player
    // wants a raise, factor 4 above strength 50 and 3 up to 50; a listed player at level 20 gets
    // the raise instead of the refusal. Towards division 3 the strength limit is 40, with factors
    // 5 and 3. Division 4 is refused even for a listed player at level 5. From division 2 the
    // refusals start at level 20 for division 3 and 18 for division 4.
    const Caso casos[] = {
        {4, 1, 2, 20, 60, false, 1, 1}, {4, 1, 2, 19, 51, false, 2, 4},
        {4, 1, 2, 19, 50, false, 2, 3}, {4, 1, 2, 20, 60, true, 2, 4},
        {4, 1, 3, 19, 41, false, 2, 5}, {4, 1, 3, 19, 40, false, 2, 3},
        {4, 1, 3, 20, 60, false, 1, 1}, {4, 1, 4, 5, 60, true, 1, 1},
        {4, 2, 3, 19, 60, false, 2, 2}, {4, 2, 3, 20, 60, false, 1, 1},
        {4, 2, 4, 18, 60, false, 1, 1}, {4, 2, 4, 17, 60, false, 2, 3},
        {4, 3, 4, 25, 60, false, 0, 1}, {4, 1, 5, 25, 60, false, 0, 1},
        {4, 2, 1, 25, 60, false, 0, 1}, {2, 1, 2, 20, 60, false, 1, 1},
        {2, 1, 2, 19, 60, false, 2, 3}, {2, 1, 5, 25, 60, false, 0, 1},
    };
    for (const Caso& c : casos) {
        Oferta o(3, 3, c.formato);
        o.t(o.vendedor).divisao = c.dv;
        o.t(o.vendedor).nivel = c.nivel;
        o.t(o.comprador).divisao = c.dc;
        o.j(o.jog).forca = c.forca;
        o.j(o.jog).avenda = c.avenda;
        // The offer is far above the 1 200 000 that three players in this position require, so the
        // price cannot cause a refusal here.
        const AvaliacaoProposta a = avaliaproposta(o.w, o.jog, o.comprador, 5000000);
        const std::string caso = std::to_string(c.formato) + ": " + std::to_string(c.dv) + "->" +
                                 std::to_string(c.dc) + " level " + std::to_string(c.nivel);
        EXPECT_EQ(a.aceita, c.resultado == 0) << caso;
        EXPECT_EQ(a.exigeaumento, c.resultado == 2) << caso;
        // The factor has a meaning only when a raise is asked; the 1 in the other rows is a
        // filler.
        if (c.resultado == 2) {
            EXPECT_EQ(a.fatoraumento, c.fator) << caso;
        }
        if (c.resultado == 1) {
            EXPECT_EQ(a.mensagem, o.j(o.jog).nome.utf8() +
                                      " não demonstrou interesse em jogar no seu modesto time.")
                << caso;
        }
    }
}

TEST(Interessejogador, ReputationsAgeAndBigLeagues) {
    struct Caso {
        int rv, rc, idade;
        int paisvendedor, paiscomprador;
        int resultado;  // 0 nothing, 1 refusal, 2 raise
        float fator;
    };
    // From reputation 5 a buyer of 2 is refused, one of 3 pays double-size raises until the player
    // is 30, and one of 4 meets three age bands: 0.9 at 24, 0.7 from 25 and 1.0 at 30. From
    // reputation 4 only a buyer of 0 is refused, and buyers of 1 and 2 face 0.5. From reputation 3
    // buyers of 0 and 1 face 0.2. The ages in the table lie next to the limits on purpose of
    // telling the bands apart.
    const Caso casos[] = {
        {5, 2, 24, 29, 29, 1, 1},
        {5, 3, 29, 29, 29, 2, 2.0f},
        {5, 3, 30, 29, 29, 2, 1.0f},
        {5, 4, 24, 29, 29, 2, 0.9f},
        {5, 4, 25, 29, 29, 2, 0.7f},
        {5, 4, 30, 29, 29, 2, 1.0f},
        {5, 5, 24, 29, 29, 0, 1},
        {4, 0, 24, 29, 29, 1, 1},
        {4, 1, 24, 29, 29, 2, 0.5f},
        {4, 2, 24, 29, 29, 2, 0.5f},
        {4, 3, 24, 29, 29, 0, 1},
        {3, 0, 24, 29, 29, 2, 0.2f},
        {3, 1, 24, 29, 29, 2, 0.2f},
        {3, 2, 24, 29, 29, 0, 1},
        {2, 1, 24, 29, 29, 0, 1},
        {2, 3, 24, 29, 29, 0, 1},
        // A big European league's player looks down one step on clubs
        // outside Europe: a reputation-0 South American club is refused.
        {3, 0, 24, 97, 29, 1, 1},
        {2, 0, 24, 97, 29, 2, 0.2f},
        {3, 0, 24, 97, 3, 2, 0.2f},
        {3, 0, 24, 72, 29, 2, 0.2f},
    };
    for (const Caso& c : casos) {
        Mundo m;
        const int v = m.clube(c.paisvendedor, 1, 15, false, 0, c.rv);
        const int u = m.clube(c.paiscomprador, 1, 15, true, 0, c.rc);
        const int p = m.jogador(v, 3, 50, c.idade);
        const InteresseJogador i = interessejogador(m.w, p, u);
        const std::string caso = std::to_string(c.rv) + " vs " + std::to_string(c.rc) + " age " +
                                 std::to_string(c.idade) + " from " +
                                 std::to_string(c.paisvendedor);
        EXPECT_EQ(i.recusou, c.resultado == 1) << caso;
        EXPECT_EQ(i.exigeaumento, c.resultado == 2) << caso;
        // This flag is also true when the player refused. It says only that no raise is asked, so
        // a caller has to look at recusou as well before going on.
        EXPECT_EQ(i.semexigencia, c.resultado != 2) << caso;
        if (c.resultado == 2) {
            // The comparison is exact, so the factor must be the very same float as the constant
            // in the table.
            EXPECT_EQ(i.fatoraumento, c.fator) << caso;
        }
    }
}

TEST(Salariopedido, RaiseOnTheCurrentSalary) {
    Oferta o;
    // With the flag false the factor is ignored and the present salary comes back.
    EXPECT_EQ(salariopedido(o.w, o.jog, false, 0.9f), 10000);
    // 10000 plus 90 % is 19000. The float 0.9f lies slightly below 0.9, so cutting off the
    // fraction of a product worked out in double would give 18999.
    EXPECT_EQ(salariopedido(o.w, o.jog, true, 0.9f), 19000);
    EXPECT_EQ(salariopedido(o.w, o.jog, true, 0.2f), 12000);
    EXPECT_EQ(textoaumento(o.w, o.jog, 0.9f, 19000),
              "Para jogar no seu clube " + o.j(o.jog).nome.utf8() +
                  " quer um aumento de salário de 90%, passando seu salário para $19 000. Deseja "
                  "aceitar?");
}

TEST(Fazproposta, AComputerSellerAcceptsAndThePlayerComes) {
    Oferta o;
    const int64_t total = o.caixatotal();
    // The seller has three players in position 3, so the minimum is 1.2 times the value of 1 000
    // 000, and this offer meets it exactly.
    const ResultadoNegocio r = fazproposta(o.w, o.jog, o.comprador, 1200000);
    EXPECT_EQ(r.resultado, Negocio::comprado);
    EXPECT_EQ(o.j(o.jog).time, o.comprador);
    // The price moves from one club to the other and cancels out, which leaves only the seller's
    // 4100 raw units.
    EXPECT_EQ(o.caixatotal() - total, 4100);
    EXPECT_EQ(o.f(o.comprador).folha, 5 * 1000 + 10000);
    EXPECT_TRUE(folhascorretas(o.w));

    Oferta n;
    // One unit under the minimum is refused by the club, and the player stays.
    const ResultadoNegocio recusa = fazproposta(n.w, n.jog, n.comprador, 1199999);
    EXPECT_EQ(recusa.resultado, Negocio::recusadovendedor);
    EXPECT_EQ(recusa.mensagem, "Sua proposta não foi aceita");
    EXPECT_EQ(n.j(n.jog).time, n.vendedor);
}

TEST(Fazproposta, ARaiseIsWrittenAfterTheOldWageLeftTheSeller) {
    for (bool aceita : {true, false}) {
        Oferta o;
        o.t(o.vendedor).reputacao = 5;
        o.t(o.comprador).reputacao = 4;  // age 24: +90 %
        Respostas r;
        r.aumento = {false, aceita};
        o.w.decisoes = &r;
        // A copy of the whole world from before the deal, used to show that a refused raise costs
        // the buyer nothing.
        const World antes = o.w;
        const ResultadoNegocio n = fazproposta(o.w, o.jog, o.comprador, 1200000);
        EXPECT_EQ(r.ultimoaumento.salariopedido, 19000);
        EXPECT_FLOAT_EQ(r.ultimoaumento.fatoraumento, 0.9f);
        if (aceita) {
            EXPECT_EQ(n.resultado, Negocio::comprado);
            EXPECT_EQ(n.mensagem, "Jogador comprado com sucesso.");
            EXPECT_EQ(o.j(o.jog).salario, paraMoeda(19000));
            // Only the two players with a wage of 1000 remain. If the new salary were written
            // first, 19000 would be taken from a bill of 12000 that held just 10000 for him.
            EXPECT_EQ(o.f(o.vendedor).folha, 2 * 1000);
            // The buyer takes on the new salary, not the old one: 5000 plus 19000.
            EXPECT_EQ(o.f(o.comprador).folha, 5 * 1000 + 19000);
            EXPECT_TRUE(folhascorretas(o.w));
        } else {
            // The club had accepted the price, but the player's demand comes before any money or
            // player moves, so the refusal leaves both clubs as they were.
            EXPECT_EQ(n.resultado, Negocio::aumentorecusado);
            EXPECT_EQ(o.j(o.jog).time, o.vendedor);
            EXPECT_EQ(o.t(o.comprador).caixa, antes.times[o.comprador].caixa);
        }
    }
}

TEST(Fazproposta, TheSellersDivisionRaiseAlsoGoesThroughTheDemand) {
    Oferta o;
    o.t(o.comprador).divisao = 2;  // format 4, division 1 seller of level 15, strength 60: +400 %
    const ResultadoNegocio n = fazproposta(o.w, o.jog, o.comprador, 1200000);
    EXPECT_EQ(n.resultado, Negocio::comprado);  // without display the demand is accepted
    // A factor of 4 is added to the present salary: 10000 times 5 is 50000. Both reputations are
    // 2, so the raise comes from the divisions alone.
    EXPECT_EQ(o.j(o.jog).salario, paraMoeda(50000));
    EXPECT_TRUE(folhascorretas(o.w));
}

TEST(Fazproposta, AHumanSellerAnswersInPerson) {
    for (bool sim : {true, false}) {
        Oferta o;
        o.t(o.vendedor).humano = 1;
        Respostas r;
        r.venda = {false, sim};
        o.w.decisoes = &r;
        // Far below the computer rule: only the human's answer counts.
        const ResultadoNegocio n = fazproposta(o.w, o.jog, o.comprador, 1000);
        // The yes passes at 1000, although the computer rule would want 1 200 000 for this player.
        EXPECT_EQ(n.resultado, sim ? Negocio::comprado : Negocio::vendedornegou);
        EXPECT_EQ(o.j(o.jog).time, sim ? o.comprador : o.vendedor);
    }
    // Without display the human seller answers by the computer's rule.
    Oferta o;
    o.t(o.vendedor).humano = 1;
    // The offer fails that rule, yet the result is the one for a human seller's no, not the one
    // for a computer club's refusal.
    EXPECT_EQ(fazproposta(o.w, o.jog, o.comprador, 1000).resultado, Negocio::vendedornegou);
}

TEST(Fazproposta, TheOnlyGoalkeeperIsReplacedAtOnce) {
    // The player for sale is the seller's only goalkeeper, so the sale must bring in another.
    Oferta o(0, 1);
    // Another computer club can spare a goalkeeper (more than two), one on
    // loan there cannot be bought, and a human club's never.
    const int outro = o.clube(29, 1, 15);
    // The strengths 62, 61 and 60 are all close to the sold player's 60, so strength alone does
    // not keep the loaned goalkeeper or the human club's out of the choice.
    const auto goleiros = o.jogadores(outro, 0, 3, 62);
    const int emprestado = o.jogador(outro, 0, 61);
    o.j(emprestado).emprestado = 2;
    const int humano = o.clube(29, 1, 15, true);
    o.jogadores(humano, 0, 4, 60);
    o.acerta();
    // 2 500 000 is the minimum for an only goalkeeper, 2.5 times his value.
    const ResultadoNegocio r = fazproposta(o.w, o.jog, o.comprador, 2500000);
    ASSERT_EQ(r.resultado, Negocio::comprado);
    EXPECT_EQ(o.t(o.vendedor).porposicao[0], 1);
    // The sale is entered before the replacement, so the last entry is the purchase made by the
    // seller.
    const transferencia_& t = o.w.historicotransferencias.back();
    EXPECT_EQ(t.para, o.vendedor);
    EXPECT_EQ(t.de, outro);
    EXPECT_NE(t.jogador, emprestado);
    EXPECT_TRUE(folhascorretas(o.w));
}

TEST(Fazproposta, RefusedBeforeAnythingWhenNotAllowed) {
    Oferta o;
    // The buyer is one unit short of the offer.
    o.t(o.comprador).caixa = paraMoeda(1199999);
    EXPECT_EQ(fazproposta(o.w, o.jog, o.comprador, 1200000).resultado, Negocio::invalido);
    EXPECT_EQ(fazproposta(o.w, o.jog, o.vendedor, 1200000).resultado, Negocio::invalido);
    EXPECT_EQ(fazproposta(o.w, o.jog, o.comprador, 0).resultado, Negocio::invalido);
    // The cash is restored so that the full squad is the only thing left to stop the next offer.
    o.t(o.comprador).caixa = paraMoeda(50000000);
    o.t(o.comprador).numjogadores = 28;
    EXPECT_EQ(fazproposta(o.w, o.jog, o.comprador, 1200000).resultado, Negocio::invalido);
    EXPECT_EQ(o.j(o.jog).time, o.vendedor);

    Oferta p;
    p.t(p.vendedor).reputacao = 5;
    p.t(p.comprador).reputacao = 1;
    // Reputation 5 against 1 makes the player refuse, and the high offer makes sure that the
    // club's price is not the reason.
    const ResultadoNegocio r = fazproposta(p.w, p.jog, p.comprador, 5000000);
    EXPECT_EQ(r.resultado, Negocio::jogadorrecusou);
    EXPECT_EQ(r.mensagem, p.j(p.jog).nome.utf8() + " se recusou a transferir para o seu time.");
}

TEST(Comprasubstituto, WindowThenThreeTimesTheBudget) {
    Mundo m;
    m.jogador(-1);
    const int time = m.clube();
    const int a = m.clube(), b = m.clube();
    const int longe = m.jogador(a, 4, 80, 25, 1000, 250000);  // outside 50 +- 10
    // He fits the strength window but costs more than even the widened budget of 300000. He is
    // there so that club a still has a forward after selling the other one.
    m.jogador(a, 4, 50, 25, 1000, 10000000);                  // beyond every budget
    const int perto = m.jogador(b, 4, 55, 25, 1000, 100000);
    m.jogador(b, 4, 50, 25, 1000, 10000000);
    m.acerta();
    // The window runs from 40 to 60, and the player of strength 55 costs exactly the budget of
    // 100000.
    comprasubstituto(m.w, time, 4, 50, 100000);
    EXPECT_EQ(m.j(perto).time, time);
    // Nobody else fits the window: the search widens to three times the budget.
    comprasubstituto(m.w, time, 4, 50, 100000);
    // At 250000 he is over the budget but under three times it, and his strength of 80 no longer
    // matters.
    EXPECT_EQ(m.j(longe).time, time);
    // Nothing more to spare (each club keeps one forward): nothing is bought.
    const size_t n = m.w.historicotransferencias.size();
    comprasubstituto(m.w, time, 4, 50, 100000);
    EXPECT_EQ(m.w.historicotransferencias.size(), n);
}

TEST(Compralistado, AtTheAskingPriceWithTheBrowsersChecks) {
    Oferta o;
    o.j(o.jog).avenda = 1;
    // The asking price is set apart from the value of 1 000 000, so the balance shows which of the
    // two was charged.
    o.j(o.jog).precovenda = paraMoeda(1500000);
    const int64_t antes = o.t(o.comprador).caixa;
    const ResultadoNegocio r = compralistado(o.w, o.jog, o.comprador);
    EXPECT_EQ(r.resultado, Negocio::comprado);
    EXPECT_EQ(r.mensagem, "Jogador comprado com sucesso.");
    EXPECT_EQ(o.t(o.comprador).caixa - antes, -paraMoeda(1500000));

    Oferta cheio;
    cheio.j(cheio.jog).avenda = 1;
    cheio.t(cheio.comprador).numjogadores = 28;
    EXPECT_EQ(compralistado(cheio.w, cheio.jog, cheio.comprador).resultado, Negocio::invalido);
    Oferta caro;
    caro.j(caro.jog).avenda = 1;
    // One raw unit above the buyer's cash is too much, while a price equal to the cash is accepted
    // below.
    caro.j(caro.jog).precovenda = caro.t(caro.comprador).caixa + 1;
    EXPECT_EQ(compralistado(caro.w, caro.jog, caro.comprador).resultado, Negocio::invalido);
    caro.j(caro.jog).precovenda = caro.t(caro.comprador).caixa;
    EXPECT_EQ(compralistado(caro.w, caro.jog, caro.comprador).resultado, Negocio::comprado);
}

TEST(Botoesnavegador, ByRowAndAfterTheHistoryView) {
    Oferta o(0, 1);
    jogador_& j = o.j(o.jog);
    j.avenda = 1;
    // The price equals the buyer's cash, the highest at which the buy button is still on; adding 1
    // below turns it off.
    j.precovenda = o.t(o.comprador).caixa;
    BotoesNavegador b = botoesnavegador(o.w, o.jog, o.vendedor, o.comprador);
    EXPECT_EQ(b.oferta, EstadoBotao::ativo);
    // This view allows buying the club's only goalkeeper. The history view further down does not.
    EXPECT_TRUE(b.comprar);
    EXPECT_FALSE(b.emprestimo);
    j.precovenda += 1;
    EXPECT_FALSE(botoesnavegador(o.w, o.jog, o.vendedor, o.comprador).comprar);
    j.emprestado = 1;
    EXPECT_TRUE(botoesnavegador(o.w, o.jog, o.vendedor, o.comprador).emprestimo);
    o.t(o.comprador).numjogadores = 28;
    b = botoesnavegador(o.w, o.jog, o.vendedor, o.comprador);
    // A full squad gives manter here, not inativo, which is kept for the buyer's own players and
    // for players already on loan.
    EXPECT_EQ(b.oferta, EstadoBotao::manter);
    EXPECT_FALSE(b.emprestimo);
    // Here the club on show is the buyer himself.
    EXPECT_EQ(botoesnavegador(o.w, o.jog, o.comprador, o.comprador).oferta, EstadoBotao::inativo);
    o.t(o.comprador).numjogadores = 5;
    j.emprestado = 2;
    b = botoesnavegador(o.w, o.jog, o.vendedor, o.comprador);
    EXPECT_EQ(b.oferta, EstadoBotao::inativo);
    EXPECT_FALSE(b.comprar || b.emprestimo);

    // The history view's rule: the club's only goalkeeper is not for sale
    // (asked for no more than the cash).
    j.emprestado = 0;
    j.precovenda = o.t(o.comprador).caixa;
    // Eleven available players are enough and ten are not, as the change to 10 below shows. So at
    // this point only the single goalkeeper blocks the purchase.
    o.t(o.vendedor).disponiveis = 11;
    EXPECT_FALSE(comprarnohistorico(o.w, o.jog, o.vendedor, o.comprador));
    o.t(o.vendedor).porposicao[0] = 2;
    EXPECT_TRUE(comprarnohistorico(o.w, o.jog, o.vendedor, o.comprador));
    o.t(o.vendedor).disponiveis = 10;
    EXPECT_FALSE(comprarnohistorico(o.w, o.jog, o.vendedor, o.comprador));
    o.t(o.vendedor).disponiveis = 11;
    // The history view already refuses a buyer with 25 players, while the other checks here use 28
    // for a full squad.
    o.t(o.comprador).numjogadores = 25;
    EXPECT_FALSE(comprarnohistorico(o.w, o.jog, o.vendedor, o.comprador));
}

TEST(Propostacomputador, PriceByDrawAndAskingPrice) {
    struct Caso {
        int sorteio;
        int64_t oferta;
    };
    // Each pair of draws marks the ends of a band. On a base of 900000 the draws 0 to 40 give 1.25
    // times, 41 to 70 give 1.35, 71 to 85 give 1.45, 86 to 95 give 1.5 and 96 to 99 give 1.6.
    const Caso casos[] = {{0, 1125000},  {40, 1125000}, {41, 1215000}, {70, 1215000},
                          {71, 1305000}, {85, 1305000}, {86, 1350000}, {95, 1350000},
                          {96, 1440000}, {99, 1440000}};
    for (const Caso& c : casos) {
        Oferta o;
        o.j(o.jog).passe = paraMoeda(900000);
        // The seed is chosen so that the next draw out of 100 gives the wanted number, which makes
        // the price predictable.
        o.w.rng.randseed = vzt::sementepara({{100, c.sorteio}});
        EXPECT_EQ(propostacomputador(o.w, o.jog), paraMoeda(c.oferta)) << c.sorteio;
    }
    // Listed at 1 000 000, below the drawn 1 215 000: 80 % of the asking price.
    Oferta o;
    o.j(o.jog).passe = paraMoeda(900000);
    o.j(o.jog).avenda = 1;
    o.j(o.jog).precovenda = paraMoeda(1000000);
    o.w.rng.randseed = vzt::sementepara({{100, 50}});
    EXPECT_EQ(propostacomputador(o.w, o.jog), paraMoeda(800000));
    // Now the asking price is above the drawn 1 215 000, so the drawn price stands.
    o.j(o.jog).precovenda = paraMoeda(2000000);
    // The call before used up its draw, so the generator has to be seeded again to give 50.
    o.w.rng.randseed = vzt::sementepara({{100, 50}});
    EXPECT_EQ(propostacomputador(o.w, o.jog), paraMoeda(1215000));
}

TEST(Respondepropostacomputador, SoldOnlyOnYesWithoutFineTheBuyerChargedOnce) {
    Oferta o;
    // After the swap vendedor is the human club and comprador the computer club, while the field
    // names stay as they were.
    std::swap(o.t(o.vendedor).humano, o.t(o.comprador).humano);  // the human sells
    // The contract still has 500 days to run, so the zero in multas below is not due to an expired
    // contract.
    o.j(o.jog).contratoate = o.hoje() + 500;
    o.w.rng.randseed = vzt::sementepara({{100, 50}});
    EXPECT_FALSE(respondepropostacomputador(o.w, o.jog, o.comprador));  // without display: "Não"
    EXPECT_EQ(o.j(o.jog).time, o.vendedor);

    Respostas r;
    r.compra = {false, true};
    o.w.decisoes = &r;
    // The balances are read after the refused offer, so they cover only the sale that follows.
    const int64_t antesv = o.t(o.vendedor).caixa, antesc = o.t(o.comprador).caixa;
    o.w.rng.randseed = vzt::sementepara({{100, 50}});  // + 35 %
    EXPECT_TRUE(respondepropostacomputador(o.w, o.jog, o.comprador));
    EXPECT_EQ(o.j(o.jog).time, o.comprador);
    // The player's passe takes over the price paid: 1 000 000 plus 35 %.
    EXPECT_EQ(o.j(o.jog).passe, paraMoeda(1350000));
    EXPECT_EQ(o.t(o.vendedor).caixa - antesv, paraMoeda(1350000) + 4100);
    EXPECT_EQ(o.t(o.comprador).caixa - antesc, 3200);  // the fee comes back to the buyer
    EXPECT_EQ(o.f(o.vendedor).multas, 0);
    EXPECT_TRUE(o.w.mensagens.empty());
    EXPECT_TRUE(folhascorretas(o.w));
}

}  // namespace
