#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Zarnith
{
struct AnimationSettings;

// A decoration that floats up and down about where it was placed, on real time.
class FloatingPlanet final : public Engine::Component
{
public:
    void Initialize(const AnimationSettings& settings) { m_settings = &settings; }
    void SetMotion(float deltaY, float delay)
    {
        m_deltaY = deltaY;
        m_delay = delay;
    }

protected:
    void Start() override;
    void Update() override;

private:
    const AnimationSettings* m_settings = nullptr;
    float m_deltaY = 50.0f;
    float m_delay = 0.0f; // a phase, in radians
    Engine::Vector3 m_start;
};
} // namespace Zarnith
