#pragma once
// Held<T>: a value kept on the heap, so that the class that holds it needs
// only T's name, not its definition: a header can hold a record as a member
// without including the record's header. It behaves as the T it holds: a
// copy copies the T (never shares it), a move takes it over, and a const
// Held gives only const access (`operator->`, `operator*`, and `[]`,
// `begin`, `end` passed on to the T, for the tables of fixed size). Every
// member that creates, copies or destroys a T is a template used only where
// T is complete (the holder's constructors and destructor, defined beside
// the record's include).
//
// A moved-from Held holds nothing until it is assigned again, as a moved-from
// std::unique_ptr.
#include <utility>

namespace vz {

template <class T>
class Held {
public:
    Held() : p_(new T{}) {}
    Held(const Held& o) : p_(o.p_ ? new T(*o.p_) : nullptr) {}
    Held(Held&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Held& operator=(const Held& o) {
        if (this == &o) return *this;
        if (!o.p_) {
            delete std::exchange(p_, nullptr);
        } else if (p_) {
            *p_ = *o.p_;
        } else {
            p_ = new T(*o.p_);
        }
        return *this;
    }
    Held& operator=(Held&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Held() { delete p_; }

    T* operator->() { return p_; }
    const T* operator->() const { return p_; }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }

    template <class I>
    decltype(auto) operator[](const I& i) {
        return (*p_)[i];
    }
    template <class I>
    decltype(auto) operator[](const I& i) const {
        return std::as_const(*p_)[i];
    }
    auto begin() { return p_->begin(); }
    auto end() { return p_->end(); }
    auto begin() const { return std::as_const(*p_).begin(); }
    auto end() const { return std::as_const(*p_).end(); }

private:
    T* p_;
};

// What a member holds, boxed or not: for code written once over members of
// both kinds (the saved fixed tables).
template <class T>
T& conteudo(T& t) {
    return t;
}
template <class T>
T& conteudo(Held<T>& h) {
    return *h;
}
template <class T>
const T& conteudo(const Held<T>& h) {
    return *h;
}

}  // namespace vz
