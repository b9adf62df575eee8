#include "Scenes/TestCard/QuarterTurner.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void QuarterTurner::Start()
{
    m_from = m_to = GetTransform().LocalEulerZ();
}

float QuarterTurner::Eased() const
{
    const float t = m_elapsed / kTurnSeconds;
    return 1.0f - (1.0f - t) * (1.0f - t); // out-quadratic, the game's default ease
}

void QuarterTurner::Turn()
{
    // Start from where the object is now and head one quarter past the previous target.
    m_from = IsTurning() ? Engine::Mathf::Lerp(m_from, m_to, Eased()) : m_to;
    m_to += kQuarter;
    m_elapsed = 0.0f;
}

void QuarterTurner::Update()
{
    const bool tapped = Engine::Input::GetPointerDown() ||
                        (Engine::Input::AnyKeyDown() && !Engine::Input::GetBackDown());
    if (tapped)
        Turn();
    if (!IsTurning())
        return;
    m_elapsed = std::min(kTurnSeconds, m_elapsed + static_cast<float>(Engine::Time::DeltaTime()));
    GetTransform().SetLocalEulerZ(Engine::Mathf::Lerp(m_from, m_to, Eased()));
}
} // namespace Zarnith
