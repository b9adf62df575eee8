#include "Scenes/Gameplay/TapPulse.h"

#include "Gameplay/Core/InputSystem.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void TapPulse::Listen(InputSystem& input)
{
    if (m_input != nullptr)
        m_input->Tapped.RemoveAll(this);
    m_input = &input;
    m_input->Tapped.Add(this, &TapPulse::OnTapped);
}

void TapPulse::OnDestroy()
{
    if (m_input != nullptr)
        m_input->Tapped.RemoveAll(this);
}

void TapPulse::OnTapped()
{
    // Inside the tap's moment the unscaled clock answers the tap's own time.
    if (!Preferences::ReducedMotion())
        m_tappedAt = Engine::Time::State().UnscaledTime();
}

float TapPulse::ScaleAt(double unscaledTime) const
{
    const double since = unscaledTime - m_tappedAt;
    if (since < 0.0 || since >= kSeconds)
        return 1.0f;
    const auto left = static_cast<float>(1.0 - since / kSeconds);
    return 1.0f + kSwell * left * left;
}

void TapPulse::LateUpdate()
{
    const float scale = ScaleAt(Engine::Time::State().UnscaledTime());
    // An eye at rest is left alone, so nothing below it is marked as moved.
    if (GetTransform().LocalScale().x != scale)
        GetTransform().SetLocalScale({scale, scale, 1.0f});
}
} // namespace Zarnith
