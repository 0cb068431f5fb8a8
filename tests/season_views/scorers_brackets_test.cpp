// The top scorers' lists and the cup brackets.
#include <gtest/gtest.h>

#include "season/fixtures.h"
#include "season/services.h"
#include "season/views/bracket_view.h"
#include "season/views/scorers_view.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/player_record.h"
#include "shell/statistic_record.h"
#include "shell/world.h"
#include "tests/support/season/helpers.h"

namespace {

using namespace vz;

// Appends a player and names it after the index it is about to get, so a player's number in these
// tests depends on how many were pushed before it.
void jogador(World& w, int time, int gols, int jogos) {
    jogador_ j{};
    j.time = time;
    j.carreiragols = gols;
    j.carreirajogos = jogos;
    j.nome.setUtf8("J" + std::to_string(w.jogadores.size()));
    w.jogadores.push_back(j);
}

TEST(Artilheiros, CompetitionListsOrderAndMissingGames) {
    World w;
    // A blank record takes index 0, so the four players pushed below are numbered 1 to 4, as the
    // statistic rows expect.
    w.jogadores.resize(1);
    vzt::novopais(w, 29, 1, 4);
    w.campeonatos = {{0, -1, -1}, {1, 29, 1}, {2, 29, -1}};
    for (int p = 1; p <= 4; ++p) jogador(w, 0, 0, 0);
    const int liga = indicecompeticao(w, 1, 29, 1, -1, -1);
    ASSERT_EQ(liga, 1);
    // Players 1 and 2 level on goals: fewer games first; player 3 has no
    // games row; player 4's goals are in the cup.
    w.estatgols = {{1, 5, liga, 0}, {2, 5, liga, 1}, {3, 7, liga, 2}, {4, 9, 2, 3}};
    // Player 1 also has a row of 2 games in the cup, competition 2; the 9 games expected below
    // show that only the league's row is read.
    w.estatjogos = {{1, 9, liga, 0}, {2, 6, liga, 1}, {1, 2, 2, 0}};
    const auto a = artilhariacompeticao(w, liga);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].jogador, 3);
    EXPECT_EQ(a[0].jogos, 0);
    EXPECT_EQ(a[1].jogador, 2);
    // Both players level on goals were created at club 0, so the 1 here comes from the last value
    // of the scorer's row, not from the player's record.
    EXPECT_EQ(a[1].time, 1);
    EXPECT_EQ(a[2].jogador, 1);
    EXPECT_EQ(a[2].jogos, 9);
    // A competition that is not played has no scorers, not the friendlies'.
    w.estatgols.push_back({1, 3, 0, 0});
    EXPECT_TRUE(artilhariacompeticao(w, 0).empty());
    // No row of campeonatos begins with 3, so the lookup gives 0, the index whose list was just
    // shown to be empty.
    CompeticaoArtilharia estadual{"Estadual", 3, 1, 0};
    EXPECT_EQ(competicaoartilharia(w, estadual, 0, 4), 0);
}

TEST(Artilheiros, AllTimeListShowsTheFirstHundredThenAll) {
    World w;
    w.jogadores.resize(1);
    w.geral.numtimes = 2;
    w.geral.numextras = 1;
    w.times.resize(4);  // row 3: a national team
    w.times[0].nome.setUtf8("Clube");
    // Players 1 to 120 are spread over clubs 0 to 2, with goals running from 1 to 50 over and
    // over. Player 50 (k = 49) has 50 goals in 59 games and player 100 (k = 99) has 50 in 109.
    for (int k = 0; k < 120; ++k) jogador(w, k % 3, 1 + k % 50, 10 + k);
    jogador(w, -1, 200, 300);  // retired
    jogador(w, 3, 500, 10);    // at a national team: out
    jogador(w, 0, 0, 5);       // no goals: out
    int total = 0;
    const auto cem = melhoresdesempre(w, kLimiteMelhores, &total);
    // The total is taken before the cut to a hundred: the 120 club players plus the retired one.
    EXPECT_EQ(total, 121);
    ASSERT_EQ(cem.size(), 100u);
    EXPECT_EQ(cem[0].jogador, 121);
    EXPECT_EQ(clubeartilheiro(w, w.jogadores[121].time), "Aposentado");
    EXPECT_EQ(clubeartilheiro(w, 0), "Clube");
    // A limit of 0 means no limit.
    EXPECT_EQ(melhoresdesempre(w, 0).size(), 121u);
    // Goals 50 (k = 49 and 99): the fewer games first.
    EXPECT_EQ(cem[1].jogador, 50);
    EXPECT_EQ(cem[2].jogador, 100);
}

