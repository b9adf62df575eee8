/*
 * Builds one sequence of one-second waits, each followed by a Tick, and ends in Finish. With a
 * delay of 3 the label reads 3, 2, 1, 0, and at 0 the content takes over.
 */
#include "Effects/TrailerLoading.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Platform/Engine/UI/Text.h"

namespace Moltrask::Zarnith
{
void TrailerLoading::OnEnable()
{
    m_remaining = m_delay;
    if (m_remaining <= 0)
    {
        // Counting down from nothing would never reach 0.
        m_remaining = 0;
        Show();
        Finish();
        return;
    }
    Show();
    m_countdown = Engine::Tweens::CreateSequence();
    for (int second = 0; second < m_delay; ++second)
        m_countdown.AppendInterval(1.0f).AppendCallback([this] { Tick(); });
    m_countdown.SetTarget(this, GetLifetime().Token());
}

// Disabling midway stops the count; the next enabling starts again from the full delay.
void TrailerLoading::OnDisable() { m_countdown.Kill(); }

void TrailerLoading::Show()
{
    if (m_loadingLabel != nullptr)
        m_loadingLabel->SetText(std::to_string(m_remaining));
}

void TrailerLoading::Tick()
{
    --m_remaining;
    Show();
    if (m_remaining <= 0)
        Finish();
}

void TrailerLoading::Finish()
{
    // Reached from the last Tick or directly from OnEnable.
    m_countdown.Kill();
    GetGameObject().SetActive(false);
    if (m_scene != nullptr)
        m_scene->SetActive(true);
}
} // namespace Moltrask::Zarnith
