// National-team tournaments: the Copa América's group end with its best
// third-placed teams, and the last day with its shoot-out and the end.
#include <gtest/gtest.h>

#include "career/statistics.h"
#include "shell/club_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/name_tables.h"
#include "shell/round_state_record.h"
#include "shell/start_tables.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

TEST(Selecoes, CopaAmericaGroupEndRanksGroupsAndThirdPlaces) {
    World w;
    criamundo(w, 12, 8);
    w.geral.fasetorneio = 4;
    struct Linha {
        int pontos, vitorias, pro, contra;
    };
    // Groups A (0-3), B (4-7), C (8-11).
    const Linha linhas[12] = {
        {9, 3, 6, 0}, {6, 2, 4, 3}, {3, 1, 2, 4}, {0, 0, 0, 5},  // A
        {4, 1, 3, 2}, {4, 1, 4, 2}, {4, 1, 2, 2}, {1, 0, 1, 4},  // B: goal difference decides
        {7, 2, 5, 1}, {5, 1, 3, 2}, {1, 0, 1, 3}, {1, 0, 1, 3},  // C: 10 and 11 level on all
    };
    for (int t = 0; t < 12; ++t) {
        w.geral.gruposelecao(t / 4 + 1, t % 4 + 1) = t;
        time_& c = w.times[t];
        c.natorneio = 1;
        c.pontos[8] = linhas[t].pontos;
        c.vitorias[8] = linhas[t].vitorias;
        c.disputados[8] = 3;
        c.golspro[8] = linhas[t].pro;
        c.golscontra[8] = linhas[t].contra;
    }
    fechagruposselecoes(w, 8);
    EXPECT_EQ(w.times[5].classificacao[8], 1);
    EXPECT_EQ(w.times[4].classificacao[8], 2);
    EXPECT_EQ(w.times[6].classificacao[8], 3);
    EXPECT_EQ(w.times[10].classificacao[8], 3);  // level with 11: the group's order stands
    EXPECT_EQ(w.times[11].classificacao[8], 4);
    // A1 v B2, C1 v the second-best third, B1 v A2, the best third v C2.
    const int esperado[4][2] = {{0, 4}, {8, 2}, {5, 1}, {6, 9}};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(w.chavesselecoes[s].time1, esperado[s - 1][0]) << s;
        EXPECT_EQ(w.chavesselecoes[s].time2, esperado[s - 1][1]) << s;
    }
    for (int t = 0; t < 12; ++t) {
        const bool vivo = t != 3 && t != 7 && t != 10 && t != 11;
        EXPECT_EQ(w.times[t].natorneio != 0, vivo) << t;
    }
    // Any other phase: nothing.
    w.geral.fasetorneio = 3;
    w.chavesselecoes[1].time1 = -1;
    fechagruposselecoes(w, 8);
    EXPECT_EQ(w.chavesselecoes[1].time1, -1);
}

TEST(Selecoes, LastDayShootOutAndTheTournamentsEnd) {
    World w;
    VisaoNula v;
    criamundo(w, 4, 8);
    w.geral.fasetorneio = 6;
    w.geral.sede = 1;
    w.geral.edicoes[1] = 2;
    for (int t = 0; t < 4; ++t) w.times[t].natorneio = 1;
    w.tecnicos[0].naselecao = 1;
    w.chavesselecoes[7].time1 = 0;  // the final
    w.chavesselecoes[7].time2 = 1;
    w.chavesselecoes[8].time1 = 2;  // third place
    w.chavesselecoes[8].time2 = 3;
    escalatodos(w);
    criarodada(w, v);
    ASSERT_EQ(w.rodadaatual->numjogos, 2);
    EXPECT_EQ(w.rodadaatual->legenda, "Copa América - Final");
    w.jogosrodada[1].gols1 = w.jogosrodada[1].gols2 = 1;
    w.jogosrodada[2].gols2 = 2;
    w.rng.randseed = sementepara({{7, 2}, {7, 2}});  // equal draws: the first side, 5-4
    fimcopaselecoes(w, v);

    EXPECT_EQ(w.chavesselecoes[7].vencedor, 0);
    EXPECT_EQ(w.chavesselecoes[7].resultado.utf8(), "1x1;P:5x4");
    EXPECT_TRUE(w.jogosrodada[1].pordisputa);
    EXPECT_EQ(w.chavesselecoes[8].vencedor, 3);
    EXPECT_EQ(w.chavesselecoes[8].resultado.utf8(), "0x2");
    EXPECT_EQ(w.geral.fasetorneio, 7);
    EXPECT_TRUE(w.geral.torneioencerrado);
    EXPECT_EQ(w.geral.edicoes[1], 3);
    EXPECT_FALSE(w.tecnicos[0].naselecao);
    EXPECT_TRUE(w.fimtorneio);
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(w.times[t].natorneio) << t;
    const int colocacoes[4][2] = {{0, 1}, {1, 2}, {3, 3}, {2, 4}};
    ASSERT_EQ(w.titulos.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.titulos[i].time, colocacoes[i][0]);
        EXPECT_EQ(w.titulos[i].colocacao, colocacoes[i][1]);
    }
    EXPECT_EQ(w.rodadaatual->passo, static_cast<int>(PassoRodada::fim));
}

