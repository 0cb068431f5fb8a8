// Contract renewal: the player's demand, signing, the limit, the
// counter-demand and the thanks for a raise.
#include <gtest/gtest.h>

#include "club/contracts.h"
#include "shell/decisions.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// A human club's midfielder of strength 50 in Brazil's first division: his
// plain salary demand is 50 x 600 = 30 000.
struct Renovacao : Mundo {
    int clube, jog;
    Renovacao(int posicaotabela = 3, int64_t salario = 10000) {
        clube = Mundo::clube(29, 1, 10, true, 0);
        t(clube).classificacao[1] = posicaotabela;
        jog = jogador(clube, 3, 50, 25, salario);
        j(jog).moral = 2;
        acerta();
    }
};

struct Contraproposta : HeadlessDecisions {
    bool aceita = true;
    int32_t exigido = 0;
    RespostaSimNao contraproposta(World&, const PedidoContraproposta& p) override {
        exigido = p.salarioexigido;
        return {false, aceita};
    }
};

TEST(Exigenciacontrato, ByLengthAndLeaguePosition) {
    struct Caso {
        int posicao, meses;
        int32_t exigencia;
    };
    const Caso casos[] = {{1, 6, 33000},  {6, 6, 33000},  {0, 6, 33000},  {7, 6, 27000},
                          {3, 12, 36000}, {9, 12, 28500}, {3, 24, 39000}, {12, 24, 33000}};
    for (const Caso& c : casos) {
        Renovacao r(c.posicao);
        EXPECT_EQ(exigenciacontrato(r.w, r.jog, c.meses), c.exigencia)
            << c.posicao << "/" << c.meses;
    }
    // Earning it already, with more than 30 days left: his salary + a tenth.
    Renovacao r(3, 40000);
    r.j(r.jog).contratoate = r.hoje() + 31;
    EXPECT_EQ(exigenciacontrato(r.w, r.jog, 6), 40000 + 3300);
    r.j(r.jog).contratoate = r.hoje() + 30;
    EXPECT_EQ(exigenciacontrato(r.w, r.jog, 6), 33000);
}

TEST(Ofertacontrato, MeetingTheDemandSignsAtTheOffer) {
    Renovacao r;
    r.j(r.jog).avenda = 1;
    r.j(r.jog).precovenda = paraMoeda(7);
    r.j(r.jog).avisocontrato = 2;
    const ResultadoContrato c = ofertacontrato(r.w, r.jog, 12, 36000);
    EXPECT_EQ(c.resultado, Contrato::assinado);
    EXPECT_EQ(c.salario, 36000);
    EXPECT_EQ(r.j(r.jog).salario, paraMoeda(36000));
    EXPECT_EQ(r.j(r.jog).contratoate, codificadata(2012, 3, 10));
    EXPECT_EQ(r.j(r.jog).avisocontrato, 0);
    EXPECT_EQ(r.j(r.jog).avenda, 0);
    EXPECT_EQ(r.j(r.jog).precovenda, r.j(r.jog).passe);
    EXPECT_EQ(r.f(r.clube).folha, 36000);
    EXPECT_TRUE(folhascorretas(r.w));
}

TEST(Ofertacontrato, TheLimitAppliesOnlyAbove100000) {
    // Strength 3: demand 3 x 600 + 10 % = 1980; five times that is 9900.
    Renovacao r;
    r.j(r.jog).forca = 3;
    Renovacao limite = r;
    EXPECT_EQ(ofertacontrato(r.w, r.jog, 6, 100000).resultado, Contrato::assinado);
    const ResultadoContrato c = ofertacontrato(limite.w, limite.jog, 6, 100001);
    EXPECT_EQ(c.resultado, Contrato::acimadolimite);
    EXPECT_EQ(c.mensagem, "Salário maior que o limite para este jogador que é $9 900");
    EXPECT_EQ(limite.j(limite.jog).salario, paraMoeda(10000));
    EXPECT_EQ(ofertacontrato(r.w, r.jog, 6, 0).resultado, Contrato::invalido);
    r.j(r.jog).emprestado = 2;
    EXPECT_EQ(ofertacontrato(r.w, r.jog, 6, 5000).resultado, Contrato::invalido);
}

