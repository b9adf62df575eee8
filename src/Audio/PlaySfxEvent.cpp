/*
 * Plays a sound at a set point of the gameplay timeline: the event fires early, and Execute
 * schedules the clip with the delay that remains. Events come from a pool that resets them on
 * reuse, and the listener is told last.
 */
#include "Audio/PlaySfxEvent.h"
#include "Audio/SoundEffect.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/Mixer.h"
#include <algorithm>
#include "Persistence/Preferences.h"

namespace Zarnith
{
void PlaySfxEvent::Execute()
{
    const bool audible = Preferences::Audio() && (m_isLevel || Preferences::AudioType() == AudioType::Sfx);
    if (audible && m_sfx)
    {
        const int index = m_sfxIndex < 0 ? m_sfx->GetRandomClipIndex() : m_sfxIndex;
        if (index >= 0)
            m_sfx->PlayScheduled(index, DelayUntilHeard());
    }
    // Read before OnExecuted, so the listener told is the one set when the event fired. The call
    // to it comes last because it may despawn the event, as DrumSystem does.
    IListener* const listener = m_listener;
    OnExecuted();
    if (listener)
        listener->OnExecuted(*this);
}

double PlaySfxEvent::DelayUntilHeard() const
{
    const Engine::TimeState& time = Engine::Application::Current().GetTime();
    // Guards the division below when time stands still.
    if (time.TimeScale() <= 0.0)
        return 0.0;
    // The mixer's current frame is the frame's time; the sound's is the clock time its position
    // stands for.
    const double ahead = m_pool->Events().ClockTimeAt(m_soundPosition) - time.FrameTime();
    const Engine::Mixer& mixer = Engine::Application::Current().GetService<Engine::Mixer>();
    const double outputLatency = static_cast<double>(mixer.DeviceBufferFrames()) / Engine::Mixer::kSampleRate;
    // With 0.03 seconds ahead, a time scale of 2 and 0.01 seconds of latency, the delay is 0.005;
    // a late sound gets 0.
    return std::max(0.0, ahead / time.TimeScale() - outputLatency);
}

void PlaySfxEvent::Cancel()
{
    IListener* const listener = m_listener;
    OnCanceled();
    if (listener)
        listener->OnCanceled(*this);
}

void PlaySfxEvent::Despawn() { m_pool->Despawn(*this); }

void PlaySfxEvent::Pool::Reinitialize(double position, Moltrask::SoundEffect* sfx, PlaySfxEvent& event)
{
    event.m_pool = this;
    event.m_sfx = sfx;
    event.m_isLevel = m_state.IsLevel();
    event.m_sfxIndex = -1;
    event.SetPosition(position);
    event.m_soundPosition = position;
    // Keeps a reused event from reporting to its former owner.
    event.m_listener = nullptr;
    event.Executed.Clear();
    event.Canceled.Clear();
}
} // namespace Zarnith
