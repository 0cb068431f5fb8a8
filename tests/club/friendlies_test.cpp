// Friendlies: fees, refusals, the dates offered and the booking.
#include <gtest/gtest.h>

#include "club/friendlies.h"
#include "shell/calendar_day_record.h"
#include "shell/decisions.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// A human club of reputation 2 in Brazil; days 12, 15 and 20 are kept for
// friendlies, day 30 starts the league.
struct Amistosos : Mundo {
    // This field hides Mundo's method of the same name, which is why the calls below are written
    // Mundo::clube.
    int clube;
    Amistosos() {
        clube = Mundo::clube(29, 1, 10, true, 1000000, 2);
        // Type 0 marks a friendlies day. Day 40 falls after the league's start on day 30, so it
        // separates the pre-season list from the full one; day 5 is missing from every list the
        // tests expect.
        for (int d : {5, 12, 15, 20, 40}) w.calendario[d].tipo = 0;
        w.calendario[30].tipo = 1;
    }
    // By default the opponent is a computer club of the same reputation as the fixture's club,
    // which does not refuse. It starts with no cash.
    int adversario(int pais, int divisao, int nivel, int reputacao = 2, bool humano = false) {
        return Mundo::clube(pais, divisao, nivel, humano, 0, reputacao);
    }
};

struct Resposta : HeadlessDecisions {
    bool sim = true;
    // Keeps the last request, so that a test can check the fee and the kind of opponent shown to
    // the player after the call has returned.
    PedidoAmistoso pedido;
    RespostaSimNao confirmaamistoso(World&, const PedidoAmistoso& p) override {
        pedido = p;
        return {false, sim};
    }
};

TEST(Amistosos, FeesByCountryDivisionAndLevel) {
    struct Caso {
        int pais, divisao, nivel;
        // The fee when the asking club plays away and when it plays at home, in the order of the
        // two calls below.
        int32_t fora, casa;
    };
    // The rows of country 29 hold the level at 5 and vary the division; those of country 3 hold
    // the division at 1 and vary the level. The latter probe the edges of the bands: 10 still pays
    // 60 000 at home and 11 pays 80 000, while levels 0 and 26 lie outside the table and give 0.
    const Caso casos[] = {
        {29, 0, 5, 10000, 20000},  {29, 1, 5, 50000, 150000},  {29, 2, 5, 40000, 100000},
        {29, 3, 5, 20000, 40000},  {29, 4, 5, 10000, 15000},   {29, 5, 5, 0, 0},
        {3, 1, 1, 20000, 60000},   {3, 1, 10, 20000, 60000},   {3, 1, 11, 20000, 80000},
        {3, 1, 16, 80000, 200000}, {3, 1, 21, 100000, 300000}, {3, 1, 25, 100000, 300000},
        {3, 1, 0, 0, 0},           {3, 1, 26, 0, 0},
    };
    for (const Caso& c : casos) {
        Amistosos a;
        const int adv = a.adversario(c.pais, c.divisao, c.nivel);
        EXPECT_EQ(cotaamistoso(a.w, a.clube, adv, false), c.fora) << c.pais << "/" << c.divisao;
        EXPECT_EQ(cotaamistoso(a.w, a.clube, adv, true), c.casa) << c.pais << "/" << c.divisao;
    }
}

TEST(Amistosos, StrongOpponentsRefuseModestClubs) {
    struct Caso {
        int minha, dele;
        bool recusa;
    };
    // A gap of two is accepted (2 against 4, 3 against 5) and one of three refused (2 against 5, 1
    // against 4). Yet a club of reputation 0 gets its match with a 3, so the gap alone does not
    // decide.
    for (const Caso& c : {Caso{2, 4, false}, Caso{2, 5, true}, Caso{1, 4, true}, Caso{1, 5, true},
                          Caso{3, 5, false}, Caso{0, 3, false}}) {
        Amistosos a;
        a.t(a.clube).reputacao = c.minha;
        const int adv = a.adversario(29, 1, 10, c.dele);
        EXPECT_EQ(recusaamistoso(a.w, a.clube, adv), c.recusa) << c.minha << " vs " << c.dele;
    }
}

