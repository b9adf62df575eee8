#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{
// Constructor injection without reflection: a placeholder argument converts itself into whatever
// parameter type the constructor asks for, resolving it from the container:
//   Foo& / const Foo& / Foo    the single bound to Foo (a value is copied from it)
//   Foo*                       the same, or null when nothing is bound (an optional dependency)
//   std::vector<Foo*>          every binding of Foo, in binding order
// The constructor with the most such parameters is used. Aggregates are value-initialised instead.
namespace ConstructorInjection
{
inline constexpr std::size_t kMaxParameters = 12;

template <class T>
struct IsPointerVector : std::false_type
{
};
template <class T>
struct IsPointerVector<std::vector<T*>> : std::true_type
{
};

template <class TTarget, class U>
inline constexpr bool kResolvesAsSingle = !std::is_same_v<std::remove_cv_t<U>, TTarget> && // not copy or move
                                          !std::is_pointer_v<U> && !IsPointerVector<std::remove_cv_t<U>>::value;

template <class TTarget, class TContainer>
struct AutoArgument
{
    TContainer* container;

    template <class U, class = std::enable_if_t<kResolvesAsSingle<TTarget, U>>>
    operator U&() const
    {
        return container->template Resolve<std::remove_cv_t<U>>();
    }

    template <class U>
    operator U*() const
    {
        return container->template TryResolve<std::remove_cv_t<U>>();
    }

    template <class U>
    operator std::vector<U*>() const
    {
        return container->template ResolveAll<U>();
    }
};

template <class TTarget, class TContainer, std::size_t>
using ArgumentAt = AutoArgument<TTarget, TContainer>;

template <class T, class TContainer, std::size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>)
{
    return std::is_constructible_v<T, ArgumentAt<T, TContainer, I>...>;
}

// The number of injected parameters, or -1 when no constructor fits.
template <class T, class TContainer, std::size_t N = kMaxParameters>
constexpr int Arity()
{
    if constexpr (std::is_abstract_v<T>)
        return -1;
    else if constexpr (std::is_aggregate_v<T>)
        return std::is_default_constructible_v<T> ? 0 : -1;
    else if constexpr (ConstructibleWith<T, TContainer>(std::make_index_sequence<N>()))
        return static_cast<int>(N);
    else if constexpr (N == 0)
        return -1;
    else
        return Arity<T, TContainer, N - 1>();
}

template <class T, class TContainer>
inline constexpr bool kCanConstruct = Arity<T, TContainer>() >= 0;

template <class T, class TContainer, std::size_t... I>
std::shared_ptr<T> MakeWith(TContainer& container, std::index_sequence<I...>)
{
    if constexpr (sizeof...(I) == 0)
        return std::make_shared<T>();
    else
        return std::make_shared<T>(((void)I, AutoArgument<T, TContainer>{&container})...);
}

template <class T, class TContainer>
std::shared_ptr<T> Make(TContainer& container)
{
    static_assert(kCanConstruct<T, TContainer>, "no injectable constructor");
    return MakeWith<T>(container, std::make_index_sequence<static_cast<std::size_t>(Arity<T, TContainer>())>());
}
} // namespace ConstructorInjection
} // namespace Engine
