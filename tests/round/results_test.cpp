// The final whistle: two-legged ties, the cup bracket, tables and managers'
// records, energy, and the money of a round (gate, Sunday wages, interest).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/message_record.h"
#include "shell/placing_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

TEST(Confronto, LegsThenAggregateThenAwayGoals) {
    struct Caso {
        int a, b, c, d, esperado;
    };
    // a, b: the first leg (first club at home); c, d: the second leg's goals
    // of the first and the second club.
    const Caso casos[] = {
        {1, 0, 1, 0, 1},                   // both legs
        {1, 0, 0, 0, 1},                   // one leg won, one drawn
        {0, 0, 0, 2, 2}, {3, 0, 0, 1, 1},  // a leg each, aggregate 3-1
        {2, 1, 0, 1, 2},                   // a leg each, 2-2, away goals 0 against 1
        {1, 2, 1, 0, 2},                   // a leg each, 2-2, away goals 1 against 2
        {2, 2, 1, 1, 2},                   // both drawn, 3-3, away goals 1 against 2
        {1, 1, 1, 1, 3},                   // level on everything
        {0, 0, 0, 0, 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(decideconfronto(c.a, c.b, c.c, c.d), c.esperado)
            << c.a << "-" << c.b << ", " << c.c << "-" << c.d;
}

// A national cup of one country from its semi-finals: ties (0 v 1) and
// (2 v 3), the final undrawn.
struct Copa {
    World w;
    VisaoNula v;
    Copa() {
        criamundo(w, 4, 2);
        w.geral.fasecopa = 4;
        w.geral.jogocopa = 2;
        w.loteatual = 0;
        const double d = w.calendario[kDia].data;
        for (int t = 0; t < 4; ++t) w.times[t].nacopa = 1;
        addjogo(w, 0, 1, 4, 2, 0, 1, 3, d - 7);
        addjogo(w, 1, 0, 4, 2, 0, 1, 3, d);
        addjogo(w, 2, 3, 4, 2, 0, 2, 2, d - 7);
        addjogo(w, 3, 2, 4, 2, 0, 2, 2, d);
        addjogo(w, -1, -1, 5, 2, 0, 1, 1, d + 14);
        addjogo(w, -1, -1, 5, 2, 0, 1, 1, d + 21);
    }
    void resultado(int f, int g1, int g2) {
        w.partidas[f].gols1 = g1;
        w.partidas[f].gols2 = g2;
        w.partidas[f].jogado = 1;
    }
};

TEST(MataMata, SemiFinalsFillTheFinalAndTheFinalEndsTheCup) {
    Copa c;
    World& w = c.w;
    c.resultado(0, 2, 1);  // 0 v 1: 2-1 and 0-1 -> 1 on away goals
    c.resultado(1, 1, 0);
    c.resultado(2, 1, 1);  // 2 v 3: 1-1 and 1-1 -> penalties
    c.resultado(3, 1, 1);
    w.rng.randseed = sementepara({{8, 4}, {8, 4}});  // quick shoot-out: 5 and 5
    avancamatamata(w, c.v);

    // The winners: the first club at home in the final's first leg.
    EXPECT_EQ(w.partidas[4].time1, 1);
    EXPECT_EQ(w.partidas[4].time2, 2);
    EXPECT_EQ(w.partidas[5].time1, 2);
    EXPECT_EQ(w.partidas[5].time2, 1);
    // Equal draws: the tie's first club wins 5-4, stored in the tie's order.
    EXPECT_EQ(w.partidas[2].golspenaltis[0], 5);
    EXPECT_EQ(w.partidas[2].golspenaltis[1], 4);
    // The losers are out, each with its placing; the semi-final's fans and
    // board: +10 and +7 for the winner, -4 and -1 for the loser.
    EXPECT_FALSE(w.times[0].nacopa);
    EXPECT_FALSE(w.times[3].nacopa);
    EXPECT_TRUE(w.times[1].nacopa);
    EXPECT_EQ(w.times[1].torcida, 70);
    EXPECT_EQ(w.times[1].confianca, 67);
    EXPECT_EQ(w.times[0].torcida, 56);
    EXPECT_EQ(w.times[0].confianca, 59);
    ASSERT_EQ(w.colocacoes.size(), 2u);
    EXPECT_EQ(w.colocacoes[0].time, 0);
    EXPECT_EQ(w.colocacoes[0].colocacao, 4);
    EXPECT_EQ(w.colocacoes[0].tipo, 2);

    // The final: 1 v 2, 3-0 and 0-1.
    w.geral.fasecopa = 5;
    c.resultado(4, 3, 0);
    c.resultado(5, 1, 0);
    avancamatamata(w, c.v);
    EXPECT_FALSE(w.times[1].nacopa);
    EXPECT_FALSE(w.times[2].nacopa);
    EXPECT_EQ(w.financas[1].premios, 4000000);
    EXPECT_EQ(w.financas[2].premios, 2000000);
    EXPECT_EQ(w.times[1].caixa, paraMoeda(4000000));
    EXPECT_EQ(w.times[1].pontoscolocacao[2], 10);
    EXPECT_EQ(w.times[2].pontoscolocacao[2], 7);
    EXPECT_EQ(w.tecnicos[1].conquistas[2], 1);
    // Champion (placing 6) after the runner-up's elimination (5).
    EXPECT_EQ(w.colocacoes.back().time, 1);
    EXPECT_EQ(w.colocacoes.back().colocacao, 6);
    EXPECT_EQ(w.colocacoes.back().divisao, 6);
    int titulos = 0;
    for (const titulo_& t : w.titulos) titulos += t.time == 1 && t.colocacao == 1;
    EXPECT_EQ(titulos, 1);
}

TEST(Tabelas, PointsGoalsAndManagersAfterScriptedResults) {
    World w;
    criamundo(w, 6, 1, 11u, 29, 2);  // clubs 0-2 in division 1, 3-5 in division 2
    struct Jogo {
        int casa, fora, g1, g2;
    };
    const Jogo jogos[] = {{0, 1, 2, 0}, {1, 2, 1, 1}, {2, 0, 0, 3},
                          {3, 4, 3, 1}, {4, 5, 2, 2}, {5, 3, 0, 1}};
    for (const Jogo& j : jogos) atualizatabelas(w, 1, j.casa, j.fora, j.g1, j.g2);
    int pro = 0, contra = 0;
    for (int t = 0; t < 6; ++t) {
        const time_& c = w.times[t];
        EXPECT_EQ(c.pontos[1], 3 * c.vitorias[1] + c.empates(1)) << t;
        EXPECT_EQ(c.disputados[1], 2) << t;
        pro += c.golspro[1];
        contra += c.golscontra[1];
    }
    EXPECT_EQ(pro, contra);
    EXPECT_EQ(w.times[0].pontos[1], 6);
    EXPECT_EQ(w.times[2].pontos[1], 1);
    EXPECT_EQ(w.times[0].ultimoresultado, 1);
    EXPECT_EQ(w.times[4].ultimoresultado, 0);
    // Managers: a division-2 win is worth 4; a draw gives the home manager
    // of division 2 two points and the visitor of division 2 three.
    auto linha = [&](int t) {
        for (const temporadatecnico_& l : w.historicotecnicos)
            if (l.tecnico == t) return l;
        return temporadatecnico_{};
    };
    EXPECT_EQ(linha(3).jogos, 2);
    EXPECT_EQ(linha(3).vitorias, 2);
    EXPECT_EQ(linha(3).pontos, 8);
    EXPECT_EQ(linha(4).pontos, 2);
    EXPECT_EQ(linha(5).pontos, 3);
    EXPECT_EQ(linha(5).derrotas, 1);
    EXPECT_EQ(linha(0).pontos, 10);
}

TEST(Tabelas, KnockoutRoundsAndStateFinalsLeaveTheTablesAlone) {
    World w;
    criamundo(w, 2, 4);
    w.geral.cont1[1] = 4;
    atualizatabelas(w, 4, 0, 1, 2, 0);
    w.geral.faseestadual = 6;
    atualizatabelas(w, 3, 0, 1, 2, 0);
    EXPECT_EQ(w.times[0].pontos[4], 0);
    EXPECT_EQ(w.times[0].pontos[3], 0);
    EXPECT_EQ(w.times[0].ultimoresultado, 1);  // kinds 4 and 6 still set it
    EXPECT_EQ(w.times[1].ultimoresultado, 2);
}

TEST(Tabelas, HeavyDefeatsOfHumanClubs) {
    struct Caso {
        bool casahumana;
        int g1, g2;
        int eventocasa, eventofora, mensagens;
    };
    const Caso casos[] = {
        {true, 0, 7, 4, 0, 1},  {true, 1, 5, 1, 0, 1},  {true, 0, 3, 0, 0, 0},
        {false, 5, 0, 0, 1, 1}, {false, 4, 0, 0, 0, 0}, {false, 9, 1, 0, 3, 1},
    };
    for (const Caso& c : casos) {
        World w;
        criamundo(w, 2, 1);
        w.times[c.casahumana ? 0 : 1].humano = 1;
        atualizatabelas(w, 1, 0, 1, c.g1, c.g2);
        EXPECT_EQ(w.times[0].eventomoral(), c.eventocasa) << c.g1 << "-" << c.g2;
        EXPECT_EQ(w.times[1].eventomoral(), c.eventofora) << c.g1 << "-" << c.g2;
        EXPECT_EQ(static_cast<int>(w.mensagens.size()), c.mensagens) << c.g1 << "-" << c.g2;
    }
}

TEST(Energia, RecoveryByAgeRoleAndClub) {
    World w;
    criamundo(w, 2, 1);
    w.times[1].humano = 1;
    struct Caso {
        int time, posicao, idade, energia;
        bool jogou, idolo;
        int esperado;  // -1: 20 + Random(20)
    };
    const Caso casos[] = {
        {0, 3, 34, 0, true, false, 30},
        {0, 3, 34, 90, true, false, 100},
        {0, 0, 27, 50, true, false, 60},
        {1, 3, 20, 10, true, false, 20},
        {1, 3, 20, 10, true, true, 23},
        {1, 2, 80, 0, false, false, 5},
        {0, 3, 60, 5, false, false, -1},
        {1, 0, 25, -20, true, false, 5},
        // The gain at each edge of the age bands, from no energy.
        {1, 3, -5, 0, false, false, 55},
        {1, 3, 25, 0, false, false, 55},
        {1, 3, 26, 0, false, false, 40},
        {1, 3, 35, 0, false, false, 40},
        {1, 3, 36, 0, false, false, 30},
        {1, 3, 45, 0, false, false, 30},
        {1, 3, 46, 0, false, false, 20},
        {1, 3, 55, 0, false, false, 20},
        {1, 3, 56, 0, false, false, 10},
        {1, 3, 70, 0, false, false, 10},
        {1, 3, 71, 0, false, false, 5},
        {1, 3, 170, 0, false, false, 5},
        {1, 3, 171, 0, false, false, 0},
        {1, 0, 900, 0, false, false, 0},
        {1, 3, -5, 0, true, false, 10},
        {1, 3, 26, 0, true, false, 10},
        {1, 3, 27, 0, true, false, 20},
        {1, 3, 33, 0, true, false, 20},
        {1, 3, 34, 0, true, false, 30},
        {1, 3, 45, 0, true, false, 30},
        {1, 3, 46, 0, true, false, 40},
        {1, 3, 55, 0, true, false, 40},
        {1, 3, 56, 0, true, false, 50},
        {1, 3, 170, 0, true, false, 50},
        {1, 3, 171, 0, true, false, 0},
        {1, 0, 26, 0, true, false, 5},
        {1, 0, 27, 0, true, false, 10},
        {1, 0, 33, 0, true, false, 10},
        {1, 0, 34, 0, true, false, 14},
        {1, 0, 45, 0, true, false, 14},
        {1, 0, 46, 0, true, false, 18},
        {1, 0, 55, 0, true, false, 18},
        {1, 0, 56, 0, true, false, 20},
        {1, 0, 170, 0, true, false, 20},
        {1, 0, 171, 0, true, false, 0},
    };
    for (const Caso& c : casos) {
        jogador_& j = w.jogadores[1];
        j.time = c.time;
        j.posicao = c.posicao;
        j.idade = c.idade;
        j.energia = c.energia;
        j.jogou = c.jogou;
        j.idolo = c.idolo;
        w.rng.randseed = 21;
        Gerador g = w.rng;
        recuperaenergia(w, 1);
        const int esperado = c.esperado >= 0 ? c.esperado : 20 + g.Random(20);
        EXPECT_EQ(w.jogadores[1].energia, esperado) << c.idade << " " << c.energia;
        EXPECT_EQ(w.jogadores[1].jogou, 0);
    }
}

// After a match, the tired players of the two computer clubs draw their
// energy in player row order across both clubs, however the two squads'
// rows interleave; the others' energy is their own gain.
TEST(Energia, TheDrawsOfBothClubsGoInPlayerRowOrder) {
    World w;
    criamundo(w, 2, 1);
    std::vector<int> jogadores;
    for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p) {
        jogador_& j = w.jogadores[p];
        if (j.time != 0 && j.time != 1) continue;
        // Rows alternate between the clubs in runs of one to three.
        j.time = (p / (1 + p % 3)) % 2;
        mudouclube(w, p);
        j.idade = 80;  // gains 5 without playing
        j.jogou = 0;
        j.idolo = 0;
        j.energia = p % 4 == 0 ? 90 : p % 5 == 0 ? 24 : 10;
        jogadores.push_back(p);
    }
    w.jogosrodada.assign(2, jogos{});
    w.jogosrodada[1].time1 = 0;
    w.jogosrodada[1].time2 = 1;
    w.rng.randseed = 77;
    Gerador g = w.rng;
    std::vector<int> esperado(w.jogadores.size(), 0);
    int cansados[2] = {};
    for (const int p : jogadores) {  // ascending rows
        const int e = w.jogadores[p].energia + 5;
        if (e < 30) ++cansados[w.jogadores[p].time];
        esperado[p] = e < 30 ? 20 + g.Random(20) : std::min(e, 100);
    }
    ASSERT_GE(std::min(cansados[0], cansados[1]), 3);
    recuperaenergiajogo(w, 1);
    for (const int p : jogadores) EXPECT_EQ(w.jogadores[p].energia, esperado[p]) << "row " << p;
    EXPECT_EQ(w.rng.randseed, g.randseed);
}

// A round of one match between club 0 (home) and club 1 (away) on `data`.
void umjogo(World& w, int tipo, double data) {
    criamundo(w, 2, tipo, 11u, 29, 1, data);
    w.paises[0].comhumano = 1;
    if (tipo == 2) {
        w.geral.fasecopa = 2;
        w.geral.jogocopa = 1;
    }
    jogoshoje(w, tipo, 0, {{0, 1}}, tipo == 2 ? 2 : 1);
    escalatodos(w);
}

TEST(Dinheiro, SundayWagesAndInterestOnLeagueDays) {
    for (bool domingo : {true, false}) {
        World w;
        umjogo(w, 1, domingo ? kDomingo : kSabado);
        w.financas[1].folha = 300;
        w.financas[1].divida = 1000;
        w.financas[0].folha = -50;  // a bill below 0 still lowers the cash
        jogarodada(w);
        const moeda esperado1 = domingo ? -paraMoeda(330) : 0;
        EXPECT_EQ(w.times[1].caixa, esperado1) << domingo;
        EXPECT_EQ(w.financas[1].salarios, domingo ? 300 : 0);
        EXPECT_EQ(w.financas[1].juros, domingo ? 30 : 0);
        EXPECT_EQ(w.financas[1].divida, 1000);
        // The home club: its gate, less its (negative) bill on Sundays.
        const int renda = w.partidas[0].renda;
        EXPECT_GT(renda, 0);
        EXPECT_EQ(w.times[0].caixa, paraMoeda(renda) - (domingo ? paraMoeda(50) : 0));
        EXPECT_EQ(w.financas[0].ingressos, renda);
    }
}

// The energy recovery after each match clears the `jogou` flag of both
// clubs' players, so the players' growth after the league day (which would
// give 0.05 more to those who played) finds it clear: a youngster who played
// gains what his twin who did not gains.
TEST(Resultados, GrowthAfterALeagueDayFindsThePlayedFlagClearedByTheRecovery) {
    World w;
    umjogo(w, 1, kSabado);
    // A starter of club 0, and a player of club 0 neither in the lineup nor
    // on the bench.
    const escalacao_& e = w.escalacoes.at(static_cast<size_t>(w.times[0].escalacao));
    const int jogou = e.titulares[0];
    int naojogou = -1;
    for (int p = 1; p < static_cast<int>(w.jogadores.size()) && naojogou < 0; ++p) {
        const bool escalado =
            std::find(std::begin(e.titulares), std::end(e.titulares), p) != std::end(e.titulares) ||
            std::find(std::begin(e.reservas), std::end(e.reservas), p) != std::end(e.reservas);
        if (w.jogadores[p].time == 0 && !escalado) naojogou = p;
    }
    ASSERT_GT(jogou, 0);
    ASSERT_GT(naojogou, 0);
    for (int p : {jogou, naojogou}) {
        jogador_& j = w.jogadores[p];
        j.idade = 17;
        j.forca = 45;
        j.moral = 3;
        j.evolucao = 0;
    }
    jogarodada(w);
    EXPECT_GT(w.jogadores[naojogou].evolucao, 0.0f);
    EXPECT_EQ(w.jogadores[jogou].evolucao, w.jogadores[naojogou].evolucao);
    for (size_t p = 1; p < w.jogadores.size(); ++p) EXPECT_FALSE(w.jogadores[p].jogou) << p;
}

TEST(Dinheiro, NationalCupGateIsShared) {
    World w;
    umjogo(w, 2, kSabado);
    // One match with a gate of 1001: each club gets 500.
    for (int k = 1; k <= 4; ++k) {
        w.times[0].capacidade[k] = k == 1 ? 1001 : 0;
        w.times[0].ingresso[k] = k == 1 ? 1 : 0;
    }
    w.geral.formato = 2;
    w.geral.fasecopa = 5;  // the final: band 95..100 % of the sector
    w.partidas[0].rodada = 5;
    jogarodada(w);
    EXPECT_EQ(w.partidas[0].renda, 1001);
    EXPECT_EQ(w.financas[0].ingressos, 500);
    EXPECT_EQ(w.financas[1].ingressos, 500);
    EXPECT_EQ(w.times[1].caixa, paraMoeda(500));
}

}  // namespace
