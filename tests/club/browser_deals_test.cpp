// The club browser's deals as the core makes them: every refusal says why,
// the history view's "Comprar" weighs the asking price it would pay, a
// purchase never inherits an earlier offer's replacement, and a player who
// leaves a human club takes his place in its committed lineup with him.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "club/offers.h"
#include "club/transfers.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/lineup_record.h"
#include "shell/loan_record.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

struct Sim : HeadlessDecisions {
    bool venda = true, aumento = true;
    RespostaSimNao vendaentrehumanos(World&, const PedidoVendaHumano&) override {
        return {false, venda};
    }
    RespostaSimNao aumentosalario(World&, const PedidoAumento&) override {
        return {false, aumento};
    }
};

// A computer seller, a human buyer with 5 players and 2 000 000 in cash, and
// the seller's midfielder worth 1 000 000.
struct Negocios : Mundo {
    int vendedor, comprador, jog;
    Negocios() {
        jogador(-1);
        vendedor = clube(29, 1, 15, false, 1000000, 2);
        comprador = clube(29, 1, 15, true, 2000000, 2);
        jog = jogador(vendedor, 3, 60, 24, 10000, 1000000);
        jogadores(vendedor, 3, 3);
        jogadores(vendedor, 0, 2);
        jogadores(comprador, 2, 5);
        acerta();
    }
};

