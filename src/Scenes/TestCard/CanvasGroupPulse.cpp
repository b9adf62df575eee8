/*
 * Drives the alpha of the CanvasGroup on its own object with a cosine of the unscaled time since
 * Awake, which looks the group up and throws if there is none.
 */
#include "Scenes/TestCard/CanvasGroupPulse.h"

#include <cmath>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/CanvasGroup.h"

namespace Zarnith
{
float CanvasGroupPulse::AlphaAt(float seconds)
{
    // At 0.5 s the cosine is 0, so wave is 0.5 and the alpha is 0.2 + 0.8 * 0.5 = 0.6.
    const float wave = 0.5f + 0.5f * std::cos(2.0f * Engine::Mathf::kPi * seconds / kPeriodSeconds);
    return kLowestAlpha + (1.0f - kLowestAlpha) * wave;
}

void CanvasGroupPulse::Awake()
{
    m_group = GetGameObject().GetComponent<Engine::CanvasGroup>();
    if (!m_group)
        throw std::logic_error("CanvasGroupPulse on " + GetGameObject().Name() + " needs a CanvasGroup");
    m_startTime = Engine::Time::UnscaledTime();
}

void CanvasGroupPulse::Update()
{
    if (m_group)
        m_group->SetAlpha(AlphaAt(Engine::Time::UnscaledTime() - m_startTime));
}
} // namespace Zarnith
