// The stadium: maxima by era, the quote, the works and their completion, the
// ticket price arrows.
#include <gtest/gtest.h>

#include "club/stadium.h"
#include "shell/stadium_works_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// Checks the life of a stadium expansion: a request for seats per sector becomes a quote, the
// quote is started against the club's cash and becomes a works row, and a later refresh adds the
// seats. The fixture gives one human club known capacities and prices, so costs and dates can be
// worked out by hand. Tests move the calendar day to reach an end date, and a quote has to be
// started on the day it was made. Limits by season, seat prices and the ticket price arrows are
// checked separately.
struct Estadio : Mundo {
    // This field hides the base class's method of the same name, so a club has to be created
    // through the qualified Mundo::clube.
    int clube;
    explicit Estadio(int divisao = 1, int64_t caixa = 10000000, int temporada = 1) {
        w.geral.temporada = temporada;
        clube = Mundo::clube(29, divisao, 10, true, caixa);
        // Sectors are numbered from 1 in the club's arrays, while this list and the request passed
        // to the quote start at 0, hence the s - 1.
        const int32_t lugares[4] = {15000, 40000, 5000, 100};
        for (int s = 1; s <= 4; ++s) {
            t(clube).capacidade[s] = lugares[s - 1];
            t(clube).ingresso[s] = 10;
        }
    }
    ResultadoOrcamento orcamento(int32_t g, int32_t a = 0, int32_t c = 0, int32_t cm = 0) {
        const int32_t p[4] = {g, a, c, cm};
        return pedeorcamento(w, clube, p);
    }
};

TEST(Estadio, MaximaByEra) {
    const int32_t esperado[5][4] = {{18000, 80000, 9000, 500},
                                    {20000, 100000, 10000, 500},
                                    {22000, 110000, 10000, 600},
                                    {25000, 120000, 10000, 700},
                                    {30000, 125000, 10000, 800}};
    // Each pair holds the first and last season tested for a row of maxima, so a change of era one
    // season early or late shows up.
    const int temporadas[5][2] = {{1, 1}, {2, 5}, {6, 9}, {10, 19}, {20, 60}};
    for (int e = 0; e < 5; ++e)
        for (int t : temporadas[e])
            for (int s = 1; s <= 4; ++s)
                EXPECT_EQ(capacidademaxima(t, s), esperado[e][s - 1]) << t << "/" << s;
}

