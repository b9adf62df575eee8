/*
 * Follows a ResumeCountIn: each beat writes the remaining count, shows it and plays the drum, and
 * Stopped hides it. Initialize makes the subscriptions and hides the number until the first beat;
 * OnDestroy does nothing if it was not called.
 */
#include "Scenes/Gameplay/CountInView.h"

#include <string>

#include "Audio/EffectsSet.h"
#include "Audio/SoundEffect.h"
#include "Gameplay/Core/ResumeCountIn.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
namespace
{
// The drum's clip of the beats between downbeats.
constexpr int kBeatClip = 1;
} // namespace

void CountInView::Initialize(ResumeCountIn& countIn, EffectsSet* effects)
{
    m_countIn = &countIn;
    m_effects = effects;
    countIn.Beat.Add(this, &CountInView::OnBeat);
    countIn.Stopped.Add(this, &CountInView::OnStopped);
    m_number.GetGameObject().SetActive(false);
}

void CountInView::OnDestroy()
{
    if (m_countIn == nullptr)
        return;
    m_countIn->Beat.RemoveAll(this);
    m_countIn->Stopped.RemoveAll(this);
}

void CountInView::OnBeat(int remaining)
{
    m_number.SetText(std::to_string(remaining));
    m_number.GetGameObject().SetActive(true);
    // The set may be null or have no interval sound; the number is then shown in silence.
    if (m_effects != nullptr)
        if (Moltrask::SoundEffect* drum = m_effects->IntervalSfx())
            drum->Play(kBeatClip);
}

void CountInView::OnStopped()
{
    m_number.GetGameObject().SetActive(false);
}
} // namespace Zarnith
