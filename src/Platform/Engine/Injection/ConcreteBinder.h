#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/ObjectTemplate.h"

namespace Engine
{
// Finishes bindings whose concrete class is T: where the object comes from, when it is made and
// who may see it. Every call applies at once to all the contracts of the binding statement.
template <class T>
class ConcreteBinder
{
public:
    ConcreteBinder(Container& container, std::size_t first, std::size_t count)
        : m_container(&container), m_first(first), m_count(count)
    {
        // An abstract contract bound alone is served by whatever instance or factory follows.
        for (std::size_t i = first; i < first + count; ++i)
            if (!container.m_bindings[i].concrete)
                container.template Target<T, T>(i);
    }

    // Made when the container is built, in binding order.
    ConcreteBinder& NonLazy()
    {
        m_container->SetEager(m_first, m_count);
        return *this;
    }

    // Visible only while an object of class TConsumer is being made.
    template <class TConsumer>
    ConcreteBinder& WhenInjectedInto()
    {
        m_container->SetConsumer(m_first, m_count, typeid(TConsumer));
        return *this;
    }

    // factory(Container&) returns a std::shared_ptr or std::unique_ptr to T (or to a class derived
    // from it); it runs once, when the single is first needed.
    template <class TFactory>
    ConcreteBinder& FromFactory(TFactory factory)
    {
        m_container->SetFactory(m_first, m_count, [factory = std::move(factory)](Container& c) -> std::shared_ptr<void> {
            std::shared_ptr<T> made(factory(c));
            if (!made)
                throw ResolveException("The factory of " + TypeName<T>() + " returned nothing");
            return made;
        });
        return *this;
    }

    // A component T on a new object made from the template under the parent; the scene owns it.
    ConcreteBinder& FromNewObject(ObjectTemplate objectTemplate, Transform& parent)
    {
        static_assert(std::is_base_of_v<Component, T>, "FromNewObject makes components");
        return FromFactory([objectTemplate = std::move(objectTemplate), &parent](Container&) {
            GameObject& object = objectTemplate.Instantiate(parent);
            T* component = object.GetComponent<T>();
            if (!component)
                throw ResolveException("Template '" + objectTemplate.Name() + "' has no " + TypeName<T>());
            return std::shared_ptr<T>(component, [](T*) {});
        });
    }

    // An existing object that the caller keeps alive.
    ConcreteBinder& FromInstance(T& instance)
    {
        m_container->SetInstance(m_first, m_count, &instance, nullptr);
        return *this;
    }
    // An object kept alive by the container.
    ConcreteBinder& FromInstance(std::shared_ptr<T> instance)
    {
        if (!instance)
            throw ResolveException("Cannot bind a null instance of " + TypeName<T>());
        T* object = instance.get();
        m_container->SetInstance(m_first, m_count, object, std::move(instance));
        return *this;
    }

private:
    Container* m_container;
    std::size_t m_first;
    std::size_t m_count;
};
} // namespace Engine
