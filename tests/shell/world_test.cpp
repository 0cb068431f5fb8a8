#include <gtest/gtest.h>

#include <utility>

#include "shell/start_tables.h"
#include "shell/world.h"

using namespace vz;

TEST(World, StartsEmptyWithRefereesFilled) {
    World w;
    EXPECT_TRUE(w.jogadores.empty());
    EXPECT_EQ(w.geral.versao, 0);
    EXPECT_EQ(w.arbitros[1].origem, 29);
    EXPECT_EQ(w.arbitros[25].origem, 29);
    EXPECT_EQ(w.arbitros[26].origem, 1);
    EXPECT_EQ(w.arbitros[42].tecnica, 4);
    EXPECT_EQ(w.arbitros[42].rigor, 2);
    EXPECT_THROW(w.arbitros[0], std::out_of_range);
    EXPECT_THROW(w.calendario[367], std::out_of_range);
    EXPECT_NO_THROW(w.calendario[366]);
    EXPECT_NO_THROW(w.estaduais[0]);
    EXPECT_THROW(w.chavesselecoes[17], std::out_of_range);
    EXPECT_THROW(w.chavesmundial[7], std::out_of_range);
}

TEST(World, RefereeNamesAreDistinct) {
    World w;
    for (int i = 1; i <= 42; ++i)
        for (int j = i + 1; j <= 42; ++j) EXPECT_NE(w.arbitros[i].nome, w.arbitros[j].nome);
}

TEST(World, StartUpStateClearsTheWorkingFlagsAndKeepsTheSeedWithoutReseeding) {
    World w;
    w.rng.randseed = 12345;
    w.fatorleilao = 0.1f;
    w.geral.regional = 1;
    w.arbitros[7].nome = "outro";
    iniciaestado(w);
    EXPECT_EQ(w.rng.randseed, 12345u);  // tests never re-seed from the clock
    EXPECT_EQ(w.fatorleilao, 0);
    EXPECT_EQ(w.geral.regional, 0);
    EXPECT_EQ(w.arbitros[7].nome, World().arbitros[7].nome);
}

TEST(World, IsReplacedAsAWhole) {
    World current;
    current.geral.versao = 11;
    current.jogadores.resize(10);
    current.rng.randseed = 42;
    World fresh;
    fresh.geral.versao = 11;
    fresh.jogadores.resize(3);
    fresh.jogadores[1].nome.setUtf8("Novo");
    std::swap(current, fresh);
    EXPECT_EQ(current.jogadores.size(), 3u);
    EXPECT_EQ(current.jogadores[1].nome.utf8(), "Novo");
    EXPECT_EQ(current.rng.randseed, 0u);
    World copy = current;
    copy.jogadores[1].forca = 99;
    EXPECT_EQ(current.jogadores[1].forca, 0);
    EXPECT_FALSE(current.jogadorValido(0));
    EXPECT_TRUE(current.jogadorValido(1));
}
