#pragma once
#include <array>
#include <memory>
#include <vector>
#include <utility>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Core/RecyclingPool.h"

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

class Encounter::Pool : public RecyclingPool<Encounter>
{
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // An encounter with no births.
    Encounter& Spawn();

protected:
    Encounter& Create() override;

private:
    std::vector<std::unique_ptr<Encounter>> m_owned;
};
} // namespace Zarnith
