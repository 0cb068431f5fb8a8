// The manager market: taking over and leaving a club, the successor searches.
#include "career/managers.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "news/news.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/friendly_record.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace {

using vzc::mundo;

TEST(Assumetime, ComputerManagerResetsMoodsDebtPricesAndBudget) {
    auto w = mundo(3);
    vzc::liga(*w, 29, 1, 4);
    const int t = 2;
    w->times[t].confianca = 5;
    w->times[t].torcida = 10;
    w->times[t].caixa = vz::paraMoeda(-300);
    w->financas[t].divida = 900;
    for (int s = 1; s <= 4; ++s) w->precoingresso[1][s] = 10 * s;
    const int m = vzc::novotecnico(*w, "Seu Lunga");
    w->rng.randseed = 1234;
    vz::assumetime(*w, t, m);

    const vz::time_& c = w->times[t];
    EXPECT_EQ(c.tecnico, m);
    EXPECT_EQ(w->tecnicos[m].time, t);
    EXPECT_EQ(w->tecnicos[m].empregado, 1);
    EXPECT_EQ(w->tecnicos[m].carencia, 5);
    EXPECT_EQ(c.confianca, 100);
    EXPECT_EQ(c.torcida, 80);
    EXPECT_EQ(w->financas[t].divida, 0);
    EXPECT_EQ(c.ingresso[1], 10);
    EXPECT_EQ(c.ingresso[4], 40);
    // 6 000 000 + Random(2 000 000) from seed 1234.
    EXPECT_EQ(c.caixa, vz::paraMoeda(7445690));
    EXPECT_EQ(c.humano, 0);
    EXPECT_EQ(w->geral.numhumanos, 0);
    ASSERT_EQ(w->trocastecnicos.size(), 1u);
    EXPECT_EQ(w->trocastecnicos[0].tecnico, m);
    EXPECT_EQ(w->trocastecnicos[0].temporada, 3);
    EXPECT_EQ(w->trocastecnicos[0].time, t);

    // The regional division keeps the club's cash and prices.
    w->times[1].divisao = 5;
    w->times[1].caixa = vz::paraMoeda(123);
    w->times[1].ingresso[1] = 7;
    vz::assumetime(*w, 1, vzc::novotecnico(*w, "Zé"));
    EXPECT_EQ(w->times[1].caixa, vz::paraMoeda(123));
    EXPECT_EQ(w->times[1].ingresso[1], 7);
}

TEST(Assumetime, HumanTakesSlotAndSquadGetsFreshContracts) {
    auto w = mundo(1);
    w->geral.estaduaison = 1;
    vzc::liga(*w, 29, 2, 4);
    w->geral.humanos[1] = 6;
    w->geral.numhumanos = 1;
    w->times[6].humano = 1;
    const int t = 5;  // a second-division club
    w->times[t].estado = 3;
    w->estaduais[3].ativo = 1;
    const int a = vzc::novojogador(*w, "Tonho", t), b = vzc::novojogador(*w, "Dida", t);
    vzc::novojogador(*w, "Outro", 1);
    w->jogadores[a].avenda = 1;
    w->jogadores[a].emprestado = 1;
    w->jogadores[b].emprestado = 2;  // out on loan stays so
    w->jogadores[b].moral = 1;
    const int h = vzc::humano(*w, "Eu");
    w->rng.randseed = 77;
    vz::assumetime(*w, t, h);

    EXPECT_EQ(w->geral.numhumanos, 2);
    EXPECT_EQ(w->geral.humanos[1], 5);  // sorted by club, empty slots last
    EXPECT_EQ(w->geral.humanos[2], 6);
    EXPECT_EQ(w->geral.humanos[3], -1);
    EXPECT_EQ(w->times[t].humano, 1);
    EXPECT_EQ(w->paises[0].comhumano, 1);
    EXPECT_EQ(w->estaduais[3].comhumano, 1);
    const double hoje = vz::codificadata(2011, 3, 1);
    EXPECT_EQ(w->jogadores[a].avenda, 0);
    EXPECT_EQ(w->jogadores[a].emprestado, 0);
    EXPECT_EQ(w->jogadores[a].contratoate, hoje + 7 * 22);
    EXPECT_EQ(w->jogadores[b].emprestado, 2);
    EXPECT_EQ(w->jogadores[b].moral, 3);
    EXPECT_EQ(w->jogadores[b].moralaux, 1);
    EXPECT_EQ(w->jogadores[b].contratoate, hoje + 7 * 37);
    EXPECT_EQ(w->jogadores[3].contratoate, 0);
    // The budget is drawn after the contracts.
    EXPECT_EQ(w->times[t].caixa, vz::paraMoeda(4159050));
}