TEST(Selecoes, VenuesByGroupPhaseAndSlot) {
    World w;
    w.geral.sede = 3;  // World Cup venues 16..23, the others' cities 8..11
    struct Caso {
        int tipo, fase, grupo, jogo;
        int indice;  // into the host's venue table, -1: no venue
    };
    const Caso casos[] = {
        // World Cup groups: the group's pair of venues, swapped in round 2.
        {7, 1, 2, 3, 6},
        {7, 1, 2, 4, 7},
        {7, 2, 2, 3, 7},
        {7, 2, 2, 4, 6},
        {7, 3, 8, 1, 0},
        {7, 3, 6, 2, 3},
        {7, 1, 7, 13, 4},
        {7, 2, 9, 1, -1},
        // World Cup knockouts: venue m - 1.
        {7, 4, 0, 8, 7},
        {7, 7, 0, 1, 0},
        {7, 5, 0, 9, -1},
        // Copa América and Eurocopa groups, quarter-finals and the last two days.
        {8, 2, 3, 5, 0},
        {8, 1, 2, 3, 2},
        {9, 3, 4, 8, 1},
        {9, 1, 2, 3, 3},
        {8, 4, 0, 4, 3},
        {9, 5, 0, 2, 1},
        {9, 6, 0, 1, 0},
        {8, 6, 0, 3, -1},
        // Other kinds have no venue.
        {5, 1, 1, 1, -1},
    };
    for (const Caso& c : casos) {
        std::string esperado;
        if (c.indice >= 0)
            esperado = c.tipo == 7   ? std::string(estadiosmundial[16 + c.indice])
                       : c.tipo == 8 ? std::string(cidadescopaamerica[8 + c.indice])
                                     : std::string(cidadeseurocopa[8 + c.indice]);
        EXPECT_EQ(cidadejogo(w, c.tipo, c.fase, c.grupo, c.jogo), esperado)
            << c.tipo << " phase " << c.fase << " group " << c.grupo << " match " << c.jogo;
    }
    // The group rounds of the Copa América and the Eurocopa play in a pair of
    // the host's cities, the first for an odd slot of the day.
    const struct {
        int tipo, grupo, jogo, cidade;
    } grupos[] = {{8, 1, 1, 0}, {8, 3, 2, 1}, {8, 2, 5, 2}, {8, 2, 6, 3}, {8, 4, 1, -1},
                  {9, 3, 1, 0}, {9, 4, 7, 2}, {9, 4, 8, 3}, {9, 2, 2, 3}};
    for (const auto& c : grupos) {
        const auto& cidades = c.tipo == 8 ? cidadescopaamerica : cidadeseurocopa;
        const std::string esperado = c.cidade < 0 ? "" : std::string(cidades[8 + c.cidade]);
        EXPECT_EQ(nomecidadegrupo(w, c.tipo, c.grupo, c.jogo), esperado)
            << c.tipo << " group " << c.grupo << " slot " << c.jogo;
        EXPECT_EQ(localjogotorneio(w, c.tipo, 2, c.grupo, c.jogo), esperado);
    }
}

// The champion's coach gets the tournament's champions row, but no title in
// his season row.
TEST(Selecoes, TheTournamentsTitleAddsNothingToItsCoachsSeasonRow) {
    World w;
    VisaoNula v;
    criamundo(w, 4, 8);
    w.geral.fasetorneio = 6;
    w.geral.sede = 1;
    for (int t = 0; t < 4; ++t) w.times[t].natorneio = 1;
    w.chavesselecoes[7].time1 = 0;  // the Copa América's final
    w.chavesselecoes[7].time2 = 1;
    w.chavesselecoes[8].time1 = 2;  // third place
    w.chavesselecoes[8].time2 = 3;
    escalatodos(w);
    criarodada(w, v);
    for (int t = 0; t < 2; ++t) addestattecnico(w, t, t, 1, "j");
    w.jogosrodada[1].gols2 = 1;  // 1 wins the final
    w.jogosrodada[2].gols1 = 1;
    fimcopaselecoes(w, v);
    ASSERT_EQ(w.chavesselecoes[7].vencedor, 1);
    ASSERT_FALSE(w.historicotecnicos.empty());
    for (const temporadatecnico_& r : w.historicotecnicos) EXPECT_EQ(r.titulos, 0) << r.tecnico;
}

}  // namespace
