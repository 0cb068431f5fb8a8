// The standings screen's rules: shared ranks, the group tables' order and
// colours, and the zone colours of the national divisions with their
// continental places.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "season/services.h"
#include "season/views/standings_view.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

using namespace vz;

timesort_ linha(int time, int pontos, int vitorias, int pro, int contra) {
    timesort_ r;
    r.time = time;
    r.pontos = pontos;
    r.vitorias = vitorias;
    r.golspro = pro;
    r.golscontra = contra;
    r.saldo = pro - contra;
    return r;
}

TEST(Classificacao, RowsLevelOnEveryKeyShareTheirPlace) {
    struct Caso {
        const char* nome;
        std::vector<timesort_> linhas;
        std::vector<std::string> posicoes;
    } casos[] = {
        {"2 and 3 level on all four",
         {linha(0, 10, 3, 8, 2), linha(1, 7, 2, 5, 3), linha(2, 7, 2, 5, 3), linha(3, 4, 1, 3, 3)},
         {"1º", "2º", "", "4º"}},
        {"level on points and goal difference, not on goals for",
         {linha(0, 7, 2, 6, 3), linha(1, 7, 2, 5, 2)},
         {"1º", "2º"}},
        {"level on points, goals and difference, not on wins",
         {linha(0, 7, 2, 5, 3), linha(1, 7, 1, 5, 3)},
         {"1º", "2º"}},
        {"a block of three",
         {linha(0, 1, 0, 1, 1), linha(1, 1, 0, 1, 1), linha(2, 1, 0, 1, 1)},
         {"1º", "", ""}},
    };
    for (const Caso& c : casos) EXPECT_EQ(textosposicao(c.linhas), c.posicoes) << c.nome;
}

// A state championship and a continental group: sorted by the standings
// order, fixed colours.
TEST(Classificacao, StateAndContinentalGroupsAreSortedAndColoured) {
    World w;
    for (int t = 0; t < 12; ++t) vzt::novotime(w, 29, 10, 4);
    auto pontua = [&](int t, int tipo, int pontos, int vitorias, int pro, int contra) {
        time_& c = w.times[static_cast<size_t>(t)];
        c.pontos[tipo] = pontos;
        c.vitorias[tipo] = vitorias;
        c.golspro[tipo] = pro;
        c.golscontra[tipo] = contra;
        c.disputados[tipo] = 5;
    };
    estadual_& e = w.estaduais[4];
    e.ativo = 1;
    e.numgrupos = 2;
    for (int k = 0; k < 6; ++k) {
        e.grupos[0][k] = k;
        e.grupos[1][k] = 6 + k;
    }
    // Level 1: more wins beat a better goal difference at equal points.
    pontua(0, 3, 7, 1, 9, 2);
    pontua(1, 3, 7, 2, 4, 4);
    pontua(2, 3, 10, 3, 5, 1);
    pontua(3, 3, 3, 1, 2, 6);
    pontua(4, 3, 3, 1, 2, 6);
    pontua(5, 3, 0, 0, 0, 9);
    const auto g1 = tabelaestadual(w, 4, 1);
    ASSERT_EQ(g1.size(), 6u);
    std::vector<int> ordem, cores;
    std::vector<std::string> posicoes;
    for (const auto& l : g1) {
        ordem.push_back(l.time);
        cores.push_back(l.cor);
        posicoes.push_back(l.posicao);
    }
    EXPECT_EQ(ordem[0], 2);
    EXPECT_EQ(ordem[1], 1);
    EXPECT_EQ(ordem[2], 0);
    EXPECT_EQ(ordem[5], 5);
    EXPECT_EQ(posicoes, (std::vector<std::string>{"1º", "2º", "3º", "4º", "", "6º"}));
    EXPECT_EQ(cores, (std::vector<int>{3, 3, 0, 0, 0, 4}));
    // A lower level sends only its winner up.
    EXPECT_EQ(tabelaestadual(w, 4, 2)[1].cor, kZonaNormal);
    EXPECT_EQ(tabelaestadual(w, 4, 2)[0].cor, kZonaAcesso);
    EXPECT_TRUE(tabelaestadual(w, 4, 3).empty());

    // Continental group 3 of the European second cup.
    for (int s = 0; s < 4; ++s) w.geral.gruposcont[3][2][s] = 8 + s;
    pontua(8, 6, 1, 0, 1, 1);
    pontua(9, 6, 6, 2, 4, 1);
    pontua(10, 6, 4, 1, 3, 3);
    pontua(11, 6, 4, 1, 3, 3);
    const auto c = tabelacontinental(w, 6, 2, 3);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].time, 9);
    EXPECT_EQ(c[3].time, 8);
    EXPECT_EQ(c[1].posicao, "2º");
    EXPECT_EQ(c[2].posicao, "");
    EXPECT_EQ(c[1].cor, kZonaAcesso);
    EXPECT_EQ(c[2].cor, kZonaNormal);
    EXPECT_EQ(c[1].numeros.empates, 5 - 1 - 0);
}

