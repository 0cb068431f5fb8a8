#pragma once
// IndexedArray<T, Lo, Hi>: a fixed array indexed Lo..Hi (inclusive), for the
// tables and record fields that are not 0-based (calendario [1..366],
// humanos [1..6], ingresso [1..4], ...). Its bytes are exactly the Hi - Lo + 1
// elements, so it may sit inside a saved record. An index out of range throws
// std::out_of_range: that is a fault of the caller, never silent corruption.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vz {

template <typename T, int Lo, int Hi>
struct IndexedArray {
    static_assert(Hi >= Lo);
    static constexpr int first = Lo;
    static constexpr int last = Hi;
    static constexpr int count = Hi - Lo + 1;

    T items[count];

    static constexpr bool contains(int i) { return i >= Lo && i <= Hi; }

    T& operator[](int i) { return items[check(i)]; }
    const T& operator[](int i) const { return items[check(i)]; }

    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

    void fill(const T& v) {
        for (auto& x : items) x = v;
    }

private:
    static int check(int i) {
        if (i < Lo || i > Hi)
            throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                    std::to_string(Lo) + ".." + std::to_string(Hi));
        return i - Lo;
    }
};

}  // namespace vz
