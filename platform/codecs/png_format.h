#pragma once
// The byte-level rules of the PNG format that both the reader and the writer
// follow: big-endian numbers, chunk framing, row sizes, the Paeth predictor,
// the Adam7 passes and the packing of stored palette indices.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codecs/image_stream.h"

namespace vz::images::png {

inline uint32_t ReadBE32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

inline void PutBE32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// The CRC of a chunk: over its four-letter tag and then its body.
uint32_t ChunkCrc(std::string_view tag, const uint8_t* body, size_t n);

// Writes one whole chunk: length, tag, body, CRC.
void WriteChunk(TMemoryStream& s, std::string_view tag, const uint8_t* body, size_t n);

// Row size in bytes of a row of n pixels as PNG samples.
inline size_t RowBytes(uint8_t colorType, uint8_t depth, uint64_t n) {
    switch (colorType) {
    case 0:
    case 3: return size_t((n * depth + 7) / 8);
    case 2: return size_t(n * depth * 3 / 8);
    case 4: return size_t(n * depth * 2 / 8);
    case 6: return size_t(n * depth * 4 / 8);
    }
    return 0;
}

// Bytes per pixel that the row filters look back over (at least 1).
inline int FilterUnit(uint8_t colorType, uint8_t depth) {
    int u = 1;
    switch (colorType) {
    case 0: u = depth == 16 ? 2 : 1; break;
    case 3: u = 1; break;
    case 2: u = depth * 3 / 8; break;
    case 4: u = depth / 4; break;
    case 6: u = depth / 2; break;
    }
    return u < 1 ? 1 : u;
}

inline uint8_t PaethPredictor(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    if (pb <= pc) return uint8_t(b);
    return uint8_t(c);
}

struct Adam7Pass {
    int col0, colStep, row0, rowStep;
};
inline constexpr Adam7Pass kAdam7Passes[7] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8},
                                              {2, 4, 0, 4}, {0, 2, 2, 4}, {1, 2, 0, 2},
                                              {0, 1, 1, 2}};

// The palette index of pixel x of a stored row of 8, 4 or 1 bits per pixel.
inline int StoredIndex(const uint8_t* row, uint32_t x, int bits) {
    switch (bits) {
    case 8: return row[x];
    case 4: return (x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return 0;
}

}  // namespace vz::images::png