TEST(Artilheiros, CompetitionsOfACountry) {
    World w;
    vzt::novopais(w, 29, 2, 20);
    w.geral.formato = 2;
    w.geral.temporada = 1;
    w.geral.copanacional = w.geral.continentalon = w.geral.continental2on = 1;
    auto nomes = [&] {
        std::vector<std::string> v;
        for (const auto& c : competicoesdopais(w, 0)) v.push_back(c.nome);
        return v;
    };
    // The continental switches are on, but the first season still lists no continental cup.
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Nacional - 1ª divisão", "Nacional - 2ª divisão",
                                                 "Copa", "Melhores de Sempre"}));
    // The country record is left alone from here on, so the added divisions and cups come from
    // these settings only.
    w.geral.temporada = 2;
    w.geral.formato = 4;
    w.geral.estaduaison = 1;
    EXPECT_EQ(nomes(),
              (std::vector<std::string>{"Nacional - 1ª divisão", "Nacional - 2ª divisão",
                                        "Nacional - 3ª divisão", "Nacional - 4ª divisão", "Copa",
                                        "Estadual", "Libertadores", "Liga Campeões",
                                        "Sul-Americana", "Liga Europa", "Melhores de Sempre"}));
}

// ---------------------------------------------------------------- brackets --

partida_ perna(int g1, int g2, bool jogado = true) {
    partida_ p{};
    p.gols1 = g1;
    p.gols2 = g2;
    p.jogado = jogado;
    return p;
}

TEST(Chaves, TieResultTexts) {
    partida_ ida = perna(2, 1), volta = perna(1, 0);
    // The second leg is stored with the clubs swapped, so its 1 x 0 is turned round to 0x1 and
    // both scores read from the first club's side.
    EXPECT_EQ(resultadoconfronto(ida, volta), "2x1-0x1");
    // The shoot-out is read from the first leg's record, although it settles the tie after both
    // legs.
    ida.golspenaltis[0] = 4;
    ida.golspenaltis[1] = 3;
    EXPECT_EQ(resultadoconfronto(ida, volta), "2x1-0x1;P:4x3");
    ida = perna(1, 0);
    ida.golspenaltis[0] = 5;
    ida.golspenaltis[1] = 4;
    EXPECT_EQ(resultadoconfronto(ida, perna(1, 0)), "1x0-0x1;P:5x4");
    EXPECT_EQ(resultadoconfronto(perna(3, 3), perna(0, 0, false)), "3x3");
    EXPECT_EQ(resultadoconfronto(perna(0, 0, false), perna(0, 0, false)), "");
}

class ChavesCopa : public testing::Test {
protected:
    // The services are shared by all tests; a replaced achacampeao would otherwise leak into the
    // next one. TearDown also runs after a failed ASSERT.
    void TearDown() override { restauraservicostemporada(); }
};

