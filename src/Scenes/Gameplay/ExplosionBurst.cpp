#include "Scenes/Gameplay/ExplosionBurst.h"

#include <algorithm>
#include <cmath>

#include "Gameplay/Core/Timeout.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

namespace Zarnith
{
void ExplosionBurst::Awake() { m_timeout = GetGameObject().GetComponent<Timeout>(); }

void ExplosionBurst::LateUpdate()
{
    if (m_timeout == nullptr || m_timeout->Duration() <= 0.0f)
        return;
    const float p = std::clamp(m_timeout->Elapsed() / m_timeout->Duration(), 0.0f, 1.0f);
    const float eased = 1.0f - (1.0f - p) * (1.0f - p);
    const float radius = m_fromRadius + (m_toRadius - m_fromRadius) * eased;
    const float size = 1.0f - 0.7f * p;
    for (int i = 0; i < kShardCount; ++i)
    {
        Engine::SpriteRenderer* shard = m_shards[static_cast<std::size_t>(i)];
        if (shard == nullptr)
            continue;
        // Uneven spokes and lengths read as debris rather than as a ring.
        const float angle = (static_cast<float>(i) * 36.0f + static_cast<float>((i * 7) % 5) * 6.0f) * 0.0174533f;
        const float reach = radius * (0.75f + 0.08f * static_cast<float>((i * 3) % 4));
        Engine::Transform& transform = shard->GetTransform();
        transform.SetLocalPosition({std::cos(angle) * reach, std::sin(angle) * reach, 0.0f});
        transform.SetLocalEulerZ(angle * 57.29578f + 360.0f * p);
        transform.SetLocalScale({size, size, 1.0f});
        Engine::Color color = shard->GetColor();
        color.a = 1.0f - p * p;
        shard->SetColor(color);
    }
}
} // namespace Zarnith
