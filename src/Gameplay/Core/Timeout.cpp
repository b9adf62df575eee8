/*
 * Adds up scaled frame time from Play until the duration is reached, then notifies the listener
 * before the event's subscribers.
 */
#include "Gameplay/Core/Timeout.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
void Timeout::Play()
{
    m_elapsed = 0.0f;
    SetEnabled(true);
}

void Timeout::Update()
{
    m_elapsed += Engine::Time::DeltaTime();
    if (m_elapsed < m_duration)
        return;
    // Disabled before the callbacks, so a Play called from one of them stays in effect.
    SetEnabled(false);
    if (m_listener != nullptr)
        m_listener->OnTimedOut(*this);
    TimedOut.Raise(*this);
}

void Timeout::Pool::Reinitialize(Timeout& timeout)
{
    // Duration is kept across reuses; the listener must be set again.
    timeout.TimedOut.Clear();
    timeout.m_listener = nullptr;
    timeout.m_elapsed = 0.0f;
}

void Timeout::Pool::OnCreated(Timeout& timeout) { timeout.GetGameObject().SetActive(false); }
void Timeout::Pool::OnDespawned(Timeout& timeout) { timeout.GetGameObject().SetActive(false); }
} // namespace Zarnith
