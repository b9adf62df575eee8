#pragma once
#include <array>
#include <utility>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Zarnith
{
// The births of one beat interval: at most one per corner, kept in insertion order.
class Encounter
{
public:
    using Birth = std::pair<SpawnLocation, EnemyType>;
    class Pool;

    // Throws std::invalid_argument when the corner already has a birth.
    void AddBirth(SpawnLocation location, EnemyType type);
    bool Contains(SpawnLocation location) const;
    int Count() const { return m_count; }
    const Birth* begin() const { return m_births.data(); }
    const Birth* end() const { return m_births.data() + m_count; }
    void Clear() { m_count = 0; }

private:
    std::array<Birth, 4> m_births{};
    int m_count = 0;
};

// Hands encounters out with no births.
class Encounter::Pool : public Engine::MemoryPool<Encounter>
{
protected:
    void Reinitialize(Encounter& encounter) override { encounter.Clear(); }
};
} // namespace Zarnith
