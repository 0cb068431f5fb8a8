/*
 * Checks the lookups that turn ids and row numbers of a World into names, rows, continents, places
 * and picture paths, and the arithmetic that fits the 800 x 600 form to a screen. Each World test
 * fills just the rows and fields its lookups read, so expected results are positions in those
 * small tables. Picture lookups run against a scratch folder tree on disk. The screen tests need
 * no World and compare tables of sizes with exact results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/name_tables.h"
#include "shell/screen_classes.h"
#include "shell/world.h"

using namespace vz;

namespace {

// Writes a 32-bit field by its byte offset in the record. The copy works at any alignment; the
// caller must keep off + 4 within the record.
void poeInt(void* rec, size_t off, int32_t v) {
    std::memcpy(static_cast<unsigned char*>(rec) + off, &v, 4);
}

// Row order matters, since the tests expect these positions. The last three rows carry unusual
// third values: {1, 29, 5} is named as a regional championship, while the two with 7 have no name.
World mundoComCampeonatos() {
    World w;
    w.campeonatos = {{0, -1, -1}, {1, 29, 1},  {1, 29, 2}, {2, 29, -1}, {3, 25, 1},  {4, -1, 1},
                     {4, -1, 0},  {5, -1, -1}, {6, -1, 1}, {10, -1, 0}, {7, -1, -1}, {8, -1, -1},
                     {9, -1, -1}, {1, 29, 5},  {1, 29, 7}, {4, -1, 7}};
    return w;
}

}  // namespace

TEST(Lookups, Nomecompeticao) {
    const World w = mundoComCampeonatos();
    const char* esperado[] = {"",
                              "Camp. Brasileiro",
                              "Camp. Brasileiro - 2ª divisão",
                              "Copa do Brasil",
                              "Camp. Paulista",
                              "Libertadores",
                              "Liga dos Campeões",
                              "Mundial de Clubes",
                              "Sul-Americana",
                              "Recopa Europeia",
                              "Copa do Mundo",
                              "Copa América",
                              "Eurocopa",
                              "Camp. Brasileiro - Regional",
                              "",
                              ""};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(nomecompeticao(w, i), esperado[i]) << i;
    // The list has rows 0 to 15, so 16 and -1 are the first positions outside it on either side.
    EXPECT_EQ(nomecompeticao(w, 16), "");
    EXPECT_EQ(nomecompeticao(w, -1), "");
}

TEST(Lookups, CountryNamesAndArticles) {
    EXPECT_EQ(adjetivopais(29), "Brasileiro");
    EXPECT_EQ(adjetivopais(202), "Personalizado");
    // An id without an adjective of its own falls back on the country name.
    EXPECT_EQ(adjetivopais(18), "Bahrain ");  // the name, trailing blank kept
    EXPECT_EQ(adjetivopais(500), "");
    EXPECT_EQ(nomepaisartigo(154), "de Portugal");
    EXPECT_EQ(nomepaisartigo(202), "Personalizada");
    EXPECT_EQ(nomepaisartigo(195), "Uruguai");
}

TEST(Lookups, Indicecompeticao) {
    const World w = mundoComCampeonatos();
    // Row 0 is both a real match and the answer when nothing matches, so a caller can't tell the
    // two apart from the result.
    EXPECT_EQ(indicecompeticao(w, 0, -1, -1, -1, -1), 0);
    EXPECT_EQ(indicecompeticao(w, 1, 29, 2, 0, 0), 2);
    EXPECT_EQ(indicecompeticao(w, 2, 29, 7, 0, 0), 3);   // division ignored
    EXPECT_EQ(indicecompeticao(w, 3, 29, 1, 25, 1), 4);  // state and level
    EXPECT_EQ(indicecompeticao(w, 4, 11, 0, 0, 0), 5);   // Argentina: South America
    EXPECT_EQ(indicecompeticao(w, 4, 3, 0, 0, 0), 6);    // Germany: Europe
    // The list has one row of type 10, the European one, so country 29 ends at the fallback 0.
    EXPECT_EQ(indicecompeticao(w, 10, 29, 0, 0, 0), 0);  // no South American super cup
    EXPECT_EQ(indicecompeticao(w, 7, 29, 3, 3, 3), 10);
    EXPECT_EQ(indicecompeticao(w, 1, 3, 1, 0, 0), 0);  // not in the list
}

TEST(Lookups, ContinentsAndPlaces) {
    const struct {
        int pais, continente;
    } casos[] = {{29, 1}, {131, 1}, {14, 5}, {1, 2},   {201, 2}, {0, 3}, {199, 3},
                 {6, 4},  {189, 4}, {3, 0},  {202, 0}, {105, 0}, {-1, 0}};
    for (const auto& c : casos) EXPECT_EQ(continentepais(c.pais), c.continente) << c.pais;
    // Every id lands on a continent 0..5.
    int contagem[6] = {};
    // The result is used directly as an index, so a continent outside 0 to 5 would write past
    // contagem.
    for (int p = 0; p <= 202; ++p) ++contagem[continentepais(p)];
    EXPECT_EQ(contagem[1], 11);
    EXPECT_EQ(contagem[5], 7);
    EXPECT_EQ(contagem[2], 50);
    EXPECT_EQ(contagem[3], 45);
    EXPECT_EQ(contagem[4], 34);
    // The remainder is 203 - 147 = 56 ids, which include those with no continent of their own,
    // such as 202.
    EXPECT_EQ(contagem[0], 203 - 11 - 7 - 50 - 45 - 34);
    // Any other id, however far out, is European.
    for (int p : {203, 255, 256, 1000, -2, -256, INT_MAX, INT_MIN})
        EXPECT_EQ(continentepais(p), 0) << p;

    // Places depend on the bloco as well as the country: 29 gets 4 in bloco 1 and none in bloco 2,
    // while 3 gets none and 3. Bloco 3 and types 1 and 5 give none.
    const struct {
        int pais, tipo, bloco, vagas;
    } vagas[] = {{29, 4, 1, 4}, {29, 6, 1, 4},  {131, 4, 1, 3}, {26, 6, 1, 2},  {3, 4, 1, 0},
                 {65, 4, 2, 4}, {3, 4, 2, 3},   {154, 4, 2, 2}, {159, 4, 2, 1}, {159, 6, 2, 0},
                 {3, 6, 2, 3},  {162, 6, 2, 2}, {27, 6, 2, 1},  {29, 4, 2, 0},  {65, 5, 2, 0},
                 {65, 4, 3, 0}, {29, 1, 1, 0}};
    for (const auto& v : vagas)
        EXPECT_EQ(vagascontinentais(v.pais, v.tipo, v.bloco), v.vagas)
            << v.pais << " " << v.tipo << " " << v.bloco;
    EXPECT_TRUE(grandeliga(154));
    EXPECT_FALSE(grandeliga(29));
}

TEST(Lookups, CountryRowsClubCountsAndCup) {
    World w;
    w.paises.resize(3);
    // Offset 320 holds the country id. Two rows carry 29, so the search must return the first.
    poeInt(&w.paises[0], 320, 29);
    poeInt(&w.paises[1], 320, 11);
    poeInt(&w.paises[2], 320, 29);
    EXPECT_EQ(indicepais(w, 29), 0);
    EXPECT_EQ(indicepais(w, 11), 1);
    EXPECT_EQ(indicepais(w, 3), -1);

    w.times.resize(6);
    const int paisDe[] = {29, 29, 11, 29, 29, 29};
    for (int i = 0; i < 6; ++i) w.times[i].pais = paisDe[i];
    // Rows in play are the first numtimes + numextras = 4, that is 0 to 3. Country 29 is in rows
    // 0, 1 and 3, hence 3 and not 5.
    w.geral.numtimes = 3;
    w.geral.numextras = 1;  // rows 4 and 5 (national teams) are not in play
    EXPECT_EQ(contatimespais(w, 29), 3);
    EXPECT_EQ(contatimespais(w, 11), 1);

    EXPECT_FALSE(paistemcopa(w, 2));
    w.partidas.resize(2);
    // The argument of paistemcopa is a team row: team 2 has country 11, which is country row 1,
    // the value put at offset 56. The match in round 2 is not enough; the one in round 1 below
    // makes the answer true.
    poeInt(&w.partidas[0], 24, 2);  // national cup, round 2, Argentina's row
    poeInt(&w.partidas[0], 28, 2);
    poeInt(&w.partidas[0], 56, 1);
    EXPECT_FALSE(paistemcopa(w, 2));
    poeInt(&w.partidas[1], 24, 2);
    poeInt(&w.partidas[1], 28, 1);
    poeInt(&w.partidas[1], 56, 1);
    EXPECT_TRUE(paistemcopa(w, 2));
    EXPECT_FALSE(paistemcopa(w, 0));
    EXPECT_FALSE(paistemcopa(w, 99));
}

TEST(Lookups, PicturePaths) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder, and the removal
    // clears what an earlier run with that id left.
    const fs::path raiz = fs::temp_directory_path() / ("vz_lookups_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    for (const char* d : {"teams/escudos", "teams/selecoes", "teams/camisas", "teams/miniescudos"})
        fs::create_directories(raiz / d);
    // The content is a single letter because the lookups are checked for the path they return, not
    // for a picture. São Bento exists in escudos alone, which the check on row 4 relies on.
    for (const char* f :
         {"teams/escudos/gremio.gif", "teams/escudos/gremio.bmp", "teams/selecoes/brasil.png",
          "teams/camisas/gremio.png", "teams/selecoes/c_brasil.png",
          "teams/miniescudos/mini_gremio.bmp", "teams/escudos/São Bento.png"})
        std::ofstream(raiz / f) << "x";

    World w;
    w.times.resize(5);
    // Clubs fill rows 0 to 2 (2 + 1); rows 3 and 4 count as national teams.
    w.geral.numtimes = 2;
    w.geral.numextras = 1;
    w.times[0].imagem.setUtf8("gremio");
    w.times[1].imagem.setUtf8("nada");
    w.times[2].imagem.setUtf8("../gremio");
    w.times[3].imagem.setUtf8("brasil");
    w.times[4].imagem.setUtf8("São Bento");
    EXPECT_EQ(caminhoescudo(w, 0, raiz), "teams/escudos/gremio.gif");  // .png first, then .gif
    EXPECT_EQ(caminhocamisa(w, 0, raiz), "teams/camisas/gremio.png");
    EXPECT_EQ(caminhominiescudo(w, 0, raiz), "teams/miniescudos/mini_gremio.bmp");
    EXPECT_EQ(caminhoescudo(w, 1, raiz), "");
    EXPECT_EQ(caminhoescudo(w, 2, raiz), "");  // unsafe name
    EXPECT_EQ(caminhoescudo(w, 3, raiz), "teams/selecoes/brasil.png");
    // A national shirt shares the selecoes folder with the badge and is told apart by the c_
    // prefix.
    EXPECT_EQ(caminhocamisa(w, 3, raiz), "teams/selecoes/c_brasil.png");
    EXPECT_EQ(caminhoescudo(w, 4, raiz), "");  // national-team row: looks in selecoes
    EXPECT_EQ(caminhoescudo(w, 9, raiz), "");
    // EXPECT checks let the test go on after a failure, so this removal is still reached.
    fs::remove_all(raiz);
}

// The screen a device is shown as: the smallest listed screen with its shape
// that holds 1024 x 768 (1360 x 768 is not 16:9: 1920 x 1080 over its factor
// is 1365 x 765), none for a shape no list has.
TEST(ScreenClasses, TheLogicalScreenIsTheSmallestListedOfTheDevicesShape) {
    // Columns are device width and height, then the expected logical size. That size may exceed
    // the device: 1280 x 720 gives 1366 x 768. Shapes without a match give 0 x 0.
    const struct {
        int l, a, tl, ta;
    } casos[] = {
        {1920, 1080, 1366, 768},  {2560, 1440, 1366, 768},
        {3840, 2160, 1366, 768},  {1600, 900, 1366, 768},
        {1366, 768, 1366, 768},   {1360, 768, 1360, 768},
        {2720, 1536, 1360, 768},  {1920, 1200, 1280, 800},
        {2560, 1600, 1280, 800},  {1440, 900, 1280, 800},
        {1600, 1200, 1024, 768},  {2048, 1536, 1024, 768},
        {1024, 768, 1024, 768},   {800, 600, 1024, 768},
        {1280, 1024, 1280, 1024}, {2560, 2048, 1280, 1024},
        {1920, 1152, 1280, 768},  {1280, 720, 1366, 768},
        {2560, 1080, 0, 0},       {3440, 1440, 0, 0},
        {1080, 1920, 0, 0},       {0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        const TamanhoTela t = telalogica(c.l, c.a);
        EXPECT_EQ(t.largura, c.tl) << c.l << "x" << c.a;
        EXPECT_EQ(t.altura, c.ta) << c.l << "x" << c.a;
    }
}

TEST(ScreenClasses, ResolutionClassesAndScaling) {
    EXPECT_EQ(resolucao(640, 480), 0);
    EXPECT_EQ(resolucao(1280, 1024), 6);
    EXPECT_EQ(resolucao(1920, 1080), 7);
    EXPECT_TRUE(tela43(2048, 1536));
    EXPECT_FALSE(tela43(1920, 1080));
    EXPECT_TRUE(telawide(1366, 768));
    // The class goes by listed sizes, not by shape: 1920 x 1080 has nearly the proportions of 1366
    // x 768, yet is not in it.
    EXPECT_FALSE(telawide(1920, 1080));
    EXPECT_FALSE(telagrande(3840, 2160));
    // The listed screens keep their factors; any other screen, and a listed
    // one the form would overflow, takes the largest factor that fits.
    const struct {
        // Numerator and denominator are compared separately, so 1024/800 must not come back
        // reduced to 32/25. For 1920 x 1080 the candidates are 1920/800 = 12/5 and 1080/600 = 9/5,
        // and the smaller fits both sides.
        int l, a, num, den;
    } casos[] = {
        {800, 600, 1, 1},     {1024, 768, 1024, 800}, {1280, 1024, 1280, 800},
        {640, 480, 640, 800}, {1280, 800, 133, 100},  {1920, 1200, 133, 100},
        {1366, 768, 32, 25},  {1360, 768, 32, 25},    {1280, 768, 32, 25},
        {1920, 1080, 9, 5},   {2560, 1440, 12, 5},    {3840, 2160, 18, 5},
        {1280, 720, 6, 5},    {2560, 1080, 9, 5},     {1080, 1920, 27, 20},
        {1024, 600, 1, 1},    {0, 0, 1, 1},
    };
    for (const auto& c : casos) {
        const Escala e = escalatela(c.l, c.a);
        EXPECT_EQ(e.numerador, c.num) << c.l << "x" << c.a;
        EXPECT_EQ(e.denominador, c.den) << c.l << "x" << c.a;
    }
    // The 800 x 600 form fits every screen of the table at its factor, and
    // fills the width or the height of those no list names.
    for (const auto& c : casos) {
        // The 0 x 0 row has factor 1, and no form fits in it.
        if (c.l <= 0) continue;
        // Doubling and adding den rounds to the nearest whole pixel: at 9/5 the height is (600 * 9
        // * 2 + 5) / 10 = 1080.
        const int64_t w = (int64_t(800) * c.num * 2 + c.den) / (int64_t(c.den) * 2);
        const int64_t h = (int64_t(600) * c.num * 2 + c.den) / (int64_t(c.den) * 2);
        EXPECT_LE(w, c.l) << c.l << "x" << c.a;
        EXPECT_LE(h, c.a) << c.l << "x" << c.a;
        // Listed screens may leave a margin on both sides: 1280 x 800 at 133/100 gives 1064 x 798.
        if (!tela43(c.l, c.a) && !telawide(c.l, c.a)) {
            EXPECT_TRUE(w == c.l || h == c.a) << c.l << "x" << c.a;
        }
    }
    // Half the space left over: (1024 - 527) / 2 = 248. A form wider than the screen gives a
    // negative start, -101 / 2 = -50.
    EXPECT_EQ(centraliza(1024, 527), 248);
    EXPECT_EQ(centraliza(100, 201), -50);  // towards zero
}
