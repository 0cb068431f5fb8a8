// The program's memory policy: the room it asks for is made once and kept,
// and memory freed stays with the program instead of going back to the
// system (where taking it again costs a fault per page).
#include "shell/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// AddressSanitizer puts an allocator of its own in place of the GNU one: the
// room is still asked for, but no heap top is kept where it could be seen,
// and mallinfo2() reads zero there.
#if defined(__SANITIZE_ADDRESS__)
#define VZ_ALOCADOR_DO_SANITIZADOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VZ_ALOCADOR_DO_SANITIZADOR 1
#endif
#endif

using namespace vz;

TEST(Memoria, TheRoomIsMadeOnceAndFreedMemoryStays) {
#if !defined(__linux__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the room is made only with the GNU allocator";
#else
    constexpr size_t kMiB = size_t{1} << 20;
    preparamemoria(40 * kMiB);
    const size_t feita = memoriapreparada();
    EXPECT_GE(feita, 40 * kMiB);
    // Asking for less changes nothing; asking for more adds the difference.
    preparamemoria(8 * kMiB);
    EXPECT_EQ(memoriapreparada(), feita);
    preparamemoria(feita + 50 * kMiB);
    EXPECT_GE(memoriapreparada(), feita + 50 * kMiB);
#ifdef VZ_ALOCADOR_DO_SANITIZADOR
    GTEST_SKIP() << "the heap's top cannot be seen under AddressSanitizer's allocator";
#endif
    // The room is free memory at the heap's top, and a large block taken
    // and freed there goes back to it, not to the system.
    EXPECT_GE(mallinfo2().keepcost, 60 * kMiB);
    void* bloco = std::malloc(20 * kMiB);
    ASSERT_NE(bloco, nullptr);
    static_cast<volatile char*>(bloco)[0] = 1;
    std::free(bloco);
    EXPECT_GE(mallinfo2().keepcost, 60 * kMiB);
#endif
}