TEST(Ofertacontrato, TheCounterDemand) {
    for (bool aceita : {true, false}) {
        Renovacao r;
        Contraproposta d;
        d.aceita = aceita;
        r.w.decisoes = &d;
        const ResultadoContrato c = ofertacontrato(r.w, r.jog, 6, 20000);
        EXPECT_EQ(d.exigido, 33000);
        EXPECT_EQ(c.resultado, aceita ? Contrato::assinado : Contrato::recusado);
        EXPECT_EQ(r.j(r.jog).salario, paraMoeda(aceita ? 33000 : 10000));
        EXPECT_TRUE(folhascorretas(r.w));
    }
}

TEST(Novocontrato, ARaiseOfMoreThanThirtyPerCentOnTheTypedAmount) {
    struct Caso {
        int32_t digitado, assinado;
        int moral;
        size_t noticias;
    };
    // Current salary 10 000.
    const Caso casos[] = {
        {13000, 13000, 2, 0},  // exactly 30 %: nothing
        {13001, 13001, 3, 1},  // more: morale + 1 and thanks
        {12000, 14000, 2, 0},  // +20 % typed, a +40 % counter-demand signed
    };
    for (const Caso& c : casos) {
        Renovacao r;
        novocontrato(r.w, r.jog, c.assinado, 24, c.digitado);
        EXPECT_EQ(r.j(r.jog).moral, c.moral) << c.digitado;
        EXPECT_EQ(r.j(r.jog).salario, paraMoeda(c.assinado));
        ASSERT_EQ(r.w.mensagens.size(), c.noticias) << c.digitado;
        if (c.noticias) {
            EXPECT_EQ(r.w.mensagens[0].time, r.clube);
            EXPECT_EQ(r.w.mensagens[0].assunto, 10);
            EXPECT_EQ(r.w.mensagens[0].jogador, r.jog);
        }
    }
    // Morale never passes 3.
    Renovacao r;
    r.j(r.jog).moral = 3;
    novocontrato(r.w, r.jog, 20000, 6, 20000);
    EXPECT_EQ(r.j(r.jog).moral, 3);
}

// The ended contracts of a club are kept for 12 weeks from today at the
// same salary, the warnings' counter cleared; a contract that ends today, a
// loan at the club and another club's player are left as they are.
TEST(Renovacontratosencerrados, KeepsTheClubsEndedContractsForTwelveWeeks) {
    Renovacao r;
    const double hoje = r.hoje();
    const int outro = r.Mundo::clube(29, 1, 10, true, 0);
    struct Caso {
        int time;
        double fim;
        int emprestado;
        bool renovado;
    } casos[] = {
        {r.clube, hoje - 1, 0, true},    // ended yesterday
        {r.clube, hoje - 200, 1, true},  // long ended, offered for loan
        {r.clube, hoje, 0, false},       // ends today: still under contract
        {r.clube, hoje + 30, 0, false},
        {r.clube, hoje - 1, 2, false},  // on loan here: the date is the loan's end
        {outro, hoje - 1, 0, false},
    };
    std::vector<int> jogadores;
    for (const Caso& c : casos) {
        const int p = r.jogador(c.time, 3, 50, 25, 12345);
        r.j(p).contratoate = c.fim;
        r.j(p).emprestado = c.emprestado;
        r.j(p).avisocontrato = 2;
        jogadores.push_back(p);
    }
    r.j(r.jog).contratoate = hoje + 10;  // the fixture's own player
    EXPECT_EQ(renovacontratosencerrados(r.w, r.clube), 2);
    for (size_t k = 0; k < std::size(casos); ++k) {
        const jogador_& j = r.j(jogadores[k]);
        EXPECT_EQ(j.contratoate, casos[k].renovado ? hoje + 84 : casos[k].fim) << k;
        EXPECT_EQ(j.avisocontrato, casos[k].renovado ? 0 : 2) << k;
        EXPECT_EQ(j.salario, paraMoeda(12345)) << k;
    }
    EXPECT_EQ(renovacontratosencerrados(r.w, r.clube), 0);
    EXPECT_EQ(renovacontratosencerrados(r.w, -1), 0);
}

}  // namespace
