#include "shell/sorting.h"

namespace vz {

namespace {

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

}  // namespace

void ordenainteiros(int32_t* valores, int fim) {
    if (valores == nullptr || fim <= 0) return;
    quicksort(valores, 0, fim);
}

}  // namespace vz
