#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "shell/sorting.h"

using namespace vz;

namespace {

struct Linha {
    int chave;
    int id;
    char recheio[7];  // a record size that is not a multiple of 4
};

int porChave(const Linha& a, const Linha& b) { return a.chave - b.chave; }

std::vector<Linha> aleatorio(std::mt19937& g, int n, int chaves) {
    std::vector<Linha> v(n);
    std::uniform_int_distribution<int> d(0, chaves - 1);
    for (int i = 0; i < n; ++i) v[i] = Linha{d(g), i, {}};
    return v;
}

}  // namespace

TEST(Ordenaregistros, SortsAndKeepsEveryRecord) {
    std::mt19937 g(20260101);
    for (int rodada = 0; rodada < 400; ++rodada) {
        const int n = 1 + static_cast<int>(g() % 300);
        const int chaves = 1 + static_cast<int>(g() % 12);  // many ties
        std::vector<Linha> v = aleatorio(g, n, chaves);
        const std::vector<Linha> original = v;
        ordenaregistros(v, 0, n - 1, porChave);
        ASSERT_TRUE(std::is_sorted(
            v.begin(), v.end(), [](const Linha& a, const Linha& b) { return a.chave < b.chave; }));
        std::vector<int> ids;
        for (const auto& l : v) {
            ids.push_back(l.id);
            ASSERT_EQ(l.chave, original[l.id].chave);
        }
        std::sort(ids.begin(), ids.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(ids[i], i);
    }
}

TEST(Ordenaregistros, UpToEightRecordsKeepTheOrderOfTies) {
    // Ranges of at most 8 records are sorted by insertion alone, which keeps
    // equal records in their order: a stable sort is the oracle.
    std::mt19937 g(7);
    for (int rodada = 0; rodada < 2000; ++rodada) {
        const int n = 1 + static_cast<int>(g() % 8);
        std::vector<Linha> v = aleatorio(g, n, 3);
        std::vector<Linha> oraculo = v;
        std::stable_sort(oraculo.begin(), oraculo.end(),
                         [](const Linha& a, const Linha& b) { return a.chave < b.chave; });
        ordenaregistros(v, 0, n - 1, porChave);
        for (int i = 0; i < n; ++i) ASSERT_EQ(v[i].id, oraculo[i].id);
    }
}

TEST(Ordenaregistros, TieOrderOfAPartitionedRange) {
    // Worked by hand: nine records a..i with keys 1 0 1 0 1 0 1 0 1. The
    // median of three leaves them, the pivot is e (1); the Hoare partition
    // swaps a<->i, c<->h, e<->g and splits after f; the right part {e, c, a}
    // and then the left part are insertion-sorted.
    std::vector<Linha> v;
    const int chaves[] = {1, 0, 1, 0, 1, 0, 1, 0, 1};
    for (int i = 0; i < 9; ++i) v.push_back(Linha{chaves[i], i, {}});
    ordenaregistros(v, 0, 8, porChave);
    const char esperado[] = "bhdfigeca";
    for (int i = 0; i < 9; ++i) EXPECT_EQ('a' + v[i].id, esperado[i]) << i;
}

TEST(Ordenaregistros, SubrangeAndEmptyRanges) {
    std::vector<Linha> v;
    const int chaves[] = {9, 5, 3, 7, 1, 8};
    for (int i = 0; i < 6; ++i) v.push_back(Linha{chaves[i], i, {}});
    const std::vector<Linha> original = v;
    ordenaregistros(v, 3, 3, porChave);
    ordenaregistros(v, 4, 2, porChave);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i].id, original[i].id);
    ordenaregistros(v, 1, 4, porChave);
    const int ids[] = {0, 4, 2, 1, 3, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i].id, ids[i]);
}

TEST(Ordenaregistros, LargeSortedAndReversedInputs) {
    for (int n : {1000, 100000}) {
        std::vector<Linha> v(n);
        for (int i = 0; i < n; ++i) v[i] = Linha{n - i, i, {}};
        ordenaregistros(v, 0, n - 1, porChave);
        for (int i = 0; i < n; ++i) ASSERT_EQ(v[i].chave, i + 1);
        ordenaregistros(v, 0, n - 1, porChave);
        for (int i = 0; i < n; ++i) ASSERT_EQ(v[i].chave, i + 1);
    }
}

TEST(Ordenainteiros, SortsTheFirstValues) {
    std::mt19937 g(3);
    for (int rodada = 0; rodada < 300; ++rodada) {
        const int n = 1 + static_cast<int>(g() % 200);
        std::vector<int32_t> v(n);
        for (auto& x : v) x = static_cast<int32_t>(g() % 20) - 10;
        const int fim = static_cast<int>(g() % n);
        std::vector<int32_t> oraculo = v;
        std::sort(oraculo.begin(), oraculo.begin() + fim + 1);
        ordenainteiros(v, fim);
        ASSERT_EQ(v, oraculo);
    }
    std::vector<int32_t> vazio;
    ordenainteiros(vazio, 5);
    EXPECT_TRUE(vazio.empty());
}

TEST(Ordenachaves, SameOrderAsOrdenaregistrosOnTheKeys) {
    // Packed values (key above the lowest 8 bits, the place in the list
    // below), copied and in place, against ordenaregistros comparing the
    // keys alone: every tie must come out in the same order. Few distinct
    // keys make many ties; the lengths cross the short ranges, the
    // partitions and the longest fast list; sorted and reversed runs and
    // the largest keys included.
    std::mt19937 g(11);
    const auto porchave = [](uint32_t a, uint32_t b) {
        return (a >> 8) < (b >> 8) ? -1 : (a >> 8) > (b >> 8) ? 1 : 0;
    };
    const uint32_t maior = (uint32_t{1} << 23) - 1;  // a key just below 2^31
    for (int rodada = 0; rodada < 6000; ++rodada) {
        const int n = static_cast<int>(g() % 80);
        const int tipo = rodada % 6;
        const uint32_t chaves = tipo == 0 ? 1 : tipo == 1 ? 3 : tipo == 2 ? 40 : 1u << 16;
        std::vector<uint32_t> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            uint32_t c = static_cast<uint32_t>(g()) % chaves;
            if (tipo == 3) c = static_cast<uint32_t>(i / 3);      // ascending runs
            if (tipo == 4) c = static_cast<uint32_t>(n - i / 2);  // descending runs
            if (tipo == 5) c = maior - static_cast<uint32_t>(g() % 5);
            v[static_cast<size_t>(i)] = c << 8 | static_cast<uint32_t>(i & 0xff);
        }
        std::vector<uint32_t> oraculo = v;
        ordenaregistros(oraculo, 0, n - 1, porchave);
        // The same values in place, followed by the room the sort works in:
        // the room comes out as it went in.
        std::vector<uint32_t> comfolga = v;
        for (int k = 0; k < kFolgaChaves; ++k) comfolga.push_back(static_cast<uint32_t>(g()) >> 1);
        const std::vector<uint32_t> folga(comfolga.begin() + n, comfolga.end());
        ordenachaves(v.data(), n);
        ASSERT_EQ(v, oraculo) << "round " << rodada << ", " << n << " values";
        ordenachavescomfolga(comfolga.data(), n);
        ASSERT_TRUE(std::equal(oraculo.begin(), oraculo.end(), comfolga.begin()))
            << "in place, round " << rodada << ", " << n << " values";
        ASSERT_TRUE(std::equal(folga.begin(), folga.end(), comfolga.begin() + n))
            << "the room, round " << rodada << ", " << n << " values";
    }
}