TEST(Deixatime, HumanLeavesWithEverythingTheClubKeptForHim) {
    auto w = mundo(1, 4);
    w->geral.estaduaison = 1;
    vzc::liga(*w, 29, 2, 10);
    const int h = vzc::humano(*w, "Eu"), g = vzc::humano(*w, "Ele");
    const int t = 12, u = 15;  // both of the second division, both of state 3
    w->times[t].estado = w->times[u].estado = 3;
    w->estaduais[3].ativo = 1;
    for (auto& g : w->estaduais[3].grupos)
        for (auto& s : g) s = -1;
    w->estaduais[3].grupos[0][2] = t;
    w->estaduais[3].grupos[1][4] = u;
    w->estaduais[3].numgrupos = 1;
    vz::deixatime(*w, t, w->times[t].tecnico);
    vz::assumetime(*w, t, h);
    vz::deixatime(*w, u, w->times[u].tecnico);
    vz::assumetime(*w, u, g);
    vz::addmensagem(*w, t, vz::kMsgBoasVindas, 0, 0, 0, 0);
    w->amistosos.push_back({t, 3, 0, {}, 500.0});

    w->geral.tipo = 0;  // pre-season: the friendly stays
    vz::deixatime(*w, t, h);
    EXPECT_EQ(w->amistosos[0].time1, t);
    EXPECT_EQ(w->tecnicos[h].divisaooferta, 4);  // second division of two, format 4
    EXPECT_EQ(w->tecnicos[h].time, -1);
    EXPECT_EQ(w->tecnicos[h].timeanterior, t);
    EXPECT_EQ(w->tecnicos[h].empregado, 0);
    EXPECT_EQ(w->times[t].tecnico, -1);
    EXPECT_EQ(w->times[t].humano, 0);
    EXPECT_EQ(w->geral.numhumanos, 1);
    EXPECT_EQ(w->geral.humanos[1], u);
    EXPECT_EQ(w->geral.humanos[2], -1);
    EXPECT_EQ(w->mensagens[0].time, -1);
    EXPECT_EQ(w->paises[0].comhumano, 1);     // another human club of the country
    EXPECT_EQ(w->estaduais[3].comhumano, 1);  // and of the state

    w->geral.tipo = 1;  // during a competition the friendlies are cancelled
    w->amistosos.push_back({u, 3, 0, {}, 500.0});
    w->geral.formato = 2;
    vz::deixatime(*w, u, g);
    EXPECT_EQ(w->amistosos[1].time1, -1);
    EXPECT_EQ(w->tecnicos[g].divisaooferta, 2);
    EXPECT_EQ(w->paises[0].comhumano, 0);
    EXPECT_EQ(w->estaduais[3].comhumano, 0);
    EXPECT_EQ(w->geral.numhumanos, 0);
}

TEST(Sucessores, TrocaSkipsHumansItselfNewcomersAndEmptySlots) {
    auto w = mundo(1, 4);
    vzc::liga(*w, 29, 2, 10);
    // Division 1's walk runs from 10th place up to 3rd: 10th is human, 9th
    // the club itself, 8th has a manager who took a club over, 7th no
    // manager, 6th an empty slot; 5th gives its manager.
    w->times[9].humano = 1;
    w->tecnicos[w->times[7].tecnico].carencia = 5;
    w->tecnicos[w->times[6].tecnico].time = -1;
    w->times[6].tecnico = -1;
    w->paises[0].classificacaofinal[0][5] = -1;
    // Format 4 has more divisions than the country: always the club's own
    // division, whatever the mode drawn.
    for (uint32_t semente : {1u, 2u, 3u, 4u, 5u}) {
        w->rng.randseed = semente;
        int anterior = 99;
        EXPECT_EQ(vz::tecnicotroca(*w, 29, 1, 8, anterior), w->times[4].tecnico) << semente;
        EXPECT_EQ(anterior, 4);
    }
    int anterior = 0;
    EXPECT_EQ(vz::tecnicotroca(*w, 97, 1, 8, anterior), -1);  // no league in that country
    EXPECT_EQ(anterior, -1);
}

