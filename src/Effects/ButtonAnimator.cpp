/*
 * Plays the press feedback as two independent tweens, a colour flash on the image and a punch of
 * the transform's scale. Initialize must come first, since Animate does nothing without settings.
 * Each tween has its own flag, cleared on completion, and Animate refuses to start while either is
 * set.
 */
#include "Effects/ButtonAnimator.h"

#include "Effects/AnimationSettings.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweening/Sequence.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Zarnith
{
void ButtonAnimator::Initialize(const AnimationSettings& settings, Engine::Graphic& image)
{
    m_settings = &settings;
    m_image = &image;
    // The flash returns to this colour, so the image must be at its resting colour here.
    m_normalColor = image.GetColor();
}

void ButtonAnimator::Animate()
{
    if (m_settings == nullptr || m_tinting || m_scaling)
        return;
    const float duration = m_settings->ButtonSelectionDuration;
    if (m_tint)
    {
        m_tinting = true;
        Engine::Tweens::CreateSequence()
            .Append(Engine::Tweens::ColorTo(*m_image, m_tintColor, duration * 0.5f))
            .Append(Engine::Tweens::ColorTo(*m_image, m_normalColor, duration * 0.5f))
            .SetUpdate(true)
            .OnComplete([this] { m_tinting = false; });
    }
    m_scaling = true;
    const float punch = m_settings->ButtonScalePunch;
    Engine::Tweens::PunchScale(GetTransform(), {punch, punch, punch}, duration, 10, 1.0f)
        .SetUpdate(true)
        .SetTarget(this, GetLifetime().Token())
        .OnComplete([this] { m_scaling = false; });
}
} // namespace Zarnith
