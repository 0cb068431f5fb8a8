/*
 * Holds one process-wide pointer to the policy that Gerador::Randomize consults, and supplies two
 * stateless policies to install there.
 */
#include "shell/random.h"

#include <atomic>
#include <chrono>

namespace vz {

namespace {

class Never final : public ReseedPolicy {
public:
    bool novaSemente(uint32_t&) override { return false; }
};

class Clock final : public ReseedPolicy {
public:
    bool novaSemente(uint32_t& semente) override {
        // Milliseconds of the system clock, folded to 32 bits.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        // Keeps the low 32 bits, so values repeat about every 49.7 days: 2^32 + 5 ms gives 5.
        semente = static_cast<uint32_t>(static_cast<uint64_t>(ms));
        return true;
    }
};

std::atomic<ReseedPolicy*> g_policy{nullptr};

}  // namespace

ReseedPolicy& semReseed() {
    static Never never;
    return never;
}

ReseedPolicy& reseedRelogio() {
    static Clock clock;
    return clock;
}

// Stores only the pointer, so the policy must outlive its installation.
void setReseedPolicy(ReseedPolicy* policy) { g_policy.store(policy); }

ReseedPolicy& reseedPolicy() {
    ReseedPolicy* p = g_policy.load();
    return p ? *p : semReseed();
}

}  // namespace vz
