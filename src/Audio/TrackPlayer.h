/*
 * Declares the single-track player that drives an IAudioManager and reports starts and natural
 * ends through its own events.
 */
#pragma once
#include "Audio/IAudioManager.h"
#include "Audio/ITrackPlayer.h"

namespace Moltrask
{
// Plays one named track at a time; a new track requested while one plays is cross-faded in.
class TrackPlayer final : public ITrackPlayer
{
public:
    explicit TrackPlayer(IAudioManager& audioManager);
    ~TrackPlayer() override;
    // The subscription captures this object's address, so a copy would hold a token for a callback
    // that still reaches the original.
    TrackPlayer(const TrackPlayer&) = delete;
    TrackPlayer& operator=(const TrackPlayer&) = delete;

    const std::string& CurrentTrack() const override { return m_currentTrack; }
    TrackPlayerState State() const { return m_state; }
    bool IsPlaying() const override { return m_state == TrackPlayerState::Playing; }
    bool IsPaused() const override { return m_state == TrackPlayerState::Paused; }
    bool IsStopped() const override { return m_state == TrackPlayerState::Stopped; }

    bool Play(std::string_view trackName) override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;

    Event<>& TrackStarted() override { return m_trackStarted; }
    Event<>& TrackFinished() override { return m_trackFinished; }

private:
    bool Start(bool crossFade);
    void OnAudioTrackFinished(const std::string& trackName);
    void Forget();

    // Must outlive this object, whose destructor still unsubscribes from it.
    IAudioManager& m_audioManager;
    TrackPlayerState m_state = TrackPlayerState::NoTrack;
    // Between calls this is empty exactly when the state is NoTrack; Forget resets the two
    // together.
    std::string m_currentTrack;
    Event<> m_trackStarted;
    Event<> m_trackFinished;
    EventToken m_finishedToken;
};
} // namespace Moltrask