TEST(Classificacao, ContinentalTitlesAndFirstSeason) {
    World w;
    w.geral.temporada = 1;
    EXPECT_EQ(titulocontinental(w, 4, 1), "Libertadores (grupos ainda não sorteados)");
    w.geral.temporada = 2;
    EXPECT_EQ(titulocontinental(w, 4, 2), "Liga dos Campeões da Europa");
    EXPECT_EQ(titulocontinental(w, 6, 1), "Copa Sul-Americana");
    EXPECT_EQ(titulocontinental(w, 6, 2), "Liga Europa");
}

TEST(Classificacao, OpeningPanelFollowsTheDay) {
    World w;
    w.geral.estaduaison = 1;
    w.geral.continentalon = 1;
    struct Caso {
        int tipo, esperado;
    } casos[] = {{1, 1}, {3, 3}, {4, 4}, {6, 1}, {2, 1}, {0, 1}, {7, 1}};
    for (auto c : casos) {
        w.geral.tipo = c.tipo;
        EXPECT_EQ(aberturaclassificacao(w).tipo, c.esperado) << c.tipo;
    }
    w.geral.paisinicial = kPaisPersonalizado;
    EXPECT_FALSE(aberturaclassificacao(w).continental1);
}

// ---------------------------------------------------------------- zones --

class Zonas : public testing::Test {
protected:
    void TearDown() override { restauraservicostemporada(); }

    // A country of `divisoes` divisions whose tables stand in club order:
    // row r of division d holds club (d - 1) * N + r - 1.
    void pais(int id, int divisoes, int formato = 2) {
        w.geral.formato = formato;
        w.geral.temporada = 3;
        w.geral.continentalon = w.geral.continental2on = 1;
        vzt::novopais(w, id, divisoes, formato == 4 ? 10 : 20);
        servicostemporada().achacampeao = [this](const World&, int tipo, int pais, int) {
            if (tipo == 2 && pais == w.paises[0].pais) return copa;
            if (tipo == 4 && pais == 29) return libertadores;
            return -1;
        };
    }
    int clube(int d, int r) const { return (d - 1) * timespordivisao(w) + r - 1; }

    // Division d's colours: '.' plain, 'B' first cup, 'Y' second cup,
    // 'G' promotion, 'R' relegation.
    std::string cores(int d) const {
        const auto c = coresnacionais(w, 0);
        std::string s;
        for (int r = 0; r < timespordivisao(w); ++r)
            s += ".BYGR"[c[static_cast<size_t>(d - 1)][static_cast<size_t>(r)]];
        return s;
    }

    World w;
    int copa = -1, libertadores = -1;
};

