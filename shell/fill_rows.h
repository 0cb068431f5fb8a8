#pragma once
// Rows of a few hundred bytes cleared or filled with one 32-bit value by
// 16-byte stores. The compiler makes such a clearing (a value-initialised
// row, a std::fill of a fixed array) a `rep stos`, slow to start for so few
// bytes; stores of whole vector registers are written out here instead.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vz {

// `bytes` bytes from `destino` set to the 32-bit value `valor` repeated
// (`bytes` a multiple of 4).
inline void preenchebytes(void* destino, size_t bytes, uint32_t valor) {
    char* const p = static_cast<char*>(destino);
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int32_t>(valor));
    for (; k + 64 <= bytes; k += 64) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k + 16), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k + 32), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k + 48), v);
    }
    for (; k + 16 <= bytes; k += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k), v);
#endif
    for (; k + 4 <= bytes; k += 4) std::memcpy(p + k, &valor, 4);
}

// `n` rows from `linhas` cleared to zero bytes (the value-initialised row of
// a record without member initialisers).
template <typename T>
inline void zeralinhas(T* linhas, size_t n) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    preenchebytes(linhas, n * sizeof(T), 0);
}

}  // namespace vz
