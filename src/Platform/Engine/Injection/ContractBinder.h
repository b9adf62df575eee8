#pragma once
#include <cstddef>
#include <type_traits>

#include "Platform/Engine/Injection/ConcreteBinder.h"
#include "Platform/Engine/Injection/Container.h"

namespace Engine
{
namespace Detail
{
template <class... T>
struct SelfBinderOf
{
    struct None
    {
        None(Container&, std::size_t, std::size_t) {}
    };
    using Type = None;
};
template <class T>
struct SelfBinderOf<T>
{
    using Type = ConcreteBinder<T>;
};
} // namespace Detail

// The start of a binding statement: one binding per contract, in the order given. With a single
// concrete contract the statement binds the class to itself and can be finished directly.
template <class... TContracts>
class ContractBinder : public Detail::SelfBinderOf<TContracts...>::Type
{
    static_assert(sizeof...(TContracts) > 0, "Bind needs at least one contract");
    using Base = typename Detail::SelfBinderOf<TContracts...>::Type;

public:
    explicit ContractBinder(Container& container) : ContractBinder(container, container.m_bindings.size()) {}

    // The class whose single serves every contract of the statement.
    template <class TConcrete>
    ConcreteBinder<TConcrete> To()
    {
        std::size_t index = m_first;
        (m_container.template Target<TContracts, TConcrete>(index++), ...);
        return ConcreteBinder<TConcrete>(m_container, m_first, sizeof...(TContracts));
    }

private:
    ContractBinder(Container& container, std::size_t first)
        : Base(container, (container.template AddContract<TContracts>(), ..., first), sizeof...(TContracts)),
          m_container(container), m_first(first)
    {
    }

    Container& m_container;
    std::size_t m_first;
};
} // namespace Engine