TEST(Sucessores, TrocaInFormatTwoDrawsItsBoundsThenTheModeThenThePlaceOverride) {
    // Two divisions of 20 (rows 0..19, then 20..39). Draws: deepest place
    // 17 + Random(3), start below 2 + Random(3), mode Random(2), then during
    // a league round the place override Random(100); the seeds were worked
    // out with the generator's formula. The override is made when the
    // current day (the next event day, once the day loop has moved on) is a
    // league day.
    auto w = mundo(1, 2);
    vzc::liga(*w, 29, 2, 20);
    w->geral.tipo = 1;
    struct Caso {
        uint32_t semente;
        int time;  // the club that looks for a manager (its place is row + 1)
        int esperado;
    };
    const Caso casos[] = {
        // 16th: override Random(100) <= 20 keeps the division; walk up from 18th.
        {1356321087u, 15, 17},
        // 16th: override above 20 looks below; walk down from 3rd of division 2.
        {4159919668u, 15, 22},
        // 3rd: no override, Random(2) = 0: walk up from 19th.
        {22819762u, 2, 18},
        // 3rd: Random(2) = 1: division 2 from 2nd.
        {3185950873u, 2, 21},
    };
    for (const Caso& c : casos) {
        w->rng.randseed = c.semente;
        int anterior = -1;
        EXPECT_EQ(vz::tecnicotroca(*w, 29, 1, c.time, anterior), w->times[c.esperado].tecnico)
            << c.semente;
        EXPECT_EQ(anterior, c.esperado) << c.semente;
    }
    // On a day of another kind (here a cup day follows) the league place
    // does not count: 16th with the second seed walks up from 18th
    // (Random(2) = 0).
    w->geral.tipo = 2;
    w->rng.randseed = 4159919668u;
    int anterior = -1;
    EXPECT_EQ(vz::tecnicotroca(*w, 29, 1, 15, anterior), w->times[17].tecnico);
}

TEST(Sucessores, FreeManagersThenClubsWithoutDivisionThenANewOne) {
    auto w = mundo(1, 2);
    vzc::liga(*w, 29, 2, 2);  // clubs 0..3, managers 0..3
    const int semdivisao = vzc::novotime(*w, "Sem Divisão");
    const int m = vzc::novotecnico(*w, "Parado");
    w->times[semdivisao].tecnico = m;
    w->tecnicos[m].time = semdivisao;
    w->tecnicos[m].empregado = 1;
    const int vazio = vzc::novotecnico(*w, "");  // kept for a human
    (void)vazio;
    const int estrangeiro = vzc::novotecnico(*w, "Gringo", 97);

    // Division 2: no free manager of Brazil, so the manager of the club
    // without a division.
    EXPECT_EQ(vz::timesemdivisao(*w, 29), semdivisao);
    EXPECT_EQ(vz::novotecnico(*w, 2), m);
    // Division 1 does not look there: any free manager of any country.
    EXPECT_EQ(vz::novotecnico(*w, 0), estrangeiro);

    const int livre = vzc::novotecnico(*w, "Livre");
    w->tecnicos[livre].divisaooferta = 2;
    const int nivel = vzc::novotecnico(*w, "Nível");
    w->tecnicos[nivel].divisaooferta = 1;
    EXPECT_EQ(vz::tecnicolivre(*w, 29), livre);
    EXPECT_EQ(vz::tecniconivel(*w, 29, 1), nivel);
    EXPECT_EQ(vz::novotecnico(*w, 0), nivel);
    const vz::escolhatecnico_ e = vz::escolhetecnico(*w, 0);
    EXPECT_TRUE(e.achou);
    EXPECT_EQ(e.novo, nivel);
    EXPECT_EQ(e.antigo, 0);
    EXPECT_EQ(e.timeanterior, -1);

    // Nobody free anywhere: a new manager of the club's country and level.
    for (auto& t : w->tecnicos)
        if (!t.nome.empty()) t.empregado = 1;
    const size_t antes = w->tecnicos.size();
    w->rng.randseed = 9;
    const int novo = vz::novotecnico(*w, 1);
    ASSERT_EQ(w->tecnicos.size(), antes + 1);
    EXPECT_EQ(novo, static_cast<int>(antes));
    const vz::tecnico_& t = w->tecnicos[novo];
    EXPECT_FALSE(t.nome.empty());
    EXPECT_NE(t.nome.utf8().find(' '), std::string::npos);
    EXPECT_EQ(t.pais, 29);
    EXPECT_EQ(t.divisaooferta, 1);
    EXPECT_EQ(t.time, -1);
    EXPECT_EQ(t.timeanterior, -1);
    EXPECT_EQ(t.humano, 0);
}

}  // namespace
