// The club choice: the lists of both screens, the regional division, and
// each human's choice.
#include "newgame/club_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/world.h"

namespace vz {
namespace {

// A country row with `divisoes` full divisions of `tamanho` clubs and `extras`
// clubs without a division. Names run against the row order ("C999" first
// row) so that sorting by name shows; levels fall with the row; each club
// sits in one of `estados` states.
int novopais(World& w, int pais, int divisoes, int tamanho, int extras, int estados = 5) {
    pais_ p{};
    for (auto& d : p.divisoes) std::fill(std::begin(d), std::end(d), -1);
    for (auto& d : p.classificacaofinal) std::fill(std::begin(d), std::end(d), -1);
    p.pais = pais;
    p.numdivisoes = divisoes;
    const int n = divisoes * tamanho + extras;
    for (int k = 0; k < n; ++k) {
        time_ t{};
        const int linha = static_cast<int>(w.times.size());
        t.nome.setUtf8("C" + std::to_string(999 - linha));
        t.pais = pais;
        t.nivel = 25 - k / 5;
        t.estado = k % estados;
        if (k < divisoes * tamanho) {
            t.divisao = k / tamanho + 1;
            p.divisoes[k / tamanho][k % tamanho] = linha;
        }
        w.times.push_back(t);
    }
    w.geral.numtimes += n;
    w.paises.push_back(p);
    return static_cast<int>(w.paises.size()) - 1;
}

// Brazil with four divisions of 20 and 40 clubs more, five states of 24 clubs
// each, state championships on; Argentina with one division.
void mundobrasil(World& w) {
    w.geral.formato = 2;
    w.geral.paisinicial = 29;
    w.geral.estaduaison = 1;
    w.geral.numhumanos = 1;
    novopais(w, 11, 1, 20, 0);
    novopais(w, 29, 4, 20, 40);
}

TEST(EscolhaClubes, RegionalDivisionRebuiltWithoutDuplicates) {
    World w;
    mundobrasil(w);
    EscolhaClubes e;
    iniciaescolha(w, e);
    ASSERT_EQ(e.tela, TelaEscolha::divisoes20);
    EXPECT_EQ(e.linhapais, 1);  // Brazil's row
    EXPECT_EQ(w.geral.regional, 1);
    EXPECT_EQ(e.visivel, (std::array<bool, 6>{false, true, true, true, false, true}));
    for (int32_t t : w.paises[1].divisoes[3]) EXPECT_EQ(t, -1);

    const std::vector<int32_t> regional = e.listas[5];
    // Every club of the fourth division or without one plays a state level here.
    EXPECT_EQ(regional.size(), 60u);
    EXPECT_EQ(std::set<int32_t>(regional.begin(), regional.end()).size(), regional.size());
    for (size_t k = 0; k < regional.size(); ++k) {
        const time_& t = w.times[static_cast<size_t>(regional[k])];
        EXPECT_EQ(t.divisao, 0);
        EXPECT_TRUE(noestadual(w, regional[k]));
        if (k > 0) {
            EXPECT_LT(w.times[static_cast<size_t>(regional[k - 1])].nome.bytes(), t.nome.bytes());
        }
    }
    // Lists 1..3 are sorted by name too.
    EXPECT_EQ(e.listas[1].size(), 20u);
    EXPECT_TRUE(std::is_sorted(e.listas[1].begin(), e.listas[1].end(), std::greater<>()));

    escolhepais(w, e, 0);
    EXPECT_EQ(e.visivel, (std::array<bool, 6>{false, true, false, false, false, false}));
    escolhepais(w, e, 1);
    EXPECT_EQ(e.listas[5], regional);
    EXPECT_EQ(w.paises[1].numdivisoes, 4);
}

TEST(EscolhaClubes, NoRegionalDivisionWithoutEnoughStateClubs) {
    World w;
    mundobrasil(w);
    w.geral.estaduaison = 0;
    EscolhaClubes e;
    iniciaescolha(w, e);
    EXPECT_EQ(w.geral.regional, 0);
    EXPECT_EQ(e.visivel, (std::array<bool, 6>{false, true, true, true, true, false}));
    EXPECT_EQ(e.listas[4].size(), 20u);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.geral.humanos[k], -1);
}

TEST(EscolhaClubes, TwoHumansCannotTakeOneClub) {
    for (TelaEscolha tela : {TelaEscolha::divisoes20, TelaEscolha::divisoes10}) {
        World w;
        mundobrasil(w);
        w.geral.estaduaison = 0;
        if (tela == TelaEscolha::divisoes10) w.geral.formato = 4;
        w.geral.numhumanos = 2;
        EscolhaClubes e;
        iniciaescolha(w, e);
        ASSERT_EQ(e.tela, tela);
        EXPECT_TRUE(mostrarotulotime(w));
        const int a = w.paises[1].divisoes[0][3];
        const int b = w.paises[1].divisoes[1][4];
        EXPECT_EQ(escolhetime(w, e, a, "Ana"), ResultadoEscolha::proximo);
        EXPECT_EQ(rotulotime(e), "Time 2");
        EXPECT_EQ(legendabotaoescolha(w, e), "Iniciar jogo");
        if (tela == TelaEscolha::divisoes10) {
            EXPECT_FALSE(e.radios[1][3].ativo);
        }
        EXPECT_EQ(legendaclube(w, e, a), "[Ana]");

        EXPECT_EQ(escolhetime(w, e, a, "Bia"), ResultadoEscolha::recusado);
        EXPECT_EQ(w.geral.humanos[2], -1);
        EXPECT_EQ(e.escolhaatual, 2);
        EXPECT_EQ(escolhetime(w, e, -1, "Bia"), ResultadoEscolha::nenhum);
        EXPECT_EQ(escolhetime(w, e, b, "Bia"), ResultadoEscolha::construir);
        EXPECT_EQ(w.geral.humanos[1], a);
        EXPECT_EQ(w.geral.humanos[2], b);
        EXPECT_EQ(w.geral.timeatual, b);
        EXPECT_EQ(e.nomeshumanos[2], "Bia");
        EXPECT_EQ(w.paises[1].comhumano, 1);
        EXPECT_EQ(w.paises[0].comhumano, 0);
    }
}

TEST(EscolhaClubes, ButtonCaptionsForSixHumans) {
    World w;
    mundobrasil(w);
    w.geral.estaduaison = 0;
    w.geral.numhumanos = 6;
    EscolhaClubes e;
    iniciaescolha(w, e);
    std::vector<std::string> legendas;
    for (int k = 0; k < 6; ++k) {
        legendas.push_back(legendabotaoescolha(w, e));
        const auto r =
            escolhetime(w, e, w.paises[1].divisoes[0][k], "Técnico com um nome longo demais");
        EXPECT_EQ(r, k < 5 ? ResultadoEscolha::proximo : ResultadoEscolha::construir);
    }
    EXPECT_EQ(legendas,
              (std::vector<std::string>{"Escolher time 2", "Escolher time 3", "Escolher time 4",
                                        "Escolher time 5", "Escolher time 6", "Iniciar jogo"}));
    // The name field keeps 25 characters.
    EXPECT_EQ(e.nomeshumanos[1], "Técnico com um nome longo");

    w.geral.numhumanos = 1;
    EXPECT_FALSE(mostrarotulotime(w));
}

// A custom championship of divisions of 20 goes through the radios of
// TForm11: three panels at most, and its one country row keeps its human flag.
TEST(EscolhaClubes, CustomChampionshipOffersThreeDivisionsOf20) {
    World w;
    w.geral.formato = 2;
    w.geral.paisinicial = 202;
    w.geral.numhumanos = 1;
    novopais(w, 202, 4, 20, 3);
    w.paises[0].comhumano = 1;
    EscolhaClubes e;
    iniciaescolha(w, e);
    ASSERT_EQ(e.tela, TelaEscolha::divisoes10);
    EXPECT_EQ(e.radios[1].size(), 20u);
    EXPECT_EQ(e.radios[3].size(), 20u);
    EXPECT_TRUE(e.radios[4].empty());
    EXPECT_EQ(escolhetime(w, e, e.radios[2][0].time, "Ana"), ResultadoEscolha::construir);
    EXPECT_EQ(w.paises[0].comhumano, 1);
}

}  // namespace
}  // namespace vz
