#include "shell/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#define VZ_MEMORIA_GLIBC 1
#endif

namespace vz {

namespace {

std::mutex gTrava;  // the room is made by one thread at a time
size_t gPreparada = 0;

#ifdef VZ_MEMORIA_GLIBC
// Blocks up to this size come from the heap, where they are reused after
// being freed; larger ones are mapped on their own (and given back when
// freed). The allocator takes no larger value.
constexpr size_t kLimiteHeap = size_t{32} << 20;
// The room is made in blocks just below that limit: each block's first page
// is written (the allocator's marks), so fewer blocks touch fewer pages.
constexpr size_t kPedaco = kLimiteHeap - (size_t{1} << 20);

void paginasgrandes(const void* inicio, size_t bytes) {
#if defined(MADV_HUGEPAGE)
    // Whole pages around the block: they are the heap's own, as the block is.
    constexpr uintptr_t kPagina = 4096;
    const uintptr_t de = reinterpret_cast<uintptr_t>(inicio) & ~(kPagina - 1);
    const uintptr_t ate =
        (reinterpret_cast<uintptr_t>(inicio) + bytes + kPagina - 1) & ~(kPagina - 1);
    madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);
#else
    (void)inicio;
    (void)bytes;
#endif
}
#endif

}  // namespace

void preparamemoria(size_t bytes) {
#ifdef VZ_MEMORIA_GLIBC
    const std::lock_guard<std::mutex> trava(gTrava);
    if (gPreparada == 0) {
        // Memory freed at the heap's top is kept, not given back: the next
        // table or list of that size takes it without a fault.
        mallopt(M_TRIM_THRESHOLD, INT32_MAX);
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLimiteHeap));
    }
    if (bytes <= gPreparada) return;
    // Blocks as large as the whole room are taken one after the other from
    // the heap's top (the room made before first, then new memory), marked
    // for large pages and freed together: they become free room at the
    // top, kept by the setting above, where the next allocations are cut
    // from.
    std::vector<void*> blocos;
    blocos.reserve(bytes / kPedaco + 1);
    size_t feito = 0;
    while (feito < bytes) {
        const size_t n = std::min(kPedaco, bytes - feito);
        void* p = std::malloc(n);
        if (!p) break;
        paginasgrandes(p, n);
        blocos.push_back(p);
        feito += n;
    }
    for (auto it = blocos.rbegin(); it != blocos.rend(); ++it) std::free(*it);
    if (feito >= bytes) gPreparada = bytes;
#else
    (void)bytes;
#endif
}

size_t memoriapreparada() {
    const std::lock_guard<std::mutex> trava(gTrava);
    return gPreparada;
}

}  // namespace vz
