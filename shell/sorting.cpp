#include "shell/sorting.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vz {

namespace {

// The sort works on values with room after the last one (kFolgaChaves
// values), so that whole groups of four can be written and of eight read.
static_assert(kFolgaChaves >= 8);

inline uint32_t chave(uint32_t v) { return v >> 8; }

// a[x] and a[y] in the order of their keys, as a swap when the first key is
// the greater.
inline void ordenapar(uint32_t* a, int x, int y) {
    const uint32_t u = a[x], v = a[y];
    // All ones to swap, by arithmetic: a branch would guess wrong half the
    // time.
    const uint32_t troca = 0u - static_cast<uint32_t>(chave(u) > chave(v));
    const uint32_t diferenca = (u ^ v) & troca;
    a[x] = u ^ diferenca;
    a[y] = v ^ diferenca;
}

// Bit k of `menores` / `maiores`: the key of a[k] is below / above the key
// `pivo`, for k < n. Bits from n on are undefined.
inline void comparacoes(const uint32_t* a, int n, uint32_t pivo, uint64_t& menores,
                        uint64_t& maiores) {
    // A value below pivo << 8 has a smaller key; one above pivo << 8 | 255 a
    // greater one.
    const uint32_t piso = pivo << 8, teto = piso | 0xffu;
    uint64_t lt = 0, gt = 0;
#if defined(__SSE2__)
    // The values are below 2^31: signed comparisons order them.
    const __m128i vpiso = _mm_set1_epi32(static_cast<int32_t>(piso));
    const __m128i vteto = _mm_set1_epi32(static_cast<int32_t>(teto));
    // Eight values a step: the answers narrowed to one byte each, those
    // below the pivot in the low half of one mask, those above in the high.
    for (int k = 0; k < n; k += 8) {
        const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k + 4));
        const __m128i abaixo =
            _mm_packs_epi32(_mm_cmpgt_epi32(vpiso, x0), _mm_cmpgt_epi32(vpiso, x1));
        const __m128i acima =
            _mm_packs_epi32(_mm_cmpgt_epi32(x0, vteto), _mm_cmpgt_epi32(x1, vteto));
        const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(abaixo, acima)));
        lt |= static_cast<uint64_t>(bits & 0xffu) << k;
        gt |= static_cast<uint64_t>(bits >> 8) << k;
    }
#else
    for (int k = 0; k < n; ++k) {
        lt |= static_cast<uint64_t>(a[k] < piso) << k;
        gt |= static_cast<uint64_t>(a[k] > teto) << k;
    }
#endif
    menores = lt;
    maiores = gt;
}

// The insertion sort of a range of 2 .. 8 values, which keeps equal keys in
// their order: each value goes to its rank, the number of values with a
// smaller key plus those before it with the same key. a has room for 8
// values; those past the range stay as they are. A range of up to 4 (about
// a third of those a squad's list leaves) ranks one group of four only.
[[gnu::always_inline]] inline void ordenacurta(uint32_t* a, int n) {
#if defined(__SSE2__)
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i p0 = _mm_setr_epi32(0, 1, 2, 3), p1 = _mm_setr_epi32(4, 5, 6, 7);
    const __m128i vn = _mm_set1_epi32(n);
    // Key and place as one number (key * 8 + place); a place past the range
    // ranks after every value of the range and keeps its place.
    const __m128i fora = _mm_set1_epi32(1 << 30);
    const auto marca = [&](__m128i v, __m128i p) {
        const __m128i dentro = _mm_cmpgt_epi32(vn, p);
        const __m128i e = _mm_slli_epi32(_mm_srli_epi32(v, 8), 3);
        return _mm_or_si128(_mm_or_si128(_mm_and_si128(dentro, e), _mm_andnot_si128(dentro, fora)),
                            p);
    };
    const __m128i e0 = marca(v0, p0);
    if (n <= 4) {
        // A range of up to 4 values: one group of four, ranked among
        // themselves (the values after them keep their places).
        __m128i r = _mm_setzero_si128();
        r = _mm_sub_epi32(r, _mm_cmpgt_epi32(e0, _mm_shuffle_epi32(e0, 0x00)));
        r = _mm_sub_epi32(r, _mm_cmpgt_epi32(e0, _mm_shuffle_epi32(e0, 0x55)));
        r = _mm_sub_epi32(r, _mm_cmpgt_epi32(e0, _mm_shuffle_epi32(e0, 0xaa)));
        r = _mm_sub_epi32(r, _mm_cmpgt_epi32(e0, _mm_shuffle_epi32(e0, 0xff)));
        alignas(16) int32_t rank4[4];
        alignas(16) uint32_t valor4[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(rank4), r);
        _mm_store_si128(reinterpret_cast<__m128i*>(valor4), v0);
        for (int k = 0; k < 4; ++k) a[rank4[k]] = valor4[k];
        return;
    }
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4));
    const __m128i e1 = marca(v1, p1);
    __m128i r0 = _mm_setzero_si128(), r1 = _mm_setzero_si128();
    const auto conta = [&](__m128i b) {
        r0 = _mm_sub_epi32(r0, _mm_cmpgt_epi32(e0, b));
        r1 = _mm_sub_epi32(r1, _mm_cmpgt_epi32(e1, b));
    };
    conta(_mm_shuffle_epi32(e0, 0x00));
    conta(_mm_shuffle_epi32(e0, 0x55));
    conta(_mm_shuffle_epi32(e0, 0xaa));
    conta(_mm_shuffle_epi32(e0, 0xff));
    conta(_mm_shuffle_epi32(e1, 0x00));
    conta(_mm_shuffle_epi32(e1, 0x55));
    conta(_mm_shuffle_epi32(e1, 0xaa));
    conta(_mm_shuffle_epi32(e1, 0xff));
    alignas(16) int32_t rank[8];
    alignas(16) uint32_t valor[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(rank), r0);
    _mm_store_si128(reinterpret_cast<__m128i*>(rank + 4), r1);
    _mm_store_si128(reinterpret_cast<__m128i*>(valor), v0);
    _mm_store_si128(reinterpret_cast<__m128i*>(valor + 4), v1);
    for (int k = 0; k < 8; ++k) a[rank[k]] = valor[k];