TEST(Amistosos, DatesOfferedAndThePreSeasonLimit) {
    Amistosos a;
    a.w.geral.dia = 12;  // today is a friendlies day: not offered
    const int outro = a.adversario(29, 1, 10);
    // An unplayed friendly of this club on day 15 takes that day out; with today left out as well,
    // 20 and 40 remain.
    a.w.amistosos.push_back({a.clube, outro, 0, {}, a.w.calendario[15].data});
    DatasAmistosos d = datasamistosos(a.w, a.clube, false);
    EXPECT_EQ(d.dias, (std::vector<int>{20, 40}));
    EXPECT_TRUE(d.inicio.empty());
    // The pre-season list stops at the season's start, day 30, so day 40 drops out and the text
    // naming that start is filled in.
    d = datasamistosos(a.w, a.clube, true);
    EXPECT_EQ(d.dias, (std::vector<int>{20}));
    EXPECT_EQ(d.inicio, "Camp. nacional se inicia em " + datatexto(a.w.calendario[30].data));
    // A day of type 3 on 25 comes before the league's day 30, so the season now starts there and
    // the text names the state championship instead.
    a.w.calendario[25].tipo = 3;
    EXPECT_EQ(datasamistosos(a.w, a.clube, true).inicio,
              "Camp. estadual se inicia em " + datatexto(a.w.calendario[25].data));
    // A played friendly no longer blocks its date for this club's list.
    a.w.amistosos[0].feito = 1;
    EXPECT_EQ(datasamistosos(a.w, a.clube, false).dias, (std::vector<int>{15, 20, 40}));
    // The played friendly still counts as booked here, although the list above offers day 15
    // again: the two answers must not be taken for each other's opposite.
    EXPECT_TRUE(amistosomarcado(a.w, outro, 15));
}

TEST(Amistosos, BookingAtHomeAgainstAFirstDivisionClub) {
    Amistosos a;
    const int adv = a.adversario(29, 1, 10);
    const int64_t caixa = a.t(a.clube).caixa;
    // The last two arguments are playing at home and the pre-season limit. The home fee for a
    // first division club of country 29 is 150 000, the sum taken from the cash below.
    const ResultadoAmistoso r = marcaamistoso(a.w, a.clube, 20, adv, true, false);
    EXPECT_EQ(r.resultado, Amistoso::marcado);
    EXPECT_EQ(r.mensagem, "amistoso marcado");
    EXPECT_EQ(a.t(a.clube).caixa, caixa - paraMoeda(150000));
    EXPECT_EQ(a.f(a.clube).estadio + a.f(a.clube).diversos, 0);  // no finance line
    ASSERT_EQ(a.w.amistosos.size(), 1u);
    EXPECT_EQ(a.w.amistosos[0].time1, a.clube);
    EXPECT_EQ(a.w.amistosos[0].time2, adv);
    EXPECT_EQ(a.w.amistosos[0].feito, 0);
    EXPECT_EQ(a.w.amistosos[0].data, a.w.calendario[20].data);
    // A booking writes two rows, one in amistosos and one in partidas, which must agree on the
    // clubs and the date.
    ASSERT_EQ(a.w.partidas.size(), 1u);
    EXPECT_EQ(a.w.partidas[0].time1, a.clube);
    EXPECT_EQ(a.w.partidas[0].time2, adv);
    EXPECT_EQ(a.w.partidas[0].tipo, 0);
    EXPECT_EQ(a.w.partidas[0].data, a.w.calendario[20].data);
    // The date is no longer offered.
    EXPECT_EQ(datasamistosos(a.w, a.clube, false).dias, (std::vector<int>{12, 15, 40}));

    // Away it costs 50 000 and the opponent is at home.
    Amistosos b;
    const int adv2 = b.adversario(29, 1, 10);
    marcaamistoso(b.w, b.clube, 20, adv2, false, false);
    EXPECT_EQ(b.t(b.clube).caixa, paraMoeda(1000000 - 50000));
    // time1 is the home side, so playing away puts the opponent first.
    EXPECT_EQ(b.w.amistosos[0].time1, adv2);
}

