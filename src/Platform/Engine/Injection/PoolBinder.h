/*
 * Registers a pool type with a container and gathers, through chained calls, where its items come
 * from and how it grows. The constructor makes the binding at once, with a factory that reads a
 * shared setup record when the pool is resolved. The later calls edit that same record, so they
 * count only if made before the pool is created.
 */
#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/ConcreteBinder.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/MemoryPool.h"
#include "Platform/Engine/Injection/ObjectTemplate.h"

namespace Engine
{
// Binds a memory pool as a single. The pool itself is built like any single (its constructor
// injected); its items come from new (the default), a factory or an object template.
//
//   c.BindMemoryPool<ComboView::Pool>().WithInitialSize(3).FromTemplate(comboTemplate, *m_comboViewParent);
template <class TPool>
class PoolBinder
{
public:
    using Item = typename TPool::ItemType;

    explicit PoolBinder(Container& container)
        : m_container(&container), m_setup(std::make_shared<Setup>()), m_binder(container.Bind<TPool>())
    {
        // Components get no default source even when default constructible, because they have to
        // sit on an object; unless another source is chosen, resolving such a pool throws below.
        if constexpr (std::is_default_constructible_v<Item> && !std::is_base_of_v<Component, Item>)
            m_setup->factory = [] { return OwnedPoolItem(std::make_unique<Item>()); };
        // The lambda holds its own share of the setup rather than a pointer to this binder, which
        // is often a temporary that is gone by the time the pool is resolved.
        m_binder.FromFactory([setup = m_setup](Container& c) {
            if (!setup->factory)
                throw ResolveException("The pool of " + TypeName<Item>() + " has no item source");
            std::shared_ptr<TPool> pool = ConstructorInjection::Make<TPool>(c);
            // SetUp creates the initial items and calls the pool's OnCreated hook, so it has to
            // follow construction, when the injected dependencies are in place.
            pool->SetUp(setup->factory, setup->settings);
            return pool;
        });
    }

    PoolBinder& WithInitialSize(int size)
    {
        m_setup->settings.InitialSize = size;
        return *this;
    }
    PoolBinder& ExpandByDoubling()
    {
        m_setup->settings.Expansion = PoolExpansion::Double;
        return *this;
    }

    // factory(Container&) returns a std::unique_ptr<Item>.
    template <class TFactory>
    PoolBinder& FromFactory(TFactory factory)
    {
        m_setup->factory = [factory = std::move(factory), container = m_container]() {
            return OwnedPoolItem<Item>(factory(*container));
        };
        return *this;
    }

    // Each item is the Item component of a new object made from the template under the parent.
    PoolBinder& FromTemplate(ObjectTemplate objectTemplate, Transform& parent)
    {
        static_assert(std::is_base_of_v<Component, Item>, "FromTemplate makes components");
        // The template is moved into the lambda but the parent is held by reference: it must stay
        // alive as long as the pool can still grow, since each new item is instantiated under it.
        m_setup->factory = [objectTemplate = std::move(objectTemplate), &parent]() {
            GameObject& object = objectTemplate.Instantiate(parent);
            Item* item = object.GetComponent<Item>();
            if (!item)
                throw ResolveException("Template '" + objectTemplate.Name() + "' has no " + TypeName<Item>());
            // The scene owns the new object, so the handle given to the pool deletes nothing.
            return BorrowedPoolItem(*item);
        };
        return *this;
    }

    PoolBinder& NonLazy()
    {
        m_binder.NonLazy();
        return *this;
    }
    template <class TConsumer>
    PoolBinder& WhenInjectedInto()
    {
        m_binder.template WhenInjectedInto<TConsumer>();
        return *this;
    }

private:
    struct Setup
    {
        PoolItemFactory<Item> factory;
        PoolSettings settings;
    };

    Container* m_container;
    std::shared_ptr<Setup> m_setup;
    ConcreteBinder<TPool> m_binder;
};
} // namespace Engine
