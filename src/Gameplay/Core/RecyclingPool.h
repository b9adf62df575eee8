#pragma once
#include <cstddef>
#include <vector>

namespace Zarnith
{
// A pool that grows one item at a time and reuses returned items. Taking and returning after
// warm-up never allocates: the free list is reserved for every item the pool has made.
template <class T>
class RecyclingPool
{
public:
    virtual ~RecyclingPool() = default;

    std::size_t CreatedCount() const { return m_created; }
    std::size_t FreeCount() const { return m_free.size(); }
    std::size_t ActiveCount() const { return m_created - m_free.size(); }

    void Despawn(T& item)
    {
        OnDespawned(item);
        m_free.push_back(&item);
    }

protected:
    RecyclingPool() = default;

    // A ready item: a reused one, or a new one that went through OnCreated.
    T& TakeItem()
    {
        if (!m_free.empty())
        {
            T* item = m_free.back();
            m_free.pop_back();
            return *item;
        }
        T& item = Create();
        ++m_created;
        m_free.reserve(m_created);
        OnCreated(item);
        return item;
    }

    virtual T& Create() = 0;
    virtual void OnCreated(T&) {}
    virtual void OnDespawned(T&) {}

private:
    std::vector<T*> m_free;
    std::size_t m_created = 0;
};
} // namespace Zarnith
