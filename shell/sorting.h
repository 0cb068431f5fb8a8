#pragma once
// The two sorts of the game.
//
// ordenaregistros: the one sort of record arrays (standings rows, referee
// rankings, scorer lists, candidate lists ...). Its exact order of equal
// records is part of the game's behaviour (tables must come out the same
// from the same seed), so it is this specific algorithm, not std::sort:
// ranges of at most 8 records by insertion sort, larger ones by a Hoare
// partition around the median of three, the larger part kept on a stack and
// the smaller one worked on first. It is not stable; callers that want random
// tie-breaks store a random key in each row and compare it last.
//
// compara(a, b) returns a negative number, 0 or a positive number.
#include <cstdint>
#include <utility>
#include <vector>

namespace vz {

// The ranges still to sort by a quicksort: after a partition at c the
// smaller side is sorted next and the larger waits, which bounds the depth
// by log2 of the count.
template <int N>
class FaixasPendentes {
public:
    // Splits lo..hi at c: lo..hi becomes the smaller side, the larger waits.
    void divide(int& lo, int& hi, int c) {
        if (c - lo <= hi - c) {
            pilha_[topo_++] = {c + 1, hi};
            hi = c;
        } else {
            pilha_[topo_++] = {lo, c};
            lo = c + 1;
        }
    }
    // Takes the next waiting range into lo..hi; false when none waits.
    bool retoma(int& lo, int& hi) {
        if (topo_ == 0) return false;
        --topo_;
        lo = pilha_[topo_].lo;
        hi = pilha_[topo_].hi;
        return true;
    }

private:
    struct Faixa {
        int lo, hi;
    };
    Faixa pilha_[N];
    int topo_ = 0;
};

template <typename T, typename Compara>
void ordenaregistros(T* base, int inicio, int fim, Compara compara) {
    if (base == nullptr || inicio >= fim) return;
    FaixasPendentes<64> pendentes;
    int lo = inicio, hi = fim;
    for (;;) {
        while (lo < hi) {
            if (hi - lo <= 7) {
                for (int a = lo + 1; a <= hi; ++a) {
                    T buffer = base[a];
                    int g = a;
                    while (g > lo && compara(base[g - 1], buffer) > 0) {
                        base[g] = base[g - 1];
                        --g;
                    }
                    base[g] = buffer;
                }
                break;
            }
            const int meio = lo + (hi - lo) / 2;
            using std::swap;
            if (compara(base[lo], base[meio]) > 0) swap(base[lo], base[meio]);
            if (compara(base[meio], base[hi]) > 0) swap(base[meio], base[hi]);
            if (compara(base[lo], base[meio]) > 0) swap(base[lo], base[meio]);

            const T pivo = base[meio];
            int i = lo - 1, j = hi + 1, c;
            for (;;) {
                do ++i;
                while (compara(base[i], pivo) < 0);
                do --j;
                while (compara(pivo, base[j]) < 0);
                if (i >= j) {
                    c = j;
                    break;
                }
                swap(base[i], base[j]);
            }
            pendentes.divide(lo, hi, c);
        }
        if (!pendentes.retoma(lo, hi)) return;
    }
}

// The records inicio..fim (inclusive) of a vector; indices outside the
// vector are clipped to it.
template <typename T, typename A, typename Compara>
void ordenaregistros(std::vector<T, A>& v, int inicio, int fim, Compara compara) {
    if (v.empty()) return;
    if (inicio < 0) inicio = 0;
    if (fim > static_cast<int>(v.size()) - 1) fim = static_cast<int>(v.size()) - 1;
    ordenaregistros(v.data(), inicio, fim, compara);
}

// ordenachaves: ordenaregistros over packed records, with few unpredictable
// branches. Each value, below 2^31, holds its key in the bits above the
// lowest 8 and a payload in the lowest 8; the n values come out in exactly
// the order ordenaregistros gives them when it compares the keys alone,
// equal keys included. Up to kMaxChaves values take the fast way; a longer
// list goes through ordenaregistros itself.
inline constexpr int kMaxChaves = 64;
void ordenachaves(uint32_t* valores, int n);

// ordenachaves in place, for values followed by room for kFolgaChaves more
// (their own values, read and written back as they are): up to kMaxChaves
// values are sorted where they lie, without a copy.
inline constexpr int kFolgaChaves = 8;
void ordenachavescomfolga(uint32_t* valores, int n);

// ordenainteiros: sorts the values 0..fim ascending, in place.
void ordenainteiros(int32_t* valores, int fim);
inline void ordenainteiros(std::vector<int32_t>& valores, int fim) {
    if (fim > static_cast<int>(valores.size()) - 1) fim = static_cast<int>(valores.size()) - 1;
    if (fim > 0) ordenainteiros(valores.data(), fim);
}

}  // namespace vz