TEST_F(ChavesCopa, ACupOfSixteenListsItsClubsInTheFirstColumn) {
    World w;
    vzt::novopais(w, 29, 1, 16);
    w.geral.formato = 4;  // one division of ten or less: a cup of 16
    w.paises[0].numdivisoes = 1;
    // The tie numbers below hold only for sixteen entrants: 1 to 16 are the first column, 17 to 24
    // the first phase and 25 opens the next.
    ASSERT_EQ(entrantescopa(w, 0), 16);
    geratabela(w, 2, 0);
    EXPECT_EQ(chavecopa(w, 0).ties[17].time1, -1);  // not drawn: nothing shown
    // The first phase drawn: tie k pairs clubs 2k and 2k + 1.
    const int32_t primeiro = achajogo(w, 0, 2, 2);
    for (int k = 0; k < 8; ++k)
        for (int perna = 0; perna < 2; ++perna) {
            // The two legs of a tie are stored side by side: tie k = 3 has its legs at primeiro +
            // 6 and + 7, clubs 6 v 7 and then 7 v 6.
            partida_& p = w.partidas[static_cast<size_t>(primeiro + 2 * k + perna)];
            p.time1 = perna == 0 ? 2 * k : 2 * k + 1;
            p.time2 = perna == 0 ? 2 * k + 1 : 2 * k;
        }
    w.partidas[static_cast<size_t>(primeiro)].jogado = 1;
    w.partidas[static_cast<size_t>(primeiro)].gols1 = 3;
    const Chave c = chavecopa(w, 0);
    EXPECT_EQ(c.titulo, "Tabela da Copa do Brasil");
    EXPECT_EQ(c.ties[17].time1, 0);
    EXPECT_EQ(c.ties[17].resultado, "3x0");
    EXPECT_EQ(c.ties[24].time2, 15);
    EXPECT_EQ(c.ties[25].time1, -1);
    // Each entry of the first column holds a single club, so its second side stays hidden. Tie k
    // owns shields 2k - 1 and 2k: tie 16 has club 15 on shield 31 and nothing on 32.
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(c.ties[static_cast<size_t>(k)].time1, k - 1) << k;
        EXPECT_FALSE(c.ties[static_cast<size_t>(k)].segundovisivel) << k;
        EXPECT_EQ(c.escudos[static_cast<size_t>(2 * k - 1)], k - 1) << k;
        EXPECT_EQ(c.escudos[static_cast<size_t>(2 * k)], -1) << k;
    }
    EXPECT_EQ(c.campeao, -1);
}

TEST_F(ChavesCopa, ContinentalBracketAndChampion) {
    World w;
    for (int t = 0; t < 32; ++t) vzt::novotime(w, 3);
    w.geral.temporada = 4;
    for (int bloco = 1; bloco <= 2; ++bloco)
        for (int r = 4; r <= 7; ++r)
            for (int k = 0; k < (8 >> (r - 4)); ++k)
                for (int turno = 1; turno <= 2; ++turno)
                    addjogo(w, -1, -1, r, 6, bloco, turno, -1, 0);
    // Each block has 8, 4, 2 and 1 ties of two legs, 30 matches in all, added in order; the search
    // must therefore land on the second block's first match, past the whole first block.
    const int32_t primeiro = achajogo(w, 2, 6, 4);
    for (int k = 0; k < 8; ++k) {
        // Only first legs get clubs, hence the step of two. The last tie, k = 7, is 23 v 24, which
        // the bracket shows as tie 8 on shields 15 and 16.
        w.partidas[static_cast<size_t>(primeiro + 2 * k)].time1 = 16 + k;
        w.partidas[static_cast<size_t>(primeiro + 2 * k)].time2 = 31 - k;
    }
    servicostemporada().achacampeao = [](const World&, int tipo, int pais, int temporada) {
        return tipo == 6 && pais == 3 && temporada == 4 ? 20 : -1;
    };
    const Chave c = chavecontinental(w, 6, 2);
    EXPECT_EQ(c.titulo, "Liga Europa da UEFA - 2ª Fase");
    EXPECT_EQ(c.ties[8].time2, 24);
    EXPECT_EQ(c.ties[9].time1, -1);
    EXPECT_EQ(c.escudos[15], 23);
    EXPECT_EQ(c.escudos[16], 24);
    EXPECT_EQ(c.campeao, 20);
    EXPECT_EQ(chavecontinental(w, 6, 1).ties[1].time1, -1);
    // The first block gets no champion from the same service, so it does not show the second
    // block's.
    EXPECT_EQ(chavecontinental(w, 6, 1).campeao, -1);
}

}  // namespace
