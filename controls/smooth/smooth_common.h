// Plumbing the smooth controls share: the signal a fill gives those who
// watch it go away, and the property macro that makes a getter and a setter
// that does nothing when the value is already held and otherwise stores it
// and calls the class's Changed().
#pragma once
#include <functional>
#include <map>

namespace vz::smooth {

class ChangeSignal {
public:
    using Id = int;
    Id connect(std::function<void()> f) {
        slots_[++last_] = std::move(f);
        return last_;
    }
    void disconnect(Id id) { slots_.erase(id); }
    void fire() const {
        // A slot may disconnect itself or others while it runs.
        auto copy = slots_;
        for (auto& [id, f] : copy)
            if (slots_.count(id) && f) f();
    }

private:
    std::map<Id, std::function<void()>> slots_;
    Id last_ = 0;
};

}  // namespace vz::smooth

#define VZ_PROPERTY(Type, Name, Default)         \
public:                                          \
    const Type& Name() const { return F##Name; } \
    void set##Name(const Type& v) {              \
        if (F##Name == v) return;                \
        F##Name = v;                             \
        Changed();                               \
    }                                            \
                                                 \
private:                                         \
    Type F##Name = Default;
