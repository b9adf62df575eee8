/*
 * Writes the progress as text at once and lets the bar slide to the matching fraction.
 */
#include "Flow/ProgressBar.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
void ProgressBar::SetProgress(int current, int total)
{
    m_label.SetText(Engine::Debug::Format("{0}/{1}", current, total));
    // The casts avoid integer division: 3 of 4 gives 0.75, not 0.
    m_targetFill = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
    // The old slide must stop before the new one starts, or both would write the fill; the new one
    // begins at the current fill.
    m_tween.Kill();
    const float duration = m_settings != nullptr ? m_settings->ButtonSelectionDuration : 0.0f;
    Engine::UiImage* fill = &m_fill;
    m_tween = Engine::Tweens::Float([fill] { return fill->FillAmount(); },
                                    [fill](float amount) { fill->SetFillAmount(amount); }, m_targetFill, duration)
                  .SetTarget(this, GetLifetime().Token());
}
} // namespace Zarnith
