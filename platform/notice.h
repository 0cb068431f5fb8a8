// The framework's change links and free notifications for objects that are
// not widgets (image lists, picture containers): a control that refers to
// one holds a NoticeLink to it, is told when it changes and when it goes,
// and forgets it then. A link ends by itself when its holder goes first.
#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace vz {

class Notifier;

class NoticeLink {
public:
    NoticeLink() = default;
    ~NoticeLink() { reset(); }
    NoticeLink(const NoticeLink&) = delete;
    NoticeLink& operator=(const NoticeLink&) = delete;

    // Follows n (nullptr: nothing): onChange when it changes, onFree when it
    // goes (the link is already off then).
    inline void attach(const Notifier* n, std::function<void()> onChange,
                       std::function<void()> onFree);
    inline void reset();
    const Notifier* source() const { return n_; }

private:
    friend class Notifier;
    const Notifier* n_ = nullptr;
    std::function<void()> change_, free_;
};

class Notifier {
public:
    Notifier() = default;
    // Links follow one object: a copy starts with none.
    Notifier(const Notifier&) {}
    Notifier& operator=(const Notifier&) { return *this; }
    ~Notifier() {
        const std::vector<NoticeLink*> links = std::move(links_);
        links_.clear();
        for (NoticeLink* l : links) l->n_ = nullptr;
        for (NoticeLink* l : links)
            if (l->free_) l->free_();
    }
    // Tells every link that the object changed.
    void changed() const {
        const std::vector<NoticeLink*> links = links_;
        for (NoticeLink* l : links)
            if (std::find(links_.begin(), links_.end(), l) != links_.end() && l->change_)
                l->change_();
    }

private:
    friend class NoticeLink;
    mutable std::vector<NoticeLink*> links_;
};

void NoticeLink::attach(const Notifier* n, std::function<void()> onChange,
                        std::function<void()> onFree) {
    reset();
    n_ = n;
    change_ = std::move(onChange);
    free_ = std::move(onFree);
    if (n_) n_->links_.push_back(this);
}

void NoticeLink::reset() {
    if (n_) std::erase(n_->links_, this);
    n_ = nullptr;
}

// A reference to an object that tells when it goes (a Notifier), held as a
// control's property: assigned and read as a plain pointer; it becomes
// nullptr when the object goes, and calls onChange (when given) when the
// object changes.
template <class T>
class Followed {
public:
    explicit Followed(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}
    Followed(const Followed&) = delete;
    Followed& operator=(const Followed& o) { return *this = o.p_; }
    Followed& operator=(T* p) {
        if (p == p_) return *this;
        p_ = p;
        link_.attach(p, onChange_, [this] { p_ = nullptr; });
        return *this;
    }
    operator T*() const { return p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
    std::function<void()> onChange_;
    NoticeLink link_;
};

}  // namespace vz
