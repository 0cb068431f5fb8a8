#pragma once
// The allocator of the tables a long career holds the most rows of (the
// players and the archives of past seasons). It takes and gives memory as
// std::allocator does and writes every row the same way (resize zeroes,
// push_back and copies copy), with one addition: rows can be added without
// being written (`acrescentaporler`), for the load to read the file's rows
// straight into the table's own memory instead of through a buffer and a
// copy of every byte.
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace vz {

// The value a row added without being written is made from. Its conversion
// to a row only lets the vector's code that never runs for rows added at
// the end compile.
template <class T>
struct LinhaPorLer {
    operator T() const { return T{}; }
};

template <class T>
struct AlocadorLinhas {
    using value_type = T;

    AlocadorLinhas() noexcept = default;
    template <class U>
    AlocadorLinhas(const AlocadorLinhas<U>&) noexcept {}  // NOLINT: rebinding converts

    T* allocate(size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, size_t n) noexcept { std::allocator<T>{}.deallocate(p, n); }

    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    // A row added without being written: its bytes are the memory's until
    // the code that added it writes them.
    template <class U>
    void construct(U*, LinhaPorLer<U>) noexcept {}

    template <class U>
    bool operator==(const AlocadorLinhas<U>&) const noexcept {
        return true;
    }
};

template <class T>
using TabelaLinhas = std::vector<T, AlocadorLinhas<T>>;

// `n` rows of LinhaPorLer, for the vector's insert.
template <class T>
class LinhasPorLer {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = LinhaPorLer<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = const LinhaPorLer<T>*;
    using reference = LinhaPorLer<T>;

    LinhasPorLer() = default;
    explicit LinhasPorLer(difference_type i) : i_(i) {}
    reference operator*() const { return {}; }
    reference operator[](difference_type) const { return {}; }
    LinhasPorLer& operator++() {
        ++i_;
        return *this;
    }
    LinhasPorLer operator++(int) {
        LinhasPorLer a = *this;
        ++i_;
        return a;
    }
    LinhasPorLer& operator--() {
        --i_;
        return *this;
    }
    LinhasPorLer operator--(int) {
        LinhasPorLer a = *this;
        --i_;
        return a;
    }
    LinhasPorLer& operator+=(difference_type d) {
        i_ += d;
        return *this;
    }
    LinhasPorLer& operator-=(difference_type d) {
        i_ -= d;
        return *this;
    }
    friend LinhasPorLer operator+(LinhasPorLer a, difference_type d) { return a += d; }
    friend LinhasPorLer operator+(difference_type d, LinhasPorLer a) { return a += d; }
    friend LinhasPorLer operator-(LinhasPorLer a, difference_type d) { return a -= d; }
    friend difference_type operator-(LinhasPorLer a, LinhasPorLer b) { return a.i_ - b.i_; }
    friend bool operator==(LinhasPorLer a, LinhasPorLer b) { return a.i_ == b.i_; }
    friend auto operator<=>(LinhasPorLer a, LinhasPorLer b) { return a.i_ <=> b.i_; }

private:
    difference_type i_ = 0;
};

// Adds `n` rows at the end of the table without writing them and gives the
// first: the caller writes all of their bytes before anything reads them.
template <class T>
T* acrescentaporler(TabelaLinhas<T>& v, size_t n) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t antes = v.size();
    v.insert(v.end(), LinhasPorLer<T>(0), LinhasPorLer<T>(static_cast<std::ptrdiff_t>(n)));
    return v.data() + antes;
}

}  // namespace vz
