// The player search: filters and bands.
#include <gtest/gtest.h>

#include "club/player_search.h"
#include "shell/name_tables.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// Checks which player rows the search returns, each test building a fresh world of clubs and
// players and changing one filter field at a time. The helper puts players into that world and
// hands back their row numbers, which are compared with the rows the search lists. The default
// filter is not open: it keeps strength 1 to 10, so most cases widen the strength band before
// testing anything else.
struct Busca : Mundo {
    int brasil, alemanha;
    Busca() {
        brasil = clube(29);
        alemanha = clube(3);
    }
    int com(int time, const char* nome, int forca, int idade, int64_t passe) {
        const int p = jogador(time, 3, forca, idade, 1000, passe);
        j(p).nome.setUtf8(nome);
        return p;
    }
};

TEST(Buscajogadores, DefaultsAreStrength1To10InTheChosenCountry) {
    Busca b;
    const int fraco = b.com(b.brasil, "Ana", 10, 20, 50000);
    b.com(b.brasil, "Bia", 11, 20, 50000);
    b.com(b.alemanha, "Cid", 5, 20, 50000);
    const int livre = b.com(-1, "Dan", 5, 20, 50000);
    FiltroBusca f;
    f.pais = 29;
    EXPECT_EQ(buscajogadores(b.w, f), (std::vector<int>{fraco}));
    // A free player is never found, even with everything open.
    f = FiltroBusca{};
    f.faixaforca = kQualquerForca;
    // With no country chosen both countries' clubs count, so Ana, Bia and Cid make 3; Dan has club
    // -1 and is left out.
    const auto todos = buscajogadores(b.w, f);
    EXPECT_EQ(todos.size(), 3u);
    EXPECT_EQ(std::count(todos.begin(), todos.end(), livre), 0);
}

TEST(Buscajogadores, AgeAndValueBands) {
    Busca b;
    const int quinze = b.com(b.brasil, "A", 50, 15, 50000);
    FiltroBusca f;
    f.faixaforca = kQualquerForca;
    f.faixaidade = 0;  // "16..25" reaches down to 15
    EXPECT_EQ(buscajogadores(b.w, f), (std::vector<int>{quinze}));
    f.faixaidade = kQualquerIdade;  // "Qualquer" starts at 16
    EXPECT_TRUE(buscajogadores(b.w, f).empty());

    struct Caso {
        int64_t valor;
        int faixa;  // the one band that finds it, -1 none
    };
    // The bands have gaps between them: 99999 is in band 0, 100000 to 101000 are in none, and band
    // 1 starts by 101001. A -1 equals no band number in the loop, so each band must then find
    // nobody.
    const Caso casos[] = {{1000, -1},     {1001, 0},     {99999, 0},   {100000, -1},  {100500, -1},
                          {101000, -1},   {101001, 1},   {500000, -1}, {500001, 2},   {1000000, -1},
                          {2000000, 3},   {3000001, -1}, {3000002, 4}, {5000001, -1}, {7000000, 5},
                          {10000001, -1}, {10000002, 6}};
    for (const Caso& c : casos) {
        Busca v;
        v.com(v.brasil, "V", 50, 25, c.valor);
        for (int faixa = 0; faixa < kQualquerValor; ++faixa) {
            FiltroBusca g;
            g.faixaforca = kQualquerForca;
            g.faixavalor = faixa;
            EXPECT_EQ(buscajogadores(v.w, g).size(), faixa == c.faixa ? 1u : 0u)
                << c.valor << " in band " << faixa;
        }
        FiltroBusca g;
        g.faixaforca = kQualquerForca;
        // Without a value band the gaps vanish, so 100000 is found, but the floor stays: a player
        // worth exactly 1000 is still left out.
        EXPECT_EQ(buscajogadores(v.w, g).size(), c.valor > 1000 ? 1u : 0u) << c.valor;
    }
}

TEST(Buscajogadores, FieldsFlagsAndNames) {
    Busca b;
    const int p = b.com(b.brasil, "Éder Silva", 50, 25, 50000);
    b.j(p).caract1 = 3;
    b.j(p).caract2 = 5;
    b.j(p).lado = 1;
    b.j(p).nacionalidade = 11;
    FiltroBusca f;
    f.faixaforca = kQualquerForca;
    // The world is captured by reference, so flags set on the player further down are seen by
    // later calls; the filter is a copy.
    auto acha = [&](FiltroBusca g) { return buscajogadores(b.w, g).size() == 1; };
    EXPECT_TRUE(acha(f));
    FiltroBusca g = f;
    g.caract1 = 5;  // his second characteristic: not found by the first list
    EXPECT_FALSE(acha(g));
    g.caract1 = -1;
    g.caract2 = 5;
    EXPECT_TRUE(acha(g));
    g = f;
    g.lado = 0;
    EXPECT_FALSE(acha(g));
    g.lado = 1;
    g.nacionalidade = 11;
    g.posicao = 3;
    EXPECT_TRUE(acha(g));
    // A name matches from its start, ignoring case even for accented letters, but a plain "e" does
    // not stand for "É".
    for (const char* nome : {"éder", "ÉDER S", "e"}) {
        g = f;
        g.nome = nome;
        EXPECT_EQ(acha(g), std::string(nome) != "e") << nome;
    }
    g = f;
    g.nome = "Silva";  // never the middle of a name
    EXPECT_FALSE(acha(g));
    // Each box alone must exclude him while his three flags are still 0.
    for (int caixa = 0; caixa < 3; ++caixa) {
        g = f;
        (caixa == 0 ? g.avenda : caixa == 1 ? g.emprestimo : g.idolo) = true;
        EXPECT_FALSE(acha(g)) << caixa;
    }
    b.j(p).avenda = 1;
    b.j(p).emprestado = 1;
    b.j(p).idolo = 1;
    g = f;
    g.avenda = g.emprestimo = g.idolo = true;
    EXPECT_TRUE(acha(g));
    EXPECT_EQ(textobusca(0), "Nenhum jogador encontrado");
    EXPECT_EQ(textobusca(7), "7 jogadores encontrados");
}

TEST(Buscajogadores, TheCustomChampionshipIgnoresTheCountryBox) {
    Busca b;
    const int personal = b.clube(kPaisPersonalizado);
    // Strength 5 fits the default band for both players, so only the country can separate them.
    // The filter asks for 29, which is Q's country, yet P is the one found.
    const int p = b.com(personal, "P", 5, 20, 50000);
    b.com(b.brasil, "Q", 5, 20, 50000);
    b.w.geral.paisinicial = kPaisPersonalizado;
    FiltroBusca f;
    f.pais = 29;
    EXPECT_EQ(buscajogadores(b.w, f), (std::vector<int>{p}));
}

}  // namespace
