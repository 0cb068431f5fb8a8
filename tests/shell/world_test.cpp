#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "shell/calendar_day_record.h"
#include "shell/economy_state_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/player_record.h"
#include "shell/referee_record.h"
#include "shell/round_state_record.h"
#include "shell/start_tables.h"
#include "shell/state_championship_record.h"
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

// The one-of-a-kind working records live in boxes: a copy of the World owns
// its own, a move or a swap hands them over, and a const World gives only
// const access to them.
static_assert(
    std::is_const_v<std::remove_reference_t<decltype(*std::declval<const World&>().rodadaatual)>>);
static_assert(
    std::is_const_v<
        std::remove_reference_t<decltype((std::declval<const World&>().rodadaatual->legenda))>>);
static_assert(
    std::is_const_v<std::remove_reference_t<decltype(std::declval<const World&>().calendario[1])>>);
static_assert(
    std::is_const_v<
        std::remove_reference_t<decltype(*std::declval<const World&>().calendario->begin())>>);
static_assert(
    !std::is_const_v<std::remove_reference_t<decltype(*std::declval<World&>().rodadaatual)>>);

TEST(World, BoxedRecordsAreCopiedMovedAndSwappedAsValues) {
    World a;
    a.rodadaatual->legenda = "Rodada 1";
    a.rodadaatual->golsagendados.push_back({3, 1, 40});
    a.calendario[10].tipo = 2;
    a.estaduais[26].numgrupos = 4;
    a.chavesmundial[6].vencedor = 2;
    a.economia->semmulta = true;

    World b = a;
    b.rodadaatual->legenda = "outra";
    b.rodadaatual->golsagendados.clear();
    b.calendario[10].tipo = -1;
    b.estaduais[26].numgrupos = 0;
    b.chavesmundial[6].vencedor = 1;
    b.economia->semmulta = false;
    EXPECT_EQ(a.rodadaatual->legenda, "Rodada 1");
    EXPECT_EQ(a.rodadaatual->golsagendados.size(), 1u);
    EXPECT_EQ(a.calendario[10].tipo, 2);
    EXPECT_EQ(a.estaduais[26].numgrupos, 4);
    EXPECT_EQ(a.chavesmundial[6].vencedor, 2);
    EXPECT_TRUE(a.economia->semmulta);

    b = a;  // assigned over a World that holds its own
    EXPECT_EQ(b.rodadaatual->legenda, "Rodada 1");
    EXPECT_EQ(b.calendario[10].tipo, 2);
    EXPECT_NE(&*b.rodadaatual, &*a.rodadaatual);

    std::swap(a, b);
    a.calendario[10].tipo = 5;
    EXPECT_EQ(b.calendario[10].tipo, 2);

    World c = std::move(a);
    EXPECT_EQ(c.calendario[10].tipo, 5);
    a = b;  // a moved-from World takes a value again
    EXPECT_EQ(a.rodadaatual->legenda, "Rodada 1");
    EXPECT_EQ(a.arbitros[42].rigor, 2);

    int dias = 0;
    for (const diacalendario_& d : *std::as_const(c).calendario) dias += d.tipo == 5;
    EXPECT_EQ(dias, 1);
}

// The tables of long careers take rows added without being written (for the
// load to read a file's rows straight into them), and every other way of
// adding rows writes them as a plain vector does: rows made by resize are
// zero even where the table's memory held other rows before.
TEST(World, TablesThatReadRowsInPlaceStillZeroAndCopyRows) {
    struct Linha {
        int32_t a, b;
    };
    TabelaLinhas<Linha> t;
    t.reserve(64);
    for (int32_t i = 0; i < 64; ++i) t.push_back({i + 1, -i - 1});
    const Linha* memoria = t.data();
    t.clear();
    t.resize(64);
    ASSERT_EQ(t.data(), memoria);  // the same memory, written over
    for (const Linha& l : t) EXPECT_TRUE(l.a == 0 && l.b == 0);

    t.assign({{1, 2}, {3, 4}});
    Linha* novas = acrescentaporler(t, 3);
    EXPECT_EQ(t.data(), memoria);  // added in the room there was
    EXPECT_EQ(novas, t.data() + 2);
    ASSERT_EQ(t.size(), 5u);
    for (int32_t k = 0; k < 3; ++k) novas[k] = {10 + k, 20 + k};
    const TabelaLinhas<Linha> copia = t;
    ASSERT_EQ(copia.size(), 5u);
    const int32_t esperado[5][2] = {{1, 2}, {3, 4}, {10, 20}, {11, 21}, {12, 22}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(copia[k].a, esperado[k][0]);
        EXPECT_EQ(copia[k].b, esperado[k][1]);
    }
}
