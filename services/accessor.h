#pragma once
// Accessor<..., TResult>: a stored function of up to four arguments, so that functions of different
// signatures can sit side by side in one table under IAccessor and be called back through the form
// the caller expects.
//
//   std::unique_ptr<IAccessor> getter = std::make_unique<Accessor<std::string, int>>(ReadScore);
//   int best = static_cast<Accessor<std::string, int>&>(*getter).Invoke("best");
//
// The last template argument is the result; the ones before it are the arguments.

#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

namespace OrvaneEngine {

// Marker base of every Accessor; polymorphic so that a table entry can be checked with dynamic_cast.
class IAccessor {
public:
    virtual ~IAccessor() = default;
};

namespace detail {

template <class Result, class ArgsTuple>
struct AccessorFunction;
template <class Result, class... Args>
struct AccessorFunction<Result, std::tuple<Args...>> {
    using Type = std::function<Result(Args...)>;
};

// std::function<R(A...)> for the pack <A..., R>.
template <class... Ts>
struct AccessorSignature {
    static constexpr std::size_t kCount = sizeof...(Ts);
    static_assert(kCount >= 1 && kCount <= 5, "Accessor takes up to four arguments and a result");
    using Result = std::tuple_element_t<kCount - 1, std::tuple<Ts...>>;
    template <std::size_t... I>
    static auto Arguments(std::index_sequence<I...>) -> std::tuple<std::tuple_element_t<I, std::tuple<Ts...>>...>;
    using Function =
        typename AccessorFunction<Result, decltype(Arguments(std::make_index_sequence<kCount - 1>{}))>::Type;
};

}  // namespace detail

template <class... Ts>
class Accessor : public IAccessor {
public:
    using Function = typename detail::AccessorSignature<Ts...>::Function;
    using Result = typename detail::AccessorSignature<Ts...>::Result;

    Accessor() = default;
    explicit Accessor(Function f) : func(std::move(f)) {}

    // Calls the wrapped function; an empty Accessor throws std::bad_function_call.
    template <class... Args>
    Result Invoke(Args&&... args) const {
        return func(std::forward<Args>(args)...);
    }

    Function func;
};

}  // namespace OrvaneEngine
