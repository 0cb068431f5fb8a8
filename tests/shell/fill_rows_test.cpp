// Rows cleared or filled by whole vector stores: every byte of the range
// gets the value, whatever its length (whole groups of 64 and 16 bytes and
// the 4-byte rest), and not one byte past it.
#include "shell/fill_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "shell/match_record.h"

using namespace vz;

TEST(Preenchebytes, FillsTheRangeAndNothingPastIt) {
    struct Caso {
        size_t bytes;
        uint32_t valor;
    };
    const Caso casos[] = {{0, 0xffffffffu},  {4, 0},   {12, 0x01020304u}, {16, 0xffffffffu},
                          {20, 0},           {60, 7u}, {64, 0xffffffffu}, {68, 0},
                          {84, 0x80000001u}, {432, 0}, {512, 0xffffffffu}};
    for (const Caso& c : casos) {
        // Guard bytes before and after the range, and a start that is not
        // aligned to 16.
        std::vector<uint8_t> memoria(c.bytes + 4 + 32, 0xab);
        uint8_t* const inicio = memoria.data() + 4 + 4;
        preenchebytes(inicio, c.bytes, c.valor);
        for (size_t k = 0; k < memoria.size(); ++k) {
            const uint8_t* const b = memoria.data() + k;
            if (b >= inicio && b < inicio + c.bytes) {
                uint32_t v;
                std::memcpy(&v, inicio + (b - inicio) / 4 * 4, 4);
                ASSERT_EQ(v, c.valor) << c.bytes << " bytes, byte " << (b - inicio);
            } else {
                ASSERT_EQ(*b, 0xab) << c.bytes << " bytes, guard byte " << k;
            }
        }
    }
}

TEST(Zeralinhas, ClearsRowsAsValueInitialisation) {
    std::vector<jogos> slots(41);
    std::memset(slots.data(), 0x5a, sizeof(jogos) * slots.size());
    zeralinhas(slots.data(), 40);  // the last one stays
    const jogos vazio{};
    for (size_t j = 0; j < 40; ++j)
        ASSERT_EQ(std::memcmp(&slots[j], &vazio, sizeof(jogos)), 0) << "slot " << j;
    const uint8_t* const ultimo = reinterpret_cast<const uint8_t*>(&slots[40]);
    for (size_t k = 0; k < sizeof(jogos); ++k) ASSERT_EQ(ultimo[k], 0x5a) << "byte " << k;
}
