#pragma once
// Fresh<T>: a member that copies and moves of its owner do not take along. The copy of the owner gets a
// value-initialised T, and assigning another owner leaves this one's T as it was.
//
//   detail::Fresh<InterpolablePtr> interpolable;  // a copied animation has no tween of its own yet
//
// For per-object state that must not be shared by two owners: the running tween (two records would
// stop each other's), helper objects that point back at their owner, life tokens.

#include <utility>

namespace OrvaneEngine::Interpolations::detail {

template <class T>
class Fresh {
public:
    Fresh() = default;
    Fresh(const Fresh&) noexcept {}
    Fresh(Fresh&&) noexcept {}
    Fresh& operator=(const Fresh&) noexcept { return *this; }
    Fresh& operator=(Fresh&&) noexcept { return *this; }
    ~Fresh() = default;

    Fresh& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    [[nodiscard]] T& get() noexcept { return value_; }
    [[nodiscard]] const T& get() const noexcept { return value_; }
    T& operator*() noexcept { return value_; }
    const T& operator*() const noexcept { return value_; }
    auto operator->() const noexcept { return &*value_; }
    explicit operator bool() const noexcept { return static_cast<bool>(value_); }

private:
    T value_{};
};

}  // namespace OrvaneEngine::Interpolations::detail