// Brazil's four first-cup places less one are blue, its four second-cup
// places yellow after them; the national cup's winner (once the cup is
// decided) and the Libertadores champion are blue wherever they stand, and
// each one within those places gives the others a place more; the second
// cup's rows stop at row 8.
TEST_F(Zonas, BrazilsPlacesByTheCupsPlaces) {
    pais(29, 4);
    w.geral.fasecopa = 6;
    EXPECT_EQ(cores(1), "BBBYYYY.........RRRR");
    EXPECT_EQ(cores(2), "GGGG............RRRR");
    EXPECT_EQ(cores(3), "GGGG............RRRR");
    EXPECT_EQ(cores(4), "GGGG..............RR");

    struct Caso {
        const char* nome;
        int copa, libertadores;  // (division, row) packed as d * 100 + r; 0 none
        const char* divisao1;
        const char* divisao2;
    };
    const Caso casos[] = {
        {"the cup winner third: four blue, the second cup from row 5", 103, 0,
         "BBBBYYYY........RRRR", nullptr},
        {"the cup winner sixth: blue among the yellow rows", 106, 0, "BBBYYBYY........RRRR",
         nullptr},
        {"a cup winner of the second division", 207, 0, "BBBYYYY.........RRRR",
         "GGGG..B.........RRRR"},
        {"the champion second", 0, 102, "BBBBYYYY........RRRR", nullptr},
        {"the champion tenth: no place moves", 0, 110, "BBBYYYY..B......RRRR", nullptr},
        {"the champion relegated, still blue", 0, 119, "BBBYYYY.........RRBR", nullptr},
        {"both, second and fifth", 105, 102, "BBBBBYYY........RRRR", nullptr},
        {"the same club for both counts once", 102, 102, "BBBBYYYY........RRRR", nullptr},
    };
    for (const Caso& c : casos) {
        copa = c.copa ? clube(c.copa / 100, c.copa % 100) : -1;
        libertadores = c.libertadores ? clube(c.libertadores / 100, c.libertadores % 100) : -1;
        EXPECT_EQ(cores(1), c.divisao1) << c.nome;
        if (c.divisao2) {
            EXPECT_EQ(cores(2), c.divisao2) << c.nome;
        }
    }

    // The cup not decided yet: its winner has no place.
    copa = clube(1, 6);
    libertadores = -1;
    w.geral.fasecopa = 5;
    EXPECT_EQ(cores(1), "BBBYYYY.........RRRR");
    w.geral.fasecopa = 6;

    // No second cup, no second-cup places; no cups at all, none.
    copa = -1;
    w.geral.continental2on = 0;
    EXPECT_EQ(cores(1), "BBB.............RRRR");
    w.geral.continentalon = 0;
    EXPECT_EQ(cores(1), "................RRRR");
}

TEST_F(Zonas, RelegationByTheNumberOfDivisions) {
    pais(29, 1);
    EXPECT_EQ(cores(1), "BBBYYYY...........RR");
    w.paises[0].numdivisoes = 2;
    EXPECT_EQ(cores(2), "GGGG..............RR");
    w.paises[0].numdivisoes = 3;
    EXPECT_EQ(cores(3), "GGGG..............RR");
    // Brazil's regional fourth division: four go down from the third, none
    // from the fourth.
    w.geral.regional = 1;
    EXPECT_EQ(cores(3), "GGGG............RRRR");
    w.paises[0].numdivisoes = 4;
    EXPECT_EQ(cores(4), "GGGG................");
}

TEST_F(Zonas, OtherCountriesAndFormats) {
    struct Caso {
        int pais, formato;
        const char* divisao1;
    } casos[] = {
        {3, 2, "BBYYY...........RRRR"},    // Germany: three places less one, then three
        {97, 2, "BBBYYY..........RRRR"},   // England: four less one, then three
        {162, 2, "BYY.............RRRR"},  // Russia: a single place stays one
        {152, 2, "Y...............RRRR"},  // Poland: the second cup only
        {54, 2, "................RRRR"},   // Denmark: no places of its own
        {107, 2, "................RRRR"},  // Japan: no club cups
        {26, 4, "BYY.....RR"},             // Bolivia, divisions of ten
    };
    for (const Caso& c : casos) {
        w = World{};
        pais(c.pais, 2, c.formato);
        EXPECT_EQ(cores(1), c.divisao1) << c.pais;
    }
}

TEST_F(Zonas, NationalTablesReadTheirOrderAndLinks) {
    pais(29, 3);
    // The day report's order stands: rows 1 and 2 level on every key.
    for (int t : {clube(1, 1), clube(1, 2)}) {
        w.times[static_cast<size_t>(t)].pontos[1] = 9;
        w.times[static_cast<size_t>(t)].vitorias[1] = 3;
    }
    const TabelasNacionais n = tabelasnacionais(w, 0);
    EXPECT_EQ(n.titulo, "Campeonato Brasileiro");
    EXPECT_EQ(n.divisoes[0][0].posicao, "1º");
    EXPECT_EQ(n.divisoes[0][1].posicao, "");
    EXPECT_EQ(n.divisoes[0][2].posicao, "3º");
    EXPECT_EQ(n.divisoes[0][2].time, clube(1, 3));
    EXPECT_TRUE(n.divisoes[3].empty());
    EXPECT_TRUE(n.ver[0] && n.ver[1] && !n.ver[2]);
    EXPECT_TRUE(n.ver4ativo);
    // Brazil during the state championships with the regional division.
    w.geral.regional = 1;
    w.geral.tipo = 3;
    const TabelasNacionais r = tabelasnacionais(w, 0);
    EXPECT_TRUE(r.ver[2]);
    EXPECT_FALSE(r.ver4ativo);
}

}  // namespace
