#pragma once
// The game's one random generator: a linear congruential generator,
//   seed := seed * 134775813 + 1 (mod 2^32),
// where a draw of n returns the high 32 bits of n * seed (0 .. n-1). It lives
// in the World, so a whole career is reproducible from its seed.
//
// "Re-seed from the clock" goes through a process-wide ReseedPolicy. The
// default never re-seeds: tests, benchmarks and varzelan-lab keep their
// seeds. Only the game program installs the clock policy at start-up.
#include <cstdint>

namespace vz {

class ReseedPolicy {
public:
    virtual ~ReseedPolicy() = default;
    // Gives a new seed, or false to keep the current one.
    virtual bool novaSemente(uint32_t& semente) = 0;
};

// Never re-seeds (the default).
ReseedPolicy& semReseed();
// Re-seeds from the system clock, as the game does in play.
ReseedPolicy& reseedRelogio();

// The policy in force for the whole process. Passing nullptr restores the
// default (never re-seed).
void setReseedPolicy(ReseedPolicy* policy);
ReseedPolicy& reseedPolicy();

struct Gerador {
    uint32_t randseed = 0;

    // Advances the seed and returns it.
    uint32_t proximo() {
        randseed = randseed * 134775813u + 1u;
        return randseed;
    }
    // Random(n): 0 .. n-1; n <= 0 gives 0 (the draw is still made, so the
    // sequence does not depend on the argument).
    int32_t Random(int32_t n) {
        const uint64_t s = proximo();
        if (n <= 0) return 0;
        return static_cast<int32_t>((s * static_cast<uint64_t>(n)) >> 32);
    }
    // Advances the seed by `passos` draws at once, as that many proximo()
    // would: the n-step map is again s := A * s + C (mod 2^32), built by
    // squaring the one-step map.
    void avanca(uint64_t passos) {
        uint32_t a = 134775813u, c = 1u;  // the map of 2^i steps
        uint32_t ra = 1u, rc = 0u;        // the map of the steps taken so far
        for (; passos != 0; passos >>= 1) {
            if (passos & 1u) {
                ra *= a;
                rc = rc * a + c;
            }
            c = c * a + c;
            a *= a;
        }
        randseed = randseed * ra + rc;
    }
    // Random(): a real in [0, 1): the new seed over 2^32.
    double Random() { return static_cast<double>(proximo()) * (1.0 / 4294967296.0); }
    // RandomRange(a, b): a .. b-1 (with a > b the two are swapped first).
    int32_t RandomRange(int32_t a, int32_t b) {
        if (a > b) {
            const int32_t t = a;
            a = b;
            b = t;
        }
        return Random(b - a) + a;
    }
    // Re-seeds from the clock when the process policy allows it; a no-op in
    // tests and in the lab.
    void Randomize() {
        uint32_t s = randseed;
        if (reseedPolicy().novaSemente(s)) randseed = s;
    }
};

}  // namespace vz
