#include "shell/memory.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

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
void* gCalco = nullptr;  // the block that keeps the heap's first small pages out of use
// Blocks up to this size come from the heap, where they are reused after
// being freed; larger ones are mapped on their own (and given back when
// freed). The allocator takes no larger value.
constexpr size_t kLimiteHeap = size_t{32} << 20;
// How many blocks may be mapped on their own at once (the allocator's own
// default, given back once the room is made).
constexpr int kMapeados = 65536;
constexpr uintptr_t kPaginaGrande = uintptr_t{2} << 20;
// A block of n bytes takes n + kMarca bytes of the heap, rounded up to 16:
// the next block starts that far after it.
constexpr size_t kMarca = sizeof(size_t);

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
    // One block as large as the whole room is taken from the heap's top (the
    // room made before first, then new memory), marked for large pages and
    // freed: it becomes free room at the top, kept by the setting above,
    // where the next allocations are cut from. One block, for the allocator
    // writes its marks at both ends of each block it takes, before the
    // block is marked: a mark inside the room would be a small page there,
    // and every page of the 2 MiB around it would stay small. A block this
    // large comes from the heap only while no block may be mapped on its own.
    //
    // The first room starts at a large page's edge: the heap below it starts
    // wherever the program ends, so the rest of that large page can only be
    // small pages, each a fault of its own, far slower than a large page for
    // the same bytes. A block that is never freed fills it up to the edge
    // (its bytes past the allocator's marks are never touched), and
    // everything the program allocates later lies in the room.
    mallopt(M_MMAP_MAX, 0);
    void* p = std::malloc(bytes);
    if (p && gPreparada == 0 && !gCalco) {
        const uintptr_t inicio = reinterpret_cast<uintptr_t>(p);
        const uintptr_t borda = (inicio + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
        if (borda - inicio >= 64) {
            std::free(p);
            gCalco = std::malloc(borda - inicio - kMarca);
            p = std::malloc(bytes);
        }
    }
    mallopt(M_MMAP_MAX, kMapeados);
    if (!p) return;
    paginasgrandes(p, bytes);
    std::free(p);
    gPreparada = bytes;
#else
    (void)bytes;
#endif
}

size_t memoriapreparada() {
    const std::lock_guard<std::mutex> trava(gTrava);
    return gPreparada;
}

}  // namespace vz
