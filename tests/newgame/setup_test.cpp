// The new-game set-up: the scan of the club files, the countries offered, the
// captions and competition boxes, and the start in both modes.
#include "newgame/setup.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/main_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {
namespace {

using vzt::Clube;
using vzt::PastaTimes;

std::vector<std::pair<int, int>> linhas(const std::vector<PaisOferecido>& l) {
    std::vector<std::pair<int, int>> r;
    for (const auto& p : l) r.emplace_back(p.pais, p.times);
    return r;
}

int linhade(const std::vector<PaisOferecido>& l, int pais) {
    for (size_t k = 0; k < l.size(); ++k)
        if (l[k].pais == pais) return static_cast<int>(k);
    return -1;
}

// A valid club file of format 11 counts for its country, a nameless one
// too (the placement leaves it out); files not valid, of another format or
// that cannot be read whole count for no country. A country needs 22 clubs
// in real mode (and its named ones must fill its first divisions, 20
// places: with fewer a league would hold an empty place) and one in custom
// mode.
TEST(Configuracao, ScanCountsTheValidClubsOfFormat11) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravapais(p, 60, 23, "equ");
    // 22 valid files, one of them without a short name: offered with 22.
    vzt::gravapais(p, 3, 21, "ale");
    Clube semnome = vzt::clube("ale_semnome", 3);
    semnome.semnomecurto = true;
    vzt::gravaclube(p, semnome);
    // 22 valid files, three without a short name: 19 named clubs cannot fill
    // two divisions of 10, and the country is not offered.
    vzt::gravapais(p, 97, 19, "ita");
    for (int k = 1; k <= 3; ++k) {
        Clube s = vzt::clube("ita_semnome" + std::to_string(k), 97);
        s.semnomecurto = true;
        vzt::gravaclube(p, s);
    }
    // 20 usable files: one not valid (too few players), one of another format.
    vzt::gravapais(p, 72, 20, "fra");
    Clube poucos = vzt::clube("fra_poucos", 72);
    poucos.jogadores = 5;
    vzt::gravaclube(p, poucos);
    ArquivoClube outro = vzt::montaclube(vzt::clube("fra_formato", 72));
    outro.cabecalho.valido = 1;
    outro.cabecalho.marca = 10;
    vzt::gravabytes(p.caminho + "/fra_formato.t11", vzt::bytesclube(outro));
    // A valid Argentinian header in a file cut short, and a country that does
    // not exist: neither is counted nor placed.
    std::vector<uint8_t> curto = vzt::bytesclube(vzt::montaclube(vzt::clube("zz_curto", 11)));
    curto.resize(4 + 184 + 4 + 1000);
    vzt::gravabytes(p.caminho + "/zz_curto.t11", curto);
    ArquivoClube longe = vzt::montaclube(vzt::clube("zz_longe", 29));
    longe.cabecalho.pais = 250;
    vzt::gravabytes(p.caminho + "/zz_longe.t11", vzt::bytesclube(longe));

    World w;
    ConfiguracaoNovoJogo c;
    criaconfiguracao(w, c, p.caminho);

    EXPECT_EQ(linhas(c.lista), (std::vector<std::pair<int, int>>{{3, 22}, {11, 22}, {60, 23}}));
    EXPECT_EQ(c.timesporpais[3], 22);
    EXPECT_EQ(c.timesporpais[72], 20);
    EXPECT_EQ(c.timesporpais[97], 22);
    // Each file refused for a fault is told, with why, in the order of the
    // names; the files the game does not use are left out without a word.
    EXPECT_EQ(c.avisos,
              (std::vector<std::string>{
                  "O arquivo de time zz_curto.t11 foi ignorado: o arquivo está incompleto (tem "
                  "1192 bytes, e um arquivo de time tem 1317).",
                  "O arquivo de time zz_longe.t11 foi ignorado: país 250 inexistente."}));
    for (const CabecalhoClube& h : c.colocacao.cabecalhos) EXPECT_NE(h.arquivo.substr(0, 3), "zz_");
    // Without Brazil the starting country is the lowest id offered.
    EXPECT_EQ(c.paisinicial, 3);
    EXPECT_EQ(w.geral.numhumanos, 1);

