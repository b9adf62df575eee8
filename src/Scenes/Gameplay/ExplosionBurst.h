#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class ParticleSystem;
}

namespace Zarnith
{
// Sets off the particles of an explosion each time its pooled object is taken out again, unless
// the player asked for reduced motion.
class ExplosionBurst final : public Engine::Component
{
public:
    static constexpr int kMaxParticles = 24;
    // Shards flung out from where an enemy broke, fading as they slow.
    static void Configure(Engine::ParticleSystem& particles);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::ParticleSystem* m_particles = nullptr;
};
} // namespace Zarnith
