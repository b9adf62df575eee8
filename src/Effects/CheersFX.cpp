/*
 * Plays a sound while a tween drives its volume along a curve. Play restarts both from the
 * beginning, and each tween step goes through SetTime.
 */
#include "Effects/CheersFX.h"

#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Tweening/Ease.h"
#include "Platform/Engine/Tweening/Tweens.h"

namespace Zarnith
{
void CheersFX::Play()
{
    if (!Preferences::Audio() || m_source == nullptr)
        return;
    m_source->Stop();
    // A tween left from an earlier cheer would keep writing its own volume over the new one.
    m_tween.Kill();
    SetTime(0.0f);
    m_tween = Engine::Tweens::Value(0.0f, 1.0f, m_duration, [this](float t) { SetTime(t); })
                  .SetEase(Engine::Ease::Linear) // the curve alone shapes the loudness
                  .SetUpdate(true)
                  .SetTarget(this, GetLifetime().Token());
    m_source->Play();
}

void CheersFX::SetTime(float normalised)
{
    if (m_source != nullptr)
        m_source->SetVolume(m_curve.Evaluate(normalised));
}

void CheersFX::OnDestroy() { m_tween.Kill(); }
} // namespace Zarnith