    c.modoreal = false;
    EXPECT_EQ(iniciaconfiguracao(w, c), InicioConfiguracao::personalizado);
    EXPECT_EQ(linhas(c.listapersonalizada),
              (std::vector<std::pair<int, int>>{{3, 22}, {11, 22}, {60, 23}, {72, 20}, {97, 22}}));
}

TEST(Configuracao, StartingCountryDecidesStatesAndCupName) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravapais(p, 29, 22, "bra", 25);
    {
        // Brazil is the starting country even when only Argentina is ticked.
        World w;
        ConfiguracaoNovoJogo c;
        criaconfiguracao(w, c, p.caminho);
        EXPECT_EQ(c.paisinicial, 29);
        marcapais(c, linhade(c.lista, 11));
        marcacaixa(c, Caixa::estadual, true);
        c.indiceformato = 0;
        EXPECT_EQ(iniciaconfiguracao(w, c), InicioConfiguracao::escolha10);
        ASSERT_EQ(w.paises.size(), 1u);
        EXPECT_EQ(w.paises[0].pais, 11);
        EXPECT_EQ(w.geral.paisinicial, 29);
        EXPECT_EQ(w.geral.estaduaison, 1);
        EXPECT_EQ(w.geral.nomecopa.utf8(), "Copa do Brasil");
        EXPECT_EQ(w.geral.numtimes, 22);
        EXPECT_EQ(w.geral.formato, 4);
        EXPECT_EQ(w.paises[0].numdivisoes, 2);
        EXPECT_TRUE(c.timesporpais.empty());
    }
    {
        // Without Brazil the state championships stay off whatever the box says.
        World w;
        ConfiguracaoNovoJogo c;
        criaconfiguracao(w, c, p.caminho);
        c.paisinicial = 11;
        selecionatodas(c);
        marcacaixa(c, Caixa::estadual, true);
        EXPECT_EQ(iniciaconfiguracao(w, c), InicioConfiguracao::escolha20);
        EXPECT_EQ(w.geral.estaduaison, 0);
        EXPECT_EQ(w.geral.nomecopa.utf8(), "Copa Argentina");
        ASSERT_EQ(w.paises.size(), 2u);
        EXPECT_EQ(w.paises[0].pais, 11);
        EXPECT_EQ(w.paises[1].pais, 29);
        // Club rows follow the country rows: Argentina's first, then Brazil's.
        for (int32_t t : w.paises[1].divisoes[0]) {
            EXPECT_GE(t, 22);
            EXPECT_LT(t, 44);
        }
        EXPECT_EQ(w.geral.numtimes, 44);
    }
}

TEST(Configuracao, CaptionsFollowTheStartingCountry) {
    struct Caso {
        int pais;
        bool estadual;
        const char* copa;
        const char* inter1;
        const char* inter2;
    };
    const Caso casos[] = {
        {29, true, "Jogar Copa do Brasil", "Jogar Taça Libertadores", "Jogar Copa Sul-Americana"},
        {11, false, "Jogar Copa do(a) Argentina", "Jogar Taça Libertadores",
         "Jogar Copa Sul-Americana"},
        {3, false, "Jogar Copa do(a) Alemanha", "Jogar Copa dos Campeões",
         "Jogar Liga Europa da UEFA"},
        // Every continent but Europe takes the South American captions.
        {107, false, "Jogar Copa do(a) Japão", "Jogar Taça Libertadores",
         "Jogar Copa Sul-Americana"},
    };
    for (const Caso& k : casos) {
        ConfiguracaoNovoJogo c;
        c.paisinicial = k.pais;
        const LegendasConfiguracao l = legendasconfiguracao(c);
        EXPECT_EQ(l.mostraestadual, k.estadual) << k.pais;
        EXPECT_EQ(l.copa, k.copa) << k.pais;
        EXPECT_EQ(l.inter1, k.inter1) << k.pais;
        EXPECT_EQ(l.inter2, k.inter2) << k.pais;
    }
}

