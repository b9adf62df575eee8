/*
 * Adds a sine offset to the height recorded in Start. With a period of 2 s and no delay, the top
 * comes at 0.5 s, where the sine is 1.
 */
#include "Effects/FloatingPlanet.h"

#include <cmath>

#include "Effects/AnimationSettings.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void FloatingPlanet::Start() { m_start = GetTransform().LocalPosition(); }

void FloatingPlanet::Update()
{
    if (m_settings == nullptr)
        return;
    constexpr float kTwoPi = 6.2831853f;
    const float t = Engine::Time::RealtimeSinceStartup();
    const float offset = std::sin(t * kTwoPi / m_settings->PlanetPeriod + m_delay) * m_deltaY;
    // Built from the recorded start, not the current position, so offsets do not add up.
    GetTransform().SetLocalPosition({m_start.x, m_start.y + offset, 0.0f});
}
} // namespace Zarnith
