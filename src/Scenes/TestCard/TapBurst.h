#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class ParticleSystem;
}

namespace Zarnith
{
// Bursts the ParticleSystem on its object on every tap, where the pointer went down, and on
// every key (Escape aside) at the object's first place. The system should simulate in world
// space so that earlier bursts stay where they were.
class TapBurst : public Engine::Component
{
public:
    explicit TapBurst(Engine::ParticleSystem& system, int count) : m_system(system), m_count(count) {}

    void BurstAt(Engine::Vector3 world);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::ParticleSystem& m_system;
    int m_count;
    Engine::Vector3 m_home;
};
} // namespace Zarnith
