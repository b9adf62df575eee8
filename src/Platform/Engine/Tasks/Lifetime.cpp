/*
 * Checks tokens against a shared table of generation counters, one per slot. A lifetime takes a
 * slot on its first Token() call. End() raises that slot's counter, which kills the tokens issued
 * for it, and frees the slot for reuse.
 */
#include "Platform/Engine/Tasks/Lifetime.h"

#include <vector>

namespace Engine
{
namespace
{
struct Registry
{
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    Lifetime::EndObserver observer = nullptr;
    // Slot 0 is never handed out: tokens of lifetimes that ended before asking point at it.
    Registry() : generations{1}
    {
        generations.reserve(4096);
        freeSlots.reserve(4096);
    }
};

Registry& GetRegistry()
{
    static Registry s_registry;
    return s_registry;
}
} // namespace

bool LifetimeToken::IsAlive() const
{
    if (m_slot == kUntied)
        return true;
    const Registry& registry = GetRegistry();
    return m_slot < registry.generations.size() && registry.generations[m_slot] == m_generation;
}

LifetimeToken Lifetime::Token() const
{
    Registry& registry = GetRegistry();
    // Generation 0 never matches slot 0, whose counter stays at 1, so this token is dead from the
    // start.
    if (m_ended)
        return LifetimeToken(0, 0);
    if (m_slot == LifetimeToken::kUntied)
    {
        if (!registry.freeSlots.empty())
        {
            m_slot = registry.freeSlots.back();
            registry.freeSlots.pop_back();
        }
        else
        {
            m_slot = static_cast<std::uint32_t>(registry.generations.size());
            registry.generations.push_back(0);
        }
    }
    return LifetimeToken(m_slot, registry.generations[m_slot]);
}

void Lifetime::End()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_slot == LifetimeToken::kUntied)
        return;
    Registry& registry = GetRegistry();
    // For example, token (1, 0) dies when the counter becomes 1, and the slot's next owner issues
    // (1, 1). The observer runs last, so it already sees the tokens as dead.
    ++registry.generations[m_slot];
    registry.freeSlots.push_back(m_slot);
    m_slot = LifetimeToken::kUntied;
    if (registry.observer)
        registry.observer();
}

void Lifetime::SetEndObserver(EndObserver observer) { GetRegistry().observer = observer; }
} // namespace Engine
