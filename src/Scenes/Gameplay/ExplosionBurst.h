#pragma once
#include <array>

#include "Platform/Engine/Component.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Zarnith
{
class Timeout;

// The shards of an explosion: they fly out from the centre and fade over the life of the effect's
// Timeout. A fixed set of child sprites, so an explosion allocates nothing once made.
class ExplosionBurst final : public Engine::Component
{
public:
    static constexpr int kShardCount = 10;

    void SetRadius(float from, float to)
    {
        m_fromRadius = from;
        m_toRadius = to;
    }
    // The shards, made by the effect's template.
    void SetShard(int index, Engine::SpriteRenderer& shard) { m_shards[static_cast<std::size_t>(index)] = &shard; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Timeout* m_timeout = nullptr;
    std::array<Engine::SpriteRenderer*, kShardCount> m_shards{};
    float m_fromRadius = 0.2f;
    float m_toRadius = 1.4f;
};
} // namespace Zarnith
