#pragma once
// Mutator<...>: a stored action of up to four arguments, so that actions of different signatures can
// sit side by side in one table under IMutator and be called back through the form the caller expects.
//
//   std::unique_ptr<IMutator> setter = std::make_unique<Mutator<std::string, int>>(WriteScore);
//   static_cast<Mutator<std::string, int>&>(*setter).Invoke("best", 120);
//
// Mutator<> is the form without arguments.

#include <functional>
#include <utility>

namespace OrvaneEngine {

// Marker base of every Mutator; polymorphic so that a table entry can be checked with dynamic_cast.
class IMutator {
public:
    virtual ~IMutator() = default;
};

template <class... Args>
class Mutator : public IMutator {
    static_assert(sizeof...(Args) <= 4, "Mutator takes up to four arguments");

public:
    using Action = std::function<void(Args...)>;

    Mutator() = default;
    explicit Mutator(Action a) : action(std::move(a)) {}

    // Calls the wrapped action; an empty Mutator throws std::bad_function_call.
    template <class... Given>
    void Invoke(Given&&... args) const {
        action(std::forward<Given>(args)...);
    }

    Action action;
};

}  // namespace OrvaneEngine
