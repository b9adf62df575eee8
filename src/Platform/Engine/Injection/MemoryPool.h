#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/TypeName.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
enum class PoolExpansion
{
    OneAtATime,
    Double
};

struct PoolSettings
{
    int InitialSize = 0;
    PoolExpansion Expansion = PoolExpansion::OneAtATime;
};

// An item made for a pool: owned by the pool (plain objects) or by a scene (components), in which
// case the deleter does nothing.
template <class TItem>
using PoolItemHandle = std::unique_ptr<TItem, void (*)(TItem*)>;

template <class TItem>
using PoolItemFactory = std::function<PoolItemHandle<TItem>()>;

template <class TItem>
PoolItemHandle<TItem> OwnedPoolItem(std::unique_ptr<TItem> item)
{
    return PoolItemHandle<TItem>(item.release(), [](TItem* p) { delete p; });
}

template <class TItem>
PoolItemHandle<TItem> BorrowedPoolItem(TItem& item)
{
    return PoolItemHandle<TItem>(&item, [](TItem*) {});
}

// A pool of reusable objects. Spawn reuses an inactive item or makes new ones (OnCreated runs once
// per new item), then calls Reinitialize with the spawn arguments; Despawn calls OnDespawned and
// makes the item available again. Derived pools override the hooks. Once the pool has grown to
// what a run needs, spawning and despawning allocate nothing. A component taken out of the pool
// stands as its object was made (local position, rotation and scale), whatever its last life did
// to it.
template <class TItem, class... TArgs>
class MemoryPool
{
public:
    using ItemType = TItem;

    MemoryPool() = default;
    virtual ~MemoryPool() = default;
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Gives the pool its items' source and makes the initial items; the container calls it when it
    // creates the pool.
    void SetUp(PoolItemFactory<TItem> factory, PoolSettings settings)
    {
        if (m_factory)
            throw std::logic_error("Pool of " + TypeName<TItem>() + " is already set up");
        if (!factory)
            throw std::invalid_argument("A pool needs an item factory");
        m_factory = std::move(factory);
        m_settings = settings;
        ExpandBy(std::max(0, settings.InitialSize));
    }

    TItem& Spawn(TArgs... args)
    {
        if (m_inactive.empty())
            ExpandBy(m_settings.Expansion == PoolExpansion::Double ? std::max<int>(1, NumTotal()) : 1);
        TItem* item = m_inactive.back();
        m_inactive.pop_back();
        if constexpr (std::is_base_of_v<Component, TItem>)
            RestoreMadeTransform(*item);
        Reinitialize(args..., *item);
        return *item;
    }

    void Despawn(TItem& item)
    {
        if (std::find(m_inactive.begin(), m_inactive.end(), &item) != m_inactive.end())
            throw std::logic_error("Tried to return an item to its pool twice");
        const bool ours = std::any_of(m_items.begin(), m_items.end(), [&](const auto& h) { return h.get() == &item; });
        if (!ours)
            throw std::logic_error("Tried to return an item to a pool that did not make it");
        OnDespawned(item);
        m_inactive.push_back(&item);
    }

    int NumTotal() const { return static_cast<int>(m_items.size()); }
    int NumInactive() const { return static_cast<int>(m_inactive.size()); }
    int NumActive() const { return NumTotal() - NumInactive(); }

    void ExpandBy(int count)
    {
        if (!m_factory)
            throw std::logic_error("Pool used before it was set up");
        m_items.reserve(m_items.size() + static_cast<std::size_t>(count));
        m_made.reserve(m_items.size() + static_cast<std::size_t>(count));
        // Every item may come back at once, so the free list never grows during play.
        m_inactive.reserve(m_items.size() + static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            m_items.push_back(m_factory());
            TItem& item = *m_items.back();
            if constexpr (std::is_base_of_v<Component, TItem>)
            {
                const Transform& transform = item.GetTransform();
                m_made.push_back({transform.LocalPosition(), transform.LocalEulerZ(), transform.LocalScale()});
            }
            OnCreated(item);
            m_inactive.push_back(&item);
        }
    }

protected:
    virtual void OnCreated(TItem& item) {}
    virtual void Reinitialize(TArgs... args, TItem& item) {}
    virtual void OnDespawned(TItem& item) {}

private:
    struct MadeTransform
    {
        Vector3 position;
        float eulerZ;
        Vector3 scale;
    };
    void RestoreMadeTransform(TItem& item)
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == &item)
            {
                Transform& transform = item.GetTransform();
                transform.SetLocalPosition(m_made[i].position);
                transform.SetLocalEulerZ(m_made[i].eulerZ);
                transform.SetLocalScale(m_made[i].scale);
                return;
            }
    }

    std::vector<MadeTransform> m_made; // per item, for components
    PoolItemFactory<TItem> m_factory;
    PoolSettings m_settings;
    std::vector<PoolItemHandle<TItem>> m_items;
    std::vector<TItem*> m_inactive;
};
} // namespace Engine