TEST(Estadio, PricePerSeatByTheNewTotal) {
    struct Caso {
        int setor;
        int32_t total, preco;
    };
    // The price depends on the sector's total after the works, not on the seats added; the pairs
    // sit on both sides of many steps, such as 9999 at 50 and 10000 at 75.
    const Caso casos[] = {
        {1, 9999, 50},   {1, 10000, 75},  {1, 15000, 100}, {1, 19999, 100}, {1, 20000, 200},
        {1, 30000, 200}, {2, 9999, 80},   {2, 10000, 85},  {2, 20000, 100}, {2, 40000, 150},
        {2, 60000, 250}, {2, 79999, 250}, {2, 80000, 300}, {3, 9999, 150},  {3, 10000, 200},
        {3, 15000, 250}, {3, 20000, 300}, {4, 99, 800},    {4, 100, 1200},  {4, 200, 1500},
        {4, 399, 1500},  {4, 400, 2000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(precoampliacao(c.setor, c.total), c.preco) << c.setor << "/" << c.total;
    // One day per 1000 seats, halves going to the even number: 1.5 gives 2, 2.5 gives 2 and 3.5
    // gives 4. A single seat still takes a day.
    const int32_t dias[][2] = {{1, 1}, {1000, 1}, {1001, 1}, {1500, 2}, {2500, 2}, {3500, 4}};
    for (const auto& d : dias) EXPECT_EQ(diasobra(d[0]), d[1]) << d[0];
}

TEST(Estadio, QuoteWithDivisionFactorsAndDays) {
    // 3 000 geral seats on 15 000 in division 1: 3 000 x 100 x 4 + 100 000.
    Estadio e;
    const ResultadoOrcamento r = e.orcamento(3000);
    ASSERT_EQ(r.resultado, Orcamento::feito);
    EXPECT_EQ(r.orcamento.custo, 1300000);
    // Three days come on top of the building time, here 3 + 3.
    EXPECT_EQ(r.orcamento.fim, e.hoje() + 6);
    EXPECT_EQ(r.mensagem,
              "Custo total da obra, incluindo o custo do projeto inicial: $1 300 000\n"
              "Data prevista para o fim da obra:" +
                  datatexto(e.hoje() + 6));
    // The division multiplies only the seats' 1350: by 4, 3, 1.5 and 1 for divisions 1 to 4, and
    // by 1 for division 0. The 100000 for the project stays the same in each.
    struct Caso {
        int divisao;
        int32_t custo;
    };
    // 1 seat of camarotes (101 in all: 1 200) and 1 of cadeiras (150): 1 350.
    for (const Caso& c :
         {Caso{1, 5400}, Caso{2, 4050}, Caso{3, 2025}, Caso{4, 1350}, Caso{0, 1350}}) {
        Estadio d(c.divisao);
        EXPECT_EQ(d.orcamento(0, 0, 1, 1).orcamento.custo, 100000 + c.custo) << c.divisao;
    }
    // 1 000 seats: 4 days in all; 1 500: 5.
    EXPECT_EQ(e.orcamento(1000).orcamento.fim, e.hoje() + 4);
    EXPECT_EQ(e.orcamento(0, 1500).orcamento.fim, e.hoje() + 5);
}

TEST(Estadio, QuotesRefusedOrEmpty) {
    Estadio e;
    const ResultadoOrcamento r = e.orcamento(0, 40001);  // 80 000 at most in the first season
    EXPECT_EQ(r.resultado, Orcamento::semtecnologia);
    EXPECT_EQ(r.mensagem,
              "Nossos engenheiros informaram que ainda não existe tecnologia suficiente para "
              "expandir o estádio com o número solicitado.");
    // 40000 more on 40000 lands exactly on the 80000 maximum, which is still allowed.
    EXPECT_EQ(e.orcamento(0, 40000).resultado, Orcamento::feito);
    EXPECT_EQ(e.orcamento(0, 0, 0, 0).resultado, Orcamento::vazio);
    EXPECT_TRUE(e.orcamento(-5).mensagem.empty());
    EXPECT_EQ(leassentos("1200"), 1200);
    // The text must be digits from the first character to the last; a sign, a letter or a leading
    // space gives 0 rather than a partly read number.
    for (const char* t : {"", "-3", "0", "12a", "abc", " 5"}) EXPECT_EQ(leassentos(t), 0) << t;
    // A sector already above the era's maximum does not block the others.
    e.t(e.clube).capacidade[1] = 19000;
    EXPECT_EQ(e.orcamento(0, 100).resultado, Orcamento::feito);
    // The same sector is refused as soon as even one seat is asked for it, since 19000 is already
    // over 18000.
    EXPECT_EQ(e.orcamento(1).resultado, Orcamento::semtecnologia);
}

TEST(Estadio, WorksArePaidBookedAndCompletedOnTheirDay) {
    // One unit short of the 1300000 that the quote will cost.
    Estadio e(1, 1299999);
    const ResultadoOrcamento q = e.orcamento(3000);
    ResultadoObra o = iniciaobra(e.w, e.clube, q.orcamento);
    EXPECT_EQ(o.resultado, Obra::semdinheiro);
    EXPECT_EQ(o.mensagem, "Dinheiro insuficiente para esta obra.");
    EXPECT_TRUE(e.w.obras.empty());
    e.t(e.clube).caixa = paraMoeda(1300000);
    o = iniciaobra(e.w, e.clube, q.orcamento);
    EXPECT_EQ(o.resultado, Obra::iniciada);
    EXPECT_EQ(e.t(e.clube).caixa, 0);
    // The finance line is kept in whole units, whereas the cash is in raw units of one
    // ten-thousandth.
    EXPECT_EQ(e.f(e.clube).estadio, 1300000);
    ASSERT_EQ(e.w.obras.size(), 1u);
    // The result is a row in the list of works, so 0 means the first row and -1 means none
    // pending.
    EXPECT_EQ(obrapendente(e.w, e.clube), 0);
    // The cash is now 0 as well, so this answer shows that pending works are tested before the
    // money.
    EXPECT_EQ(iniciaobra(e.w, e.clube, q.orcamento).resultado, Obra::emandamento);

    // The seats come at the first refresh on or after the end date.
    e.w.geral.dia += 5;
    EXPECT_FALSE(concluiobras(e.w, e.clube));
    EXPECT_EQ(e.t(e.clube).capacidade[1], 15000);
    // Day 8 is past the end date of day 6, so a refresh that skipped the exact day still completes
    // the works.
    e.w.geral.dia += 3;
    EXPECT_TRUE(concluiobras(e.w, e.clube));
    EXPECT_EQ(e.t(e.clube).capacidade[1], 18000);
    EXPECT_EQ(e.t(e.clube).capacidade[2], 40000);
    // The finished row stays in the list; only its pending mark is cleared, which keeps the next
    // refresh from adding the seats again.
    EXPECT_EQ(e.w.obras[0].pendente, 0);
    EXPECT_EQ(obrapendente(e.w, e.clube), -1);
    EXPECT_FALSE(concluiobras(e.w, e.clube));
}

// A quote belongs to its club and its day: another human cannot start it,
// nor can it start later with an end date already passed.
TEST(Estadio, AQuoteStartsOnlyForItsClubOnItsDay) {
    Estadio e;
    const int outro = e.Mundo::clube(29, 1, 10, true, 10000000);
    const ResultadoOrcamento q = e.orcamento(1000);
    ASSERT_EQ(q.resultado, Orcamento::feito);
    EXPECT_EQ(q.orcamento.time, e.clube);
    EXPECT_EQ(q.orcamento.data, e.hoje());
    EXPECT_EQ(iniciaobra(e.w, outro, q.orcamento).resultado, Obra::invalida);
    e.w.geral.dia += 1;
    EXPECT_EQ(iniciaobra(e.w, e.clube, q.orcamento).resultado, Obra::invalida);
    EXPECT_TRUE(e.w.obras.empty());
    // Neither refused start may have touched the cash.
    EXPECT_EQ(e.t(e.clube).caixa, paraMoeda(10000000));
    e.w.geral.dia -= 1;
    EXPECT_EQ(iniciaobra(e.w, e.clube, q.orcamento).resultado, Obra::iniciada);
}

TEST(Estadio, TwoFinishedWorksCompleteOnTwoRefreshes) {
    Estadio e;
    // The rows are written directly because starting a second job is refused while one is pending.
    // Seats count from 0, so assentos[1] raises capacidade[2]: 40000, then 40100, then 40300.
    for (int32_t a : {100, 200}) {
        obra_ o{};
        o.time = e.clube;
        o.fim = e.hoje();
        o.assentos[1] = a;
        o.pendente = 1;
        e.w.obras.push_back(o);
    }
    EXPECT_TRUE(concluiobras(e.w, e.clube));
    EXPECT_EQ(e.t(e.clube).capacidade[2], 40100);
    EXPECT_TRUE(concluiobras(e.w, e.clube));
    EXPECT_EQ(e.t(e.clube).capacidade[2], 40300);
}

TEST(Estadio, PriceArrowsStayInTheirRange) {
    Estadio e;
    e.t(e.clube).ingresso[1] = 1;
    e.t(e.clube).ingresso[2] = 0;
    // Sector 1 stops at a price of 1 while sector 2 may go down to 0; the call returns the price
    // after the change.
    EXPECT_EQ(mudaingresso(e.w, e.clube, 1, -1), 1);
    EXPECT_EQ(mudaingresso(e.w, e.clube, 2, -1), 0);
    EXPECT_EQ(mudaingresso(e.w, e.clube, 2, 1), 1);
    e.t(e.clube).ingresso[4] = 100;
    EXPECT_EQ(mudaingresso(e.w, e.clube, 4, 1), 100);
    EXPECT_EQ(mudaingresso(e.w, e.clube, 4, -1), 99);
}

}  // namespace
