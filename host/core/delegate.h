#pragma once
// Delegate<Args...>: a multicast list of callbacks, called in the order they were added.
//
//   Host::Delegate<int> scoreChanged;
//   auto id = scoreChanged.Add([](int s) { ... });      // removable by the id
//   scoreChanged.Add(view, &ScoreView::OnScore);         // removable by (object, method)
//   scoreChanged.Invoke(10);
//   scoreChanged.Remove(view, &ScoreView::OnScore);
//
// Rules callers rely on:
// - A handler may add or remove handlers while the list is being called; the call in progress still
//   runs exactly the handlers that were there when it began (it walks a snapshot).
// - Remove takes away one occurrence, the most recently added one, like removing a delegate in C#.
// - A handler bound to a scene object or component is skipped once that target is destroyed, and is
//   remapped with the rest when a template holding the list is instantiated.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/core/object.h"

namespace Host {

using ListenerId = uint64_t;

template <class... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;

    Delegate() = default;
    Delegate(const Delegate& other) : entries_(other.entries_ ? std::make_shared<List>(*other.entries_) : nullptr) {}
    Delegate& operator=(const Delegate& other) {
        if (this != &other) entries_ = other.entries_ ? std::make_shared<List>(*other.entries_) : nullptr;
        return *this;
    }
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(Delegate&&) noexcept = default;

    // Adds any callable; answers an id that removes exactly this entry.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, void (*)(Args...)>>>
    ListenerId Add(F&& callable) {
        Fn fn(std::forward<F>(callable));
        if (!fn) return 0;
        Entry e;
        e.id = NextId();
        e.fn = std::move(fn);
        return Push(std::move(e));
    }
    // Adds a plain function; removable by the same function.
    ListenerId Add(void (*fn)(Args...)) {
        if (!fn) return 0;
        Entry e;
        e.id = NextId();
        e.fn = fn;
        e.kind = Kind::Function;
        std::memcpy(e.key.data(), &fn, sizeof(fn));
        return Push(std::move(e));
    }
    // Adds a member function of `target`; removable by the same (target, method).
    // Scene objects and components are held weakly: once destroyed, the entry is skipped.
    template <class T>
    ListenerId Add(T* target, void (T::*method)(Args...)) {
        if (!target || !method) return 0;
        Entry e;
        e.id = NextId();
        e.kind = Kind::Member;
        static_assert(sizeof(method) <= sizeof(e.key), "member pointer too large");
        std::memcpy(e.key.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) {
            e.target = RefBase(static_cast<const Object*>(target));
            e.member = [method](void* o, Args... args) { (static_cast<T*>(static_cast<Object*>(o))->*method)(args...); };
        } else {
            e.raw = target;
            e.member = [method](void* o, Args... args) { (static_cast<T*>(o)->*method)(args...); };
        }
        return Push(std::move(e));
    }

    bool Remove(ListenerId id) {
        return RemoveLast([id](const Entry& e) { return e.id == id; });
    }
    bool Remove(void (*fn)(Args...)) {
        std::array<unsigned char, 16> key{};
        std::memcpy(key.data(), &fn, sizeof(fn));
        return RemoveLast([&](const Entry& e) { return e.kind == Kind::Function && e.key == key; });
    }
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        std::array<unsigned char, 16> key{};
        std::memcpy(key.data(), &method, sizeof(method));
        const void* identity;
        if constexpr (std::is_base_of_v<Object, T>) {
            identity = RefBase(static_cast<const Object*>(target)).Identity();
        } else {
            identity = target;
        }
        return RemoveLast([&](const Entry& e) {
            return e.kind == Kind::Member && e.key == key && (e.target.WasSet() ? e.target.Identity() : e.raw) == identity;
        });
    }

    void Clear() { entries_.reset(); }
    [[nodiscard]] size_t Count() const noexcept { return entries_ ? entries_->size() : 0; }
    [[nodiscard]] bool Empty() const noexcept { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!entries_ || entries_->empty()) return;
        std::shared_ptr<const List> snapshot = entries_;  // changes made by handlers copy the list
        for (const Entry& e : *snapshot) {
            if (e.kind == Kind::Member) {
                if (e.target.WasSet()) {
                    Object* o = e.target.GetObject();
                    if (o) e.member(static_cast<void*>(o), args...);
                } else {
                    e.member(e.raw, args...);
                }
            } else {
                e.fn(args...);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    template <class F>
    Delegate& operator+=(F&& callable) {
        Add(std::forward<F>(callable));
        return *this;
    }

private:
    enum class Kind : uint8_t { Callable, Function, Member };
    struct Entry {
        ListenerId id = 0;
        Kind kind = Kind::Callable;
        Fn fn;
        std::function<void(void*, Args...)> member;
        RefBase target;
        void* raw = nullptr;
        std::array<unsigned char, 16> key{};
    };
    using List = std::vector<Entry>;

    static ListenerId NextId() {
        static ListenerId next = 1;
        return next++;
    }
    // The list is shared with calls in progress; copy it before changing it.
    List& Mutable() {
        if (!entries_) entries_ = std::make_shared<List>();
        else if (entries_.use_count() > 1) entries_ = std::make_shared<List>(*entries_);
        return *entries_;
    }
    ListenerId Push(Entry e) {
        ListenerId id = e.id;
        Mutable().push_back(std::move(e));
        return id;
    }
    template <class Pred>
    bool RemoveLast(Pred pred) {
        if (!entries_) return false;
        for (size_t i = entries_->size(); i-- > 0;) {
            if (pred((*entries_)[i])) {
                List& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<List> entries_;
};

}  // namespace Host
