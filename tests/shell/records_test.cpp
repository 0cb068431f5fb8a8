// The layouts are pinned by static_asserts in the record headers; these tests
// check what the asserts cannot: 1-based fields land on the right bytes, and
// a record survives a trip through raw bytes unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shell/club_record.h"
#include "shell/main_record.h"
#include "shell/player_record.h"
#include "shell/ticket_prices_record.h"

using namespace vz;

namespace {

template <typename T>
int32_t int32At(const T& rec, size_t off) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + off, 4);
    return v;
}

}  // namespace

TEST(Records, OneBasedFieldsOfGeralLandOnTheirBytes) {
    geral_ g{};
    g.humanos[1] = 111;
    g.humanos[6] = 666;
    g.tecnicoshumanos[1] = 7;
    g.arbitrosjogo[1] = 3;
    g.arbitrosjogo[12] = 42;
    EXPECT_EQ(int32At(g, 300), 111);
    EXPECT_EQ(int32At(g, 320), 666);
    EXPECT_EQ(int32At(g, 20), 7);
    EXPECT_EQ(int32At(g, 5268), 3);
    EXPECT_EQ(int32At(g, 5312), 42);
    EXPECT_THROW(g.humanos[0], std::out_of_range);
    EXPECT_THROW(g.humanos[7], std::out_of_range);
}

TEST(Records, GroupTablesAndForeignClubsOfGeral) {
    geral_ g{};
    g.grupocont(2, 3, 4) = 55;  // block 2 at 4164 + 128, group 3 at +32, slot 4 at +12
    EXPECT_EQ(int32At(g, 4164 + 2 * 128 + 32 + 12), 55);
    g.gruposelecao(8, 1) = 9;
    EXPECT_EQ(int32At(g, 4692 + 7 * 16), 9);
    // Row r of the foreign clubs: count at 3984 + 4r, entry k at 380 + 80r + 4k.
    for (int r : {1, 17, 44}) {
        g.estrangeiros.contagem(r) = r;
        g.estrangeiros.clube(r, 1) = 1000 + r;
        g.estrangeiros.clube(r, 20) = 2000 + r;
        EXPECT_EQ(int32At(g, 3984 + 4 * r), r);
        EXPECT_EQ(int32At(g, 380 + 80 * r + 4), 1000 + r);
        EXPECT_EQ(int32At(g, 380 + 80 * r + 80), 2000 + r);
    }
    EXPECT_THROW(g.estrangeiros.clube(45, 1), std::out_of_range);
    EXPECT_THROW(g.estrangeiros.clube(1, 21), std::out_of_range);
}

TEST(Records, OneBasedFieldsOfTime) {
    time_ t{};
    t.ingresso[1] = 10;
    t.capacidade[1] = 5000;
    t.capacidade[4] = 44;
    t.pontoscolocacao[1] = 8;
    t.pontoscolocacao[10] = 9;
    t.eventomoral() = 3;
    t.titulosestaduais() = 2;
    EXPECT_EQ(int32At(t, 492), 10);
    EXPECT_EQ(int32At(t, 508), 5000);
    EXPECT_EQ(int32At(t, 520), 44);
    EXPECT_EQ(int32At(t, 688), 8);  // kind k at 684 + 4k
    EXPECT_EQ(int32At(t, 724), 9);
    EXPECT_EQ(int32At(t, 560), 3);
    EXPECT_EQ(int32At(t, 564), 2);
    t.disputados[1] = 10;
    t.vitorias[1] = 4;
    t.derrotas[1] = 3;
    EXPECT_EQ(t.empates(1), 3);
}

TEST(Records, RawBytesRoundTripIsByteIdentical) {
    // Fill every byte (reserved ranges included) with a pattern, copy it in
    // and out as raw bytes, and compare.
    std::vector<unsigned char> pattern(sizeof(geral_));
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<unsigned char>(i * 37 + 11);
    geral_ g;
    std::memcpy(&g, pattern.data(), sizeof g);
    geral_ copy = g;
    std::vector<unsigned char> back(sizeof(geral_));
    std::memcpy(back.data(), &copy, sizeof copy);
    EXPECT_EQ(back, pattern);
}

TEST(Records, PlayerMoneyAndDatesAtTheirOffsets) {
    jogador_ j{};
    j.salario = paraMoeda(1500);
    j.contratoate = 40544.0;  // 1 January 2011
    j.evolucao = 0.5f;
    int64_t m;
    std::memcpy(&m, reinterpret_cast<const unsigned char*>(&j) + 56, 8);
    EXPECT_EQ(m, 15000000);
    double d;
    std::memcpy(&d, reinterpret_cast<const unsigned char*>(&j) + 112, 8);
    EXPECT_EQ(d, 40544.0);
    float f;
    std::memcpy(&f, reinterpret_cast<const unsigned char*>(&j) + 128, 4);
    EXPECT_EQ(f, 0.5f);
    EXPECT_EQ(unidadesMoeda(j.salario), 1500);
    EXPECT_EQ(unidadesMoeda(-12345678), -1234);  // cut towards zero
}

TEST(Records, TicketPriceTableIsOneBasedBySector) {
    precoingresso_ p{};
    p[0][1] = 3;
    p[4][4] = 30;
    int32_t first, last;
    std::memcpy(&first, reinterpret_cast<const unsigned char*>(&p), 4);
    std::memcpy(&last, reinterpret_cast<const unsigned char*>(&p) + 76, 4);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 30);
    EXPECT_THROW(p[5][1], std::out_of_range);
    EXPECT_THROW(p[0][0], std::out_of_range);
}