TEST(Configuracao, SecondContinentalCupNeverWithoutTheFirst) {
    struct Clique {
        Caixa caixa;
        bool marcada;
    };
    struct Caso {
        std::vector<Clique> cliques;
        bool inter1, inter2;
    };
    const Caso casos[] = {
        {{{Caixa::inter1, false}}, false, false},
        {{{Caixa::inter1, false}, {Caixa::inter2, true}}, true, true},
        {{{Caixa::inter1, false}, {Caixa::copamundo, false}}, false, false},
        {{{Caixa::inter2, false}, {Caixa::inter1, false}, {Caixa::eurocopa, true}}, false, false},
        {{{Caixa::inter2, false}, {Caixa::copa, false}}, true, false},
        {{{Caixa::inter1, false}, {Caixa::inter2, true}, {Caixa::inter1, false}}, false, false},
    };
    for (const Caso& k : casos) {
        ConfiguracaoNovoJogo c;
        for (const Clique& q : k.cliques) marcacaixa(c, q.caixa, q.marcada);
        EXPECT_EQ(c.inter1, k.inter1);
        EXPECT_EQ(c.inter2, k.inter2);
        World w;
        leescolhas(w, c);
        EXPECT_LE(w.geral.continental2on, w.geral.continentalon);
    }
    // Set by hand, the boxes still give no second cup without the first.
    ConfiguracaoNovoJogo c;
    c.inter1 = false;
    c.inter2 = true;
    World w;
    leescolhas(w, c);
    EXPECT_EQ(w.geral.continentalon, 0);
    EXPECT_EQ(w.geral.continental2on, 0);
}

TEST(Configuracao, RealModeNeedsATickedCountryAndCountsHumans) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    World w;
    ConfiguracaoNovoJogo c;
    criaconfiguracao(w, c, p.caminho);
    EXPECT_EQ(iniciaconfiguracao(w, c), InicioConfiguracao::nenhumaliga);
    EXPECT_TRUE(w.paises.empty());
    EXPECT_EQ(w.geral.numtimes, 0);
    escolhenumhumanos(w, 1);
    EXPECT_EQ(w.geral.numhumanos, 2);
    escolhenumhumanos(w, 0);
    EXPECT_EQ(w.geral.numhumanos, 1);
    marcapais(c, 0);
    marcapais(c, 0);
    EXPECT_FALSE(c.lista[0].marcado);
}

// The custom championship starts from 42 clubs; its clubs all become country
// 202, in one country row with a human.
TEST(Configuracao, CustomChampionshipFrom42Clubs) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravapais(p, 60, 19, "equ");
    vzt::gravapais(p, 72, 20, "fra");
    World w;
    ConfiguracaoNovoJogo c;
    criaconfiguracao(w, c, p.caminho);
    c.modoreal = false;
    ASSERT_EQ(iniciaconfiguracao(w, c), InicioConfiguracao::personalizado);
    marcapaispersonalizado(c, linhade(c.listapersonalizada, 11));
    marcapaispersonalizado(c, linhade(c.listapersonalizada, 60));
    ContagemPersonalizado n = contagempersonalizado(c);
    EXPECT_EQ(n.paises, 2);
    EXPECT_EQ(n.times, 41);
    EXPECT_FALSE(n.continuar);
    EXPECT_FALSE(n.limite);
    EXPECT_FALSE(continuapersonalizado(w, c));
    EXPECT_TRUE(w.paises.empty());

    marcapaispersonalizado(c, linhade(c.listapersonalizada, 60));
    marcapaispersonalizado(c, linhade(c.listapersonalizada, 72));
    n = contagempersonalizado(c);
    EXPECT_EQ(n.times, 42);
    EXPECT_TRUE(n.continuar);
    c.copaper = false;
    ASSERT_TRUE(continuapersonalizado(w, c));

    const geral_& g = w.geral;
    EXPECT_EQ(g.paisinicial, 202);
    EXPECT_EQ(g.formato, 4);
    EXPECT_EQ(g.copanacional, 0);
    EXPECT_EQ(g.nomecopa.utf8(), "Copa Internacional");
    EXPECT_EQ(g.estaduaison + g.continentalon + g.continental2on, 0);
    EXPECT_EQ(g.copadomundoon + g.copaamericaon + g.eurocopaon, 0);
    ASSERT_EQ(w.paises.size(), 1u);
    EXPECT_EQ(w.paises[0].pais, 202);
    EXPECT_EQ(w.paises[0].comhumano, 1);
    EXPECT_EQ(w.paises[0].numdivisoes, 4);
    EXPECT_EQ(g.numtimes, 42);
    int divididos = 0;
    for (const time_& t : w.times) {
        EXPECT_EQ(t.pais, 202);
        divididos += t.divisao > 0;
    }
    EXPECT_EQ(divididos, 40);
}

}  // namespace
}  // namespace vz