TEST(NegociosNavegador, EveryRefusalSaysWhy) {
    struct Caso {
        const char* nome;
        std::function<void(Negocios&)> prepara;
        int acao;  // 0 offer of 1 500 000, 1 purchase, 2 loan
        const char* mensagem;
    };
    const char* const semcaixa = "Você não tem dinheiro suficiente para esta proposta.";
    const Caso casos[] = {
        {"own player", [](Negocios& n) { n.j(n.jog).time = n.comprador; }, 0,
         "Este jogador já é do seu time."},
        {"own player bought",
         [](Negocios& n) {
             n.j(n.jog).time = n.comprador;
             n.j(n.jog).avenda = 1;
         },
         1, "Este jogador já é do seu time."},
        {"own player borrowed",
         [](Negocios& n) {
             n.j(n.jog).time = n.comprador;
             n.j(n.jog).emprestado = 1;
         },
         2, "Este jogador já é do seu time."},
        {"on loan here", [](Negocios& n) { n.j(n.jog).emprestado = 2; }, 0,
         "Este jogador está emprestado e não pode ser negociado."},
        {"full squad", [](Negocios& n) { n.t(n.comprador).numjogadores = 28; }, 0, kLimiteElenco},
        {"full squad buying",
         [](Negocios& n) {
             n.t(n.comprador).numjogadores = 28;
             n.j(n.jog).avenda = 1;
         },
         1, kLimiteElenco},
        {"full squad borrowing",
         [](Negocios& n) {
             n.t(n.comprador).numjogadores = 28;
             n.j(n.jog).emprestado = 1;
         },
         2, kLimiteElenco},
        {"short of cash", [](Negocios& n) { n.t(n.comprador).caixa = paraMoeda(1499999); }, 0,
         semcaixa},
        {"not listed", [](Negocios&) {}, 1, "Este jogador não está à venda."},
        {"price above cash",
         [](Negocios& n) {
             n.j(n.jog).avenda = 1;
             n.j(n.jog).precovenda = n.t(n.comprador).caixa + 1;
         },
         1, "Você não tem dinheiro suficiente para comprá-lo."},
        {"not offered for loan", [](Negocios&) {}, 2,
         "Este jogador não está disponível para empréstimo."},
    };
    for (const Caso& c : casos) {
        Negocios n;
        c.prepara(n);
        const World antes = n.w;
        std::string mensagem;
        bool invalido = false;
        if (c.acao == 0) {
            const ResultadoNegocio r = fazproposta(n.w, n.jog, n.comprador, 1500000);
            invalido = r.resultado == Negocio::invalido;
            mensagem = r.mensagem;
        } else if (c.acao == 1) {
            const ResultadoNegocio r = compralistado(n.w, n.jog, n.comprador);
            invalido = r.resultado == Negocio::invalido;
            mensagem = r.mensagem;
        } else {
            const ResultadoEmprestimo r = pegaemprestado(n.w, n.jog, n.comprador);
            invalido = r.resultado == Emprestimo::invalido;
            mensagem = r.mensagem;
        }
        EXPECT_TRUE(invalido) << c.nome;
        EXPECT_EQ(mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(n.j(n.jog).time, antes.jogadores[size_t(n.jog)].time) << c.nome;
        EXPECT_EQ(n.w.emprestimos.size(), antes.emprestimos.size()) << c.nome;
        EXPECT_EQ(n.t(n.comprador).caixa, antes.times[size_t(n.comprador)].caixa) << c.nome;
    }
}

TEST(NegociosNavegador, TheHistoryViewWeighsTheValue) {
    Negocios n;
    jogador_& j = n.j(n.jog);
    j.avenda = 1;
    n.t(n.vendedor).disponiveis = 11;
    // Worth no more than the cash, asked for more: the history view allows
    // it (the purchase itself refuses the price), the card does not.
    j.passe = n.t(n.comprador).caixa;
    j.precovenda = n.t(n.comprador).caixa + paraMoeda(1);
    EXPECT_TRUE(comprarnohistorico(n.w, n.jog, n.vendedor, n.comprador));
    EXPECT_FALSE(botoesnavegador(n.w, n.jog, n.vendedor, n.comprador).comprar);
    EXPECT_EQ(compralistado(n.w, n.jog, n.comprador).resultado, Negocio::invalido);
    // Worth more than the cash, asked for less: the other way round.
    j.passe = n.t(n.comprador).caixa + paraMoeda(1);
    j.precovenda = n.t(n.comprador).caixa;
    EXPECT_FALSE(comprarnohistorico(n.w, n.jog, n.vendedor, n.comprador));
    EXPECT_TRUE(botoesnavegador(n.w, n.jog, n.vendedor, n.comprador).comprar);
}

TEST(NegociosNavegador, APurchaseAfterAnOfferBuysNoReplacement) {
    Negocios n;
    // An offer for the seller's only forward: accepted with a replacement
    // due, but the player's raise is refused, so nothing happens.
    const int atacante = n.jogador(n.vendedor, 4, 60, 24, 10000, 100000);
    n.jogadores(n.clube(29, 2), 4, 4, 60);  // forwards to spare elsewhere
    n.acerta();
    n.t(n.vendedor).reputacao = 3;  // the players ask +20 %
    n.t(n.comprador).reputacao = 1;
    Sim s;
    s.aumento = false;
    n.w.decisoes = &s;
    ASSERT_EQ(fazproposta(n.w, atacante, n.comprador, 220000).resultado, Negocio::aumentorecusado);
    // Then a listed midfielder bought with his raise accepted: one move only.
    s.aumento = true;
    n.j(n.jog).avenda = 1;
    const size_t movimentos = n.w.historicotransferencias.size();
    const int elenco = n.t(n.vendedor).numjogadores;
    ASSERT_EQ(compralistado(n.w, n.jog, n.comprador).resultado, Negocio::comprado);
    EXPECT_EQ(n.w.historicotransferencias.size(), movimentos + 1);
    EXPECT_EQ(n.t(n.vendedor).numjogadores, elenco - 1);
    EXPECT_EQ(n.j(atacante).time, n.vendedor);
}

// The seller's committed lineup: the player in slot 4, bench players of
// another position and of his own.
struct Escalado : Negocios {
    int outro, mesmo, linha;
    Escalado() {
        t(vendedor).humano = 1;
        outro = jogador(vendedor, 1, 40);
        mesmo = jogador(vendedor, 3, 45);
        acerta();
        w.escalacoes.push_back(escalacao_{});
        linha = static_cast<int>(w.escalacoes.size()) - 1;
        t(vendedor).escalacao = linha;
        escalacao_& e = w.escalacoes.back();
        int v = 0;
        for (int p = 1; p < static_cast<int>(w.jogadores.size()) && v < 11; ++p)
            if (j(p).time == vendedor && p != outro && p != mesmo && p != jog) e.titulares[v++] = p;
        e.titulares[3] = jog;
        e.reservas[0] = outro;
        e.reservas[1] = mesmo;
        j(jog).titular = 1;
    }
    bool escalado(int p) const {
        const escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
        return std::count(std::begin(e.titulares), std::end(e.titulares), p) +
                   std::count(std::begin(e.reservas), std::end(e.reservas), p) >
               0;
    }
};

TEST(NegociosNavegador, APlayerSoldOrLentBetweenHumansLeavesTheSellersLineup) {
    for (int acao = 0; acao < 3; ++acao) {
        Escalado e;
        Sim s;
        e.w.decisoes = &s;
        if (acao == 0) {
            ASSERT_EQ(fazproposta(e.w, e.jog, e.comprador, 1000).resultado, Negocio::comprado);
        } else if (acao == 1) {
            e.j(e.jog).avenda = 1;
            ASSERT_EQ(compralistado(e.w, e.jog, e.comprador).resultado, Negocio::comprado);
        } else {
            e.j(e.jog).emprestado = 1;
            ASSERT_EQ(pegaemprestado(e.w, e.jog, e.comprador).resultado, Emprestimo::feito);
        }
        EXPECT_FALSE(e.escalado(e.jog)) << acao;
        const escalacao_& l = e.w.escalacoes[static_cast<size_t>(e.linha)];
        EXPECT_EQ(l.titulares[3], e.mesmo) << acao;  // his position's substitute comes in
        EXPECT_EQ(l.reservas[0], e.outro) << acao;
        EXPECT_EQ(e.j(e.jog).titular, 0) << acao;
    }
    // A bench player who leaves only empties his place.
    Escalado e;
    Sim s;
    e.w.decisoes = &s;
    ASSERT_EQ(fazproposta(e.w, e.outro, e.comprador, 1000).resultado, Negocio::comprado);
    const escalacao_& l = e.w.escalacoes[static_cast<size_t>(e.linha)];
    EXPECT_EQ(l.reservas[0], 0);
    EXPECT_EQ(l.titulares[3], e.jog);
}

}  // namespace
