/*
 * Runs a small state machine over the audio manager: no track, stopped, paused or playing. Both
 * Play overloads lead to Start when a track must begin, and the manager's finished event brings a
 * playing track back to stopped. The state changes before an event is raised, so listeners already
 * see the new one.
 */
#include "Audio/TrackPlayer.h"
#include "Platform/Engine/Debug.h"
#include <limits>

namespace Moltrask
{
TrackPlayer::TrackPlayer(IAudioManager& audioManager) : m_audioManager(audioManager)
{
    m_finishedToken = m_audioManager.TrackFinished().Add(
        [this](const std::string& name) { OnAudioTrackFinished(name); });
}

TrackPlayer::~TrackPlayer() { m_audioManager.TrackFinished().Remove(m_finishedToken); }

bool TrackPlayer::Play(std::string_view trackName)
{
    if (trackName.empty())
    {
        Forget();
        Engine::Debug::LogWarning("TrackPlayer: cannot play track with empty name");
        return false;
    }
    // Asking for the current track again resumes or restarts it, or leaves it playing, and never
    // cross-fades it with itself.
    if (trackName == m_currentTrack)
        return Play();
    m_currentTrack.assign(trackName);
    // Only a track that is sounding is faded out; from paused or stopped, the new one plays from
    // its start.
    return Start(m_state == TrackPlayerState::Playing);
}

bool TrackPlayer::Play()
{
    switch (m_state)
    {
    case TrackPlayerState::NoTrack:
        Engine::Debug::LogWarning("TrackPlayer: There is no track to play");
        return false;
    case TrackPlayerState::Stopped:
        return Start(false);
    case TrackPlayerState::Paused:
        // Resuming does not raise TrackStarted; only Start does.
        m_audioManager.Resume();
        m_state = TrackPlayerState::Playing;
        return true;
    case TrackPlayerState::Playing:
        return true;
    }
    return false;
}

bool TrackPlayer::Pause()
{
    if (m_state == TrackPlayerState::Playing)
    {
        m_audioManager.Pause();
        m_state = TrackPlayerState::Paused;
        return true;
    }
    return m_state == TrackPlayerState::Paused;
}

bool TrackPlayer::Stop()
{
    switch (m_state)
    {
    case TrackPlayerState::NoTrack:
        return false;
    case TrackPlayerState::Stopped:
        return true;
    case TrackPlayerState::Paused:
    case TrackPlayerState::Playing:
        m_audioManager.Stop(0.0f);
        // The name is kept, so a later Play() begins the same track from the start.
        m_state = TrackPlayerState::Stopped;
        return true;
    }
    return false;
}

bool TrackPlayer::Start(bool crossFade)
{
    const bool started = crossFade
                             ? m_audioManager.CrossFade(m_currentTrack, std::numeric_limits<float>::infinity())
                             : m_audioManager.PlayFromStart(m_currentTrack, 0.0f);
    if (!started)
    {
        // After a failed start the name is dropped too, so asking for that track again makes a
        // fresh attempt.
        Forget();
        return false;
    }
    m_state = TrackPlayerState::Playing;
    m_trackStarted.Raise();
    return true;
}

void TrackPlayer::OnAudioTrackFinished(const std::string& trackName)
{
    // While A fades into B the current name is already B, so the end of A is ignored here.
    if (m_currentTrack.empty() || m_currentTrack != trackName || m_state != TrackPlayerState::Playing)
        return;
    m_state = TrackPlayerState::Stopped;
    m_trackFinished.Raise();
}

void TrackPlayer::Forget()
{
    m_state = TrackPlayerState::NoTrack;
    m_currentTrack.clear();
}
} // namespace Moltrask