#else
    uint32_t saida[8];
    for (int k = 0; k < n; ++k) {
        int r = 0;
        for (int m = 0; m < n; ++m)
            r += chave(a[m]) < chave(a[k]) || (chave(a[m]) == chave(a[k]) && m < k);
        saida[r] = a[k];
    }
    std::memcpy(a, saida, sizeof(uint32_t) * static_cast<size_t>(n));
#endif
}

void quicksort(int32_t* a, int lo, int hi) {
    int i;
    do {
        i = lo;
        int j = hi;
        const int32_t pivo = a[(lo + hi) / 2];
        do {
            while (a[i] < pivo) ++i;
            while (a[j] > pivo) --j;
            if (i <= j) {
                std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j) quicksort(a, lo, j);
        lo = i;
    } while (i < hi);
}

// ordenachaves of 2 .. kMaxChaves values followed by kFolgaChaves more.
[[gnu::always_inline]] inline void ordenanafolga(uint32_t* a, int n) {
    // The steps of ordenaregistros, each made without a branch per value:
    // the median of three by selections, the Hoare partition by bit sets of
    // the values below and above the pivot, a short range by ranks.
    FaixasPendentes<kMaxChaves> pendentes;
    int lo = 0, hi = n - 1;
    for (;;) {
        while (lo < hi) {
            if (hi - lo <= 7) {
                ordenacurta(a + lo, hi - lo + 1);
                break;
            }
            const int meio = lo + (hi - lo) / 2;
            ordenapar(a, lo, meio);
            ordenapar(a, meio, hi);
            ordenapar(a, lo, meio);
            const int tamanho = hi - lo + 1;
            uint64_t menores, maiores;
            comparacoes(a + lo, tamanho, chave(a[meio]), menores, maiores);
            // The scan from the left stops at a key not below the pivot's,
            // the scan from the right at one not above it; after a swap
            // each stops at the latest at the place the other has just left.
            // `parai` holds the places the left scan may still stop at (its
            // lowest is the next stop), `paraj` those of the right scan (its
            // highest): a swap at i and j takes i out of the first and puts
            // j in, and takes j out of the second and puts i in.
            uint64_t parai = ~menores;
            uint64_t paraj = ~maiores & (~uint64_t{0} >> (64 - tamanho));
            int i, j;
            for (;;) {
                i = __builtin_ctzll(parai);
                j = 63 - __builtin_clzll(paraj);
                if (i >= j) break;
                const uint32_t t = a[lo + i];
                a[lo + i] = a[lo + j];
                a[lo + j] = t;
                const uint64_t bitj = uint64_t{1} << j;
                parai = (parai & (parai - 1)) | bitj;
                paraj = (paraj ^ bitj) | uint64_t{1} << i;
            }
            const int c = lo + j;
            pendentes.divide(lo, hi, c);
        }
        if (!pendentes.retoma(lo, hi)) break;
    }
}

// A list past the fast way, through ordenaregistros itself.
void ordenalonga(uint32_t* valores, int n) {
    ordenaregistros(valores, 0, n - 1, [](uint32_t x, uint32_t y) {
        return chave(x) < chave(y) ? -1 : chave(x) > chave(y) ? 1 : 0;
    });
}

}  // namespace

void ordenachaves(uint32_t* valores, int n) {
    if (valores == nullptr || n < 2) return;
    if (n > kMaxChaves) {
        ordenalonga(valores, n);
        return;
    }
    uint32_t a[kMaxChaves + kFolgaChaves];
    std::memcpy(a, valores, sizeof(uint32_t) * static_cast<size_t>(n));
    std::memset(a + n, 0, sizeof(uint32_t) * kFolgaChaves);
    ordenanafolga(a, n);
    std::memcpy(valores, a, sizeof(uint32_t) * static_cast<size_t>(n));
}

void ordenachavescomfolga(uint32_t* valores, int n) {
    if (valores == nullptr || n < 2) return;
    if (n > kMaxChaves)
        ordenalonga(valores, n);
    else
        ordenanafolga(valores, n);
}

void ordenainteiros(int32_t* valores, int fim) {
    if (valores == nullptr || fim <= 0) return;
    quicksort(valores, 0, fim);
}

}  // namespace vz