TEST(Amistosos, EveryRefusalLeavesNoRecordAndNoMoney) {
    {
        Amistosos a;
        // Reputation 5 against the fixture's 2 is a gap that is refused.
        const int forte = a.adversario(29, 1, 10, 5);
        const ResultadoAmistoso r = marcaamistoso(a.w, a.clube, 20, forte, true, false);
        EXPECT_EQ(r.resultado, Amistoso::recusado);
        EXPECT_EQ(r.mensagem, a.t(forte).nome.utf8() + " rejeitou o amistoso.");
    }
    {
        Amistosos a;
        // One unit short of the home fee of 150 000, so this checks the very edge.
        a.t(a.clube).caixa = paraMoeda(149999);
        const int adv = a.adversario(29, 1, 10);
        const ResultadoAmistoso r = marcaamistoso(a.w, a.clube, 20, adv, true, false);
        EXPECT_EQ(r.resultado, Amistoso::semdinheiro);
        EXPECT_EQ(r.mensagem, "dinheiro insuficiente para a cota de 150 mil");
    }
    {
        Amistosos a;
        Resposta nao;
        nao.sim = false;
        a.w.decisoes = &nao;
        const int adv = a.adversario(29, 1, 10);
        const ResultadoAmistoso r = marcaamistoso(a.w, a.clube, 20, adv, true, false);
        EXPECT_EQ(r.resultado, Amistoso::rejeitado);
        EXPECT_EQ(r.mensagem, "amistoso rejeitado");
        // The player is told the fee before anything is paid; after his no, the cash and both
        // tables are as they were.
        EXPECT_EQ(nao.pedido.cota, 150000);
        EXPECT_EQ(a.t(a.clube).caixa, paraMoeda(1000000));
        EXPECT_TRUE(a.w.amistosos.empty());
        EXPECT_TRUE(a.w.partidas.empty());
    }
    {
        Amistosos a;
        const int adv = a.adversario(29, 1, 10);
        EXPECT_EQ(marcaamistoso(a.w, a.clube, 30, adv, true, false).resultado,
                  Amistoso::invalido);  // a league day
        EXPECT_EQ(marcaamistoso(a.w, a.clube, 20, a.clube, true, false).resultado,
                  Amistoso::invalido);
        // The same day 40 is offered without the pre-season limit, so it is the final argument
        // that makes it invalid.
        EXPECT_EQ(marcaamistoso(a.w, a.clube, 40, adv, true, true).resultado,
                  Amistoso::invalido);  // after the season starts: not a pre-season date
    }
}

TEST(Amistosos, TwoHumansAndAThird) {
    Amistosos a;
    const int segundo = a.adversario(29, 1, 10, 2, true);
    const int terceiro = a.adversario(29, 1, 10, 2, true);
    Resposta sim;
    a.w.decisoes = &sim;
    // A human opponent asks the table's fee, but nothing is paid.
    ASSERT_EQ(marcaamistoso(a.w, a.clube, 20, segundo, true, false).resultado, Amistoso::marcado);
    EXPECT_TRUE(sim.pedido.humano);
    EXPECT_EQ(sim.pedido.cota, 150000);
    EXPECT_EQ(a.t(a.clube).caixa, paraMoeda(1000000));
    // The booking takes day 20 from the second club's list too, not only from that of the club
    // that asked.
    EXPECT_EQ(datasamistosos(a.w, segundo, false).dias, (std::vector<int>{12, 15, 40}));
    // Here the club that asks is free on day 20 and its opponent is not, so the message names the
    // opponent.
    const ResultadoAmistoso r = marcaamistoso(a.w, terceiro, 20, a.clube, true, false);
    EXPECT_EQ(r.resultado, Amistoso::jatem);
    EXPECT_EQ(r.mensagem, a.t(a.clube).nome.utf8() + " já tem amistoso nesta data");
}

TEST(Amistosos, OpponentsByName) {
    Amistosos a;
    // Created in the order Zeta, Beta, Mu and spread over two countries and two divisions, so only
    // sorting by name gives the order expected below. The asking club itself is not in the list.
    const int z = a.adversario(29, 1, 10), b = a.adversario(3, 1, 10), m = a.adversario(29, 2, 10);
    a.t(z).nome.setUtf8("Zeta");
    a.t(b).nome.setUtf8("Beta");
    a.t(m).nome.setUtf8("Mu");
    EXPECT_EQ(adversariosamistoso(a.w, a.clube), (std::vector<int>{b, m, z}));
}

}  // namespace
